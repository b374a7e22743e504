/*
 * Chooses the next or previous creature to attack from the battle list and keeps the list's
 * tutorial markers up to date. An attack request takes the render provider's entries, filters and
 * sorts them by the primary list's options, finds the current target and publishes an attack
 * action for the first suitable creature after it. The filter and sort helpers work only on what
 * they are given, so the same rules can serve other users of the list. Marker actions go straight
 * to the render provider. Incoming actions are told apart by their type id; other types are
 * ignored.
 */
#include "worldmap/TBattleListGameActionHandler.h"

#include "config/widgets/TSidebarOptions.h"
#include "creatures/CreaturesLogging.h"
#include "worldmap/TBattleListRenderProvider.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/client/TGameActionAddGUITutorialMarker.h"
#include "gameactions/actions/client/TGameActionRemoveAllTutorialMarkers.h"
#include "gameactions/actions/player/TGameActionAttackNextTarget.h"
#include "gameactions/actions/player/TGameActionAttackPreviousTarget.h"
#include "gameactions/actions/player/TGameActionCreature.h"
#include "gameactions/contexts/TLocationBattleListGameActionContext.h"
#include "gameactions/contexts/TObjectCreatureGameActionContext.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <utility>

namespace zarno::creatures {

namespace {


// Tells whether one filter key applies to a creature, and a match means hiding it. An unknown key
// matches nothing and so hides nothing.
bool battleListCreatureMatchesKey(const TCreature& Creature, int FilterKey)
{
    // The vocation keys also ask for a player, so another kind of creature with the same vocation
    // number is not matched.
    const bool Player = Creature.getType() == TCreature::CREATURE_TYPE_PLAYER;
    switch (FilterKey) {
    case 0:
        return Player;
    case 1:
        return Player && Creature.getVocation() == 1;
    case 2:
        return Player && Creature.getVocation() == 2;
    // The druid key tests vocation 4 and the sorcerer key vocation 3: the keys keep the menu's order.
    case 3:
        return Player && Creature.getVocation() == 4;
    case 4:
        return Player && Creature.getVocation() == 3;
    case 5:
        return Creature.getType() == TCreature::CREATURE_TYPE_NPC;
    case 6:
        return Creature.getType() == TCreature::CREATURE_TYPE_MONSTER;
    case 7:
        // The player test matters here too: without it, other creatures whose flag is 0 would be
        // hidden as well.
        return Player && Creature.getPlayerKillerFlag() == 0;
    case 8:
        // This key and key 10 look only at the creature's state, not at its type.
        return Creature.hasPartySharedExperienceState();
    case 9:
        return Creature.getType() == TCreature::CREATURE_TYPE_PLAYERSUMMON;
    case 10:
        return Creature.getGuildFlag() == 1 || Creature.getGuildFlag() == 4;
    default:
        return false;
    }
}

} // namespace

TBattleListGameActionHandler::TBattleListGameActionHandler(
    std::shared_ptr<zarno::config::TSidebarOptions> pSidebarOptions,
    std::shared_ptr<zarno::creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<zarno::creatures::TBattleListRenderProvider> pBattleListRenderProvider)
    : m_pSidebarOptions(std::move(pSidebarOptions))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pBattleListRenderProvider(std::move(pBattleListRenderProvider))
{
}

TBattleListGameActionHandler::~TBattleListGameActionHandler() = default;

bool TBattleListGameActionHandler::isHiddenByFilterKeys(const TCreature& Creature, const QList<int>& FilterKeys)
{
    // One matching key is enough: keys 5 and 6 together hide NPCs and monsters. An empty list
    // hides nobody.
    return std::any_of(FilterKeys.begin(), FilterKeys.end(),
        [&Creature](int Key) { return battleListCreatureMatchesKey(Creature, Key); });
}

bool TBattleListGameActionHandler::sortsBefore(
    int SortKey, const TBattleListDrawCommand& Left, const TBattleListDrawCommand& Right)
{
    using zarno::config::EBattleListWidgetSortKey;
    // Each comparison is strict, as std::stable_sort requires: equal values give false in both
    // directions. A key without a case makes all entries tie.
    switch (static_cast<EBattleListWidgetSortKey>(SortKey)) {
    case EBattleListWidgetSortKey::byAgeAscending:
        return Left.creatureBecomesVisibleOrder < Right.creatureBecomesVisibleOrder;
    case EBattleListWidgetSortKey::byAgeDescending:
        return Left.creatureBecomesVisibleOrder > Right.creatureBecomesVisibleOrder;
    case EBattleListWidgetSortKey::byDistanceAscending:
        return Left.distanceToPlayer < Right.distanceToPlayer;
    case EBattleListWidgetSortKey::byDistanceDescending:
        return Left.distanceToPlayer > Right.distanceToPlayer;
    case EBattleListWidgetSortKey::byHitpointsAscending:
        return Left.healthProgressbarPercent < Right.healthProgressbarPercent;
    case EBattleListWidgetSortKey::byHitpointsDescending:
        return Left.healthProgressbarPercent > Right.healthProgressbarPercent;
    // By UTF-16 code units, without locale: upper case before lower case.
    case EBattleListWidgetSortKey::byNameAscending:
        return Left.creatureName < Right.creatureName;
    case EBattleListWidgetSortKey::byNameDescending:
        // Swapping the operands gives the descending order and still returns false for equal
        // names.
        return Right.creatureName < Left.creatureName;
    default:
        return false;
    }
}

bool TBattleListGameActionHandler::sortKeyTies(
    int SortKey, const TBattleListDrawCommand& Left, const TBattleListDrawCommand& Right)
{
    // Two entries tie when neither sorts before the other; at distance 3 each, they tie for both
    // distance keys.
    return !sortsBefore(SortKey, Left, Right) && !sortsBefore(SortKey, Right, Left);
}

void TBattleListGameActionHandler::filterDrawCommands(TDrawCommands& DrawCommands,
    const zarno::config::TBattleListOptions& BattleListWidgetOptions,
    const zarno::creatures::TCreatureStorage& CreatureStorage)
{
    const QList<int> FilterKeys = BattleListWidgetOptions.battleListFilters;
    const auto Hidden = [&](const TBattleListDrawCommand& Command) {
        // An entry can outlive its creature in the storage. Such an entry is dropped too, as there
        // is nothing left to test or attack.
        const auto pCreature = CreatureStorage.findCreature(Command.creatureID);
        return !pCreature || isHiddenByFilterKeys(*pCreature, FilterKeys);
    };
    // remove_if moves the kept entries forward in their old order, and erase cuts off the leftover
    // tail.
    DrawCommands.erase(std::remove_if(DrawCommands.begin(), DrawCommands.end(), Hidden), DrawCommands.end());
}

void TBattleListGameActionHandler::sortDrawCommands(
    TDrawCommands& DrawCommands, const zarno::config::TBattleListOptions& BattleListWidgetOptions)
{
    // Stable passes from the last key to the first: the first key decides, later keys break its ties.
    const QList<int> SortKeys = BattleListWidgetOptions.battleListSortOrder;
    for (auto Key = SortKeys.crbegin(); Key != SortKeys.crend(); ++Key) {
        // Keys outside the known range are skipped before they are cast to the enumeration in
        // sortsBefore().
        if (*Key < 0 || *Key >= SortKeyAfterLast) {
            continue;
        }
        const int SortKey = *Key;
        // Take the keys distance, then name, both ascending, with C at 2, A at 2 and B at 1. The
        // name pass gives A, B, C; the distance pass then gives B, A, C. A and C tie at 2 and keep
        // their name order, which an unstable sort would not guarantee.
        std::stable_sort(DrawCommands.begin(), DrawCommands.end(),
            [SortKey](const TBattleListDrawCommand& Left, const TBattleListDrawCommand& Right) {
                return sortsBefore(SortKey, Left, Right);
            });
    }
}

void TBattleListGameActionHandler::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    // Reached from the action router: nothing may leave this slot.
    try {
        switch (pGameAction->type()) {
        case zarno::input::TGameActionAttackNextTarget::Type:
            attackNextOrPreviousTarget(false);
            return;
        case zarno::input::TGameActionAttackPreviousTarget::Type:
            attackNextOrPreviousTarget(true);
            return;
        case zarno::input::TGameActionAddGUITutorialMarker::Type:
            // If the object is not of the class its type id announces, the cast gives a null
            // pointer, which the handler ignores.
            handleAddGUITutorialMarkerAction(
                std::dynamic_pointer_cast<zarno::input::TGameActionAddGUITutorialMarker>(pGameAction));
            return;
        case zarno::input::TGameActionRemoveAllTutorialMarkers::Type:
            handleRemoveAllTutorialMarkersGameAction();
            return;
        default:
            return;
        }
    } catch (const std::exception& Error) {
        // The failure is logged and the action dropped; later actions are handled as usual.
        qCCritical(lcCreatures) << "Battle list: game action" << pGameAction->type() << "failed:" << Error.what();
    }
}

