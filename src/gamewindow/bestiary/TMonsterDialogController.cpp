/*
 * Drives a cyclopedia tab between three views: the classification overview, a race list and a
 * single race. Requests for races go out through the session's protocol handler, and the view
 * follows when the race storage signals that data has arrived; the overview is also rebuilt
 * straight from the storage. A view change rebuilds the objects QML displays and deletes the old
 * ones after the change signals. The current classification and race IDs outlive a view change, so
 * going back opens the page of the entry last visited. Bonus effect changes pass through a
 * confirmation dialog, with a pending action linking question and answer.
 */
#include "gamewindow/bestiary/TMonsterDialogController.h"

#include "appearances/EAppearanceKind.h"
#include "appearances/TAppearanceType.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "cyclopedia/RaceTables.h"
#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/TMonsterBonusEffectStorage.h"
#include "cyclopedia/analysers/TBestiaryTrackerProtocolMessageHandler.h"
#include "cyclopedia/analysers/TCreatureTrackerStorage.h"
#include "cyclopedia/analysers/TItemPriceStorage.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/bestiary/TQmlLoot.h"
#include "gamewindow/bestiary/TQmlLootOfRarity.h"
#include "gamewindow/bestiary/TQmlMonsterClassificationSummary.h"
#include "gamewindow/bestiary/TQmlMonsterRace.h"
#include "shared/text/NumberSearchTexts.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/chat/TGameActionToggleBlackWhitelistStatus.h"
#include "gameactions/actions/client/TGameActionToggleWidget.h"
#include "player/TPlayerData.h"
#include "quickloot/TQuickLootBlackWhitelistStorage.h"
#include "sessioninterface/IGameSession.h"
#include "shared/net/ImageUrls.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace zarno::gamewindow {

namespace {

constexpr int BestiaryTrackerWidgetType = 11;

// A storage signal reaches the tab through Qt: nothing it throws may travel on.
template <typename TFunction> void runBestiaryTabSlot(const char* pSlotName, TFunction Function)
{
    // A throw ends Function midway: the warning names the slot, whatever was changed before the
    // throw stays changed, and the next signal is handled as usual.
    try {
        Function();
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "The bestiary tab dropped an update in" << pSlotName << ":" << Error.what();
    }
}

int bestiaryPageCount(size_t Entries)
{
    // Rounds up in integers: 0 entries give 14 / 15 = 0 pages, 15 give 29 / 15 = 1 and 16 give 30
    // / 15 = 2.
    return static_cast<int>(
        (Entries + TMonsterDialogController::EntriesPerPage - 1) / TMonsterDialogController::EntriesPerPage);
}

// The pending page when there is one (the last page at most, 0 without any), else the page holding the entry.
int bestiaryPageToShow(int& PendingPage, int TotalPages, int IndexOfEntry)
{
    // Zero stands for no pending page. A restored page 7 is cut to 3 when only 3 pages are left.
    // Clearing it through the reference makes it count once, so the next call goes by the entry
    // again.
    if (PendingPage != 0) {
        int Page = std::min(PendingPage, TotalPages);
        PendingPage = 0;
        return Page < 1 ? 0 : Page;
    }
    // Integer division turns a zero-based index into a one-based page: index 14 gives 14 / 15 + 1
    // = 1, index 15 gives 2. An entry that was not found, passed as -1, leads to page 1.
    return IndexOfEntry < 0 ? 1 : IndexOfEntry / TMonsterDialogController::EntriesPerPage + 1;
}

} // namespace

