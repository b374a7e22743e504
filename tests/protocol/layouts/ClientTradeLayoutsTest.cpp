/*
 * Builds client trade, market and store messages and compares their encoded bytes with hex written
 * out by hand. A table row pairs a title with a builder that fills one message; expectLayouts
 * checks the bytes, while expectRefusals checks that a value too large for its field brings an
 * error naming the message and the field. In the hex, the first byte is the message number,
 * numbers run lowest byte first and texts follow a two-byte length. The character trade test
 * passes its own pipelines, because there the type sets decide whether an entry has a tier byte.
 */
#include "ClientLayoutTable.h"

#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameclient_market_store.pb.h"
#include "protobuf/gameclient_objects_trade.pb.h"
#include "protobuf/gameclient_progression.pb.h"
#include "protobuf/payload_store.pb.h"
#include "protobuf/payload_trade_progression.pb.h"

#include <gtest/gtest.h>

using namespace zarno::protobuf::protocol;
using zarno::protocol::TAppearanceTypeSets;

namespace {

// This is 3000 in decimal and appears as b80b in the expected hex; the plain type below appears as
// 6400.
constexpr quint16 TradeUpgradeableType = 0x0BB8;
constexpr quint16 TradePlainType = 0x0064;

// Type sets that hold the upgradeable type in the fifth set, or in every set but the fifth.
TAppearanceTypeSets tradeTypeSets(bool Upgradeable)
{
    std::array<TAppearanceTypeSets::TTypeIdSet, TAppearanceTypeSets::SetCount> Sets;
    for (int Set = 0; Set < TAppearanceTypeSets::SetCount; ++Set) {
        // Comparing the two booleans lets one loop build both cases: true fills the one set at
        // index Upgradeable, false fills all the others. The second case shows that membership in
        // the other sets brings no tier byte.
        if ((Set == TAppearanceTypeSets::Upgradeable) == Upgradeable) {
            Sets[static_cast<size_t>(Set)].insert(TradeUpgradeableType);
        }
    }
    return TAppearanceTypeSets(Sets);
}

// Sets a tier for whatever type it is given, even the plain one, so that leaving the tier out is
// the encoder's work and not the test's.
void addHighlight(google::protobuf::RepeatedPtrField<HighlightsItemType>* pEntries, quint32 TypeId, quint32 Tier)
{
    HighlightsItemType* pEntry = pEntries->Add();
    pEntry->set_appearance_type_id(TypeId);
    pEntry->set_upgrade_tier(Tier);
}

// Fills the whole request whatever the action is, so the rows that expect the action alone show
// that a request which is present gets dropped. Action is captured by value because the builder
// runs after this function has returned.
std::function<TLayoutEnvelope()> tradeConfiguration(ECharacterTradeConfigurationActionType Action)
{
    return with<GameclientMessageCharacterTradeConfigurationAction>([Action](auto& M) {
        M.set_action(Action);
        CharacterTradeConfigurationRequest* pRequest = M.mutable_request();
        pRequest->set_minimum_bid(1000);
        // Four different bytes reveal a wrong order or width: this must come out as 04030201,
        // after the bid of 1000 as e8030000.
        pRequest->set_auction_end_timestamp(0x01020304);
        addHighlight(pRequest->mutable_selected_items(), TradeUpgradeableType, 2);
        addHighlight(pRequest->mutable_selected_items(), TradePlainType, 5);
        // Tier 0 on an upgradeable type still takes its byte, giving b80b00.
        addHighlight(pRequest->mutable_selected_item_highlights(), TradeUpgradeableType, 0);
        pRequest->add_selected_highlight_ids(7);
        pRequest->add_selected_highlight_ids(0x0102);
    });
}

// Lets a row fill just the open parameters of the request. Fill is copied into the builder, since
// the parameter is gone once this function returns.
std::function<TLayoutEnvelope()> storeOffers(std::function<void(StoreOpenParameters&)> Fill)
{
    return with<GameclientMessageRequestStoreOffers>([Fill](auto& M) { Fill(*M.mutable_open_parameters()); });
}

// Sets name, world, sex and main character for every kind, so the expected bytes show which of
// them the kind selects: none for a regular offer, the name for a name change, the name and then
// the sex for a hireling.
std::function<TLayoutEnvelope()> buyStoreOffer(EStoreOfferType Kind)
{
    return with<GameclientMessageBuyStoreOffer>([Kind](auto& M) {
        M.set_offer_id(0x0A0B);
        M.set_offer_type(Kind);
        M.set_name("Ilvo");
        M.set_world("Arden");
        M.set_sex(CREATURE_SEX_FEMALE);
        M.set_main_character("Nessa");
    });
}

} // namespace

