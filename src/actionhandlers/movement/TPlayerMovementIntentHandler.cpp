/*
 * Walks the player by planning a chunk of steps, sending it whole and replaying it locally one
 * step at a time. setIntent and the key repeat in tick both lead through goTo and requestWalkTo to
 * computePath, which plans from plannedPosition; sendMovement then emits the chunk. From there
 * tick calls advance, which predicts the next step or plans the next chunk, while position updates
 * and snap backs confirm or undo the pending step. These paths share the walk target, the path
 * with its index, the pending delta and m_StepReady. A target x of 0 means no target.
 */
#include "actionhandlers/movement/TPlayerMovementIntentHandler.h"

#include "chat/overlaytexts/TTextStorage.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "config/widgets/TSidebarOptions.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "creatures/TCreatureMovementTween.h"
#include "creatures/TCreaturePlaceholderAppearanceInstance.h"
#include "creatures/TCreatureStorage.h"
#include "actionhandlers/movement/PathFinder.h"
#include "actionhandlers/movement/TMovementIntentDirection.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/player/TGameActionCreature.h"
#include "gameactions/actions/player/TGameActionSetTactics.h"
#include "gameactions/movement/TMovementIntentRotate.h"
#include "gameactions/movement/TMovementIntentStop.h"
#include "gameactions/movement/TMovementIntentTargetCoordinate.h"
#include "minimap/TMinimapTileStorage.h"
#include "player/TPlayerData.h"
#include "player/TPlayerMovementIntentHandlerConfiguration.h"
#include "shared/platform/IClockService.h"
#include "worldmap/TWorldMapStorage.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace zarno::input {

using zarno::creatures::ECreatureMoveDirection;

namespace {

struct TIntentHandlerStep
{
    qint32 DeltaX;
    qint32 DeltaY;
    bool Diagonal;
};

// x grows eastwards, y southwards; clockwise from north.
TIntentHandlerStep intentHandlerStepOf(ECreatureMoveDirection Direction)
{
    // The table is indexed by the enum's value, so its order must match: 3 gives (1, 1), one field
    // south-east.
    static constexpr TIntentHandlerStep Steps[] = { { 0, -1, false }, { 1, -1, true }, { 1, 0, false }, { 1, 1, true },
        { 0, 1, false }, { -1, 1, true }, { -1, 0, false }, { -1, -1, true } };
    const int Index = static_cast<int>(Direction);
    if (Index < 0 || Index > 7) {
        throw std::invalid_argument("Invalid direction");
    }
    return Steps[Index];
}

// Inverse of intentHandlerStepOf, found by trying the eight directions; a delta that is not one
// step, such as (0, 0) or (2, 0), gives MOVE_DIRECTION_NONE.
ECreatureMoveDirection intentHandlerDirectionOf(qint32 DeltaX, qint32 DeltaY)
{
    for (int Index = 0; Index < 8; ++Index) {
        const auto Direction = static_cast<ECreatureMoveDirection>(Index);
        const TIntentHandlerStep Step = intentHandlerStepOf(Direction);
        if (Step.DeltaX == DeltaX && Step.DeltaY == DeltaY) {
            return Direction;
        }
    }
    return zarno::creatures::MOVE_DIRECTION_NONE;
}

// The rooted and feared states: the server refuses every step then, so none is asked for.
constexpr quint32 IntentHandlerRootedState = 19;
constexpr quint32 IntentHandlerFearedState = 20;

} // namespace