// The dialog gets no QObject parent because the shared pointer owns it; a parent would delete it a
// second time.
TMonsterDialogController::TMonsterDialogController(std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : ICyclopediaDialogTab(pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pConfirmationDialog(std::make_shared<TMessageDialogController>(pQmlEngine, pParentItem, nullptr))
{
    // Race and effect names come from the server: the question shows them as plain text.
    m_pConfirmationDialog->setMessageDialogTextFormat(TMessageDialogController::PLAIN_TEXT);
    m_pConfirmationDialog->m_CloseOnButtonClick = true;
    connect(m_pConfirmationDialog.get(), &TMessageDialogController::acceptClicked, this,
        &TMonsterDialogController::onConfirmDialogAccepted);
    // Also after YES, whose answer is sent before the dialog closes: an answer that comes later sends nothing.
    connect(m_pConfirmationDialog.get(), &TMessageDialogController::dialogClosed, this,
        [this] { m_PendingBonusEffectAction = EPendingBonusEffectAction::None; });
}

TMonsterDialogController::~TMonsterDialogController()
{
    // Disconnecting first keeps storage signals from reaching a slot while the objects it works on
    // are being deleted.
    m_Connections.disconnectAll();
    m_pGameSession.reset();
    // The lists and the single race hold plain pointers, so their objects have to be deleted by
    // hand.
    qDeleteAll(m_ClassificationSummary);
    qDeleteAll(m_MonsterRaceSummary);
    delete m_pSingleMonster;
    m_pConfirmationDialog.reset();
}

void TMonsterDialogController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // A question of the old session must not act on the new one.
    m_pConfirmationDialog->closeDialog();
    // Dropping the old connections before the swap keeps signals of the previous session's
    // storages out of the new session. A null session leaves the tab unconnected, and the server
    // requests then return early.
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession) {
        return;
    }
    if (const auto pRaces = m_pGameSession->getMonsterRaceStorage()) {
        using zarno::cyclopedia::TMonsterRaceStorage;
        // Each connection is registered with the manager, since the tab can outlive a session and
        // disconnectAll has to find them at the next change.
        m_Connections.add(connect(pRaces.get(), &TMonsterRaceStorage::monsterClassificationSummaryChanged, this,
            &TMonsterDialogController::onMonsterClassificationSummaryChanged));
        m_Connections.add(connect(pRaces.get(), &TMonsterRaceStorage::monsterClassificationMonstersChanged, this,
            &TMonsterDialogController::onMonsterRacesChanged));
        m_Connections.add(connect(pRaces.get(), &TMonsterRaceStorage::monsterRaceDetailsChanged, this,
            &TMonsterDialogController::onMonsterRaceDetailsChanged));
    }
    if (const auto pTracker = m_pGameSession->getCreatureTrackerStorage()) {
        using zarno::cyclopedia::TCreatureTrackerStorage;
        // Tracker signals are forwarded signal to signal: QML then reads the getters again, which
        // compute their answer from the storage, so there is no copy to keep in step.
        m_Connections.add(connect(pTracker.get(), &TCreatureTrackerStorage::trackedMonstersChanged, this,
            &TMonsterDialogController::qmlIsMonsterTrackedChanged));
        m_Connections.add(connect(pTracker.get(), &TCreatureTrackerStorage::canTrackMoreMonstersChanged, this,
            &TMonsterDialogController::qmlCanTrackMoreMonstersChanged));
    }
}

// Stores the view as a plain number plus IDs, pages and search text rather than the displayed
// data; restoreContext reads the same numbers back. The race ID is saved from any view, but only
// state 2 uses it.
TCyclopediaDialogContext TMonsterDialogController::captureContext() const
{
    TMonsterInfoCyclopediaContext Context;
    Context.dialogState = m_DialogState == MonsterRaces ? 1 : (m_DialogState == SingleMonster ? 2 : 0);
    Context.classificationPage = m_ClassificationCurrentPage;
    Context.classificationId = m_CurrentClassificationID;
    Context.searchText = m_SearchString;
    Context.raceListPage = m_MonsterRacesCurrentPage;
    Context.monsterRaceId = m_CurrentMonsterRaceID;
    return Context;
}

