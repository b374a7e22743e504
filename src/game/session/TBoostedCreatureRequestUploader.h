#pragma once

#include "game/session/TBoostedCreatureInformation.h"
#include "shared/net/TJsonDocumentUploaderBase.h"

#include <QJsonDocument>
#include <QUrl>

#include <memory>

namespace shared {
class IClockService;
}

namespace zarno::shared {
class TZarnoFileSystemHelper;
}

namespace zarno::game {

// Fetches today's boosted creature and boss from the client web service, at most once per daily server save;
// in between the cached answer is used.
class TBoostedCreatureRequestUploader : public ::shared::TJsonDocumentUploaderBase
{
    Q_OBJECT

public:
    TBoostedCreatureRequestUploader(const QUrl& Url,
        std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper,
        std::shared_ptr<::shared::IClockService> pClockService);
    ~TBoostedCreatureRequestUploader() override;

    const TBoostedCreatureInformation& getBoostedCreatureInformation() const { return m_BoostedCreature; }

Q_SIGNALS:
    // After every update, also after a failed request (then with the values known before).
    void boostedCreatureReceived();

public Q_SLOTS:
    void requestUpdate();
    void onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD);

private:
    void storeInCache();

    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    QUrl m_Url;
    TBoostedCreatureInformation m_BoostedCreature;
};

} // namespace zarno::game
