/*
 * Feeds the impact widget with damage and healing figures read from the character's
 * TImpactStorage. The storage's change signals are passed on to the view, which then calls the
 * getters again; the damage type list and the graph points are instead rebuilt here and kept until
 * the next change. User input goes the other way, from menu entries and target dialogs to setters
 * on the storage. Gauges and graphs also need premium time, which comes from a separate storage
 * with its own connections. With no session the getters still work and give zeros, false or "0".
 */
#include "gamewindow/analysers/TImpactWidgetController.h"

#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "config/widgets/TSidebarOptions.h"
#include "gamewindow/sidebars/SidebarWidgetOptionsAccess.h"
#include "cyclopedia/analysers/TImpactStorage.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/analysers/DamageListModels.h"
#include "shared/text/NumberSearchTexts.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gamewindow/shell/TGenericEnterTextDialogController.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "sessioninterface/IGameSession.h"
#include "shared/ScaleMaximum.h"
#include <QVector2D>
#include <algorithm>
#include <cmath>
#include <limits>

namespace zarno::gamewindow {

namespace {

const QUrl ImpactWidgetDocument(QStringLiteral("qrc:/qml/ImpactWidget.qml"));
constexpr const char* ImpactWidgetName = "Impact";
// Nine digits fit easily into the 64-bit integer that storeTarget parses the text into.
constexpr unsigned int ImpactTargetInputLength = 9;

// Runs a call and turns a std::exception into a log line naming the step. Many of these calls
// start in slots, and Qt does not support exceptions passing through its signal delivery, so work
// that may throw belongs in here. Whatever followed the throw inside the call is skipped,
// including a closing signal.
template <typename TCall> void guardedImpactWidgetCall(const char* pWhat, TCall&& Call)
{
    try {
        std::forward<TCall>(Call)();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Impact widget:" << pWhat << "failed:" << Error.what();
    }
}

// Rounded up to a whole number and kept within the unsigned 32-bit range.
QString roundedUpImpactText(double Value)
{
    const double Rounded = std::ceil(Value);
    // The negated comparison also catches NaN, which compares false with everything, and sends it
    // to 0 with the negative values. A small positive value such as 0.2 has already become 1 and
    // passes.
    if (!(Rounded > 0.0)) {
        return makeNumberSearchTextU32(0);
    }
    // The limit, 4294967295, is exact in a double. Capping comes before the cast because
    // converting a larger double to quint32 is undefined behaviour. So 12.1 becomes 13, and 5e9
    // becomes 4294967295.
    const double Largest = static_cast<double>(std::numeric_limits<quint32>::max());
    return makeNumberSearchTextU32(static_cast<quint32>(std::min(Rounded, Largest)));
}

// Builds one of the two target dialogs. The caption and description are translation ids, looked up
// once here, so the texts stay in the language that was active when the controller was created.
std::shared_ptr<TGenericEnterTextDialogController> impactTargetDialog(
    const char* pCaption, const char* pDescription, QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
{
    auto pDialog = std::make_shared<TGenericEnterTextDialogController>(
        qtTrId(pCaption), qtTrId(pDescription), ImpactTargetInputLength, pQmlEngine, pParentItem);
    // Matches storeTarget, which accepts whole numbers only.
    pDialog->setIntOnly(true);
    return pDialog;
}

// The target cut to a whole number for the dialog's text.
QString impactTargetText(double Target)
{
    // Zero, negative values and NaN all give "0", so the cast below sees only positive numbers.
    if (!(Target > 0.0)) {
        return QStringLiteral("0");
    }
    // The cap of 1e18 lies below the quint64 maximum of about 1.8e19, which keeps the cast
    // defined. The fraction is dropped, so 99.9 gives "99", whereas dpsTargetValueString would
    // round the same target up to 100.
    return QString::number(static_cast<quint64>(std::min(Target, 1.0e18)));
}

} // namespace

TImpactWidgetController::TImpactWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(ImpactWidgetDocument, pGameWindowQuickItem, pQmlEngine)
    , m_pDpsTargetDialog(impactTargetDialog(
          "impact_dps_target_input_caption", "impact_dps_target_input_description", pQmlEngine, pGameWindowQuickItem))
    , m_pHpsTargetDialog(impactTargetDialog(
          "impact_hps_target_input_caption", "impact_hps_target_input_description", pQmlEngine, pGameWindowQuickItem))
    , m_pTypedDamageProxy(new TSortedTypedDamageModel())
{
    // A single shot with interval 0 fires once control is back in the event loop. Several damage
    // changes within one pass restart the same timer, so the type list is rebuilt once and not
    // once per change.
    m_DamageValuesTimer.setInterval(0);
    m_DamageValuesTimer.setSingleShot(true);
    if (auto* pItem = widgetQuickItem()) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
    // These connections join the controller to its own dialogs and timer, so they last for its
    // whole life and stay in place when the session or the premium storage changes.
    m_Connections.add(connect(m_pDpsTargetDialog.get(), &TGenericEnterTextDialogController::textEntered, this,
        &TImpactWidgetController::onDpsTargetValueSelected));
    m_Connections.add(connect(m_pHpsTargetDialog.get(), &TGenericEnterTextDialogController::textEntered, this,
        &TImpactWidgetController::onHpsTargetValueSelected));
    m_Connections.add(
        connect(&m_DamageValuesTimer, &QTimer::timeout, this, &TImpactWidgetController::onDamageValuesChanged));
}

TImpactWidgetController::~TImpactWidgetController()
{
    // Both dialogs are held by shared pointers that others may have copied, so they are closed
    // explicitly and not left to disappear with this object.
    m_pDpsTargetDialog->closeDialog();
    m_pHpsTargetDialog->closeDialog();
    m_Connections.disconnectAll();
    m_PremiumConnections.disconnectAll();
    m_GameSessionConnections.disconnectAll();
    if (auto* pItem = widgetQuickItem()) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(nullptr));
    }
    // The item has let go of the controller by now, so the view no longer reaches the model
    // through it. The model was created without a parent, and nothing but this line deletes it.
    delete m_pTypedDamageProxy;
    m_pImpactStorage.reset();
    m_pPremiumTimeStorage.reset();
}

