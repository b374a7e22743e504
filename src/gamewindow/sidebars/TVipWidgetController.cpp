/*
 * Runs the VIP list widget between its QML item, its dialogs and the game session. Clicks and
 * dialog answers become published game actions, while actions reaching handleGameAction open
 * dialogs or change how the list is sorted, filtered and grouped. The proxy holds those view
 * settings: its configChanged signal saves them to the sidebar options, and loading them back
 * leaves that signal out. connectToGameSession has to supply a session first, since without one
 * list clicks, edit dialogs and saving do nothing.
 */
#include "gamewindow/sidebars/TVipWidgetController.h"

#include "config/widgets/TSidebarOptions.h"
#include "creatures/EmptyVipEntry.h"
#include "creatures/TVipStorage.h"
#include "creatures/TVipWidgetGameActionProvider.h"
#include "gamewindow/GamewindowLogging.h"
#include "worldmap/ContextMenuGameActions.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TGenericEnterTextDialogController.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gamewindow/sidebars/SidebarWidgetOptionsAccess.h"
#include "gamewindow/vip/TEditVipDialogController.h"
#include "gamewindow/vip/TVipWidgetDataModel.h"
#include "gamewindow/vip/TVipWidgetDataModelSortFilterProxy.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/chat/TGameActionOpenMessageToChatChannel.h"
#include "gameactions/actions/social/TGameActionAddNewVip.h"
#include "gameactions/actions/social/TGameActionAddNewVipGroup.h"
#include "creatures/TGameActionRequestVipDataUpdate.h"
#include "gameactions/actions/social/TGameActionRequestVipGroupUpdate.h"
#include "gameactions/actions/social/TGameActionVip.h"
#include "gameactions/actions/social/TGameActionVipGroup.h"
#include "input/keyboard/TMouseInputToGameActionMapper.h"
#include "sessioninterface/IGameSession.h"
#include "qmlcomponents/services/TSoundHelperService.h"

#include <exception>
#include <utility>

