/*
 * Checks how the wire bytes of the store messages (offers, categories, descriptions, balances,
 * history and purchase data) become protobuf records. The rows use wireBytes for the input and
 * expectedEnvelope for the record it must produce, and checkMessageCases compares the two. Several
 * layouts depend on a value read earlier, such as the category name, a disabled byte or the
 * purchase kind, and rows ending in EE show that nothing beyond the chosen layout is consumed.
 * Numbers an enumeration does not declare are expected among the unknown fields of the very record
 * they belong to.
 */
#include "ReaderTestSupport.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/gameserver_market_store.pb.h"
#include "protobuf/payload_social.pb.h"
#include "protobuf/payload_store.pb.h"
#include "protobuf/protocol_enums.pb.h"
#include "protobuf/protocol_feature_enums.pb.h"

#include <gtest/gtest.h>

using namespace zarno::protobuf::protocol;

namespace {

// An offer list with nothing in it but the category name, the sort order and the empty lists.
const char* const StoreEmptyListsWire = "00000000 01 00 0000 0000 0000";

// The counterpart of StoreEmptyListsWire: the sort order is its byte 01 and the empty tag one of
// its 0000 lengths. The leading 00000000 is a preselected id of zero, for which no field is set.
// The category name is not part of the constant, so each row must spell the same name in its own
// wire text.
void storeEmptyLists(GameserverMessageStoreOffers& Offers, const char* pCategory)
{
    Offers.set_category_name(pCategory);
    Offers.set_sort_order(STORE_SORT_ORDER_POPULARITY);
    Offers.set_active_filter_tag("");
}

} // namespace

// What follows the offers depends on the category name alone: Home brings featured offers and a
// display time, Search one flag, other names nothing. The comparison is exact, so the lower-case
// home row has to leave both of its EE bytes unread.
TEST(StoreReaders, OffersEndByTheirCategoryName)
{
    checkMessageCases({
        { "Home: a featured count and a display byte, two bytes with none",
            wireBytes(QByteArray("FC 0400'Home' ") + StoreEmptyListsWire + " 00 05 EE"),
            expectedEnvelope<GameserverMessageStoreOffers>(252,
                [](auto& M) {
                    storeEmptyLists(M, "Home");
                    // The 00 before this 05 is the featured count. With no entries the display
                    // time follows directly, which makes the two bytes of the label.
                    M.set_featured_offer_display_time(5);
                }),
            1 },
        { "Home with one featured offer",
            wireBytes(QByteArray("FC 0400'Home' ") + StoreEmptyListsWire + " 01 0300'Sun' 04 07000000 02 01 09"),
            expectedEnvelope<GameserverMessageStoreOffers>(252,
                [](auto& M) {
                    storeEmptyLists(M, "Home");
                    auto& Featured = *M.add_featured_offers();
                    Featured.set_image_identifier("Sun");
                    // A featured offer is its image text followed by the parameters for opening
                    // it: type 04, the offer id 07000000, the sort order 02 and the source 01. The
                    // display time 09 comes once, after the last featured offer, not once per
                    // offer.
                    auto& Open = *Featured.mutable_open_parameters();
                    Open.set_type(STORE_OFFERID_DEEPLINK);
                    Open.set_offer_id(7);
                    Open.set_sort_order(STORE_SORT_ORDER_NAME);
                    Open.set_deeplink_source(STORE_DEEPLINK_SOURCE_STORE);
                    M.set_featured_offer_display_time(9);
                }) },
        { "Search: one bool", wireBytes(QByteArray("FC 0600'Search' ") + StoreEmptyListsWire + " 01 EE"),
            expectedEnvelope<GameserverMessageStoreOffers>(252,
                [](auto& M) {
                    storeEmptyLists(M, "Search");
                    // The flag is the single byte after the offers. It is set for this category
                    // only; the other rows leave the field unset instead of false.
                    M.set_more_results_available(true);
                }),
            1 },
        { "home in other letter case: nothing after the offers",
            wireBytes(QByteArray("FC 0400'home' ") + StoreEmptyListsWire + " EE EE"),
            expectedEnvelope<GameserverMessageStoreOffers>(252, [](auto& M) { storeEmptyLists(M, "home"); }), 2 },
        { "a preselected id, tags, reason texts; an undeclared sort order is kept for the handler",
            wireBytes("FC 0400'Rune' 2A000000 09 02 0100'a' 0100'b' 0300'new' 0100 0400'Full' 0000"),
            expectedEnvelope<GameserverMessageStoreOffers>(252,
                [](auto& M) {
                    M.set_category_name("Rune");
                    // The id 2A000000 is 42 and is set because it is not zero. Behind it the tag
                    // count is one byte, 02, whereas the reason texts and the offers are counted
                    // in two bytes each.
                    M.set_preselected_offer_id(42);
                    M.add_filter_tags("a");
                    M.add_filter_tags("b");
                    M.set_active_filter_tag("new");
                    M.add_disabled_reason_texts("Full");
                    // The sort order 9 goes in as a raw varint and the sort order field stays
                    // unset. In the input it comes before the tags, so an unknown value there must
                    // not stop the reading of what follows.
                    appendUnknownVarint(
                        *M.mutable_unknown_fields(), GameserverMessageStoreOffers::kSortOrderFieldNumber, 9);
                }) },
    });
}