void TImpactWidgetController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // A dialog left open would store its target in the new character's storage, since storeTarget
    // uses whichever storage is current when the text arrives.
    m_pDpsTargetDialog->closeDialog();
    m_pHpsTargetDialog->closeDialog();
    // Connections go before the storage is released, so that no signal from the old session
    // reaches a widget that is half switched.
    m_GameSessionConnections.disconnectAll();
    m_pImpactStorage.reset();
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    const auto pConfiguration = m_pGameSession ? m_pGameSession->getCharacterConfigurationManager() : nullptr;
    if (pConfiguration) {
        using TStorage = zarno::cyclopedia::TImpactStorage;
        m_pImpactStorage = pConfiguration->getImpactStorage();
        if (const auto* pStorage = m_pImpactStorage.get()) {
            // Damage changes take the detour through the timer, and damageValuesChanged follows
            // from onDamageValuesChanged once the list is refilled. Healing has no list to
            // rebuild, so its signal is passed straight on.
            m_GameSessionConnections.add(
                connect(pStorage, &TStorage::damageDataChanged, &m_DamageValuesTimer, qOverload<>(&QTimer::start)));
            m_GameSessionConnections.add(
                connect(pStorage, &TStorage::healingDataChanged, this, &TImpactWidgetController::healingValuesChanged));
            m_GameSessionConnections.add(connect(
                pStorage, &TStorage::sessionLengthChanged, this, &TImpactWidgetController::sessionLengthChanged));
            m_GameSessionConnections.add(connect(pStorage, &TStorage::configurationChangedFromUserInput, this,
                &TImpactWidgetController::optionsChanged));
        }
        // Loading a configuration can change the display switches and targets, so the properties
        // tied to optionsChanged are read again.
        m_GameSessionConnections.add(connect(pConfiguration.get(),
            &zarno::config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
            &TImpactWidgetController::optionsChanged));
        if (const auto* pStorage = m_pImpactStorage.get()) {
            m_GameSessionConnections.add(
                connect(pStorage, &TStorage::graphValuesChanged, this, &TImpactWidgetController::onGraphValuesChanged));
            m_GameSessionConnections.add(
                connect(pStorage, &TStorage::allTimeMaxChanged, this, &TImpactWidgetController::allTimeValuesChanged));
        }
        m_pSidebarOptions = pConfiguration->getSidebarOptions();
        if (m_pSidebarOptions) {
            m_GameSessionConnections.add(
                connect(m_pSidebarOptions.get(), &zarno::config::TSidebarOptions::impactAnalyserWidgetOptionsChanged,
                    this, &TImpactWidgetController::onWidgetOptionsChanged));
        }
        // Applies the stored size now, since the connection above reports later changes only. It
        // does nothing if the configuration gave no sidebar options.
        onWidgetOptionsChanged();
    }
    // Sent without a session too, so that the view drops the previous character's figures and
    // reads the zero values instead.
    Q_EMIT damageValuesChanged();
    Q_EMIT healingValuesChanged();
    Q_EMIT sessionLengthChanged();
    Q_EMIT optionsChanged();
    Q_EMIT allTimeValuesChanged();
    onGraphValuesChanged();
}

