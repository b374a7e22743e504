/*
 * Decides when the premium panel appears, fills it with messages for the features the server
 * lists, and runs the highlight on its maximize button. Session handlers, the premium time storage
 * and game actions drive it through slots, and QML learns of changes through signals. Visibility
 * is settled when a session connects or a game action arrives, so the time storage belongs in
 * place before connectToGameSession; without one, shouldShowPanel answers true. Highlights start
 * in startHighlight, and the collapsed or expanded state changes in setMaximized.
 */
#include "gamewindow/status/TPremiumPanelController.h"

#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/client/TGameActionChangeTutorialModeEnabled.h"
#include "player/premium/PremiumMessages.h"
#include "player/premium/TPremiumMessage.h"
#include "player/premium/TPremiumMessageRenewPremium.h"
#include "player/premium/TPremiumProtocolMessageHandler.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "sessioninterface/IGameSession.h"
#include "store/TStoreProtocolMessageHandler.h"
#include "shared/platform/IClockService.h"

#include <QQuickItem>

#include <algorithm>

namespace zarno::gamewindow {

namespace {

constexpr int PremiumPanelHighlightTimerStart = 600000;
constexpr int PremiumPanelDaysLeftForPanel = 3;
constexpr quint8 PremiumPanelRenewFeature = static_cast<quint8>(game::EPremiumFeature::RENEW_PREMIUM);

} // namespace

TPremiumPanelController::TPremiumPanelController(
    std::shared_ptr<config::TClientOptions> pClientOptions, std::shared_ptr<::shared::IClockService> pClockService)
    : m_pClientOptions(std::move(pClientOptions))
    , m_pClockService(pClockService ? std::move(pClockService) : ::shared::IClockService::instance())
    , m_PremiumMessages(game::createPremiumMessages(false))
    , m_pRenewPremiumMessage(std::make_shared<game::TPremiumMessageRenewPremium>(false))
{
    m_HighlightTimer.setObjectName(QStringLiteral("premiumPanelHighlightTimer"));
    m_HighlightTimer.setSingleShot(true);
    m_HighlightTimer.setInterval(PremiumPanelHighlightTimerStart);
    connect(&m_HighlightTimer, &QTimer::timeout, this, &TPremiumPanelController::stopHighlight);
    // The map and m_pRenewPremiumMessage share one object, so the days set in onPremiumTimeChanged
    // reach the message handed to QML.
    m_PremiumMessages[PremiumPanelRenewFeature] = m_pRenewPremiumMessage;
}

TPremiumPanelController::~TPremiumPanelController()
{
    m_HighlightTimer.stop();
    m_PremiumMessageList.clear();
    m_pPremiumTimeStorage.reset();
    // Connections go before the session is released, so its handlers cannot call into a
    // half-dismantled controller.
    m_GameSessionConnections.disconnectAll();
    m_pGameSession.reset();
}

void TPremiumPanelController::setPanelQuickItem(QQuickItem* pPanelQuickItem)
{
    TSidebarPanelControllerBase::setPanelQuickItem(pPanelQuickItem);
    if (pPanelQuickItem != nullptr) {
        connect(pPanelQuickItem, &QQuickItem::visibleChanged, this, &TPremiumPanelController::onIsVisibleChanged);
    }
    // Hiding comes after the connect, so a visibility change it causes is passed on through
    // isVisibleChanged.
    hidePanel();
}

void TPremiumPanelController::destroyPanelItem()
{
    if (panelQuickItem() != nullptr) {
        // Runs ahead of the base call because it still needs the item.
        disconnect(panelQuickItem(), &QQuickItem::visibleChanged, this, &TPremiumPanelController::onIsVisibleChanged);
    }
    TSidebarPanelControllerBase::destroyPanelItem();
}

void TPremiumPanelController::onIsVisibleChanged()
{
    Q_EMIT isVisibleChanged(panelQuickItem() != nullptr && panelQuickItem()->isVisible());
}

void TPremiumPanelController::maximizePanel()
{
    setMaximized(true);
}

void TPremiumPanelController::minimizePanel()
{
    setMaximized(false);
}

// A real change in either direction ends the highlight, while a call with the current value
// returns early and leaves a running highlight alone. The member is set before the signal, so
// listeners read the new state.
void TPremiumPanelController::setMaximized(bool Maximized)
{
    if (m_IsMaximized == Maximized) {
        return;
    }
    m_IsMaximized = Maximized;
    Q_EMIT maximziedChanged();
    m_HighlightTimer.stop();
    switchHighlightOff();
}

void TPremiumPanelController::stopHighlight()
{
    m_HighlightTimer.stop();
    switchHighlightOff();
}

void TPremiumPanelController::switchHighlightOff()
{
    if (m_HighlightMaximizeButton) {
        m_HighlightMaximizeButton = false;
        Q_EMIT highlightMaximizeButtonChanged();
    }
}

qint64 TPremiumPanelController::remainingHighlightMilliseconds() const
{
    if (!m_HighlightTimer.isActive()) {
        return 0;
    }
    if (m_pClockService == nullptr) {
        return m_HighlightTimer.remainingTime();
    }
    // The clock can pass the end before the timeout event is handled: with an end of 10000 and a
    // clock at 10020 the difference is -20, reported as 0.
    return std::max<qint64>(0, m_HighlightEndMilliseconds - m_pClockService->currentMilliseconds());
}

// A highlight can be lengthened but not shortened. With 400000 ms left, a request for 5000 is
// dropped; with 3000 left, a request for 600000 restarts the timer. An expanded panel is not
// highlighted at all.
void TPremiumPanelController::startHighlight(int Milliseconds)
{
    if (m_IsMaximized || (m_HighlightTimer.isActive() && remainingHighlightMilliseconds() >= Milliseconds)) {
        return;
    }
    m_HighlightTimer.start(Milliseconds);
    if (m_pClockService != nullptr) {
        m_HighlightEndMilliseconds = m_pClockService->currentMilliseconds() + Milliseconds;
    }
    // Extending a running highlight sends no signal, as the flag is already set.
    if (!m_HighlightMaximizeButton) {
        m_HighlightMaximizeButton = true;
        Q_EMIT highlightMaximizeButtonChanged();
    }
}

bool TPremiumPanelController::shouldShowPanel() const
{
    if (m_pPremiumTimeStorage == nullptr) {
        return true;
    }
    // A free player, or premium that ends within a few days; not premium without an end time.
    if (!m_pPremiumTimeStorage->hasPremiumTime()) {
        return true;
    }
    // The limit is inclusive: 3 remaining days show the panel, 4 do not.
    return m_pPremiumTimeStorage->isPremium() && !m_pPremiumTimeStorage->isPremiumWithoutExpiry()
        && m_pPremiumTimeStorage->getRemainingPremiumDays() <= PremiumPanelDaysLeftForPanel;
}

void TPremiumPanelController::showPanelCollapsed()
{
    // Collapsing first keeps the panel from appearing expanded for a moment.
    setMaximized(false);
    showPanel();
}

void TPremiumPanelController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // The old session's connections are cut before the new one is stored, so a late signal from it
    // cannot change the panel. A null session ends here with the panel hidden.
    m_GameSessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession == nullptr) {
        hidePanel();
        return;
    }
    if (auto pHandler = m_pGameSession->getPremiumProtocolMessageHandler()) {
        m_GameSessionConnections.add(
            connect(pHandler.get(), &game::TPremiumProtocolMessageHandler::newPremiumFeatureList, this,
                &TPremiumPanelController::onNewPremiumFeatureList));
    }
    if (auto pStoreHandler = m_pGameSession->getStoreProtocolMessageHandler()) {
        m_GameSessionConnections.add(
            connect(pStoreHandler.get(), &store::TStoreProtocolMessageHandler::storeButtonDeeplinkChanged, this,
                &TPremiumPanelController::onStoreDeeplinkChanged));
    }
    // A session that should not see the panel leaves one that is already shown alone.
    if (shouldShowPanel()) {
        showPanelCollapsed();
    }
}