TPlayerMovementIntentHandler::TPlayerMovementIntentHandler(
    std::shared_ptr<zarno::game::TPlayerMovementIntentHandlerConfiguration> pConfiguration,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
    std::shared_ptr<::shared::IClockService> pClockService,
    std::shared_ptr<zarno::worldmap::TWorldMapStorage> pWorldMapStorage,
    std::shared_ptr<zarno::chat::TTextStorage> pTextStorage,
    std::shared_ptr<zarno::creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<zarno::creatures::TCreatureMovementSpeedCalculator> pSpeedCalculator,
    std::shared_ptr<zarno::config::TSidebarOptions> pSidebarOptions,
    std::shared_ptr<zarno::game::TPlayerData> pPlayerData)
    : m_pConfiguration(std::move(pConfiguration))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pClockService(std::move(pClockService))
    , m_pWorldMapStorage(std::move(pWorldMapStorage))
    , m_pTextStorage(std::move(pTextStorage))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pSpeedCalculator(std::move(pSpeedCalculator))
    , m_pSidebarOptions(std::move(pSidebarOptions))
    , m_pPlayerData(std::move(pPlayerData))
    , m_pCurrentIntent(std::make_shared<TMovementIntentStop>())
{
    // Qt can only queue signal arguments whose types are registered, so the path vector and the
    // time type are registered under the names the signals use.
    qRegisterMetaType<std::vector<zarno::creatures::ECreatureMoveDirection>>(
        "std::vector<zarno::creatures::ECreatureMoveDirection>");
    qRegisterMetaType<::shared::TMilliseconds>("::shared::TMilliseconds");
}

TPlayerMovementIntentHandler::~TPlayerMovementIntentHandler() = default;

void TPlayerMovementIntentHandler::setPathFindingSource(std::shared_ptr<zarno::minimap::TMinimapTileStorage> pSource)
{
    m_pPathFindingSource = std::move(pSource);
}

// The handler shares ownership of the creature while it is set; an expired pointer leaves none,
// and requestWalkTo then refuses. The old creature is disconnected first, or its updates would go
// on steering this walk.
void TPlayerMovementIntentHandler::setPlayerCreature(std::weak_ptr<zarno::creatures::TCreature> pCreature)
{
    if (m_pPlayerCreature) {
        QObject::disconnect(m_pPlayerCreature.get(), nullptr, this, nullptr);
    }
    m_pPlayerCreature = pCreature.lock();
    if (m_pPlayerCreature) {
        QObject::connect(m_pPlayerCreature.get(), &zarno::creatures::TCreature::positionWasUpdated, this,
            &TPlayerMovementIntentHandler::onPlayerPositionUpdated);
    }
}

// A held direction repeats after the key delay, then whenever more than 50 ms have passed. With
// the default delay and a step at 1000, the first repeat comes on the first tick from 1251 on;
// executeRepeatedStep restarts the timer and raises m_RepeatCount, which selects the short delay.
void TPlayerMovementIntentHandler::tick()
{
    if (m_RepeatTimerStart < 0) {
        m_RepeatTimerStart = now();
    }
    qint64 Delay = DefaultKeyDelay;
    if (m_pClientOptions && !m_pClientOptions->getBoolOption(zarno::config::keyboardDelayUseDefault)) {
        Delay = m_pClientOptions->getIntOption(zarno::config::keyboardDelayMs);
    }
    if (m_RepeatCount > 0) {
        Delay = KeyRepeatDelay;
    }
    if (m_LastStepDirection && now() - m_RepeatTimerStart > Delay) {
        executeRepeatedStep(*m_LastStepDirection);
    }
    // Runs after the repeat so that a target set just now can be planned in the same tick.
    if (advance()) {
        sendMovement();
    }
}

// The first update only records the position. A move of more than one field on x or y, or a floor
// change, is a jump: from (100, 200, 7), (101, 201, 7) is a step while (102, 200, 7) resets the
// walk. Reaching the target resets it too; other single steps go to noteStep to be matched with
// the pending one.
void TPlayerMovementIntentHandler::onPlayerPositionUpdated(const zarno::worldmap::TWorldMapCoordinate& Position)
{
    if (m_pLastKnownPosition && Position != *m_pLastKnownPosition) {
        const auto& Last = *m_pLastKnownPosition;
        const bool Jump
            = std::abs(Position.x - Last.x) > 1 || std::abs(Position.y - Last.y) > 1 || Position.z != Last.z;
        const bool OnTarget = Position.x == m_WalkTargetX && Position.y == m_WalkTargetY && Position.z == m_WalkTargetZ;
        if (Jump || OnTarget) {
            resetStep();
        } else {
            noteStep(Position.x - Last.x, Position.y - Last.y,
                m_pWorldMapStorage ? m_pWorldMapStorage->groundSpeed(Position) : 0);
        }
    }
    // Stored last, since Last refers into the object replaced here.
    setLastKnownPosition(Position);
}