void TImpactWidgetController::connectToPremiumTimeStorage(
    std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    // The premium storage has its own connection set, so it can be replaced without touching the
    // session's connections, and the other way round.
    m_PremiumConnections.disconnectAll();
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_pPremiumTimeStorage) {
        m_PremiumConnections.add(connect(m_pPremiumTimeStorage.get(),
            &zarno::game::TPremiumTimeStorage::premiumTimeChanged, this, &TImpactWidgetController::optionsChanged));
    }
    // Gauge and graph visibility depend on hasPremium, so a new or removed storage changes them
    // even before it sends a signal.
    Q_EMIT optionsChanged();
}

bool TImpactWidgetController::hasPremium() const
{
    // A missing premium storage counts as no premium.
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

// Chooses between whole-session and recent figures for the rates, maxima, damage types and graph
// span. The sums are session totals in both modes. Without a storage it is false, meaning recent
// figures.
bool TImpactWidgetController::showSessionValues() const
{
    return m_pImpactStorage && m_pImpactStorage->getShowSessionValues();
}

QString TImpactWidgetController::damageSumString() const
{
    return m_pImpactStorage ? makeNumberSearchTextU64(m_pImpactStorage->getSessionDamage()) : QStringLiteral("0");
}

QString TImpactWidgetController::maxDpsString() const
{
    if (!m_pImpactStorage) {
        return QStringLiteral("0");
    }
    return roundedUpImpactText(
        showSessionValues() ? m_pImpactStorage->getSessionMaxDps() : m_pImpactStorage->getRecentMaxDps());
}

double TImpactWidgetController::damagePerSecond() const
{
    if (!m_pImpactStorage) {
        return 0.0;
    }
    return showSessionValues() ? m_pImpactStorage->getSessionDps() : m_pImpactStorage->getRecentDps();
}

QString TImpactWidgetController::dpsString() const
{
    return m_pImpactStorage ? roundedUpImpactText(damagePerSecond()) : QStringLiteral("0");
}

bool TImpactWidgetController::isDpsGaugeVisible() const
{
    // The stored wish and the premium state are kept apart: when premium ends the gauge is hidden,
    // but the wish stays in the storage and counts again once premium returns.
    return m_pImpactStorage && m_pImpactStorage->isDesiredDpsGaugeVisible() && hasPremium();
}

double TImpactWidgetController::dpsTargetValue() const
{
    return m_pImpactStorage ? m_pImpactStorage->getDpsGaugeTargetValue() : 0.0;
}

QString TImpactWidgetController::dpsTargetValueString() const
{
    return m_pImpactStorage ? roundedUpImpactText(dpsTargetValue()) : QStringLiteral("0");
}

bool TImpactWidgetController::isDpsGraphVisible() const
{
    return m_pImpactStorage && m_pImpactStorage->isDesiredDpsGraphVisible() && hasPremium();
}

QString TImpactWidgetController::damageAllTimeMaxString() const
{
    return m_pImpactStorage ? makeNumberSearchTextU64(m_pImpactStorage->getAllTimeMaxDamage()) : QStringLiteral("0");
}

bool TImpactWidgetController::isDamageTypesVisible() const
{
    // Unlike the gauges and graphs, the split by type needs no premium.
    return m_pImpactStorage && m_pImpactStorage->isDesiredDamageTypesVisible();
}

QString TImpactWidgetController::healingSumString() const
{
    return m_pImpactStorage ? makeNumberSearchTextU64(m_pImpactStorage->getSessionHealing()) : QStringLiteral("0");
}

QString TImpactWidgetController::maxHpsString() const
{
    if (!m_pImpactStorage) {
        return QStringLiteral("0");
    }
    return roundedUpImpactText(
        showSessionValues() ? m_pImpactStorage->getSessionMaxHps() : m_pImpactStorage->getRecentMaxHps());
}

double TImpactWidgetController::healingPerSecond() const
{
    if (!m_pImpactStorage) {
        return 0.0;
    }
    return showSessionValues() ? m_pImpactStorage->getSessionHps() : m_pImpactStorage->getRecentHps();
}

QString TImpactWidgetController::hpsString() const
{
    return m_pImpactStorage ? roundedUpImpactText(healingPerSecond()) : QStringLiteral("0");
}

bool TImpactWidgetController::isHpsGaugeVisible() const
{
    return m_pImpactStorage && m_pImpactStorage->isDesiredHpsGaugeVisible() && hasPremium();
}

double TImpactWidgetController::hpsTargetValue() const
{
    return m_pImpactStorage ? m_pImpactStorage->getHpsGaugeTargetValue() : 0.0;
}

QString TImpactWidgetController::hpsTargetValueString() const
{
    return m_pImpactStorage ? roundedUpImpactText(hpsTargetValue()) : QStringLiteral("0");
}

bool TImpactWidgetController::isHpsGraphVisible() const
{
    return m_pImpactStorage && m_pImpactStorage->isDesiredHpsGraphVisible() && hasPremium();
}

QString TImpactWidgetController::healingAllTimeMaxString() const
{
    return m_pImpactStorage ? makeNumberSearchTextU64(m_pImpactStorage->getAllTimeMaxHealing()) : QStringLiteral("0");
}

QObject* TImpactWidgetController::typedDamageModel() const
{
    return m_pTypedDamageProxy;
}

// Rebuilds the damage type rows from the storage and then tells the view. It runs from the timer,
// so it reads whatever storage is current at that moment; with none, the rows come out empty.
void TImpactWidgetController::onDamageValuesChanged()
{
    guardedImpactWidgetCall("listing the damage types", [this] {
        std::vector<TTypedDamage> Rows;
        if (m_pImpactStorage) {
            // Read once, so that the amounts by type and the total they are divided by belong to
            // the same mode.
            const bool Session = showSessionValues();
            const auto ByType
                = Session ? m_pImpactStorage->getSessionDamageByType() : m_pImpactStorage->getRecentDamageByType();
            const double Total = static_cast<double>(
                Session ? m_pImpactStorage->getSessionDamage() : m_pImpactStorage->getRecentDamage());
            for (std::size_t Type = 0; Type < ByType.size(); ++Type) {
                // Types without damage get no row. This also means that nothing is divided while
                // no damage has been dealt. With amounts of 300 and 100 and a total of 400, the
                // two rows carry shares of 0.75 and 0.25.
                if (ByType[Type] != 0) {
                    Rows.push_back(
                        { static_cast<qint32>(Type), ByType[Type], static_cast<double>(ByType[Type]) / Total });
                }
            }
        }
        // The rows are replaced first and the proxy is then told to sort and filter afresh. The
        // signal comes last, so that a view reacting to it finds the finished list.
        m_pTypedDamageProxy->listModel().setItems(Rows);
        m_pTypedDamageProxy->invalidate();
        Q_EMIT damageValuesChanged();
    });
}

// Turns 60 values into graph points and adapts the scale. GraphMaxY is both input and output: the
// new maximum is worked out from the previous one and the largest value, so the caller must keep
// it between calls.
void TImpactWidgetController::fillGraphValues(
    const TGraphValues& Values, double& GraphMaxY, QVariantList& GraphData) const
{
    GraphData.clear();
    // The 60 points cover 60 units on the x axis in session mode and 4 in recent mode, making the
    // step 1 or about 0.067.
    const float Span = showSessionValues() ? 60.0F : 4.0F;
    const float Step = Span / 60.0F;
    double Largest = 0.0;
    for (int Index = 0; Index < 60; ++Index) {
        const double Value = Values[static_cast<std::size_t>(Index)];
        // The newest index lies nearest to zero on the x axis. In session mode index 0 lands at
        // -60 and index 59 at -1; in recent mode they land at -4 and about -0.067. No point lies
        // at 0 itself.
        GraphData.append(
            QVariant::fromValue(QVector2D(static_cast<float>(Index - 60) * Step, static_cast<float>(Value))));
        Largest = std::max(Largest, Value);
    }
    GraphMaxY = zarno::shared::adjustScaleMaximum(GraphMaxY, Largest);
}

void TImpactWidgetController::onGraphValuesChanged()
{
    guardedImpactWidgetCall("drawing the graphs", [this] {
        // Both graphs are refilled before the one signal they share. Without a storage the points
        // are cleared and the scales keep their last values.
        if (m_pImpactStorage) {
            fillGraphValues(m_pImpactStorage->getDpsGraphValues(), m_DpsGraphMaxY, m_DpsGraphData);
            fillGraphValues(m_pImpactStorage->getHpsGraphValues(), m_HpsGraphMaxY, m_HpsGraphData);
        } else {
            m_DpsGraphData.clear();
            m_HpsGraphData.clear();
        }
        Q_EMIT graphValuesChanged();
    });
}

void TImpactWidgetController::openStoreForPremiumFeature()
{
    zarno::store::TStoreOpenParameters Parameters;
    Parameters.kind = 1;
    Parameters.categoryKind = 0;
    Parameters.serviceKind = -1;
    // Only publishes the action; opening the store is up to whoever handles the signal.
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenStore>(Parameters));
}

