#include "gamewindow/store/TStoreButtonController.h"

#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "sessioninterface/IGameSession.h"
#include "store/TStoreProtocolMessageHandler.h"

namespace zarno::gamewindow {

TStoreButtonController::TStoreButtonController()
    : QObject(nullptr)
{
    // In the object tree, so that the timer follows the button's thread.
    m_HighlightTimer.setParent(this);
    connect(&m_HighlightTimer, &::shared::THighlightTimer::changed, this, &TStoreButtonController::changed);
    // At the end of the ten minutes the glow goes whether protected or not.
    connect(&m_HighlightTimer, &::shared::THighlightTimer::timeout, this,
        [this](bool) { onHighlightStoreButtonEnds(m_HighlightProtected); });
}

TStoreButtonController::~TStoreButtonController() = default;

void TStoreButtonController::onOpenStoreButtonClicked()
{
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenStore>(m_Deeplink));
}

void TStoreButtonController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
    const auto pHandler = m_pGameSession ? m_pGameSession->getStoreProtocolMessageHandler() : nullptr;
    if (!pHandler) {
        return;
    }
    // Not held: they end with the session's handler. Unique, so a session handed over twice is heard once.
    using zarno::store::TStoreProtocolMessageHandler;
    connect(pHandler.get(), &TStoreProtocolMessageHandler::storeButtonDeeplinkChanged, this,
        &TStoreButtonController::onStoreDeeplinkChanged, Qt::UniqueConnection);
    connect(pHandler.get(), &TStoreProtocolMessageHandler::requestOpenStoreDialog, this,
        &TStoreButtonController::onRequestOpenStoreDialog, Qt::UniqueConnection);
    connect(pHandler.get(), &TStoreProtocolMessageHandler::storeButtonIndicatorsChanged, this,
        &TStoreButtonController::onStoreButtonIndicatorsChanged, Qt::UniqueConnection);
}

void TStoreButtonController::onStoreDeeplinkChanged(zarno::store::TStoreOpenParameters StoreDeeplink)
{
    m_Deeplink = std::move(StoreDeeplink);
    if (m_Deeplink.kind != 0) {
        startHighlight(false);
    } else {
        onHighlightStoreButtonEnds(false);
    }
}

void TStoreButtonController::onStoreButtonIndicatorsChanged(bool SaleFlag, bool NewFlag)
{
    // Every report of a mark that is set glows again, whether or not the mark is new.
    if (SaleFlag != m_SaleFlag) {
        m_SaleFlag = SaleFlag;
        Q_EMIT changed();
    }
    if (m_SaleFlag) {
        startHighlight(true);
    }
    if (NewFlag != m_NewFlag) {
        m_NewFlag = NewFlag;
        Q_EMIT changed();
    }
    if (m_NewFlag) {
        startHighlight(true);
    }
}

void TStoreButtonController::onHighlightStoreButtonEnds(bool Protected)
{
    if (!m_HighlightProtected || Protected) {
        stopHighlight();
    }
    m_Deeplink = zarno::store::TStoreOpenParameters();
}

void TStoreButtonController::onRequestOpenStoreDialog()
{
    onHighlightStoreButtonEnds(true);
}

void TStoreButtonController::startHighlight(bool Protected)
{
    m_HighlightProtected = m_HighlightProtected || Protected;
    m_HighlightTimer.start();
}

void TStoreButtonController::stopHighlight()
{
    m_HighlightProtected = false;
    m_HighlightTimer.stop();
}

} // namespace zarno::gamewindow
