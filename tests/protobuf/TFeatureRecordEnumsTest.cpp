// Defaults that are not the type's zero, and the closed enumerations of the feature-area records: a value
// that an enumeration does not declare leaves the field unset and is kept, byte for byte, among the
// record's unknown fields.

#include "ProtocolTestHelpers.h"

#include "protobuf/gameclient_chat_combat.pb.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameclient_market_store.pb.h"
#include "protobuf/gameclient_objects_trade.pb.h"
#include "protobuf/gameclient_progression.pb.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/gameserver_market_store.pb.h"
#include "protobuf/payload_store.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

namespace pb = zarno::protobuf::protocol;
using protocoltest::fromHex;
using protocoltest::toHex;

// What one default case observed. Enum values are kept as int, so that fields of different enum
// types fit one struct.
struct TDefaultReadings
{
    // This and AfterClear start at 0, which no row expects, so a reading that was never taken
    // would fail.
    int Fresh = 0;
    int AfterClear = 0;
    // Starts with the value the test refuses, so a missed reading cannot pass.
    bool PresentAfterClear = true;
};

// One row of the defaults table. Read puts the record type and the accessor names, which differ
// from row to row, behind a single signature, so a plain array and one loop can run them.
struct TFeatureDefaultCase
{
    const char* Name;
    std::function<TDefaultReadings()> Read;
    // The number behind the enum default: -1 for the two vocation filters, 1 for the other rows.
    int Expected;
};

// Reads the field of a new record, then sets another value, clears the record and reads it again.
#define DEFAULT_CASE(Record, Field, OtherValue, Expected)                                                              \
    TFeatureDefaultCase                                                                                                \
    {                                                                                                                  \
#Record "." #Field,                                                                                            \
            [] {                                                                                                       \
                pb::Record Message;                                                                                    \
                TDefaultReadings Readings;                                                                             \
                Readings.Fresh = static_cast<int>(Message.Field());                                                    \
                Message.set_##Field(pb::OtherValue);                                                                   \
                Message.Clear();                                                                                       \
                Readings.AfterClear = static_cast<int>(Message.Field());                                               \
                Readings.PresentAfterClear = Message.has_##Field();                                                    \
                return Readings;                                                                                       \
            },                                                                                                         \
            Expected       \
    }

// What one parse of an undeclared value left behind. The record lives only inside the lambda, so
// whatever the test checks has to be copied out here.
struct TClosedEnumReadings
{
    // Parsed and Present start as the opposite of what the test expects; a lambda that skipped
    // them would fail the row.
    bool Parsed = false;
    bool Present = true;
    // Read even though the field is unset, since the getter must then return the default and not
    // the number that was sent.
    int Value = 0;
    // A copy of the bytes, because the string inside the record is gone once the lambda returns.
    std::string Unknown;
};

// One row of the closed-enum table: bytes to feed in and the default to expect. Name is a string
// literal put together by the macro, so the pointer stays valid for the whole run.
struct TFeatureClosedEnumCase
{
    const char* Name;
    std::string Hex;
    // Takes raw bytes; the test decodes the hex text first, so an ill-formed fixture throws before
    // any parsing.
    std::function<TClosedEnumReadings(const std::string&)> Parse;
    // What the getter must return for the unset field: 0, 1 or -1, depending on the enumeration.
    int Default;
};

// The accessor has_##Field must be pasted together from the field name, which a template cannot
// do. Hex has to be a string literal, because it is joined to the case name by literal
// concatenation and is also the input. A row for browse_type with 08 04, for example, is named
// GameserverMessageMarketBrowse.browse_type 08 04, which keeps it apart from the row with 08 00.
// The lambda captures nothing, as record and field are fixed when the macro expands.
#define CLOSED_ENUM_CASE(Record, Field, Hex, Default)                                                                  \
    TFeatureClosedEnumCase                                                                                             \
    {                                                                                                                  \
#Record "." #Field " " Hex, Hex,                                                                               \
            [](const std::string& Bytes) {                                                                             \
                pb::Record Message;                                                                                    \
                TClosedEnumReadings Readings;                                                                          \
                Readings.Parsed = Message.ParseFromString(Bytes);                                                      \
                Readings.Present = Message.has_##Field();                                                              \
                Readings.Value = static_cast<int>(Message.Field());                                                    \
                Readings.Unknown = Message.unknown_fields();                                                           \
                return Readings;                                                                                       \
            },                                                                                                         \
            Default       \
    }

} // namespace

