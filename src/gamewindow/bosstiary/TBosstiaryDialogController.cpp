/*
 * Shows the bosstiary page by page. The filter lives in the storage, the page number and page size
 * live here, and a page is cut out of the storage's filtered entries and handed to the bosses
 * model. Filter setters write only to the storage; its signal comes back to
 * onBosstiaryEntriesChanged, which rebuilds the page and tells the view. Restoring a context sets
 * the filter as well, so m_IsRestoringContext keeps that signal from starting another restore.
 * Turning a page stays local and sends no request.
 */
#include "gamewindow/bosstiary/TBosstiaryDialogController.h"

#include "bossbestiary/TBossBestiaryProtocolMessageHandler.h"
#include "bossbestiary/TBosstiaryStorage.h"
#include "cyclopedia/analysers/TBestiaryTrackerProtocolMessageHandler.h"
#include "cyclopedia/analysers/TCreatureTrackerStorage.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionShowMessageDialog.h"
#include "sessioninterface/IGameSession.h"

#include <algorithm>
#include <exception>
#include <variant>

namespace zarno::gamewindow {

namespace {

using zarno::bossbestiary::TBosstiaryFilter;

// Storage signals and QML calls reach the tab through Qt: nothing they throw may travel on.
template <typename TFunction> void runBosstiaryTabSlot(const char* pSlotName, TFunction Function)
{
    // The tab carries on in the state the failed step left behind; the name in the log tells which
    // step it was.
    try {
        Function();
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "The bosstiary tab dropped" << pSlotName << ":" << Error.what();
    }
}

// Takes over the filter part only, as the storage knows nothing of pages. captureContext is its
// mirror, and both must name the same fields. A new switch missing in one of them wouldn't hold:
// setting it raises the storage's signal, which captures and restores the filter and so puts the
// switch back to its default.
TBosstiaryFilter bosstiaryFilterOf(const TBosstiaryCyclopediaContext& Context)
{
    TBosstiaryFilter Filter;
    Filter.searchString = Context.searchString;
    Filter.showBaneBosses = Context.showBaneBosses;
    Filter.showArchfoeBosses = Context.showArchfoeBosses;
    Filter.showNemesisBosses = Context.showNemesisBosses;
    Filter.showNoKillBosses = Context.showNoKillBosses;
    Filter.showFewKillsBosses = Context.showFewKillsBosses;
    Filter.showProwessBosses = Context.showProwessBosses;
    Filter.showExpertiseBosses = Context.showExpertiseBosses;
    Filter.showMasteryBosses = Context.showMasteryBosses;
    return Filter;
}

} // namespace

TBosstiaryDialogController::TBosstiaryDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : ICyclopediaDialogTab(pParent)
    , m_pMessageDialog(std::make_shared<TMessageDialogController>(pQmlEngine, pParentItem, nullptr))
    , m_pBossesModel(new TBossesModel(this))
{
    // The notice's text comes from the server: it is shown as plain text.
    m_pMessageDialog->setMessageDialogTextFormat(TMessageDialogController::PLAIN_TEXT);
    // The notice asks for no decision, so its button has nothing to do but close it.
    m_pMessageDialog->m_CloseOnButtonClick = true;
}

TBosstiaryDialogController::~TBosstiaryDialogController()
{
    // Storage signals run into the bosses model and the message dialog; they are cut off before
    // the members go.
    m_Connections.disconnectAll();
}

void TBosstiaryDialogController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // The free-podium notice may show while the cyclopedia is closed: it was the old character's.
    m_pMessageDialog->closeDialog();
    // Until the old session is disconnected, its storage could still trigger a rebuild, which
    // would then read the new session.
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession) {
        return;
    }
    using TTab = TBosstiaryDialogController;
    if (const auto pStorage = m_pGameSession->getBosstiaryStorage()) {
        using zarno::bossbestiary::TBosstiaryStorage;
        m_Connections.add(connect(
            pStorage.get(), &TBosstiaryStorage::bosstiaryEntriesChanged, this, &TTab::onBosstiaryEntriesChanged));
        m_Connections.add(connect(pStorage.get(), &TBosstiaryStorage::unlockKillRequirementsChanged, this,
            &TTab::onUnlockKillRequirementsChanged));
        m_Connections.add(connect(
            pStorage.get(), &TBosstiaryStorage::bossPointsGrantedChanged, this, &TTab::onBossPointsGrantedChanged));
    }
    if (const auto pCreatures = m_pGameSession->getCreatureTrackerStorage()) {
        // Passed on from signal to signal: the tab keeps no copy, and canTrackMoreBosses asks the
        // storage when the view reads it.
        m_Connections.add(connect(pCreatures.get(), &zarno::cyclopedia::TCreatureTrackerStorage::canTrackMoreBossesChanged,
            this, &TTab::canTrackMoreBossesChanged));
    }
    // Fetches what the storage already held before the connects. The tables go first, so that the
    // rows set by the last call find their requirements and tooltips in place; that call also
    // makes the view read the pages and the filter again.
    onUnlockKillRequirementsChanged();
    onBossPointsGrantedChanged();
    onBosstiaryEntriesChanged();
}

