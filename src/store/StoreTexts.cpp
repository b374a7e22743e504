/*
 * Builds the store's display texts for numbers, prices, dates and sale times, and works out
 * whether a quantity is on sale and by how much. Prices go through storeNumberText, and coin
 * amounts wrap the price text in a translated sentence. No function keeps state apart from a
 * constant locale; the remaining sale time also depends on the current clock.
 */
#include "store/StoreTexts.h"

#include "shared/platform/IClockService.h"
#include "shared/text/DateTimeFormatting.h"
#include "store/TStoreOfferQuantityConfiguration.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace zarno::store {

namespace {

constexpr int StoreHighlightStateSale = 2;

qint64 storeNowInSeconds()
{
    if (const auto pClock = ::shared::IClockService::instance()) {
        return pClock->currentDateTime().toSecsSinceEpoch();
    }
    return QDateTime::currentSecsSinceEpoch();
}

QString storeTranslated(const char* pId, qint64 Number)
{
    return qtTrId(pId).arg(Number);
}

} // namespace

QString storeNumberText(qint64 Value)
{
    static const QLocale English(QLocale::English, QLocale::UnitedStates);
    return English.toString(Value);
}

// With the arguments 5 and 3, "%2 of %1" becomes "3 of 5". Only one digit is read, so "%10" is
// argument 1 followed by a 0. A percent sign without a matching argument is copied as it stands.
QString storeFillArguments(const QString& Pattern, const QStringList& Arguments)
{
    QString Result;
    Result.reserve(Pattern.size());
    for (int Index = 0; Index < Pattern.size(); ++Index) {
        const QChar Character = Pattern.at(Index);
        if (Character == QLatin1Char('%') && Index + 1 < Pattern.size()) {
            const int Number = Pattern.at(Index + 1).digitValue();
            if (Number >= 1 && Number <= Arguments.size()) {
                Result += Arguments.at(Number - 1);
                ++Index;
                continue;
            }
        }
        Result += Character;
    }
    return Result;
}

QString storePriceText(qint64 Price)
{
    return Price == 0 ? qtTrId("store_offer_price_free") : storeNumberText(Price);
}

// An amount of 0 puts the free text into the plural sentence, not the digit 0.
QString storeCoinAmountText(qint64 Amount)
{
    return qtTrId(Amount == 1 ? "store_coin_amount" : "store_coin_amount_plural").arg(storePriceText(Amount));
}

QString storeDateText(quint32 SecondsSinceEpoch)
{
    return zarno::shared::formatTimestamp(SecondsSinceEpoch, true);
}

// Only the largest unit is shown, rounded down: 90000 seconds are 1 day and 1 hour and give the
// text for 1 day. Below 3600 seconds the text carries no number.
QString storeRemainingSaleTimeText(quint32 SaleEnd, bool ShortForm)
{
    const qint64 Remaining = static_cast<qint64>(SaleEnd) - storeNowInSeconds();
    if (Remaining <= 0) {
        return QString();
    }
    const qint64 Days = Remaining / 86400;
    const qint64 Hours = (Remaining - Days * 86400) / 3600;
    if (Days >= 1) {
        if (ShortForm) {
            return storeTranslated("store_offer_sale_timed_day_short", Days);
        }
        return storeTranslated(Days == 1 ? "store_offer_sale_timed_day" : "store_offer_sale_timed_day_plural", Days);
    }
    if (Hours == 0) {
        return qtTrId(ShortForm ? "store_offer_sale_timed_minutes_short" : "store_offer_sale_timed_minutes");
    }
    if (ShortForm) {
        return storeTranslated("store_offer_sale_timed_hour_short", Hours);
    }
    return storeTranslated(Hours == 1 ? "store_offer_sale_timed_hour" : "store_offer_sale_timed_hour_plural", Hours);
}

// Doesn't ask the clock, so the answer stays the same after the end has passed.
bool isStoreQuantityOnSale(const TStoreOfferQuantityConfiguration& Quantity)
{
    return Quantity.highlightState == StoreHighlightStateSale && Quantity.price < Quantity.basePrice
        && Quantity.saleEnd != 0;
}

// A price of 200 against 300 gives 33. A price above the base gives a negative result: 120 against
// 100 is -20.
int storeDiscountPercent(quint32 Price, quint32 BasePrice)
{
    if (BasePrice == 0) {
        return 0;
    }
    return static_cast<int>(std::round((1.0 - static_cast<double>(Price) / BasePrice) * 100.0));
}

} // namespace zarno::store
