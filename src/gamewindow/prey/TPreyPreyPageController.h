/*
 * Declares the page object that stands between the slot views and the game session. A request
 * arrives with the id of its prey slot, while the confirm slots take no argument, so the object
 * itself has to remember which slot a question is about. Prices and affordability are read-only
 * properties with change signals of their own, so a QML binding refreshes when the matching signal
 * is emitted. The constructor takes no session; that comes later through connectToGameSession.
 */
#pragma once

#include "gamewindow/shell/IDialogTabPage.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "prey/TPreyId.h"
#include "protocol/types/EPreyAutomaticExtendType.h"
#include "shared/TQtConnectionManager.h"

#include <QList>
#include <QTimer>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace zarno::config {
class TClientOptions;
}

namespace zarno::game {
class TPlayerData;
}

namespace zarno::input {
class IGameAction;
}

namespace zarno::prey {
class TPreyStorage;
}

namespace zarno::gamewindow {

// The prey creatures tab: one slot view per prey slot, the prices of the three paid actions with whether the
// player can pay them, and a confirmation before every action that costs gold or prey wildcards.
class TPreyPreyPageController : public IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> preyList READ preyList NOTIFY preyListChanged)
    Q_PROPERTY(QString preyWildcards READ preyWildcards NOTIFY preyWildcardAmountChanged)
    Q_PROPERTY(QString listRerollPrice READ listRerollPrice NOTIFY listRerollPriceChanged)
    Q_PROPERTY(bool listRerollTooExpensive READ listRerollTooExpensive NOTIFY listRerollTooExpensiveChanged)
    Q_PROPERTY(QString bonusRerollPrice READ bonusRerollPrice NOTIFY bonusRerollPriceChanged)
    Q_PROPERTY(bool bonusRerollTooExpensive READ bonusRerollTooExpensive NOTIFY bonusRerollTooExpensiveChanged)
    Q_PROPERTY(QString choosePreyPrice READ choosePreyPrice NOTIFY choosePreyPriceChanged)
    Q_PROPERTY(bool choosePreyTooExpensive READ choosePreyTooExpensive NOTIFY choosePreyTooExpensiveChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ clientSettingSmoothFiltering CONSTANT)

public:
    // The page's five questions, each with its own dialog.
    enum EConfirmation {
        // Five questions face four request slots: onRequestChangeAutoExtendType covers two of
        // them, one for the automatic bonus reroll and one for locking the prey. Switching the
        // extension off has no question of its own.
        BonusRerollConfirmation,
        ListRerollConfirmation,
        ChoosePreyConfirmation,
        EnableAutoRerollBonusConfirmation,
        EnableLockPreyConfirmation,
    };

    // The refresh of the free-reroll times while the tab shows.
    static constexpr int FreeListRerollRefreshMilliseconds = 7000;

    // The session, storage and player pointers are still null after construction, and QML may read
    // the properties in that state, so the getters have to cope with it.
    TPreyPreyPageController(std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine,
        QQuickItem* pDialogParentItem);
    ~TPreyPreyPageController() override;

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;

    // The list is returned by value, but its elements are raw pointers: a copy does not keep the
    // slot views alive.
    QList<QObject*> preyList() const { return m_PreyList; }
    QString preyWildcards() const;
    QString listRerollPrice() const;
    bool listRerollTooExpensive() const;
    QString bonusRerollPrice() const;
    bool bonusRerollTooExpensive() const;
    QString choosePreyPrice() const;
    bool choosePreyTooExpensive() const;
    // Its property is declared CONSTANT and has no change signal, so a binding that was already
    // evaluated does not follow a later change of the option.
    bool clientSettingSmoothFiltering() const;

    TMessageDialogController& confirmationDialog(EConfirmation Confirmation);
    // The const reference lets a caller look at the interval or the running state, but not start
    // or stop the timer.
    const QTimer& freeListRerollRefreshTimer() const { return m_FreeListRerollRefreshTimer; }

public Q_SLOTS:
    void showDialogTab() override;
    void hideDialogTab() override;
    // The page acts on no action of others.
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void getMorePreyWildcardsClicked();
    // The parameters of the four request slots match the request signals of TPreyRenderInfo, so
    // signal and slot can be connected directly. A change on one side has to be made on the other
    // as well.
    void onRequestBonusReroll(zarno::prey::TPreyId PreyId);
    void onRequestListReroll(zarno::prey::TPreyId PreyId);
    void onRequestChoosePrey(zarno::prey::TPreyId PreyId);
    void onRequestChangeAutoExtendType(
        zarno::prey::TPreyId PreyId, zarno::prey::EPreyAutomaticExtendType AutoExtendType);
    void onConfirmBonusReroll();
    void onConfirmListReroll();
    void onConfirmChoosePrey();
    void onConfirmEnableAutoRerollBonus();
    void onConfirmEnableLockPrey();

Q_SIGNALS:
    void preyListChanged();
    void preyWildcardAmountChanged();
    void listRerollPriceChanged();
    void listRerollTooExpensiveChanged();
    void bonusRerollPriceChanged();
    void bonusRerollTooExpensiveChanged();
    void choosePreyPriceChanged();
    void choosePreyTooExpensiveChanged();
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private Q_SLOTS:
    void onAdvanceTimeUntilFreeListReroll();

private:
    void clearPreyList();
    void closePreyQuestions();
    void connectStorageSignals();
    // Asks for a wildcard payment: the not-possible text with CANCEL when the balance is short, else the question.
    void askWildcardPayment(TMessageDialogController& Dialog, quint32 Price, bool Possible);
    qint64 playerGold() const;

    ::shared::TQtConnectionManager m_GeneralConnections;
    ::shared::TQtConnectionManager m_StorageConnections;
    ::shared::TQtConnectionManager m_SlotConnections;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    // The list deletes nothing by itself. Removing an entry needs an explicit delete or a parent
    // that does it.
    QList<QObject*> m_PreyList;
    TMessageDialogController m_BonusRerollDialog;
    TMessageDialogController m_ListRerollDialog;
    TMessageDialogController m_ChoosePreyDialog;
    TMessageDialogController m_EnableAutoRerollBonusDialog;
    TMessageDialogController m_EnableLockPreyDialog;
    // One id serves all five questions, because the confirm slots receive none. It can therefore
    // describe one open question at a time.
    zarno::prey::TPreyId m_PendingPreyId = 0;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<zarno::prey::TPreyStorage> m_pPreyStorage;
    std::shared_ptr<zarno::game::TPlayerData> m_pPlayerData;
    QTimer m_ListChangeTimer;
    QTimer m_FreeListRerollRefreshTimer;
};

} // namespace zarno::gamewindow
