#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace zarno::sessiondump {

class TSessiondumpCatalog;

// Turns a catalogue document that the download pool fetched into a catalogue; its slots take exactly what the
// pool's success and failure signals carry.
class TSessiondumpCatalogLoader : public QObject
{
    Q_OBJECT

public:
    TSessiondumpCatalogLoader();
    ~TSessiondumpCatalogLoader() override;

Q_SIGNALS:
    void catalogAvailable(std::shared_ptr<zarno::sessiondump::TSessiondumpCatalog> pSessiondumpCatalog);

private Q_SLOTS:
    void onDownloadSuccess(QUrl Url, QByteArray Data);
    void onDownloadFailed(QUrl Url, QNetworkReply::NetworkError Code, QString ErrorString);
};

} // namespace zarno::sessiondump
