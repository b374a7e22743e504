/*
 * Translates prey game actions into calls on the shared protocol message handler. handleGameAction
 * guards dispatchGameAction, which picks a slot by the action's kind and casts the action to the
 * class that slot takes; the slot then reads the values and calls one send method. The slots are
 * public and can be invoked without the dispatcher, so each tests its action and the protocol
 * handler itself. The object keeps no state beyond that handler.
 */
#include "prey/TPreyGameActionHandler.h"

#include "gameactions/EGameActionType.h"
#include "gameactions/actions/features/TGameActionChangeAutoPreyExtendType.h"
#include "gameactions/actions/features/TGameActionPreySystem.h"
#include "gameactions/actions/features/TGameActionSelectPreyMonsterFromBestiary.h"
#include "gameactions/actions/features/TGameActionSelectPreyMonsterFromList.h"
#include "prey/PreyLogging.h"
#include "prey/TPreyProtocolMessageHandler.h"

#include <exception>
#include <utility>

namespace zarno::prey {

TPreyGameActionHandler::TPreyGameActionHandler(std::shared_ptr<TPreyProtocolMessageHandler> pProtocolMessageHandler)
    : m_pProtocolMessageHandler(std::move(pProtocolMessageHandler))
{
}

TPreyGameActionHandler::~TPreyGameActionHandler() = default;

void TPreyGameActionHandler::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // Qt calls this slot: nothing thrown may leave it.
    try {
        dispatchGameAction(pGameAction);
    } catch (const std::exception& Error) {
        // dispatchGameAction returns on a null action before it does anything that can throw, so
        // the kind can be read here without another test.
        qCWarning(lcPrey) << "prey action" << pGameAction->type() << "not sent:" << Error.what();
    }
}

void TPreyGameActionHandler::dispatchGameAction(const std::shared_ptr<zarno::input::IGameAction>& pGameAction)
{
    // Dropped without a log line; the switch below needs a non-null action to read its kind.
    if (!pGameAction || !m_pProtocolMessageHandler) {
        return;
    }
    using namespace zarno::input;
    // The kind alone decides, because PreyReroll, PreyLock and PreyPickWithCard share the class
    // TGameActionPreySystem. If an action's class does not fit its kind, the cast yields null and
    // the slot called sends nothing.
    switch (pGameAction->type()) {
    case GAMEACTION_PreyReroll:
        handleRequestListRerollGameAction(std::dynamic_pointer_cast<TGameActionPreySystem>(pGameAction));
        break;
    case GAMEACTION_SelectPreyMonsterFromList:
        handleSelectMonsterFromListGameAction(
            std::dynamic_pointer_cast<TGameActionSelectPreyMonsterFromList>(pGameAction));
        break;
    case GAMEACTION_PreyLock:
        // The kind's name and the request differ: a PreyLock action goes out as a bonus reroll.
        handleRequestBonusRerollGameAction(std::dynamic_pointer_cast<TGameActionPreySystem>(pGameAction));
        break;
    case GAMEACTION_ChangeAutoPreyExtendType:
        handleRequestChangeAutoPreyExtendTypeGameAction(
            std::dynamic_pointer_cast<TGameActionChangeAutoPreyExtendType>(pGameAction));
        break;
    case GAMEACTION_PreyPickWithCard:
        handleRequestFreezeAndShowBestiaryMonstersGameAction(
            std::dynamic_pointer_cast<TGameActionPreySystem>(pGameAction));
        break;
    case GAMEACTION_SelectPreyMonsterFromBestiary:
        handleSelectPreyMonsterFromBestiaryGameAction(
            std::dynamic_pointer_cast<TGameActionSelectPreyMonsterFromBestiary>(pGameAction));
        break;
    default:
        break;
    }
}

void TPreyGameActionHandler::handleRequestListRerollGameAction(
    std::shared_ptr<zarno::input::TGameActionPreySystem> pGameAction)
{
    if (pGameAction && m_pProtocolMessageHandler) {
        m_pProtocolMessageHandler->sendListReroll(pGameAction->preyId());
    }
}

void TPreyGameActionHandler::handleSelectMonsterFromListGameAction(
    std::shared_ptr<zarno::input::TGameActionSelectPreyMonsterFromList> pGameAction)
{
    if (pGameAction && m_pProtocolMessageHandler) {
        // The position travels as given, without a check against the monsters the slot offers.
        m_pProtocolMessageHandler->sendSelectMonsterFromList(pGameAction->preyId(), pGameAction->listIndex());
    }
}

void TPreyGameActionHandler::handleRequestBonusRerollGameAction(
    std::shared_ptr<zarno::input::TGameActionPreySystem> pGameAction)
{
    if (pGameAction && m_pProtocolMessageHandler) {
        m_pProtocolMessageHandler->sendBonusReroll(pGameAction->preyId());
    }
}

void TPreyGameActionHandler::handleRequestFreezeAndShowBestiaryMonstersGameAction(
    std::shared_ptr<zarno::input::TGameActionPreySystem> pGameAction)
{
    if (pGameAction && m_pProtocolMessageHandler) {
        m_pProtocolMessageHandler->sendFreezeAndShowBestiaryMonsters(pGameAction->preyId());
    }
}

void TPreyGameActionHandler::handleSelectPreyMonsterFromBestiaryGameAction(
    std::shared_ptr<zarno::input::TGameActionSelectPreyMonsterFromBestiary> pGameAction)
{
    if (pGameAction && m_pProtocolMessageHandler) {
        m_pProtocolMessageHandler->sendSelectBestiaryMonster(pGameAction->preyId(), pGameAction->raceId());
    }
}

void TPreyGameActionHandler::handleRequestChangeAutoPreyExtendTypeGameAction(
    std::shared_ptr<zarno::input::TGameActionChangeAutoPreyExtendType> pGameAction)
{
    if (pGameAction && m_pProtocolMessageHandler) {
        // The cast accepts any number; the range is enforced further down, when the send method
        // converts the type for the message. The catch for that exception sits in
        // handleGameAction, so code that calls this slot directly has to handle it.
        m_pProtocolMessageHandler->sendSetAutomaticExtendType(
            pGameAction->preyId(), static_cast<EPreyAutomaticExtendType>(pGameAction->extendType()));
    }
}

} // namespace zarno::prey
