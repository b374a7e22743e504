#include "actionhandlers/handlers/TUseWithGameActionHandler.h"

#include "gameactions/EGameActionType.h"
#include "gameactions/contexts/IGameActionContext.h"
#include "gameactions/actions/player/TGameActionStartTargetSelection.h"
#include "gameactions/actions/player/TGameActionTargetSelected.h"
#include "gameactions/actions/objects/TGameActionUseOnCreature.h"
#include "gameactions/actions/objects/TGameActionUseWith.h"
#include "gameactions/contexts/TGameActionContextHelper.h"
#include "gameactions/contexts/TObjectCreatureGameActionContext.h"
#include "protobuf/gameclient_objects_trade.pb.h"

#include <utility>

namespace zarno::input {

namespace {

// Where a use-with target may lie: inventory, container slot, a map field with its stack position and the two
// depot search lists. Anything else has no position the server could take.
bool isUsableTargetLocationOfUseWith(int ContextType)
{
    return ContextType == 0 || ContextType == 1 || ContextType == 11 || ContextType == 12 || ContextType == 13;
}

} // namespace

TUseWithGameActionHandler::TUseWithGameActionHandler(
    std::shared_ptr<zarno::protocol::TGameActionContextHelper> pContextHelper)
    : m_pContextHelper(std::move(pContextHelper))
{
}

TUseWithGameActionHandler::~TUseWithGameActionHandler() = default;

void TUseWithGameActionHandler::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    switch (pGameAction->type()) {
    case TGameActionUseWith::Type:
        if (const auto pUseWith = std::dynamic_pointer_cast<TGameActionUseWith>(pGameAction)) {
            handleUseWith(pUseWith);
        }
        break;
    case TGameActionUseOnCreature::Type:
        if (const auto pUseOnCreature = std::dynamic_pointer_cast<TGameActionUseOnCreature>(pGameAction)) {
            handleUseOnCreature(*pUseOnCreature);
        }
        break;
    case TGameActionTargetSelected::Type:
        if (const auto pTargetSelected = std::dynamic_pointer_cast<TGameActionTargetSelected>(pGameAction)) {
            handleTargetSelected(*pTargetSelected);
        }
        break;
    case TGameActionStartTargetSelection::Type:
        noteTargetSelectionStarted(pGameAction);
        break;
    case GAMEACTION_TargetSelectionFinished:
        // Abandoned or done: the pending action stays until a use-with replaces it or a pick consumes it.
        m_OwnsTargetSelection = false;
        break;
    default:
        break;
    }
}

void TUseWithGameActionHandler::handleUseWith(const std::shared_ptr<TGameActionUseWith>& pUseWith)
{
    const auto& pTargetLocation = pUseWith->targetLocationContext();
    const auto& pTargetObject = pUseWith->targetObjectContext();
    if (!pTargetLocation || !pTargetObject) {
        // A newer use-with replaces one still waiting.
        m_pPendingAction = pUseWith;
        m_OwnsTargetSelection = true;
        Q_EMIT publishGameAction(std::make_shared<TGameActionStartTargetSelection>(pUseWith));
        return;
    }
    if (!isUsableTargetLocationOfUseWith(pTargetLocation->contextType()) || !m_pContextHelper) {
        return;
    }
    zarno::protobuf::protocol::GameclientMessageUseTwoObjects Message;
    m_pContextHelper->fillObjectPosition(pUseWith->locationContext(), *Message.mutable_position());
    m_pContextHelper->fillObjectIdentifier(pUseWith->objectContext(), *Message.mutable_object());
    m_pContextHelper->fillObjectPosition(pTargetLocation, *Message.mutable_target_position());
    m_pContextHelper->fillObjectIdentifier(pTargetObject, *Message.mutable_target_object());
    Q_EMIT sendUseTwoObjects(Message);
}

void TUseWithGameActionHandler::handleUseOnCreature(const TGameActionUseOnCreature& UseOnCreature)
{
    if (!m_pContextHelper) {
        return;
    }
    zarno::protobuf::protocol::GameclientMessageUseOnCreature Message;
    m_pContextHelper->fillObjectPosition(UseOnCreature.locationContext(), *Message.mutable_position());
    m_pContextHelper->fillObjectIdentifier(UseOnCreature.objectContext(), *Message.mutable_object());
    Message.set_creature_id(static_cast<quint32>(UseOnCreature.creatureId()));
    Q_EMIT sendUseOnCreature(Message);
}

void TUseWithGameActionHandler::noteTargetSelectionStarted(const std::shared_ptr<IGameAction>& pStart)
{
    const auto pStartWithAction = std::dynamic_pointer_cast<TGameActionStartTargetSelection>(pStart);
    m_OwnsTargetSelection
        = m_pPendingAction && pStartWithAction && pStartWithAction->pendingAction() == m_pPendingAction;
}

void TUseWithGameActionHandler::handleTargetSelected(const TGameActionTargetSelected& TargetSelected)
{
    // Every pick consumes the pending action; only a pick of its own selection fires it.
    const std::shared_ptr<TGameActionUseWith> pPending = std::move(m_pPendingAction);
    m_pPendingAction.reset();
    const bool Owned = std::exchange(m_OwnsTargetSelection, false);
    if (!pPending || !Owned) {
        return;
    }
    const auto pCreature = std::dynamic_pointer_cast<TObjectCreatureGameActionContext>(TargetSelected.objectContext());
    if (pCreature && pCreature->contextType() == TObjectCreatureGameActionContext::ContextType) {
        Q_EMIT publishGameAction(std::make_shared<TGameActionUseOnCreature>(
            pPending->locationContext(), pPending->objectContext(), pCreature->creatureId()));
        return;
    }
    // The waiting action was published already and others may hold it: the completed use-with is a new action.
    Q_EMIT publishGameAction(std::make_shared<TGameActionUseWith>(pPending->locationContext(),
        pPending->objectContext(), TargetSelected.locationContext(), TargetSelected.objectContext()));
}

} // namespace zarno::input

// The generated meta-object code passes the records by value, so it is compiled here, where they are complete.
#include "moc_TUseWithGameActionHandler.cpp"