// Shared by the four gauge and graph switches, which differ only in the setter they pass. Premium
// is checked at the moment of the click, so a menu built while premium was still running cannot
// turn a view on after it has ended. Without premium, switching off leads to the store just as
// switching on does.
void TImpactWidgetController::setPremiumSwitch(void (zarno::cyclopedia::TImpactStorage::*pSetter)(bool), bool Visible)
{
    guardedImpactWidgetCall("switching a premium view", [this, pSetter, Visible] {
        if (hasPremium() && m_pImpactStorage) {
            ((*m_pImpactStorage).*pSetter)(Visible);
        } else {
            openStoreForPremiumFeature();
        }
    });
}

void TImpactWidgetController::setDesiredIsDpsGaugeVisible(bool Visible)
{
    setPremiumSwitch(&zarno::cyclopedia::TImpactStorage::setDesiredDpsGaugeVisible, Visible);
}

void TImpactWidgetController::setDesiredIsHpsGaugeVisible(bool Visible)
{
    setPremiumSwitch(&zarno::cyclopedia::TImpactStorage::setDesiredHpsGaugeVisible, Visible);
}

void TImpactWidgetController::setDesiredIsDpsGraphVisible(bool Visible)
{
    setPremiumSwitch(&zarno::cyclopedia::TImpactStorage::setDesiredDpsGraphVisible, Visible);
}