void TPlayerMovementIntentHandler::setIntent(const std::shared_ptr<TPlayerMovementIntent>& pIntent)
{
    if (!pIntent) {
        return;
    }
    // Kept before the overwrite, because a direction intent below needs to know whether the player
    // has just turned.
    const std::shared_ptr<TPlayerMovementIntent> pPrevious = m_pCurrentIntent;
    m_pCurrentIntent = m_pPathFindingSource ? pIntent : std::make_shared<TMovementIntentStop>();
    switch (pIntent->kind()) {
    case TPlayerMovementIntent::TargetCoordinate: {
        const auto& Target = static_cast<const TMovementIntentTargetCoordinate&>(*pIntent);
        if (m_pPathFindingSource) {
            m_pPathFindingSource->removeObstaclesOutsideStoredVolume();
        }
        goTo(Target.target().x, Target.target().y, Target.target().z, Target.walkOntoDestination(), false);
        break;
    }
    case TPlayerMovementIntent::Direction:
        // Turning and then walking the same way counts as a repeat, so the walk starts without the key delay.
        if (pPrevious && pPrevious->kind() == TPlayerMovementIntent::Rotate) {
            const quint8 Turn = static_cast<const TMovementIntentRotate&>(*pPrevious).direction();
            // Turns count quarter circles and move directions eighths, so turn 1 (east) becomes
            // direction 2. executeRepeatedStep then sees an equal direction and raises
            // m_RepeatCount.
            m_LastStepDirection = static_cast<ECreatureMoveDirection>(Turn * 2);
        }
        executeRepeatedStep(static_cast<const TMovementIntentDirection&>(*pIntent).direction());
        break;
    case TPlayerMovementIntent::Rotate:
        emitTurn(static_cast<const TMovementIntentRotate&>(*pIntent).direction());
        // Ends the key repeat in tick until a new direction intent arrives.
        m_LastStepDirection.reset();
        break;
    default:
        m_LastStepDirection.reset();
        break;
    }
    updateKeepWalking(pIntent->kind());
}

void TPlayerMovementIntentHandler::onSnapBack(quint8 Direction)
{
    // advance needs this time to lie before now: a snap back at 5000 lets it go on from 5002,
    // unless the replanning below sets a later time.
    m_NextStepTime = now() + 1;
    if (m_pLastKnownPosition) {
        m_SnapBackCount = *m_pLastKnownPosition == m_SnapBackPosition ? m_SnapBackCount + 1 : 1;
        m_SnapBackPosition = *m_pLastKnownPosition;
        // The sixteenth snap back in a row at one position gives up the walk and the following.
        // The resume below then finds no target and sends nothing.
        if (m_SnapBackCount > MaximumSnapBacks) {
            clearWalk();
            Q_EMIT publishGameAction(std::make_shared<TGameActionCreature>(GAMEACTION_StopFollow, 0));
            m_SnapBackCount = 0;
        }
    } else {
        m_SnapBackCount = 1;
    }
    if (resumeAfterSnapBack(Direction)) {
        sendMovement();
    }
}

void TPlayerMovementIntentHandler::emitTurn(quint8 Direction)
{
    switch (Direction) {
    case 0:
        Q_EMIT sendRotateNorth();
        break;
    case 1:
        Q_EMIT sendRotateEast();
        break;
    case 2:
        Q_EMIT sendRotateSouth();
        break;
    case 3:
        Q_EMIT sendRotateWest();
        break;
    default:
        break;
    }
}

