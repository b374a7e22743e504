#pragma once

#include "creatures/ECreatureMoveDirection.h"
#include "gameactions/IGameAction.h"
#include "shared/TMilliseconds.h"
#include "shared/geometry/TWorldMapCoordinate.h"
#include "shared/geometry/TWorldMapExtent.h"

#include <QObject>

#include <memory>
#include <optional>
#include <vector>

namespace shared {
class IClockService;
}

namespace zarno::chat {
class TTextStorage;
}

namespace zarno::config {
class TClientOptions;
class TSidebarOptions;
} // namespace zarno::config

namespace zarno::creatures {
class TCreature;
class TCreatureMovementSpeedCalculator;
class TCreatureStorage;
} // namespace zarno::creatures

namespace zarno::game {
class TPlayerData;
struct TPlayerMovementIntentHandlerConfiguration;
} // namespace zarno::game

namespace zarno::minimap {
class TMinimapTileStorage;
}

namespace zarno::worldmap {
class TWorldMapStorage;
}

namespace zarno::input {

class TPlayerMovementIntent;

// Turns the player's movement intents into walking. A held direction key steps at once, again after the key delay
// and then every 50 ms; a target is walked to in planned chunks of at most ten steps, each chunk sent at once and
// walked locally one step at a time ahead of the server. Position updates, snap backs and stops of the server
// steer the walk. Everything runs on the session's clock; the session calls tick at least once per frame.
class TPlayerMovementIntentHandler : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 DefaultKeyDelay = 250;
    static constexpr qint64 KeyRepeatDelay = 50;
    // More snap backs in a row at one position end the walk.
    static constexpr qint32 MaximumSnapBacks = 15;

    TPlayerMovementIntentHandler(std::shared_ptr<zarno::game::TPlayerMovementIntentHandlerConfiguration> pConfiguration,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
        std::shared_ptr<::shared::IClockService> pClockService,
        std::shared_ptr<zarno::worldmap::TWorldMapStorage> pWorldMapStorage,
        std::shared_ptr<zarno::chat::TTextStorage> pTextStorage,
        std::shared_ptr<zarno::creatures::TCreatureStorage> pCreatureStorage,
        std::shared_ptr<zarno::creatures::TCreatureMovementSpeedCalculator> pSpeedCalculator,
        std::shared_ptr<zarno::config::TSidebarOptions> pSidebarOptions,
        std::shared_ptr<zarno::game::TPlayerData> pPlayerData);
    ~TPlayerMovementIntentHandler() override;

    virtual void setPathFindingSource(std::shared_ptr<zarno::minimap::TMinimapTileStorage> pSource);
    virtual void setPlayerCreature(std::weak_ptr<zarno::creatures::TCreature> pCreature);
    virtual void tick();
    virtual void onPlayerPositionUpdated(const zarno::worldmap::TWorldMapCoordinate& Position);
    virtual void setIntent(const std::shared_ptr<TPlayerMovementIntent>& pIntent);
    virtual void onSnapBack(quint8 Direction);
    virtual void emitTurn(quint8 Direction);
    virtual void emitGoPath(const std::vector<zarno::creatures::ECreatureMoveDirection>& Path);
    virtual bool canStepStraight(zarno::creatures::ECreatureMoveDirection Direction);
    virtual qint64 stepWaitTime(
        const zarno::worldmap::TWorldMapCoordinate& From, const zarno::worldmap::TWorldMapCoordinate& To);
    virtual void setLastKnownPosition(const zarno::worldmap::TWorldMapCoordinate& Position);
    virtual void updateKeepWalking(qint32 IntentKind);

public Q_SLOTS:
    // Intents arrive through setIntent; the router's actions are the movement game-action handler's.
    virtual void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

public:
    virtual void moveLocally(const zarno::worldmap::TWorldMapExtent& Extent);
    virtual void executeStep(zarno::creatures::ECreatureMoveDirection Direction);
    virtual bool advance();
    virtual void plannedPosition(qint32& X, qint32& Y, qint32& Z);
    virtual void predictNextStep();
    // 1 when a chunk was planned, else 0.
    virtual qint32 computePath();
    // 0 nothing to send, 1 a planned chunk to send, 2 replanning after the current chunk.
    virtual qint32 requestWalkTo(qint32 X, qint32 Y, qint32 Z, bool WalkOntoDestination, bool Diagonal);
    virtual void resetStep();
    virtual void clearWalk();
    virtual qint32 pathLength();
    // Throws std::out_of_range for an index outside the path.
    virtual zarno::creatures::ECreatureMoveDirection pathStep(qint32 Index);
    virtual bool resumeAfterSnapBack(quint8 Direction);
    virtual void goTo(qint32 X, qint32 Y, qint32 Z, bool WalkOntoDestination, bool Diagonal);

