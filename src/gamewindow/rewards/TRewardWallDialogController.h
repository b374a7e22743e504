/*
 * Gives QML the state of the reward wall as properties and takes user input through slots, while
 * game actions arrive at handleGameAction and go out by the publishGameAction signal. The three
 * list properties return cached members, so a list has to be rebuilt before its change signal is
 * emitted, or QML reads the old one. Several properties share one signal: timeChanged covers five,
 * dailyRewardsChanged three and restingAreaBonusesChanged two. Session and premium storage are set
 * separately, and each has its own setter.
 */
#pragma once

#include "dailyreward/TDailyRewardItemWithCount.h"
#include "gamewindow/rewards/TDailyRewardPickItemsDialogController.h"
#include "gamewindow/shell/TDialogControllerBase.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "shared/TQtConnectionManager.h"
#include "shared/TZarnoEnumsQmlType.h"

#include <QList>
#include <QString>

#include <memory>

namespace shared {
// A forward declaration is enough, because the header uses this class only through shared_ptr; the
// same holds for the classes declared below.
class IClockService;
}

namespace zarno::dailyreward {
class TDailyRewardBasic;
class TDailyRewardStorage;
} // namespace zarno::dailyreward

namespace zarno::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace zarno::game

namespace zarno::gamewindow {
class TWaitDialogTickSource;
}

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

// The daily reward wall: the rewards of the streak, its resting-area bonuses, the times, the history and the
// collection of the due reward with its confirmations; pick-items rewards are chosen in the embedded pick dialog.
class TRewardWallDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY premiumStatusChanged)
    Q_PROPERTY(uint instantRewardAccessAmount READ instantRewardAccessAmount NOTIFY instantRewardAccessAmountChanged)
    Q_PROPERTY(uint dailyRewardJokerAmount READ dailyRewardJokerAmount NOTIFY dailyRewardJokerAmountChanged)
    Q_PROPERTY(uint rewardStreakLength READ rewardStreakLength NOTIFY restingAreaBonusesChanged)
    Q_PROPERTY(QList<QObject*> restingAreaBonuses READ restingAreaBonuses NOTIFY restingAreaBonusesChanged)
    Q_PROPERTY(QString rewardStreakTimeLeft READ rewardStreakTimeLeft NOTIFY timeChanged)
    Q_PROPERTY(double rewardStreakTimeLeftProgress READ rewardStreakTimeLeftProgress NOTIFY timeChanged)
    Q_PROPERTY(QList<QObject*> history READ history NOTIFY historyChanged)
    Q_PROPERTY(QList<QObject*> dailyRewards READ dailyRewards NOTIFY dailyRewardsChanged)
    Q_PROPERTY(uint nextDailyRewardPosition READ nextDailyRewardPosition NOTIFY dailyRewardsChanged)
    Q_PROPERTY(bool isDailyRewardLocked READ isDailyRewardLocked NOTIFY timeChanged)
    Q_PROPERTY(QString dailyRewardTimeToUnlock READ dailyRewardTimeToUnlock NOTIFY timeChanged)
    Q_PROPERTY(double dailyRewardTimeToUnlockProgress READ dailyRewardTimeToUnlockProgress NOTIFY timeChanged)
    Q_PROPERTY(bool isUsingRewardShrine READ isUsingRewardShrine NOTIFY dailyRewardsChanged)
    Q_PROPERTY(uint jokersNeededForCollecting READ jokersNeededForCollecting NOTIFY jokersNeededForCollectingChanged)
    Q_PROPERTY(zarno::qmlcomponents::TZarnoEnumsQmlType::EDailyRewardStreakState dailyRewardStreakState READ
            dailyRewardStreakState NOTIFY dailyRewardStreakStateChanged)
    Q_PROPERTY(uint maxDailyRewardJokerAmount READ maxDailyRewardJokerAmount CONSTANT)