void TPlayerMovementIntentHandler::emitGoPath(const std::vector<ECreatureMoveDirection>& Path)
{
    Q_EMIT sendGoPath(Path);
}

// Lets a straight step be tried although the neighbour looks blocked: when the map holds no field
// there, or when the player stands on a raised field. Diagonals get no such exception. The upper
// bound is tested before intentHandlerStepOf, which throws on values outside its table.
bool TPlayerMovementIntentHandler::canStepStraight(ECreatureMoveDirection Direction)
{
    if (!m_pPlayerCreature || !m_pWorldMapStorage || Direction > zarno::creatures::MOVE_DIRECTION_NORTH_WEST) {
        return false;
    }
    const TIntentHandlerStep Step = intentHandlerStepOf(Direction);
    if (Step.Diagonal) {
        return false;
    }
    const auto Position = m_pPlayerCreature->getPosition();
    const zarno::worldmap::TWorldMapCoordinate Neighbour(
        Position.x + Step.DeltaX, Position.y + Step.DeltaY, Position.z);
    return !m_pWorldMapStorage->hasField(Neighbour) || fieldFlag(Position) != 0;
}

// Gives the larger of a share of the step's duration and the duration less a margin. With a share
// of 0.5 and a margin of 100, a 500 ms step waits max(250, 400) = 400 ms and a 150 ms step max(75,
// 50) = 75 ms. Without a configuration the full duration applies.
qint64 TPlayerMovementIntentHandler::stepWaitTime(
    const zarno::worldmap::TWorldMapCoordinate& From, const zarno::worldmap::TWorldMapCoordinate& To)
{
    if (!m_pPlayerCreature || !m_pSpeedCalculator || !m_pWorldMapStorage) {
        return 0;
    }
    const qint64 Duration = m_pSpeedCalculator->getStepDurationWithDiagonalFactor(*m_pPlayerCreature,
        zarno::worldmap::TWorldMapExtent(To.x - From.x, To.y - From.y, To.z - From.z),
        m_pWorldMapStorage->groundSpeed(To));
    const double Percentage = m_pConfiguration ? m_pConfiguration->MinPercentageOfCurrentMovementBeforeSendNext : 1.0;
    const qint64 Margin = m_pConfiguration ? m_pConfiguration->MaxMillisecondsToFinishCurrentMovementBeforeSendNext : 0;
    const auto Share = static_cast<qint64>(std::floor(static_cast<double>(Duration) * Percentage + 0.5));
    return std::max(Share, Duration - Margin);
}

void TPlayerMovementIntentHandler::setLastKnownPosition(const zarno::worldmap::TWorldMapCoordinate& Position)
{
    m_pLastKnownPosition = std::make_unique<zarno::worldmap::TWorldMapCoordinate>(Position);
}

void TPlayerMovementIntentHandler::updateKeepWalking(qint32 IntentKind)
{
    if (!m_pPlayerCreature) {
        return;
    }
    if (const auto pPlaceholder = m_pPlayerCreature->getPlaceholderInstance()) {
        pPlaceholder->setKeepWalking(IntentKind != TPlayerMovementIntent::Stop);
    }
}

void TPlayerMovementIntentHandler::handleGameAction(std::shared_ptr<zarno::input::IGameAction>) { }

void TPlayerMovementIntentHandler::moveLocally(const zarno::worldmap::TWorldMapExtent& Extent)
{
    if (!m_pPlayerCreature || !m_pWorldMapStorage) {
        return;
    }
    if (Extent.x == 0 && Extent.y == 0 && Extent.z == 0) {
        // Back onto the field the server knows.
        m_pPlayerCreature->resetMovement();
        return;
    }
    const auto From = m_pPlayerCreature->getPosition();
    const auto To = From.translated(Extent);
    m_pWorldMapStorage->startCreatureStep(m_pPlayerCreature, From, To, fieldFlag(From), fieldFlag(To));
}