// Encodes one configuration with two pipelines that differ only in their type sets. The entry
// b80b02 shrinks to b80b when the fifth set is empty, although the message still carries tier 2,
// so the sets decide and not the field.
TEST(ClientTradeLayouts, CharacterTradeEntriesCarryATierOnlyForUpgradeableTypes)
{
    // Entries: the upgradeable type with tier 2, the plain type (its tier 5 is not sent), then the upgradeable
    // type with tier 0 among the highlights; then the two textual highlight ids.
    expectLayouts(
        { { "configuration check, the type upgradeable", tradeConfiguration(CHECK_CONFIGURATION),
              "76 02 e8030000 04030201 02 b80b02 6400 01 b80b00 02 0700 0201" },
            { "configuration confirm", tradeConfiguration(CONFIRM_CONFIGURATION),
                "76 03 e8030000 04030201 02 b80b02 6400 01 b80b00 02 0700 0201" },
            { "highlights request writes the action alone", tradeConfiguration(REQUEST_HIGHLIGHTS), "76 01" },
            { "base data request writes the action alone", tradeConfiguration(REQUEST_BASE_DATA), "76 00" },
            { "check without a request", with<GameclientMessageCharacterTradeConfigurationAction>([](auto& M) {
                 // No request is created here, yet its layout is written in full: four zero bytes
                 // each for the bid and the end time, then a zero count for each of the three
                 // lists.
                 M.set_action(CHECK_CONFIGURATION);
             }),
                "76 02 00000000 00000000 00 00 00" } },
        TClientPipeline(tradeTypeSets(true)));

    // The same type in every other set, but the fifth set empty: every entry is two bytes.
    expectLayouts({ { "configuration check, the fifth set empty", tradeConfiguration(CHECK_CONFIGURATION),
                      "76 02 e8030000 04030201 02 b80b 6400 01 b80b 02 0700 0201" } },
        TClientPipeline(tradeTypeSets(false)));
}

TEST(ClientTradeLayouts, NpcAndPlayerTrade)
{
    expectLayouts({
        { "LOOKNPCTRADE",
            with<GameclientMessageLookNPCTrade>([](auto& M) { *M.mutable_object() = objectId(0x0102, 3); }),
            "79 0201 03" },
        { "BUYOBJECT", with<GameclientMessageBuyObject>([](auto& M) {
             *M.mutable_object() = objectId(0x0BB8, 1);
             // Amounts take two bytes, so 100 is 6400. Ignoring capacity is the first flag after
             // it and buying in backpacks the second; this row and the next set one each, so
             // swapping them would fail both.
             M.set_amount(100);
             M.set_ignore_capacity(true);
         }),
            "7a b80b 01 6400 01 00" },
        { "BUYOBJECT in backpacks, the largest amount", with<GameclientMessageBuyObject>([](auto& M) {
             *M.mutable_object() = objectId(0x0BB8);
             // This is the most that two bytes can hold; the refusal test below tries 65536.
             M.set_amount(65535);
             M.set_buy_in_backpacks(true);
         }),
            "7a b80b 00 ffff 00 01" },
        { "SELLOBJECT", with<GameclientMessageSellObject>([](auto& M) {
             *M.mutable_object() = objectId(0x0BB8, 2);
             M.set_amount(7);
             M.set_keep_equipped(true);
         }),
            "7b b80b 02 0700 01" },
        { "TRADEOBJECT from inventory slot 5", with<GameclientMessageTradeObject>([](auto& M) {
             *M.mutable_position() = inInventory(5);
             *M.mutable_object() = objectId(3000);
             M.set_creature_id(0x10000001);
         }),
            "7d ffff 0500 00 b80b 05 01000010" },
        { "LOOKTRADE", with<GameclientMessageLookTrade>([](auto& M) {
             M.set_trade_side(TRADE_SIDE_COUNTER_OFFER);
             M.set_index(3);
         }),
            "7e 01 03" },
        { "TRANSFERCURRENCY", with<GameclientMessageTransferCurrency>([](auto& M) {
             // Six letters give the length 0600 before the text. The amount 250 then takes four
             // bytes, fa000000.
             M.set_receiver("Brinna");
             M.set_amount(250);
         }),
            "ef 0600 4272696e6e61 fa000000" },
    });
}