// Walks through one complete offer. The category is Rune, so nothing may follow the offer, and the
// EE proves that the two configurations, the visualisation and the product together end exactly
// where they should.
TEST(StoreReaders, OfferWithItsQuantityConfigurations)
{
    // The first configuration can be bought and has an undeclared currency and highlight state; the second is
    // disabled with two 16-bit reasons and on sale, so 8 more bytes follow its state.
    const QByteArray Offer = wireBytes("0300'Orb' 02 "
                                       "01000000 0100 64000000 07 00 09 "
                                       "02000000 0500 C8000000 01 01 02 0100 0400 02 10000000 2C010000 "
                                       "03 6400 01 0000 0A00 05000000 00 0100 0300'Hat' 03 6500");
    checkMessageCases({
        { "offer", wireBytes("FC 0400'Rune' 00000000 00 00 0000 0000 0100") + Offer + wireBytes("EE"),
            expectedEnvelope<GameserverMessageStoreOffers>(252,
                [](auto& M) {
                    M.set_category_name("Rune");
                    M.set_sort_order(STORE_SORT_ORDER_NO_CHANGE);
                    M.set_active_filter_tag("");
                    auto& O = *M.add_offers();
                    O.set_name("Orb");
                    auto& A = *O.add_quantity_configurations();
                    A.set_offer_id(1);
                    A.set_quantity(1);
                    A.set_price(100);
                    // The wire byte means disabled, so its 00 becomes true here and the 01 of the
                    // second configuration becomes false. It also decides whether a list of
                    // reasons follows: with 00 the highlight byte 09 comes next.
                    A.set_can_be_bought(true);
                    // The undeclared currency and highlight state are kept for the handler.
                    appendUnknownVarint(
                        *A.mutable_unknown_fields(), StoreOfferQuantityConfiguration::kCurrencyFieldNumber, 7);
                    appendUnknownVarint(
                        *A.mutable_unknown_fields(), StoreOfferQuantityConfiguration::kHighlightStateFieldNumber, 9);
                    auto& B = *O.add_quantity_configurations();
                    B.set_offer_id(2);
                    B.set_quantity(5);
                    B.set_price(200);
                    B.set_currency(STORE_CURRENCY_TRUSTED_ZARNO_COINS);
                    B.set_can_be_bought(false);
                    // The reasons are counted by one byte, 02, and are 16 bits wide each: 0100 and
                    // 0400. They stand before the highlight state, so that state cannot be found
                    // without reading the count first.
                    B.add_disabled_reasons(1);
                    B.add_disabled_reasons(4);
                    B.set_highlight_state(STORE_OFFER_STATE_SALE);
                    // These two values exist because the state is on sale: 10000000 is the end
                    // time 16 and 2C010000 the base price 300. The first configuration has
                    // neither, and its next byte already begins the second one.
                    B.set_sale_end_time(16);
                    B.set_base_price(300);
                    O.mutable_visualisation()->set_type(STORE_VISUALISATION_OBJECT_APPEARANCE);
                    // Visualisation type 03 is followed by a 16-bit appearance id, 6400 for 100.
                    // The product uses the same layout after its name, with 6500 for 101.
                    O.mutable_visualisation()->set_object_appearance_id(100);
                    O.set_try_on(STORE_TRY_ON_PLAYER_OUTFIT);
                    O.set_filter_tag("");
                    // The widths differ between neighbours: popularity is 16 bits (0A00), newness
                    // 32 bits (05000000). Reading both with one width would misplace the
                    // configuration flag and the product count.
                    O.set_popularity(10);
                    O.set_newness(5);
                    O.set_needs_user_configuration(false);
                    auto& P = *O.add_products();
                    P.set_name("Hat");
                    P.mutable_visualisation()->set_type(STORE_VISUALISATION_OBJECT_APPEARANCE);
                    P.mutable_visualisation()->set_object_appearance_id(101);
                }),
            1 },
    });
}