// A default other than 0 has to be put back by Clear. Zeroing the field would give 0, a number
// that some of these enumerations do not even declare.
TEST(TFeatureRecordEnumsTest, NonZeroDefaultsHoldForNewAndClearedRecords)
{
    // The third argument must differ from the default, or the reading after Clear would prove
    // nothing. In the first row the filter reads -1, is set to VOCATION_FILTER_DRUID and must read
    // -1 again.
    const TFeatureDefaultCase Cases[] = {
        DEFAULT_CASE(GameserverMessageHighscores, selected_vocation_filter, VOCATION_FILTER_DRUID, -1),
        DEFAULT_CASE(GameserverMessageMarketBrowse, browse_type, SINGLE_OBJECT, 1),
        DEFAULT_CASE(GameclientMessageInspectPlayer, command, INSPECT_PLAYER_COMMAND_UNSET_ALLOW_ALL, 1),
        DEFAULT_CASE(GameclientMessageSetTactics, attack_mode, ATTACK_MODE_DEFENSIVE, 1),
        DEFAULT_CASE(GameclientMessageDepotSearchRetrieve, source, DEPOT_SEARCH_RETRIEVE_SOURCE_INBOX, 1),
        DEFAULT_CASE(GameclientMessageManagedContainer, category, CATEGORY_DEFAULT, 1),
        DEFAULT_CASE(GameclientMessageHighscores, vocation, VOCATION_FILTER_NONE, -1),
        DEFAULT_CASE(GameclientMessageMarketBrowse, browse_type, ACTIVE_OFFER, 1),
        DEFAULT_CASE(GameclientMessageBuyStoreOffer, sex, CREATURE_SEX_FEMALE, 1),
    };

    for (const TFeatureDefaultCase& Case : Cases) {
        // The checks below are shared by the rows; the trace tells which record and field failed.
        SCOPED_TRACE(Case.Name);
        const TDefaultReadings Readings = Case.Read();
        EXPECT_EQ(Readings.Fresh, Case.Expected);
        EXPECT_EQ(Readings.AfterClear, Case.Expected);
        // The default must come back as absent and not as a stored value: a field counted as set
        // would be written out with the next serialisation.
        EXPECT_FALSE(Readings.PresentAfterClear);
    }
}

