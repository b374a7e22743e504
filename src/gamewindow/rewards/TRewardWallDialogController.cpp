/*
 * Runs the daily reward dialog: it turns the storage of the current session into values, lists and
 * hover texts for the view, and the player's clicks into published game actions. Collecting is a
 * chain of steps, from the button through an optional item choice and up to two confirmation
 * dialogs to one request. Picked items wait in a member between those steps, and whether that
 * member is empty decides which request is sent. The lists are snapshots that are rebuilt on
 * events, while the times are worked out from the clock at each read and announced by a tick. A
 * change of session closes everything before the new storage is connected.
 */
#include "gamewindow/rewards/TRewardWallDialogController.h"

#include "container/TObjectAppearanceInstanceInfoStorage.h"
#include "dailyreward/TDailyRewardFixedItems.h"
#include "dailyreward/TDailyRewardPickItems.h"
#include "dailyreward/TDailyRewardStorage.h"
#include "dailyreward/TQmlDailyReward.h"
#include "dailyreward/TQmlDailyRewardHistoryEntry.h"
#include "dailyreward/TQmlRestingAreaBonus.h"
#include "gamewindow/GamewindowLogging.h"
#include "shared/text/NumberSearchTexts.h"
#include "gamewindow/shell/StyleColors.h"
#include "gamewindow/shell/TWaitDialogTickSource.h"
#include "dailyreward/TGameActionCollectPickItemsDailyReward.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/client/TGameActionShowMessageDialog.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "player/premium/FollowPremiumTimeStorage.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "sessioninterface/IGameSession.h"
#include "shared/platform/IClockService.h"
#include "shared/text/DurationFormatting.h"

#include <QDateTime>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <exception>
#include <utility>

namespace zarno::gamewindow {

using zarno::dailyreward::EDailyRewardStreakState;
namespace colors = stylecolors;

namespace {

constexpr qint64 SecondsPerDay = 86400;
// The shown times count in seconds.
constexpr int RewardWallTickMilliseconds = 1000;
// Store deep links of the wall's two store buttons.
constexpr int StoreOpenAtCategory = 1;
constexpr int StoreOpenAtOffer = 3;
constexpr int PremiumTimeCategory = 0;
constexpr int InstantRewardAccessOffer = 2;

// Share of one day as a bar length: 43200 seconds give 0.5, 172800 seconds would be 2.0 and are
// cut to 1.0, and a moment already past gives 0.0. The cast comes before the division because
// whole numbers would give 0 for anything below a full day.
double rewardWallProgress(qint64 Seconds)
{
    if (Seconds < 0) {
        return 0.0;
    }
    return std::clamp(static_cast<double>(Seconds) / SecondsPerDay, 0.0, 1.0);
}

// Both length variants of the under-a-minute text, joined by Qt's separator of length variants.
QString rewardWallLessThanAMinute()
{
    // The long text has to stand first: Qt expects the variants from longest to shortest and takes
    // the first one that fits the width.
    return qtTrId("time_less_than_one_minute") + QChar(0x9C) + qtTrId("time_less_than_one_minute_short");
}

// The line goes into rich text as it is, so text from the server must be escaped by the caller, as
// rewardObjectName does.
QString rewardWallBullet(const QString& Line)
{
    return QStringLiteral("&bull; %1<br>").arg(Line);
}

// Gives the #rrggbb form; an alpha value would be lost.
QString rewardWallColor(const QColor& Color)
{
    return Color.name();
}

} // namespace

// Without a given tick source the dialog makes its own, so the pointer can be used unchecked
// everywhere else. The three message dialogs and the pick dialog are members and live exactly as
// long as this controller.
TRewardWallDialogController::TRewardWallDialogController(std::shared_ptr<::shared::IClockService> pClockService,
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, std::shared_ptr<TWaitDialogTickSource> pTickSource)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pClockService(std::move(pClockService))
    , m_pTickSource(pTickSource ? std::move(pTickSource) : std::make_shared<TWaitDialogTickSource>())
    , m_PickItemsDialog(pQmlEngine, pParentItem)
    , m_InformationDialog(pQmlEngine, pParentItem, nullptr)
    , m_InstantRewardAccessDialog(pQmlEngine, pParentItem, nullptr)
    , m_PartialCollectionWarningDialog(pQmlEngine, pParentItem, nullptr)
{
    for (TMessageDialogController* pDialog :
        { &m_InformationDialog, &m_InstantRewardAccessDialog, &m_PartialCollectionWarningDialog }) {
        pDialog->m_CloseOnButtonClick = true;
    }
    m_Connections.add(
        connect(m_pTickSource.get(), &TWaitDialogTickSource::tick, this, &TRewardWallDialogController::onClockTick));
    m_Connections.add(connect(&m_PickItemsDialog, &TDailyRewardPickItemsDialogController::itemsPicked, this,
        &TRewardWallDialogController::onItemsPicked));
    // Accepting the partial warning does not collect yet: it leads on to the question about
    // instant access, which is skipped at a shrine.
    m_Connections.add(connect(&m_PartialCollectionWarningDialog, &TMessageDialogController::acceptClicked, this,
        &TRewardWallDialogController::onConfirmedPartialCollect));
    m_Connections.add(connect(&m_InstantRewardAccessDialog, &TMessageDialogController::acceptClicked, this,
        &TRewardWallDialogController::onConfirmedCollectReward));
    // Only this dialog needs its discard signal connected. The partial warning is shown for fixed
    // items alone, when there is no choice of items to forget.
    m_Connections.add(connect(&m_InstantRewardAccessDialog, &TMessageDialogController::discardClicked, this,
        &TRewardWallDialogController::onCancelCollectReward));
}

TRewardWallDialogController::~TRewardWallDialogController()
{
    // The connections go first, so that closing the dialogs and stopping the tick below cannot
    // call back into a half destroyed controller.
    m_Connections.disconnectAll();
    m_StorageConnections.disconnectAll();
    m_PremiumConnections.disconnectAll();
    for (TMessageDialogController* pDialog :
        { &m_InformationDialog, &m_InstantRewardAccessDialog, &m_PartialCollectionWarningDialog }) {
        pDialog->closeDialog();
    }
    m_pTickSource->stopTick();
    // The view has to be gone before the list objects are deleted, because it may still refer to
    // them. The lists are deleted directly here, without the change signals that clearLists would
    // send.
    destroyDialogItem();
    qDeleteAll(m_RestingAreaBonuses);
    qDeleteAll(m_History);
    qDeleteAll(m_DailyRewards);
}

// Moves the dialog to another session or to none. Closing comes first, while the old storage is
// still held, so the view and the picked items of the old session are gone before anything new
// arrives.
void TRewardWallDialogController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    closeDialog();
    // Must happen before the storage is released: others may keep it alive, and its signals would
    // then still reach this dialog for the wrong session.
    m_StorageConnections.disconnectAll();
    m_pDailyRewardStorage.reset();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession) {
        m_pDailyRewardStorage = m_pGameSession->getDailyRewardStorage();
    }
    if (const auto* pStorage = m_pDailyRewardStorage.get()) {
        using zarno::dailyreward::TDailyRewardStorage;
        m_StorageConnections.add(connect(pStorage, &TDailyRewardStorage::instantRewardAccessAmountChanged, this,
            &TRewardWallDialogController::instantRewardAccessAmountChanged));
        // The history is a list of objects and has to be built anew, so it goes to a slot. The
        // neighbouring signals are passed straight on, since their getters read the storage each
        // time.
        m_StorageConnections.add(connect(pStorage, &TDailyRewardStorage::dailyRewardHistoryChanged, this,
            &TRewardWallDialogController::onDailyRewardHistoryChanged));
        m_StorageConnections.add(connect(pStorage, &TDailyRewardStorage::dailyRewardJokerAmountChanged, this,
            &TRewardWallDialogController::dailyRewardJokerAmountChanged));
        m_StorageConnections.add(connect(pStorage, &TDailyRewardStorage::jokersNeededForCollectingChanged, this,
            &TRewardWallDialogController::jokersNeededForCollectingChanged));
        // The state also decides what the streak's time text and bar show, so a change of state
        // must refresh the times as well and not wait for the next tick.
        m_StorageConnections.add(connect(pStorage, &TDailyRewardStorage::dailyRewardStreakStateChanged, this,
            &TRewardWallDialogController::timeChanged));
        m_StorageConnections.add(connect(pStorage, &TDailyRewardStorage::dailyRewardStreakStateChanged, this,
            &TRewardWallDialogController::dailyRewardStreakStateChanged));
    }
    m_PickItemsDialog.closeDialog();
    m_PickItemsDialog.setGameSession(m_pGameSession);
}