// Rebuilds a captured view along the same paths as a click. State 0 shows at once from the
// storage, while 1 and 2 only send a request and the view follows with the answer.
void TMonsterDialogController::restoreContext(TCyclopediaDialogContext CyclopediaContext)
{
    const auto& Context = requireCyclopediaContext<TMonsterInfoCyclopediaContext>(CyclopediaContext);
    switch (Context.dialogState) {
    case 0:
        // Set before the switch, because switchToClassificationSummary consumes it during the
        // call.
        m_PendingClassificationPage = Context.classificationPage;
        switchToClassificationSummary();
        break;
    case 1:
        // Waits until showMonsterRaces handles the answer; it cannot be applied earlier, as the
        // number of races is not known yet.
        m_PendingMonsterRacesPage = Context.raceListPage;
        // A non-empty text means that the last list request was a search, because
        // requestClassificationSelection clears it.
        if (!Context.searchText.isEmpty()) {
            requestMonsterSearch(Context.searchText);
        } else {
            requestClassificationSelection(Context.classificationId);
        }
        break;
    case 2:
        onMonsterRaceClicked(Context.monsterRaceId);
        break;
    default:
        break;
    }
}

QObject* TMonsterDialogController::singleMonster() const
{
    return m_pSingleMonster;
}

bool TMonsterDialogController::clientSettingSmoothFiltering() const
{
    // Missing options give false.
    return m_pClientOptions && m_pClientOptions->getAntialiasingMode() == 1;
}

bool TMonsterDialogController::isMonsterTracked() const
{
    if (!m_pGameSession || !m_pSingleMonster) {
        return false;
    }
    const auto pTracker = m_pGameSession->getCreatureTrackerStorage();
    if (!pTracker) {
        return false;
    }
    const auto RaceID = static_cast<zarno::cyclopedia::TMonsterRaceID>(m_pSingleMonster->raceID());
    // Searched anew on each call, so the answer follows both the tracker's list and the race on
    // display.
    return std::any_of(pTracker->trackedMonsters.begin(), pTracker->trackedMonsters.end(),
        [RaceID](const auto& Entry) { return Entry.raceID == RaceID; });
}

bool TMonsterDialogController::canTrackMoreMonsters() const
{
    if (!m_pGameSession) {
        return false;
    }
    const auto pTracker = m_pGameSession->getCreatureTrackerStorage();
    // Strictly less than the limit: with 49 tracked races one more fits, with 50 none does.
    return pTracker && pTracker->trackedMonsters.size() < static_cast<size_t>(MaximumTrackedMonsters);
}

// Opens on the overview with what the storage already holds, then asks for fresh data; the summary
// signal runs switchToClassificationSummary a second time.
void TMonsterDialogController::showDialogTab()
{
    if (const auto pRaces = monsterRaceStorage()) {
        pRaces->clearRaces();
    }
    switchToClassificationSummary();
    if (m_pGameSession) {
        if (const auto pHandler = m_pGameSession->getCyclopediaProtocolMessageHandler()) {
            pHandler->requestMonsterCyclopedia();
        }
    }
}

// Forgets the last classification, race and effect, so that the next opening starts on page 1
// unless a restored page is pending. Closing the dialog withdraws an unanswered question.
void TMonsterDialogController::hideDialogTab()
{
    m_CurrentClassificationID.clear();
    m_CurrentMonsterRaceID = 0;
    m_SelectedBonusEffectID = 0;
    m_pConfirmationDialog->closeDialog();
}

void TMonsterDialogController::setDialogState(DialogState State)
{
    // Emits only on a real change. Going from one race straight to another keeps SingleMonster, so
    // QML learns of it through qmlSingleMonsterChanged instead.
    if (m_DialogState != State) {
        m_DialogState = State;
        Q_EMIT qmlDialogStateChanged();
    }
}

std::shared_ptr<zarno::cyclopedia::TMonsterRaceStorage> TMonsterDialogController::monsterRaceStorage() const
{
    return m_pGameSession ? m_pGameSession->getMonsterRaceStorage() : nullptr;
}