// Steps from the planned position, not the creature's own: at (100, 200) with (1, 0) pending, east
// asks for (102, 200). This lets a held key line up the next field before the server answers.
void TPlayerMovementIntentHandler::executeStep(ECreatureMoveDirection Direction)
{
    qint32 X = 0;
    qint32 Y = 0;
    qint32 Z = 0;
    plannedPosition(X, Y, Z);
    const TIntentHandlerStep Step = intentHandlerStepOf(Direction);
    goTo(X + Step.DeltaX, Y + Step.DeltaY, Z, true, Step.Diagonal);
}

// Returns true only when a new chunk has been planned and must be sent; a step predicted from the
// current chunk was already sent with it.
bool TPlayerMovementIntentHandler::advance()
{
    if (!m_pPlayerCreature || !m_StepReady) {
        return false;
    }
    if (m_pPlayerCreature->getMovementTween()->isFinished() && m_NextStepTime < now()) {
        m_StepReady = false;
        if (m_PathIndex < pathLength()) {
            predictNextStep();
            return false;
        }
        return computePath() == 1;
    }
    return false;
}

void TPlayerMovementIntentHandler::plannedPosition(qint32& X, qint32& Y, qint32& Z)
{
    const auto Position = m_pPlayerCreature ? m_pPlayerCreature->getPosition() : zarno::worldmap::TWorldMapCoordinate();
    X = Position.x + m_PendingDeltaX;
    Y = Position.y + m_PendingDeltaY;
    Z = Position.z;
}

void TPlayerMovementIntentHandler::predictNextStep()
{
    if (!m_pPlayerCreature || m_Replan || m_pPlayerCreature->getHealthPercent() == 0 || !m_pWorldMapStorage) {
        return;
    }
    // One unconfirmed step at a time: staying ready makes advance try again on later ticks until
    // the pending step is confirmed or dropped.
    if (m_PendingDeltaX != 0 || m_PendingDeltaY != 0) {
        m_StepReady = true;
        return;
    }
    const TIntentHandlerStep Step = intentHandlerStepOf(pathStep(m_PathIndex));
    const auto Position = m_pPlayerCreature->getPosition();
    const zarno::worldmap::TWorldMapCoordinate Next(Position.x + Step.DeltaX, Position.y + Step.DeltaY, Position.z);
    const quint8 WalkState = m_pWorldMapStorage->walkability(Next);
    // Nothing is predicted onto a blocked field. Coming from advance, m_StepReady stays false
    // until a position update or snap back from the server moves the walk on.
    if (WalkState == 1) {
        return;
    }
    // Must run while the pending delta is still zero: on ground with a speed, noteStep then sees a
    // mismatch and advances m_PathIndex. Were the delta set first, it would match, be cleared as
    // confirmed and leave the index in place.
    noteStep(Step.DeltaX, Step.DeltaY, m_pWorldMapStorage->groundSpeed(Next));
    m_PendingDeltaX = Step.DeltaX;
    m_PendingDeltaY = Step.DeltaY;
    // With another walkability the step is pending and timed all the same, but not started
    // locally.
    if (WalkState == 0) {
        moveLocally(zarno::worldmap::TWorldMapExtent(Step.DeltaX, Step.DeltaY, 0));
    }
    m_NextStepTime = now() + stepWaitTime(Position, Next);
}

