/*
 * Copies the store's protobuf records field by field into the store's own structures. Every
 * conversion builds its result from nothing and returns it by value, so a value that throws midway
 * leaves no half-filled record with the caller. Enumerations are read as raw integers through
 * rawEnumValue and then checked, either by one of the two range helpers or by the protocol
 * converters. Offers and transaction records are built from nested records, and one bad value in a
 * nested record ends the whole conversion.
 */
#include "store/StoreRecordConversion.h"

#include "protobuf/UnknownEnumValue.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/gameserver_market_store.pb.h"
#include "protobuf/payload_social.pb.h"
#include "protobuf/payload_store.pb.h"
#include "protocol/ProtocolEnumConverters.h"

#include <stdexcept>

namespace zarno::store {

namespace {

// Both bounds are inclusive, and the value comes back unchanged. With bounds 1 and 2, a 2 passes
// while 0 and 3 throw.
int storeTableValue(int Value, int First, int Last)
{
    if (Value < First || Value > Last) {
        throw std::logic_error("unhandled enum value");
    }
    return Value;
}

// The range is checked on the full int before narrowing. Narrowed first, 256 would become 0 and
// pass as a valid kind.
quint8 storeCheckedKind(int Value, int Last)
{
    if (Value < 0 || Value > Last) {
        throw std::invalid_argument("Invalid enum value");
    }
    return static_cast<quint8>(Value);
}

QString storeText(const std::string& Utf8)
{
    return QString::fromStdString(Utf8);
}

// Converts one purchasable quantity of an offer. DisabledReasonTexts must be the list from the
// same message as the record, because the record holds only positions in it.
TStoreOfferQuantityConfiguration storeQuantityFromProtocol(
    const zarno::protobuf::protocol::StoreOfferQuantityConfiguration& Record, const QStringList& DisabledReasonTexts)
{
    TStoreOfferQuantityConfiguration Quantity;
    Quantity.offerId = Record.offer_id();
    Quantity.quantity = Record.quantity();
    Quantity.price = Record.price();
    Quantity.basePrice = Record.base_price();
    Quantity.canBeBought = Record.can_be_bought();
    // The presence flag and field number go along with the value because protobuf's closed enums
    // keep an unrecognised number among the unknown fields, where the typed accessor shows only
    // the default.
    Quantity.highlightState = zarno::protocol::fromProtobuf(
        static_cast<zarno::protobuf::protocol::EStoreOfferState>(zarno::protobuf::protocol::rawEnumValue(
            Record, Record.has_highlight_state(), Record.highlight_state(), Record.kHighlightStateFieldNumber)));
    Quantity.saleEnd = Record.sale_end_time();
    // The converter checks the currency before the cast to int, so the stored number is one the
    // converter knows.
    Quantity.currency = static_cast<int>(zarno::protocol::fromProtobuf(
        static_cast<zarno::protobuf::protocol::EStoreCurrency>(zarno::protobuf::protocol::rawEnumValue(
            Record, Record.has_currency(), Record.currency(), Record.kCurrencyFieldNumber))));
    // Reasons are read only for a quantity that can't be bought; a buyable one keeps an empty list
    // even if the record carries indices.
    if (!Quantity.canBeBought) {
        for (const quint32 Index : Record.disabled_reasons()) {
            // The comparison is unsigned and comes before the cast to int, so a huge index can't
            // turn negative. With three texts, indices 0 to 2 add a reason and 3 is skipped, while
            // the remaining indices are still read.
            if (Index < static_cast<quint32>(DisabledReasonTexts.size())) {
                Quantity.disabledReasons.append(DisabledReasonTexts.at(static_cast<int>(Index)));
            }
        }
    }
    return Quantity;
}

} // namespace

// The bounds match EStoreSortOrder, from STORE_SORT_ORDER_NO_CHANGE to STORE_SORT_ORDER_NEWEST; a
// new order there needs a higher bound here.
int storeSortOrderFromProtocol(int Value)
{
    return storeTableValue(Value, 0, 3);
}

int storeTryOnKindFromProtocol(int Value)
{
    return storeTableValue(Value, 0, 2);
}

int storeTransactionDetailsKindFromProtocol(int Value)
{
    return storeTableValue(Value, 0, 1);
}

int storeChildCurrencyFromProtocol(int Value)
{
    return storeTableValue(Value, 0, 1);
}

// Checks a value on its way out to the server. The range starts at 1, so a zero left from
// initialisation throws instead of being sent.
int storeHirelingSexToProtocol(int Value)
{
    return storeTableValue(Value, 1, 2);
}

quint8 storeCategoryStateFromProtocol(int Value)
{
    return storeCheckedKind(Value, 3);
}

quint8 storeHistoryKindFromProtocol(int Value)
{
    return storeCheckedKind(Value, 2);
}

// The parent named in the protocol record is not copied, so the caller has to read it from the
// record itself.
TStoreCategory storeCategoryFromProtocol(const zarno::protobuf::protocol::StoreCategory& Category)
{
    TStoreCategory Result;
    Result.name = storeText(Category.name());
    Result.state = storeCategoryStateFromProtocol(zarno::protobuf::protocol::rawEnumValue(
        Category, Category.has_highlight_state(), Category.highlight_state(), Category.kHighlightStateFieldNumber));
    for (const std::string& Identifier : Category.image_identifiers()) {
        Result.imageIdentifiers.append(storeText(Identifier));
    }
    return Result;
}

// Passes the reason texts on to each quantity and keeps quantities and products in message order.
// An unknown try-on kind, or a bad state or currency in a single quantity, rejects the whole
// offer.
TStoreOffer storeOfferFromProtocol(
    const zarno::protobuf::protocol::StoreOffer& Offer, const QStringList& DisabledReasonTexts)
{
    TStoreOffer Result;
    Result.name = storeText(Offer.name());
    for (const auto& Quantity : Offer.quantity_configurations()) {
        Result.quantities.push_back(storeQuantityFromProtocol(Quantity, DisabledReasonTexts));
    }
    Result.visualisation = zarno::protocol::convertStoreVisualisation(Offer.visualisation());
    Result.tryOnKind = storeTryOnKindFromProtocol(
        zarno::protobuf::protocol::rawEnumValue(Offer, Offer.has_try_on(), Offer.try_on(), Offer.kTryOnFieldNumber));
    Result.filterTag = storeText(Offer.filter_tag());
    Result.popularity = Offer.popularity();
    Result.newness = Offer.newness();
    Result.needsUserConfiguration = Offer.needs_user_configuration();
    for (const auto& Product : Offer.products()) {
        // The braces fill the product by position, so reordering that structure's members would
        // break or silently change this line.
        Result.products.push_back(
            { storeText(Product.name()), zarno::protocol::convertStoreVisualisation(Product.visualisation()) });
    }
    return Result;
}

// Converts one page of the history together with its page numbers. Entries keep the server's
// order, and an unknown kind or currency in one entry loses the whole page.
TStoreTransactionHistory storeTransactionHistoryFromProtocol(
    const zarno::protobuf::protocol::GameserverMessageTransactionHistory& Message)
{
    TStoreTransactionHistory History;
    History.currentPage = static_cast<int>(Message.current_page());
    History.numberOfPages = static_cast<int>(Message.page_count());
    for (const auto& Record : Message.entries()) {
        TStoreTransactionHistoryEntry Entry;
        Entry.transactionId = static_cast<int>(Record.transaction_id());
        Entry.time = Record.time();
        Entry.kind = storeHistoryKindFromProtocol(zarno::protobuf::protocol::rawEnumValue(
            Record, Record.has_history_type(), Record.history_type(), Record.kHistoryTypeFieldNumber));
        Entry.amount = Record.amount();
        Entry.description = storeText(Record.description());
        Entry.currency = static_cast<int>(zarno::protocol::fromProtobuf(
            static_cast<zarno::protobuf::protocol::EStoreCurrency>(zarno::protobuf::protocol::rawEnumValue(
                Record, Record.has_currency(), Record.currency(), Record.kCurrencyFieldNumber))));
        Entry.detailsAvailable = Record.details_available();
        History.entries.push_back(std::move(Entry));
    }
    return History;
}

// The kind decides which half of the result is filled: 0 fills single, 1 fills multi. The other
// half keeps its initial values, so readers must look at kind first.
TStoreTransactionDetails storeTransactionDetailsFromProtocol(
    const zarno::protobuf::protocol::GameserverMessageTransactionDetails& Message)
{
    TStoreTransactionDetails Details;
    Details.transactionId = static_cast<int>(Message.transaction_id());
    Details.kind = storeTransactionDetailsKindFromProtocol(zarno::protobuf::protocol::rawEnumValue(
        Message, Message.has_details_type(), Message.details_type(), Message.kDetailsTypeFieldNumber));
    // The converter has already thrown for anything but 0 and 1, so whatever gets past this branch
    // is kind 1.
    if (Details.kind == 0) {
        // Protobuf returns a default instance for an absent submessage, so a message without this
        // part yields its default values rather than a null access.
        const auto& Single = Message.single_transaction();
        Details.single.time = Single.date();
        Details.single.characterName = storeText(Single.character_name());
        Details.single.description = storeText(Single.description());
        Details.single.coinBalanceChange = Single.coin_balance_change();
        Details.single.pricePerPiece = static_cast<qint64>(Single.piece_price());
        Details.single.goldBalanceChange = Single.gold_balance_change();
        return Details;
    }
    const auto& Multi = Message.multi_transaction();
    Details.multi.characterName = storeText(Multi.character_name());
    Details.multi.totalCoins = static_cast<int>(Multi.total_coins());
    Details.multi.soldCoins = static_cast<int>(Multi.sold_coins());
    Details.multi.coinsRemainingInMarket = static_cast<int>(Multi.coins_remaining_in_market());
    Details.multi.pricePerPiece = static_cast<qint64>(Multi.piece_price());
    Details.multi.receivedGold = static_cast<qint64>(Multi.received_gold());
    for (const auto& Child : Multi.child_transactions()) {
        // Also filled by position: date, description, currency, balance change. Child currencies
        // go through their own 0 to 1 table, not through the currency converter used for offers
        // and history.
        Details.multi.childTransactions.push_back({ static_cast<int>(Child.date()), storeText(Child.description()),
            storeChildCurrencyFromProtocol(zarno::protobuf::protocol::rawEnumValue(
                Child, Child.has_currency(), Child.currency(), Child.kCurrencyFieldNumber)),
            Child.balance_change() });
    }
    return Details;
}

} // namespace zarno::store
