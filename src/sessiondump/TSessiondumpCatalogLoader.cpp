#include "sessiondump/TSessiondumpCatalogLoader.h"

#include "sessiondump/SessiondumpLogging.h"
#include "sessiondump/TSessiondumpCatalog.h"
#include "shared/net/NetworkErrorLogText.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace zarno::sessiondump {

TSessiondumpCatalogLoader::TSessiondumpCatalogLoader() = default;

TSessiondumpCatalogLoader::~TSessiondumpCatalogLoader() = default;

void TSessiondumpCatalogLoader::onDownloadSuccess(QUrl Url, QByteArray Data)
{
    QJsonParseError Error;
    const QJsonDocument Document = QJsonDocument::fromJson(Data, &Error);
    if (Error.error != QJsonParseError::NoError) {
        qCCritical(lcSessiondump).noquote()
            << QStringLiteral("Sessiondump catalog '%1' could not be parsed to json").arg(Url.toString());
        return;
    }
    auto pCatalog = std::make_shared<TSessiondumpCatalog>();
    parseSessiondumpCatalog(*pCatalog, Document);
    Q_EMIT catalogAvailable(pCatalog);
}

void TSessiondumpCatalogLoader::onDownloadFailed(QUrl Url, QNetworkReply::NetworkError Code, QString ErrorString)
{
    Q_UNUSED(Code)
    qCCritical(lcSessiondump).noquote()
        << QStringLiteral("Sessiondump catalog '%1' could not be downloaded: %2")
               .arg(Url.toString(), zarno::shared::networkErrorTextForLog(ErrorString));
}

} // namespace zarno::sessiondump
