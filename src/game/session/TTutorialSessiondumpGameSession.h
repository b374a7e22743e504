#pragma once

#include "game/session/TSessiondumpGameSession.h"
#include "protobuf/ProtocolForward.h"

#include <QPointer>

#include <memory>

class QEventLoop;

namespace zarno::effects {
class TEffectGameActionHandler;
}
namespace zarno::input {
class IGameAction;
}
namespace zarno::tutorial {
class TSessiondumpHints;
class TSessiondumpHintsProcessor;
class TTutorialProgressUploader;
class TTutorialSessiondumpGameActionHandler;
} // namespace zarno::tutorial

namespace zarno::game {

class TTutorialSessiondumpGameSessionMetaInfo;

// The tutorial: a replay that holds at each hint until the player has done what it asks, dresses the player's
// creature as the tutorial character, switches tutorial mode on while it runs and reports progress to a web service.
class TTutorialSessiondumpGameSession : public TSessiondumpGameSession
{
    Q_OBJECT

public:
    TTutorialSessiondumpGameSession(std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper,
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
    ~TTutorialSessiondumpGameSession() override;

    // Throws std::invalid_argument "wrong type of TGameSessionMetaInfo submitted" for a description of another kind,
    // and std::runtime_error when the session is stopped while its hints are loading.
    void initialize(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo) override;
    void start() override;
    // Also ends a hints download that is still waiting.
    void stop() override;
    void createSessiondumpPlayer(const std::shared_ptr<TSessiondumpGameSessionMetaInfo>& pMetaInfo) override;
    void processNextSessiondumpStep() override;

    std::shared_ptr<zarno::tutorial::TSessiondumpHints> hints() const { return m_pHints; }
    std::shared_ptr<zarno::tutorial::TSessiondumpHintsProcessor> hintsProcessor() const { return m_pHintsProcessor; }
    // Whether the hints document was read; without it the tutorial plays without hints and outfit.
    bool hintsLoaded() const { return m_HintsLoaded; }

protected:
    void createGameActionHandlers() override;
    void onSessiondumpFinished() override;

protected Q_SLOTS:
    virtual void onPlayerDataBasicReceived(const zarno::protobuf::protocol::GameserverMessagePlayerDataBasic& Message);
    virtual void onDisconnected();

private:
    // The hints document, read by a GET that waits at most the description's time-out.
    void loadHints(const TSessiondumpGameSessionMetaInfo& MetaInfo);
    void publishInternally(std::shared_ptr<zarno::input::IGameAction> pGameAction);

    std::shared_ptr<TTutorialSessiondumpGameSessionMetaInfo> m_pTutorialMetaInfo;
    std::shared_ptr<zarno::tutorial::TSessiondumpHintsProcessor> m_pHintsProcessor;
    std::shared_ptr<zarno::tutorial::TSessiondumpHints> m_pHints;
    std::shared_ptr<zarno::effects::TEffectGameActionHandler> m_pEffectGameActionHandler;
    std::shared_ptr<zarno::tutorial::TTutorialProgressUploader> m_pTutorialProgressUploader;
    std::shared_ptr<zarno::tutorial::TTutorialSessiondumpGameActionHandler> m_pTutorialGameActionHandler;
    QPointer<QEventLoop> m_pHintsDownloadLoop;
    bool m_Stopped = false;
    bool m_HintsLoaded = false;
};

} // namespace zarno::game