void TImpactWidgetController::setDesiredIsHpsGraphVisible(bool Visible)
{
    setPremiumSwitch(&zarno::cyclopedia::TImpactStorage::setDesiredHpsGraphVisible, Visible);
}

void TImpactWidgetController::showDpsTargetSelectionDialog()
{
    guardedImpactWidgetCall("asking for the damage target", [this] {
        // The dialog opens with the current target filled in, or "0" without a storage. The answer
        // comes back later through textEntered.
        m_pDpsTargetDialog->showWithText(
            impactTargetText(m_pImpactStorage ? m_pImpactStorage->getDpsGaugeTargetValue() : 0.0));
    });
}

void TImpactWidgetController::showHpsTargetSelectionDialog()
{
    guardedImpactWidgetCall("asking for the healing target", [this] {
        m_pHpsTargetDialog->showWithText(
            impactTargetText(m_pImpactStorage ? m_pImpactStorage->getHpsGaugeTargetValue() : 0.0));
    });
}

// Parses the entered text and hands it to the given setter. Empty or non-numeric text leaves the
// old target in place. "250" is stored as 250.0, while "0" and "-5" both become 0.0.
void TImpactWidgetController::storeTarget(
    const QString& Text, void (zarno::cyclopedia::TImpactStorage::*pSetter)(double))
{
    // Capturing Text by reference is fine because the call runs before this method returns.
    guardedImpactWidgetCall("storing a target", [this, &Text, pSetter] {
        bool Valid = false;
        const qlonglong Value = Text.toLongLong(&Valid, 10);
        if (!Valid || !m_pGameSession || !m_pImpactStorage) {
            return;
        }
        ((*m_pImpactStorage).*pSetter)(Value < 1 ? 0.0 : static_cast<double>(Value));
    });
}

