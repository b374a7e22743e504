#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"
#include "shared/TQtConnectionManager.h"

#include <memory>

namespace zarno::config {
class TClientOptions;
}

namespace zarno::game {
class IGameSession;
class TPlayerData;
} // namespace zarno::game

namespace zarno::input {
class IGameAction;
}

namespace zarno::prey {
class TPreyHuntingTaskStorage;
class TPreyStorage;
} // namespace zarno::prey

namespace zarno::gamewindow {

class IDialogTabPage;
class TMessageDialogController;
class TPreyHuntingTasksPageController;
class TPreyPreyPageController;

// The prey dialog: the prey creatures and hunting-tasks tabs. It opens only for a character in the main world whose
// prey slots the server has all described, and shows the server's prey messages.
class TPreyDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(EDialogTab activeTab READ activeTab NOTIFY activeTabChanged)
    Q_PROPERTY(QObject* preyPageController READ preyPageController CONSTANT)
    Q_PROPERTY(QObject* huntingTasksPageController READ huntingTasksPageController CONSTANT)
    Q_PROPERTY(int preyWildcards READ preyWildcards NOTIFY preyWildcardAmountChanged)
    Q_PROPERTY(int preyHuntingTaskTokens READ preyHuntingTaskTokens NOTIFY preyHuntingTaskTokensAmountChanged)

public:
    enum EDialogTab {
        NoTabInitialState = 0,
        PreyCreatures = 1,
        HuntingTasks = 2,
    };
    Q_ENUM(EDialogTab)

    enum EHuntingTaskSlotState {
        Locked = 0,
        Exhausted = 1,
        SelectionGrid = 2,
        SelectionAll = 3,
        Running = 4,
        Finished = 5,
    };
    Q_ENUM(EHuntingTaskSlotState)

    TPreyDialogController(
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TPreyDialogController() override;

    // The primary session, or null when there is none; closes the dialog.
    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }
    // Tabs other than the two pages become the initial state.
    void switchTab(EDialogTab Tab);

    EDialogTab activeTab() const { return m_ActiveTab; }
    QObject* preyPageController() const;
    QObject* huntingTasksPageController() const;
    int preyWildcards() const;
    int preyHuntingTaskTokens() const;

    TPreyPreyPageController& preyPage() { return *m_pPreyPage; }
    TPreyHuntingTasksPageController& huntingTasksPage() { return *m_pHuntingTasksPage; }
    TMessageDialogController& accessDialog() { return *m_pAccessDialog; }
    TMessageDialogController& serverMessageDialog() { return *m_pServerMessageDialog; }

public Q_SLOTS:
    // Opens on the open-prey-dialog action: target 0 the prey creatures, 1 the hunting tasks.
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void showDialog(zarno::gamewindow::TPreyDialogController::EDialogTab Tab);
    void closeDialog() override;
    void closeButtonClicked();
    void getMorePreyWildcardsClicked();
    void requestClose();
    void requestTabSwitch(zarno::gamewindow::TPreyDialogController::EDialogTab NewTab);
    // A text of the server, shown as it stands: never as markup.
    void onRequestShowMessageDialog(QString Message);

Q_SIGNALS:
    void activeTabChanged();
    void preyWildcardAmountChanged();
    void preyHuntingTaskTokensAmountChanged();
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

protected:
    void createDialogItem() override;

private:
    void dispatchGameAction(const std::shared_ptr<zarno::input::IGameAction>& pGameAction);
    IDialogTabPage* pageOf(EDialogTab Tab) const;

    ::shared::TQtConnectionManager m_PageConnections;
    ::shared::TQtConnectionManager m_StorageConnections;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<zarno::prey::TPreyStorage> m_pPreyStorage;
    std::shared_ptr<zarno::prey::TPreyHuntingTaskStorage> m_pHuntingTaskStorage;
    std::shared_ptr<zarno::game::TPlayerData> m_pPlayerData;
    std::unique_ptr<TMessageDialogController> m_pAccessDialog;
    std::unique_ptr<TMessageDialogController> m_pServerMessageDialog;
    std::unique_ptr<TPreyPreyPageController> m_pPreyPage;
    std::unique_ptr<TPreyHuntingTasksPageController> m_pHuntingTasksPage;
    EDialogTab m_ActiveTab = NoTabInitialState;
};

} // namespace zarno::gamewindow