namespace zarno::gamewindow {

namespace {

const QUrl VipWidgetDocument(QStringLiteral("qrc:/qml/vipwidget.qml"));
constexpr const char* VipWidgetName = "VIP";
// A character name is at most this long.
constexpr unsigned int VipNameInputLength = 29;

// Keeps exceptions from leaving a slot, which Qt's event handling does not support. With direct
// connections an emit runs its receivers at once, so a std::exception thrown by a receiver also
// ends here and is logged under the given text. Exceptions of other types still pass through.
template <typename TFunction> void guardedVipWidgetCall(const char* pWhat, TFunction&& Function)
{
    try {
        Function();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "VIP list:" << pWhat << "failed:" << Error.what();
    }
}

// Compares with a default-constructed entry, the value openEditGroupDialog treats as "no such
// group". All three fields must match, so a group that merely shares the default ID still counts
// as real.
bool isNoVipGroup(const zarno::creatures::TVipGroupEntry& Group)
{
    const zarno::creatures::TVipGroupEntry None;
    return Group.GroupID == None.GroupID && Group.Name == None.Name && Group.Editable == None.Editable;
}

// Keeps the saved order but drops numbers outside ByName to ByStatus, because a stored list may
// hold values that are no criterion. A number one above ByStatus is skipped while its neighbours
// stay. Repeated values are kept, and an empty list gives an empty order. A criterion numbered
// outside this range would be lost on loading until the bounds are widened.
std::vector<EVipSortCriterion> vipSortOrderFromOptions(const QList<int>& Saved)
{
    std::vector<EVipSortCriterion> SortOrder;
    for (const int Criterion : Saved) {
        if (Criterion >= int(EVipSortCriterion::ByName) && Criterion <= int(EVipSortCriterion::ByStatus))
            SortOrder.push_back(EVipSortCriterion(Criterion));
    }
    return SortOrder;
}

// Counterpart of vipSortOrderFromOptions. The enumerator numbers themselves are stored, so
// renumbering EVipSortCriterion would change the meaning of options already saved.
QList<int> vipSortOrderForOptions(const std::vector<EVipSortCriterion>& SortOrder)
{
    QList<int> Saved;
    for (const EVipSortCriterion Criterion : SortOrder)
        Saved.append(int(Criterion));
    return Saved;
}

} // namespace

// The limit of 29 characters applies to the two group dialogs as well as to the character name.
// The dialogs live as long as the controller and are shown again when needed, which is why
// connectToGameSession has to close them.
TVipWidgetController::TVipWidgetController(
    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> pMouseInputToGameActionMapper, QQmlEngine* pQmlEngine,
    QQuickItem* pGameWindowQuickItem)
    : TSidebarWidgetControllerBase(VipWidgetDocument, pGameWindowQuickItem, pQmlEngine)
    , m_pMouseInputToGameActionMapper(std::move(pMouseInputToGameActionMapper))
    , m_pModel(std::make_unique<TVipWidgetDataModel>())
    , m_pProxy(std::make_unique<TVipWidgetDataModelSortFilterProxy>())
    , m_pAddVipDialog(std::make_unique<TGenericEnterTextDialogController>(qtTrId("add_new_vip_caption"),
          qtTrId("add_new_vip_text"), VipNameInputLength, pQmlEngine, pGameWindowQuickItem))
    , m_pAddGroupDialog(std::make_unique<TGenericEnterTextDialogController>(qtTrId("add_new_vip_group_caption"),
          qtTrId("add_new_vip_group_text"), VipNameInputLength, pQmlEngine, pGameWindowQuickItem))
    , m_pEditGroupDialog(std::make_unique<TGenericEnterTextDialogController>(qtTrId("edit_vip_group_caption"),
          qtTrId("edit_vip_group_text"), VipNameInputLength, pQmlEngine, pGameWindowQuickItem))
    , m_pEditVipDialog(std::make_unique<TEditVipDialogController>(pQmlEngine, pGameWindowQuickItem))
    , m_pMessageDialog(std::make_shared<TMessageDialogController>(pQmlEngine, pGameWindowQuickItem, nullptr))
{
    // The QML item receives the proxy and not the model, so it sees the rows already sorted and
    // filtered.
    m_pProxy->setSourceModel(m_pModel.get());
    m_pMessageDialog->m_CloseOnButtonClick = true;
    // The item can be null, and the controller then goes on without it. Its properties are set
    // here because the item has no other link to this object and its list.
    if (auto* pItem = widgetQuickItem()) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
        pItem->setProperty("vipModel", QVariant::fromValue<QObject*>(m_pProxy.get()));
    }
    // Saving hangs on this one signal. Code that changes a view setting must emit it after the
    // change, or the new value lasts no longer than the controller.
    m_Connections.add(connect(m_pProxy.get(), &TVipWidgetDataModelSortFilterProxy::configChanged, this,
        &TVipWidgetController::saveWidgetOptions));
    m_Connections.add(connect(m_pAddVipDialog.get(), &TGenericEnterTextDialogController::textEntered, this,
        &TVipWidgetController::onPlayerNameToAddToVipListReceived));
    m_Connections.add(connect(m_pAddGroupDialog.get(), &TGenericEnterTextDialogController::textEntered, this,
        &TVipWidgetController::onGroupNameToAddToVipListReceived));
    m_Connections.add(connect(m_pEditGroupDialog.get(), &TGenericEnterTextDialogController::textEntered, this,
        &TVipWidgetController::onGroupNameEditedReceived));
    m_Connections.add(connect(m_pEditVipDialog.get(), &TEditVipDialogController::vipDataUpdated, this,
        &TVipWidgetController::onVipDataEdited));
}

TVipWidgetController::~TVipWidgetController()
{
    // QObject drops its connections in its own destructor, which runs after the members are gone.
    // Disconnecting first keeps a late signal from a dialog, the proxy or the session from
    // entering a slot that uses destroyed members.
    m_GameSessionConnections.disconnectAll();
    m_Connections.disconnectAll();
    // The item outlives the members for a moment: it must not read the list while the list goes.
    if (auto* pItem = widgetQuickItem())
        pItem->setProperty("vipModel", QVariant::fromValue<QObject*>(nullptr));
}

