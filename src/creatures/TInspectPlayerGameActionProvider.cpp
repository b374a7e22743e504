/*
 * Looks up a creature and appends the inspection entries that fit it. The own character gets a
 * single entry; another player gets one for inspecting them and, unless everyone may inspect, a
 * second one about their inspecting the own character. The provider stores no result, so each call
 * reflects the current bits and option.
 */
#include "creatures/TInspectPlayerGameActionProvider.h"

#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/player/TGameActionCreatureWithName.h"

namespace zarno::creatures {

TInspectPlayerGameActionProvider::TInspectPlayerGameActionProvider(
    std::shared_ptr<TCreatureStorage> pCreatureStorage, std::shared_ptr<zarno::config::TClientOptions> pClientOptions)
    : m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pClientOptions(std::move(pClientOptions))
{
}

TInspectPlayerGameActionProvider::~TInspectPlayerGameActionProvider() = default;

void TInspectPlayerGameActionProvider::addGameActions(
    std::vector<std::shared_ptr<zarno::input::IGameAction>>& Actions, qint32 CreatureId) const
{
    const auto pCreature
        = m_pCreatureStorage ? m_pCreatureStorage->findCreature(static_cast<TCreatureID>(CreatureId)) : nullptr;
    if (!pCreature || pCreature->getType() != TCreature::CREATURE_TYPE_PLAYER)
        return;
    const QString Name = pCreature->getName();
    const auto offer = [&Actions, CreatureId, &Name](int Type) {
        Actions.push_back(std::make_shared<zarno::input::TGameActionCreatureWithName>(Type, CreatureId, 0, Name));
    };
    // Either sign is enough: the mark on the creature or the storage's player identifier.
    if (pCreature->isPlayer() || pCreature->getID() == m_pCreatureStorage->getPlayerID()) {
        offer(input::GAMEACTION_InspectPlayer);
        return;
    }
    // Bit 2 decides between inspecting at once and having to ask first.
    offer(pCreature->getInspectionBit2() ? input::GAMEACTION_InspectPlayer : input::GAMEACTION_AskToInspectPlayer);
    // With everyone allowed to inspect, invitations mean nothing.
    const bool AllowAll = m_pClientOptions
        && m_pClientOptions->getBoolOption(zarno::config::EClientOption::inspectPlayerAllowAllEnabled);
    if (AllowAll)
        return;
    // Bit 3 is tested before bit 0, so with both set only the allow entry appears. With bit 2
    // clear as well, the list is ask, then allow.
    if (pCreature->getInspectionBit3())
        offer(input::GAMEACTION_AllowInspectPlayer);
    else if (pCreature->getInspectionBit0())
        offer(input::GAMEACTION_RevokeInspectPlayer);
    else
        offer(input::GAMEACTION_InviteToInspectPlayer);
}

} // namespace zarno::creatures
