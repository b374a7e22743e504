#pragma once

#include "game/session/TLiveInformation.h"
#include "shared/net/TJsonDocumentUploaderBase.h"

#include <QJsonDocument>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace shared {
class IClockService;
}

namespace zarno::shared {
class TZarnoFileSystemHelper;
}

namespace zarno::game {

// Fetches the live figures of the start screen from the client web service, at most once per 10 minutes; in
// between the cached answer is used. Its timer, started by the game window, asks again while the start screen shows.
class TLiveInformationRequestUploader : public ::shared::TJsonDocumentUploaderBase
{
    Q_OBJECT

public:
    TLiveInformationRequestUploader(const QUrl& Url,
        std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper,
        std::shared_ptr<::shared::IClockService> pClockService);
    ~TLiveInformationRequestUploader() override;

    const TLiveInformation& getLiveInformation() const { return m_LiveInformation; }
    QTimer& getUpdateTimer() { return m_UpdateTimer; }

Q_SIGNALS:
    // After every update, also after a failed request (then with the values known before).
    void newLiveInformationReceived();

public Q_SLOTS:
    void requestUpdate();
    void onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD);

private:
    bool isCacheFresh(const QJsonDocument& Cached) const;
    void storeInCache();

    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    QUrl m_Url;
    TLiveInformation m_LiveInformation;
    QTimer m_UpdateTimer;
};

} // namespace zarno::game