// Gives the order of the context menu entries by action type, with separators between the groups.
// Opposites such as hide and show stand side by side, so the entry keeps its place whichever of
// the two is offered. The list is built on the first call and lives until the program ends, so the
// returned reference stays valid.
const std::vector<int>& TVipWidgetController::contextMenuOrder()
{
    static const std::vector<int> Order { input::GAMEACTION_OpenEditVipDialog, input::GAMEACTION_RemoveVip,
        input::GAMEACTION_OpenMessageToChatChannel, input::GAMEACTION_OpenAddVipDialog,
        input::GAMEACTION_ContextMenuSeparator, input::GAMEACTION_OpenEditVipGroupDialog,
        input::GAMEACTION_RemoveVipGroup, input::GAMEACTION_OpenAddVipGroupDialog,
        input::GAMEACTION_ContextMenuSeparator, input::GAMEACTION_SortVipByName, input::GAMEACTION_SortVipByIcon,
        input::GAMEACTION_SortVipByStatus, input::GAMEACTION_HideOfflineVips, input::GAMEACTION_ShowOfflineVips,
        input::GAMEACTION_HideVipGroups, input::GAMEACTION_ShowVipGroups, input::GAMEACTION_ContextMenuSeparator,
        input::GAMEACTION_ReportName, input::GAMEACTION_ContextMenuSeparator, input::GAMEACTION_AddVipToExivaWhitelist,
        input::GAMEACTION_RemoveVipFromExivaWhitelist, input::GAMEACTION_ContextMenuSeparator,
        input::GAMEACTION_CopyCreatureNameToClipboard };
    return Order;
}

// Moves the widget to another session, or detaches it when given null. The old session is let go
// completely before the new one is used: dialogs first, then connections and options. Calling it
// again with the same session is fine, since the old connections are dropped before new ones are
// made.
void TVipWidgetController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_pAddVipDialog->closeDialog();
    m_pAddGroupDialog->closeDialog();
    // A group remembered from the previous session would be renamed in the new one.
    m_pEditGroupDialog->closeDialog();
    m_EditedGroup = zarno::creatures::TVipGroupEntry {};
    m_pEditVipDialog->closeDialog();
    // The notice that no group is left counted the old session's groups.
    m_pMessageDialog->closeDialog();
    // Without this the old session's options and VIP storage would go on calling the slots, and a
    // repeated call would double each login sound.
    m_GameSessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession) {
        // Detaches the model too, so it does not keep working on the storage of the session that
        // was left.
        m_pModel->setVipStorage(nullptr);
        return;
    }
    m_pSidebarOptions = sidebarOptionsOfSession(m_pGameSession);
    if (m_pSidebarOptions) {
        m_GameSessionConnections.add(connect(m_pSidebarOptions.get(),
            &zarno::config::TSidebarOptions::vipWidgetOptionsChanged, this, &TVipWidgetController::onWidgetOptionsChanged));
    }
    const auto pVipStorage = m_pGameSession->getVipStorage();
    if (pVipStorage) {
        m_GameSessionConnections.add(connect(pVipStorage.get(), &zarno::creatures::TVipStorage::loginOrLogoutStateUpdate,
            this, &TVipWidgetController::onLoginOrLogoutStateUpdate));
    }
    // The options come before the storage, so sort order, offline filter and grouping are already
    // set when the new entries arrive.
    onWidgetOptionsChanged();
    m_pModel->setVipStorage(pVipStorage);
}

void TVipWidgetController::onVipDoubleClicked(QString VipName)
{
    guardedVipWidgetCall("opening a private message", [this, &VipName] {
        Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenMessageToChatChannel>(VipName));
    });
}