void TRewardWallDialogController::setPremiumTimeStorage(
    std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    zarno::game::followPremiumTimeStorage(m_PremiumConnections, m_pPremiumTimeStorage, std::move(pPremiumTimeStorage),
        this, &TRewardWallDialogController::onPremiumTimeChanged);
    // The parameter has been moved from by now, so the member is what the pick dialog receives.
    // Both dialogs must judge premium time by the same storage.
    m_PickItemsDialog.setPremiumTimeStorage(m_pPremiumTimeStorage);
}

bool TRewardWallDialogController::isPremium() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

// Like the other counts below, this reads as 0 without a storage, so the view can be bound before
// a session exists.
uint TRewardWallDialogController::instantRewardAccessAmount() const
{
    return m_pDailyRewardStorage ? m_pDailyRewardStorage->getInstantRewardAccessAmount() : 0;
}

uint TRewardWallDialogController::dailyRewardJokerAmount() const
{
    return m_pDailyRewardStorage ? m_pDailyRewardStorage->getDailyRewardJokerAmount() : 0;
}

uint TRewardWallDialogController::rewardStreakLength() const
{
    return m_pDailyRewardStorage ? m_pDailyRewardStorage->getRewardStreakLength() : 0;
}

// Text for the remaining streak time. The state comes from the storage and the time from the
// clock, so the time may run out while the state is still Running: 59 seconds and every negative
// value then read as less than a minute, and 60 is the first value shown as hours and minutes.
QString TRewardWallDialogController::rewardStreakTimeLeft() const
{
    if (!m_pDailyRewardStorage) {
        return QString();
    }
    switch (m_pDailyRewardStorage->getDailyRewardStreakState()) {
    case EDailyRewardStreakState::Running: {
        const qint64 TimeLeft = rewardStreakTimeLeftInSeconds();
        return TimeLeft >= 60 ? zarno::shared::formatHoursMinutes(TimeLeft) : rewardWallLessThanAMinute();
    }
    case EDailyRewardStreakState::Expired:
        return qtTrId("expired");
    default:
        return QString();
    }
}

