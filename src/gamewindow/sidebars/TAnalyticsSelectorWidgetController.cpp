/*
 * Runs the panel of analyser buttons: clicks go out as game actions, and reports that a widget was
 * shown or hidden come back in and set the flags that light the buttons. A click sets no flag
 * itself, so a button lights only once onWidgetVisible arrives for its type. Separately from that,
 * the maximized state travels between the widget and the session's sidebar options. Options and
 * premium connections sit in two managers, so replacing the session leaves the premium storage
 * connected and the other way round.
 */
#include "gamewindow/sidebars/TAnalyticsSelectorWidgetController.h"

#include "config/widgets/TSidebarOptions.h"
#include "gamewindow/sidebars/SidebarWidgetOptionsAccess.h"
#include "gameactions/actions/client/TGameActionToggleWidget.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "player/premium/FollowPremiumTimeStorage.h"

namespace zarno::gamewindow {

namespace {

const QUrl AnalyticsSelectorWidgetDocument(QStringLiteral("qrc:/qml/AnalyticsSelectorWidget.qml"));
constexpr const char* AnalyticsSelectorWidgetName = "Analytics selector";

// Where a free player's click on the premium-only analyser leads: the store's premium time category.
zarno::store::TStoreOpenParameters premiumTimeStoreTarget()
{
    zarno::store::TStoreOpenParameters Parameters;
    Parameters.kind = 1;
    Parameters.categoryKind = 0;
    Parameters.serviceKind = -1;
    Parameters.offerId = 0;
    Parameters.sortOrder = 0;
    Parameters.source = 0;
    return Parameters;
}

} // namespace

TAnalyticsSelectorWidgetController::TAnalyticsSelectorWidgetController(
    QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(AnalyticsSelectorWidgetDocument, pGameWindowQuickItem, pQmlEngine)
{
    // The QML document reaches this object's properties and click methods through this one
    // property.
    if (auto* pItem = widgetQuickItem()) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
}

TAnalyticsSelectorWidgetController::~TAnalyticsSelectorWidgetController()
{
    // Cut before the members go, so that an options or storage object that outlives this widget
    // cannot call into it while it is being destroyed.
    m_PremiumConnections.disconnectAll();
    m_GameSessionConnections.disconnectAll();
}

void TAnalyticsSelectorWidgetController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // The old options object may live on elsewhere; without this its changes would still move the
    // new character's widget.
    m_GameSessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    // Looked up through the member, because the parameter is empty after the move. Without a
    // session the result is null, and saving and applying then do nothing.
    m_pSidebarOptions = sidebarOptionsOfSession(m_pGameSession);
    if (m_pSidebarOptions) {
        m_GameSessionConnections.add(
            connect(m_pSidebarOptions.get(), &zarno::config::TSidebarOptions::analyticsSelectorWidgetOptionsChanged,
                this, &TAnalyticsSelectorWidgetController::onWidgetOptionsChanged));
        // The record may have been filled before the connection existed, so its present state is
        // applied once by hand.
        onWidgetOptionsChanged();
    }
}

void TAnalyticsSelectorWidgetController::setPremiumTimeStorage(
    std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    zarno::game::followPremiumTimeStorage(m_PremiumConnections, m_pPremiumTimeStorage, std::move(pPremiumTimeStorage),
        this, &TAnalyticsSelectorWidgetController::premiumTimeChanged);
    // Announced after the swap, so that a change from a premium storage to null reaches the view
    // at once.
    Q_EMIT premiumTimeChanged();
}

bool TAnalyticsSelectorWidgetController::isPremium() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

void TAnalyticsSelectorWidgetController::lootTrackerButtonClicked()
{
    publishToggle(LOOT_TRACKER);
}

void TAnalyticsSelectorWidgetController::lootAnalyserButtonClicked()
{
    publishToggle(LOOT_ANALYSER);
}

void TAnalyticsSelectorWidgetController::wasteAnalyserButtonClicked()
{
    publishToggle(WASTE_ANALYSER);
}

void TAnalyticsSelectorWidgetController::impactAnalyserButtonClicked()
{
    publishToggle(IMPACT_ANALYSER);
}

void TAnalyticsSelectorWidgetController::damageInputAnalyserButtonClicked()
{
    publishToggle(DAMAGE_INPUT_ANALYSER);
}

// The one click with a condition. Premium is asked at the click and not remembered, so a player
// whose premium time has just begun gets the widget without reopening the selector.
void TAnalyticsSelectorWidgetController::huntingSessionAnalyserButtonClicked()
{
    if (isPremium()) {
        publishToggle(HUNTING_SESSION_ANALYSER);
    } else {
        Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenStore>(premiumTimeStoreTarget()));
    }
}