void TImpactWidgetController::onDpsTargetValueSelected(QString DpsTargetString)
{
    storeTarget(DpsTargetString, &zarno::cyclopedia::TImpactStorage::setDpsGaugeTargetValue);
}

void TImpactWidgetController::onHpsTargetValueSelected(QString HpsTargetString)
{
    storeTarget(HpsTargetString, &zarno::cyclopedia::TImpactStorage::setHpsGaugeTargetValue);
}

// Adds to the menu without clearing or showing it, so the full menu and the gauge's own menu can
// share these entries. The caller must have checked that the menu instance exists, as it is used
// here unchecked.
void TImpactWidgetController::addDpsGaugeMenuEntries(bool Premium)
{
    const auto pMenu = TContextMenuController::instance();
    // Setting a target is offered to premium players only. The show entry below appears for
    // everyone, with a premium hint where needed, and leads to the store when clicked without
    // premium.
    if (Premium) {
        connect(pMenu->addEntry(qtTrId("impact_set_dps_target"), QString()), &TContextMenuEntryItem::triggered, this,
            &TImpactWidgetController::showDpsTargetSelectionDialog);
    }
    auto* pShow
        = pMenu->addEntry(qtTrId("impact_show_dps_gauge"), Premium ? QString() : qtTrId("context_premium_feature"));
    pShow->setCheckable(true);
    // The check mark is set before toggled is connected, so that filling in the current state is
    // not taken for a click and sent to the setter. Without premium it stays unchecked even if the
    // stored wish is on.
    pShow->setChecked(Premium && m_pImpactStorage && m_pImpactStorage->isDesiredDpsGaugeVisible());
    connect(pShow, &TContextMenuEntryItem::toggled, this, &TImpactWidgetController::setDesiredIsDpsGaugeVisible);
}