TEST(ClientTradeLayouts, MarketOffersAndTheOptionalTier)
{
    // Sets the tier only when one is passed, because tier 0 and no tier differ on the wire: b80b
    // 00 against b80b. The rows use the same type both ways, so here the presence of the field
    // decides and not the type.
    const auto marketObject = [](AppearanceTypeUpgradeable& Object, std::optional<quint32> Tier) {
        Object.set_type_id(TradeUpgradeableType);
        // This asks whether a tier is present, not whether it is nonzero, so 0 is still set.
        if (Tier) {
            Object.set_upgrade_tier(*Tier);
        }
    };
    expectLayouts({
        { "MARKETBROWSE one object with tier", with<GameclientMessageMarketBrowse>([&](auto& M) {
             M.set_browse_type(SINGLE_OBJECT);
             marketObject(*M.mutable_object(), 1);
         }),
            "f5 03 b80b 01" },
        { "MARKETBROWSE one object without tier", with<GameclientMessageMarketBrowse>([&](auto& M) {
             M.set_browse_type(SINGLE_OBJECT);
             marketObject(*M.mutable_object(), std::nullopt);
         }),
            "f5 03 b80b" },
        { "MARKETBROWSE active offers ignore the object", with<GameclientMessageMarketBrowse>([&](auto& M) {
             // The object belongs to browsing a single object, so the one set here must vanish and
             // leave f5 02.
             M.set_browse_type(ACTIVE_OFFER);
             marketObject(*M.mutable_object(), 1);
         }),
            "f5 02" },
        { "MARKETBROWSE by default browses expired offers", with<GameclientMessageMarketBrowse>([](auto&) {}),
            "f5 01" },
        { "MARKETCREATE without tier", with<GameclientMessageMarketCreate>([&](auto& M) {
             M.set_offer_type(OFFER_TYPE_SELL);
             marketObject(*M.mutable_object(), std::nullopt);
             M.set_amount(10);
             // The price takes eight bytes, and eight different byte values show that they are
             // sent in reverse, as 0807060504030201.
             M.set_piece_price(0x0102030405060708);
             M.set_anonymous(true);
         }),
            "f6 01 b80b 0a00 0807060504030201 01" },
        { "MARKETCREATE with tier 0", with<GameclientMessageMarketCreate>([&](auto& M) {
             // Offer type and anonymity are not set in this row, and both are written as 00
             // instead of being left out.
             marketObject(*M.mutable_object(), 0);
             M.set_amount(1);
             M.set_piece_price(5);
         }),
            "f6 00 b80b 00 0100 0500000000000000 00" },
        { "MARKETCANCEL", with<GameclientMessageMarketCancel>([](auto& M) {
             // An offer id is a four-byte timestamp followed by a two-byte counter, here 0000005f
             // 0200.
             M.mutable_offer_id()->set_timestamp(0x5F000000);
             M.mutable_offer_id()->set_counter(2);
         }),
            "f7 0000005f 0200" },
        { "MARKETACCEPT", with<GameclientMessageMarketAccept>([](auto& M) {
             M.mutable_offer_id()->set_timestamp(1);
             M.mutable_offer_id()->set_counter(0x0102);
             M.set_amount(3);
         }),
            "f8 01000000 0201 0300" },
    });
}

