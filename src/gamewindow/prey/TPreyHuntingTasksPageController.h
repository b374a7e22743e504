/*
 * Exposes the slots and prices to QML as read-only properties and takes the slots' requests
 * through private slots. A request that needs consent passes through askConfirmation, which holds
 * its action until YES; showDialogTab and hideDialogTab bound the time in which the page refreshes
 * itself.
 */
#pragma once

#include "cyclopedia/TRaceInfo.h"
#include "gamewindow/shell/IDialogTabPage.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "prey/TPreyId.h"
#include "shared/TQtConnectionManager.h"

#include <QList>
#include <QTimer>

#include <functional>
#include <memory>

class QQmlEngine;
class QQuickItem;

namespace zarno::input {
class IGameAction;
}

namespace zarno::prey {
class TPreyHuntingTaskStorage;
}

namespace zarno::gamewindow {

// The hunting-tasks tab: one slot controller per hunting-task slot, the four prices, and one confirmation dialog
// for the paid requests, which then go straight to the prey protocol message handler.
class TPreyHuntingTasksPageController : public IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> slots READ slotControllers NOTIFY preyHuntingTasksChanged)
    Q_PROPERTY(int goldRerollPrice READ goldRerollPrice NOTIFY pricesChanged)
    Q_PROPERTY(int raceSelectionPrice READ raceSelectionPrice NOTIFY pricesChanged)
    Q_PROPERTY(int cancelHuntingTaskPrice READ cancelHuntingTaskPrice NOTIFY pricesChanged)
    Q_PROPERTY(int rerollRewardPrice READ rerollRewardPrice NOTIFY pricesChanged)

public:
    // The refresh of the free-reroll times while the tab shows.
    static constexpr int FreeListRerollRefreshMilliseconds = 7000;

    TPreyHuntingTasksPageController(QQmlEngine* pQmlEngine, QQuickItem* pDialogParentItem);
    ~TPreyHuntingTasksPageController() override;

    // Accepts null, which leaves the page without storage. Call showDialogTab afterwards to have
    // the slots rebuilt for the new session.
    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;
    // The page owns these objects. They are deleted at the next showDialogTab, so no pointer from
    // this list should be kept beyond preyHuntingTasksChanged.
    virtual QList<QObject*> slotControllers() const { return m_Slots; }

    // -1 without a session.
    int goldRerollPrice() const;
    int raceSelectionPrice() const;
    int cancelHuntingTaskPrice() const;
    int rerollRewardPrice() const;

    TMessageDialogController& confirmationDialog() { return m_ConfirmationDialog; }
    const QTimer& freeListRerollRefreshTimer() const { return m_FreeListRerollRefreshTimer; }

public Q_SLOTS:
    void showDialogTab() override;
    void hideDialogTab() override;
    // The page acts on no action of others.
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

Q_SIGNALS:
    // Carries the store-opening actions of the two unlock requests; the other requests go to the
    // protocol handler and do not pass through here.
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void preyHuntingTasksChanged();
    // Forwarded from the storage, and only once showDialogTab has made the connection.
    void pricesChanged();

private Q_SLOTS:
    void onConfirmListReroll(zarno::prey::TPreyHuntingTaskID SlotID);
    void onConfirmRequestRaceSelection(zarno::prey::TPreyHuntingTaskID SlotID);
    void onConfirmRequestStartHunt(
        zarno::prey::TPreyHuntingTaskID SlotID, zarno::cyclopedia::TMonsterRaceID RaceID, bool BigAmountSelected);
    void onConfirmRequestCancelHunt(zarno::prey::TPreyHuntingTaskID SlotID);
    void onConfirmRequestRerollReward(zarno::prey::TPreyHuntingTaskID SlotID);
    void onConfirmRequestClaimReward(zarno::prey::TPreyHuntingTaskID SlotID);
    void onConfirmUnlockPermanently(zarno::prey::TPreyHuntingTaskID SlotID);
    void onConfirmUnlockWithPremium(zarno::prey::TPreyHuntingTaskID SlotID);
    void onAdvanceTimeUntilFreeListReroll();

private:
    void clearSlots();
    void closeHuntingTaskQuestion();
    // Replaces a still-open question: only the last one asked can still act.
    void askConfirmation(const QString& Caption, const QString& Text, const std::vector<TMessageDialogButton>& Buttons,
        std::function<void()> Action);
    // Needs a session to be set, since it reads the wildcard balance through it.
    void askWildcardConfirmation(quint32 Price, std::function<void()> Action);
    qint64 totalGold() const;

    ::shared::TQtConnectionManager m_SlotConnections;
    ::shared::TQtConnectionManager m_ConfirmationConnections;
    // Started by showDialogTab and stopped by hideDialogTab.
    QTimer m_FreeListRerollRefreshTimer;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    // Always replaced together with m_pGameSession, from which it is taken.
    std::shared_ptr<zarno::prey::TPreyHuntingTaskStorage> m_pHuntingTaskStorage;
    // Owned raw pointers, released in clearSlots. A slot's position serves as its ID in lookups.
    QList<QObject*> m_Slots;
    // Shared by all the questions, so the meaning of YES lies in m_ConfirmationConnections and not
    // in the dialog.
    TMessageDialogController m_ConfirmationDialog;
};

} // namespace zarno::gamewindow
