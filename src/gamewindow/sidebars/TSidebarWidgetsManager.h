/*
 * Declares the bookkeeping around the movable sidebar widgets: which controllers can exist, what
 * they are given and how they go away. Requests arrive as game actions, toggle slots or open and
 * close requests, and results leave through three signals. Private templates take the owning
 * pointer, the widget type and the slot for the closed notice, so one routine can serve many
 * controller classes. A null pointer stands for a closed widget, both in the members and in the
 * map. The session and the premium storage start out null and arrive through setters.
 */
#pragma once

#include "config/widgets/TSidebarWidgetsManagerOptions.h"
#include "gamewindow/sidebars/EWidgetType.h"
#include "gamewindow/sidebars/TBattleListControllerStorage.h"
#include "gamewindow/sidebars/TSidebarID.h"
#include "shared/TMilliseconds.h"
#include "shared/TQtConnectionManager.h"

#include <QObject>

#include <map>
#include <memory>
#include <vector>

class QQmlEngine;
class QQuickItem;

namespace zarno::config {
class TClientOptions;
class TSidebarOptions;
} // namespace zarno::config

namespace zarno::game {
class IGameSession;
class TPremiumTimeStorage;
class TSpellInfoStorage;
} // namespace zarno::game

namespace zarno::input {
class IGameAction;
class TEventFilterManager;
class TMouseInputToGameActionMapper;
} // namespace zarno::input

namespace zarno::shared {
class TZarnoFileSystemHelper;
}

namespace zarno::gamewindow {

class TAnalyticsSelectorWidgetController;
class TBossTrackerWidgetController;
class TContainerStorageController;
class TDamageInputWidgetController;
class TDepotSearchWidgetController;
class THuntingSessionWidgetController;
class TImpactWidgetController;
class TLootAndWasteWidgetController;
class TLootTrackingWidgetController;
class TNPCTradeController;
class TPartyHuntWidgetController;
class TPlayerTradeController;
class TPreyWidgetController;
class TProgressWidgetController;
class TQuestTrackerWidgetController;
class TSidebarManager;
class TSidebarWidgetControllerBase;
class TSkillsWidgetController;
class TSpellListWidgetController;
class TUnjustifiedPointsWidgetController;

// Creates, owns and deletes the movable sidebar widgets, one controller per open widget. Widgets open and close only
// through the toggle-widget action; the trade and depot-search widgets open when the session's handlers ask. Every
// change of the sidebars is captured into the character's saved layout, which is rebuilt by publishing the actions
// that open each stored widget in its sidebar.
class TSidebarWidgetsManager : public QObject
{
    Q_OBJECT

public:
    // The shared pointers make the manager a co-owner of these services. The spell storage and the
    // game window item come as plain pointers, so whoever owns them must keep them alive for as
    // long as the manager uses them.
    TSidebarWidgetsManager(const std::shared_ptr<TSidebarManager>& pSidebarManager,
        const std::shared_ptr<TContainerStorageController>& pContainerStorageController,
        const std::shared_ptr<zarno::input::TMouseInputToGameActionMapper>& pMouseInputToGameActionMapper,
        const std::shared_ptr<zarno::input::TEventFilterManager>& pEventFilterManager,
        const std::shared_ptr<zarno::config::TClientOptions>& pClientOptions,
        const std::shared_ptr<zarno::shared::TZarnoFileSystemHelper>& pFileSystemHelper,
        zarno::game::TSpellInfoStorage* pSpellInfoStorage, QQuickItem* pGameWindowQuickItem);
    // Must be defined where the controller classes are complete. The unique_ptr members name
    // classes that are merely declared in this header, and deleting such an object needs its full
    // definition, so a body written here would not compile for other includers.
    ~TSidebarWidgetsManager() override;

