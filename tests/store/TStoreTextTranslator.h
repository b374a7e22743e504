/*
 * Gives a fixed English text for each store identifier in its table, through Qt's translator
 * interface. Once installed in the application, translate() receives every lookup, with the
 * identifier as its source text. Nothing is loaded from a translation file.
 */
#pragma once

#include <QString>
#include <QTranslator>

#include <map>
#include <string>

namespace storetest {

// English texts for the store's identifiers that the tests read; any other identifier stays untranslated.
class TStoreTextTranslator : public QTranslator
{
public:
    // Context, disambiguation and count are ignored, so no plural form is chosen here:
    // "store_coin_amount_plural" gives "%1 Coins" even for a count of 1, and the caller has to
    // pick the identifier.
    QString translate(const char*, const char* pSourceText, const char*, int) const override
    {
        // Keys are std::string, so a lookup compares characters and not the addresses of two
        // literals.
        static const std::map<std::string, QString> Texts = {
            { "store_offer_price_free", QStringLiteral("Free") },
            { "store_coin_amount", QStringLiteral("%1 Coin") },
            { "store_coin_amount_plural", QStringLiteral("%1 Coins") },
            { "store_offer_sale_timed_day", QStringLiteral("%1 day") },
            { "store_offer_sale_timed_day_plural", QStringLiteral("%1 days") },
            { "store_offer_sale_timed_day_short", QStringLiteral("%1d") },
            { "store_offer_sale_timed_hour", QStringLiteral("%1 hour") },
            { "store_offer_sale_timed_hour_plural", QStringLiteral("%1 hours") },
            { "store_offer_sale_timed_hour_short", QStringLiteral("%1h") },
            { "store_offer_sale_timed_minutes", QStringLiteral("minutes") },
            { "store_offer_sale_timed_minutes_short", QStringLiteral("<1h") },
            { "store_offer_sale_short", QStringLiteral("-%1% %2") },
            { "store_offer_sale_description", QStringLiteral("[%7x %6: %3 not %5, -%4%, %2]") },
            { "store_description_loading", QStringLiteral("Loading") },
            { "store_description_placeholder_bonus", QStringLiteral("%1 more") },
            { "store_description_placeholder_loop", QStringLiteral("{bonus|1}") },
            { "store_transaction_gift", QStringLiteral("Gift") },
            { "store_transaction_refund", QStringLiteral("Refund") },
        };
        // A std::string is built from pSourceText for the search, so it must not be null.
        const auto Found = Texts.find(pSourceText);
        // A null QString tells Qt that this translator has no text; Qt then asks the next
        // installed one and in the end returns the identifier itself.
        return Found == Texts.end() ? QString() : Found->second;
    }
    // The base class reports empty while no file is loaded, and for an empty translator
    // installTranslator() returns false and sends no LanguageChange event.
    bool isEmpty() const override { return false; }
};

} // namespace storetest
