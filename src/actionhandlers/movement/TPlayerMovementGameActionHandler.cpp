/*
 * Listens to game actions and decides which of them end a walk and which start one.
 * handleGameAction sorts by action type, casts to the matching class and leaves the map checks to
 * the two use handlers; the interrupting cases end in stopWalk, which calls clearWalk on the
 * shared intent handler. Movement intents are passed on through setIntent, preceded by two
 * published actions when the player is about to walk. Without an intent handler the signals still
 * go out, but no walk changes.
 */
#include "actionhandlers/movement/TPlayerMovementGameActionHandler.h"

#include "gameactions/EGameActionType.h"
#include "gameactions/actions/player/TGameActionCreature.h"
#include "gameactions/actions/player/TGameActionPlayerMovementIntent.h"
#include "gameactions/actions/objects/TGameActionPlayerTradeItem.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/objects/TGameActionUse.h"
#include "gameactions/actions/objects/TGameActionUseWith.h"
#include "gameactions/movement/TPlayerMovementIntent.h"
#include "actionhandlers/movement/TPlayerMovementIntentHandler.h"

namespace zarno::input {

namespace {

// A map field with a stack position: the thing lies on the map.
constexpr int MovementHandlerMapFieldContext = 11;

// A missing context counts as not on the map, so using something elsewhere, or with no location,
// leaves the walk running.
bool movementHandlerOnMap(const std::shared_ptr<IGameActionContext>& pContext)
{
    return pContext && pContext->contextType() == MovementHandlerMapFieldContext;
}

} // namespace

TPlayerMovementGameActionHandler::TPlayerMovementGameActionHandler(
    std::shared_ptr<TPlayerMovementIntentHandler> pMovementIntentHandler)
    : m_pMovementIntentHandler(std::move(pMovementIntentHandler))
{
}

TPlayerMovementGameActionHandler::~TPlayerMovementGameActionHandler() = default;

void TPlayerMovementGameActionHandler::handleUseAction(const std::shared_ptr<TGameActionUse>& pAction)
{
    if (pAction && movementHandlerOnMap(pAction->locationContext())) {
        stopWalk();
    }
}

void TPlayerMovementGameActionHandler::handleUseWithAction(const std::shared_ptr<TGameActionUseWith>& pAction)
{
    // Still waiting for its target: nothing is used yet.
    if (!pAction || !pAction->targetLocationContext() || !pAction->targetObjectContext()) {
        return;
    }
    // Either end on the map is enough: an item used from another context on a map target also
    // stops the walk.
    if (movementHandlerOnMap(pAction->locationContext()) || movementHandlerOnMap(pAction->targetLocationContext())) {
        stopWalk();
    }
}

void TPlayerMovementGameActionHandler::stopWalk()
{
    if (m_pMovementIntentHandler) {
        // clearWalk drops the target and the planned path but sends nothing; the stop hotkey's
        // case emits sendCancel itself.
        m_pMovementIntentHandler->clearWalk();
    }
}

void TPlayerMovementGameActionHandler::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    switch (pGameAction->type()) {
    case GAMEACTION_Use:
    case GAMEACTION_Open:
    case GAMEACTION_OpenInNewWindow:
        // A failed cast gives a null pointer, which the handler ignores.
        handleUseAction(std::dynamic_pointer_cast<TGameActionUse>(pGameAction));
        break;
    case GAMEACTION_UseWith:
        handleUseWithAction(std::dynamic_pointer_cast<TGameActionUseWith>(pGameAction));
        break;
    case GAMEACTION_Attack:
    case GAMEACTION_Follow:
        stopWalk();
        break;
    case TGameActionPlayerMovementIntent::Type: {
        const auto pAction = std::dynamic_pointer_cast<TGameActionPlayerMovementIntent>(pGameAction);
        if (!pAction || !pAction->intent()) {
            break;
        }
        const int Kind = pAction->intentKind();
        if (Kind == TPlayerMovementIntent::TargetCoordinate || Kind == TPlayerMovementIntent::Direction) {
            // The player starts to walk: the views may drop chase mode, and following ends.
            Q_EMIT publishGameAction(
                std::make_shared<gameactions::TGameActionSimple>(GAMEACTION_PlayerStartedMovement));
            Q_EMIT publishGameAction(std::make_shared<TGameActionCreature>(GAMEACTION_StopFollow, 0));
        }
        // Comes after the two signals because setIntent can send the first steps before it
        // returns. Turn and stop intents get here too, without those signals.
        if (m_pMovementIntentHandler) {
            m_pMovementIntentHandler->setIntent(pAction->intent());
        }
        break;
    }
    case TGameActionPlayerTradeItem::Type: {
        const auto pAction = std::dynamic_pointer_cast<TGameActionPlayerTradeItem>(pGameAction);
        // Creature id 0 leaves the walk going.
        if (pAction && pAction->creatureId() != 0) {
            stopWalk();
        }
        break;
    }
    case GAMEACTION_StopPlayer:
        stopWalk();
        Q_EMIT sendCancel();
        break;
    default:
        break;
    }
}

} // namespace zarno::input