// The event type, page type or offer kind picks the field that is written. Another field that
// happens to be set is dropped, and the picked one then goes out as zero or as an empty text, so
// the layout depends on the type alone.
TEST(ClientTradeLayouts, StoreRequestsWriteOnlyTheChosenField)
{
    expectLayouts({
        { "STOREEVENT filter used, the choice on the offer id", with<GameclientMessageStoreEvent>([](auto& M) {
             // This event sends a filter. None is set, so the empty length 0000 goes out and the
             // offer id 5 does not.
             M.set_event_type(STORE_EVENT_TYPE_FILTER_USED);
             M.set_offer_id(5);
         }),
            "e9 01 0000" },
        { "STOREEVENT filter used", with<GameclientMessageStoreEvent>([](auto& M) {
             M.set_event_type(STORE_EVENT_TYPE_FILTER_USED);
             M.set_filter("Runes");
         }),
            "e9 01 0500 52756e6573" },
        { "STOREEVENT view offer", with<GameclientMessageStoreEvent>([](auto& M) {
             M.set_event_type(STORE_EVENT_TYPE_VIEWOFFER);
             M.set_offer_id(0x0A0B0C0D);
         }),
            "e9 00 0d0c0b0a" },
        { "STOREEVENT sort used", with<GameclientMessageStoreEvent>([](auto& M) {
             M.set_event_type(STORE_EVENT_TYPE_SORT_USED);
             M.set_sort_order(STORE_SORT_ORDER_NAME);
         }),
            "e9 02 02" },
        { "STOREEVENT store closed, the choice on the unsent text", with<GameclientMessageStoreEvent>([](auto& M) {
             // Closing the store sends the open duration, so the text is dropped and four zero
             // bytes take the place of the unset duration.
             M.set_event_type(STORE_EVENT_TYPE_STORECLOSED);
             M.set_text("never sent");
         }),
            "e9 03 00000000" },
        { "STOREEVENT store closed", with<GameclientMessageStoreEvent>([](auto& M) {
             M.set_event_type(STORE_EVENT_TYPE_STORECLOSED);
             M.set_open_duration(60);
         }),
            "e9 03 3c000000" },
        { "REQUESTSTOREOFFERS main page", storeOffers([](auto& P) {
             // The main page has no field of its own, so sort order 01 and deep link source 02
             // follow the type byte directly. For the other types these two bytes come last, after
             // the chosen field, and are 00 when unset.
             P.set_type(STORE_MAIN_PAGE);
             P.set_sort_order(STORE_SORT_ORDER_POPULARITY);
             P.set_deeplink_source(STORE_DEEPLINK_SOURCE_FEATUREDOFFER);
         }),
            "fb 00 01 02" },
        { "REQUESTSTOREOFFERS category deep link", storeOffers([](auto& P) {
             P.set_type(STORE_CATEGORY_DEEPLINK);
             P.set_category_deeplink(STORE_CATEGORY_DEEPLINK_POTIONS);
         }),
            "fb 01 03 00 00" },
        { "REQUESTSTOREOFFERS category by name", storeOffers([](auto& P) {
             P.set_type(STORE_CATEGORY_NAME_DEEPLINK);
             P.mutable_category_and_filter()->set_category_name("Runes");
             P.mutable_category_and_filter()->set_filter_name("All");
         }),
            "fb 02 0500 52756e6573 0300 416c6c 00 00" },
        { "REQUESTSTOREOFFERS offer deep link", storeOffers([](auto& P) {
             P.set_type(STORE_OFFER_DEEPLINK);
             P.set_offer_deeplink(STORE_OFFER_DEEPLINK_CHARM_EXPANSION);
         }),
            "fb 03 03 00 00" },
        { "REQUESTSTOREOFFERS offer id", storeOffers([](auto& P) {
             P.set_type(STORE_OFFERID_DEEPLINK);
             P.set_offer_id(0x1234);
         }),
            "fb 04 34120000 00 00" },
        { "REQUESTSTOREOFFERS offer id, the choice on the search text", storeOffers([](auto& P) {
             // The type asks for an offer id, so the search text is dropped and the id goes out as
             // four zero bytes.
             P.set_type(STORE_OFFERID_DEEPLINK);
             P.set_search_text("mana");
         }),
            "fb 04 00000000 00 00" },
        { "REQUESTSTOREOFFERS search", storeOffers([](auto& P) {
             P.set_type(STORE_OFFER_NAME_SEARCH_DEEPLINK);
             P.set_search_text("mana");
             P.set_deeplink_source(STORE_DEEPLINK_SOURCE_STORE_BUTTON);
         }),
            "fb 05 0400 6d616e61 00 03" },
        { "BUYSTOREOFFER regular", buyStoreOffer(REGULAR_OFFER), "fc 0b0a0000 00" },
        { "BUYSTOREOFFER name change", buyStoreOffer(CHARACTER_NAME_CHANGE), "fc 0b0a0000 01 0400 496c766f" },
        { "BUYSTOREOFFER world change", buyStoreOffer(CHARACTER_WORLD_CHANGE), "fc 0b0a0000 02 0500 417264656e" },
        { "BUYSTOREOFFER hireling", buyStoreOffer(HIRELING), "fc 0b0a0000 03 0400 496c766f 02" },
        { "BUYSTOREOFFER main character", buyStoreOffer(MAIN_CHARACTER_CHANGE), "fc 0b0a0000 04 0500 4e65737361" },
        { "BUYSTOREOFFER needing confirmation", buyStoreOffer(CONFIRMATION_NEEDED), "fc 0b0a0000 06" },
        { "GETOFFERDESCRIPTION", with<GameclientMessageGetOfferDescription>([](auto& M) { M.set_offer_id(7); }),
            "e8 07000000" },
        { "REQUESTRESOURCEBALANCE", with<GameclientMessageRequestResourceBalance>([](auto& M) {
             M.set_resource_type(RESOURCE_PREY_WILDCARDS);
         }),
            "ed 0a" },
        { "OPENTRANSACTIONHISTORY",
            with<GameclientMessageOpenTransactionHistory>([](auto& M) { M.set_entries_per_page(20); }), "fd 14" },
        { "GETTRANSACTIONHISTORY", with<GameclientMessageGetTransactionHistory>([](auto& M) {
             // The page takes four bytes but the entries per page only one, so 20 is sent as 14.
             M.set_page(2);
             M.set_entries_per_page(20);
         }),
            "fe 02000000 14" },
        { "GETTRANSACTIONDETAILS",
            with<GameclientMessageGetTransactionDetails>([](auto& M) { M.set_transaction_id(0x01020304); }),
            "c9 04030201" },
    });
}