// Asks the session which actions fit this VIP or group, then lets the mouse mapping choose the one
// bound to the button and modifiers. A click on a context menu binding shows all offered actions;
// another binding publishes its action at once. No session, mapper, provider or matching binding
// means the click has no effect.
void TVipWidgetController::onVipOrGroupClicked(
    QString VipName, QString GroupName, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    guardedVipWidgetCall("answering a click", [&] {
        if (!m_pGameSession || !m_pMouseInputToGameActionMapper)
            return;
        const auto pProvider = m_pGameSession->getVipWidgetGameActionProvider();
        if (!pProvider)
            return;
        // Both flags say what is hidden, while the proxy stores whether groups are shown, hence
        // the negation: with groups visible, showGroups() is true and the last argument is false.
        // They tell the provider the current state of the view.
        const auto Offered = pProvider->getVipGameActions(
            VipName, GroupName, m_pProxy->hideOfflineVips(), !m_pProxy->showGroups());
        const auto pBound = m_pMouseInputToGameActionMapper->firstAvailableMouseBoundAction(
            VipListInteractionContext, MouseButtonRaw, KeyboardModifiersRaw, Offered);
        if (!pBound)
            return;
        // The context menu action is handled here and not published, because the menu needs the
        // list of offered actions, which exists just in this call.
        if (pBound->type() == input::GAMEACTION_ContextMenu) {
            showContextMenu(Offered);
            return;
        }
        Q_EMIT publishGameAction(pBound);
    });
}

// Shows nothing if no action is left after ordering or if there is no menu instance. The mapper is
// passed along with the same interaction context that the click used.
void TVipWidgetController::showContextMenu(const std::vector<std::shared_ptr<zarno::input::IGameAction>>& OfferedActions)
{
    const auto Ordered = orderGameActionsForContextMenu(OfferedActions, contextMenuOrder());
    const auto pMenu = TContextMenuController::instance();
    if (Ordered.empty() || !pMenu)
        return;
    pMenu->showForGameActionProvider(Ordered, VipListInteractionContext, m_pMouseInputToGameActionMapper);
}

// Handles a click that hit neither a VIP nor a group. Both names stay empty, and the provider
// decides what to offer for that.
void TVipWidgetController::onWidgetClicked(int MouseButtonRaw, int KeyboardModifiersRaw)
{
    onVipOrGroupClicked(QString(), QString(), MouseButtonRaw, KeyboardModifiersRaw);
}

// Publishes the request and leaves the list alone; the model is not touched here.
void TVipWidgetController::onPlayerNameToAddToVipListReceived(QString PlayerName)
{
    guardedVipWidgetCall("adding a VIP", [this, &PlayerName] {
        Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionAddNewVip>(PlayerName));
    });
}

// Entry point for actions from outside. A null pointer is ignored, and a failure inside is logged
// instead of reaching the sender.
void TVipWidgetController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    guardedVipWidgetCall("carrying out a game action", [this, &pGameAction] {
        if (pGameAction)
            carryOutGameAction(pGameAction);
    });
}

// Covers the actions that concern this widget's dialogs and view. Other types fall through to
// default without effect, so unrelated actions can be passed in. Adding, renaming and editing are
// published by this class and not carried out here.
void TVipWidgetController::carryOutGameAction(const std::shared_ptr<zarno::input::IGameAction>& pGameAction)
{
    switch (pGameAction->type()) {
    case input::GAMEACTION_OpenAddVipDialog:
        m_pAddVipDialog->showWithText(QString());
        break;
    case input::GAMEACTION_OpenEditVipDialog:
        // The type number and the class are separate facts, so the cast checks the class before
        // the name is read. An action with this type but another class does nothing.
        if (const auto* pVip = dynamic_cast<const zarno::input::TGameActionVip*>(pGameAction.get()))
            openEditVipDialog(pVip->name());
        break;
    case input::GAMEACTION_OpenAddVipGroupDialog:
        openAddGroupDialog();
        break;
    case input::GAMEACTION_OpenEditVipGroupDialog:
        if (const auto* pGroup = dynamic_cast<const zarno::input::TGameActionVipGroup*>(pGameAction.get()))
            openEditGroupDialog(pGroup->groupName());
        break;
    case input::GAMEACTION_SortVipByName:
        m_pProxy->selectSortCriterion(EVipSortCriterion::ByName);
        break;
    case input::GAMEACTION_SortVipByIcon:
        m_pProxy->selectSortCriterion(EVipSortCriterion::ByIcon);
        break;
    case input::GAMEACTION_SortVipByStatus:
        m_pProxy->selectSortCriterion(EVipSortCriterion::ByStatus);
        break;
    case input::GAMEACTION_HideOfflineVips:
        setHideOfflineVips(true);
        break;
    case input::GAMEACTION_ShowOfflineVips:
        setHideOfflineVips(false);
        break;
    case input::GAMEACTION_ShowVipGroups:
        setShowGroups(true);
        break;
    case input::GAMEACTION_HideVipGroups:
        setShowGroups(false);
        break;
    default:
        break;
    }
}

