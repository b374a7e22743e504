#pragma once

#include "news/TEventInformation.h"
#include "shared/net/TJsonDocumentUploaderBase.h"

#include <QJsonDocument>
#include <QUrl>

#include <memory>
#include <vector>

namespace shared {
class IClockService;
class TJsonDocumentHttpPostSender;
} // namespace shared

namespace zarno::shared {
class TZarnoFileSystemHelper;
}

namespace zarno::news {

// Fetches the event schedule from the client web service at most once per daily server save and keeps it on disk
// in between; every update hands out the whole list.
class TEventsUploader : public ::shared::TJsonDocumentUploaderBase
{
    Q_OBJECT

public:
    TEventsUploader(const QUrl& Url, std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender,
        std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper,
        std::shared_ptr<::shared::IClockService> pClockService);
    ~TEventsUploader() override;

    virtual void sendEventScheduleRequest();
    const std::vector<TEventInformation>& events() const { return m_Events; }

Q_SIGNALS:
    // After every update; after a failed request with the list kept before (empty when there was none).
    void updated(std::vector<zarno::news::TEventInformation> EventList);

public Q_SLOTS:
    void requestUpdate();
    void onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD);

private:
    void storeOnDisk(QJsonDocument Reply);

    QUrl m_Url;
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::vector<TEventInformation> m_Events;
};

} // namespace zarno::news
