/*
 * Shows one offer in a QML view and reports the player's consent through confirmPurchase. Both
 * ways of showing it first run setPurchaseData, which closes the dialog and swaps the offer, and
 * only then open the view, so the view finds the new values in place. An exception on the way is
 * logged and leaves the dialog closed.
 */
#include "gamewindow/store/TStorePurchaseConfirmationDialogController.h"

#include "gamewindow/GamewindowLogging.h"
#include "qmlcomponents/ComponentCreation.h"
#include "store/TDynamicallyLoadedImageManager.h"
#include "store/TQmlStoreOffer.h"
#include "store/TQmlStoreVisualisation.h"
#include "store/TStoreDescriptionManager.h"
#include "store/TStoreOffer.h"

#include <QQuickItem>
#include <QUrl>

#include <exception>
#include <utility>

namespace zarno::gamewindow {

TStorePurchaseConfirmationDialogController::TStorePurchaseConfirmationDialogController(
    std::shared_ptr<zarno::store::TDynamicallyLoadedImageManager> pImageManager, QQmlEngine* pQmlEngine,
    QQuickItem* pParentItem, QObject*)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pImageManager(std::move(pImageManager))
{
}

TStorePurchaseConfirmationDialogController::~TStorePurchaseConfirmationDialogController()
{
    // The view goes first because it reads the offer through a raw pointer; after that the offer
    // can be deleted directly.
    destroyDialogItem();
    delete std::exchange(m_pOfferToPurchase, nullptr);
}

QObject* TStorePurchaseConfirmationDialogController::offerToPurchase() const
{
    return m_pOfferToPurchase;
}

void TStorePurchaseConfirmationDialogController::setPurchaseData(zarno::store::TOfferID OfferID,
    const zarno::store::TStoreOffer& OfferToPurchase,
    std::shared_ptr<zarno::store::TStoreDescriptionManager> pStoreDescriptionManager, bool SmoothTextureFiltering,
    bool ShowAskAgainCheckbox)
{
    // The properties are CONSTANT and have no change signal, so a view that stayed open would go
    // on showing the old offer.
    closeDialog();
    // Built before any field is touched: if this throws, the old offer and its ID still belong
    // together.
    auto* pOffer = new zarno::store::TQmlStoreOffer(OfferToPurchase, std::move(pStoreDescriptionManager));
    // On the first use the old pointer is null and there is nothing to release.
    if (auto* pOld = std::exchange(m_pOfferToPurchase, pOffer)) {
        // Later: the view that showed it goes with the event loop too.
        pOld->deleteLater();
    }
    m_OfferID = OfferID;
    m_SmoothTextureFiltering = SmoothTextureFiltering;
    m_ShowAskAgainCheckbox = ShowAskAgainCheckbox;
}

void TStorePurchaseConfirmationDialogController::showDialog(zarno::store::TOfferID OfferID,
    zarno::store::TStoreOffer OfferToPurchase,
    std::shared_ptr<zarno::store::TStoreDescriptionManager> pStoreDescriptionManager, bool SmoothTextureFiltering,
    bool ShowAskAgainCheckbox)
{
    // These methods are slots, and Qt doesn't support exceptions that escape from a slot into the
    // signal's emitter.
    try {
        setPurchaseData(
            OfferID, OfferToPurchase, std::move(pStoreDescriptionManager), SmoothTextureFiltering, ShowAskAgainCheckbox);
        showDialogWithView();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The purchase confirmation could not be shown:" << Error.what();
        closeDialog();
    }
}

void TStorePurchaseConfirmationDialogController::showHirelingPurchaseDialog(zarno::store::TOfferID OfferID,
    zarno::store::TStoreOffer OfferToPurchase, zarno::creatures::ECreatureSex GenderToShowForOutfit,
    std::shared_ptr<zarno::store::TStoreDescriptionManager> pStoreDescriptionManager, bool SmoothTextureFiltering,
    bool ShowAskAgainCheckbox)
{
    try {
        setPurchaseData(
            OfferID, OfferToPurchase, std::move(pStoreDescriptionManager), SmoothTextureFiltering, ShowAskAgainCheckbox);
        using zarno::store::TQmlStoreVisualisation;
        // The offer can't be null after setPurchaseData. The cast gives null when the offer has no
        // visualisation of this type, and the picture then stays as it is. Setting the sex before
        // the view opens spares it a visible change.
        if (auto* pVisualisation = qobject_cast<TQmlStoreVisualisation*>(m_pOfferToPurchase->visualisation())) {
            // The picture announces the change itself, and only a change.
            pVisualisation->setGenderToShow(GenderToShowForOutfit == zarno::creatures::CREATURE_SEX_MALE
                    ? TQmlStoreVisualisation::MALE
                    : TQmlStoreVisualisation::FEMALE);
        }
        showDialogWithView();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The hireling purchase confirmation could not be shown:" << Error.what();
        closeDialog();
    }
}

void TStorePurchaseConfirmationDialogController::purchaseRequested(bool AskForConfirmationAgainForOtherPurchases)
{
    closeDialog();
    // Closing leaves m_OfferID alone, so it is still valid here. It is passed by value, so a
    // receiver that puts a new offer into this dialog at once doesn't alter the reported ID.
    Q_EMIT confirmPurchase(m_OfferID, AskForConfirmationAgainForOtherPurchases);
}

void TStorePurchaseConfirmationDialogController::closeRequested()
{
    // Emits nothing: a refusal reaches the store dialog only as the absence of confirmPurchase.
    closeDialog();
}

void TStorePurchaseConfirmationDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/StorePurchaseConfirmationDialog.qml")));
    // Possible only once the item exists. QML gets a raw pointer, which m_pImageManager keeps
    // valid for as long as the controller lives.
    m_pDialogItem->setProperty("dynamicallyLoadedImageManager", QVariant::fromValue<QObject*>(m_pImageManager.get()));
}

} // namespace zarno::gamewindow