void TMonsterDialogController::switchToClassificationSummary()
{
    setDialogState(MonsterClassification);
    // Back to 0 so that the page switch at the end sees a different page, even when the same one
    // is displayed again; its comparison with the current page would otherwise turn the call down.
    m_ClassificationCurrentPage = 0;
    m_ClassificationTotalPages = 0;
    int Page = 1;
    if (const auto pRaces = monsterRaceStorage()) {
        const auto& Summary = pRaces->monsterClassificationSummary();
        m_ClassificationTotalPages = bestiaryPageCount(Summary.size());
        // Looks up the classification last opened. With 20 classifications and the match at index
        // 17 the page becomes 17 / 15 + 1 = 2; without a match it is page 1.
        const auto Found = std::find_if(Summary.begin(), Summary.end(),
            [this](const auto& Entry) { return Entry.classificationId == m_CurrentClassificationID; });
        const int Index = Found == Summary.end() ? -1 : static_cast<int>(Found - Summary.begin());
        Page = bestiaryPageToShow(m_PendingClassificationPage, m_ClassificationTotalPages, Index);
    }
    // Called even without a storage or entries: page 1 of 0 is turned down, which empties the list
    // and still notifies QML.
    requestClassificationPageSwitch(Page);
}

// Builds the cells of one page from the storage and hands QML a whole new list. Pages count from
// 1, and a page outside 1 to the total builds no cells.
void TMonsterDialogController::requestClassificationPageSwitch(int NewPage)
{
    // The old objects are set aside, because QML may still display them until the signals below
    // make it fetch the new list. Deleting them first would leave its bindings on dead objects.
    const QList<QObject*> Previous = m_ClassificationSummary;
    m_ClassificationSummary.clear();
    const auto pRaces = monsterRaceStorage();
    if (pRaces && NewPage != m_ClassificationCurrentPage && NewPage >= 1 && NewPage <= m_ClassificationTotalPages) {
        m_ClassificationCurrentPage = NewPage;
        const auto& Summary = pRaces->monsterClassificationSummary();
        // The last page can be short: with 20 entries page 2 runs from index 15 up to min(20, 30)
        // = 20, exclusive, and has 5 cells.
        const size_t End = std::min(Summary.size(), static_cast<size_t>(NewPage) * EntriesPerPage);
        for (size_t Index = static_cast<size_t>(NewPage - 1) * EntriesPerPage; Index < End; ++Index) {
            m_ClassificationSummary.append(new TQmlMonsterClassificationSummary(Summary[Index]));
        }
    }
    Q_EMIT qmlMonsterClassificationSummaryChanged();
    Q_EMIT qmlMonsterClassificationPageChanged();
    qDeleteAll(Previous);
}

// Only records the choice and asks the server; the view stays as it is until onMonsterRacesChanged
// reports the races. The recorded ID later helps switchToClassificationSummary to find its page.
void TMonsterDialogController::requestClassificationSelection(QString ClassificationID)
{
    if (!m_pGameSession) {
        return;
    }
    m_CurrentClassificationID = ClassificationID;
    m_SearchString.clear();
    if (const auto pHandler = m_pGameSession->getCyclopediaProtocolMessageHandler()) {
        pHandler->requestMonsterCyclopediaMonsters(ClassificationID);
    }
}

void TMonsterDialogController::requestMonsterSearch(QString SearchString)
{
    if (!m_pGameSession) {
        return;
    }
    // A list comes either from a classification or from a search: each request clears the other's
    // key, and restoreContext relies on that.
    m_CurrentClassificationID.clear();
    m_SearchString = SearchString;
    // Only the bestiary's races are searched, never the bosses.
    const QString Needle = SearchString.toLower();
    // Matching runs on the local race table and only IDs are sent. Both sides are lowercased, so
    // "RAT" finds "Cave Rat"; an empty text is contained in each name and selects the whole table.
    std::vector<zarno::cyclopedia::TMonsterRaceID> RaceIDs;
    for (const auto& Race : zarno::cyclopedia::monsterRaceTable()) {
        if (Race.name.toLower().contains(Needle)) {
            RaceIDs.push_back(Race.raceId);
        }
    }
    // The request goes out even when nothing matched, as an empty list.
    if (const auto pHandler = m_pGameSession->getCyclopediaProtocolMessageHandler()) {
        pHandler->requestMonsterCyclopediaMonsters(RaceIDs);
    }
}

