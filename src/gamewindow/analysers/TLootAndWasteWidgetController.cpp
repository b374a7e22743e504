/*
 * Joins the QML widget of one analyser, loot or waste, to the gain and waste storage of the
 * current character. connectToGameSession wires the storage signals to slots: item changes reach
 * rebuildItems through a short timer, metric changes rebuild the graph points, and option changes
 * only tell the view to call its getters again, which read the storage afresh. Input from menus
 * and the target dialog goes the other way, into the storage and not into members here. Session
 * and premium time storage are set separately, in either order, and each may be null.
 */
#include "gamewindow/analysers/TLootAndWasteWidgetController.h"

#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "config/widgets/TSidebarOptions.h"
#include "cyclopedia/analysers/TGainWasteStorage.h"
#include "cyclopedia/analysers/TItemPriceStorage.h"
#include "gamewindow/GamewindowLogging.h"
#include "shared/text/NumberSearchTexts.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gamewindow/shell/TGenericEnterTextDialogController.h"
#include "gamewindow/sidebars/SidebarWidgetOptionsAccess.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "sessioninterface/IGameSession.h"
#include "shared/SaturatingNumbers.h"

#include <QVector2D>

#include <exception>

namespace zarno::gamewindow {

namespace {

const QUrl LootAndWasteWidgetDocument(QStringLiteral("qrc:/qml/LootAndWasteWidget.qml"));
constexpr const char* LootAndWasteWidgetName = "Loot and waste";
// The target is typed in whole gold pieces per hour.
constexpr unsigned LootAndWasteTargetDigits = 9;

// Slots and menu entries are reached from Qt's event loop: a failure is logged and the widget stays as it was.
template <typename TCall> void guardedLootAndWasteCall(const char* pWhat, TCall&& Call)
{
    // Only types derived from std::exception are caught, so code passed in here has to throw such
    // types. pWhat serves just as text for the log line.
    try {
        Call();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Loot and waste widget:" << pWhat << "failed:" << Error.what();
    }
}

} // namespace

// The mode is fixed for the life of the object, so the dialog texts can be chosen once, here. Any
// value other than Waste takes the loot side, as in the other tests of m_Mode.
TLootAndWasteWidgetController::TLootAndWasteWidgetController(
    int Mode, QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(LootAndWasteWidgetDocument, pGameWindowQuickItem, pQmlEngine)
    , m_Mode(Mode)
    , m_pGaugeTargetDialog(std::make_shared<TGenericEnterTextDialogController>(
          Mode == Waste ? qtTrId("waste_gaugetarget_caption") : qtTrId("loot_gaugetarget_caption"),
          Mode == Waste ? qtTrId("waste_gaugetarget_description") : qtTrId("loot_gaugetarget_description"),
          LootAndWasteTargetDigits, pQmlEngine, pGameWindowQuickItem))
{
    // The QML side reaches this object through the widgetController property; without an item
    // there is nothing to carry it, hence the test.
    if (auto* pItem = widgetQuickItem()) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
    m_OwnConnections.add(connect(m_pGaugeTargetDialog.get(), &TGenericEnterTextDialogController::textEntered, this,
        &TLootAndWasteWidgetController::onGaugeTargetValueChanged));
    // Single shot, so that one start leads to one rebuild; a repeating timer would rebuild the
    // grid every millisecond.
    m_RebuildTimer.setSingleShot(true);
    m_RebuildTimer.setInterval(1);
    m_OwnConnections.add(connect(&m_RebuildTimer, &QTimer::timeout, this, [this] {
        guardedLootAndWasteCall("rebuilding the items", [this] { rebuildItems(); });
    }));
}

// Connections are cut before the members go. QObject's own destructor would cut them too, but it
// runs after the members are destroyed, and a signal arriving in between would call a slot on a
// half-destroyed controller.
TLootAndWasteWidgetController::~TLootAndWasteWidgetController()
{
    m_GameSessionConnections.disconnectAll();
    m_PremiumConnections.disconnectAll();
    m_OwnConnections.disconnectAll();
    m_RebuildTimer.stop();
}

// Moves the widget to another session, or to none when the pointer is null. The order matters:
// drop what belongs to the old session, store the new one, connect, then pull the current state
// once, since changes made before the connections existed were not heard.
void TLootAndWasteWidgetController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // A menu or a target question opened for the old session must not act on the new one.
    if (const auto pMenu = TContextMenuController::instance()) {
        pMenu->clearEntries();
    }
    m_pGaugeTargetDialog->closeDialog();
    // Cut before the session is replaced, so that the previous storage can no longer trigger slots
    // that would then read from the new session.
    m_GameSessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    // Stored before anything is read, because gainWasteStorage() and the slots called further down
    // find their data through m_pGameSession.
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession) {
        // Nothing of the old session stays on show.
        m_ItemModel.mergeEntries({});
        // gainWasteStorage() is null now, so this leaves the graph without points and makes the
        // view read the totals again, which come out as "0".
        onItemsMetricsChanged();
        // Emitted directly, because onCharacterBasedLootWasteOptionsChanged returns early when
        // there is no session and the gauge and graph would not be told.
        Q_EMIT characterBasedWidgetOptionsChanged();
        return;
    }
    const auto pManager = m_pGameSession->getCharacterConfigurationManager();
    if (pManager) {
        using zarno::cyclopedia::TGainWasteStorage;
        const auto pGainWaste = pManager->getGainWasteStorage();
        if (pGainWaste) {
            m_GameSessionConnections.add(connect(pGainWaste.get(),
                m_Mode == Waste ? &TGainWasteStorage::wastedItemsChanged : &TGainWasteStorage::lootedItemsChanged,
                this, &TLootAndWasteWidgetController::onItemsChanged));
        }
        // A price edited by the user takes the same path as a new item, so both end in one delayed
        // rebuild of the grid.
        if (const auto pPrices = pManager->getItemPriceStorage()) {
            m_GameSessionConnections.add(
                connect(pPrices.get(), &zarno::cyclopedia::TItemPriceStorage::configurationChangedFromUserInput, this,
                    &TLootAndWasteWidgetController::onItemsChanged));
        }
        if (pGainWaste) {
            m_GameSessionConnections.add(connect(pGainWaste.get(),
                m_Mode == Waste ? &TGainWasteStorage::wastedItemsMetricsChanged
                                : &TGainWasteStorage::lootedItemsMetricsChanged,
                this, &TLootAndWasteWidgetController::onItemsMetricsChanged));
            m_GameSessionConnections.add(connect(pGainWaste.get(),
                &TGainWasteStorage::configurationChangedFromUserInput, this,
                &TLootAndWasteWidgetController::onCharacterBasedLootWasteOptionsChanged));
        }
        // The session may be connected before the character's configuration is loaded. In that
        // case the option update at the end of this method does nothing, and this signal brings it
        // later.
        m_GameSessionConnections.add(connect(pManager.get(),
            &zarno::config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
            &TLootAndWasteWidgetController::onCharacterBasedLootWasteOptionsChanged));
    }
    m_pSidebarOptions = sidebarOptionsOfSession(m_pGameSession);
    if (m_pSidebarOptions) {
        const auto Changed = m_Mode == Waste ? &zarno::config::TSidebarOptions::wasteAnalyserWidgetOptionsChanged
                                             : &zarno::config::TSidebarOptions::lootAnalyserWidgetOptionsChanged;
        m_GameSessionConnections.add(
            connect(m_pSidebarOptions.get(), Changed, this, &TLootAndWasteWidgetController::onWidgetOptionsChanged));
    }
    // Called directly and not through the timer, so the grid is already filled when this method
    // returns. A timer still running from before does no harm, as rebuildItems looks up the
    // storage again.
    guardedLootAndWasteCall("rebuilding the items", [this] { rebuildItems(); });
    onItemsMetricsChanged();
    onCharacterBasedLootWasteOptionsChanged();
    onWidgetOptionsChanged();
    Q_EMIT gainWasteValueChanged();
}

