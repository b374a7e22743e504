/*
 * Keeps a list of bar controllers in step with the client options for one place of the window. The
 * constructor picks the place's location table, connects to the options' change signal and
 * publishes the manager to QML, but builds no bars; they come with
 * restoreLastAktionBarConfiguration or the first option change. User input takes a detour through
 * the options: a lock click or toggle action writes an option, and the change signal leads back to
 * updateActionBars, which adds and removes bars. The session and the save flag are stored as well
 * as forwarded, so a bar made later starts with the same state.
 */
#include "gamewindow/options/TActionBarManager.h"

#include "config/TClientOptions.h"
#include "config/hotkeys/ActionBarLocationTables.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/options/TActionBarController.h"
#include "gameactions/actions/client/TGameActionToggleActionBar.h"
#include "gameactions/actions/client/TGameActionToggleActionBars.h"
#include "sessioninterface/IGameSession.h"

#include <QVariant>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace zarno::gamewindow {

namespace {

// An insert is dropped if its option or its position is already in the bimap, so both sides of
// Pairs must be free of duplicates. A repeated position would leave the later option without an
// entry.
TActionBarManager::TPlaceTable makePlaceTable(
    std::initializer_list<std::pair<zarno::config::EClientOption, TActionBarManager::EActionBarPosition>> Pairs)
{
    TActionBarManager::TPlaceTable Table;
    for (const auto& [Option, Position] : Pairs) {
        Table.insert({ Option, Position });
    }
    return Table;
}

// The manager keeps the returned address for its whole life, so the three table functions must
// return references to objects that live at least as long.
const TActionBarManager::TLocationTable* locationTableOfPosition(int Position)
{
    switch (Position) {
    case TActionBarManager::Bottom:
        return &TActionBarManager::bottomLocationTable();
    case TActionBarManager::Left:
        return &TActionBarManager::leftLocationTable();
    case TActionBarManager::Right:
        return &TActionBarManager::rightLocationTable();
    default:
        throw std::invalid_argument("Position is not a valid action bar position");
    }
}

// Searches from the bar side of each table, where second is the show option. All three places are
// searched, so a hit does not mean that the calling manager owns the bar; handleGameAction tests
// ownsActionBar first, which also keeps it from reaching the throw below.
zarno::config::EClientOption showOptionOfActionBar(quint8 ActionBarId)
{
    for (const TActionBarManager::TLocationTable* pTable : { &TActionBarManager::bottomLocationTable(),
             &TActionBarManager::leftLocationTable(), &TActionBarManager::rightLocationTable() }) {
        const auto Found = pTable->right.find(ActionBarId);
        if (Found != pTable->right.end()) {
            return Found->second;
        }
    }
    throw std::invalid_argument("ActionbarID is not manged by any TActionBarManager");
}

// Depth-first search: a child is tested, then its whole subtree, before the next sibling. pItem
// itself is not tested, and null is the answer both for a null start and for a tree without a
// match.
QQuickItem* findActionBarContainer(QQuickItem* pItem)
{
    if (pItem == nullptr) {
        return nullptr;
    }
    for (QQuickItem* pChild : pItem->childItems()) {
        if (pChild->objectName() == QLatin1String("actionBarContainer")) {
            return pChild;
        }
        if (QQuickItem* pFound = findActionBarContainer(pChild)) {
            return pFound;
        }
    }
    return nullptr;
}

} // namespace

const TActionBarManager::TLocationTable& TActionBarManager::bottomLocationTable()
{
    return zarno::config::bottomActionBarLocationTable();
}

const TActionBarManager::TLocationTable& TActionBarManager::leftLocationTable()
{
    return zarno::config::leftActionBarLocationTable();
}

const TActionBarManager::TLocationTable& TActionBarManager::rightLocationTable()
{
    return zarno::config::rightActionBarLocationTable();
}

const TActionBarManager::TPlaceTable& TActionBarManager::showAllTable()
{
    using namespace zarno::config;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Each position needs an entry, because showAllOption reads the table with at(), which
    // throws on a missing key.
    static const TPlaceTable Table
        = makePlaceTable({ { actionBarsShowBottom, Bottom }, { actionBarsShowLeft, Left }, { actionBarsShowRight, Right } });
    return Table;
}

const TActionBarManager::TPlaceTable& TActionBarManager::lockTable()
{
    using namespace zarno::config;
    static const TPlaceTable Table = makePlaceTable(
        { { actionBarBottomLocked, Bottom }, { actionBarLeftLocked, Left }, { actionBarRightLocked, Right } });
    return Table;
}