// Only a running streak has a moving bar: 21600 seconds left give 0.25. An expired streak is
// empty, and the remaining states, like a missing storage, show a full bar because no time is
// counting down.
double TRewardWallDialogController::rewardStreakTimeLeftProgress() const
{
    if (!m_pDailyRewardStorage) {
        return 1.0;
    }
    switch (m_pDailyRewardStorage->getDailyRewardStreakState()) {
    case EDailyRewardStreakState::Expired:
        return 0.0;
    case EDailyRewardStreakState::Running:
        return rewardWallProgress(rewardStreakTimeLeftInSeconds());
    default:
        return 1.0;
    }
}

uint TRewardWallDialogController::nextDailyRewardPosition() const
{
    return m_pDailyRewardStorage ? m_pDailyRewardStorage->getNextDailyRewardPosition() : 0;
}

// The reward is unlocked in the very second of its unlock time, when the difference is 0. A
// missing storage also gives 0 and so counts as not locked.
bool TRewardWallDialogController::isDailyRewardLocked() const
{
    return timeToUnlockInSeconds() > 0;
}

// Empty once the unlock time has passed: -1 gives no text, 30 gives the text for less than a
// minute, and 5400 is formatted as hours and minutes.
QString TRewardWallDialogController::dailyRewardTimeToUnlock() const
{
    if (!m_pDailyRewardStorage) {
        return QString();
    }
    const qint64 TimeToUnlock = timeToUnlockInSeconds();
    if (TimeToUnlock < 0) {
        return QString();
    }
    return TimeToUnlock < 60 ? rewardWallLessThanAMinute() : zarno::shared::formatHoursMinutes(TimeToUnlock);
}

double TRewardWallDialogController::dailyRewardTimeToUnlockProgress() const
{
    return rewardWallProgress(timeToUnlockInSeconds());
}

bool TRewardWallDialogController::isUsingRewardShrine() const
{
    return m_pDailyRewardStorage && m_pDailyRewardStorage->isUsingRewardShrine();
}

uint TRewardWallDialogController::jokersNeededForCollecting() const
{
    return m_pDailyRewardStorage ? m_pDailyRewardStorage->getJokersNeededForCollecting() : 0;
}

// The state is converted by its number, so both enumerations must number their states alike.
// Reordering one of them would still compile and would show the wrong state.
zarno::qmlcomponents::TZarnoEnumsQmlType::EDailyRewardStreakState
TRewardWallDialogController::dailyRewardStreakState() const
{
    using TState = zarno::qmlcomponents::TZarnoEnumsQmlType::EDailyRewardStreakState;
    if (!m_pDailyRewardStorage) {
        return TState::Expired;
    }
    return static_cast<TState>(static_cast<int>(m_pDailyRewardStorage->getDailyRewardStreakState()));
}

void TRewardWallDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // Called by Qt through the client's router: nothing may leave.
    try {
        handleGameActionOfKind(pGameAction);
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "the reward wall could not handle a game action:" << Error.what();
    }
}

void TRewardWallDialogController::handleGameActionOfKind(const std::shared_ptr<zarno::input::IGameAction>& pGameAction)
{
    if (!pGameAction) {
        return;
    }
    switch (pGameAction->type()) {
    case zarno::input::GAMEACTION_RewardWallOpened:
        // An open wall is only refreshed, so a repeated action does not build a second view over
        // the first.
        if (m_pDialogItem != nullptr) {
            rebuildLists();
        } else {
            showDialog();
        }
        break;
    case zarno::input::GAMEACTION_RewardWallClosed:
        closeDialog();
        break;
    case zarno::input::GAMEACTION_RewardWallNotAvailable:
        m_InformationDialog.showMessage(qtTrId("rewardwall_no_daily_reward_available_caption"),
            qtTrId("rewardwall_need_to_reach_main_text"), okMessageDialogButtons());
        break;
    case zarno::input::GAMEACTION_ShowRewardWallMessageDialog:
        // The type number alone does not prove the class; an action of another class is ignored
        // rather than read as a message.
        if (const auto* pMessage = dynamic_cast<const zarno::input::TGameActionShowMessageDialog*>(pGameAction.get())) {
            m_InformationDialog.showMessage(
                qtTrId("rewardwall_no_daily_reward_available_caption"), pMessage->message(), okMessageDialogButtons());
        }
        break;
    default:
        break;
    }
}

