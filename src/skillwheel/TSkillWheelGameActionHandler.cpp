/*
 * Picks the skill-wheel requests out of the game actions it receives and passes them to the
 * protocol message handler. A request for a creature's wheel is compared with the player's
 * creature id: the player's own takes the path that checks level and promotion, another creature's
 * goes out without that check. The own id is taken in the constructor and again whenever the slot
 * for the player's creature is called; 0 stands for unknown.
 */
#include "skillwheel/TSkillWheelGameActionHandler.h"

#include "creatures/TCreature.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/player/TGameActionCreature.h"
#include "player/TPlayerData.h"
#include "skillwheel/TGameActionSaveSkillWheel.h"
#include "skillwheel/TSkillWheelProtocolMessageHandler.h"

#include <utility>

namespace zarno::skillwheel {

namespace {

// A wheel comes with the promotion and level 51.
constexpr quint16 FirstLevelWithWheel = 51;

} // namespace

TSkillWheelGameActionHandler::TSkillWheelGameActionHandler(
    std::shared_ptr<TSkillWheelProtocolMessageHandler> pProtocolMessageHandler,
    std::shared_ptr<zarno::game::TPlayerData> pPlayerData, std::weak_ptr<zarno::creatures::TCreature> pPlayer)
    : m_pProtocolMessageHandler(std::move(pProtocolMessageHandler))
    , m_pPlayerData(std::move(pPlayerData))
{
    // Shares the slot's handling of an empty pointer: the id is then 0 until the slot is called
    // again.
    onPlayerCreatureAddedToCreatureStorage(std::move(pPlayer));
}

TSkillWheelGameActionHandler::~TSkillWheelGameActionHandler() = default;

void TSkillWheelGameActionHandler::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    switch (pGameAction->type()) {
    case input::GAMEACTION_ShowSkillWheelOfPlayer:
        // Another class under this kind is no request for a creature's wheel.
        if (auto pCreatureAction = std::dynamic_pointer_cast<zarno::input::TGameActionCreature>(pGameAction)) {
            handleCreatureGameAction(std::move(pCreatureAction));
        }
        break;
    case input::GAMEACTION_OpenOwnSkillWheel:
        handleRequestOnwSkillWheelGameAction();
        break;
    case input::GAMEACTION_SaveSkillWheel:
        if (auto pSaveAction = std::dynamic_pointer_cast<zarno::input::TGameActionSaveSkillWheel>(pGameAction)) {
            handleSaveSkillWheelGameAction(std::move(pSaveAction));
        }
        break;
    default:
        break;
    }
}

void TSkillWheelGameActionHandler::handleCreatureGameAction(
    std::shared_ptr<zarno::input::TGameActionCreature> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    const auto CreatureId = static_cast<quint32>(pGameAction->creatureId());
    // While the own id is unknown, a request for creature 0 also matches here and is dropped by
    // the own-wheel path.
    if (CreatureId == m_PlayerCreatureId) {
        handleRequestOnwSkillWheelGameAction();
        return;
    }
    // The server decides whether that character's wheel may be shown.
    if (m_pProtocolMessageHandler) {
        m_pProtocolMessageHandler->requestSkillWheel(CreatureId);
    }
}

void TSkillWheelGameActionHandler::handleSaveSkillWheelGameAction(
    std::shared_ptr<zarno::input::TGameActionSaveSkillWheel> pGameAction)
{
    if (pGameAction && m_pProtocolMessageHandler) {
        // applySkillWheel takes the wheel by value, so the copy held by the shared action stays
        // unchanged.
        m_pProtocolMessageHandler->applySkillWheel(pGameAction->skillWheel());
    }
}

void TSkillWheelGameActionHandler::handleRequestOnwSkillWheelGameAction()
{
    // Without an id there is no creature to ask about, and without player data the conditions
    // cannot be checked; neither case publishes a warning.
    if (m_PlayerCreatureId == 0 || !m_pPlayerData) {
        return;
    }
    // Both conditions must hold: level 51 with promotion sends the request, while level 50 with
    // promotion or level 60 without it leads to the warning.
    if (m_pPlayerData->getLevel() >= FirstLevelWithWheel && m_pPlayerData->isPromoted()) {
        if (m_pProtocolMessageHandler) {
            m_pProtocolMessageHandler->requestSkillWheel(m_PlayerCreatureId);
        }
        // Returns even if there was no protocol handler, so a character that meets the conditions
        // never gets the warning.
        return;
    }
    // With a vocation the dialog can still offer a preview of the wheel to come.
    const int Warning = m_pPlayerData->getVocation() != 0 ? input::GAMEACTION_NoSkillWheelYetOfferPreview
                                                          : input::GAMEACTION_NoSkillWheelYet;
    Q_EMIT publishGameAction(std::make_shared<zarno::input::gameactions::TGameActionSimple>(Warning));
}

void TSkillWheelGameActionHandler::onPlayerCreatureAddedToCreatureStorage(
    std::weak_ptr<zarno::creatures::TCreature> pPlayerWeak)
{
    const auto pPlayer = pPlayerWeak.lock();
    // Only the number is kept, so the handler does not prolong the creature's life. An expired
    // pointer resets the id to 0, and own-wheel requests are ignored from then on until a creature
    // is reported.
    m_PlayerCreatureId = pPlayer ? pPlayer->getID() : 0;
}

} // namespace zarno::skillwheel

#include "moc_TSkillWheelGameActionHandler.cpp"
