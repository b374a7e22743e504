#pragma once

#include "config/widgets/TBattleListID.h"
#include "gamewindow/sidebars/EWidgetType.h"
#include "gamewindow/sidebars/TBattleListDataModel.h"
#include "gamewindow/sidebars/TSidebarID.h"
#include "shared/TQtConnectionManager.h"

#include <QObject>

#include <map>
#include <memory>

class QQuickItem;

namespace zarno::config {
class TSidebarOptions;
}

namespace zarno::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace zarno::game

namespace zarno::input {
class IGameAction;
class TMouseInputToGameActionMapper;
} // namespace zarno::input

namespace zarno::gamewindow {

class TBattleListController;
class TSidebarManager;

// Opens, places and closes the battle list widgets: at most 20 at a time (ids 0 to 19), among them the primary
// list and the party view. Every list but the primary one needs premium. Feeds the one model all lists show.
// Held by value by the sidebar widgets manager, so it is neither copied nor moved.
class TBattleListControllerStorage : public QObject
{
    Q_OBJECT

public:
    static constexpr size_t MaximumNumberOfBattleLists = 20;
    // Asks for the primary list when a list is opened by id.
    static constexpr TBattleListID PrimaryBattleListRequestId = 254;
    // No preference for the id of a list to open.
    static constexpr TBattleListID AnyBattleListId = 255;

    TBattleListControllerStorage(std::shared_ptr<TSidebarManager> pSidebarManager,
        std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> pMouseInputToGameActionMapper,
        QQuickItem* pGameWindowQuickItem);
    ~TBattleListControllerStorage() override;
    TBattleListControllerStorage(const TBattleListControllerStorage&) = delete;
    TBattleListControllerStorage& operator=(const TBattleListControllerStorage&) = delete;

    // Closes every list with its options saved, then follows the new session (also none).
    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    void setPremiumTimeStorage(std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage);
    // Drops every list; widgetHidden for the primary list and the party view that were open.
    void closeAllBattleLists(bool SaveWidgetOptions);

    // The open lists by ascending id.
    const std::map<TBattleListID, std::shared_ptr<TBattleListController>>& battleListControllers() const
    {
        return m_BattleLists;
    }
    const TBattleListDataModel& battleListDataModel() const { return m_BattleListDataModel; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void battleListRemovedFromStorage();
    void widgetVisible(zarno::gamewindow::EWidgetType WidgetType);
    void widgetHidden(zarno::gamewindow::EWidgetType WidgetType);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void triggerUpdate();
    // Forgets the saved options of lists that were not reopened, except the primary list's and the party view's.
    void onLoginRampUpFinished();

private Q_SLOTS:
    void onBattleListClosed(zarno::gamewindow::TBattleListID BattleListId);

private:
    void openBattleList(TSidebarID SidebarId, TBattleListID BattleListId, bool OpenAsPrimary, bool OpenAsPartyView);
    bool freeBattleListId(TBattleListID Wanted, TBattleListID& Chosen) const;
    std::shared_ptr<TBattleListController> createBattleList(TBattleListID BattleListId);
    void makeBattleListPrimary(TBattleListID BattleListId);
    void publishStatusLine(const char* pTextId, const QColor& Color);

    ::shared::TQtConnectionManager m_Connections;
    TBattleListDataModel m_BattleListDataModel;
    std::shared_ptr<TSidebarManager> m_pSidebarManager;
    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> m_pMouseInputToGameActionMapper;
    QQuickItem* m_pGameWindowQuickItem = nullptr;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<zarno::config::TSidebarOptions> m_pSidebarOptions;
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    std::shared_ptr<TBattleListController> m_pPrimaryBattleList;
    std::shared_ptr<TBattleListController> m_pPartyBattleList;
    std::map<TBattleListID, std::shared_ptr<TBattleListController>> m_BattleLists;
};

} // namespace zarno::gamewindow