void TMonsterDialogController::onMonsterClassificationSummaryChanged()
{
    // A new summary brings the tab to the overview from whichever view is open.
    runBestiaryTabSlot("onMonsterClassificationSummaryChanged", [this] { switchToClassificationSummary(); });
}

void TMonsterDialogController::requestSwitchBackToClassificationSummary()
{
    // Works from the stored summary and sends no request, unlike the way back to the race list.
    switchToClassificationSummary();
}

void TMonsterDialogController::onMonsterRacesChanged(
    zarno::cyclopedia::TMonsterClassificationID MonsterClassificationID)
{
    runBestiaryTabSlot(
        "onMonsterRacesChanged", [this, &MonsterClassificationID] { showMonsterRaces(MonsterClassificationID); });
}

// Runs when a race list has arrived, for a classification or a search alike. The race ID set by an
// earlier click is kept, so returning from a race at index 31 opens page 31 / 15 + 1 = 3.
void TMonsterDialogController::showMonsterRaces(const zarno::cyclopedia::TMonsterClassificationID& ClassificationID)
{
    setDialogState(MonsterRaces);
    m_CurrentClassificationID = ClassificationID;
    // As in the overview, 0 makes the page switch accept any valid page, the one displayed before
    // included.
    m_MonsterRacesCurrentPage = 0;
    m_MonsterRacesTotalPages = 0;
    int Page = 1;
    if (const auto pRaces = monsterRaceStorage()) {
        const auto& Races = pRaces->monsterRaces();
        m_MonsterRacesTotalPages = bestiaryPageCount(Races.size());
        const auto Found = std::find_if(
            Races.begin(), Races.end(), [this](const auto& Race) { return Race.raceId == m_CurrentMonsterRaceID; });
        const int Index = Found == Races.end() ? -1 : static_cast<int>(Found - Races.begin());
        // A page left by restoreContext wins over the page of the last race and is used up here.
        Page = bestiaryPageToShow(m_PendingMonsterRacesPage, m_MonsterRacesTotalPages, Index);
    }
    requestMonsterPageSwitch(Page);
}

// Works like requestClassificationPageSwitch on the race list: 31 races make 3 pages, and page 3
// holds the single race at index 30.
void TMonsterDialogController::requestMonsterPageSwitch(int NewPage)
{
    const QList<QObject*> Previous = m_MonsterRaceSummary;
    m_MonsterRaceSummary.clear();
    const auto pRaces = monsterRaceStorage();
    if (pRaces && NewPage != m_MonsterRacesCurrentPage && NewPage >= 1 && NewPage <= m_MonsterRacesTotalPages) {
        m_MonsterRacesCurrentPage = NewPage;
        const auto& Races = pRaces->monsterRaces();
        const size_t End = std::min(Races.size(), static_cast<size_t>(NewPage) * EntriesPerPage);
        for (size_t Index = static_cast<size_t>(NewPage - 1) * EntriesPerPage; Index < End; ++Index) {
            // List cells get an empty effect vector; the available effects are handed over only in
            // showMonsterRaceDetails.
            m_MonsterRaceSummary.append(new TQmlMonsterRace(Races[Index], {}));
        }
    }
    Q_EMIT qmlMonsterRacesPageChanged();
    Q_EMIT qmlMonsterRaceSummaryChanged();
    qDeleteAll(Previous);
}

// Serves clicks as well as restoreContext and only sends a request; showMonsterRaceDetails
// switches the view when the details arrive.
void TMonsterDialogController::onMonsterRaceClicked(uint MonsterRaceID)
{
    if (!m_pGameSession) {
        return;
    }
    m_CurrentMonsterRaceID = static_cast<zarno::cyclopedia::TMonsterRaceID>(MonsterRaceID);
    if (const auto pHandler = m_pGameSession->getCyclopediaProtocolMessageHandler()) {
        pHandler->requestMonsterCyclopediaRace(m_CurrentMonsterRaceID);
    }
}

