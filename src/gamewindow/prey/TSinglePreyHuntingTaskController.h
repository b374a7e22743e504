/*
 * Declares the QML face of one hunting-task slot: properties to bind to, invokable methods for
 * clicks, and request signals through which the clicks leave the class. Two notify signals split
 * the properties: slotChanged covers the slot's contents, freeListRerollChangedChanged the
 * countdown values. The controller holds shared references to the task data and the clock, and
 * owns the race list the views show.
 */
#pragma once

#include "cyclopedia/TRaceInfo.h"
#include "gamewindow/prey/TPreyDialogController.h"
#include "gamewindow/prey/TPreyRenderInfo.h"
#include "prey/TPreyId.h"

#include <QObject>

#include <memory>

namespace shared {
// This is the global shared namespace. Inside zarno::gamewindow it needs the leading colons, since
// a plain shared would find zarno::shared first wherever that one is declared.
class IClockService;
}

namespace zarno::prey {
class TPreyHuntingTaskData;
}

namespace zarno::gamewindow {

class TPreyHuntingTaskRaceInfoSortProxyModel;

// What the views show of one hunting-task slot, and the clicks on it as requests to the hunting-tasks page.
class TSinglePreyHuntingTaskController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(
        zarno::gamewindow::TPreyDialogController::EHuntingTaskSlotState slotState READ slotState NOTIFY slotChanged)
    Q_PROPERTY(QObject* races READ races NOTIFY slotChanged)
    Q_PROPERTY(int amountToHunt READ amountToHunt NOTIFY slotChanged)
    Q_PROPERTY(int amountHunted READ amountHunted NOTIFY slotChanged)
    Q_PROPERTY(int rewardTokens READ rewardTokens NOTIFY slotChanged)
    Q_PROPERTY(int rewardRating READ rewardRating NOTIFY slotChanged)
    Q_PROPERTY(bool bigHuntAmountSelected READ bigHuntAmountSelected NOTIFY slotChanged)
    Q_PROPERTY(
        zarno::gamewindow::TPreyRenderInfo::EQmlPreyUnlockOption unlockOption READ unlockOption NOTIFY slotChanged)
    Q_PROPERTY(
        double timeToFreeListRerollProgress READ timeToFreeListRerollProgress NOTIFY freeListRerollChangedChanged)
    Q_PROPERTY(QString timeToFreeListReroll READ timeToFreeListReroll NOTIFY freeListRerollChangedChanged)
    Q_PROPERTY(bool freeListRerollAvailable READ freeListRerollAvailable NOTIFY freeListRerollChangedChanged)

public:
    // The clock tells "now" for the free list reroll; without one the client's clock does.
    TSinglePreyHuntingTaskController(std::shared_ptr<zarno::prey::TPreyHuntingTaskData> pTaskData,
        std::shared_ptr<::shared::IClockService> pClockService);
    ~TSinglePreyHuntingTaskController() override;

    zarno::prey::TPreyHuntingTaskID slotId() const;
    TPreyDialogController::EHuntingTaskSlotState slotState() const;
    // QML reads this as a property, and objects handed over that way stay owned by C++. Returned
    // from an invokable method instead, the parentless model could be taken over and deleted by
    // the engine.
    QObject* races() const;
    // The proxy is created in the constructor and not replaced later, so the reference holds as
    // long as the controller lives.
    TPreyHuntingTaskRaceInfoSortProxyModel& raceProxy() const { return *m_pRaces; }
    int amountToHunt() const;
    int amountHunted() const;
    int rewardTokens() const;
    int rewardRating() const;
    bool bigHuntAmountSelected() const;
    TPreyRenderInfo::EQmlPreyUnlockOption unlockOption() const;
    // Seconds until the free list reroll, 0 once it is due; a difference of signed 64-bit times.
    qint64 secondsUntilFreeListReroll() const;
    double timeToFreeListRerollProgress() const;
    QString timeToFreeListReroll() const;
    bool freeListRerollAvailable() const;

    Q_INVOKABLE void rerollRaces();
    Q_INVOKABLE void selectAllRaces();
    Q_INVOKABLE void startPreyHuntTask(int RaceID, bool BigHuntAmountSelected);
    Q_INVOKABLE void cancelHuntingTask();
    Q_INVOKABLE void rerollReward();
    Q_INVOKABLE void claimReward();
    // Unlike its neighbours this stays local: it narrows the race proxy and sends no request.
    Q_INVOKABLE void setRacesFilter(const QString& Filter);
    Q_INVOKABLE void unlockSlotPermanently();
    Q_INVOKABLE void unlockSlotWithPremium();

Q_SIGNALS:
    // Sent on each change of the slot, even when the state stays the same; the slotState property
    // is tied to slotChanged instead.
    void slotStateChanged();
    void slotChanged();
    // This class emits it when the slot's data changes; the passing of time alone does not trigger
    // it here.
    void freeListRerollChangedChanged();
    void requestRerollRaces(zarno::prey::TPreyHuntingTaskID SlotID);
    void requestRaceSelection(zarno::prey::TPreyHuntingTaskID SlotID);
    void requestStartHunt(
        zarno::prey::TPreyHuntingTaskID SlotID, zarno::cyclopedia::TMonsterRaceID RaceID, bool BigAmountSelected);
    void requestCancelHunt(zarno::prey::TPreyHuntingTaskID SlotID);
    void requestRerollReward(zarno::prey::TPreyHuntingTaskID SlotID);
    void requestClaimReward(zarno::prey::TPreyHuntingTaskID SlotID);
    void requestUnlockPermanently(zarno::prey::TPreyHuntingTaskID SlotID);
    void requestUnlockWithPremium(zarno::prey::TPreyHuntingTaskID SlotID);

private Q_SLOTS:
    void onHuntingTaskDataChanged();

private:
    // Held for the controller's whole life, so the sender of the change signal cannot disappear
    // before it.
    std::shared_ptr<zarno::prey::TPreyHuntingTaskData> m_pTaskData;
    std::unique_ptr<TPreyHuntingTaskRaceInfoSortProxyModel> m_pRaces;
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

} // namespace zarno::gamewindow