TEST(StoreReaders, CategoriesDescriptionBalanceAndHistory)
{
    checkMessageCases({
        { "categories", wireBytes("FB 0200 0400'Food' 02 01 0300'img' 0000 0500'Bread' 09 00 0400'Food'"),
            expectedEnvelope<GameserverMessageStoreCategories>(251,
                [](auto& M) {
                    auto& Food = *M.add_categories();
                    Food.set_name("Food");
                    Food.set_highlight_state(STORE_OFFER_STATE_SALE);
                    Food.add_image_identifiers("img");
                    // Food has no parent, which arrives as the length 0000 and is set as an empty
                    // text. Bread names Food as its parent; the list itself is flat, and the link
                    // is by name only.
                    Food.set_parent_category_name("");
                    auto& Bread = *M.add_categories();
                    Bread.set_name("Bread");
                    Bread.set_parent_category_name("Food");
                    // The undeclared state 9 is kept on the Bread category, not on the message
                    // around it. Bread's image count is 00, so the parent name follows straight
                    // away.
                    appendUnknownVarint(*Bread.mutable_unknown_fields(), StoreCategory::kHighlightStateFieldNumber, 9);
                }) },
        { "description", wireBytes("EA 2A000000 0400'Nice'"),
            expectedEnvelope<GameserverMessageOfferDescription>(234,
                [](auto& M) {
                    M.set_offer_id(42);
                    M.set_description("Nice");
                }) },
        { "balance present; the amounts are signed", wireBytes("DF 01 E8030000 FFFFFFFF 00000000"),
            expectedEnvelope<GameserverMessageCreditBalance>(223,
                [](auto& M) {
                    M.set_balance_valid(true);
                    // The amounts follow only when the first byte is 01. They are signed 32-bit
                    // values, so FFFFFFFF must give -1; in the row below, the first byte 00 ends
                    // the message and no balance is created.
                    M.mutable_balance()->set_total_balance(1000);
                    M.mutable_balance()->set_confirmed_balance(-1);
                    M.mutable_balance()->set_reserved_coins(0);
                }) },
        { "no balance", wireBytes("DF 00 EE"),
            expectedEnvelope<GameserverMessageCreditBalance>(223, [](auto& M) { M.set_balance_valid(false); }), 1 },
        { "updating byte 1 is not updating", wireBytes("F2 01"),
            expectedEnvelope<GameserverMessageUpdatingShopBalance>(242, [](auto& M) { M.set_is_updating(false); }) },
        { "updating byte 0 is updating", wireBytes("F2 00"),
            expectedEnvelope<GameserverMessageUpdatingShopBalance>(242, [](auto& M) { M.set_is_updating(true); }) },
        { "history: the currency before the description",
            wireBytes("FD 01000000 03000000 01 05000000 10000000 01 F6FFFFFF 01 0300'Gem' 01"),
            expectedEnvelope<GameserverMessageTransactionHistory>(253,
                [](auto& M) {
                    M.set_current_page(1);
                    M.set_page_count(3);
                    auto& E = *M.add_entries();
                    E.set_transaction_id(5);
                    E.set_time(16);
                    E.set_history_type(HISTORY_TYPE_GIFT);
                    // F6FFFFFF is -10 as a signed 32-bit number. The currency byte 01 comes right
                    // after it, so reading the description first would take 01 03 as a text
                    // length.
                    E.set_amount(-10);
                    E.set_currency(STORE_CURRENCY_TRUSTED_ZARNO_COINS);
                    E.set_description("Gem");
                    E.set_details_available(true);
                }) },
    });
}

