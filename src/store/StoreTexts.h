#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The store's ready-made texts. Numbers are written the English way with digit grouping (1,250), whatever the
// player's locale.
namespace zarno::store {

struct TStoreOfferQuantityConfiguration;

QString storeNumberText(qint64 Value);
// Fills %1 to %9 of a pattern in one pass by their numbers: a marker the pattern lacks takes nothing away from the
// others, and an argument's own "%3" is not filled again.
QString storeFillArguments(const QString& Pattern, const QStringList& Arguments);
// "store_offer_price_free" for 0, else the number text.
QString storePriceText(qint64 Price);
// The singular text for exactly 1 coin, the plural text around the price text for every other amount.
QString storeCoinAmountText(qint64 Amount);
// Local date and time with seconds.
QString storeDateText(quint32 SecondsSinceEpoch);
// The time left until the sale end by the client's clock: days, hours, or the minutes text; empty once it passed.
QString storeRemainingSaleTimeText(quint32 SaleEnd, bool ShortForm);
// State sale, a price below the base price and a known end.
bool isStoreQuantityOnSale(const TStoreOfferQuantityConfiguration& Quantity);
// Whole percent off the base price, rounded half away from zero; 0 without a base price.
int storeDiscountPercent(quint32 Price, quint32 BasePrice);

} // namespace zarno::store