void TLootAndWasteWidgetController::setPremiumTimeStorage(
    std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    // Premium connections have a manager of their own, so that a change of session, which clears
    // m_GameSessionConnections, leaves them in place.
    m_PremiumConnections.disconnectAll();
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_pPremiumTimeStorage) {
        // Gauge and graph hide and show at once as premium time ends and starts; the stored options stay.
        m_PremiumConnections.add(connect(m_pPremiumTimeStorage.get(),
            &zarno::game::TPremiumTimeStorage::premiumTimeChanged, this,
            &TLootAndWasteWidgetController::characterBasedWidgetOptionsChanged));
    }
    Q_EMIT characterBasedWidgetOptionsChanged();
}

// Walks from session to configuration manager to storage on each call and keeps no copy, so
// callers follow a session change by themselves. The result is null if any step is missing, and
// each caller has to test it.
std::shared_ptr<zarno::cyclopedia::TGainWasteStorage> TLootAndWasteWidgetController::gainWasteStorage() const
{
    if (!m_pGameSession) {
        return nullptr;
    }
    const auto pManager = m_pGameSession->getCharacterConfigurationManager();
    return pManager ? pManager->getGainWasteStorage() : nullptr;
}

QString TLootAndWasteWidgetController::gainWasteValueString() const
{
    const auto pStorage = gainWasteStorage();
    if (!pStorage) {
        return QStringLiteral("0");
    }
    // Metrics is a reference into the storage; the local pStorage keeps that object alive until
    // the text is made.
    const auto& Metrics = m_Mode == Waste ? pStorage->wastedItemsMetrics : pStorage->lootedItemsMetrics;
    return makeNumberSearchTextU64(Metrics.totalValue);
}

