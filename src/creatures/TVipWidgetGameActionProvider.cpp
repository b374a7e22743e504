/*
 * Builds the action lists for the VIP widget's menus. The entry menu starts with the widget's own
 * actions, followed by the group actions and then those for the entry. Each call reads the
 * storages anew, so a menu reflects the state at the moment it is built. Premium status and world
 * type arrive through setters; until then the actions that depend on them are left out.
 */
#include "creatures/TVipWidgetGameActionProvider.h"

#include "creatures/TVipStorage.h"
#include "exivaoptions/TExivaOptionsStorage.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/chat/TGameActionOpenMessageToChatChannel.h"
#include "gameactions/actions/client/TGameActionContextMenu.h"
#include "gameactions/actions/player/TGameActionCopyCreatureNameToClipboard.h"
#include "gameactions/actions/player/TGameActionReportCharacter.h"
#include "gameactions/actions/social/TGameActionOpenAddVipDialog.h"
#include "gameactions/actions/social/TGameActionOpenAddVipGroupDialog.h"
#include "gameactions/actions/social/TGameActionOpenEditVipDialog.h"
#include "gameactions/actions/social/TGameActionOpenEditVipGroupDialog.h"
#include "gameactions/actions/social/TGameActionRemoveVip.h"
#include "gameactions/actions/social/TGameActionRemoveVipGroup.h"
#include "gameactions/actions/social/TGameActionSortFilterVipList.h"
#include "gameactions/actions/social/TGameActionVip.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "shared/TZarnoEnumsQmlType.h"

namespace zarno::creatures {

TVipWidgetGameActionProvider::TVipWidgetGameActionProvider(std::shared_ptr<TVipStorage> pVipStorage,
    std::shared_ptr<zarno::exivaoptions::TExivaOptionsStorage> pExivaOptionsStorage)
    : m_pVipStorage(std::move(pVipStorage))
    , m_pExivaOptionsStorage(std::move(pExivaOptionsStorage))
{
}

TVipWidgetGameActionProvider::~TVipWidgetGameActionProvider() = default;

TVipWidgetGameActionProvider::TGameActions TVipWidgetGameActionProvider::getWidgetGameActions(
    bool OfflineHidden, bool GroupsHidden) const
{
    using zarno::input::TGameActionSortFilterVipList;
    // Always seven actions; the flags only choose which variant the last two take. With
    // OfflineHidden true, the sixth offers to show offline entries again.
    return TGameActions {
        std::make_shared<zarno::input::TGameActionContextMenu>(),
        std::make_shared<zarno::input::TGameActionOpenAddVipDialog>(),
        std::make_shared<TGameActionSortFilterVipList>(input::GAMEACTION_SortVipByName),
        std::make_shared<TGameActionSortFilterVipList>(input::GAMEACTION_SortVipByIcon),
        std::make_shared<TGameActionSortFilterVipList>(input::GAMEACTION_SortVipByStatus),
        std::make_shared<TGameActionSortFilterVipList>(
            OfflineHidden ? input::GAMEACTION_ShowOfflineVips : input::GAMEACTION_HideOfflineVips),
        std::make_shared<TGameActionSortFilterVipList>(
            GroupsHidden ? input::GAMEACTION_ShowVipGroups : input::GAMEACTION_HideVipGroups),
    };
}

// Without premium and outside optional PvP, an online entry gets 7 widget actions, no group
// actions and 5 of its own: copy, remove, edit, message and report, 12 in all. An empty VipName,
// as for a group heading, adds no entry actions.
TVipWidgetGameActionProvider::TGameActions TVipWidgetGameActionProvider::getVipGameActions(
    const QString& VipName, const QString& GroupName, bool OfflineHidden, bool GroupsHidden) const
{
    TGameActions Actions = getWidgetGameActions(OfflineHidden, GroupsHidden);
    const TGameActions GroupActions = getVipGroupGameActions(GroupName);
    Actions.insert(Actions.end(), GroupActions.begin(), GroupActions.end());
    if (!VipName.isEmpty())
        appendEntryGameActions(Actions, VipName);
    return Actions;
}

void TVipWidgetGameActionProvider::appendEntryGameActions(TGameActions& Actions, const QString& VipName) const
{
    Actions.push_back(std::make_shared<zarno::input::TGameActionCopyCreatureNameToClipboard>(VipName));
    Actions.push_back(std::make_shared<zarno::input::TGameActionRemoveVip>(VipName));
    Actions.push_back(std::make_shared<zarno::input::TGameActionOpenEditVipDialog>(VipName));
    // A missing storage counts as offline, and so does an unknown name, since the empty record's
    // state is Offline. In both cases the message action is left out.
    const EVipState State = m_pVipStorage ? m_pVipStorage->getVipDataByName(VipName).State : EVipState::Offline;
    // The same two states that TVipStorage treats as online; keep both places in step.
    if (State == EVipState::Online || State == EVipState::InitialLogin)
        Actions.push_back(std::make_shared<zarno::input::TGameActionOpenMessageToChatChannel>(VipName));
    // Actions meant for all worlds must be added before the world type test, which ends the method
    // early.
    Actions.push_back(
        std::make_shared<zarno::input::TGameActionReportCharacter>(input::GAMEACTION_ReportName, VipName));
    // The exiva whitelist only matters where players may choose to fight.
    if (m_WorldType != zarno::qmlcomponents::TZarnoEnumsQmlType::WorldTypeOptionalPvp)
        return;
    // Without an options storage the name counts as not whitelisted, so adding it is offered.
    const bool Whitelisted = m_pExivaOptionsStorage && m_pExivaOptionsStorage->characterWhitelist().count(VipName) > 0;
    Actions.push_back(std::make_shared<zarno::input::TGameActionVip>(VipName,
        Whitelisted ? input::GAMEACTION_RemoveVipFromExivaWhitelist : input::GAMEACTION_AddVipToExivaWhitelist));
}

// Grows in steps: nothing without premium, the action to create a group with it, and removing and
// editing as well when the named group is editable.
TVipWidgetGameActionProvider::TGameActions TVipWidgetGameActionProvider::getVipGroupGameActions(
    const QString& GroupName) const
{
    TGameActions Actions;
    // A missing premium storage counts as no premium.
    if (!m_pPremiumTimeStorage || !m_pPremiumTimeStorage->isPremium())
        return Actions;
    Actions.push_back(std::make_shared<zarno::input::TGameActionOpenAddVipGroupDialog>());
    // The order of the tests matters: the storage is checked for null before it is used. An
    // unknown group name gives the no-group value, which is not editable, so it ends here too.
    if (GroupName.isEmpty() || !m_pVipStorage || !m_pVipStorage->getGroupByName(GroupName).Editable)
        return Actions;
    Actions.push_back(std::make_shared<zarno::input::TGameActionRemoveVipGroup>(GroupName));
    Actions.push_back(std::make_shared<zarno::input::TGameActionOpenEditVipGroupDialog>(GroupName));
    return Actions;
}

// Passing null takes the group actions out of later menus.
void TVipWidgetGameActionProvider::setPremiumStatusProvider(
    std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
}

// Affects menus built afterwards; those already handed out stay as they are.
void TVipWidgetGameActionProvider::setWorldType(qint32 WorldType)
{
    m_WorldType = WorldType;
}

} // namespace zarno::creatures