TCyclopediaDialogContext TBosstiaryDialogController::captureContext() const
{
    // Without a storage the context carries a default filter, but still the tab's own page and
    // page size.
    const auto pStorage = m_pGameSession ? m_pGameSession->getBosstiaryStorage() : nullptr;
    const TBosstiaryFilter Filter = pStorage ? pStorage->filter() : TBosstiaryFilter();
    TBosstiaryCyclopediaContext Context;
    Context.searchString = Filter.searchString;
    Context.showBaneBosses = Filter.showBaneBosses;
    Context.showArchfoeBosses = Filter.showArchfoeBosses;
    Context.showNemesisBosses = Filter.showNemesisBosses;
    Context.showNoKillBosses = Filter.showNoKillBosses;
    Context.showFewKillsBosses = Filter.showFewKillsBosses;
    Context.showProwessBosses = Filter.showProwessBosses;
    Context.showExpertiseBosses = Filter.showExpertiseBosses;
    Context.showMasteryBosses = Filter.showMasteryBosses;
    Context.currentPage = m_CurrentPage;
    Context.pageSize = m_BossesPerPage;
    return Context;
}

void TBosstiaryDialogController::restoreContext(TCyclopediaDialogContext CyclopediaContext)
{
    // The frame hands this tab only its own kind; another kind is a caller's fault and throws.
    const auto& Context = std::get<TBosstiaryCyclopediaContext>(CyclopediaContext);
    const auto pStorage = m_pGameSession ? m_pGameSession->getBosstiaryStorage() : nullptr;
    if (!pStorage) {
        return;
    }
    // Has to be set before setFilter: the storage's signal would otherwise enter
    // onBosstiaryEntriesChanged and begin a second restore inside this one.
    m_IsRestoringContext = true;
    try {
        pStorage->setFilter(bosstiaryFilterOf(Context));
        // Filter, then page, then rows: updateBossesModel needs both to cut the page, and falls
        // back to page 1 if the restored page no longer exists under this filter.
        setPagination(Context.currentPage, Context.pageSize);
        updateBossesModel();
    } catch (...) {
        // If the flag stayed set, onBosstiaryEntriesChanged would ignore new lists until the tab
        // is hidden. The error itself goes on to the caller.
        m_IsRestoringContext = false;
        throw;
    }
    // Both signals leave while the flag is still set, so a view that answers by writing a filter
    // value back doesn't set off another restore.
    Q_EMIT pagesChanged();
    Q_EMIT filterChanged();
    m_IsRestoringContext = false;
}

void TBosstiaryDialogController::showDialogTab()
{
    if (!m_pGameSession) {
        return;
    }
    if (const auto pHandler = m_pGameSession->getBossBestiaryProtocolMessageHandler()) {
        // Brings no rows by itself: they appear when the storage reports its entries.
        pHandler->openBosstiary();
    }
}

void TBosstiaryDialogController::hideDialogTab()
{
    // Back to the first page but with the same page size. Since the storage's filter is dropped
    // below as well, a context worth keeping must be captured before the tab is hidden.
    setPagination(1, m_BossesPerPage);
    // Emptied directly, without waiting for a signal from the storage that is cleared last.
    m_pBossesModel->clearItems();
    m_IsRestoringContext = false;
    m_pMessageDialog->closeDialog();
    const auto pStorage = m_pGameSession ? m_pGameSession->getBosstiaryStorage() : nullptr;
    if (pStorage) {
        pStorage->clearEntriesAndFilterQuietly();
    }
}

void TBosstiaryDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    runBosstiaryTabSlot("a game action", [this, &pGameAction] {
        // Many kinds of action may pass through here; only the one for this tab's notice is taken,
        // and null is ignored.
        if (!pGameAction || pGameAction->type() != input::GAMEACTION_ShowBosstiaryMessageDialog) {
            return;
        }
        // Type number and class are checked separately: an action with the right number but
        // another class gives null here and is dropped.
        const auto pShow = std::dynamic_pointer_cast<zarno::input::TGameActionShowMessageDialog>(pGameAction);
        if (pShow) {
            m_pMessageDialog->showMessage(
                qtTrId("bosstiary_free_podium_received"), pShow->message(), okMessageDialogButtons());
        }
    });
}

int TBosstiaryDialogController::numberOfPages() const
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getBosstiaryStorage() : nullptr;
    if (!pStorage) {
        return 1;
    }
    const auto& Filter = pStorage->filter();
    const auto& Requirements = pStorage->unlockKillRequirements();
    const auto& Entries = pStorage->bosstiaryEntries();
    // Counts without building the filtered list. The test has to agree with getFilteredEntries,
    // which supplies the rows, or the page count and the pages drift apart.
    const auto Accepted = std::count_if(Entries.begin(), Entries.end(), [&](const auto& Entry) {
        return zarno::bossbestiary::bosstiaryFilterAccepts(Filter, Entry, Requirements);
    });
    // Rounds up in whole numbers: with 8 bosses a page, 16 accepted give 15 / 8 + 1 = 2 pages and
    // 17 give 16 / 8 + 1 = 3.
    const int Pages = Accepted > 0 && m_BossesPerPage > 0 ? static_cast<int>((Accepted - 1) / m_BossesPerPage + 1) : 0;
    // An empty list still has one page, so page 1 exists whatever the filter leaves.
    return std::max(Pages, 1);
}

void TBosstiaryDialogController::setPagination(int CurrentPage, int BossesPerPage)
{
    // Limited before the cast: page 65536 would otherwise wrap to 0 in 16 bits. Whether the page
    // exists in the current list is not tested here but in updateBossesModel, which callers run
    // next when they ask for a page other than the first.
    m_CurrentPage = static_cast<quint16>(std::clamp(CurrentPage, 1, 0xFFFF));
    // The lower limit matters most, as updateBossesModel divides by the page size. A size of 300
    // becomes 255.
    m_BossesPerPage = static_cast<quint8>(std::clamp(BossesPerPage, 1, 0xFF));
}

void TBosstiaryDialogController::updateBossesModel()
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getBosstiaryStorage() : nullptr;
    if (!pStorage) {
        return;
    }
    // A page past the end leads to the first page, not to the last. This is also what makes the
    // next-page request go round: on page 3 of 3 it asks for 4 and lands on 1.
    if (numberOfPages() < m_CurrentPage) {
        setPagination(1, m_BossesPerPage);
    }
    const auto Accepted = pStorage->getFilteredEntries();
    std::vector<zarno::bossbestiary::TBosstiaryEntry> Page;
    for (std::size_t Position = 0; Position < Accepted.size(); ++Position) {
        // Positions count from 0 and pages from 1. With 8 bosses a page, page 2 takes positions 8
        // to 15: 8 / 8 + 1 and 15 / 8 + 1 are both 2, while 16 / 8 + 1 is 3.
        if (Position / m_BossesPerPage + 1 == static_cast<std::size_t>(m_CurrentPage)) {
            Page.push_back(Accepted[Position]);
        }
    }
    // Also runs with an empty page, so that a filter without matches clears the old rows.
    m_pBossesModel->setItems(Page);
}

