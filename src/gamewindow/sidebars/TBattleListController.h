#pragma once

#include "config/widgets/TBattleListOptions.h"
#include "gamewindow/shell/TGenericEnterTextDialogController.h"
#include "gamewindow/sidebars/TBattleListDataModelSortFilterProxy.h"
#include "config/widgets/TBattleListID.h"
#include "gamewindow/sidebars/TSidebarWidgetControllerBase.h"
#include "shared/TQtConnectionManager.h"

#include <QVariant>

#include <memory>
#include <vector>

namespace zarno::game {
class TPremiumTimeStorage;
}

namespace zarno::input {
class IGameAction;
class TMouseInputToGameActionMapper;
}

namespace zarno::gamewindow {

class TBattleListDataModel;

// One battle list widget. It shows the shared rows through a filter and sort proxy of its own, keeps a working copy of
// its saved options in step with the character's sidebar options (the primary list's and the party view's options
// stay under 254 and 253 while those lists are closed, every other list's options go when it closes), and turns
// clicks on its rows into game actions through the mouse-input mapper. QML names the type and reads its
// enumerations.
class TBattleListController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool filterButtonsVisible READ filterButtonsVisible NOTIFY optionsChanged)
    Q_PROPERTY(bool isPartyView READ isPartyView NOTIFY optionsChanged)
    Q_PROPERTY(QString name READ name NOTIFY optionsChanged)
    Q_PROPERTY(bool isPrimary READ isPrimary NOTIFY optionsChanged)
    Q_PROPERTY(bool hasPremiumStatus READ hasPremiumStatus NOTIFY premiumTimeChanged)
    Q_PROPERTY(QVariant battleListModel READ battleListModel CONSTANT)

public:
    enum class EBattleListWidgetFilterKey {
        HIDE_PLAYERS = 0,
        HIDE_KNIGHTS = 1,
        HIDE_PALADINS = 2,
        HIDE_DRUIDS = 3,
        HIDE_SORCERERS = 4,
        HIDE_NPCS = 5,
        HIDE_MONSTERS = 6,
        HIDE_NON_SKULLED_PLAYERS = 7,
        HIDE_PARTY_MEMBERS = 8,
        HIDE_PLAYER_SUMMONS = 9,
        HIDE_MEMBERS_OF_OWN_GUILD = 10,
        _EBattleListWidgetFilterKey_AfterLast = 11,
    };
    Q_ENUM(EBattleListWidgetFilterKey)

    // Keys of the saved options of the party view and of the primary list while they are closed.
    static constexpr TBattleListID ClosedPartyViewBattleListId = 253;
    static constexpr TBattleListID ClosedPrimaryBattleListId = 254;
    static constexpr int MaximumNameLength = 30;
    // The menu's order of the creature actions; 1 is a separator.
    static const std::vector<int>& creatureContextMenuOrder();

    // Throws std::runtime_error when the document does not load.
    TBattleListController(TBattleListID BattleListId,
        std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> pMouseInputToGameActionMapper,
        TBattleListDataModel* pBattleListDataModel, QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TBattleListController() override;

    TBattleListID battleListId() const { return m_BattleListId; }
    const zarno::config::TBattleListOptions& options() const { return m_Options; }
    bool filterButtonsVisible() const { return m_Options.showFilters; }
    bool isPartyView() const { return m_Options.isPartyView; }
    // The stored name is the text as typed; it is escaped once, here, for the rich-text caption.
    QString name() const { return m_Options.name.toHtmlEscaped(); }
    bool isPrimary() const { return m_Options.isPrimary; }
    bool hasPremiumStatus() const;
    QVariant battleListModel() const;
    const TBattleListDataModelSortFilterProxy& proxy() const { return m_Proxy; }
    TGenericEnterTextDialogController& renameDialog() { return m_RenameDialog; }
    int hoveredCreature() const { return m_HoveredCreature; }
    int contextMenuCreature() const { return m_ContextMenuCreature; }

    // Takes the character's sidebar options from the session and loads this list's options from them.
    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;
    void setPremiumTimeStorage(std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage);

Q_SIGNALS:
    void optionsChanged();
    void premiumTimeChanged();
    void battleListClosed(zarno::gamewindow::TBattleListID BattleListId);

public Q_SLOTS:
    void onShowConfigurationMenu();
    void onRequestClose() override;
    void onFilterButtonsVisibleClicked();
    void saveWidgetOptions() override;
    bool isFilterActive(zarno::gamewindow::TBattleListController::EBattleListWidgetFilterKey FilterKey) const;
    void toggleFilter(zarno::gamewindow::TBattleListController::EBattleListWidgetFilterKey FilterKey);
    void requestOpenSecondaryBattleList();
    void requestEditName();
    void onNewNameEntered(QString EnteredName);
    void requestMakePrimary();
    void removeThisBattleListOptionsIfNotSpecialBattleList();

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;

private Q_SLOTS:
    void onThisWidgetOptionsChanged(zarno::gamewindow::TBattleListID BattleListId);
    void onContextMenuControllerMenuClosed();
    void onCurrentlyHoveredCreatureChanged(int CreatureID);
    void onCreatureClicked(int CreatureID, int MouseButtonRaw, int KeyboardModifiersRaw);
    void onCreatureTargetSelected(int CreatureIDRaw);

private:
    // The mouse-control context of the rows: the party view has its own bindings.
    int interactionContext() const;
    std::vector<std::shared_ptr<zarno::input::IGameAction>> offeredActions(int CreatureID) const;
    void selectSortKey(int SortKey);
    void openCreatureContextMenu(int CreatureID, const std::vector<std::shared_ptr<zarno::input::IGameAction>>& Offered);

    const TBattleListID m_BattleListId;
    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> m_pMouseInputToGameActionMapper;
    TBattleListDataModel* m_pBattleListDataModel = nullptr;
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    ::shared::TQtConnectionManager m_PremiumConnections;
    zarno::config::TBattleListOptions m_Options;
    TBattleListDataModelSortFilterProxy m_Proxy;
    TGenericEnterTextDialogController m_RenameDialog;
    ::shared::TQtConnectionManager m_ContextMenuConnections;
    int m_ContextMenuCreature = 0;
    int m_HoveredCreature = 0;
};

} // namespace zarno::gamewindow