void TPremiumPanelController::connectToPremiumTimeStorage(
    std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    if (m_pPremiumTimeStorage != nullptr) {
        disconnect(m_pPremiumTimeStorage.get(), nullptr, this, nullptr);
    }
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_pPremiumTimeStorage == nullptr) {
        return;
    }
    // The signal reports later changes only, so the current day count is fetched once by hand.
    // This updates the message but does not show or hide the panel.
    onPremiumTimeChanged();
    connect(m_pPremiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged, this,
        &TPremiumPanelController::onPremiumTimeChanged);
}

void TPremiumPanelController::onPremiumTimeChanged()
{
    if (m_pPremiumTimeStorage != nullptr) {
        m_pRenewPremiumMessage->setRemainingDays(m_pPremiumTimeStorage->getRemainingPremiumDays());
    }
}

void TPremiumPanelController::onNewPremiumFeatureList(std::vector<game::EPremiumFeature> PremiumFeatureList)
{
    m_PremiumMessageList.clear();
    for (const game::EPremiumFeature Feature : PremiumFeatureList) {
        const auto Found = m_PremiumMessages.find(static_cast<quint8>(Feature));
        // The list takes bare pointers owned by m_PremiumMessages and keeps the server's order and
        // duplicates. A feature without a message adds a null entry, which readers of the list
        // must expect.
        m_PremiumMessageList.append(Found != m_PremiumMessages.end() ? Found->second.get() : nullptr);
    }
    Q_EMIT premiumMessagesChanged();
    startHighlight(FeatureListHighlightMilliseconds);
}

void TPremiumPanelController::onStoreDeeplinkChanged(store::TStoreOpenParameters OpenParameters)
{
    // Both conditions must hold: kind 1 with categoryKind 2 starts the long highlight, while kind
    // 1 with categoryKind 1 or a kind of 0 does nothing.
    if (OpenParameters.kind != 0 && OpenParameters.categoryKind != 1) {
        startHighlight(DeeplinkHighlightMilliseconds);
    }
}

void TPremiumPanelController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (pGameAction == nullptr) {
        return;
    }
    if (pGameAction->type() == input::GAMEACTION_TogglePremiumPanel) {
        toggleFromGameAction();
    } else if (pGameAction->type() == input::TGameActionChangeTutorialModeEnabled::Type) {
        const auto* pTutorial = dynamic_cast<const input::TGameActionChangeTutorialModeEnabled*>(pGameAction.get());
        if (pTutorial == nullptr) {
            return;
        }
        // Tutorial mode hides the panel unconditionally, but leaving it brings the panel back only
        // for players shouldShowPanel accepts.
        if (pTutorial->enabled()) {
            hidePanel();
        } else if (shouldShowPanel()) {
            showPanelCollapsed();
        }
    }
}

void TPremiumPanelController::toggleFromGameAction()
{
    stopHighlight();
    // A free player cannot dismiss the advertisement; the action only quiets the button.
    if (m_pPremiumTimeStorage != nullptr && !m_pPremiumTimeStorage->hasPremiumTime()) {
        return;
    }
    // shouldShowPanel is not asked here, so a player with 30 premium days left can still open the
    // panel through the action.
    if (panelQuickItem() != nullptr && panelQuickItem()->isVisible()) {
        hidePanel();
    } else {
        showPanelCollapsed();
    }
}

} // namespace zarno::gamewindow