void TBosstiaryDialogController::onBosstiaryEntriesChanged()
{
    runBosstiaryTabSlot("a new boss list", [this] {
        // During a restore the change comes from the restore itself, which fills the page and
        // tells the view on its own.
        if (!m_pGameSession || m_IsRestoringContext) {
            return;
        }
        // Capturing and restoring brings the page back within the new list and tells the view both changed.
        const auto Context = captureContext();
        updateBossesModel();
        // Puts the captured page back if it still exists. With page 5 captured and only 2 pages
        // left, the tab ends on page 1.
        restoreContext(Context);
    });
}

void TBosstiaryDialogController::onUnlockKillRequirementsChanged()
{
    runBosstiaryTabSlot("new kill requirements", [this] {
        const auto pStorage = m_pGameSession ? m_pGameSession->getBosstiaryStorage() : nullptr;
        if (pStorage) {
            // The model keeps a copy of its own for the rows, while numberOfPages reads the
            // storage's table.
            m_pBossesModel->setUnlockKillRequirements(pStorage->unlockKillRequirements());
        }
    });
}

void TBosstiaryDialogController::onBossPointsGrantedChanged()
{
    runBosstiaryTabSlot("new boss points", [this] {
        const auto pStorage = m_pGameSession ? m_pGameSession->getBosstiaryStorage() : nullptr;
        if (pStorage) {
            m_pBossesModel->setBossPointsGranted(pStorage->bossPointsGranted());
        }
    });
}

void TBosstiaryDialogController::requestPreviousPage()
{
    runBosstiaryTabSlot("the previous page", [this] {
        // Going back stops at the first page and doesn't go round: on page 1 the request asks for
        // 0, which is raised to 1.
        setPagination(std::max(m_CurrentPage - 1, 1), m_BossesPerPage);
        updateBossesModel();
        Q_EMIT pagesChanged();
    });
}

void TBosstiaryDialogController::requestNextPage()
{
    runBosstiaryTabSlot("the next page", [this] {
        // Steps past the last page on purpose; the update below notices and returns to page 1.
        setPagination(m_CurrentPage + 1, m_BossesPerPage);
        updateBossesModel();
        // Sent after the update, because only then is the page number final.
        Q_EMIT pagesChanged();
    });
}

void TBosstiaryDialogController::requestToggleBosstiaryTracking(int RaceID, bool ShouldTrack)
{
    runBosstiaryTabSlot("a tracking switch", [this, RaceID, ShouldTrack] {
        const auto pHandler
            = m_pGameSession ? m_pGameSession->getBestiaryTrackerProtocolMessageHandler() : nullptr;
        // Only passes the wish on: the row's tracked flag is not touched here, so the view must
        // not take the switch as done.
        if (pHandler) {
            pHandler->trackBestiaryRace(static_cast<zarno::cyclopedia::TMonsterRaceID>(RaceID), ShouldTrack);
        }
    });
}

// The member pointer names the switch to read, so the show getters share one check for session and
// storage. Without either of them a switch reads as false.
bool TBosstiaryDialogController::filterFlag(bool TBosstiaryFilter::*Flag) const
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getBosstiaryStorage() : nullptr;
    return pStorage && pStorage->filter().*Flag;
}

void TBosstiaryDialogController::setFilterFlag(bool TBosstiaryFilter::*Flag, bool Show)
{
    runBosstiaryTabSlot("a filter switch", [this, Flag, Show] {
        const auto pStorage = m_pGameSession ? m_pGameSession->getBosstiaryStorage() : nullptr;
        if (!pStorage) {
            return;
        }
        // The storage announces a changed filter; the tab follows through that signal.
        auto Filter = pStorage->filter();
        // Changed on a copy and handed back whole: the other switches and the search text are
        // kept, and the storage gets to see the difference.
        Filter.*Flag = Show;
        pStorage->setFilter(Filter);
    });
}

QString TBosstiaryDialogController::searchString() const
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getBosstiaryStorage() : nullptr;
    return pStorage ? pStorage->filter().searchString : QString();
}

void TBosstiaryDialogController::setSearchString(const QString& SearchString)
{
    // The text may be captured by reference because the function runs before this method returns.
    runBosstiaryTabSlot("the search text", [this, &SearchString] {
        const auto pStorage = m_pGameSession ? m_pGameSession->getBosstiaryStorage() : nullptr;
        if (!pStorage) {
            return;
        }
        // Starts from the current filter, so that typing doesn't reset the show switches. Each new
        // text takes the same way back through the storage's signal as a switch does.
        auto Filter = pStorage->filter();
        Filter.searchString = SearchString;
        pStorage->setFilter(Filter);
    });
}