void TRewardWallDialogController::showDialog()
{
    // The lists are filled before the view is made, so its first bindings already find the current
    // data.
    rebuildLists();
    // A view that fails to build is logged and goes no further; the base class call and the tick
    // below still follow. Without a QML engine no view is attempted.
    try {
        if (m_pQmlEngine) {
            createDialogItem();
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "the reward wall cannot show its view:" << Error.what();
    }
    TDialogControllerBase::showDialog();
    m_pTickSource->startTick(RewardWallTickMilliseconds);
}

void TRewardWallDialogController::onClockTick()
{
    // Each tick starts the next one, which keeps the sequence going until stopTick. The signal
    // carries no time: the getters take the clock anew when the view reads them.
    m_pTickSource->startTick(RewardWallTickMilliseconds);
    Q_EMIT timeChanged();
}

// Also the way back to a clean start, used by setGameSession. The base class closes the view
// before the lists lose their objects.
void TRewardWallDialogController::closeDialog()
{
    for (TMessageDialogController* pDialog :
        { &m_InformationDialog, &m_InstantRewardAccessDialog, &m_PartialCollectionWarningDialog }) {
        pDialog->closeDialog();
    }
    m_PickItemsDialog.closeDialog();
    m_pTickSource->stopTick();
    TDialogControllerBase::closeDialog();
    clearLists();
    // Leftover items would make onConfirmedCollectReward treat the next fixed reward as a choice
    // of items.
    m_PickedItems.clear();
}

void TRewardWallDialogController::closeButtonClicked()
{
    closeDialog();
}

void TRewardWallDialogController::getMoreInstantRewardAccessClicked()
{
    // The kind tells which further field names the target: serviceKind for an offer here,
    // categoryKind for a category in getPremiumClicked. The two must be set together.
    zarno::store::TStoreOpenParameters Parameters;
    Parameters.kind = StoreOpenAtOffer;
    Parameters.serviceKind = InstantRewardAccessOffer;
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenStore>(Parameters));
}

void TRewardWallDialogController::getPremiumClicked()
{
    zarno::store::TStoreOpenParameters Parameters;
    Parameters.kind = StoreOpenAtCategory;
    Parameters.categoryKind = PremiumTimeCategory;
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenStore>(Parameters));
}

// Only publishes a request and leaves the list alone; new entries come in through the storage's
// dailyRewardHistoryChanged, which rebuilds the history.
void TRewardWallDialogController::historyButtonClicked()
{
    Q_EMIT publishGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_RewardWallViewFirst));
}

// Start of collecting. A locked reward, a missing one, or one of an unknown type ends here without
// a message. The lock is checked again at the click because the view can lag behind the clock by
// up to a tick.
void TRewardWallDialogController::collectRewardButtonClicked()
{
    if (!m_pDailyRewardStorage || timeToUnlockInSeconds() > 0) {
        return;
    }
    const auto Sets = m_pDailyRewardStorage->getDailyRewards();
    const std::size_t Position = m_pDailyRewardStorage->getNextDailyRewardPosition();
    // The position comes from the storage separately from the sets, so it is checked before use:
    // with 7 sets the last valid position is 6.
    if (Position >= Sets.size()) {
        return;
    }
    // This is a reference into the local Sets, which therefore has to live until the end of the
    // method.
    const auto& pReward = isPremium() ? Sets[Position].premiumReward : Sets[Position].freeReward;
    if (!pReward) {
        return;
    }
    if (pReward->rewardType() == zarno::dailyreward::DAILY_REWARD_PICK_ITEMS) {
        // The chain pauses here and continues in onItemsPicked once the player has chosen.
        m_PickItemsDialog.showDialog();
        return;
    }
    if (pReward->rewardType() != zarno::dailyreward::DAILY_REWARD_FIXED_ITEMS) {
        return;
    }
    // A partly collectable reward needs the player's consent first, one that cannot be collected
    // only gets an explanation, and any other value goes straight to the question about instant
    // access.
    switch (m_pDailyRewardStorage->getDailyRewardCollectability()) {
    case zarno::dailyreward::DAILY_REWARD_PARTIAL_COLLECTABLE:
        m_PartialCollectionWarningDialog.showMessage(qtTrId("warning"),
            m_pDailyRewardStorage->getDailyRewardCollectabilityMessage(), okCancelMessageDialogButtons());
        break;
    case zarno::dailyreward::DAILY_REWARD_NOT_COLLECTABLE:
        m_InformationDialog.showMessage(qtTrId("rewardwall_reward_not_collectable_caption"),
            m_pDailyRewardStorage->getDailyRewardCollectabilityMessage(), okMessageDialogButtons());
        break;
    default:
        showConfirmUsOfInstantRewardAccessDialogIfNeeded();
        break;
    }
}

// Premium time decides which reward of each set is shown and which bonuses are locked. Both are
// stored in the list objects when these are made, so the lists have to be rebuilt.
void TRewardWallDialogController::onPremiumTimeChanged()
{
    rebuildLists();
    Q_EMIT premiumStatusChanged();
}

void TRewardWallDialogController::onDailyRewardHistoryChanged()
{
    rebuildHistory();
}

// At a shrine the request goes out at once. Elsewhere collecting uses up instant reward access, so
// the player is asked first and the request waits for acceptClicked.
void TRewardWallDialogController::showConfirmUsOfInstantRewardAccessDialogIfNeeded()
{
    if (m_pDailyRewardStorage && !m_pDailyRewardStorage->isUsingRewardShrine()) {
        showInstantRewardAccessDialog();
    } else {
        onConfirmedCollectReward();
    }
}

// Common end of all ways of collecting. The picked items are the only sign of which kind of reward
// is pending, so they must be empty whenever a fixed reward is to be collected.
void TRewardWallDialogController::onConfirmedCollectReward()
{
    if (m_PickedItems.empty()) {
        requestCollectFixedItemsReward();
    } else {
        requestCollectPickItemsReward();
    }
}

