/*
 * Translates one quantity of an offer into values QML can use directly: ids and amounts as int,
 * prices and the sale as texts, raw state and currency numbers as enum values. The data stays as
 * the constructor left it, while texts and sale answers are worked out on every read.
 */
#include "store/TQmlStoreOfferQuantityConfiguration.h"

#include "store/StoreTexts.h"

namespace zarno::store {

TQmlStoreOfferQuantityConfiguration::TQmlStoreOfferQuantityConfiguration(QObject* pParent)
    : QObject(pParent)
{
    // A default object reads zeros throughout.
    m_Quantity.canBeBought = false;
}

TQmlStoreOfferQuantityConfiguration::TQmlStoreOfferQuantityConfiguration(
    const TStoreOfferQuantityConfiguration& Quantity, QObject* pParent)
    : QObject(pParent)
    , m_Quantity(Quantity)
{
}

TQmlStoreOfferQuantityConfiguration::~TQmlStoreOfferQuantityConfiguration() = default;

int TQmlStoreOfferQuantityConfiguration::offerID() const
{
    return static_cast<int>(m_Quantity.offerId);
}

int TQmlStoreOfferQuantityConfiguration::quantity() const
{
    return static_cast<int>(m_Quantity.quantity);
}

int TQmlStoreOfferQuantityConfiguration::price() const
{
    return static_cast<int>(m_Quantity.price);
}

int TQmlStoreOfferQuantityConfiguration::basePrice() const
{
    return static_cast<int>(m_Quantity.basePrice);
}

QString TQmlStoreOfferQuantityConfiguration::priceString() const
{
    // Formats the stored price itself, not the int that price() returns.
    return storePriceText(m_Quantity.price);
}

QString TQmlStoreOfferQuantityConfiguration::basePriceString() const
{
    return storePriceText(m_Quantity.basePrice);
}

TQmlStoreOfferQuantityConfiguration::EQmlHighlightState TQmlStoreOfferQuantityConfiguration::highlightState() const
{
    const int State = m_Quantity.highlightState;
    // Casting only within 0 to 3 keeps QML from getting a value without a name: 3 gives
    // STATE_TIMED, while 4 or -1 gives STATE_NONE. A further state needs a new upper bound here.
    return State >= STATE_NONE && State <= STATE_TIMED ? static_cast<EQmlHighlightState>(State) : STATE_NONE;
}

bool TQmlStoreOfferQuantityConfiguration::canBeBought() const
{
    return m_Quantity.canBeBought;
}

QStringList TQmlStoreOfferQuantityConfiguration::disabledReasons() const
{
    // A copy, so the stored reasons keep their line breaks.
    QStringList Reasons = m_Quantity.disabledReasons;
    for (QString& Reason : Reasons) {
        // Rich text treats a plain newline as a space, so the break needs a tag.
        Reason.replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
    }
    return Reasons;
}

QString TQmlStoreOfferQuantityConfiguration::saleStringShort() const
{
    if (!isOnSale()) {
        return QString();
    }
    const QString Remaining = storeRemainingSaleTimeText(m_Quantity.saleEnd, true);
    // Without a remaining time the discount is left out too, so this text can be empty while
    // isOnSale() is true.
    if (Remaining.isEmpty()) {
        return QString();
    }
    // Each arg() call fills the lowest-numbered marker left, so the discount goes into the first
    // and the time into the second.
    return qtTrId("store_offer_sale_short")
        .arg(storeDiscountPercent(m_Quantity.price, m_Quantity.basePrice))
        .arg(Remaining);
}

bool TQmlStoreOfferQuantityConfiguration::isOnSale() const
{
    return isStoreQuantityOnSale(m_Quantity);
}

TQmlStoreOfferQuantityConfiguration::EQmlStoreCurrency TQmlStoreOfferQuantityConfiguration::currencyType() const
{
    const int Currency = m_Quantity.currency;
    // Numbers 0 to 2 pass; a 5, for example, is reported as ZARNO_COINS.
    return Currency >= ZARNO_COINS && Currency <= TOURNAMENT_COINS ? static_cast<EQmlStoreCurrency>(Currency)
                                                                   : ZARNO_COINS;
}

} // namespace zarno::store
