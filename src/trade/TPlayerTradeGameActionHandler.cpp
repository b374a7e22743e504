/*
 * Turns trade-item actions into trade messages, with a detour through the target cursor when no
 * partner is known yet. An action without a creature id is held as pending and a target selection
 * is started for it. When the selected target arrives, it is checked, and a completed copy of the
 * action is published; once that copy comes back to handleGameAction, it carries a creature id and
 * is sent. The pending action and the ownership flag together decide whether a selected target
 * belongs to the trade, so both must be kept in step with the selection actions.
 */
#include "trade/TPlayerTradeGameActionHandler.h"

#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/client/TGameActionSetStatusLine.h"
#include "gameactions/actions/objects/TGameActionPlayerTradeItem.h"
#include "gameactions/actions/player/TGameActionStartTargetSelection.h"
#include "gameactions/actions/player/TGameActionTargetSelected.h"
#include "gameactions/contexts/TGameActionContextHelper.h"
#include "gameactions/contexts/TObjectCreatureGameActionContext.h"
#include "protobuf/gameclient_objects_trade_metatypes.h"
#include "protobuf/gameclient_objects_trade.pb.h"

#include <QColor>

#include <utility>

namespace zarno::trade {

TPlayerTradeGameActionHandler::TPlayerTradeGameActionHandler(
    std::shared_ptr<zarno::creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<zarno::protocol::TGameActionContextHelper> pContextHelper)
    : m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pContextHelper(std::move(pContextHelper))
{
}

TPlayerTradeGameActionHandler::~TPlayerTradeGameActionHandler() = default;

void TPlayerTradeGameActionHandler::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    // The type picks the branch, and the cast then confirms the class; an action whose class does
    // not match its type is dropped without effect.
    switch (pGameAction->type()) {
    case zarno::input::TGameActionPlayerTradeItem::Type:
        if (auto pTradeItem = std::dynamic_pointer_cast<zarno::input::TGameActionPlayerTradeItem>(pGameAction)) {
            handleTradeItem(pTradeItem);
        }
        break;
    case zarno::input::TGameActionTargetSelected::Type:
        if (const auto pSelected = std::dynamic_pointer_cast<zarno::input::TGameActionTargetSelected>(pGameAction)) {
            handleTargetSelected(*pSelected);
        }
        break;
    case zarno::input::TGameActionStartTargetSelection::Type:
        noteTargetSelectionStarted(pGameAction);
        break;
    case zarno::input::GAMEACTION_TargetSelectionFinished:
        // Only the ownership ends here, and the pending action stays. A target that arrives after
        // this therefore no longer completes the trade, so the selected target has to be handled
        // before the finish.
        m_OwnsTargetSelection = false;
        break;
    default:
        break;
    }
}

void TPlayerTradeGameActionHandler::handleTradeItem(
    const std::shared_ptr<zarno::input::TGameActionPlayerTradeItem>& pTradeItem)
{
    // A creature id of 0 stands for a partner not chosen yet.
    if (pTradeItem->creatureId() == 0) {
        // A newer trade item replaces one still waiting for its partner.
        m_pPendingTradeAction = pTradeItem;
        // Both members are set before the publish, because a directly connected receiver may pass
        // the start action back into handleGameAction before the emit returns, and
        // noteTargetSelectionStarted then compares it with the pending action.
        m_OwnsTargetSelection = true;
        Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionStartTargetSelection>(pTradeItem));
        return;
    }
    zarno::protobuf::protocol::GameclientMessageTradeObject Message;
    if (m_pContextHelper) {
        m_pContextHelper->fillObjectPosition(pTradeItem->locationContext(), *Message.mutable_position());
        m_pContextHelper->fillObjectIdentifier(pTradeItem->objectContext(), *Message.mutable_object());
    }
    Message.set_creature_id(static_cast<quint32>(pTradeItem->creatureId()));
    Q_EMIT sendTradeObject(Message);
}

void TPlayerTradeGameActionHandler::noteTargetSelectionStarted(const std::shared_ptr<zarno::input::IGameAction>& pStart)
{
    const auto pStartWithAction = std::dynamic_pointer_cast<zarno::input::TGameActionStartTargetSelection>(pStart);
    // The pointers are compared, not the contents, so only a selection started for this very
    // action counts as owned. One started for something else clears the flag but leaves the
    // pending action, which the next selected target then discards. The test for a pending action
    // comes first so that two empty pointers do not pass as a match.
    m_OwnsTargetSelection
        = m_pPendingTradeAction && pStartWithAction && pStartWithAction->pendingAction() == m_pPendingTradeAction;
}

void TPlayerTradeGameActionHandler::handleTargetSelected(const zarno::input::TGameActionTargetSelected& TargetSelected)
{
    // Whatever the cursor hit, the selection is over; a pick made for another purpose drops the trade quietly.
    const auto pPending = std::move(m_pPendingTradeAction);
    m_pPendingTradeAction.reset();
    // Reads and clears the flag in one step. Both members are empty before anything is published,
    // so a receiver that calls back into this handler cannot complete the same trade twice.
    const bool Owned = std::exchange(m_OwnsTargetSelection, false);
    if (!pPending || !Owned) {
        return;
    }
    // A wrong target ends the attempt: the pending action is already gone, so the player has to
    // start the trade again.
    if (!isTradePartner(TargetSelected)) {
        Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionSetStatusLine>(
            qtTrId("player_trade_select_player_to_trade"), QColor(240, 240, 240)));
        return;
    }
    // The cast needs no null test here, since isTradePartner has just accepted the same context.
    const auto CreatureId
        = std::dynamic_pointer_cast<zarno::input::TObjectCreatureGameActionContext>(TargetSelected.objectContext())
              ->creatureId();
    // The pending action was published already: the completed trade is a new action through the router.
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionPlayerTradeItem>(
        pPending->locationContext(), pPending->objectContext(), CreatureId));
}

bool TPlayerTradeGameActionHandler::isTradePartner(const zarno::input::TGameActionTargetSelected& TargetSelected) const
{
    const auto pContext
        = std::dynamic_pointer_cast<zarno::input::TObjectCreatureGameActionContext>(TargetSelected.objectContext());
    // Without a creature storage the target cannot be looked up, so no target is accepted.
    if (!pContext || pContext->contextType() != zarno::input::TObjectCreatureGameActionContext::ContextType
        || !m_pCreatureStorage) {
        return false;
    }
    const auto pCreature
        = m_pCreatureStorage->findCreature(static_cast<zarno::creatures::TCreatureID>(pContext->creatureId()));
    // The type test leaves out creatures that are not player characters, and isPlayer leaves out
    // the player's own character. An id the storage does not find is refused as well.
    return pCreature && pCreature->getType() == zarno::creatures::TCreature::CREATURE_TYPE_PLAYER
        && !pCreature->isPlayer();
}

} // namespace zarno::trade

// The generated meta-object code passes the records by value, so it is compiled here, where they are complete.
#include "moc_TPlayerTradeGameActionHandler.cpp"
