/*
 * Presents one hunting-task slot to QML and turns clicks into signals that carry the slot's id.
 * The getters keep no copies: they read the shared task data on each call, and the countdown ones
 * also ask the clock. When the task data reports a change, the race list is refilled and the
 * notify signals make the views read again. A request leaves the task data untouched; the view
 * moves on once that data changes.
 */
#include "gamewindow/prey/TSinglePreyHuntingTaskController.h"

#include "gamewindow/prey/TPreyHuntingTaskRaceInfoSortProxyModel.h"
#include "prey/PreyClock.h"
#include "prey/TPreyHuntingTaskData.h"
#include "shared/text/DurationFormatting.h"

#include <utility>

namespace zarno::gamewindow {

namespace {

// The free-reroll wait that fills the bar.
constexpr double HuntingTaskFreeRerollWaitSeconds = 72000.0;

} // namespace

// pTaskData must not be null, since it is used right away without a check. It is moved into the
// member, so the body has to go through m_pTaskData; the parameter is empty by then.
TSinglePreyHuntingTaskController::TSinglePreyHuntingTaskController(
    std::shared_ptr<zarno::prey::TPreyHuntingTaskData> pTaskData,
    std::shared_ptr<::shared::IClockService> pClockService)
    : m_pTaskData(std::move(pTaskData))
    , m_pRaces(std::make_unique<TPreyHuntingTaskRaceInfoSortProxyModel>())
    , m_pClockService(std::move(pClockService))
{
    zarno::prey::registerPreyMetaTypes();
    // A Qt sort proxy keeps the source order until a sort column is set, so this call turns the
    // sorting on.
    m_pRaces->sort(0, Qt::AscendingOrder);
    m_pRaces->raceModel().setItems(m_pTaskData->races());
    connect(m_pTaskData.get(), &zarno::prey::TPreyHuntingTaskData::preyHuntingTaskChanged, this,
        &TSinglePreyHuntingTaskController::onHuntingTaskDataChanged);
    onHuntingTaskDataChanged();
}

// Defaulted here, where the proxy model's header is included, because deleting through m_pRaces
// needs the complete type.
TSinglePreyHuntingTaskController::~TSinglePreyHuntingTaskController() = default;

zarno::prey::TPreyHuntingTaskID TSinglePreyHuntingTaskController::slotId() const
{
    return m_pTaskData->taskId();
}

TPreyDialogController::EHuntingTaskSlotState TSinglePreyHuntingTaskController::slotState() const
{
    using zarno::prey::EPreyHuntingTaskState;
    switch (m_pTaskData->state()) {
    case EPreyHuntingTaskState::Locked:
        return TPreyDialogController::Locked;
    case EPreyHuntingTaskState::SelectionGrid:
        return TPreyDialogController::SelectionGrid;
    case EPreyHuntingTaskState::SelectionAll:
        return TPreyDialogController::SelectionAll;
    case EPreyHuntingTaskState::Running:
        return TPreyDialogController::Running;
    case EPreyHuntingTaskState::Finished:
        return TPreyDialogController::Finished;
    // State values without a case of their own also end up here.
    default:
        return TPreyDialogController::Exhausted;
    }
}

QObject* TSinglePreyHuntingTaskController::races() const
{
    return m_pRaces.get();
}

int TSinglePreyHuntingTaskController::amountToHunt() const
{
    return m_pTaskData->amountToHunt();
}

int TSinglePreyHuntingTaskController::amountHunted() const
{
    return m_pTaskData->amountHunted();
}

int TSinglePreyHuntingTaskController::rewardTokens() const
{
    using zarno::prey::EPreyHuntingTaskState;
    const auto State = m_pTaskData->state();
    const auto Races = m_pTaskData->races();
    // The check for an empty list also protects the front() calls below.
    if (Races.empty() || (State != EPreyHuntingTaskState::Running && State != EPreyHuntingTaskState::Finished)) {
        return 0;
    }
    // The reward comes from the first race, looked up by rating; a rating without an entry gives
    // 0. With an entry of 10 for the small hunt and 25 for the big one, a big hunt shows 25.
    const auto Found = Races.front().rewards.find(m_pTaskData->rewardRating());
    if (Found == Races.front().rewards.end()) {
        return 0;
    }
    return m_pTaskData->bigHuntAmountSelected() ? Found->second.bigHuntReward : Found->second.smallHuntReward;
}

int TSinglePreyHuntingTaskController::rewardRating() const
{
    return m_pTaskData->rewardRating();
}

bool TSinglePreyHuntingTaskController::bigHuntAmountSelected() const
{
    return m_pTaskData->bigHuntAmountSelected();
}

TPreyRenderInfo::EQmlPreyUnlockOption TSinglePreyHuntingTaskController::unlockOption() const
{
    // Goes by the option's number, so the meaning of 0 and 1 must stay fixed; other values show as
    // no unlock option.
    switch (static_cast<int>(m_pTaskData->unlockOption())) {
    case 0:
        return TPreyRenderInfo::UNLOCK_OPTION_PREMIUM_OR_STORE;
    case 1:
        return TPreyRenderInfo::UNLOCK_OPTION_STORE;
    default:
        return TPreyRenderInfo::UNLOCK_OPTION_NONE;
    }
}

qint64 TSinglePreyHuntingTaskController::secondsUntilFreeListReroll() const
{
    // With the reroll due at 5000 and now at 4400 this gives 600; at 5100 it is -100, which is
    // returned as 0.
    const qint64 Remaining
        = static_cast<qint64>(m_pTaskData->timeOfNextFreeListReroll()) - zarno::prey::preyNowSeconds(m_pClockService);
    return Remaining > 0 ? Remaining : 0;
}

double TSinglePreyHuntingTaskController::timeToFreeListRerollProgress() const
{
    // The divisor is a double, so the fraction survives: 18000 seconds left give 0.25, and a due
    // reroll gives 0.
    return secondsUntilFreeListReroll() / HuntingTaskFreeRerollWaitSeconds;
}

QString TSinglePreyHuntingTaskController::timeToFreeListReroll() const
{
    return zarno::shared::formatPreyRerollTime(secondsUntilFreeListReroll());
}

bool TSinglePreyHuntingTaskController::freeListRerollAvailable() const
{
    // Due at this very second counts as available, which matches a remaining time of 0.
    return static_cast<qint64>(m_pTaskData->timeOfNextFreeListReroll()) <= zarno::prey::preyNowSeconds(m_pClockService);
}

void TSinglePreyHuntingTaskController::rerollRaces()
{
    Q_EMIT requestRerollRaces(slotId());
}

void TSinglePreyHuntingTaskController::selectAllRaces()
{
    Q_EMIT requestRaceSelection(slotId());
}

void TSinglePreyHuntingTaskController::startPreyHuntTask(int RaceID, bool BigHuntAmountSelected)
{
    Q_EMIT requestStartHunt(slotId(), static_cast<zarno::cyclopedia::TMonsterRaceID>(RaceID), BigHuntAmountSelected);
}

void TSinglePreyHuntingTaskController::cancelHuntingTask()
{
    Q_EMIT requestCancelHunt(slotId());
}

void TSinglePreyHuntingTaskController::rerollReward()
{
    Q_EMIT requestRerollReward(slotId());
}

void TSinglePreyHuntingTaskController::claimReward()
{
    Q_EMIT requestClaimReward(slotId());
}

void TSinglePreyHuntingTaskController::setRacesFilter(const QString& Filter)
{
    m_pRaces->setNameFilter(Filter);
}

void TSinglePreyHuntingTaskController::unlockSlotPermanently()
{
    Q_EMIT requestUnlockPermanently(slotId());
}

void TSinglePreyHuntingTaskController::unlockSlotWithPremium()
{
    Q_EMIT requestUnlockWithPremium(slotId());
}

void TSinglePreyHuntingTaskController::onHuntingTaskDataChanged()
{
    // The rows are replaced before the signals go out, so views that react to them find the new
    // races.
    m_pRaces->raceModel().setItems(m_pTaskData->races());
    m_pRaces->invalidate();
    // Every change of the slot starts the search anew.
    m_pRaces->setNameFilter(QString());
    Q_EMIT slotChanged();
    Q_EMIT slotStateChanged();
    Q_EMIT freeListRerollChangedChanged();
}

} // namespace zarno::gamewindow