// The values here do not fit their fields. Cut down to two bytes, 65536 would become 0 and 70000
// would become 4464, so an error is expected in place of bytes. A dot in the field path leads into
// a nested message: 2.2 is the tier inside the object, field 2.
TEST(ClientTradeLayouts, AmountsAndListsBeyondTheirFieldsAreRefused)
{
    expectRefusals({
        { "buy amount 65,536", with<GameclientMessageBuyObject>([](auto& M) { M.set_amount(65536); }),
            { "BUYOBJECT (122)", "field 2" } },
        { "sell amount 70,000", with<GameclientMessageSellObject>([](auto& M) { M.set_amount(70000); }),
            { "SELLOBJECT (123)", "field 2" } },
        { "market offer amount 65,536", with<GameclientMessageMarketCreate>([](auto& M) { M.set_amount(65536); }),
            { "MARKETCREATE (246)", "field 3" } },
        { "accepted amount 65,536", with<GameclientMessageMarketAccept>([](auto& M) { M.set_amount(65536); }),
            { "MARKETACCEPT (248)", "field 2" } },
        { "market offer tier 256",
            with<GameclientMessageMarketCreate>([](auto& M) { M.mutable_object()->set_upgrade_tier(256); }),
            { "MARKETCREATE (246)", "field 2.2" } },
        { "offer counter 65,536",
            with<GameclientMessageMarketCancel>([](auto& M) { M.mutable_offer_id()->set_counter(65536); }),
            { "MARKETCANCEL (247)", "field 1.2" } },
        { "256 textual highlights", with<GameclientMessageCharacterTradeConfigurationAction>([](auto& M) {
             // The action matters: the two actions that are written alone would never reach the
             // list.
             M.set_action(CHECK_CONFIGURATION);
             // The list's count is a single byte and ends at 255; 256 would wrap to 0 with all the
             // entries still behind it.
             for (int Entry = 0; Entry < 256; ++Entry) {
                 M.mutable_request()->add_selected_highlight_ids(1);
             }
         }),
            { "CHARACTERTRADECONFIGURATIONACTION (118)", "field 2.5", "256 entries" } },
    });
}
