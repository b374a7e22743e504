/*
 * Turns one market offer into the texts and numbers a table row shows. The constructor copies what
 * it needs and formats the end time and status once, while amounts and prices are formatted on
 * each read, after being clipped to the signed range the formatter takes.
 */
#include "gamewindow/market/TDisplayMarketOffer.h"

#include "shared/text/DateTimeFormatting.h"
#include "shared/text/NumberSearchTexts.h"

#include <algorithm>
#include <limits>

namespace zarno::market {

namespace {

// An accepted offer reads differently by side: a sell offer was sold, a buy offer was bought. A
// state outside the enumeration gets a fixed, untranslated text.
QString marketAuctionStatusText(const TMarketOffer& Offer)
{
    switch (Offer.state) {
    case EMarketOfferState::Active:
        return qtTrId("market_status_active");
    case EMarketOfferState::Canceled:
        return qtTrId("market_status_canceled");
    case EMarketOfferState::Expired:
        return qtTrId("expired");
    case EMarketOfferState::Accepted:
        return qtTrId(Offer.offerType == EMarketOfferType::Sell ? "market_status_sold" : "market_status_bought");
    }
    return QStringLiteral("unknown");
}

// Without the clipping, a value above the signed maximum would turn negative in the cast.
qint64 saturatedSigned(quint64 Value)
{
    return static_cast<qint64>(std::min<quint64>(Value, std::numeric_limits<qint64>::max()));
}

} // namespace

TDisplayMarketOffer::TDisplayMarketOffer(const TMarketOffer& Offer, const QString& ItemName, QObject* pParent)
    : QObject(pParent)
    , m_TerminationTimestamp(Offer.terminationTimestamp)
    , m_TerminationTimestampUniqueIdentifier(Offer.terminationTimestampUniqueIdentifier)
    , m_Bidder(Offer.characterName)
    , m_ItemName(ItemName)
    , m_Amount(Offer.amount)
    , m_PiecePrice(Offer.piecePrice)
    , m_EndsAtTime(zarno::shared::formatTimestamp(Offer.terminationTimestamp, true))
    , m_AuctionStatus(marketAuctionStatusText(Offer))
    , m_Tier(Offer.item.hasTier ? Offer.item.tier : 0)
{
}

TDisplayMarketOffer::~TDisplayMarketOffer() = default;

QString TDisplayMarketOffer::itemNameWithTier() const
{
    return m_Tier < 1 ? m_ItemName : qtTrId("market_name_with_tier").arg(m_ItemName).arg(m_Tier);
}

QString TDisplayMarketOffer::amountText() const
{
    return zarno::gamewindow::makeNumberSearchTextI32(
        static_cast<qint32>(std::min<quint32>(m_Amount, std::numeric_limits<qint32>::max())), false);
}

QString TDisplayMarketOffer::totalPriceText() const
{
    return zarno::gamewindow::makeNumberSearchTextI64(saturatedTotal(m_Amount, m_PiecePrice), false);
}

QString TDisplayMarketOffer::piecePriceText() const
{
    return zarno::gamewindow::makeNumberSearchTextI64(saturatedSigned(m_PiecePrice), false);
}

QString TDisplayMarketOffer::formatTotalValue(int Amount) const
{
    return zarno::gamewindow::makeNumberSearchTextI64(
        saturatedTotal(static_cast<quint64>(std::max(0, Amount)), m_PiecePrice), false);
}

qint64 TDisplayMarketOffer::saturatedTotal(quint64 Amount, quint64 PiecePrice)
{
    const quint64 Maximum = std::numeric_limits<qint64>::max();
    // Dividing avoids the wrap-around that multiplying first could hide, and the test for 0 guards
    // the division. For an amount of 3 the highest exact price is 3074457345618258602, giving
    // 9223372036854775806; one more saturates.
    if (Amount != 0 && PiecePrice > Maximum / Amount)
        return std::numeric_limits<qint64>::max();
    return static_cast<qint64>(Amount * PiecePrice);
}

} // namespace zarno::market