// Asks the server for the list again instead of showing the stored one, so the view changes only
// with the answer.
void TMonsterDialogController::requestSwitchBackToRaceSummary()
{
    requestClassificationSelection(m_CurrentClassificationID);
}

void TMonsterDialogController::onMonsterRaceDetailsChanged(zarno::cyclopedia::TMonsterRace MonsterRace)
{
    // The helper calls the lambda before this slot returns, so the by-value parameter can be
    // captured by reference and moved from.
    runBestiaryTabSlot(
        "onMonsterRaceDetailsChanged", [this, &MonsterRace] { showMonsterRaceDetails(std::move(MonsterRace)); });
}

void TMonsterDialogController::showMonsterRaceDetails(zarno::cyclopedia::TMonsterRace MonsterRace)
{
    TQmlMonsterRace* pPrevious = m_pSingleMonster;
    m_pSingleMonster = nullptr;
    // Whatever is needed from MonsterRace is read before it is moved into the new object; later
    // reads go through race().
    m_CurrentMonsterRaceID = MonsterRace.raceId;
    m_CurrentClassificationID = MonsterRace.classification;
    // The info is optional, so its presence is tested before isAssigned. With no assigned effect
    // the selection falls to 0 until requestBonusEffectSwitch picks one.
    const bool Assigned = MonsterRace.bonusEffectInfo && MonsterRace.bonusEffectInfo->isAssigned;
    m_SelectedBonusEffectID = Assigned ? MonsterRace.bonusEffectInfo->bonusEffect.bonusEffectId : 0;
    if (m_pGameSession) {
        const auto pEffects = m_pGameSession->getMonsterBonusEffectStorage();
        auto Available = pEffects ? pEffects->getUnlockedUnassignedBonusEffects()
                                  : std::vector<zarno::cyclopedia::TMonsterBonusEffect>();
        m_pSingleMonster = new TQmlMonsterRace(std::move(MonsterRace), std::move(Available));
        // Has to run before qmlSingleMonsterChanged: the cells declare their image properties
        // CONSTANT, so QML would not notice a later change.
        markLootValues(*m_pSingleMonster);
        if (Assigned) {
            m_pSingleMonster->setCanAffordCurrentlySelectedEffectUnassignment(
                canAffordClearPrice(m_pSingleMonster->race().bonusEffectInfo->bonusEffect.clearPrice));
        }
    }
    setDialogState(SingleMonster);
    Q_EMIT qmlSingleMonsterChanged();
    // The answer depends on which race is displayed, so it can change here although the tracker
    // did not.
    Q_EMIT qmlIsMonsterTrackedChanged();
    // Deleted last, for the same reason as the list cells: QML lets go of the old race while
    // handling the signals.
    delete pPrevious;
}

// Walks the cells of the rarity sections and gives each at most one image, chosen by the client
// option: mode 1 puts a glowing border beneath the item, mode 2 a coloured edge above it. Mode 0,
// missing options or missing prices leave the cells unmarked.
void TMonsterDialogController::markLootValues(TQmlMonsterRace& Race) const
{
    const int Mode = m_pClientOptions ? m_pClientOptions->getIntOption(zarno::config::colorizeLootStyle) : 0;
    const auto pPrices = m_pGameSession ? m_pGameSession->getItemPriceStorage() : nullptr;
    if (Mode == 0 || !pPrices) {
        return;
    }
    for (TQmlLootOfRarity* pSection : Race.lootSections()) {
        for (TQmlLoot* pLoot : pSection->objectCells()) {
            const int Category = pPrices->getLootValueTier(static_cast<quint16>(pLoot->appearanceTypeID()));
            // Tier 0 means no mark: the cell keeps its empty image sources.
            if (Category == 0) {
                continue;
            }
            if (Mode == 1) {
                pLoot->setLootValueImageSources(zarno::shared::containerSlotGlowingBorderUrl(Category), QString());
            } else if (Mode == 2) {
                pLoot->setLootValueImageSources(QString(), zarno::shared::containerSlotColorEdgeUrl(Category));
            }
        }
    }
}