void TRewardWallDialogController::onConfirmedPartialCollect()
{
    showConfirmUsOfInstantRewardAccessDialogIfNeeded();
}

// The choice is dropped with the question it belonged to; a later confirmation starts from an
// empty list.
void TRewardWallDialogController::onCancelCollectReward()
{
    m_PickedItems.clear();
}

void TRewardWallDialogController::requestCollectFixedItemsReward()
{
    Q_EMIT publishGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_RewardWallViewSecond));
}

void TRewardWallDialogController::onItemsPicked(zarno::dailyreward::TDailyRewardItemWithCountList PickedItems)
{
    // Stored before anything is asked, because the answer arrives later through a signal that
    // carries no items.
    m_PickedItems = std::move(PickedItems);
    if (!m_pDailyRewardStorage || m_pDailyRewardStorage->isUsingRewardShrine()) {
        onConfirmedCollectReward();
    } else {
        showInstantRewardAccessDialog();
    }
}

void TRewardWallDialogController::requestCollectPickItemsReward()
{
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionCollectPickItemsDailyReward>(m_PickedItems));
    // Emptied only after the action has been built from the list. From here on a confirmation
    // means a fixed reward again.
    m_PickedItems.clear();
}

// Chooses between three texts by the amount left: 0 explains that collecting is not possible here
// and offers only a button that acts as cancel, 1 says that the last one would be used, and 5
// would put the number 5 into the plural text.
void TRewardWallDialogController::showInstantRewardAccessDialog()
{
    const quint32 Amount = m_pDailyRewardStorage ? m_pDailyRewardStorage->getInstantRewardAccessAmount() : 0;
    QString Text = qtTrId("rewardwall_for_free_using_shrine") + QStringLiteral("\n\n");
    if (Amount == 0) {
        Text += qtTrId("rewardwall_confirm_instant_reward_access_not_possible");
        m_InstantRewardAccessDialog.showMessage(
            qtTrId("rewardwall_warning_instant_reward_access_caption"), Text, okAsCancelMessageDialogButtons());
        return;
    }
    // The number goes into the plural text alone; the sentence already in Text is not searched for
    // placeholders.
    Text += Amount == 1 ? qtTrId("rewardwall_confirm_instant_reward_access_last")
                        : qtTrId("rewardwall_confirm_instant_reward_access_plural").arg(Amount);
    m_InstantRewardAccessDialog.showMessage(
        qtTrId("rewardwall_confirm_instant_reward_access_caption"), Text, okCancelMessageDialogButtons());
}

// Hover texts.

QString TRewardWallDialogController::rewardStreakLengthHoverText() const
{
    // These three numbers stand in when there is no storage or when one of the two groups below is
    // empty. They are replaced together or not at all, so the sentence never mixes both sources.
    int First = 2;
    int LastFree = 3;
    int LastPremium = 7;
    if (m_pDailyRewardStorage) {
        const quint16 MaxFree = m_pDailyRewardStorage->getMaxFreeRewardStreakLength();
        std::vector<int> Free;
        std::vector<int> Premium;
        // Splits the needed streak lengths at the free maximum. With a maximum of 3 and the
        // lengths 2 to 7, the free group is 2 and 3 and the premium group 4 to 7, which gives 2, 3
        // and 7. Taking front and back relies on the storage listing the lengths in ascending
        // order.
        for (const auto& Bonus : m_pDailyRewardStorage->getRestingAreaBonuses()) {
            (Bonus.neededRewardStreakLength <= MaxFree ? Free : Premium).push_back(Bonus.neededRewardStreakLength);
        }
        if (!Free.empty() && !Premium.empty()) {
            First = Free.front();
            LastFree = Free.back();
            LastPremium = Premium.back();
        }
    }
    return qtTrId("rewardwall_reward_streak").arg(First).arg(LastFree).arg(LastPremium);
}

QString TRewardWallDialogController::jokersNeededCurrencyViewhHoverText() const
{
    // The call with two strings fills the two lowest placeholders in one go, which leaves the next
    // one for the maximum.
    return qtTrId("rewardwall_jokers_explanation")
        .arg(qtTrId("currency_view_daily_reward_joker_tooltip"),
            qtTrId("currency_view_daily_reward_joker_singular_tooltip"))
        .arg(int(MaxDailyRewardJokerAmount));
}

