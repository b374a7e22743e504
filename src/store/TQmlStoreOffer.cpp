/*
 * Turns one store offer into objects for QML and composes its description text. The constructor
 * wraps each product and quantity and subscribes to the description manager. Reading description()
 * joins the sale notes with the manager's text, or requests that text and returns a loading notice
 * instead. When the manager reports an id that belongs to the offer, descriptionChanged makes QML
 * bindings read the description again.
 */
#include "store/TQmlStoreOffer.h"

#include "store/StoreTexts.h"
#include "store/TQmlStoreOfferQuantityConfiguration.h"
#include "store/TQmlStoreProduct.h"
#include "store/TStoreDescriptionManager.h"

#include <algorithm>
#include <utility>

namespace zarno::store {

TQmlStoreOffer::TQmlStoreOffer(
    const TStoreOffer& Offer, std::shared_ptr<TStoreDescriptionManager> pDescriptionManager, QObject* pParent)
    : QObject(pParent)
    , m_Offer(Offer)
    , m_pDescriptionManager(std::move(pDescriptionManager))
    , m_Visualisation(Offer.visualisation)
{
    for (const TStoreProduct& Product : m_Offer.products) {
        // Created without a parent, as are the quantities below, so the destructor has to delete
        // them.
        m_Products.append(new TQmlStoreProduct(Product));
    }
    for (const TStoreOfferQuantityConfiguration& Quantity : m_Offer.quantities) {
        m_Quantities.append(new TQmlStoreOfferQuantityConfiguration(Quantity));
    }
    if (m_pDescriptionManager) {
        // With this as the receiver, Qt drops the connection when the offer is destroyed, even if
        // the shared manager lives on.
        connect(m_pDescriptionManager.get(), &TStoreDescriptionManager::offerDescriptionLoaded, this,
            &TQmlStoreOffer::onOfferDescriptionLoaded);
    }
}

TQmlStoreOffer::~TQmlStoreOffer()
{
    qDeleteAll(m_Products);
    qDeleteAll(m_Quantities);
}

QString TQmlStoreOffer::name() const
{
    return m_Offer.name;
}

QString TQmlStoreOffer::description() const
{
    // Expansion runs on the joined text, so placeholders in the sale notes are covered as well.
    return expandDescriptionPlaceholders(saleNotes() + baseDescription());
}

QString TQmlStoreOffer::baseDescription() const
{
    if (!m_pDescriptionManager || m_Offer.quantities.empty()) {
        return QString();
    }
    // The first quantity's id stands for the whole offer: the text is looked up and requested
    // under it alone.
    const TOfferID OfferID = m_Offer.quantities.front().offerId;
    if (const TStoreOfferDescription* pDescription = m_pDescriptionManager->findDescription(OfferID)) {
        return *pDescription;
    }
    // A read has a side effect here: each one made while the text is absent calls this again.
    m_pDescriptionManager->requestDescription(OfferID);
    return qtTrId("store_description_loading");
}

QString TQmlStoreOffer::saleNotes() const
{
    QString Notes;
    for (const TStoreOfferQuantityConfiguration& Quantity : m_Offer.quantities) {
        if (!isStoreQuantityOnSale(Quantity)) {
            continue;
        }
        // The offer's name is the server's plain text inside rich text.
        Notes += storeFillArguments(qtTrId("store_offer_sale_description"),
            { storeDateText(Quantity.saleEnd), storeRemainingSaleTimeText(Quantity.saleEnd, false),
                storeCoinAmountText(Quantity.price),
                QString::number(storeDiscountPercent(Quantity.price, Quantity.basePrice)),
                storeCoinAmountText(Quantity.basePrice), m_Offer.name.toHtmlEscaped(),
                QString::number(Quantity.quantity) });
    }
    return Notes;
}

QObject* TQmlStoreOffer::visualisation()
{
    // The address of a member, valid only as long as the offer lives; the caller must not delete
    // it.
    return &m_Visualisation;
}

bool TQmlStoreOffer::needsUserConfiguration() const
{
    return m_Offer.needsUserConfiguration;
}

QList<QObject*> TQmlStoreOffer::products() const
{
    return m_Products;
}

QList<QObject*> TQmlStoreOffer::quantities() const
{
    return m_Quantities;
}

bool TQmlStoreOffer::canBeBought() const
{
    // False for an offer without quantities, because any_of finds nothing in an empty range.
    return std::any_of(m_Offer.quantities.begin(), m_Offer.quantities.end(),
        [](const TStoreOfferQuantityConfiguration& Quantity) { return Quantity.canBeBought; });
}

bool TQmlStoreOffer::canTryOn() const
{
    return m_Offer.tryOnKind != 0;
}

bool TQmlStoreOffer::oneOrMoreQuantitiesDisabled() const
{
    // Not the opposite of canBeBought(): with one buyable and one blocked quantity both are true,
    // and without quantities both are false.
    return std::any_of(m_Offer.quantities.begin(), m_Offer.quantities.end(),
        [](const TStoreOfferQuantityConfiguration& Quantity) { return !Quantity.canBeBought; });
}

void TQmlStoreOffer::onOfferDescriptionLoaded(TOfferID OfferID)
{
    if (!m_pDescriptionManager) {
        return;
    }
    // The manager's signal reaches every offer connected to it, so ids of other offers are
    // filtered out. The id of any quantity counts, although baseDescription() asks only for the
    // first.
    const bool Mine = std::any_of(m_Offer.quantities.begin(), m_Offer.quantities.end(),
        [OfferID](const TStoreOfferQuantityConfiguration& Quantity) { return Quantity.offerId == OfferID; });
    if (Mine) {
        Q_EMIT descriptionChanged();
    }
}

} // namespace zarno::store
