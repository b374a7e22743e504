#pragma once

#include "game/session/TGameSessionBase.h"
#include "shared/TMilliseconds.h"
#include "shared/TQtConnectionManager.h"

#include <QTimer>

namespace zarno::sessiondump {
class TSessiondumpPlayer;
class TSessiondumpProgressClockService;
} // namespace zarno::sessiondump

namespace zarno::game {

class TSessiondumpGameSessionMetaInfo;

// Plays a recording back through a complete game session: the recorded server messages enter the session's message
// queue as live ones would, so every storage, handler and view shows the recorded play. Nothing is sent anywhere,
// and time is the replay clock's time. A recording that cannot be read ends the replay with a connection error.
class TSessiondumpGameSession : public TGameSessionBase
{
    Q_OBJECT

public:
    // After a reset, time-driven components are moved this far past the replay's time.
    static constexpr ::shared::TMilliseconds ResetLeap = 60000;

    TSessiondumpGameSession(std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper,
        std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearancesManager,
        std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
        std::shared_ptr<zarno::shared::TZarnoClipboardHelper> pClipboardHelper,
        std::shared_ptr<zarno::shared::TZarnoUrlTools> pUrlTools,
        std::shared_ptr<::shared::IClockService> pClockService,
        std::shared_ptr<zarno::cyclopedia::TItemPriceStorage> pItemPriceStorage,
        std::shared_ptr<zarno::sound::TSoundController> pSoundController,
        std::shared_ptr<zarno::input::IHotkeyGameActionSource> pKeyboardShortcutHandler,
        TSpellInfoStorage* pSpellInfoStorage, TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage);
    ~TSessiondumpGameSession() override;

    // Throws std::invalid_argument "wrong type of TGameSessionMetaInfo submitted" for a description of another kind.
    void initialize(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo) override;
    void start() override;
    // Stands the replayed world still; a replay saves no character configuration.
    void stop() override;
    void update() override;
    std::shared_ptr<::shared::IClockService> getClockService() const override;
    void onPrepareNextFrameToRender(const ::shared::TMilliseconds& NextFramePredictedTimestamp) override;

    virtual std::shared_ptr<zarno::sessiondump::TSessiondumpProgressClockService> progressClockService() const;
    virtual std::shared_ptr<zarno::sessiondump::TSessiondumpPlayer> sessiondumpPlayer() const;
    virtual void createSessiondumpPlayer(const std::shared_ptr<TSessiondumpGameSessionMetaInfo>& pMetaInfo);
    virtual void processNextSessiondumpStep();

    bool isStepTimerActive() const { return m_StepTimer.isActive(); }

protected Q_SLOTS:
    virtual void onRequestResetOfStorages();
    virtual void onSessiondumpFinished();

protected:
    // Reports the first failure of the replay as a connection error and stops its steps.
    void failPlayback(const QString& ErrorMessage);
    bool playbackFailed() const { return m_PlaybackFailed; }
    // 0 names no character: start then loads no character's configuration.
    void setCharacterId(qint32 CharacterId) { m_CharacterId = CharacterId; }

private:

    std::shared_ptr<zarno::sessiondump::TSessiondumpProgressClockService> m_pProgressClockService;
    std::shared_ptr<zarno::sessiondump::TSessiondumpPlayer> m_pSessiondumpPlayer;
    std::shared_ptr<TSessiondumpGameSessionMetaInfo> m_pSessiondumpMetaInfo;
    ::shared::TQtConnectionManager m_ConnectionManager;
    QTimer m_StepTimer;
    qint32 m_CharacterId = 0;
    bool m_PlaybackFailed = false;
};

} // namespace zarno::game