// Collects one line per fact and joins them with line breaks. The line about resting bonuses is
// added in every case, so it is all that remains without a storage.
QString TRewardWallDialogController::rewardStreakStateHoverText() const
{
    QStringList Lines;
    if (m_pDailyRewardStorage) {
        const quint16 Jokers = m_pDailyRewardStorage->getJokersNeededForCollecting();
        const QString JokerWord = Jokers == 1 ? qtTrId("currency_view_daily_reward_joker_singular_tooltip")
                                              : qtTrId("currency_view_daily_reward_joker_tooltip");
        const QString JokerCount = formatGroupedU16(Jokers);
        switch (m_pDailyRewardStorage->getDailyRewardStreakState()) {
        case EDailyRewardStreakState::AlreadyCollected:
            Lines << qtTrId("rewardwall_reward_streak_already_collected_hover_text");
            break;
        case EDailyRewardStreakState::Expired:
            Lines << qtTrId("rewardwall_reward_streak_expired_hover_text").arg(JokerCount, JokerWord);
            break;
        case EDailyRewardStreakState::Running: {
            const qint64 TimeLeft = rewardStreakTimeLeftInSeconds();
            // The time stands inside a sentence here, so the short text is used without the second
            // length variant that rewardStreakTimeLeft appends. Whole minutes are passed on: 3700
            // seconds become 61.
            const QString Left = TimeLeft > 60 ? zarno::shared::formatShortMinutesOrHours(int(TimeLeft / 60))
                                               : qtTrId("time_less_than_one_minute");
            Lines << qtTrId("rewardwall_reward_streak_running_hover_text").arg(Left);
            // Jokers are mentioned only if collecting now would need some; the expired text above
            // always includes their number.
            if (Jokers != 0) {
                Lines << qtTrId("rewardwall_reward_streak_uses_jokers").arg(JokerCount, JokerWord);
            }
            break;
        }
        case EDailyRewardStreakState::Frozen:
            Lines << qtTrId("rewardwall_reward_streak_running_frozen_hover_text");
            break;
        case EDailyRewardStreakState::NeverCollected:
            Lines << qtTrId("rewardwall_reward_streak_never_collected_hover_text");
            break;
        }
    }
    Lines << qtTrId("rewardwall_reward_streak_resting_bonuses");
    return Lines.join(QStringLiteral("<br>"));
}

QString TRewardWallDialogController::restingBonusHoverText(int Index) const
{
    if (!m_pDailyRewardStorage || Index < 0) {
        return QString();
    }
    const auto Bonuses = m_pDailyRewardStorage->getRestingAreaBonuses();
    // The list objects are a snapshot, and the storage may have changed since. Only positions
    // present in both can be used: with 6 objects and 5 bonuses, index 5 gives an empty text. A
    // closed wall has no objects and so no texts.
    const int Count = std::min(m_RestingAreaBonuses.size(), static_cast<int>(Bonuses.size()));
    if (Index >= Count) {
        return QString();
    }
    const auto* pBonus = qobject_cast<const zarno::dailyreward::TQmlRestingAreaBonus*>(m_RestingAreaBonuses.at(Index));
    if (!pBonus) {
        return QString();
    }
    // Bonus texts come from the server: they go into the rich text escaped.
    QString Text = Bonuses[static_cast<std::size_t>(Index)].text.toHtmlEscaped();
    const bool LockedByPremium = pBonus->isLockedByPremium();
    const bool LockedByLength = pBonus->isLockedByRewardStreakLength();
    if (LockedByPremium || LockedByLength) {
        Text += qtTrId("rewardwall_resting_area_bonus_locked").arg(rewardWallColor(colors::Red2));
    }
    Text += QStringLiteral("<br>");
    // Each condition has its own color, red while it is missing and green once it is met, so the
    // player sees which of the two keeps the bonus locked.
    const QString PremiumColor = rewardWallColor(LockedByPremium ? colors::Red2 : colors::Green1);
    const QString LengthColor = rewardWallColor(LockedByLength ? colors::Red2 : colors::Green1);
    const int Needed = static_cast<int>(pBonus->neededRewardStreakLength());
    if (pBonus->needsPremium()) {
        Text += qtTrId("rewardwall_resting_area_locked_by_premium_count").arg(PremiumColor, LengthColor).arg(Needed);
    } else {
        Text += qtTrId("rewardwall_resting_area_locked_by_count").arg(LengthColor).arg(Needed);
    }
    // Server text is only ever appended to Text, never followed by arg, so a percent sign in it
    // cannot be taken for a placeholder.
    Text += QStringLiteral("<br><br>");
    QStringList Active;
    // Lists all unlocked bonuses, including the one under the pointer if it is unlocked. Flags and
    // texts are matched by index, which works because rebuildRestingAreaBonuses keeps the
    // storage's order. With none unlocked, the text ends after the line breaks.
    for (int Other = 0; Other < Count; ++Other) {
        const auto* pOther
            = qobject_cast<const zarno::dailyreward::TQmlRestingAreaBonus*>(m_RestingAreaBonuses.at(Other));
        if (pOther && !pOther->isLockedByPremium() && !pOther->isLockedByRewardStreakLength()) {
            Active << Bonuses[static_cast<std::size_t>(Other)].text.toHtmlEscaped();
        }
    }
    if (Active.size() == 1) {
        Text += qtTrId("rewardwall_resting_area_active_bonus") + Active.front();
    } else if (Active.size() > 1) {
        Text += qtTrId("rewardwall_resting_area_active_bonuses") + Active.join(QStringLiteral(", "));
    }
    return Text;
}

QString TRewardWallDialogController::dailyRewardHoverText(int Index) const
{
    if (!m_pDailyRewardStorage || Index < 0) {
        return QString();
    }
    const auto Sets = m_pDailyRewardStorage->getDailyRewards();
    // The index must exist both in the list the view shows and in the storage's current sets,
    // since the two may differ in length until the next rebuild.
    if (Index >= m_DailyRewards.size() || static_cast<std::size_t>(Index) >= Sets.size()) {
        return QString();
    }
    const auto& Set = Sets[static_cast<std::size_t>(Index)];
    const bool Premium = isPremium();
    // All four values go in with a single arg call, which replaces them in one pass. In a chain of
    // calls, a percent sequence inside a server's item name could be replaced by the next value.
    // The two colors swap with premium time, White5 going to the kind of reward that applies to
    // the player.
    return qtTrId("rewardwall_daily_reward_details")
        .arg(rewardWallColor(Premium ? colors::Grey3 : colors::White5),
            rewardWallColor(Premium ? colors::White5 : colors::Grey3), rewardDescription(Set.freeReward),
            rewardDescription(Set.premiumReward));
}