void TImpactWidgetController::addHpsGaugeMenuEntries(bool Premium)
{
    const auto pMenu = TContextMenuController::instance();
    if (Premium) {
        connect(pMenu->addEntry(qtTrId("impact_set_hps_target"), QString()), &TContextMenuEntryItem::triggered, this,
            &TImpactWidgetController::showHpsTargetSelectionDialog);
    }
    auto* pShow
        = pMenu->addEntry(qtTrId("impact_show_hps_gauge"), Premium ? QString() : qtTrId("context_premium_feature"));
    pShow->setCheckable(true);
    pShow->setChecked(Premium && m_pImpactStorage && m_pImpactStorage->isDesiredHpsGaugeVisible());
    connect(pShow, &TContextMenuEntryItem::toggled, this, &TImpactWidgetController::setDesiredIsHpsGaugeVisible);
}

// The graph has no target, so this adds a single entry. Like the gauge entries, it relies on the
// caller to have checked the menu instance.
void TImpactWidgetController::addDpsGraphMenuEntries(bool Premium)
{
    const auto pMenu = TContextMenuController::instance();
    auto* pShow
        = pMenu->addEntry(qtTrId("impact_show_dps_graph"), Premium ? QString() : qtTrId("context_premium_feature"));
    pShow->setCheckable(true);
    pShow->setChecked(Premium && m_pImpactStorage && m_pImpactStorage->isDesiredDpsGraphVisible());
    connect(pShow, &TContextMenuEntryItem::toggled, this, &TImpactWidgetController::setDesiredIsDpsGraphVisible);
}

void TImpactWidgetController::addHpsGraphMenuEntries(bool Premium)
{
    const auto pMenu = TContextMenuController::instance();
    auto* pShow
        = pMenu->addEntry(qtTrId("impact_show_hps_graph"), Premium ? QString() : qtTrId("context_premium_feature"));
    pShow->setCheckable(true);
    pShow->setChecked(Premium && m_pImpactStorage && m_pImpactStorage->isDesiredHpsGraphVisible());
    connect(pShow, &TContextMenuEntryItem::toggled, this, &TImpactWidgetController::setDesiredIsHpsGraphVisible);
}

// Builds the full menu: resets and the mode switch first, then the damage entries, the damage
// types and the healing entries. The menu is one shared instance, so it is cleared before it is
// filled and shown only when complete.
void TImpactWidgetController::onShowContextMenu()
{
    guardedImpactWidgetCall("showing the menu", [this] {
        const bool Premium = hasPremium();
        const auto pMenu = TContextMenuController::instance();
        if (!pMenu) {
            return;
        }
        pMenu->clearEntries();
        connect(pMenu->addEntry(qtTrId("impact_reset"), QString()), &TContextMenuEntryItem::triggered, this, [this] {
            // The entry is triggered after the surrounding guard has returned, so the handler
            // needs a guard of its own. The storage is checked again for the same reason, as the
            // session may have changed while the menu was open.
            guardedImpactWidgetCall("resetting", [this] {
                if (!m_pImpactStorage) {
                    return;
                }
                // The scales go back to their starting value before the storage is reset.
                // Otherwise a redraw set off by the reset would work out the new scale from the
                // old peak.
                m_DpsGraphMaxY = 1.0;
                m_HpsGraphMaxY = 1.0;
                m_pImpactStorage->reset();
                Q_EMIT graphValuesChanged();
            });
        });
        connect(pMenu->addEntry(qtTrId("impact_reset_all_time"), QString()), &TContextMenuEntryItem::triggered, this,
            [this] {
                guardedImpactWidgetCall("resetting the all-time maxima", [this] {
                    if (m_pImpactStorage) {
                        m_pImpactStorage->resetAllTimeMaximum();
                    }
                });
            });
        // Captured by value, so a click always switches to the mode its label offered, even if the
        // mode has changed while the menu was open.
        const bool SessionShown = showSessionValues();
        connect(pMenu->addEntry(
                    qtTrId(SessionShown ? "impact_show_recent_values" : "impact_show_session_values"), QString()),
            &TContextMenuEntryItem::triggered, this, [this, SessionShown] {
                guardedImpactWidgetCall("switching the values", [this, SessionShown] {
                    if (m_pImpactStorage) {
                        m_pImpactStorage->setShowSessionValues(!SessionShown);
                    }
                });
            });
        pMenu->addSeparator();
        addDpsGaugeMenuEntries(Premium);
        addDpsGraphMenuEntries(Premium);
        pMenu->addSeparator();
        auto* pTypes = pMenu->addEntry(qtTrId("impact_show_damage_types"), QString());
        pTypes->setCheckable(true);
        pTypes->setChecked(isDamageTypesVisible());
        connect(pTypes, &TContextMenuEntryItem::toggled, this, [this](bool Checked) {
            guardedImpactWidgetCall("switching the damage types", [this, Checked] {
                if (m_pImpactStorage) {
                    m_pImpactStorage->setDesiredDamageTypesVisible(Checked);
                }
            });
        });
        pMenu->addSeparator();
        addHpsGaugeMenuEntries(Premium);
        addHpsGraphMenuEntries(Premium);
        pMenu->show();
    });
}

