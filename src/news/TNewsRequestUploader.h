#pragma once

#include "news/TNewsQueryParameters.h"
#include "shared/net/TJsonDocumentUploaderBase.h"

#include <QJsonDocument>
#include <QString>
#include <QUrl>

#include <map>
#include <memory>

namespace shared {
class IClockService;
class TJsonDocumentHttpPostSender;
} // namespace shared

namespace zarno::shared {
class TZarnoFileSystemHelper;
}

namespace zarno::news {

class TNewsStorage;
struct TNewsData;

// Asks the client web service for news. The whole feed (offset and count 0) is answered from the copy on disk while
// that copy is younger than the last server save; every reply gets its read marks from the news storage and is then
// written back to disk by the storage.
class TNewsRequestUploader : public ::shared::TJsonDocumentUploaderBase
{
    Q_OBJECT

public:
    // A parameter set other than the whole feed is sent at most this often per feed version.
    static constexpr unsigned MaximumSendsPerParameterSet = 3;

    TNewsRequestUploader(QUrl Url, std::shared_ptr<TNewsStorage> pNewsStorage, QObject* pParent,
        std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender,
        std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper,
        std::shared_ptr<::shared::IClockService> pClock);
    ~TNewsRequestUploader() override;

    virtual void sendQuery(const TNewsQueryParameters& Parameters);

Q_SIGNALS:
    void receivedNewsEntries(std::shared_ptr<zarno::news::TNewsData> pNewsData);
    void newsQueryFailed(QString ErrorMessage);

public Q_SLOTS:
    void onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD);

private:
    // The disk copy when it is younger than the last server save, else a null document.
    QJsonDocument freshDiskCopy() const;
    void markReadEntries(TNewsData& Data) const;

    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<::shared::IClockService> m_pClock;
    QUrl m_Url;
    std::shared_ptr<TNewsStorage> m_pNewsStorage;
    std::map<TNewsQueryParameters, unsigned> m_SendCounts;
};

} // namespace zarno::news