void TBattleListGameActionHandler::handleAttackNextTargetGameAction(
    std::shared_ptr<zarno::input::TGameActionAttackNextTarget>)
{
    // The action carries nothing that is needed here; its type alone sets the direction.
    attackNextOrPreviousTarget(false);
}

void TBattleListGameActionHandler::handleAttackPreviousTargetGameAction(
    std::shared_ptr<zarno::input::TGameActionAttackPreviousTarget>)
{
    attackNextOrPreviousTarget(true);
}

void TBattleListGameActionHandler::attackNextOrPreviousTarget(bool Previous)
{
    // All three collaborators are needed to choose a target, so without one of them the request
    // has no effect.
    if (!m_pSidebarOptions || !m_pCreatureStorage || !m_pBattleListRenderProvider) {
        return;
    }
    // The primary list's order, without its visibility rule: creatures outside the view may be chosen too.
    TDrawCommands Targets = m_pBattleListRenderProvider->getDrawCommands();
    // Targets is a local list, so filtering, sorting and turning it round leave the provider's
    // entries as they are.
    const zarno::config::TBattleListOptions Primary = m_pSidebarOptions->getPrimaryBattleListOptions();
    filterDrawCommands(Targets, Primary, *m_pCreatureStorage);
    sortDrawCommands(Targets, Primary);
    if (Targets.empty()) {
        return;
    }
    // Reversing the list turns "previous" into "next", and the search below serves both
    // directions.
    if (Previous) {
        std::reverse(Targets.begin(), Targets.end());
    }
    // An id of 0 means there is no current target; the search then starts at the first entry.
    const auto Target = m_pCreatureStorage->getAttackTargetID();
    size_t Start = 0;
    if (Target != 0) {
        const auto Found = std::find_if(Targets.begin(), Targets.end(),
            [Target](const TBattleListDrawCommand& Command) { return Command.creatureID == Target; });
        if (Found != Targets.end()) {
            // Starts one past the current target and wraps at the end. In A, B, C, D with target B
            // the start is 2; with target D it is (3 + 1) % 4 = 0. A target that the filters
            // removed is not found, and the start stays 0.
            Start = (size_t(Found - Targets.begin()) + 1) % Targets.size();
        }
    }
    // Puts the start in front and the current target last. With target B, "next" gives C, D, A, B;
    // for "previous" the reversed D, C, B, A has B at 2, starts at 3 and gives A, D, C, B.
    std::rotate(Targets.begin(), Targets.begin() + std::ptrdiff_t(Start), Targets.end());
    for (const TBattleListDrawCommand& Command : Targets) {
        const auto pCreature = m_pCreatureStorage->findCreature(Command.creatureID);
        // NPCs are passed over even when the filters show them. The current target is skipped as
        // well, so if it is the only candidate nothing is published.
        if (!pCreature || pCreature->getType() == TCreature::CREATURE_TYPE_NPC || Command.creatureID == Target) {
            continue;
        }
        // Only the first suitable creature is published. The stored target is not changed here;
        // that is left to whoever handles the attack action.
        Q_EMIT publishGameAction(
            std::make_shared<zarno::input::TGameActionCreature>(input::GAMEACTION_Attack, qint32(Command.creatureID)));
        return;
    }
}

