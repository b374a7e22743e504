#include "ReaderTestSupport.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/gameclient_chat_combat.pb.h"
#include "protobuf/gameclient_market_store.pb.h"
#include "protobuf/gameserver_market_store.pb.h"
#include "protobuf/payload_chat_market.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "protobuf/payload_trade_progression.pb.h"
#include "protobuf/protocol_enums.pb.h"

#include <gtest/gtest.h>

using namespace zarno::protobuf::protocol;

namespace {

void offerId(MarketOfferID& Id, quint32 Timestamp, quint32 Counter)
{
    Id.set_timestamp(Timestamp);
    Id.set_counter(Counter);
}

void upgradeable(AppearanceTypeUpgradeable& Type, quint32 Id, int Tier = -1)
{
    Type.set_type_id(Id);
    if (Tier >= 0) {
        Type.set_upgrade_tier(static_cast<quint32>(Tier));
    }
}

// Twenty-three one-letter strings a to w, in wire order.
QByteArray assetStrings()
{
    QByteArray Wire;
    for (char Letter = 'a'; Letter <= 'w'; ++Letter) {
        Wire += QByteArray("0100'") + Letter + "' ";
    }
    return Wire;
}

} // namespace

TEST(MarketReaders, EnterAndDetail)
{
    checkMessageCases({
        { "enter: a tier only for the upgradeable type", wireBytes("F6 03 0200 E40C 01 0500 6400 0600"),
            expectedEnvelope<GameserverMessageMarketEnter>(246,
                [](auto& M) {
                    M.set_active_offer_count(3);
                    auto& Tiered = *M.add_available_items();
                    upgradeable(*Tiered.mutable_object(), testids::Upgradeable, 1);
                    Tiered.set_count(5);
                    auto& Plain = *M.add_available_items();
                    upgradeable(*Plain.mutable_object(), testids::Plain);
                    Plain.set_count(6);
                }) },
        { "detail: the 16th string lands in field 17, the 17th in field 16",
            wireBytes(
                "F8 6400 " + assetStrings() + "01 02000000 0A00000000000000 0600000000000000 0400000000000000 00 EE"),
            expectedEnvelope<GameserverMessageMarketDetail>(248,
                [](auto& M) {
                    upgradeable(*M.mutable_object(), testids::Plain);
                    auto& Info = *M.mutable_asset_info();
                    Info.set_armor("a");
                    Info.set_attack("b");
                    Info.set_capacity("c");
                    Info.set_defence("d");
                    Info.set_description("e");
                    Info.set_expires_after("f");
                    Info.set_protection("g");
                    Info.set_minimum_level("h");
                    Info.set_minimum_magic_level("i");
                    Info.set_vocations("j");
                    Info.set_spell("k");
                    Info.set_skill_boost("l");
                    Info.set_charges("m");
                    Info.set_weapon_type("n");
                    Info.set_weight("o");
                    Info.set_imbuement_slots("q");
                    Info.set_augments("p");
                    Info.set_magic_shield_capacity("r");
                    Info.set_cleave("s");
                    Info.set_damage_reflection("t");
                    Info.set_maximum_range_bonus("u");
                    Info.set_classification("v");
                    Info.set_tier("w");
                    auto& Day = *M.add_buy_statistics();
                    Day.set_transaction_count(2);
                    Day.set_total_price(10);
                    Day.set_highest_price(6);
                    Day.set_lowest_price(4);
                }),
            1 },
    });
}