    // The battle lists it holds, for who needs to see what they show.
    const TBattleListControllerStorage& battleListControllerStorage() const { return m_BattleListControllerStorage; }
    // The open trade widgets; null while closed.
    TNPCTradeController* npcTradeController() const { return m_pNPCTradeController.get(); }
    // The pointer is borrowed and dies with the widget. Ask for it again instead of keeping it
    // across anything that may close the trade.
    TPlayerTradeController* playerTradeController() const { return m_pPlayerTradeController.get(); }
    // The open depot search widget; null while closed.
    TDepotSearchWidgetController* depotSearchWidgetController() const { return m_pDepotSearchWidgetController.get(); }

    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pSession);
    // Nothing in the interface ties this call to setGameSession. Until it is made the storage is
    // null, and hasPremium has to give an answer even then.
    void setPremiumTimeStorage(std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    // The argument type is spelled with its full namespace because Qt's meta-object records it as
    // written, and string-based connections compare that text.
    void widgetVisible(zarno::gamewindow::EWidgetType WidgetType);
    void widgetHidden(zarno::gamewindow::EWidgetType WidgetType);

public Q_SLOTS:
    void saveCurrentOpenWidgets();
    void restoreSidebarConfigurationFromOptions();
    // The toggle slots share one signature: the slot itself fixes the widget type, and the
    // argument says which sidebar receives a widget that gets opened.
    void onToggleSkillsWidget(zarno::gamewindow::TSidebarID TargetSidebarId);
    void onToggleUnjustifiedPointsWidget(zarno::gamewindow::TSidebarID TargetSidebarId);
    void onTogglePreyWidget(zarno::gamewindow::TSidebarID TargetSidebarId);
    void onToggleSpellListWidget(zarno::gamewindow::TSidebarID TargetSidebarId);
    void onToggleBossTrackerWidget(zarno::gamewindow::TSidebarID TargetSidebarId);
    void onToggleQuestTrackerWidget(zarno::gamewindow::TSidebarID TargetSidebarId);
    void onToggleLootTrackerWidget(zarno::gamewindow::TSidebarID TargetSidebarId);
    void onToggleLootAnalyserWidget(zarno::gamewindow::TSidebarID TargetSidebarId);
    void onToggleWasteAnalyserWidget(zarno::gamewindow::TSidebarID TargetSidebarId);
    void onToggleImpactAnalyserWidget(zarno::gamewindow::TSidebarID TargetSidebarId);
    void onToggleDamageInputAnalyserWidget(zarno::gamewindow::TSidebarID TargetSidebarId);
    void onToggleHuntingSessionAnalyserWidget(zarno::gamewindow::TSidebarID TargetSidebarId);
    void onToggleProgressAnalyserWidget(zarno::gamewindow::TSidebarID TargetSidebarId);
    void onToggleAnalyticsSelectorWidget(zarno::gamewindow::TSidebarID TargetSidebarId);
    void onTogglePartyHuntAnalyserWidget(zarno::gamewindow::TSidebarID TargetSidebarId);
    // Unlike the toggle slots, these requests carry no sidebar, so the place has to be found on
    // this side; placeRequestedWidget is there for that. The close slots take no argument, which
    // is the shape its CloseSlot parameter demands.
    void onNPCTradeWidgetOpenRequest();
    void onNPCTradeWidgetCloseRequest();
    void onPlayerTradeWidgetOpenRequest();
    void onPlayerTradeWidgetCloseRequest();
    void onDepotSearchWidgetOpenRequest();
    void onDepotSearchWidgetCloseRequest();
    void updateWithTimestamp(::shared::TMilliseconds CurrentTimestamp);
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private Q_SLOTS:
    // The slots with a single bool match the ClosedSlot parameter of toggleWidget. A slot with any
    // other signature could not be passed there, so a new member-held widget needs its own slot of
    // this form.
    void onSkillsWidgetClosed(bool SaveWidgetOptions);
    void onUnjustifiedPointsWidgetClosed(bool SaveWidgetOptions);
    void onPreyWidgetClosed(bool SaveWidgetOptions);
    void onSpellListWidgetClosed(bool SaveWidgetOptions);
    void onBossTrackerWidgetClosed(bool SaveWidgetOptions);
    void onQuestTrackerWidgetClosed(bool SaveWidgetOptions);
    void onLootTrackingWidgetClosed(bool SaveWidgetOptions);
    void onLootAnalyserWidgetClosed(bool SaveWidgetOptions);
    void onWasteAnalyserWidgetClosed(bool SaveWidgetOptions);
    void onImpactAnalyserWidgetClosed(bool SaveWidgetOptions);
    void onDamageInputAnalyserWidgetClosed(bool SaveWidgetOptions);
    void onHuntingSessionAnalyserWidgetClosed(bool SaveWidgetOptions);
    void onProgressAnalyserWidgetClosed(bool SaveWidgetOptions);
    void onAnalyticsSelectorWidgetClosed(bool SaveWidgetOptions);
    void onPartyHuntAnalyserWidgetClosed(bool SaveWidgetOptions);
    // Carries the type as an argument, which suits the widgets in the map: they have no member of
    // their own and toggleMapWidget takes no closed slot.
    void onWidgetClosed(zarno::gamewindow::EWidgetType Type, bool SaveWidgetOptions);
    void onPremiumTimeChanged();
    void onWidgetVisible(zarno::gamewindow::EWidgetType WidgetType);
    void onWidgetHidden(zarno::gamewindow::EWidgetType WidgetType);

private:
    using TGameActions = std::vector<std::shared_ptr<zarno::input::IGameAction>>;
    using TStoredSidebar = QList<zarno::config::TSidebarWidgetsManagerOptions::TOpenWidget>;

    // What a widget gets besides the session when it opens.
    enum EOpenFlags {
        // The values are bits and can be combined: ForwardsActions | TakesPremium is 1 | 2 = 3,
        // and 3 & TakesPremium is still 2. A further flag would have to be 4. Combining two of
        // these enumerators gives an int, which is why the templates take int Flags.
        ForwardsActions = 1,
        TakesPremium = 2,
    };

    QQmlEngine* qmlEngine() const;
    // Reading never adds an entry: the entries are the map-held types opened once.
    TSidebarWidgetControllerBase* mapWidget(EWidgetType Type) const;
    // The pointer comes by reference so that the caller's own variable can be filled. TCreate is
    // deduced, so a lambda can be passed, and each widget can build its controller with different
    // constructor arguments.
    template <typename TController, typename TCreate>
    bool createWidget(std::unique_ptr<TController>& pWidget, const char* Name, TCreate Create);
    // Flags stands first because it cannot be deduced: a caller writes it out and leaves the other
    // parameters to the compiler. Being a compile-time value, it can also select code that would
    // not compile for every controller class.
    template <int Flags, typename TController, typename TOnClosed>
    void prepareOpenedWidget(TController* pWidget, TOnClosed OnClosed);
    template <int Flags, typename TController, typename TCreate>
    void toggleWidget(std::unique_ptr<TController>& pMember, EWidgetType Type, TSidebarID TargetSidebarId,
        void (TSidebarWidgetsManager::*ClosedSlot)(bool), TCreate Create);
    // TController appears in no argument here, so the caller has to name it after Flags. The type
    // alone identifies the entry in the map.
    template <int Flags, typename TController, typename TCreate>
    void toggleMapWidget(EWidgetType Type, TSidebarID TargetSidebarId, TCreate Create);
    // The type is passed beside the pointer because the controller class does not settle it: the
    // loot and waste analysers share one class.
    template <typename TController>
    void closeWidget(std::unique_ptr<TController>& pMember, EWidgetType Type, bool SaveWidgetOptions);
    template <typename TController>
    void placeRequestedWidget(TController* pWidget, void (TSidebarWidgetsManager::*CloseSlot)());
    void connectAnalyticsSelector(TAnalyticsSelectorWidgetController* pSelector);
    // Takes a plain int where toggleWidgetByType takes the enum, so the number has to become an
    // EWidgetType on the way.
    void dispatchToggle(int WidgetType, TSidebarID TargetSidebarId);
    void toggleWidgetByType(EWidgetType Type, TSidebarID TargetSidebarId);
    bool isLoginRampUpFinished() const;
    bool hasPremium() const;
    void closeSingleInstanceWidgets();
    void closeAllWidgets();
    void sendTrackImbuements(bool Track);
    // Returns a separate value, so sidebar changes made after the capture do not reach it.
    zarno::config::TSidebarWidgetsManagerOptions captureWidgetLayout() const;
    void restoreStoredLayout();
    void takeContainersOutOfSidebars();
    // Fills a vector passed by reference, so calls for several sidebars can gather their actions
    // in one sequence. It is const: it prepares actions and leaves opening the widgets to whoever
    // handles them.
    void createRestoreActions(TGameActions& Actions, TSidebarID SidebarId, const TStoredSidebar& StoredList) const;

    ::shared::TQtConnectionManager m_Connections;
    ::shared::TQtConnectionManager m_GameSessionConnections;
    // Members are destroyed from the bottom up, so the widget pointers further down go first and a
    // controller being deleted still finds these services held. Keep new widget members below
    // them.
    std::shared_ptr<TSidebarManager> m_pSidebarManager;
    std::shared_ptr<TContainerStorageController> m_pContainerStorageController;
    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> m_pMouseInputToGameActionMapper;
    std::shared_ptr<zarno::input::TEventFilterManager> m_pEventFilterManager;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pFileSystemHelper;
    zarno::game::TSpellInfoStorage* m_pSpellInfoStorage = nullptr;
    QQuickItem* m_pGameWindowQuickItem = nullptr;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<zarno::config::TSidebarOptions> m_pSidebarOptions;
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    bool m_IsRestoring = false;
    // An entry without widget counts as closed.
    std::map<EWidgetType, std::unique_ptr<TSidebarWidgetControllerBase>> m_WidgetsByType;
    std::unique_ptr<TNPCTradeController> m_pNPCTradeController;
    std::unique_ptr<TPlayerTradeController> m_pPlayerTradeController;
    std::unique_ptr<TDepotSearchWidgetController> m_pDepotSearchWidgetController;
    // Held by value, so the reference handed out by battleListControllerStorage() stays valid as
    // long as the manager lives, whatever widgets open or close.
    TBattleListControllerStorage m_BattleListControllerStorage;
    // One pointer per kind means that at most one widget of that kind can be open through it.
    std::unique_ptr<TSkillsWidgetController> m_pSkillsWidgetController;
    std::unique_ptr<TUnjustifiedPointsWidgetController> m_pUnjustifiedPointsWidgetController;
    std::unique_ptr<TPreyWidgetController> m_pPreyWidgetController;
    std::unique_ptr<TSpellListWidgetController> m_pSpellListWidgetController;
    std::unique_ptr<TBossTrackerWidgetController> m_pBossTrackerWidgetController;
    std::unique_ptr<TQuestTrackerWidgetController> m_pQuestTrackerWidgetController;
    std::unique_ptr<TLootTrackingWidgetController> m_pLootTrackingWidgetController;
    // Has the same class as the waste analyser below. The compiler cannot notice a mix-up, so
    // member, widget type and closed slot must be kept matched by hand.
    std::unique_ptr<TLootAndWasteWidgetController> m_pLootAnalyserWidgetController;
    std::unique_ptr<TLootAndWasteWidgetController> m_pWasteAnalyserWidgetController;
    std::unique_ptr<TImpactWidgetController> m_pImpactAnalyserWidgetController;
    std::unique_ptr<TDamageInputWidgetController> m_pDamageInputAnalyserWidgetController;
    std::unique_ptr<THuntingSessionWidgetController> m_pHuntingSessionAnalyserWidgetController;
    std::unique_ptr<TProgressWidgetController> m_pProgressAnalyserWidgetController;
    std::unique_ptr<TAnalyticsSelectorWidgetController> m_pAnalyticsSelectorWidgetController;
    std::unique_ptr<TPartyHuntWidgetController> m_pPartyHuntAnalyserWidgetController;
};

} // namespace zarno::gamewindow