// The progress button belongs to the type XP_ANALYSER; visibilityFlag makes the same pairing, and
// the two must agree or the button would light for another widget.
void TAnalyticsSelectorWidgetController::progressAnalyserButtonClicked()
{
    publishToggle(XP_ANALYSER);
}

void TAnalyticsSelectorWidgetController::partyHuntAnalyserButtonClicked()
{
    publishToggle(PARTY_HUNT_ANALYSER);
}

// Stands for BOSS_COOLDOWNS, not for BOSSTIARY_TRACKER, which has no button here.
void TAnalyticsSelectorWidgetController::bossTrackerButtonClicked()
{
    publishToggle(BOSS_COOLDOWNS);
}

void TAnalyticsSelectorWidgetController::onWidgetVisible(zarno::gamewindow::EWidgetType WidgetType)
{
    setWidgetVisibility(WidgetType, true);
}

void TAnalyticsSelectorWidgetController::onWidgetHidden(zarno::gamewindow::EWidgetType WidgetType)
{
    setWidgetVisibility(WidgetType, false);
}

void TAnalyticsSelectorWidgetController::saveWidgetOptions()
{
    guardedWidgetOptionsCall(AnalyticsSelectorWidgetName, "saving its options", [this] {
        if (m_pSidebarOptions) {
            // The height follows the buttons, so only the maximized state is worth keeping.
            auto Options = m_pSidebarOptions->getAnalyticsSelectorWidgetOptions();
            Options.contentHeight = 0;
            Options.contentMaximized = isMaximized();
            // The record was read first and goes back whole, so its other fields keep their
            // values.
            m_pSidebarOptions->setAnalyticsSelectorWidgetOptions(Options);
        }
    });
}

void TAnalyticsSelectorWidgetController::onWidgetOptionsChanged()
{
    guardedWidgetOptionsCall(AnalyticsSelectorWidgetName, "applying its options", [this] {
        if (m_pSidebarOptions) {
            // The height is fixed by the buttons; the record only says whether the widget is maximized.
            setMaximized(m_pSidebarOptions->getAnalyticsSelectorWidgetOptions().contentMaximized);
        }
    });
}

// The one place that pairs types with flags. XP_ANALYSER gives the progress flag, while CONTAINER
// falls through to null and lights nothing. A further analyser button needs its case here, or it
// would stay dark while its widget is open.
bool* TAnalyticsSelectorWidgetController::visibilityFlag(EWidgetType WidgetType)
{
    switch (WidgetType) {
    case BOSS_COOLDOWNS:
        return &m_BossTrackerVisible;
    case LOOT_TRACKER:
        return &m_LootTrackerVisible;
    case XP_ANALYSER:
        return &m_ProgressAnalyserVisible;
    case LOOT_ANALYSER:
        return &m_LootAnalyserVisible;
    case WASTE_ANALYSER:
        return &m_WasteAnalyserVisible;
    case IMPACT_ANALYSER:
        return &m_ImpactAnalyserVisible;
    case DAMAGE_INPUT_ANALYSER:
        return &m_DamageInputAnalyserVisible;
    case HUNTING_SESSION_ANALYSER:
        return &m_HuntingSessionAnalyserVisible;
    case PARTY_HUNT_ANALYSER:
        return &m_PartyHuntAnalyserVisible;
    default:
        return nullptr;
    }
}

void TAnalyticsSelectorWidgetController::setWidgetVisibility(EWidgetType WidgetType, bool Visible)
{
    // The flag is written before the signal goes out, since the view reads it back through the
    // getters while handling that signal.
    if (bool* pFlag = visibilityFlag(WidgetType)) {
        *pFlag = Visible;
    }
    // Also for types without a button: the view re-reads every flag anyway.
    Q_EMIT widgetVisibilityChanged();
}

// The action is given the type but not the wanted state, so the same click serves for opening and
// for closing.
void TAnalyticsSelectorWidgetController::publishToggle(EWidgetType WidgetType)
{
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionToggleWidget>(WidgetType));
}

} // namespace zarno::gamewindow