// Right for a click on the gauge itself: the same entries as in the full menu, without the rest.
// The instance check here is what addDpsGaugeMenuEntries relies on.
void TImpactWidgetController::onShowDpsGaugeContextMenu()
{
    guardedImpactWidgetCall("showing the gauge menu", [this] {
        if (const auto pMenu = TContextMenuController::instance()) {
            pMenu->clearEntries();
            addDpsGaugeMenuEntries(hasPremium());
            pMenu->show();
        }
    });
}

void TImpactWidgetController::onShowHpsGaugeContextMenu()
{
    guardedImpactWidgetCall("showing the gauge menu", [this] {
        if (const auto pMenu = TContextMenuController::instance()) {
            pMenu->clearEntries();
            addHpsGaugeMenuEntries(hasPremium());
            pMenu->show();
        }
    });
}

void TImpactWidgetController::onShowDpsGraphContextMenu()
{
    guardedImpactWidgetCall("showing the graph menu", [this] {
        if (const auto pMenu = TContextMenuController::instance()) {
            pMenu->clearEntries();
            addDpsGraphMenuEntries(hasPremium());
            pMenu->show();
        }
    });
}

// Premium is read afresh each time the menu is built, so the hint and the check mark match the
// state at opening.
void TImpactWidgetController::onShowHpsGraphContextMenu()
{
    guardedImpactWidgetCall("showing the graph menu", [this] {
        if (const auto pMenu = TContextMenuController::instance()) {
            pMenu->clearEntries();
            addHpsGraphMenuEntries(hasPremium());
            pMenu->show();
        }
    });
}

void TImpactWidgetController::saveWidgetOptions()
{
    guardedWidgetOptionsCall(ImpactWidgetName, "saving its options", [this] {
        // The stored options are read first and passed on with this widget, so the save starts
        // from what is stored and not from defaults.
        if (m_pSidebarOptions) {
            m_pSidebarOptions->setImpactAnalyserWidgetOptions(
                withWidgetSize(m_pSidebarOptions->getImpactAnalyserWidgetOptions(), *this));
        }
    });
}

void TImpactWidgetController::onWidgetOptionsChanged()
{
    guardedWidgetOptionsCall(ImpactWidgetName, "applying its options", [this] {
        if (m_pSidebarOptions) {
            const auto Options = m_pSidebarOptions->getImpactAnalyserWidgetOptions();
            // Height and maximized state are applied together from one copy of the options.
            setInitialContentHeightAndMaximized(Options.contentHeight, Options.contentMaximized);
        }
    });
}

} // namespace zarno::gamewindow
