#include "gamewindow/trade/TPlayerTradeController.h"

#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gameactions/actions/objects/TGameActionInspectObject.h"
#include "gameactions/contexts/TLocationPlayerTradeGameActionContext.h"
#include "sessioninterface/IGameSession.h"
#include "trade/TPlayerTradeObject.h"
#include "trade/TPlayerTradeProtocolMessageHandler.h"
#include "trade/TPlayerTradeStorage.h"

#include <QQuickItem>

namespace zarno::gamewindow {

namespace {

const QUrl PlayerTradeDocument(QStringLiteral("qrc:/qml/playertrade.qml"));

// Invokables are called from QML: nothing may escape into the event loop.
template <typename TFunction> void guardedPlayerTradeCall(const char* pWhat, TFunction&& Function)
{
    try {
        Function();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Player trade:" << pWhat << "failed:" << Error.what();
    }
}

} // namespace

TPlayerTradeController::TPlayerTradeController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(PlayerTradeDocument, pGameWindowQuickItem, pQmlEngine)
{
    if (auto* pItem = widgetQuickItem()) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
}

TPlayerTradeController::~TPlayerTradeController()
{
    m_GameSessionConnections.disconnectAll();
    qDeleteAll(m_OwnOffer);
    qDeleteAll(m_CounterOffer);
}

void TPlayerTradeController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_GameSessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    qDeleteAll(m_OwnOffer);
    m_OwnOffer.clear();
    qDeleteAll(m_CounterOffer);
    m_CounterOffer.clear();
    Q_EMIT ownOfferChanged();
    Q_EMIT counterOfferChanged();
    const auto pStorage = m_pGameSession ? m_pGameSession->getPlayerTradeStorage() : nullptr;
    if (!pStorage) {
        return;
    }
    m_GameSessionConnections.add(connect(pStorage.get(), &zarno::trade::TPlayerTradeStorage::ownOfferChanged, this,
        &TPlayerTradeController::onOwnOfferChanged));
    m_GameSessionConnections.add(connect(pStorage.get(), &zarno::trade::TPlayerTradeStorage::counterOfferChanged, this,
        &TPlayerTradeController::onCounterOfferChanged));
    onOwnOfferChanged();
    onCounterOfferChanged();
}

QString TPlayerTradeController::ownName() const
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getPlayerTradeStorage() : nullptr;
    return pStorage ? pStorage->getOwnName() : qtTrId("dummy_unknown");
}

QString TPlayerTradeController::tradePartnerName() const
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getPlayerTradeStorage() : nullptr;
    return pStorage ? pStorage->getTradePartnerName() : qtTrId("dummy_unknown");
}

void TPlayerTradeController::rejectTrade()
{
    guardedPlayerTradeCall("rejecting", [this] {
        const auto pHandler = m_pGameSession ? m_pGameSession->getPlayerTradeProtocolMessageHandler() : nullptr;
        if (pHandler) {
            pHandler->rejectTrade();
        }
    });
    // The widget goes whatever became of the answer.
    Q_EMIT widgetClosed();
}

void TPlayerTradeController::acceptTrade()
{
    guardedPlayerTradeCall("accepting", [this] {
        const auto pHandler = m_pGameSession ? m_pGameSession->getPlayerTradeProtocolMessageHandler() : nullptr;
        if (pHandler) {
            pHandler->acceptTrade();
        }
    });
}

void TPlayerTradeController::lookOwnTradeSide(int SlotIndex)
{
    guardedPlayerTradeCall("looking", [this, SlotIndex] { look(SlotIndex, false); });
}

void TPlayerTradeController::lookCounterOfferTradeSide(int SlotIndex)
{
    guardedPlayerTradeCall("looking", [this, SlotIndex] { look(SlotIndex, true); });
}

void TPlayerTradeController::showContextMenuOwnTradeSide(int SlotIndex)
{
    guardedPlayerTradeCall("showing the menu", [this, SlotIndex] { showSlotContextMenu(SlotIndex, false); });
}

