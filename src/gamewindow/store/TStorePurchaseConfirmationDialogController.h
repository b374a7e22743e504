#pragma once

#include "creatures/ECreatureSex.h"
#include "gamewindow/shell/TDialogControllerBase.h"
#include "protocol/types/TOfferID.h"
#include "store/TStoreOffer.h"

#include <memory>

namespace zarno::store {
class TDynamicallyLoadedImageManager;
class TQmlStoreOffer;
class TStoreDescriptionManager;
} // namespace zarno::store

namespace zarno::gamewindow {

// Asks the player to confirm one quantity of one offer before the order goes out, optionally with a box that stops
// further questions; a hireling's offer shows its outfit in the chosen sex. The store dialog makes it once and
// reuses it: every use replaces the offer shown.
class TStorePurchaseConfirmationDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* offerToPurchase READ offerToPurchase CONSTANT)
    Q_PROPERTY(int offerID READ offerID CONSTANT)
    Q_PROPERTY(bool smoothTextureFiltering READ smoothTextureFiltering CONSTANT)
    Q_PROPERTY(bool showAskAgainCheckbox READ showAskAgainCheckbox CONSTANT)

public:
    // The last pointer is the store's and unused.
    TStorePurchaseConfirmationDialogController(std::shared_ptr<zarno::store::TDynamicallyLoadedImageManager> pImageManager,
        QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pUnused);
    ~TStorePurchaseConfirmationDialogController() override;

    QObject* offerToPurchase() const;
    int offerID() const { return static_cast<int>(m_OfferID); }
    bool smoothTextureFiltering() const { return m_SmoothTextureFiltering; }
    bool showAskAgainCheckbox() const { return m_ShowAskAgainCheckbox; }

    // Closes the dialog and takes the new offer without showing it.
    void setPurchaseData(zarno::store::TOfferID OfferID, const zarno::store::TStoreOffer& OfferToPurchase,
        std::shared_ptr<zarno::store::TStoreDescriptionManager> pStoreDescriptionManager, bool SmoothTextureFiltering,
        bool ShowAskAgainCheckbox);

    // Closes the dialog before it asks for the order, so that what follows comes after it is gone.
    Q_INVOKABLE void purchaseRequested(bool AskForConfirmationAgainForOtherPurchases);
    Q_INVOKABLE void closeRequested();

Q_SIGNALS:
    void confirmPurchase(zarno::store::TOfferID OfferIDToPurchase, bool AskForConfirmationAgainForOtherPurchases);

public Q_SLOTS:
    void showDialog(zarno::store::TOfferID OfferID, zarno::store::TStoreOffer OfferToPurchase,
        std::shared_ptr<zarno::store::TStoreDescriptionManager> pStoreDescriptionManager, bool SmoothTextureFiltering,
        bool ShowAskAgainCheckbox);
    // Sex 1 shows the male outfit, any other the female one.
    void showHirelingPurchaseDialog(zarno::store::TOfferID OfferID, zarno::store::TStoreOffer OfferToPurchase,
        zarno::creatures::ECreatureSex GenderToShowForOutfit,
        std::shared_ptr<zarno::store::TStoreDescriptionManager> pStoreDescriptionManager, bool SmoothTextureFiltering,
        bool ShowAskAgainCheckbox);

protected:
    void createDialogItem() override;

private:
    using TDialogControllerBase::showDialog;

    std::shared_ptr<zarno::store::TDynamicallyLoadedImageManager> m_pImageManager;
    zarno::store::TQmlStoreOffer* m_pOfferToPurchase = nullptr;
    zarno::store::TOfferID m_OfferID = 0;
    bool m_SmoothTextureFiltering = false;
    bool m_ShowAskAgainCheckbox = false;
};

} // namespace zarno::gamewindow
