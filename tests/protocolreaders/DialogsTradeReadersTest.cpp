/*
 * Checks the readers for character trade data, modal dialogs, text reports, the outfit memorial,
 * sound triggers and the party hunt analyser. A kind byte selects the body of a character trade
 * message and the field that a sound trigger's number goes to. Undeclared kinds are expected among
 * the unknown fields, and the bytes after them must still be read in step. Where cases differ in
 * one or two bytes, a helper or lambda builds the wire and the expected envelope from the same
 * arguments. A trailing EE with a final 1 marks a byte that lies past the message.
 */
#include "ReaderTestSupport.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/gameserver_container_trade_social.pb.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/gameserver_market_store.pb.h"
#include "protobuf/gameserver_session.pb.h"
#include "protobuf/map_base.pb.h"
#include "protobuf/payload_chat_market.pb.h"
#include "protobuf/payload_party_hunt.pb.h"
#include "protobuf/payload_trade_progression.pb.h"
#include "protobuf/protocol_enums.pb.h"

#include <gtest/gtest.h>

using namespace zarno::protobuf::protocol;

namespace {

// A base-data body around one vocation byte and one world type byte; the outfit is the invisible one (look 0,
// object look 0). A vocation or world type the record does not declare is kept among its unknown fields.
TMessageCase dialogsTradeBase(quint8 VocationByte, int Vocation, bool Promoted, quint8 WorldType = OPTIONAL_PVP)
{
    // The bytes under test are spliced into constant surroundings: the name, level 2C01 (300) and
    // the empty outfit before them, the auction data and one sell condition after them. Because
    // fields follow both bytes, consuming one of them wrongly would also spoil the values behind
    // it.
    const QByteArray Wire = wireBytes("80 00 0300'Ann' 2C01") + QByteArray(1, static_cast<char>(VocationByte))
        + wireBytes("0000 0000") + QByteArray(1, static_cast<char>(WorldType))
        + wireBytes("10000000 20000000 6400 01 0400'Rich' 01");
    return { "base data", Wire, expectedEnvelope<GameserverMessageCharacterTradeConfiguration>(128, [=](auto& M) {
                M.set_data_type(BASE_DATA);
                auto& B = *M.mutable_base_data();
                B.set_character_name("Ann");
                B.set_level(300);
                // A negative Vocation means that the byte names no declared vocation, so the field
                // stays unset and its number is appended to the unknown fields below. The caller
                // passes the vocation and the promotion as fixed answers instead of having them
                // computed from the byte here.
                if (Vocation >= 0) {
                    B.set_vocation(static_cast<EVocation>(Vocation));
                }
                B.set_promoted(Promoted);
                B.mutable_outfit()->set_outfit_id(0);
                // Generated enum setters are meant for declared values, so an undeclared world
                // type is not cast and set but goes to the unknown fields.
                if (WORLD_TYPE_IsValid(WorldType)) {
                    B.set_world_type(static_cast<WORLD_TYPE>(WorldType));
                }
                B.set_minimum_auction_end_timestamp(16);
                B.set_maximum_auction_end_timestamp(32);
                B.set_lowest_minimum_bid(100);
                auto& Condition = *B.add_sell_conditions();
                Condition.set_text("Rich");
                Condition.set_fulfilled(true);
                if (Vocation < 0) {
                    // What is kept is the vocation without the promotion, not the raw byte: 19 %
                    // 10 = 9, as the tens are already covered by the promoted flag.
                    appendUnknownVarint(
                        *B.mutable_unknown_fields(), CharacterTradeBaseData::kVocationFieldNumber, VocationByte % 10);
                }
                if (!WORLD_TYPE_IsValid(WorldType)) {
                    // The world type packs nothing else, so its byte is kept whole.
                    appendUnknownVarint(
                        *B.mutable_unknown_fields(), CharacterTradeBaseData::kWorldTypeFieldNumber, WorldType);
                }
            }) };
}

} // namespace

// The byte is the vocation, plus 10 if promoted: 10 is VOCATION_NONE promoted, 12 is the paladin
// (2) promoted, and 2 is the paladin without promotion.
TEST(DialogsTradeReaders, CharacterTradeVocationBytePacksPromotion)
{
    // Byte 19 names no vocation the record knows (9, promoted): consumed and kept for the handler to refuse, as is
    // world type 7.
    checkMessageCases({ dialogsTradeBase(19, -1, true), dialogsTradeBase(10, VOCATION_NONE, true),
        dialogsTradeBase(12, VOCATION_PALADIN, true), dialogsTradeBase(2, VOCATION_PALADIN, false, 7) });
}