// Looks the VIP up afresh by name, so the dialog starts from the storage's present data. If the
// name is not found and an empty entry comes back, no dialog opens.
void TVipWidgetController::openEditVipDialog(const QString& VipName)
{
    if (!m_pGameSession)
        return;
    const auto pStorage = m_pGameSession->getVipStorage();
    if (!pStorage)
        return;
    const auto VipData = pStorage->getVipDataByName(VipName);
    if (!zarno::creatures::isEmptyVipEntry(VipData))
        m_pEditVipDialog->showForVip(VipData, pStorage->getGroupMap());
}

void TVipWidgetController::openAddGroupDialog()
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getVipStorage() : nullptr;
    // No session or storage counts as zero addable groups and leads to the notice. With 2 groups
    // left, the caption is filled with 2 and the input dialog opens; with 0 the message dialog
    // appears instead.
    const int FurtherGroups = pStorage ? pStorage->getNumberOfAddableGroups() : 0;
    if (FurtherGroups != 0) {
        // The caption is built again for each opening because the number in it changes as groups
        // are added or removed.
        m_pAddGroupDialog->setCaption(qtTrId("add_new_vip_group_caption").arg(FurtherGroups));
        m_pAddGroupDialog->showWithText(QString());
        return;
    }
    m_pMessageDialog->showMessage(qtTrId("no_more_userdefined_groups_caption"),
        qtTrId("no_more_userdefined_groups_text"), okMessageDialogButtons());
}

// The dialog returns nothing but the new name, so the whole group is remembered in m_EditedGroup
// until onGroupNameEditedReceived needs its ID and editable value. Opening the dialog for another
// group replaces the remembered one.
void TVipWidgetController::openEditGroupDialog(const QString& GroupName)
{
    if (!m_pGameSession)
        return;
    const auto pStorage = m_pGameSession->getVipStorage();
    if (!pStorage)
        return;
    m_EditedGroup = pStorage->getGroupByName(GroupName);
    if (!isNoVipGroup(m_EditedGroup))
        m_pEditGroupDialog->showWithText(m_EditedGroup.Name);
}

// Returns early when nothing changes, which spares a new filter pass and a save. Otherwise the
// order matters: the save started by configChanged reads the value back from the proxy, so it has
// to be set before.
void TVipWidgetController::setHideOfflineVips(bool Hide)
{
    if (m_pProxy->hideOfflineVips() == Hide)
        return;
    m_pProxy->setHideOfflineVips(Hide);
    m_pProxy->invalidate();
    Q_EMIT m_pProxy->configChanged();
}

void TVipWidgetController::setShowGroups(bool Show)
{
    if (m_pProxy->showGroups() == Show)
        return;
    m_pProxy->setShowGroups(Show);
    // Tells listeners to read the grouping again, on top of the new pass over the rows that
    // invalidate() causes. configChanged follows last, when the proxy already holds the value to
    // be saved.
    Q_EMIT m_pProxy->showGroupsChanged();
    m_pProxy->invalidate();
    Q_EMIT m_pProxy->configChanged();
}