QString TLootAndWasteWidgetController::gainWastePerHourString() const
{
    // Converting a double outside the range of quint64, a negative one for instance, with a plain
    // cast is undefined in C++, hence clampedFromDouble.
    return makeNumberSearchTextU64(zarno::shared::clampedFromDouble<quint64>(gainWastePerHour()));
}

double TLootAndWasteWidgetController::gainWastePerHour() const
{
    const auto pStorage = gainWasteStorage();
    if (!pStorage) {
        return 0.0;
    }
    return m_Mode == Waste ? pStorage->wastedItemsMetrics.valuePerHour : pStorage->lootedItemsMetrics.valuePerHour;
}

// Ends in an underscore because a text name follows it; imagePrefix gives the same word without
// one.
QString TLootAndWasteWidgetController::translationPrefix() const
{
    return m_Mode == Waste ? QStringLiteral("waste_") : QStringLiteral("loot_");
}

QString TLootAndWasteWidgetController::imagePrefix() const
{
    return m_Mode == Waste ? QStringLiteral("waste") : QStringLiteral("loot");
}

bool TLootAndWasteWidgetController::isPremium() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

// The stored wish alone, whatever the premium state. The menus use it for their check marks, while
// isGaugeVisible adds the premium test, so the mark can be set while the gauge is hidden.
bool TLootAndWasteWidgetController::gaugeOption() const
{
    const auto pStorage = gainWasteStorage();
    return pStorage && (m_Mode == Waste ? pStorage->wasteGaugeVisible : pStorage->gainGaugeVisible);
}

bool TLootAndWasteWidgetController::graphOption() const
{
    const auto pStorage = gainWasteStorage();
    return pStorage && (m_Mode == Waste ? pStorage->wasteGraphVisible : pStorage->gainGraphVisible);
}

bool TLootAndWasteWidgetController::isGaugeVisible() const
{
    return isPremium() && gaugeOption();
}

bool TLootAndWasteWidgetController::isGraphVisible() const
{
    return isPremium() && graphOption();
}

double TLootAndWasteWidgetController::gaugeTargetValue() const
{
    const auto pStorage = gainWasteStorage();
    if (!pStorage) {
        return 0.0;
    }
    return m_Mode == Waste ? pStorage->wasteGaugeTarget : pStorage->gainGaugeTarget;
}

