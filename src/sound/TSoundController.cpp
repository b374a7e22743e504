#include "sound/TSoundController.h"

#include "input/IGameAction.h"
#include "sound/TSoundConfiguration.h"
#include "sound/TSoundManager.h"
#include "sound/TSoundMetadataManager.h"
#include "sound/TSoundPlayerManager.h"

namespace zarno::sound {

TSoundController::TSoundController(std::shared_ptr<TSoundMetadataManager> pMetadataManager,
    std::shared_ptr<TSoundManager> pSoundManager, std::shared_ptr<TSoundPlayerManager> pPlayerManager,
    std::shared_ptr<TSoundConfiguration> pConfiguration)
    : m_pMetadataManager(std::move(pMetadataManager))
    , m_pSoundManager(std::move(pSoundManager))
    , m_pPlayerManager(std::move(pPlayerManager))
    , m_pConfiguration(std::move(pConfiguration))
{
}

TSoundController::~TSoundController() = default;

void TSoundController::update(const ::shared::TMilliseconds& Timestamp)
{
    m_LastUpdate = Timestamp;
}

void TSoundController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // The sound triggers are played once the playback streams exist; until then an action changes nothing.
    Q_UNUSED(pGameAction)
}

void TSoundController::setGameSession(const std::shared_ptr<zarno::game::IGameSession>& pGameSession)
{
    m_pGameSession = pGameSession;
}

} // namespace zarno::sound