// The byte after the message number selects the body. Item lists start with a 16-bit count, while
// textual categories and summary lines have a one-byte count, so a reader cannot share one count
// width between the bodies.
TEST(DialogsTradeReaders, CharacterTradeBodies)
{
    checkMessageCases({
        { "highlights: 7 bytes for an upgradeable type, 6 for another",
            wireBytes("80 01 0200 E40C 03 05000000 6400 07000000"),
            expectedEnvelope<GameserverMessageCharacterTradeConfiguration>(128,
                [](auto& M) {
                    M.set_data_type(HIGHLIGHTS_ITEMS_DATA);
                    auto& Items = *M.mutable_highlights_items_data();
                    auto& Upgradeable = *Items.add_items();
                    Upgradeable.set_appearance_type_id(testids::Upgradeable);
                    // The tier 03 sits between the type id and the count. For the plain type the
                    // count 07000000 follows the id directly, and no tier is expected.
                    Upgradeable.set_upgrade_tier(3);
                    Upgradeable.set_count(5);
                    auto& Plain = *Items.add_items();
                    Plain.set_appearance_type_id(testids::Plain);
                    Plain.set_count(7);
                }) },
        { "store highlights fill the same field", wireBytes("80 02 0000"),
            expectedEnvelope<GameserverMessageCharacterTradeConfiguration>(128,
                [](auto& M) {
                    M.set_data_type(HIGHLIGHTS_STORE_ITEMS_DATA);
                    // Calling the mutable accessor creates the list message, so it is expected to
                    // be present even though it holds no items. Without this line the expected
                    // envelope would have no body.
                    M.mutable_highlights_items_data();
                }) },
        { "textual highlights", wireBytes("80 03 01 01 0400'Gold' 0100 0700 0300'Lot'"),
            expectedEnvelope<GameserverMessageCharacterTradeConfiguration>(128,
                [](auto& M) {
                    M.set_data_type(HIGHLIGHTS_TEXTUAL_DATA);
                    auto& C = *M.mutable_highlights_textual_data()->add_categories();
                    C.set_category(CHARACTERTRADE_HIGHLIGHT_CATEGORY_GOLD);
                    C.set_category_name("Gold");
                    // The highlight count (0100) and the highlight id (0700) take two bytes each,
                    // unlike the one-byte category count and category before them.
                    auto& H = *C.add_highlights();
                    H.set_highlight_id(7);
                    H.set_text("Lot");
                }) },
        { "summary: the fee before the lines", wireBytes("80 04 6400 01 0200'ok'"),
            expectedEnvelope<GameserverMessageCharacterTradeConfiguration>(128,
                [](auto& M) {
                    M.set_data_type(SUMMARY);
                    // 6400 is the fee 100, and the line count 01 comes after it. Reading the lines
                    // first would take the 64 as a count of 100 lines.
                    M.mutable_summary_data()->set_auction_fee(100);
                    M.mutable_summary_data()->add_lines("ok");
                }) },
    });
}

TEST(DialogsTradeReaders, CharacterTradeKindsTheRecordDoesNotDeclareAreKeptForTheHandler)
{
    // An undeclared data type is one byte without a body; an undeclared highlight kind keeps its category's body.
    const auto dataType = [](quint8 Kind) -> TMessageCase {
        // The cast writes the kind as a raw byte, so 255 goes out as FF and is expected back as
        // 255, not as a negative number. The EE after it must stay unread, since no body follows.
        return { "undeclared data type", wireBytes("80") + QByteArray(1, char(Kind)) + wireBytes("EE"),
            expectedEnvelope<GameserverMessageCharacterTradeConfiguration>(128,
                [Kind](auto& M) {
                    appendUnknownVarint(*M.mutable_unknown_fields(),
                        GameserverMessageCharacterTradeConfiguration::kDataTypeFieldNumber, Kind);
                }),
            1 };
    };
    const auto highlightKind = [](quint8 Kind) -> TMessageCase {
        // The name and the empty highlight list 0000 follow whatever the kind is, so an undeclared
        // kind must not end the category early.
        return { "highlight kind", wireBytes("80 03 01") + QByteArray(1, char(Kind)) + wireBytes("0300'Odd' 0000"),
            expectedEnvelope<GameserverMessageCharacterTradeConfiguration>(128, [Kind](auto& M) {
                M.set_data_type(HIGHLIGHTS_TEXTUAL_DATA);
                auto& Category = *M.mutable_highlights_textual_data()->add_categories();
                // The enum itself tells which of the tried numbers are declared, so the
                // expectation follows the schema and not a list kept here.
                if (EProtocolCharacterTradeHighlightCategory_IsValid(Kind)) {
                    Category.set_category(static_cast<EProtocolCharacterTradeHighlightCategory>(Kind));
                } else {
                    appendUnknownVarint(
                        *Category.mutable_unknown_fields(), HighlightsCategoryTextual::kCategoryFieldNumber, Kind);
                }
                Category.set_category_name("Odd");
            }) };
    };
    checkMessageCases({ dataType(5), dataType(255), highlightKind(14), highlightKind(15), highlightKind(255) });
}