bool TMonsterDialogController::canAffordClearPrice(quint32 ClearPrice) const
{
    const auto pPlayer = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    // An exact match is enough: a balance of 1000 pays a price of 1000. Without player data
    // nothing counts as affordable.
    return pPlayer && pPlayer->getTotalGoldBalance() >= static_cast<qint64>(ClearPrice);
}

// The race's state decides what happens. With an assigned effect the index is ignored and only the
// affordability is computed again, as the player's gold may have changed; otherwise the index
// selects among the unlocked, unassigned effects.
void TMonsterDialogController::requestBonusEffectSwitch(int BonusEffectIndex)
{
    if (!m_pGameSession || !m_pSingleMonster) {
        m_SelectedBonusEffectID = 0;
        if (m_pSingleMonster) {
            m_pSingleMonster->setCanAffordCurrentlySelectedEffectUnassignment(false);
        }
        return;
    }
    const auto pEffects = m_pGameSession->getMonsterBonusEffectStorage();
    if (!pEffects) {
        return;
    }
    const auto& Info = m_pSingleMonster->race().bonusEffectInfo;
    if (Info && Info->isAssigned) {
        m_pSingleMonster->setCanAffordCurrentlySelectedEffectUnassignment(
            canAffordClearPrice(pEffects->getBonusEffect(m_SelectedBonusEffectID).clearPrice));
        return;
    }
    const auto Available = pEffects->getUnlockedUnassignedBonusEffects();
    // An index outside the list, such as -1 or 3 with three effects, keeps the earlier selection.
    // The sign is tested first, since -1 cast to size_t would become a huge index.
    if (BonusEffectIndex >= 0 && BonusEffectIndex < static_cast<int>(Available.size())) {
        m_SelectedBonusEffectID = Available[static_cast<size_t>(BonusEffectIndex)].bonusEffectId;
    }
}

// Sends nothing itself: it opens the question, and onConfirmDialogAccepted acts on YES.
void TMonsterDialogController::requestAssignBonusEffect()
{
    if (!m_pGameSession) {
        return;
    }
    const auto pEffects = m_pGameSession->getMonsterBonusEffectStorage();
    const QString Name = pEffects ? pEffects->getBonusEffect(m_SelectedBonusEffectID).name : QString();
    // Both questions share one dialog, so this value tells the accept slot which of them was
    // answered.
    m_PendingBonusEffectAction = EPendingBonusEffectAction::Assign;
    m_pConfirmationDialog->showMessage(qtTrId("monsters_confirm_assign_charm_caption"),
        qtTrId("monsters_confirm_assign_charm").arg(Name), yesNoMessageDialogButtons());
}

void TMonsterDialogController::requestUnassignBonusEffect()
{
    if (!m_pGameSession) {
        return;
    }
    const auto pEffects = m_pGameSession->getMonsterBonusEffectStorage();
    // A default-constructed effect lets the text be built without a storage.
    const auto Effect
        = pEffects ? pEffects->getBonusEffect(m_SelectedBonusEffectID) : zarno::cyclopedia::TMonsterBonusEffect();
    m_PendingBonusEffectAction = EPendingBonusEffectAction::Unassign;
    // Name and price go into one arg call, which replaces both placeholders in a single pass. With
    // two chained calls, a "%2" inside the name would be taken for the price's placeholder.
    m_pConfirmationDialog->showMessage(qtTrId("monsters_confirm_unassign_charm_caption"),
        qtTrId("monsters_confirm_unassign_charm").arg(Effect.name, formatGroupedU32(Effect.clearPrice)),
        yesNoMessageDialogButtons());
}