public:
    // The tick source gives the once-a-second heartbeat of the shown times (a timer of its own when none is given).
    TRewardWallDialogController(std::shared_ptr<::shared::IClockService> pClockService, QQmlEngine* pQmlEngine,
        QQuickItem* pParentItem, std::shared_ptr<TWaitDialogTickSource> pTickSource = nullptr);
    ~TRewardWallDialogController() override;

    // The primary session, or null when there is none; an open wall closes.
    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    // Follows this storage's premium changes instead of the previous one's.
    void setPremiumTimeStorage(std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage);
    // Can be null. The returned copy shares ownership, so a caller that keeps it also keeps the
    // session alive.
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }

    bool isPremium() const;
    uint instantRewardAccessAmount() const;
    uint dailyRewardJokerAmount() const;
    uint rewardStreakLength() const;
    // Copies the list but not the objects in it: the raw pointers own nothing, so a caller should
    // not hold on to them across a change signal.
    QList<QObject*> restingAreaBonuses() const { return m_RestingAreaBonuses; }
    QString rewardStreakTimeLeft() const;
    double rewardStreakTimeLeftProgress() const;
    QList<QObject*> history() const { return m_History; }
    QList<QObject*> dailyRewards() const { return m_DailyRewards; }
    // Announced by the same signal as the list of rewards, so QML never has to combine a new
    // position with an old list.
    uint nextDailyRewardPosition() const;
    bool isDailyRewardLocked() const;
    QString dailyRewardTimeToUnlock() const;
    double dailyRewardTimeToUnlockProgress() const;
    bool isUsingRewardShrine() const;
    uint jokersNeededForCollecting() const;
    // The enum is nested in its class and cannot be forward declared, which is why that header is
    // included above.
    zarno::qmlcomponents::TZarnoEnumsQmlType::EDailyRewardStreakState dailyRewardStreakState() const;
    // Usable at compile time and without an instance. The property built on it is CONSTANT, so QML
    // expects no change; a limit that varied at run time would need a NOTIFY signal.
    static constexpr uint MaxDailyRewardJokerAmount = 3;
    uint maxDailyRewardJokerAmount() const { return MaxDailyRewardJokerAmount; }

    // The four dialogs are members handed out by reference: never null, but valid only as long as
    // this controller lives.
    TDailyRewardPickItemsDialogController& pickItemsDialog() { return m_PickItemsDialog; }
    TMessageDialogController& informationDialog() { return m_InformationDialog; }
    TMessageDialogController& instantRewardAccessDialog() { return m_InstantRewardAccessDialog; }
    TMessageDialogController& partialCollectionWarningDialog() { return m_PartialCollectionWarningDialog; }

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    // Overrides a virtual of the base, so a call through a TDialogControllerBase pointer also ends
    // up here.
    void showDialog() override;
    void closeDialog() override;
    void closeButtonClicked();
    void getMoreInstantRewardAccessClicked();
    void getPremiumClicked();
    void historyButtonClicked();
    void collectRewardButtonClicked();

    // The hover texts are slots with a return value, which QML can call. Unlike properties they
    // have no change signal, so a text already fetched does not refresh by itself.
    QString rewardStreakLengthHoverText() const;
    QString jokersNeededCurrencyViewhHoverText() const;
    QString rewardStreakStateHoverText() const;
    // Index is signed and comes from outside the class, so the type rules out neither -1 nor a
    // position past the end of the list.
    QString restingBonusHoverText(int Index) const;
    QString dailyRewardHoverText(int Index) const;
    QString dailyRewardStateHoverText(int Index) const;

    void onPremiumTimeChanged();
    void onDailyRewardHistoryChanged();

    void showConfirmUsOfInstantRewardAccessDialogIfNeeded();
    // Confirming and cancelling arrive as separate slot calls, not as the result of a blocking
    // question, so whatever a collection needs in between has to live in members.
    void onConfirmedCollectReward();
    void onConfirmedPartialCollect();
    void onCancelCollectReward();

    void requestCollectFixedItemsReward();
    // Takes the list by value, so later changes in the sender's list do not reach this one.
    void onItemsPicked(zarno::dailyreward::TDailyRewardItemWithCountList PickedItems);
    void requestCollectPickItemsReward();

Q_SIGNALS:
    // Every connected slot receives the same action object, not a copy. A queued connection would
    // need the pointer type registered with the meta-object system.
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void premiumStatusChanged();
    void instantRewardAccessAmountChanged();
    void dailyRewardJokerAmountChanged();
    void restingAreaBonusesChanged();
    // One emission makes QML read the countdown texts, both progress values and the lock flag
    // again, so they change together.
    void timeChanged();
    void historyChanged();
    void dailyRewardsChanged();
    void jokersNeededForCollectingChanged();
    void dailyRewardStreakStateChanged();

protected:
    void createDialogItem() override;

private:
    qint64 nowInSeconds() const;
    // The second counts are signed 64-bit, so a difference to a moment already past comes out
    // negative instead of wrapping to a huge value.
    qint64 rewardStreakTimeLeftInSeconds() const;
    qint64 timeToUnlockInSeconds() const;
    void rebuildLists();
    void rebuildRestingAreaBonuses();
    void rebuildDailyRewards();
    void rebuildHistory();
    void clearLists();
    void showInstantRewardAccessDialog();
    QString rewardDescription(const std::shared_ptr<zarno::dailyreward::TDailyRewardBasic>& pReward) const;
    QString rewardObjectName(const zarno::appearances::TObjectAppearanceInstanceTypeID& Item) const;
    void handleGameActionOfKind(const std::shared_ptr<zarno::input::IGameAction>& pGameAction);
    void onClockTick();

    ::shared::TQtConnectionManager m_Connections;
    ::shared::TQtConnectionManager m_StorageConnections;
    ::shared::TQtConnectionManager m_PremiumConnections;
    // Members are initialised in declaration order, whatever the order in the constructor's list,
    // and destroyed in reverse: the dialogs below go before the tick source and the clock.
    std::shared_ptr<::shared::IClockService> m_pClockService;
    // Ticks every second while the wall is shown.
    std::shared_ptr<TWaitDialogTickSource> m_pTickSource;
    TDailyRewardPickItemsDialogController m_PickItemsDialog;
    TMessageDialogController m_InformationDialog;
    TMessageDialogController m_InstantRewardAccessDialog;
    TMessageDialogController m_PartialCollectionWarningDialog;
    // Shared ownership keeps the session and both storages below alive while they are held here,
    // so letting go of one means resetting its pointer.
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<zarno::dailyreward::TDailyRewardStorage> m_pDailyRewardStorage;
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    // Clearing a list of raw pointers deletes no object; their lifetime has to be managed
    // separately, for example through a QObject parent.
    QList<QObject*> m_RestingAreaBonuses;
    QList<QObject*> m_History;
    QList<QObject*> m_DailyRewards;
    zarno::dailyreward::TDailyRewardItemWithCountList m_PickedItems;
};

} // namespace zarno::gamewindow