// Plans the next chunk from the planned position to the walk target and predicts its first step,
// so a result of 1 means m_Path is ready for sendMovement. Other results of findPath drop the
// target, show a message where one is known and return 0.
qint32 TPlayerMovementIntentHandler::computePath()
{
    m_Path.clear();
    m_Replan = false;
    if (m_WalkTargetX == 0 || !m_pPathFindingSource) {
        return 0;
    }
    if (std::abs(m_PendingDeltaX) + std::abs(m_PendingDeltaY) > 1) {
        // A diagonal step is still unconfirmed: plan from where the server puts the player.
        if (m_pPlayerCreature) {
            m_StepReady = true;
        }
        return 0;
    }
    qint32 X = 0;
    qint32 Y = 0;
    qint32 Z = 0;
    plannedPosition(X, Y, Z);
    qint32 Result = 0;
    try {
        Result = findPath(X, Y, Z, m_WalkTargetX, m_WalkTargetY, m_WalkTargetZ, m_WalkOntoDestination, m_Path,
            m_Diagonal, *m_pPathFindingSource);
    } catch (...) {
        Result = -5;
    }
    // The chunk ends at the target with at most one step, so nothing remains to plan. A longer
    // path keeps its target, which onPlayerPositionUpdated compares with each new position to end
    // the walk on arrival.
    if (Result == PATHFINDING_REACHED_END && m_Path.size() < 2) {
        m_WalkTargetX = 0;
    }
    if (Result == PATHFINDING_REACHED_END || Result == PATHFINDING_CUT_AT_CHUNK_LIMIT) {
        m_PathIndex = 0;
        predictNextStep();
        return 1;
    }
    m_WalkTargetX = 0;
    switch (Result) {
    case PATHFINDING_TARGET_ON_HIGHER_FLOOR:
        //: The player asked to walk to a field on a higher floor
        showStatusMessage(QT_TRID_NOOP("first_go_upstairs"));
        break;
    case PATHFINDING_TARGET_ON_LOWER_FLOOR:
        //: The player asked to walk to a field on a lower floor
        showStatusMessage(QT_TRID_NOOP("first_go_downstairs"));
        break;
    case PATHFINDING_TARGET_TOO_FAR:
        //: The player asked to walk to a field too far away
        showStatusMessage(QT_TRID_NOOP("destination_out_of_range"));
        break;
    case PATHFINDING_NO_ROUTE:
        //: No route leads to the field the player asked for
        showStatusMessage(QT_TRID_NOOP("there_is_no_way"));
        break;
    case -5:
        //: Planning the route failed
        showStatusMessage(QT_TRID_NOOP("error_code_internal"));
        break;
    default:
        break;
    }
    return 0;
}

qint32 TPlayerMovementIntentHandler::requestWalkTo(
    qint32 X, qint32 Y, qint32 Z, bool WalkOntoDestination, bool Diagonal)
{
    // Without the player's creature there is no position to plan from.
    if (!m_pPlayerCreature || !m_pWorldMapStorage) {
        return 0;
    }
    qint32 PlannedX = 0;
    qint32 PlannedY = 0;
    qint32 PlannedZ = 0;
    plannedPosition(PlannedX, PlannedY, PlannedZ);
    // A target already being walked to, or the field the player is about to stand on, needs no new
    // request, so a repeated key does not restart the same walk.
    if ((X == m_WalkTargetX && Y == m_WalkTargetY && Z == m_WalkTargetZ)
        || (X == PlannedX && Y == PlannedY && Z == PlannedZ)) {
        return 0;
    }
    // Checked before the target is stored, so a refused request leaves the current walk untouched.
    if (m_pPlayerData) {
        const auto States = m_pPlayerData->getPlayerStates();
        if (std::find(States.begin(), States.end(), IntentHandlerRootedState) != States.end()
            || std::find(States.begin(), States.end(), IntentHandlerFearedState) != States.end()) {
            return 0;
        }
    }
    m_WalkTargetX = X;
    m_WalkTargetY = Y;
    m_WalkTargetZ = Z;
    m_WalkOntoDestination = WalkOntoDestination;
    m_Diagonal = Diagonal;

    const zarno::worldmap::TWorldMapCoordinate Target(X, Y, Z);
    quint8 WalkState = m_pWorldMapStorage->walkability(Target);
    const auto Position = m_pPlayerCreature->getPosition();
    const qint32 DeltaX = X - Position.x;
    const qint32 DeltaY = Y - Position.y;
    // A direct neighbour that canStepStraight accepts counts as walkable, which passes the blocked
    // check below.
    if (Z == Position.z && std::max(std::abs(DeltaX), std::abs(DeltaY)) == 1
        && canStepStraight(intentHandlerDirectionOf(DeltaX, DeltaY))) {
        WalkState = 0;
    }
    // Only a stored field on the player's own floor is judged here; farther targets and other
    // floors are left to findPath, whose results have their own messages.
    if (m_pWorldMapStorage->isInStoredVolume(Target) && Z == Position.z && Target != Position && WalkState == 1) {
        //: The field the player wants to walk to is blocked
        showStatusMessage(QT_TRID_NOOP("sorry_not_possible"));
        m_WalkTargetX = 0;
        return 0;
    }
    if (m_Replan) {
        return 0;
    }
    if (m_Path.empty()) {
        return computePath();
    }
    // An unfinished chunk is cut short: the caller sends a stop, and predictNextStep holds back
    // the remaining steps while m_Replan is set.
    if (m_PathIndex < pathLength()) {
        m_Replan = true;
        return 2;
    }
    // The last step of the chunk is already under way; advance plans toward the new target once it
    // has finished.
    return 0;
}