void TMonsterDialogController::onConfirmDialogAccepted()
{
    runBestiaryTabSlot("onConfirmDialogAccepted", [this] {
        // Taking the action and clearing it in one step makes each question count once: a second
        // accept finds None and sends nothing.
        const auto Pending = std::exchange(m_PendingBonusEffectAction, EPendingBonusEffectAction::None);
        const auto pHandler = m_pGameSession ? m_pGameSession->getCyclopediaProtocolMessageHandler() : nullptr;
        if (!pHandler || Pending == EPendingBonusEffectAction::None) {
            return;
        }
        // Assigning needs effect and race, while unassigning names the effect alone.
        if (Pending == EPendingBonusEffectAction::Assign) {
            pHandler->requestAssignMonsterBonusEffect(m_SelectedBonusEffectID, m_CurrentMonsterRaceID);
        } else {
            pHandler->requestUnassignMonsterBonusEffect(m_SelectedBonusEffectID);
        }
        // The race page is asked for again so that it shows the new assignment.
        pHandler->requestMonsterCyclopediaRace(m_CurrentMonsterRaceID);
    });
}

void TMonsterDialogController::requestSwitchToItemInfo(int AppearanceTypeID)
{
    const auto pFactory = m_pGameSession ? m_pGameSession->getAppearanceInstanceFactory() : nullptr;
    const auto TypeID = static_cast<quint16>(AppearanceTypeID);
    if (!pFactory || !pFactory->hasAppearanceType(zarno::appearances::EAppearanceKind::OBJECT, TypeID)) {
        return;
    }
    const auto& Type = pFactory->appearanceType(zarno::appearances::EAppearanceKind::OBJECT, TypeID);
    // The ID sent on is the type's cyclopediaType, which can differ from the clicked one; a type
    // without it opens nothing.
    if (Type.hasCyclopediaType) {
        Q_EMIT itemInfoDialogRequested(Type.cyclopediaType);
    }
}

void TMonsterDialogController::requestContextMenuForItem(int AppearanceTypeID)
{
    const auto pMenu = TContextMenuController::instance();
    if (!m_pGameSession || !pMenu) {
        return;
    }
    const auto TypeID = static_cast<quint16>(AppearanceTypeID);
    const auto pCharacter = m_pGameSession->getCharacterConfigurationManager();
    const auto pLootList = pCharacter ? pCharacter->getQuickLootBlackWhitelistStorage() : nullptr;
    // Settles both the entry's text and its action when the menu opens; a missing list counts as
    // not listed.
    const bool OnList = pLootList && pLootList->contains(TypeID);
    // The menu instance is shared, so entries of an earlier use are removed before the new one is
    // added.
    pMenu->clearEntries();
    TContextMenuEntryItem* pEntry = pMenu->addEntry(
        qtTrId(OnList ? "context_remove_from_loot_blackwhitelist" : "context_add_to_loot_blackwhitelist"));
    const int ActionType = OnList ? input::GAMEACTION_RemoveFromBlackWhitelist : input::GAMEACTION_AddToBlackWhitelist;
    // The click comes after this method has returned, so the lambda copies its values. Passing
    // this as context ends the connection when the controller is destroyed.
    connect(pEntry, &TContextMenuEntryItem::triggered, this, [this, ActionType, TypeID] {
        Q_EMIT publishGameAction(
            std::make_shared<zarno::input::TGameActionToggleBlackWhitelistStatus>(ActionType, TypeID));
    });
    pMenu->show();
}

void TMonsterDialogController::requestOpenBestiaryTrackerWidget()
{
    // Needs no session, since it only publishes an action.
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionToggleWidget>(BestiaryTrackerWidgetType));
}

void TMonsterDialogController::requestToggleBestiaryTracking()
{
    if (!m_pGameSession || !m_pSingleMonster) {
        return;
    }
    if (const auto pHandler = m_pGameSession->getBestiaryTrackerProtocolMessageHandler()) {
        // Sends the opposite of the current state: false for a tracked race, true for an untracked
        // one. Nothing is flipped locally; QML updates when the tracker storage signals its
        // change.
        pHandler->trackBestiaryRace(
            static_cast<zarno::cyclopedia::TMonsterRaceID>(m_pSingleMonster->raceID()), !isMonsterTracked());
    }
}

} // namespace zarno::gamewindow