TActionBarManager::TActionBarManager(QQuickItem* pContainerItem, QQmlEngine* pQmlEngine, QQuickItem* pGameWindowItem,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
    std::shared_ptr<zarno::chat::TChatModeManager> pChatModeManager,
    std::shared_ptr<zarno::input::TEventFilterManager> pEventFilterManager,
    zarno::game::TSpellInfoStorage* pSpellInfoStorage,
    zarno::game::TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage, int Position)
    : m_pContainerItem(pContainerItem)
    , m_pQmlEngine(pQmlEngine)
    , m_pGameWindowItem(pGameWindowItem)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pChatModeManager(std::move(pChatModeManager))
    , m_pEventFilterManager(std::move(pEventFilterManager))
    , m_pSpellInfoStorage(pSpellInfoStorage)
    , m_pPassiveAbilityInfoStorage(pPassiveAbilityInfoStorage)
    , m_Position(static_cast<EActionBarPosition>(Position))
    , m_Vertical(Position == Left || Position == Right)
    , m_pLocationTable(locationTableOfPosition(Position))
{
    // An invalid position has already thrown in the initializer list, so a failed construction
    // leaves no connection and no QML property behind.
    if (m_pClientOptions) {
        auto* pOptions = m_pClientOptions.get();
        // Passed on at every change of the action bar options, whether or not the lock itself
        // differs, so a listener has to read locked() again.
        m_OptionConnections.add(connect(pOptions, &zarno::config::TClientOptions::actionBarsOptionsChanged, this,
            &TActionBarManager::lockedChanged));
        m_OptionConnections.add(connect(pOptions, &zarno::config::TClientOptions::actionBarsOptionsChanged, this,
            &TActionBarManager::onActionBarsOptionsChanged));
    }
    if (m_pContainerItem) {
        m_pContainerItem->setProperty("controller", QVariant::fromValue<QObject*>(this));
    }
}

TActionBarManager::~TActionBarManager()
{
    // The container can outlive the manager, and QML would then hold a pointer to a destroyed
    // object. The QPointer is null if the item went first.
    if (m_pContainerItem) {
        m_pContainerItem->setProperty("controller", QVariant::fromValue<QObject*>(nullptr));
    }
    // The options are cut off before the bars are dropped, so that an option change can no longer
    // reach updateActionBars during teardown.
    m_OptionConnections.disconnectAll();
    for (const auto& pBar : m_ActionBars) {
        // actionBars() hands out shared pointers, so a bar can live on after the clear below; its
        // signals must not reach this manager any more.
        disconnect(pBar.get(), nullptr, this, nullptr);
    }
    m_ActionBars.clear();
}

quint8 TActionBarManager::actionBarIdForClientOption(zarno::config::EClientOption Option)
{
    return zarno::config::actionBarIdForShowOption(Option);
}

bool TActionBarManager::isActionBarInLocation(quint8 ActionBarId, const TLocationTable& Table)
{
    return Table.right.find(ActionBarId) != Table.right.end();
}

bool TActionBarManager::locked() const
{
    // Without options the place counts as unlocked.
    return m_pClientOptions && m_pClientOptions->getBoolOption(lockedOption());
}

void TActionBarManager::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // Stored first, because addActionBar hands the stored session to bars that are made later.
    m_pGameSession = std::move(pGameSession);
    for (const auto& pBar : m_ActionBars) {
        pBar->setGameSession(m_pGameSession);
    }
}

void TActionBarManager::updateWithTimestamp(::shared::TMilliseconds Timestamp)
{
    // The loop runs over the member itself, so a bar's update must not add or remove bars.
    for (const auto& pBar : m_ActionBars) {
        pBar->updateWithTimestamp(Timestamp);
    }
}

void TActionBarManager::restoreLastAktionBarConfiguration()
{
    // Builds the bars from the current option values without waiting for a change signal. A
    // repeated call adds no duplicates, and a failure is logged rather than thrown to the caller.
    onActionBarsOptionsChanged();
}

void TActionBarManager::onActionBarsOptionsChanged()
{
    // Reached from the options' signal: a failure is logged and leaves the bars as they are.
    try {
        updateActionBars();
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "Action bars: the bars of place" << m_Position << "were not updated:" << Error.what();
    }
}

void TActionBarManager::updateActionBars()
{
    if (!m_pClientOptions) {
        return;
    }
    const bool ShowAll = m_pClientOptions->getBoolOption(showAllOption());
    // Every bar of the place is visited, and adding a present bar or removing an absent one does
    // nothing. With show-all on and the options of left bars 4 and 6 on, 4 and 6 are added and 5
    // is skipped. Turning 5 on later appends it, so m_ActionBars then holds 4, 6, 5: the list
    // follows the order of adding, not the ids. With show-all off all bars go, but their own
    // options keep their values and bring the same bars back.
    for (const auto& Entry : m_pLocationTable->left) {
        if (ShowAll && m_pClientOptions->getBoolOption(Entry.first)) {
            addActionBar(Entry.second);
        } else {
            removeActionBar(Entry.second);
        }
    }
}