// Also forgets the pending step, unlike clearWalk, which leaves it to be settled by a later update
// or snap back.
void TPlayerMovementIntentHandler::resetStep()
{
    clearWalk();
    m_PendingDeltaX = 0;
    m_PendingDeltaY = 0;
    if (m_pPlayerCreature) {
        m_StepReady = false;
    }
}

void TPlayerMovementIntentHandler::clearWalk()
{
    m_WalkTargetX = 0;
    m_Path.clear();
    m_PathIndex = 0;
    m_Replan = false;
}

qint32 TPlayerMovementIntentHandler::pathLength()
{
    return static_cast<qint32>(m_Path.size());
}

ECreatureMoveDirection TPlayerMovementIntentHandler::pathStep(qint32 Index)
{
    if (Index < 0 || Index >= pathLength()) {
        throw std::out_of_range("path step outside the path");
    }
    return m_Path[static_cast<size_t>(Index)];
}

bool TPlayerMovementIntentHandler::resumeAfterSnapBack(quint8 Direction)
{
    m_Path.clear();
    if (!m_pPlayerCreature) {
        m_PendingDeltaX = 0;
        m_PendingDeltaY = 0;
        return false;
    }
    m_pPlayerCreature->setLookDirection(static_cast<zarno::creatures::ECreatureLookDirection>(Direction));
    if (m_PendingDeltaX != 0 || m_PendingDeltaY != 0) {
        ++m_PathIndex;
        m_StepReady = true;
    } else if (m_StepReady) {
        // No step was pending and the walk is already ready: the path is now empty, so advance
        // plans anew on a later tick.
        return false;
    }
    m_PendingDeltaX = 0;
    m_PendingDeltaY = 0;
    // Both the pending delta and the local movement are undone before planning, so that
    // computePath starts from the creature's own position.
    moveLocally(zarno::worldmap::TWorldMapExtent(0, 0, 0));
    return computePath() == 1;
}

void TPlayerMovementIntentHandler::goTo(qint32 X, qint32 Y, qint32 Z, bool WalkOntoDestination, bool Diagonal)
{
    const qint32 Result = requestWalkTo(X, Y, Z, WalkOntoDestination, Diagonal);
    if (Result == 1) {
        sendMovement();
    } else if (Result == 2) {
        followAndChaseStep();
        Q_EMIT sendStop();
    }
}

void TPlayerMovementIntentHandler::executeRepeatedStep(ECreatureMoveDirection Direction)
{
    m_RepeatTimerStart = now();
    if (m_LastStepDirection == Direction) {
        ++m_RepeatCount;
    } else {
        m_LastStepDirection = Direction;
        m_RepeatCount = 0;
    }
    executeStep(Direction);
}