TEST(DialogsTradeReaders, CharacterTradeAuctionBoundsBeyondTheSignedRangeStayUnsigned)
{
    // Both auction ends past 2^31 - 1 (2^31 + 5 and 2^32 - 1), the lowest bid the largest 16-bit one.
    const QByteArray Wire = wireBytes("80 00 0300'Ann' 2C01 02 0000 0000 01 05000080 FFFFFFFF FFFF 00");
    checkMessageCases(
        { { "base data", Wire, expectedEnvelope<GameserverMessageCharacterTradeConfiguration>(128, [](auto& M) {
               M.set_data_type(BASE_DATA);
               auto& B = *M.mutable_base_data();
               B.set_character_name("Ann");
               B.set_level(300);
               B.set_vocation(VOCATION_PALADIN);
               B.set_promoted(false);
               B.mutable_outfit()->set_outfit_id(0);
               B.set_world_type(OPTIONAL_PVP);
               // 05000080 is 0x80000005, 2147483653. Read as a signed 32-bit number it would
               // become -2147483643, and the maximum FFFFFFFF would become -1.
               B.set_minimum_auction_end_timestamp(2147483653U);
               B.set_maximum_auction_end_timestamp(4294967295U);
               // FFFF would likewise be -1 as a signed 16-bit number. The final 00 is the count of
               // sell conditions, so none is added.
               B.set_lowest_minimum_bid(65535);
           }) } });
}