bool TBosstiaryDialogController::showBaneBosses() const
{
    return filterFlag(&TBosstiaryFilter::showBaneBosses);
}

void TBosstiaryDialogController::setShowBaneBosses(bool Show)
{
    setFilterFlag(&TBosstiaryFilter::showBaneBosses, Show);
}

bool TBosstiaryDialogController::showArchfoeBosses() const
{
    return filterFlag(&TBosstiaryFilter::showArchfoeBosses);
}

void TBosstiaryDialogController::setShowArchfoeBosses(bool Show)
{
    setFilterFlag(&TBosstiaryFilter::showArchfoeBosses, Show);
}

bool TBosstiaryDialogController::showNemesisBosses() const
{
    return filterFlag(&TBosstiaryFilter::showNemesisBosses);
}

void TBosstiaryDialogController::setShowNemesisBosses(bool Show)
{
    setFilterFlag(&TBosstiaryFilter::showNemesisBosses, Show);
}

bool TBosstiaryDialogController::showNoKillBosses() const
{
    return filterFlag(&TBosstiaryFilter::showNoKillBosses);
}

void TBosstiaryDialogController::setShowNoKillBosses(bool Show)
{
    setFilterFlag(&TBosstiaryFilter::showNoKillBosses, Show);
}

bool TBosstiaryDialogController::showFewKillsBosses() const
{
    return filterFlag(&TBosstiaryFilter::showFewKillsBosses);
}

void TBosstiaryDialogController::setShowFewKillsBosses(bool Show)
{
    setFilterFlag(&TBosstiaryFilter::showFewKillsBosses, Show);
}

bool TBosstiaryDialogController::showProwessBosses() const
{
    return filterFlag(&TBosstiaryFilter::showProwessBosses);
}

void TBosstiaryDialogController::setShowProwessBosses(bool Show)
{
    setFilterFlag(&TBosstiaryFilter::showProwessBosses, Show);
}

bool TBosstiaryDialogController::showExpertiseBosses() const
{
    return filterFlag(&TBosstiaryFilter::showExpertiseBosses);
}

void TBosstiaryDialogController::setShowExpertiseBosses(bool Show)
{
    setFilterFlag(&TBosstiaryFilter::showExpertiseBosses, Show);
}

bool TBosstiaryDialogController::showMasteryBosses() const
{
    return filterFlag(&TBosstiaryFilter::showMasteryBosses);
}

void TBosstiaryDialogController::setShowMasteryBosses(bool Show)
{
    setFilterFlag(&TBosstiaryFilter::showMasteryBosses, Show);
}

// Reads the storage's points table, the source of the rows' tooltips too, so the texts beside the
// filters and in the list agree. Without a storage the text is empty.
QString TBosstiaryDialogController::rarityTooltip(zarno::bossbestiary::EBossRarity Rarity) const
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getBosstiaryStorage() : nullptr;
    return pStorage ? zarno::bossbestiary::bossRarityTooltip(Rarity, pStorage->bossPointsGranted()) : QString();
}

QString TBosstiaryDialogController::baneTooltip() const
{
    return rarityTooltip(zarno::bossbestiary::Bane);
}

QString TBosstiaryDialogController::archfoeTooltip() const
{
    return rarityTooltip(zarno::bossbestiary::Archfoe);
}

QString TBosstiaryDialogController::nemesisTooltip() const
{
    return rarityTooltip(zarno::bossbestiary::Nemesis);
}

bool TBosstiaryDialogController::canTrackMoreBosses() const
{
    const auto pCreatures = m_pGameSession ? m_pGameSession->getCreatureTrackerStorage() : nullptr;
    // Asks whether one more fits: with one place left it is true, at MaximumTrackedBosses it is
    // false. A missing storage also gives false, so nothing more is offered for tracking.
    return pCreatures && pCreatures->trackedBosses.size() < MaximumTrackedBosses;
}

} // namespace zarno::gamewindow