TEST(MarketReaders, BrowseKindDecidesEachOffer)
{
    checkMessageCases({
        { "kind 3 with a tiered type copies type and tier into every offer",
            wireBytes("F9 03 E40C 02 01000000 10000000 0100 0500 0A00000000000000 0300'Eve' 00000000"),
            expectedEnvelope<GameserverMessageMarketBrowse>(249,
                [](auto& M) {
                    M.set_browse_type(SINGLE_OBJECT);
                    upgradeable(*M.mutable_object(), testids::Upgradeable, 2);
                    auto& Offer = *M.add_buy_offers();
                    offerId(*Offer.mutable_offer_id(), 16, 1);
                    upgradeable(*Offer.mutable_object(), testids::Upgradeable, 2);
                    Offer.set_amount(5);
                    Offer.set_piece_price(10);
                    Offer.set_character_name("Eve");
                }) },
        { "kind 3 with an untiered type leaves every offer's tier absent",
            wireBytes("F9 03 6400 00000000 01000000 10000000 0200 0100 0100000000000000 0000"),
            expectedEnvelope<GameserverMessageMarketBrowse>(249,
                [](auto& M) {
                    M.set_browse_type(SINGLE_OBJECT);
                    upgradeable(*M.mutable_object(), testids::Plain);
                    auto& Offer = *M.add_sell_offers();
                    offerId(*Offer.mutable_offer_id(), 16, 2);
                    upgradeable(*Offer.mutable_object(), testids::Plain);
                    Offer.set_amount(1);
                    Offer.set_piece_price(1);
                    Offer.set_character_name("");
                }) },
        { "kind 1: each offer is 4 + 2 + (2 or 3) + 2 + 8 + 1 bytes",
            wireBytes("F9 01 01000000 10000000 0100 E40C 01 0500 0A00000000000000 03 "
                      "01000000 10000000 0200 6400 0500 0A00000000000000 01 EE"),
            expectedEnvelope<GameserverMessageMarketBrowse>(249,
                [](auto& M) {
                    M.set_browse_type(EXPIRED_OFFER);
                    auto& Buy = *M.add_buy_offers();
                    offerId(*Buy.mutable_offer_id(), 16, 1);
                    upgradeable(*Buy.mutable_object(), testids::Upgradeable, 1);
                    Buy.set_amount(5);
                    Buy.set_piece_price(10);
                    Buy.set_state(MARKET_OFFER_EXECUTED);
                    auto& Sell = *M.add_sell_offers();
                    offerId(*Sell.mutable_offer_id(), 16, 2);
                    upgradeable(*Sell.mutable_object(), testids::Plain);
                    Sell.set_amount(5);
                    Sell.set_piece_price(10);
                    Sell.set_state(MARKET_OFFER_CANCELLED);
                }),
            1 },
        { "kind 2: nothing after the price; a count with the top bit set reads no offers",
            wireBytes("F9 02 00000080 01000000 10000000 0100 6400 0500 0A00000000000000 EE"),
            expectedEnvelope<GameserverMessageMarketBrowse>(249,
                [](auto& M) {
                    M.set_browse_type(ACTIVE_OFFER);
                    auto& Sell = *M.add_sell_offers();
                    offerId(*Sell.mutable_offer_id(), 16, 1);
                    upgradeable(*Sell.mutable_object(), testids::Plain);
                    Sell.set_amount(5);
                    Sell.set_piece_price(10);
                }),
            1 },
        { "an undeclared kind: no browsed type, offers of type 0 with a name",
            wireBytes("F9 09 01000000 10000000 0100 0500 0A00000000000000 0300'Eve' 00000000"),
            expectedEnvelope<GameserverMessageMarketBrowse>(249,
                [](auto& M) {
                    auto& Buy = *M.add_buy_offers();
                    offerId(*Buy.mutable_offer_id(), 16, 1);
                    Buy.mutable_object()->set_type_id(0);
                    Buy.set_amount(5);
                    Buy.set_piece_price(10);
                    Buy.set_character_name("Eve");
                    appendUnknownVarint(
                        *M.mutable_unknown_fields(), GameserverMessageMarketBrowse::kBrowseTypeFieldNumber, 9);
                }) },
    });
}

TEST(MarketReaders, RecordedClientMessages)
{
    checkClientMessageCases({
        { "talk in mode 1: mode and text", wireBytes("96 01 0200'hi' EE"),
            expectedClientEnvelope<GameclientMessageTalk>(150,
                [](auto& M) {
                    M.set_mode(CHATMESSAGE_MODE_SAY);
                    M.set_text("hi");
                }),
            1 },
        { "talk in mode 7: the channel before the text", wireBytes("96 07 0500 0200'hi'"),
            expectedClientEnvelope<GameclientMessageTalk>(150,
                [](auto& M) {
                    M.set_mode(CHATMESSAGE_MODE_CHANNEL);
                    M.set_channel_id(5);
                    M.set_text("hi");
                }) },
        { "talk in mode 16: the receiver before the text", wireBytes("96 10 0300'Ann' 0200'hi'"),
            expectedClientEnvelope<GameclientMessageTalk>(150,
                [](auto& M) {
                    M.set_mode(CHATMESSAGE_MODE_GAMEMASTER_PRIVATE_TO);
                    M.set_receiver("Ann");
                    M.set_text("hi");
                }) },
        { "talk in an undeclared mode: the text, the mode kept as it came", wireBytes("96 C8 0200'hi'"),
            expectedClientEnvelope<GameclientMessageTalk>(150,
                [](auto& M) {
                    M.set_text("hi");
                    appendUnknownVarint(*M.mutable_unknown_fields(), GameclientMessageTalk::kModeFieldNumber, 200);
                }) },
        { "browse of one upgradeable type", wireBytes("F5 03 E40C 02"),
            expectedClientEnvelope<GameclientMessageMarketBrowse>(245,
                [](auto& M) {
                    M.set_browse_type(SINGLE_OBJECT);
                    upgradeable(*M.mutable_object(), testids::Upgradeable, 2);
                }) },
        { "browse of own offers: the kind only", wireBytes("F5 02 EE"),
            expectedClientEnvelope<GameclientMessageMarketBrowse>(
                245, [](auto& M) { M.set_browse_type(ACTIVE_OFFER); }),
            1 },
        { "create", wireBytes("F6 01 6400 0500 0A00000000000000 01"),
            expectedClientEnvelope<GameclientMessageMarketCreate>(246,
                [](auto& M) {
                    M.set_offer_type(OFFER_TYPE_SELL);
                    upgradeable(*M.mutable_object(), testids::Plain);
                    M.set_amount(5);
                    M.set_piece_price(10);
                    M.set_anonymous(true);
                }) },
        { "cancel", wireBytes("F7 10000000 0100"),
            expectedClientEnvelope<GameclientMessageMarketCancel>(
                247, [](auto& M) { offerId(*M.mutable_offer_id(), 16, 1); }) },
        { "accept", wireBytes("F8 10000000 0100 0300"),
            expectedClientEnvelope<GameclientMessageMarketAccept>(248,
                [](auto& M) {
                    offerId(*M.mutable_offer_id(), 16, 1);
                    M.set_amount(3);
                }) },
    });
}