TEST(TFeatureRecordEnumsTest, UndeclaredValuesStayUnknownAndTheFieldReadsItsDefault)
{
    // The key is the field number * 8 for a varint: 38 06 is field 7 with value 6, and 10 1A is
    // field 2 with value 26. Rows with value 00 and default 1 show that zero is itself undeclared
    // there, so a zero on the wire does not read as 0. The ten bytes after 18 in a vocation row
    // are -2, sign-extended to 64 bits, one below the default -1.
    const TFeatureClosedEnumCase Cases[] = {
        CLOSED_ENUM_CASE(GameserverMessageOutfit, dialog_mode, "38 06", 0),
        CLOSED_ENUM_CASE(GameserverMessageBestiaryTracker, tracker_type, "08 02", 0),
        CLOSED_ENUM_CASE(GameserverMessageImpactTracking, impact_type, "08 03", 0),
        CLOSED_ENUM_CASE(GameserverMessageImpactTracking, damage_type, "18 0C", 0),
        CLOSED_ENUM_CASE(GameserverMessageHighscores, error, "08 03", 0),
        CLOSED_ENUM_CASE(GameserverMessageHighscores, selected_vocation_filter, "38 05", -1),
        CLOSED_ENUM_CASE(GameserverMessageHighscores, value_type, "78 03", 0),
        CLOSED_ENUM_CASE(GameserverMessageCyclopediaHouseActionResult, action, "08 08", 0),
        CLOSED_ENUM_CASE(GameserverMessageMonsterCyclopediaRace, attack_range, "60 03", 0),
        CLOSED_ENUM_CASE(GameserverMessageCyclopediaCharacterInfo, data_type, "08 0D", 0),
        CLOSED_ENUM_CASE(GameserverMessageCyclopediaCharacterInfo, error, "10 04", 0),
        CLOSED_ENUM_CASE(GameserverMessageTransactionDetails, details_type, "10 02", 0),
        CLOSED_ENUM_CASE(GameserverMessageStoreError, error_type, "08 05", 0),
        CLOSED_ENUM_CASE(GameserverMessageRequestPurchaseData, offer_type, "10 05", 0),
        CLOSED_ENUM_CASE(GameserverMessageOpenRewardWall, collectable_state, "20 03", 0),
        CLOSED_ENUM_CASE(GameserverMessageOpenRewardWall, streak_state, "30 05", 0),
        CLOSED_ENUM_CASE(GameserverMessagePreyData, state, "10 07", 0),
        CLOSED_ENUM_CASE(GameserverMessagePreyData, unlock_option, "18 02", 0),
        CLOSED_ENUM_CASE(GameserverMessagePreyData, bonus_type, "28 04", 0),
        CLOSED_ENUM_CASE(GameserverMessagePreyData, automatic_extension, "50 03", 0),
        CLOSED_ENUM_CASE(GameserverMessagePreyHuntingTaskData, state, "10 06", 0),
        CLOSED_ENUM_CASE(GameserverMessageShowMessageDialog, dialog_type, "08 0C", 0),
        CLOSED_ENUM_CASE(GameserverMessageResourceBalance, resource_type, "08 28", 0),
        CLOSED_ENUM_CASE(GameserverMessageMarketBrowse, browse_type, "08 00", 1),
        CLOSED_ENUM_CASE(GameserverMessageMarketBrowse, browse_type, "08 04", 1),
        CLOSED_ENUM_CASE(GameserverMessageStoreOffers, sort_order, "18 04", 0),
        CLOSED_ENUM_CASE(GameserverMessageStoreSuccess, success_type, "08 02", 0),
        CLOSED_ENUM_CASE(GameserverMessageChannelEvent, event, "18 05", 0),
        CLOSED_ENUM_CASE(GameserverMessageSoundTrigger, type, "08 03", 0),

        CLOSED_ENUM_CASE(GameclientMessageEditList, list_type, "08 04", 0),
        CLOSED_ENUM_CASE(GameclientMessageInspectObject, location, "08 04", 0),
        CLOSED_ENUM_CASE(GameclientMessageInspectObject, trade_side, "20 02", 0),
        CLOSED_ENUM_CASE(GameclientMessageInspectPlayer, command, "10 00", 1),
        CLOSED_ENUM_CASE(GameclientMessageInspectPlayer, command, "10 08", 1),
        CLOSED_ENUM_CASE(GameclientMessageSetTactics, attack_mode, "08 00", 1),
        CLOSED_ENUM_CASE(GameclientMessageSetTactics, pvp_mode, "20 04", 0),
        CLOSED_ENUM_CASE(GameclientMessageCharacterTradeConfigurationAction, action, "08 04", 0),
        CLOSED_ENUM_CASE(GameclientMessageLookTrade, trade_side, "08 02", 0),
        CLOSED_ENUM_CASE(GameclientMessageStashAction, action, "08 04", 0),
        CLOSED_ENUM_CASE(GameclientMessageStashAction, retrieve_source, "28 02", 0),
        CLOSED_ENUM_CASE(GameclientMessageDepotSearchRetrieve, source, "10 00", 1),
        CLOSED_ENUM_CASE(GameclientMessageDepotSearchRetrieve, source, "10 03", 1),
        CLOSED_ENUM_CASE(GameclientMessageManagedContainer, action, "08 08", 0),
        CLOSED_ENUM_CASE(GameclientMessageManagedContainer, category, "10 00", 1),
        CLOSED_ENUM_CASE(GameclientMessageManagedContainer, category, "10 1A", 1),
        CLOSED_ENUM_CASE(GameclientMessageManagedContainer, category, "10 1B", 1),
        CLOSED_ENUM_CASE(GameclientMessageManagedContainer, category, "10 20", 1),
        CLOSED_ENUM_CASE(GameclientMessageQuickLootBlackWhitelist, list_type, "08 02", 0),
        CLOSED_ENUM_CASE(GameclientMessageCyclopediaHouseAction, action, "08 08", 0),
        CLOSED_ENUM_CASE(GameclientMessagePreyHuntingTaskAction, action, "10 06", 0),
        CLOSED_ENUM_CASE(GameclientMessagePartyHuntAnalyser, action, "08 03", 0),
        CLOSED_ENUM_CASE(GameclientMessagePartyHuntAnalyser, price_mode, "10 02", 0),
        CLOSED_ENUM_CASE(GameclientMessageTeamFinderAssembleTeam, action, "08 04", 0),
        CLOSED_ENUM_CASE(GameclientMessageTeamFinderAssembleTeam, member_status, "18 05", 0),
        CLOSED_ENUM_CASE(GameclientMessageTeamFinderJoinTeam, action, "08 03", 0),
        CLOSED_ENUM_CASE(GameclientMessageFriendSystemAction, action, "08 11", 0),
        CLOSED_ENUM_CASE(GameclientMessageFriendSystemAction, group, "18 04", 0),
        CLOSED_ENUM_CASE(GameclientMessageHighscores, request_type, "08 02", 0),
        CLOSED_ENUM_CASE(GameclientMessageHighscores, vocation, "18 FE FF FF FF FF FF FF FF FF 01", -1),
        CLOSED_ENUM_CASE(GameclientMessageHighscores, vocation, "18 05", -1),
        CLOSED_ENUM_CASE(GameclientMessageGetOutfit, mode, "08 04", 0),
        CLOSED_ENUM_CASE(GameclientMessageSetOutfit, type, "08 03", 0),
        CLOSED_ENUM_CASE(GameclientMessageGemAtelier, action, "08 04", 0),
        CLOSED_ENUM_CASE(GameclientMessageGemAtelier, quality, "18 03", 0),
        CLOSED_ENUM_CASE(GameclientMessageExaltationAction, action, "08 05", 0),
        CLOSED_ENUM_CASE(GameclientMessagePreyAction, action, "10 06", 0),
        CLOSED_ENUM_CASE(GameclientMessagePreyAction, auto_extend, "28 03", 0),
        CLOSED_ENUM_CASE(GameclientMessageOpenMonsterCyclopediaMonsters, search_type, "08 02", 0),
        CLOSED_ENUM_CASE(GameclientMessageMonsterBonusEffectAction, action, "10 03", 0),
        CLOSED_ENUM_CASE(GameclientMessageOpenCyclopediaCharacterInfo, data_type, "10 0D", 0),
        CLOSED_ENUM_CASE(GameclientMessageRequestResourceBalance, resource_type, "08 03", 0),
        CLOSED_ENUM_CASE(GameclientMessageMarketBrowse, browse_type, "08 00", 1),
        CLOSED_ENUM_CASE(GameclientMessageMarketCreate, offer_type, "08 02", 0),
        CLOSED_ENUM_CASE(GameclientMessageBuyStoreOffer, offer_type, "10 05", 0),
        CLOSED_ENUM_CASE(GameclientMessageBuyStoreOffer, sex, "28 00", 1),
        CLOSED_ENUM_CASE(GameclientMessageBuyStoreOffer, sex, "28 03", 1),
        CLOSED_ENUM_CASE(GameclientMessageStoreEvent, event_type, "08 04", 0),
        CLOSED_ENUM_CASE(GameclientMessageBugReport, classification, "08 04", 0),
        CLOSED_ENUM_CASE(GameclientMessageRuleViolationReport, report_type, "08 05", 0),
    };

    for (const TFeatureClosedEnumCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const TClosedEnumReadings Readings = Case.Parse(fromHex(Case.Hex));
        // Plain expectations, not assertions, let the remaining checks of the row report as well.
        EXPECT_TRUE(Readings.Parsed);
        EXPECT_FALSE(Readings.Present);
        // Not the number that was sent: browse_type fed with 4 reads as 1, and
        // selected_vocation_filter fed with 5 reads as -1.
        EXPECT_EQ(Readings.Value, Case.Default);
        // The key is kept along with the number, so the whole input is expected here.
        EXPECT_EQ(Readings.Unknown, fromHex(Case.Hex));
    }
}

// A repeated enum field is filtered entry by entry: one undeclared number neither fails the parse
// nor empties the list.
TEST(TFeatureRecordEnumsTest, UndeclaredValueInsideAnEnumListIsDroppedFromTheList)
{
    pb::GameserverMessageHighscores Highscores;
    // Key 20 is field 4 as a varint, sent three times with 1, 5 and 3.
    ASSERT_TRUE(Highscores.ParseFromString(fromHex("20 01 20 05 20 03")));
    ASSERT_EQ(Highscores.world_types_size(), 2);
    EXPECT_EQ(Highscores.world_types(0), pb::OPTIONAL_PVP);
    // The third number sent sits at index 1, because 5 left no gap. Positions in the list
    // therefore need not match positions in the input.
    EXPECT_EQ(Highscores.world_types(1), pb::RETRO_OPEN_PVP);
    // The dropped entry keeps its key 20, so it remains a complete field that can be written
    // again.
    EXPECT_EQ(Highscores.unknown_fields(), fromHex("20 05"));
}