void TActionBarManager::addActionBar(quint8 ActionBarId)
{
    if (!isActionBarInLocation(ActionBarId, *m_pLocationTable)) {
        return;
    }
    const bool Exists = std::any_of(m_ActionBars.begin(), m_ActionBars.end(),
        [ActionBarId](const auto& pBar) { return pBar->actionBarId() == ActionBarId; });
    // updateActionBars asks for each shown bar at every option change, so an existing controller
    // must be kept with its state instead of getting a twin.
    if (Exists) {
        return;
    }
    QQuickItem* pBarContainer = findActionBarContainer(m_pContainerItem);
    // Without the QML container no bar is made; the next option change tries again.
    if (pBarContainer == nullptr) {
        return;
    }
    auto pBar = std::make_shared<TActionBarController>(ActionBarId, m_Vertical, lockedOption(), m_pClientOptions,
        m_pChatModeManager, m_pEventFilterManager, m_pSpellInfoStorage, m_pPassiveAbilityInfoStorage, ButtonsPerBar,
        m_pQmlEngine, pBarContainer, m_pGameWindowItem);
    // Connected before the session is set, so an action that the bar publishes while taking it
    // over is already passed on.
    connect(pBar.get(), &TActionBarController::publishGameAction, this, &TActionBarManager::publishGameAction);
    m_ActionBars.push_back(pBar);
    pBar->setFirstVisibleButtonIdCanBeSaved(m_FirstVisibleButtonIdCanBeSaved);
    pBar->setGameSession(m_pGameSession);
    // Emitted last, so that listeners who read the count or the bars find the new bar with its
    // session and save flag set.
    Q_EMIT numberOfActionBarsChanged();
}

void TActionBarManager::removeActionBar(quint8 ActionBarId)
{
    if (!isActionBarInLocation(ActionBarId, *m_pLocationTable)) {
        return;
    }
    const auto Found = std::find_if(m_ActionBars.begin(), m_ActionBars.end(),
        [ActionBarId](const auto& pBar) { return pBar->actionBarId() == ActionBarId; });
    if (Found == m_ActionBars.end()) {
        return;
    }
    // Has to come before the erase, which invalidates Found. Another owner may still hold the bar,
    // and it must no longer publish through this place.
    disconnect(Found->get(), &TActionBarController::publishGameAction, this, &TActionBarManager::publishGameAction);
    m_ActionBars.erase(Found);
    Q_EMIT numberOfActionBarsChanged();
}

void TActionBarManager::onLockButtonClicked()
{
    if (m_pClientOptions) {
        // Only the option is flipped; locked() reads it back, and QML hears of it through the
        // connection made in the constructor.
        m_pClientOptions->setBoolOption(lockedOption(), !m_pClientOptions->getBoolOption(lockedOption()));
    }
}

void TActionBarManager::setFirstVisibleButtonIdCanBeSaved(bool CanBeSaved)
{
    // Remembered for bars that addActionBar makes later, then applied to the present ones.
    m_FirstVisibleButtonIdCanBeSaved = CanBeSaved;
    for (const auto& pBar : m_ActionBars) {
        pBar->setFirstVisibleButtonIdCanBeSaved(CanBeSaved);
    }
}

void TActionBarManager::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    try {
        if (m_pClientOptions) {
            if (pGameAction->type() == zarno::input::TGameActionToggleActionBar::Type) {
                const auto* pToggleBar = dynamic_cast<const zarno::input::TGameActionToggleActionBar*>(pGameAction.get());
                // The ownership test lets one place answer: bar 5 is in the left table, so a
                // bottom or right manager ignores the action. If two managers answered, the second
                // would flip the option back.
                if (pToggleBar != nullptr && ownsActionBar(pToggleBar->actionBarId())) {
                    const zarno::config::EClientOption Option = showOptionOfActionBar(pToggleBar->actionBarId());
                    m_pClientOptions->setBoolOption(Option, !m_pClientOptions->getBoolOption(Option));
                }
            } else if (pGameAction->type() == zarno::input::TGameActionToggleActionBars::Type) {
                const auto* pTogglePlace
                    = dynamic_cast<const zarno::input::TGameActionToggleActionBars*>(pGameAction.get());
                if (pTogglePlace != nullptr && pTogglePlace->barGroup() == m_Position) {
                    // Flips only the place's show-all option; the options of the single bars stay
                    // as they are.
                    m_pClientOptions->setBoolOption(showAllOption(), !m_pClientOptions->getBoolOption(showAllOption()));
                }
            }
        }
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "Action bars: a toggle failed:" << Error.what();
    }
    // A copy: a bar may go while the action runs through the bars.
    const std::vector<std::shared_ptr<TActionBarController>> Bars = m_ActionBars;
    // The toggles ran before the copy was taken, so bars they have already added are in it and
    // bars they have already removed are not. Toggle actions are handed on to the bars as well.
    for (const auto& pBar : Bars) {
        pBar->handleGameAction(pGameAction);
    }
}

zarno::config::EClientOption TActionBarManager::lockedOption() const
{
    // The constructor admits only the three known positions, so at() finds an entry.
    return lockTable().right.at(m_Position);
}

zarno::config::EClientOption TActionBarManager::showAllOption() const
{
    return showAllTable().right.at(m_Position);
}

bool TActionBarManager::ownsActionBar(quint8 ActionBarId) const
{
    return isActionBarInLocation(ActionBarId, *m_pLocationTable);
}

} // namespace zarno::gamewindow
