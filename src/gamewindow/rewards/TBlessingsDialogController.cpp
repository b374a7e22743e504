/*
 * Shows the blessings dialog when the session's handler asks for it and turns its store buttons
 * into game actions. Each opening wraps the received data in a fresh TQmlBlessingDialogData, which
 * this controller owns until the dialog closes. Premium status comes separately from the premium
 * time storage: it is read when the data object is made and pushed into it again on a change.
 * Opening, closing, a session change and destruction all pass through closeBlessingsDialog, so
 * that view and data end together.
 */
#include "gamewindow/rewards/TBlessingsDialogController.h"

#include "gameactions/IGameAction.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "player/premium/FollowPremiumTimeStorage.h"
#include "player/premium/TBlessingDialogData.h"
#include "player/premium/TBlessingsProtocolMessageHandler.h"
#include "player/premium/TQmlBlessingDialogData.h"
#include "protocol/types/TStoreOpenParameters.h"
#include "sessioninterface/IGameSession.h"

#include <QUrl>

#include <utility>

namespace zarno::gamewindow {

namespace {

// The store at a target: kind, category kind, two texts, service kind and three zeros.
std::shared_ptr<zarno::input::IGameAction> blessingsStoreAction(int Kind, int CategoryKind, int ServiceKind)
{
    zarno::store::TStoreOpenParameters Parameters;
    Parameters.kind = Kind;
    Parameters.categoryKind = CategoryKind;
    Parameters.serviceKind = ServiceKind;
    return std::make_shared<zarno::input::TGameActionOpenStore>(Parameters);
}

} // namespace

TBlessingsDialogController::TBlessingsDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
{
}

TBlessingsDialogController::~TBlessingsDialogController()
{
    // Calls the non-virtual helper, since a virtual call from a destructor would not reach a
    // derived class anyway.
    closeBlessingsDialog();
}

void TBlessingsDialogController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    closeDialog();
    // Without this the old session's handler could still open the dialog after the switch.
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession) {
        return;
    }
    if (const auto pHandler = m_pGameSession->getBlessingsProtocolMessageHandler()) {
        m_Connections.add(
            connect(pHandler.get(), &zarno::game::TBlessingsProtocolMessageHandler::requestBlessingsDialog, this,
                qOverload<zarno::game::TBlessingDialogData>(&TBlessingsDialogController::showDialog)));
    }
}

void TBlessingsDialogController::setPremiumTimeStorage(
    std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    zarno::game::followPremiumTimeStorage(m_PremiumConnections, m_pPremiumTimeStorage, std::move(pPremiumTimeStorage),
        this, &TBlessingsDialogController::onPremiumStatusChanged);
}

QObject* TBlessingsDialogController::blessingsData() const
{
    return m_pBlessingsData;
}

int TBlessingsDialogController::storeOfferOfBlessing(int BlessingId)
{
    // The ids are single bits: 4 to 256 map in order to the offers 4 to 10, while 2 stands apart
    // with 12. An id without a case of its own gets 0, such as 1 or the combination 6 (2 + 4).
    switch (BlessingId) {
    case 2:
        return 12;
    case 4:
        return 4;
    case 8:
        return 5;
    case 16:
        return 6;
    case 32:
        return 7;
    case 64:
        return 8;
    case 128:
        return 9;
    case 256:
        return 10;
    default:
        return 0;
    }
}

bool TBlessingsDialogController::isPremium() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

void TBlessingsDialogController::showDialog(zarno::game::TBlessingDialogData BlessingDialogData)
{
    closeDialog();
    // The data must exist before the view does: blessingsData is a CONSTANT property, so a binding
    // would not hear of an object set later.
    m_pBlessingsData = new zarno::game::TQmlBlessingDialogData(std::move(BlessingDialogData), isPremium());
    // Owned here, never by the QML engine.
    m_pBlessingsData->setParent(this);
    showDialogWithView();
}

void TBlessingsDialogController::closeDialog()
{
    closeBlessingsDialog();
}

void TBlessingsDialogController::closeBlessingsDialog()
{
    destroyDialogItem();
    // Listeners can still read blessingsData during this signal, as the pointer is cleared only
    // afterwards.
    Q_EMIT dialogClosed();
    // Giving up the parent matters in the destructor: as a child, the object would be deleted
    // together with this controller instead of later from the event loop.
    if (m_pBlessingsData != nullptr) {
        // Later, as the torn-down view may still read it before it goes.
        m_pBlessingsData->setParent(nullptr);
        m_pBlessingsData->deleteLater();
        m_pBlessingsData = nullptr;
    }
}

void TBlessingsDialogController::onPremiumStatusChanged()
{
    if (m_pBlessingsData != nullptr) {
        // The data object announces its own change.
        m_pBlessingsData->setIsPremium(isPremium());
    }
}

void TBlessingsDialogController::requestOpenStoreWithPremiumCategory()
{
    // Kind 1 names a category and leaves the service at -1; the blessing request does the reverse
    // with kind 3.
    Q_EMIT publishGameAction(blessingsStoreAction(1, 0, -1));
    closeDialog();
}

void TBlessingsDialogController::requestOpenStoreWithBlessingOffer(int BlessingId)
{
    const int Offer = storeOfferOfBlessing(BlessingId);
    if (Offer == 0) {
        return;
    }
    // Blessing 16, for example, has offer 6 and opens the target with kind 3, category -1 and
    // service 6.
    Q_EMIT publishGameAction(blessingsStoreAction(3, -1, Offer));
    closeDialog();
}

void TBlessingsDialogController::requestClose()
{
    closeDialog();
}

void TBlessingsDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/BlessingsDialog.qml")));
}

} // namespace zarno::gamewindow