QString TRewardWallDialogController::dailyRewardStateHoverText(int Index) const
{
    if (!m_pDailyRewardStorage || Index < 0 || Index >= m_DailyRewards.size()) {
        return QString();
    }
    // Divides the row around the next reward: with position 2, the indexes 0 and 1 are collected,
    // 3 and above are waiting, and only index 2 goes on to the lock and streak texts below.
    const int Position = m_pDailyRewardStorage->getNextDailyRewardPosition();
    if (Index < Position) {
        return qtTrId("rewardwall_daily_reward_collected");
    }
    if (Index > Position) {
        return qtTrId("rewardwall_daily_reward_waiting");
    }
    // The lock comes before the streak: while the reward is still unlocking, nothing is said about
    // shrine or jokers. 5400 seconds are passed on as 90 minutes.
    const qint64 TimeToUnlock = timeToUnlockInSeconds();
    if (TimeToUnlock > 0) {
        return qtTrId("rewardwall_daily_reward_is_unlocking")
            .arg(zarno::shared::formatShortMinutesOrHours(int(TimeToUnlock / 60)));
    }
    QString Text = qtTrId("rewardwall_daily_reward_unlocked") + QStringLiteral("<br>");
    Text += m_pDailyRewardStorage->isUsingRewardShrine() ? qtTrId("rewardwall_daily_reward_shrine_theretfore_free")
                                                         : qtTrId("rewardwall_daily_reward_shrine_makes_it_free");
    Text += QStringLiteral("<br>");
    // Without a running streak its expiry is 0, so the time left is negative.
    const qint64 StreakTimeLeft = rewardStreakTimeLeftInSeconds();
    if (StreakTimeLeft < 0) {
        Text += qtTrId("rewardwall_reward_streak_expired").arg(qtTrId("currency_view_daily_reward_joker_tooltip"));
    } else {
        Text += qtTrId("rewardwall_reward_streak_running_hover_text")
                    .arg(zarno::shared::formatShortMinutesOrHours(int(StreakTimeLeft / 60)));
    }
    return Text;
}

// Names what a reward contains. The object names come from the session, so without one the text is
// empty, as it is for a missing reward or one of neither known class.
QString TRewardWallDialogController::rewardDescription(
    const std::shared_ptr<zarno::dailyreward::TDailyRewardBasic>& pReward) const
{
    if (!m_pGameSession || !pReward) {
        return QString();
    }
    if (const auto pPick = std::dynamic_pointer_cast<zarno::dailyreward::TDailyRewardPickItems>(pReward)) {
        const auto& Items = pPick->items;
        // Shows at most three names as samples, namely the first, the middle and the last. Of 5
        // items these are the indexes 0, 2 and 4; 2 items give both names, and a single item is
        // named once because the last is added only from 2 on.
        const std::size_t Count = Items.size();
        QStringList Names;
        if (Count >= 1) {
            Names << rewardObjectName(Items.front());
        }
        if (Count > 2) {
            Names << rewardObjectName(Items[Count / 2]);
        }
        if (Count >= 2) {
            Names << rewardObjectName(Items.back());
        }
        const QString Joined = Names.join(QStringLiteral(", "));
        if (pPick->pickCount == 1) {
            return qtTrId("rewardwall_daily_pick_item").arg(Joined);
        }
        // The number is inserted before the names, so a percent sequence within a name is not
        // searched again. The item line of the fixed rewards below keeps the same order.
        return qtTrId("rewardwall_daily_pick_items").arg(int(pPick->pickCount)).arg(Joined);
    }
    const auto pFixed = std::dynamic_pointer_cast<zarno::dailyreward::TDailyRewardFixedItems>(pReward);
    if (!pFixed) {
        return QString();
    }
    QString Text;
    // A boost or wildcard count of zero gets no line, so a reward of items alone lists just those.
    if (pFixed->xpBoost > 0) {
        Text += rewardWallBullet(qtTrId("rewardwall_daily_reward_xp_boost").arg(pFixed->xpBoost));
    }
    if (pFixed->preyWildcards != 0) {
        Text += rewardWallBullet(qtTrId("rewardwall_daily_prey_wildcard").arg(pFixed->preyWildcards));
    }
    for (const auto& Item : pFixed->items) {
        Text += rewardWallBullet(QStringLiteral("%1x %2").arg(int(Item.count)).arg(rewardObjectName(Item.item)));
    }
    return Text;
}

QString TRewardWallDialogController::rewardObjectName(
    const zarno::appearances::TObjectAppearanceInstanceTypeID& Item) const
{
    // Without a session or its name storage, the name is empty and the surrounding text is still
    // built.
    const auto pInfos = m_pGameSession ? m_pGameSession->getObjectAppearanceInstanceInfoStorage() : nullptr;
    // Names come from the server: they go into the rich text escaped.
    return pInfos ? pInfos->name(Item).toHtmlEscaped() : QString();
}

void TRewardWallDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/RewardWallDialog.qml")));
}

// Seconds since the epoch, cut down from milliseconds, so 1999 gives 1. The value does not depend
// on the time zone and can be compared with the storage's times directly.
qint64 TRewardWallDialogController::nowInSeconds() const
{
    return m_pClockService ? m_pClockService->currentDateTime().toMSecsSinceEpoch() / 1000 : 0;
}

qint64 TRewardWallDialogController::rewardStreakTimeLeftInSeconds() const
{
    // Both are made signed 64 bit numbers before subtracting, so a time already past turns
    // negative: an expiry of 1000 at time 1300 gives -300. Several callers tell past from future
    // by that sign.
    return m_pDailyRewardStorage ? qint64(m_pDailyRewardStorage->getRewardStreakExpiryTime()) - nowInSeconds() : 0;
}

qint64 TRewardWallDialogController::timeToUnlockInSeconds() const
{
    return m_pDailyRewardStorage ? qint64(m_pDailyRewardStorage->getNextDailyRewardUnlockTime()) - nowInSeconds() : 0;
}

void TRewardWallDialogController::rebuildLists()
{
    rebuildRestingAreaBonuses();
    rebuildDailyRewards();
    rebuildHistory();
}

namespace {

// The view lets go of the old objects before they are deleted, then sees the new ones.
template <typename TFill>
void replaceRewardWallList(QList<QObject*>& List, TRewardWallDialogController* pOwner,
    void (TRewardWallDialogController::*pChanged)(), TFill Fill)
{
    // Keeps the pointers while the member is already empty, so a view that reads the list during
    // the first signal finds none of the old objects. That signal must be handled at once; a
    // queued one would arrive after the deletion.
    const QList<QObject*> Old = List;
    List.clear();
    Q_EMIT(pOwner->*pChanged)();
    qDeleteAll(Old);
    // Fill always gets an empty list. Returning false means that it stays empty, and since this
    // was already announced, no second signal is sent.
    if (Fill(List)) {
        Q_EMIT(pOwner->*pChanged)();
    }
}

} // namespace

void TRewardWallDialogController::rebuildRestingAreaBonuses()
{
    replaceRewardWallList(m_RestingAreaBonuses, this, &TRewardWallDialogController::restingAreaBonusesChanged,
        [this](QList<QObject*>& List) {
            if (!m_pDailyRewardStorage) {
                return false;
            }
            const quint16 MaxFree = m_pDailyRewardStorage->getMaxFreeRewardStreakLength();
            const quint16 Length = m_pDailyRewardStorage->getRewardStreakLength();
            const bool Premium = isPremium();
            for (const auto& Bonus : m_pDailyRewardStorage->getRestingAreaBonuses()) {
                // Needing premium and being locked by it are kept apart. For a bonus needing 5
                // with a free maximum of 3 and a streak of 4, a premium player gets needs premium,
                // not locked by premium, but locked by length.
                const bool NeedsPremium = MaxFree < Bonus.neededRewardStreakLength;
                // The list owns these objects: they are deleted by the next replacement or by the
                // destructor.
                List.append(new zarno::dailyreward::TQmlRestingAreaBonus(NeedsPremium, NeedsPremium && !Premium,
                    Bonus.neededRewardStreakLength, Length < Bonus.neededRewardStreakLength));
            }
            return true;
        });
}

void TRewardWallDialogController::rebuildDailyRewards()
{
    replaceRewardWallList(
        m_DailyRewards, this, &TRewardWallDialogController::dailyRewardsChanged, [this](QList<QObject*>& List) {
            if (!m_pDailyRewardStorage) {
                return false;
            }
            const bool Premium = isPremium();
            for (const auto& Set : m_pDailyRewardStorage->getDailyRewards()) {
                const auto& pReward = Premium ? Set.premiumReward : Set.freeReward;
                // A set without this reward still adds an object, made from a null pointer, so
                // that positions in the list match positions in the storage, which the hover texts
                // depend on.
                List.append(new zarno::dailyreward::TQmlDailyReward(pReward.get()));
            }
            return true;
        });
}

// Separate from the other two lists because the history can change on its own while the wall is
// open.
void TRewardWallDialogController::rebuildHistory()
{
    replaceRewardWallList(m_History, this, &TRewardWallDialogController::historyChanged, [this](QList<QObject*>& List) {
        if (!m_pDailyRewardStorage) {
            return false;
        }
        for (const auto& Entry : m_pDailyRewardStorage->getDailyRewardHistory()) {
            List.append(new zarno::dailyreward::TQmlDailyRewardHistoryEntry(Entry));
        }
        return true;
    });
}

// Goes through the same replacement with a fill that adds nothing, so the view is told that each
// list is empty before its objects are deleted.
void TRewardWallDialogController::clearLists()
{
    replaceRewardWallList(m_RestingAreaBonuses, this, &TRewardWallDialogController::restingAreaBonusesChanged,
        [](QList<QObject*>&) { return false; });
    replaceRewardWallList(m_DailyRewards, this, &TRewardWallDialogController::dailyRewardsChanged,
        [](QList<QObject*>&) { return false; });
    replaceRewardWallList(
        m_History, this, &TRewardWallDialogController::historyChanged, [](QList<QObject*>&) { return false; });
}

} // namespace zarno::gamewindow