void TPlayerMovementIntentHandler::sendMovement()
{
    followAndChaseStep();
    if (m_Path.size() != 1) {
        emitGoPath(m_Path);
        return;
    }
    switch (m_Path.front()) {
    case zarno::creatures::MOVE_DIRECTION_NORTH:
        Q_EMIT sendGoNorth();
        break;
    case zarno::creatures::MOVE_DIRECTION_NORTH_EAST:
        Q_EMIT sendGoNorthEast();
        break;
    case zarno::creatures::MOVE_DIRECTION_EAST:
        Q_EMIT sendGoEast();
        break;
    case zarno::creatures::MOVE_DIRECTION_SOUTH_EAST:
        Q_EMIT sendGoSouthEast();
        break;
    case zarno::creatures::MOVE_DIRECTION_SOUTH:
        Q_EMIT sendGoSouth();
        break;
    case zarno::creatures::MOVE_DIRECTION_SOUTH_WEST:
        Q_EMIT sendGoSouthWest();
        break;
    case zarno::creatures::MOVE_DIRECTION_WEST:
        Q_EMIT sendGoWest();
        break;
    case zarno::creatures::MOVE_DIRECTION_NORTH_WEST:
        Q_EMIT sendGoNorthWest();
        break;
    default:
        break;
    }
}

void TPlayerMovementIntentHandler::followAndChaseStep()
{
    const bool AutoChase = m_pClientOptions && m_pClientOptions->getBoolOption(zarno::config::autoChaseEnabled);
    // Applies when the player walks while attacking with chase mode on and auto chase off: the
    // tactics are published again with 0 as second value and the other modes unchanged. A missing
    // m_pClientOptions counts as auto chase off.
    if (!AutoChase && m_pCreatureStorage && m_pCreatureStorage->getAttackTargetID() != 0 && m_pSidebarOptions) {
        const auto& Tactics = m_pSidebarOptions->getSidebarPanelsOptions();
        if (Tactics.chaseModeEnabled) {
            Q_EMIT publishGameAction(std::make_shared<TGameActionSetTactics>(
                Tactics.combatMode, 0, Tactics.secureMode ? 1 : 0, Tactics.pvpMode));
        }
    }
    if (m_pCreatureStorage && m_pCreatureStorage->getFollowTargetID() != 0) {
        Q_EMIT publishGameAction(std::make_shared<TGameActionCreature>(GAMEACTION_StopFollow, 0));
        Q_EMIT publishGameAction(std::make_shared<TGameActionCreature>(GAMEACTION_StopAttack, 0));
    }
}

// Serves both predicted and reported steps. A delta equal to the pending one confirms it and
// leaves m_StepReady alone; another delta advances the path index, clears the pending step and
// makes the next one possible. With a ground speed of 0 only m_StepReady is set, so index and
// pending step stay.
void TPlayerMovementIntentHandler::noteStep(qint32 DeltaX, qint32 DeltaY, quint16 GroundSpeed)
{
    if (GroundSpeed != 0) {
        if (DeltaX == m_PendingDeltaX && DeltaY == m_PendingDeltaY) {
            m_PendingDeltaX = 0;
            m_PendingDeltaY = 0;
            return;
        }
        ++m_PathIndex;
        m_PendingDeltaX = 0;
        m_PendingDeltaY = 0;
    }
    m_StepReady = true;
}

void TPlayerMovementIntentHandler::showStatusMessage(const char* TextId)
{
    if (m_pTextStorage) {
        m_pTextStorage->setStatusText(qtTrId(TextId), QColor(240, 240, 240), false);
    }
}

quint8 TPlayerMovementIntentHandler::fieldFlag(const zarno::worldmap::TWorldMapCoordinate& Coordinate) const
{
    // A raised field (things stacked on it) lets the player climb onto a neighbour the map shows as blocked; the
    // local step is drawn between the two elevations.
    return m_pWorldMapStorage ? m_pWorldMapStorage->elevation(Coordinate) : 0;
}

// Without a clock, time stands still at 0, so the strict time test in advance, which starts from
// 0, does not pass.
qint64 TPlayerMovementIntentHandler::now() const
{
    return m_pClockService ? m_pClockService->currentMilliseconds() : 0;
}

} // namespace zarno::input
