/*
 * Builds the party entries for one creature by comparing its party flag with the own character's.
 * Another player gets at most one entry from partyActionFor(), possibly followed by the one for
 * joining aggression; the own character gets the entries for managing or leaving its party.
 * Entries are appended in that order and existing ones are left alone.
 */
#include "creatures/TPartyGameActionProvider.h"

#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/player/TGameActionCreatureWithName.h"
#include "gameactions/actions/player/TGameActionSetSharedExperience.h"
#include "player/TPlayerData.h"

namespace zarno::creatures {

namespace {

// Marks "no entry" in partyActionFor(); addGameActions() compares with it and appends nothing.
constexpr int NoPartyAction = 0;

// The one party entry the own character's flag P offers for another player with flag T.
int partyActionFor(quint8 P, quint8 T)
{
    // Flags without a case of their own, such as 3 or 11 for P, offer nothing whatever T is.
    switch (P) {
    case 0:
    case 2:
        return T == 1 ? input::GAMEACTION_JoinParty : T == 11 ? NoPartyAction : input::GAMEACTION_InviteToParty;
    // Only revoking is possible here: T 2 gives it, any other T gives nothing.
    case 1:
        return T == 2 ? input::GAMEACTION_RevokePartyInvitation : NoPartyAction;
    case 4:
    case 6:
    case 8:
    case 10:
        // Revoking comes first, then passing on the leadership, and inviting is the remainder: for
        // P 4, T 2 revokes, T 3 passes leadership, T 0 invites and T 11 gives nothing.
        if (T == 2)
            return input::GAMEACTION_RevokePartyInvitation;
        if (T == 3 || T == 5 || T == 7 || T == 9)
            return input::GAMEACTION_PassPartyLeadership;
        return T == 11 ? NoPartyAction : input::GAMEACTION_InviteToParty;
    default:
        return NoPartyAction;
    }
}

} // namespace

TPartyGameActionProvider::TPartyGameActionProvider(
    std::shared_ptr<TCreatureStorage> pCreatureStorage, std::shared_ptr<zarno::game::TPlayerData> pPlayerData)
    : m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pPlayerData(std::move(pPlayerData))
{
}

TPartyGameActionProvider::~TPartyGameActionProvider() = default;

void TPartyGameActionProvider::addGameActions(
    std::vector<std::shared_ptr<zarno::input::IGameAction>>& Actions, qint32 CreatureId) const
{
    using zarno::input::TGameActionCreatureWithName;
    if (!m_pCreatureStorage)
        return;
    const auto pPlayer = m_pCreatureStorage->getPlayer();
    const auto pTarget = m_pCreatureStorage->findCreature(static_cast<TCreatureID>(CreatureId));
    if (!pPlayer || !pTarget)
        return;
    const QString Name = pTarget->getName();
    // Both pointers come from the same storage, so equal pointers mean the same stored creature.
    const bool TargetIsPlayer = pTarget == pPlayer;

    if (!TargetIsPlayer) {
        const int Action = partyActionFor(pPlayer->getPartyFlag(), pTarget->getPartyFlag());
        if (Action != NoPartyAction)
            Actions.push_back(std::make_shared<TGameActionCreatureWithName>(Action, CreatureId, 0, Name));
    }
    // The own party is not left or changed in the middle of a fight.
    const bool Fighting = m_pPlayerData && m_pPlayerData->isFighting();
    if (TargetIsPlayer && pPlayer->isPartyMember() && !Fighting) {
        // Only the leader gets the switch, which carries the opposite of the present state: with
        // sharing on, the action asks for false. Leaving is offered to every member, after it.
        if (pPlayer->isPartyLeader())
            Actions.push_back(
                std::make_shared<zarno::input::TGameActionSetSharedExperience>(!pPlayer->isSharedExperienceOn()));
        Actions.push_back(std::make_shared<zarno::input::gameactions::TGameActionSimple>(input::GAMEACTION_LeaveParty));
    }
    // Independent of the flags above and of the fight, so it can follow a party entry.
    if (!TargetIsPlayer && pTarget->hasPartySharedExperienceState())
        Actions.push_back(
            std::make_shared<TGameActionCreatureWithName>(input::GAMEACTION_JoinAggression, CreatureId, 0, Name));
}

} // namespace zarno::creatures