QString TLootAndWasteWidgetController::gaugeTargetValueString() const
{
    return makeNumberSearchTextU64(zarno::shared::clampedFromDouble<quint64>(gaugeTargetValue()));
}

// Writes to the storage and emits nothing itself. The view hears of the change by way of the
// storage's configurationChangedFromUserInput, which connectToGameSession ties to
// onCharacterBasedLootWasteOptionsChanged.
void TLootAndWasteWidgetController::setGaugeOption(bool Visible)
{
    if (const auto pStorage = gainWasteStorage()) {
        m_Mode == Waste ? pStorage->setWasteGaugeVisible(Visible) : pStorage->setGainGaugeVisible(Visible);
    }
}

void TLootAndWasteWidgetController::setGraphOption(bool Visible)
{
    if (const auto pStorage = gainWasteStorage()) {
        m_Mode == Waste ? pStorage->setWasteGraphVisible(Visible) : pStorage->setGainGraphVisible(Visible);
    }
}

// Starting a running QTimer restarts it, so a burst is folded together: if ten items arrive in one
// pass of the event loop, the grid is rebuilt once, after the tenth.
void TLootAndWasteWidgetController::onItemsChanged()
{
    m_RebuildTimer.start();
}

// Has no guard of its own, so callers wrap it in guardedLootAndWasteCall. Without a storage the
// grid is left alone; emptying it when the session ends is done in connectToGameSession.
void TLootAndWasteWidgetController::rebuildItems()
{
    const auto pStorage = gainWasteStorage();
    if (!pStorage) {
        return;
    }
    m_ItemModel.mergeEntries(
        pStorage->getItemsOfLastHour(m_Mode == Waste ? pStorage->wastedEntries() : pStorage->lootedEntries()));
}

// Rebuilds the graph points from scratch. The signal is sent outside the guarded part, so totals
// and value per hour are refreshed even if computing the graph throws.
void TLootAndWasteWidgetController::onItemsMetricsChanged()
{
    guardedLootAndWasteCall("drawing the graph", [this] {
        m_History.clear();
        if (const auto pStorage = gainWasteStorage()) {
            const auto Values = pStorage->computeItemsGraph(
                m_Mode == Waste ? pStorage->wastedEntries() : pStorage->lootedEntries(), m_GraphMaxY);
            const auto Count = static_cast<int>(Values.size());
            for (int I = 0; I < Count; ++I) {
                // Only y is taken from the computed value; x is counted back from the end. With
                // three values the points lie at x = -3, -2 and -1, so the last one is at -1
                // whatever the count, and 0 is not used.
                m_History.append(QVariant::fromValue(
                    QVector2D(static_cast<float>(I - Count), static_cast<float>(Values[static_cast<size_t>(I)].y()))));
            }
        }
    });
    Q_EMIT gainWasteValueChanged();
}

void TLootAndWasteWidgetController::onGaugeTargetValueChanged(QString TargetValueString)
{
    guardedLootAndWasteCall("taking the gauge target", [this, &TargetValueString] {
        bool IsNumber = false;
        const double Target = TargetValueString.toDouble(&IsNumber);
        const auto pStorage = gainWasteStorage();
        if (!IsNumber || !pStorage) {
            return;
        }
        m_Mode == Waste ? pStorage->setWasteGaugeTarget(Target) : pStorage->setGainGaugeTarget(Target);
    });
}

// Holds the signal back until the character's configuration is loaded, so the view is not sent to
// read options that are not there yet.
void TLootAndWasteWidgetController::onCharacterBasedLootWasteOptionsChanged()
{
    if (!m_pGameSession) {
        return;
    }
    const auto pManager = m_pGameSession->getCharacterConfigurationManager();
    if (pManager && pManager->isConfigurationLoaded()) {
        Q_EMIT characterBasedWidgetOptionsChanged();
    }
}