// Every kind starts with the 32-bit offer id and the kind byte. Kinds 2, 4 and 6 add data of their
// own; kind 1 and the undeclared 9 add none, so those rows stop after five bytes.
TEST(StoreReaders, PurchaseDataFollowsItsKind)
{
    checkMessageCases({
        { "kind 1 is 5 bytes", wireBytes("E1 01000000 01 EE"),
            expectedEnvelope<GameserverMessageRequestPurchaseData>(225,
                [](auto& M) {
                    M.set_offer_id(1);
                    M.set_offer_type(CHARACTER_NAME_CHANGE);
                }),
            1 },
        { "undeclared kind 9 is 5 bytes, the kind kept as it came", wireBytes("E1 01000000 09 EE"),
            expectedEnvelope<GameserverMessageRequestPurchaseData>(225,
                [](auto& M) {
                    M.set_offer_id(1);
                    appendUnknownVarint(
                        *M.mutable_unknown_fields(), GameserverMessageRequestPurchaseData::kOfferTypeFieldNumber, 9);
                }),
            1 },
        { "kind 2: world transfer", wireBytes("E1 03000000 02 01 01 0500'Zarna' 01 00 02 00 01 00 00 01"),
            expectedEnvelope<GameserverMessageRequestPurchaseData>(225,
                [](auto& M) {
                    M.set_offer_id(3);
                    M.set_offer_type(CHARACTER_WORLD_CHANGE);
                    auto& T = *M.mutable_world_transfer();
                    T.set_express_world_transfer(true);
                    auto& W = *T.add_target_worlds();
                    // The first 01 after the kind is the express flag, the second the number of
                    // worlds. A world is its name and three bytes, here 01 00 02 for premium only,
                    // not locked and the world type.
                    W.set_world_name("Zarna");
                    W.set_premium_only(true);
                    W.set_locked_for_transfer(false);
                    W.set_world_type(HARDCORE_PVP);
                    // The conditions are the last five bytes, 00 01 00 00 01, and come once after
                    // all the worlds. Their values are mixed so that a shift by one byte changes
                    // at least one flag.
                    auto& C = *T.mutable_conditions();
                    C.set_has_red_skull(false);
                    C.set_has_black_skull(true);
                    C.set_is_guild_leader(false);
                    C.set_is_house_owner(false);
                    C.set_has_coin_offers(true);
                }) },
        { "kind 4: main characters", wireBytes("E1 04000000 04 01 0300'Ann' 0500'Zarna' 0600'Knight' 2C01"),
            expectedEnvelope<GameserverMessageRequestPurchaseData>(225,
                [](auto& M) {
                    M.set_offer_id(4);
                    M.set_offer_type(MAIN_CHARACTER_CHANGE);
                    // A one-byte count 01 leads the list. An entry has name, world, vocation and
                    // the 16-bit level 2C01, which is 300, and carries no ids.
                    auto& C = *M.add_possible_main_characters();
                    C.set_character_name("Ann");
                    C.set_world_name("Zarna");
                    C.set_vocation("Knight");
                    C.set_level(300);
                }) },
        { "kind 6: the confirmation text", wireBytes("E1 06000000 06 0400'Sure'"),
            expectedEnvelope<GameserverMessageRequestPurchaseData>(225,
                [](auto& M) {
                    M.set_offer_id(6);
                    M.set_offer_type(CONFIRMATION_NEEDED);
                    // The text is a 16-bit length, 0400, and its letters. It has no count or flag
                    // in front, so it starts directly after the kind byte.
                    M.set_confirmation_text("Sure");
                }) },
    });
}