    // Whether a walk target is set (its x is not 0).
    bool hasWalkTarget() const { return m_WalkTargetX != 0; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void sendGoNorth();
    void sendGoEast();
    void sendGoSouth();
    void sendGoWest();
    void sendGoNorthEast();
    void sendGoSouthEast();
    void sendGoSouthWest();
    void sendGoNorthWest();
    void sendGoPath(std::vector<zarno::creatures::ECreatureMoveDirection> Path);
    void sendRotateNorth();
    void sendRotateEast();
    void sendRotateSouth();
    void sendRotateWest();
    void sendStop();
    void sendCancel();
    void sendFollowZero();
    void requestTimedCallback(::shared::TMilliseconds When);

private:
    void executeRepeatedStep(zarno::creatures::ECreatureMoveDirection Direction);
    void sendMovement();
    void followAndChaseStep();
    void noteStep(qint32 DeltaX, qint32 DeltaY, quint16 GroundSpeed);
    void showStatusMessage(const char* TextId);
    quint8 fieldFlag(const zarno::worldmap::TWorldMapCoordinate& Coordinate) const;
    qint64 now() const;

    std::shared_ptr<zarno::game::TPlayerMovementIntentHandlerConfiguration> m_pConfiguration;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<zarno::worldmap::TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<zarno::chat::TTextStorage> m_pTextStorage;
    std::shared_ptr<zarno::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<zarno::creatures::TCreatureMovementSpeedCalculator> m_pSpeedCalculator;
    std::shared_ptr<zarno::config::TSidebarOptions> m_pSidebarOptions;
    std::shared_ptr<zarno::creatures::TCreature> m_pPlayerCreature;
    std::shared_ptr<zarno::game::TPlayerData> m_pPlayerData;
    std::shared_ptr<zarno::minimap::TMinimapTileStorage> m_pPathFindingSource;
    qint64 m_NextStepTime = 0;
    std::shared_ptr<TPlayerMovementIntent> m_pCurrentIntent;
    std::unique_ptr<zarno::worldmap::TWorldMapCoordinate> m_pLastKnownPosition;
    qint32 m_SnapBackCount = 0;
    zarno::worldmap::TWorldMapCoordinate m_SnapBackPosition;
    // The repeat timer runs on the session's clock; -1 while it was never started.
    qint64 m_RepeatTimerStart = -1;
    std::optional<zarno::creatures::ECreatureMoveDirection> m_LastStepDirection;
    qint32 m_RepeatCount = 0;
    bool m_StepReady = false;
    // The step sent or predicted and not yet confirmed by a position update.
    qint32 m_PendingDeltaX = 0;
    qint32 m_PendingDeltaY = 0;
    qint32 m_WalkTargetX = 0;
    qint32 m_WalkTargetY = 0;
    qint32 m_WalkTargetZ = 0;
    bool m_WalkOntoDestination = false;
    bool m_Diagonal = false;
    std::vector<zarno::creatures::ECreatureMoveDirection> m_Path;
    qint32 m_PathIndex = 0;
    bool m_Replan = false;
};

} // namespace zarno::input