void TLootAndWasteWidgetController::openGaugeTargetDialog()
{
    if (!m_pGameSession) {
        return;
    }
    // Turned into an integer first because QString::number on a double switches to exponent form
    // by default: 2500000.0 would appear in the input field as "2.5e+06" instead of "2500000".
    m_pGaugeTargetDialog->showWithText(QString::number(zarno::shared::clampedFromDouble<qint32>(gaugeTargetValue())));
}

// Resets only the half of the storage that belongs to this mode, so resetting the loot analyser
// makes no call for the wasted items, and the other way round.
void TLootAndWasteWidgetController::resetKind()
{
    if (const auto pStorage = gainWasteStorage()) {
        m_Mode == Waste ? pStorage->resetWastedItems() : pStorage->resetLootedItems();
    }
    m_GraphMaxY = 1.0;
}

// Only hands the request on as a game action. It is what the gauge and graph entries of the
// configuration menu do for a player without premium time, in place of changing the option.
void TLootAndWasteWidgetController::publishOpenStore()
{
    zarno::store::TStoreOpenParameters Parameters;
    Parameters.kind = 1;
    Parameters.categoryKind = 0;
    Parameters.name = QString();
    Parameters.filterTag = QString();
    Parameters.serviceKind = -1;
    Parameters.offerId = 0;
    Parameters.sortOrder = 0;
    Parameters.source = 0;
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenStore>(Parameters));
}

// Fills the shared context menu, which is why old entries are cleared first. Besides the menu and
// a session it needs the premium time storage, as the entries depend on it; if one is missing no
// menu appears.
void TLootAndWasteWidgetController::requestConfigurationContextMenu()
{
    guardedLootAndWasteCall("showing the menu", [this] {
        const auto pMenu = TContextMenuController::instance();
        if (!pMenu || !m_pGameSession || !m_pPremiumTimeStorage) {
            return;
        }
        // Premium is read once, as the menu is built.
        const bool Premium = isPremium();
        pMenu->clearEntries();
        connect(pMenu->addEntry(m_Mode == Waste ? qtTrId("waste_reset") : qtTrId("loot_reset"), QString()),
            &TContextMenuEntryItem::triggered, this,
            [this] { guardedLootAndWasteCall("resetting", [this] { resetKind(); }); });
        pMenu->addSeparator();
        // Without premium time this entry is left out altogether, whereas the gauge and graph
        // entries stay and carry a premium note.
        if (Premium) {
            connect(pMenu->addEntry(
                        m_Mode == Waste ? qtTrId("waste_set_gauge_target") : qtTrId("loot_set_gauge_target"), QString()),
                &TContextMenuEntryItem::triggered, this,
                [this] { guardedLootAndWasteCall("asking for the target", [this] { openGaugeTargetDialog(); }); });
        }
        // The second argument of addEntry, the shortcut text, is used here to show the premium
        // note beside the entry.
        const QString Shortcut = Premium ? QString() : qtTrId("context_premium_feature");
        auto* pGauge
            = pMenu->addEntry(m_Mode == Waste ? qtTrId("waste_show_gauge") : qtTrId("loot_show_gauge"), Shortcut);
        pGauge->setCheckable(true);
        pGauge->setChecked(gaugeOption());
        // Connected after setChecked on purpose: the other way round, setting the initial mark
        // could already raise toggled and write the option or open the store before the player has
        // clicked.
        connect(pGauge, &TContextMenuEntryItem::toggled, this, [this, Premium](bool Checked) {
            guardedLootAndWasteCall("switching the gauge", [this, Premium, Checked] {
                // Premium is the value captured when the menu was built, so a click does what the
                // entry promised even if premium time started or ended while the menu was open.
                Premium ? setGaugeOption(Checked) : publishOpenStore();
            });
        });
        auto* pGraph
            = pMenu->addEntry(m_Mode == Waste ? qtTrId("waste_show_graph") : qtTrId("loot_show_graph"), Shortcut);
        pGraph->setCheckable(true);
        pGraph->setChecked(graphOption());
        connect(pGraph, &TContextMenuEntryItem::toggled, this, [this, Premium](bool Checked) {
            guardedLootAndWasteCall("switching the graph", [this, Premium, Checked] {
                Premium ? setGraphOption(Checked) : publishOpenStore();
            });
        });
        pMenu->show();
    });
}