// Fixed layouts and small lists are covered here, along with the sound kinds, where the kind
// decides whether a number follows at all.
TEST(DialogsTradeReaders, DialogsReportsMemorialAndSounds)
{
    checkMessageCases({
        { "modal dialog with no buttons and no choices", wireBytes("FA 01000000 0200'Hi' 0000 00 00 01 02 00 EE"),
            expectedEnvelope<GameserverMessageShowModalDialog>(250,
                [](auto& M) {
                    M.set_dialog_id(1);
                    M.set_title("Hi");
                    // An empty text is a length of 0000 and is still set.
                    M.set_text("");
                    // The escape button comes before the enter button, which the different values
                    // 1 and 2 make visible. They are taken as they come, although this dialog
                    // lists no button with such a value.
                    M.set_default_escape_button(1);
                    M.set_default_enter_button(2);
                    M.set_dialog_flag(false);
                }),
            1 },
        { "modal dialog with a button and a choice",
            wireBytes("FA 01000000 0000 0000 01 0200'Ok' 04 01 0300'Red' 05 04 04 01"),
            expectedEnvelope<GameserverMessageShowModalDialog>(250,
                [](auto& M) {
                    M.set_dialog_id(1);
                    M.set_title("");
                    M.set_text("");
                    M.add_buttons()->set_label("Ok");
                    // Buttons and choices share one shape, a label followed by a one-byte value,
                    // and the button list comes first.
                    M.mutable_buttons(0)->set_value(4);
                    M.add_choices()->set_label("Red");
                    M.mutable_choices(0)->set_value(5);
                    M.set_default_escape_button(4);
                    M.set_default_enter_button(4);
                    M.set_dialog_flag(true);
                }) },
        { "report text", wireBytes("81 05000000 0300'Bad' 0300'Bob'"),
            expectedEnvelope<GameserverMessageTextForReport>(129,
                [](auto& M) {
                    M.set_text_id(5);
                    // After the 32-bit id the reported text comes before the character name; both
                    // are plain texts, so a swap would show in the values alone.
                    M.set_text("Bad");
                    M.set_character_name("Bob");
                }) },
        { "outfit memorial",
            wireBytes("B0 01000000 02000000 03000000 0100 0100'A' 0000 0000 "
                      "0100 0200 0300 0400 0500 0600 0000 0000 0100 0100'B'"),
            expectedEnvelope<GameserverMessageOutfitMemorial>(176,
                [](auto& M) {
                    M.set_base_golden_outfit_cost(1);
                    M.set_one_addon_golden_outfit_cost(2);
                    M.set_full_golden_outfit_cost(3);
                    // Three owner lists with 16-bit counts follow the golden costs. 0100 0100'A'
                    // gives the base outfit one owner, and 0000 0000 leaves the other two lists
                    // empty.
                    M.add_base_golden_outfit_owners("A");
                    // The token part repeats this pattern with 16-bit prices, a silver and gold
                    // pair per stage from 1 to 6, and then three owner lists, of which the last
                    // has one name.
                    M.set_base_token_outfit_silver_tokens(1);
                    M.set_base_token_outfit_gold_tokens(2);
                    M.set_one_addon_token_outfit_silver_tokens(3);
                    M.set_one_addon_token_outfit_gold_tokens(4);
                    M.set_full_token_outfit_silver_tokens(5);
                    M.set_full_token_outfit_gold_tokens(6);
                    M.add_full_token_outfit_owners("B");
                }) },
        { "sound kind 0", wireBytes("85 00 0100"),
            expectedEnvelope<GameserverMessageSoundTrigger>(133,
                [](auto& M) {
                    M.set_type(SOUND_TRIGGER_TYPE_AMBIENCE_STREAM);
                    // Kinds 0, 1 and 2 are followed by the same two-byte number, but it lands in a
                    // different field for each kind, so the kind has to be judged before the
                    // number can be stored.
                    M.set_ambience_stream_id(1);
                }) },
        { "sound kind 1", wireBytes("85 01 0200"),
            expectedEnvelope<GameserverMessageSoundTrigger>(133,
                [](auto& M) {
                    M.set_type(SOUND_TRIGGER_TYPE_MUSIC_TEMPLATE);
                    M.set_music_template_id(2);
                }) },
        { "sound kind 2", wireBytes("85 02 0300"),
            expectedEnvelope<GameserverMessageSoundTrigger>(133,
                [](auto& M) {
                    M.set_type(SOUND_TRIGGER_TYPE_NUMERIC_SOUND);
                    M.set_numeric_sound_id(3);
                }) },
        { "sound kind 3 is one byte, no reference", wireBytes("85 03 EE"),
            expectedEnvelope<GameserverMessageSoundTrigger>(133,
                [](auto& M) {
                    // Kept for the handler, which plays nothing for it.
                    appendUnknownVarint(
                        *M.mutable_unknown_fields(), GameserverMessageSoundTrigger::kTypeFieldNumber, 3);
                }),
            1 },
    });
}

// The message has an optional tail: a bool after the member stats tells whether a list of names
// follows.
TEST(DialogsTradeReaders, PartyHuntAnalyser)
{
    // This is hex text and not yet bytes, so both cases can append their own ending before
    // wireBytes converts the whole. It stops just before the bool.
    const char* const Head = "2B 10000000 05000000 01 01 05000000 01 0100000000000000 0200000000000000 "
                             "0300000000000000 0400000000000000";
    // Holds the expectation that matches Head, shared by both cases. The four 64-bit values of the
    // one member are 1, 2, 3 and 4 in wire order, so a mix-up of gain, waste, damage and healing
    // would show.
    const auto Members = [](GameserverMessagePartyHuntAnalyser& M) {
        M.set_session_seconds(16);
        M.set_leader_id(5);
        M.set_loot_price_type(PARTY_LOOT_PRICE_PARTY_LEADER_PRICES);
        auto& S = *M.add_member_stats();
        S.set_character_id(5);
        S.set_is_in_party(true);
        S.set_gain(1);
        S.set_waste(2);
        S.set_damage(3);
        S.set_healing(4);
    };
    checkMessageCases({
        { "trailing bool false: ends after the members", wireBytes(QByteArray(Head) + " 00 EE"),
            expectedEnvelope<GameserverMessagePartyHuntAnalyser>(43, Members), 1 },
        { "with names", wireBytes(QByteArray(Head) + " 01 01 05000000 0300'Ann'"),
            expectedEnvelope<GameserverMessagePartyHuntAnalyser>(43,
                [&](auto& M) {
                    // The stats stay the same when names follow. The names are a list of their own
                    // with a one-byte count, tied to the stats by the character id 5 and not by
                    // being nested in them.
                    Members(M);
                    auto& N = *M.add_member_names();
                    N.set_character_id(5);
                    N.set_name("Ann");
                }) },
    });
}
