#pragma once

#include "shared/TMilliseconds.h"
#include "shared/TQtConnectionManager.h"
#include "shared/geometry/TWorldMapCoordinate.h"
#include "shared/geometry/TWorldMapExtent.h"
#include "sound/TEffectRequest.h"
#include "sound/TSoundControllerBase.h"
#include "gameactions/sound/TSoundEffectID.h"

#include <QHash>
#include <QObject>
#include <QTimer>

#include <cstddef>
#include <memory>

namespace zarno::input {
class IGameAction;
}

namespace zarno::game {
class IGameSession;
}

namespace zarno::creatures {
class TCreature;
}

namespace zarno::sound {

class TSoundControllerAmbienceObjectSound;
class TSoundControllerAmbienceStream;
class TSoundControllerCombatSound;
class TSoundControllerMusic;
struct TGameWindowState;
struct TNumericSound;

// The single entry point of the playing side: owns the music, ambience stream, object sound and combat sound
// controllers, forwards the frame clock to them, follows the primary session (player, battle sign, effect sounds,
// object counts) and plays the interface sounds of the sound game action. Exists only when an audio device was found
// at start.
class TSoundController : public TSoundControllerBase
{
    Q_OBJECT

public:
    TSoundController(std::shared_ptr<TSoundMetadataManager> pMetadataManager,
        std::shared_ptr<TSoundManager> pSoundManager, std::shared_ptr<TSoundPlayerManager> pPlayerManager,
        std::shared_ptr<TSoundConfiguration> pConfiguration);
    ~TSoundController() override;

    // Called before every frame; a failing sound is logged and dropped, never thrown into the frame loop.
    void update(::shared::TMilliseconds Now) override;
    void setRandomNumberGenerator(std::shared_ptr<::shared::TRandomNumberGenerator> pGenerator) override;

    // The primary session, or empty while there is none. The connections to the previous one are broken first.
    void setGameSession(const std::shared_ptr<zarno::game::IGameSession>& pGameSession);
    const std::shared_ptr<zarno::game::IGameSession>& gameSession() const { return m_pGameSession; }

    TSoundControllerMusic& music() const { return *m_pMusic; }
    TSoundControllerAmbienceStream& ambienceStream() const { return *m_pAmbienceStream; }
    TSoundControllerAmbienceObjectSound& ambienceObjectSound() const { return *m_pAmbienceObjectSound; }
    TSoundControllerCombatSound& combatSound() const { return *m_pCombatSound; }
    const QHash<TSoundEffectID, TEffectRequest>& queuedSounds() const { return m_QueuedSounds; }

private Q_SLOTS:
    void onEffectSoundsChanged();
    void deferredPlayChangedEffectSounds();
    void connectToPlayerPositionWasUpdated();
    void onPlayerPositionChanged(zarno::worldmap::TWorldMapCoordinate Coordinate);
    void onPlayerDataChanged();

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void onAmbienceObjectStreamCountChanged(
        zarno::sound::TSoundEffectID SoundEffectID, size_t Count, zarno::worldmap::TWorldMapExtentX NearestDistance);
    void onQueuedSoundsTimerTriggered();

private:
    void handleGameWindowState(const TGameWindowState& State);
    void queueNumericSound(const TNumericSound& Sound);
    void onPlayerCreatureAdded(std::weak_ptr<zarno::creatures::TCreature> pPlayer);

    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::weak_ptr<zarno::creatures::TCreature> m_pPlayerCreature;
    std::shared_ptr<TSoundControllerMusic> m_pMusic;
    std::shared_ptr<TSoundControllerAmbienceStream> m_pAmbienceStream;
    std::shared_ptr<TSoundControllerAmbienceObjectSound> m_pAmbienceObjectSound;
    std::shared_ptr<TSoundControllerCombatSound> m_pCombatSound;
    QTimer m_DeferredEffectsTimer;
    QHash<TSoundEffectID, TEffectRequest> m_QueuedSounds;
    QTimer m_QueuedSoundsTimer;
};

} // namespace zarno::sound
