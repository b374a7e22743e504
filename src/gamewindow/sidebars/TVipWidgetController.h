#pragma once

#include "creatures/TVipData.h"
#include "creatures/TVipGroupEntry.h"
#include "gamewindow/sidebars/TSidebarWidgetControllerBase.h"
#include "protocol/types/EVipState.h"

#include <memory>
#include <vector>

namespace zarno::input {
class TMouseInputToGameActionMapper;
}

namespace zarno::gamewindow {

class TEditVipDialogController;
class TGenericEnterTextDialogController;
class TMessageDialogController;
class TVipWidgetDataModel;
class TVipWidgetDataModelSortFilterProxy;

// The VIP list sidebar widget: the session's VIPs, sorted, filtered and grouped as the player chose, with the menus
// and dialogs that add, edit and remove VIPs and groups. Every change leaves as a game action; the list redraws
// when the storage reports the server's answer. Plays the login and logout sounds and keeps its display settings
// in the character's sidebar options.
class TVipWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT

public:
    // The VIP list's place in the mouse-input mapper.
    static constexpr int VipListInteractionContext = 7;

    TVipWidgetController(std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> pMouseInputToGameActionMapper,
        QQmlEngine* pQmlEngine, QQuickItem* pGameWindowQuickItem);
    ~TVipWidgetController() override;

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;
    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> mouseInputToGameActionMapper() const
    {
        return m_pMouseInputToGameActionMapper;
    }

    TVipWidgetDataModel& model() const { return *m_pModel; }
    TVipWidgetDataModelSortFilterProxy& proxy() const { return *m_pProxy; }
    TGenericEnterTextDialogController& addVipDialog() const { return *m_pAddVipDialog; }
    TGenericEnterTextDialogController& addGroupDialog() const { return *m_pAddGroupDialog; }
    TGenericEnterTextDialogController& editGroupDialog() const { return *m_pEditGroupDialog; }
    TEditVipDialogController& editVipDialog() const { return *m_pEditVipDialog; }
    TMessageDialogController& messageDialog() const { return *m_pMessageDialog; }
    const zarno::creatures::TVipGroupEntry& editedGroup() const { return m_EditedGroup; }

    // The kinds of the context menu in the order shown, 1 separating groups of entries.
    static const std::vector<int>& contextMenuOrder();

public Q_SLOTS:
    void onVipDoubleClicked(QString VipName);
    void onVipOrGroupClicked(QString VipName, QString GroupName, int MouseButtonRaw, int KeyboardModifiersRaw);
    void onWidgetClicked(int MouseButtonRaw, int KeyboardModifiersRaw);
    void onPlayerNameToAddToVipListReceived(QString PlayerName);
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void onVipDataEdited(zarno::creatures::TVipData VipData);
    void saveWidgetOptions() override;
    void onGroupNameToAddToVipListReceived(QString GroupName);
    void onGroupNameEditedReceived(QString GroupName);

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;

private Q_SLOTS:
    void onLoginOrLogoutStateUpdate(zarno::creatures::EVipState State);

private:
    void carryOutGameAction(const std::shared_ptr<zarno::input::IGameAction>& pGameAction);
    void openEditVipDialog(const QString& VipName);
    void openAddGroupDialog();
    void openEditGroupDialog(const QString& GroupName);
    void setHideOfflineVips(bool Hide);
    void setShowGroups(bool Show);
    void showContextMenu(const std::vector<std::shared_ptr<zarno::input::IGameAction>>& OfferedActions);

    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> m_pMouseInputToGameActionMapper;
    std::unique_ptr<TVipWidgetDataModel> m_pModel;
    std::unique_ptr<TVipWidgetDataModelSortFilterProxy> m_pProxy;
    std::unique_ptr<TGenericEnterTextDialogController> m_pAddVipDialog;
    std::unique_ptr<TGenericEnterTextDialogController> m_pAddGroupDialog;
    std::unique_ptr<TGenericEnterTextDialogController> m_pEditGroupDialog;
    std::unique_ptr<TEditVipDialogController> m_pEditVipDialog;
    zarno::creatures::TVipGroupEntry m_EditedGroup;
    std::shared_ptr<TMessageDialogController> m_pMessageDialog;
};

} // namespace zarno::gamewindow