void TPlayerTradeController::showContextMenuCounterOfferTradeSide(int SlotIndex)
{
    guardedPlayerTradeCall("showing the menu", [this, SlotIndex] { showSlotContextMenu(SlotIndex, true); });
}

void TPlayerTradeController::onCloseClicked()
{
    rejectTrade();
}

void TPlayerTradeController::onRequestClose()
{
    rejectTrade();
}

void TPlayerTradeController::saveWidgetOptions() { }

void TPlayerTradeController::onWidgetOptionsChanged() { }

void TPlayerTradeController::onOwnOfferChanged()
{
    guardedPlayerTradeCall("showing the own offer", [this] { rebuildOffer(m_OwnOffer, false); });
}

void TPlayerTradeController::onCounterOfferChanged()
{
    guardedPlayerTradeCall("showing the counter offer", [this] { rebuildOffer(m_CounterOffer, true); });
}

void TPlayerTradeController::rebuildOffer(QList<QObject*>& Offer, bool CounterOffer)
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getPlayerTradeStorage() : nullptr;
    if (!pStorage) {
        return;
    }
    qDeleteAll(Offer);
    Offer.clear();
    const auto& Instances = CounterOffer ? pStorage->getCounterOffer() : pStorage->getOwnOffer();
    for (size_t Index = 0; Index < Instances.size(); ++Index) {
        auto* pObject = new zarno::trade::TPlayerTradeObject(this);
        Offer.append(pObject);
        if (Index > 0) {
            pObject->setSlotID(static_cast<quint32>(Index));
        }
        pObject->setItem(Instances[Index]);
    }
    if (CounterOffer) {
        Q_EMIT counterOfferChanged();
    } else {
        Q_EMIT ownOfferChanged();
    }
}

void TPlayerTradeController::look(int SlotIndex, bool CounterOffer)
{
    const auto pHandler = m_pGameSession ? m_pGameSession->getPlayerTradeProtocolMessageHandler() : nullptr;
    if (pHandler && isValidSlot(SlotIndex, CounterOffer)) {
        pHandler->lookTrade(
            SlotIndex, CounterOffer ? zarno::trade::ETradeSide::COUNTER_OFFER : zarno::trade::ETradeSide::OWN_OFFER);
    }
}

void TPlayerTradeController::showSlotContextMenu(int SlotIndex, bool CounterOffer)
{
    const auto pMenu = TContextMenuController::instance();
    if (!pMenu) {
        return;
    }
    pMenu->clearEntries();
    connect(pMenu->addEntry(qtTrId("context_look")), &TContextMenuEntryItem::triggered, this,
        [this, SlotIndex, CounterOffer] {
            guardedPlayerTradeCall("looking", [this, SlotIndex, CounterOffer] { look(SlotIndex, CounterOffer); });
        });
    connect(pMenu->addEntry(qtTrId("context_inspect_object")), &TContextMenuEntryItem::triggered, this,
        [this, SlotIndex, CounterOffer] {
            guardedPlayerTradeCall("inspecting", [this, SlotIndex, CounterOffer] { inspect(SlotIndex, CounterOffer); });
        });
    pMenu->show();
}

void TPlayerTradeController::inspect(int SlotIndex, bool CounterOffer)
{
    if (!isValidSlot(SlotIndex, CounterOffer)) {
        return;
    }
    auto pContext
        = std::make_shared<zarno::input::TLocationPlayerTradeGameActionContext>(SlotIndex, CounterOffer ? 1 : 0);
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionInspectObject>(pContext));
}

bool TPlayerTradeController::isValidSlot(int SlotIndex, bool CounterOffer) const
{
    const auto& Offer = CounterOffer ? m_CounterOffer : m_OwnOffer;
    return SlotIndex >= 0 && SlotIndex < Offer.size();
}

} // namespace zarno::gamewindow