// Passes the edited data on as a request. The row shown in the list is not changed here.
void TVipWidgetController::onVipDataEdited(zarno::creatures::TVipData VipData)
{
    guardedVipWidgetCall("editing a VIP", [this, &VipData] {
        Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionRequestVipDataUpdate>(VipData));
    });
}

void TVipWidgetController::saveWidgetOptions()
{
    guardedWidgetOptionsCall(VipWidgetName, "saving its options", [this] {
        if (!m_pSidebarOptions)
            return;
        // Starts from the stored options, so fields this widget does not set keep their values
        // when the whole set is written back. Without options, as before the first session,
        // nothing is saved.
        auto Options = withWidgetSize(m_pSidebarOptions->getVipWidgetOptions(), *this);
        Options.vipSortOrder = vipSortOrderForOptions(m_pProxy->vipSortOrder());
        Options.hideOfflineVips = m_pProxy->hideOfflineVips();
        Options.showGrouped = m_pProxy->showGroups();
        m_pSidebarOptions->setVipWidgetOptions(Options);
    });
}

void TVipWidgetController::onGroupNameToAddToVipListReceived(QString GroupName)
{
    guardedVipWidgetCall("adding a group", [this, &GroupName] {
        Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionAddNewVipGroup>(GroupName));
    });
}

void TVipWidgetController::onGroupNameEditedReceived(QString GroupName)
{
    guardedVipWidgetCall("renaming a group", [this, &GroupName] {
        // Takes the remembered group and clears it in one step, before publishing. Even if a
        // receiver throws, the group is forgotten, and a later answer cannot rename it by
        // accident. For a group with ID 5, typing "Friends" sends 5, "Friends" and the unchanged
        // editable value.
        const auto Group = std::exchange(m_EditedGroup, zarno::creatures::TVipGroupEntry {});
        Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionRequestVipGroupUpdate>(
            qint32(Group.GroupID), GroupName, qint32(Group.Editable)));
    });
}

// Applies the stored options to the widget and the proxy. It runs when a session is connected and
// when the options report a change, which may come from saveWidgetOptions itself; emitting
// configChanged here would then start another save.
void TVipWidgetController::onWidgetOptionsChanged()
{
    guardedWidgetOptionsCall(VipWidgetName, "applying its options", [this] {
        if (!m_pSidebarOptions)
            return;
        // Restoring writes nothing back: no configChanged here.
        const auto Options = m_pSidebarOptions->getVipWidgetOptions();
        setInitialContentHeightAndMaximized(Options.contentHeight, Options.contentMaximized);
        m_pProxy->setVipSortOrder(vipSortOrderFromOptions(Options.vipSortOrder));
        m_pProxy->invalidate();
        // The two switches are compared first, so an unchanged value causes no further pass. If
        // the proxy hides offline VIPs and the options say the same, this block is skipped.
        if (m_pProxy->hideOfflineVips() != Options.hideOfflineVips) {
            m_pProxy->setHideOfflineVips(Options.hideOfflineVips);
            m_pProxy->invalidate();
        }
        if (m_pProxy->showGroups() != Options.showGrouped) {
            m_pProxy->setShowGroups(Options.showGrouped);
            // Needed although nothing is saved here: whoever listens for the grouping would
            // otherwise keep showing the old state after a restore.
            Q_EMIT m_pProxy->showGroupsChanged();
            m_pProxy->invalidate();
        }
    });
}

// Connected to the session's VIP storage, so it falls silent once connectToGameSession drops that
// session.
void TVipWidgetController::onLoginOrLogoutStateUpdate(zarno::creatures::EVipState State)
{
    guardedVipWidgetCall("playing its sound", [State] {
        using zarno::qmlcomponents::TSoundHelperService;
        // InitialLogin and Logout have a sound; other states pass without one.
        if (State == zarno::creatures::EVipState::InitialLogin)
            TSoundHelperService::instance()->playSound(TSoundHelperService::VIP_LIST_LOGIN);
        else if (State == zarno::creatures::EVipState::Logout)
            TSoundHelperService::instance()->playSound(TSoundHelperService::VIP_LIST_LOGOUT);
    });
}

} // namespace zarno::gamewindow