// Offers the target and the gauge switch only. Unlike requestConfigurationContextMenu it does not
// look at premium time, so the switch writes the option directly.
void TLootAndWasteWidgetController::requestGaugeContextMenu()
{
    guardedLootAndWasteCall("showing the gauge menu", [this] {
        const auto pMenu = TContextMenuController::instance();
        if (!pMenu || !m_pGameSession) {
            return;
        }
        pMenu->clearEntries();
        connect(pMenu->addEntry(
                    m_Mode == Waste ? qtTrId("waste_set_gauge_target") : qtTrId("loot_set_gauge_target"), QString()),
            &TContextMenuEntryItem::triggered, this,
            [this] { guardedLootAndWasteCall("asking for the target", [this] { openGaugeTargetDialog(); }); });
        auto* pGauge
            = pMenu->addEntry(m_Mode == Waste ? qtTrId("waste_show_gauge") : qtTrId("loot_show_gauge"), QString());
        pGauge->setCheckable(true);
        pGauge->setChecked(gaugeOption());
        connect(pGauge, &TContextMenuEntryItem::toggled, this, [this](bool Checked) {
            guardedLootAndWasteCall("switching the gauge", [this, Checked] { setGaugeOption(Checked); });
        });
        pMenu->show();
    });
}

// The counterpart for the graph, with a single entry. Here too the mark is set before toggled is
// connected, so that building the menu changes nothing.
void TLootAndWasteWidgetController::requestGraphContextMenu()
{
    guardedLootAndWasteCall("showing the graph menu", [this] {
        const auto pMenu = TContextMenuController::instance();
        if (!pMenu || !m_pGameSession) {
            return;
        }
        pMenu->clearEntries();
        auto* pGraph
            = pMenu->addEntry(m_Mode == Waste ? qtTrId("waste_show_graph") : qtTrId("loot_show_graph"), QString());
        pGraph->setCheckable(true);
        pGraph->setChecked(graphOption());
        connect(pGraph, &TContextMenuEntryItem::toggled, this, [this](bool Checked) {
            guardedLootAndWasteCall("switching the graph", [this, Checked] { setGraphOption(Checked); });
        });
        pMenu->show();
    });
}

// Starts from the stored options, passes them through withWidgetSize together with this widget and
// writes the result back under the mode's own entry, so the loot and waste widgets keep separate
// layouts.
void TLootAndWasteWidgetController::saveWidgetOptions()
{
    guardedWidgetOptionsCall(LootAndWasteWidgetName, "saving its options", [this] {
        if (!m_pSidebarOptions) {
            return;
        }
        if (m_Mode == Waste) {
            m_pSidebarOptions->setWasteAnalyserWidgetOptions(
                withWidgetSize(m_pSidebarOptions->getWasteAnalyserWidgetOptions(), *this));
        } else {
            m_pSidebarOptions->setLootAnalyserWidgetOptions(
                withWidgetSize(m_pSidebarOptions->getLootAnalyserWidgetOptions(), *this));
        }
    });
}

// Runs once when a session is connected and again whenever this mode's options change. Only the
// content height and the maximized state are applied.
void TLootAndWasteWidgetController::onWidgetOptionsChanged()
{
    guardedWidgetOptionsCall(LootAndWasteWidgetName, "applying its options", [this] {
        if (!m_pSidebarOptions) {
            return;
        }
        const auto Options = m_Mode == Waste ? m_pSidebarOptions->getWasteAnalyserWidgetOptions()
                                             : m_pSidebarOptions->getLootAnalyserWidgetOptions();
        setInitialContentHeightAndMaximized(Options.contentHeight, Options.contentMaximized);
    });
}

} // namespace zarno::gamewindow