void TBattleListGameActionHandler::handleAddGUITutorialMarkerAction(
    std::shared_ptr<zarno::input::TGameActionAddGUITutorialMarker> pGameAction)
{
    if (!pGameAction || !m_pBattleListRenderProvider) {
        return;
    }
    // The action has two contexts: this one says where the marker belongs, the object context says
    // which creature it marks. Markers for other places are not for this handler.
    const auto& pLocation = pGameAction->context();
    if (!pLocation || pLocation->contextType() != zarno::input::TLocationBattleListGameActionContext::ContextType) {
        return;
    }
    // The cast gives null for an empty object context as well as for one that is not a creature,
    // so one test covers both.
    const auto* pCreature
        = dynamic_cast<const zarno::input::TObjectCreatureGameActionContext*>(pGameAction->objectContext().get());
    if (pCreature == nullptr) {
        return;
    }
    // The marker is stored under the creature's id and not under a list position, which changes
    // with sorting and filtering.
    m_pBattleListRenderProvider->setTutorialMarkerID(
        zarno::creatures::TCreatureID(pCreature->creatureId()), pGameAction->markerID());
}

void TBattleListGameActionHandler::handleRemoveAllTutorialMarkersGameAction()
{
    // Clears the markers of all creatures at once; the action's own contents are not consulted.
    if (m_pBattleListRenderProvider) {
        m_pBattleListRenderProvider->clearTutorialMarkerIDs();
    }
}

} // namespace zarno::creatures
