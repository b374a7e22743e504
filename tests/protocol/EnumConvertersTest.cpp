/*
 * Pins how protocol enumeration values are turned into the client's own values and back, including
 * the exact exception and text for values that are refused. Refusals run from a table of callables
 * through one loop, and accepted values are compared one by one. The conversion tables are checked
 * in both directions, since a value may be known on one side only. Two helpers are covered as
 * well: message equality by bytes, and the conversion of repeated texts to QString.
 */
#include "protobuf/gameserver_container_trade_social.pb.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_session.pb.h"
#include "protobuf/payload_chat_market.pb.h"
#include "protobuf/payload_store.pb.h"
#include "protobuf/protocol_enums.pb.h"
#include "protobuf/protocol_feature_enums.pb.h"
#include "protocol/ProtocolEnumConverters.h"
#include "enumconversion/TEnumConversionTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace zarno::protocol;
using namespace zarno::protobuf::protocol;

namespace {

// The converters do not agree on one exception class, so each case states which of the two it
// expects.
enum class EFailure { RuntimeError, InvalidArgument };

// One conversion that must fail. The call is stored and not made, so that it throws inside the
// loop's try block and not while the table is being built.
struct TRefusal
{
    // Shown in the trace of a failing check, as the checks in the loop are shared by all cases.
    const char* pName;
    std::function<void()> Convert;
    EFailure Failure;
    // Compared with the whole of what(), so a changed wording fails the test too.
    const char* pText;
};

} // namespace

TEST(EnumConverters, RefusalsCarryTheirTexts)
{
    // The casts produce numbers that the converters do not accept. Being declared is not enough to
    // be accepted, though: BLESSING_NONE is a named value and is still refused. Several cases lie
    // right beside an accepted value, such as screenshot kind 14 after 13, store offer state 4
    // after 3, and vocation filter -2 below -1.
    const TRefusal Refusals[] = {
        { "chat mode 41", [] { fromProtobuf(static_cast<EChatmessageMode>(41)); }, EFailure::RuntimeError,
            "EChatmessageMode 41 couldn't be converted" },
        { "chat mode 45", [] { fromProtobuf(static_cast<EChatmessageMode>(45)); }, EFailure::RuntimeError,
            "EChatmessageMode 45 couldn't be converted" },
        { "internal chat mode 55", [] { toProtobuf(static_cast<zarno::chat::EChatmessageMode>(55)); },
            EFailure::RuntimeError, "EChatmessageMode 55 couldn't be converted" },
        { "buddy status 6", [] { fromProtobuf(static_cast<EBuddyStatus>(6)); }, EFailure::RuntimeError,
            "EBuddyStatus 6 couldn't be converted" },
        { "object category 26", [] { fromProtobuf(static_cast<EObjectCategory>(26)); }, EFailure::RuntimeError,
            "EObjectCategory 26 couldn't be converted" },
        { "object category 0", [] { fromProtobuf(static_cast<EObjectCategory>(0)); }, EFailure::RuntimeError,
            "EObjectCategory 0 couldn't be converted" },
        { "store currency 3", [] { fromProtobuf(static_cast<EStoreCurrency>(3)); }, EFailure::RuntimeError,
            "Protobuf EStoreCurrency 3 couldn't be converted" },
        { "world type 5", [] { fromProtobuf(static_cast<WORLD_TYPE>(5)); }, EFailure::InvalidArgument,
            "invalid protocol world type enum value" },
        { "blessing 0", [] { fromProtobuf(BLESSING_NONE); }, EFailure::InvalidArgument, "Invalid enum value" },
        { "blessing 3", [] { fromProtobuf(static_cast<EBlessing>(3)); }, EFailure::InvalidArgument,
            "Invalid enum value" },
        { "screenshot kind 14", [] { fromProtobuf(static_cast<SCREENSHOT_EVENT>(14)); }, EFailure::RuntimeError,
            "unhandled enum value" },
        { "vocation 5", [] { fromProtobuf(static_cast<EVocation>(5)); }, EFailure::RuntimeError,
            "unhandled enum value" },
        { "prey bonus 4", [] { fromProtobuf(static_cast<EPreyBonus>(4)); }, EFailure::InvalidArgument,
            "Invalid enum value" },
        { "store offer state 4", [] { fromProtobuf(static_cast<EStoreOfferState>(4)); }, EFailure::InvalidArgument,
            "Invalid enum value" },
        { "character information kind 13",
            [] { toProtobuf(static_cast<zarno::cyclopedia::ECharacterInfoDataType>(13)); }, EFailure::RuntimeError,
            "unhandled enum value" },
        { "hunting task state 6", [] { fromProtobuf(static_cast<EPreyHuntingTaskState>(6)); }, EFailure::RuntimeError,
            "unhandled enum value" },
        { "prey flag 2", [] { fromProtobuf(static_cast<EPreyOnlockOption>(2)); }, EFailure::InvalidArgument,
            "Invalid enum value" },
        { "connection type 2", [] { fromProtobuf(static_cast<CONNECTION_TYPE>(2)); }, EFailure::RuntimeError,
            "unhandled enum value" },
        { "internal connection type 2", [] { toProtobuf(static_cast<zarno::network::EConnectionType>(2)); },
            EFailure::RuntimeError, "unhandled enum value" },
        { "vocation filter -2", [] { fromProtobuf(static_cast<EVocationFilter>(-2)); }, EFailure::RuntimeError,
            "unhandled enum value" },
        { "outfit sex 0", [] { storeVisualisationOutfitSexTable().toProtocol(0); }, EFailure::RuntimeError,
            "unhandled enum value" },
    };
    for (const auto& Refusal : Refusals) {
        SCOPED_TRACE(Refusal.pName);
        // std::invalid_argument derives from std::logic_error and not from std::runtime_error, so
        // the two handlers never compete and their order does not matter. An exception of another
        // class leaves the loop and fails the test.
        try {
            Refusal.Convert();
            // Reached only when the conversion returned normally. The failure is recorded and the
            // loop goes on, so one run reports every case that is wrongly accepted.
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& Error) {
            EXPECT_EQ(Refusal.Failure, EFailure::InvalidArgument);
            EXPECT_STREQ(Error.what(), Refusal.pText);
        } catch (const std::runtime_error& Error) {
            EXPECT_EQ(Refusal.Failure, EFailure::RuntimeError);
            EXPECT_STREQ(Error.what(), Refusal.pText);
        }
    }
}

TEST(EnumConverters, AcceptedValuesPassUnchanged)
{
    using zarno::qmlcomponents::TZarnoEnumsQmlType;
    // The expected types differ by converter: some return a client enumeration, some a plain
    // number and one a bool. A change of representation is therefore noticed here as well as a
    // change of value.
    EXPECT_EQ(fromProtobuf(CHATMESSAGE_MODE_TUTORIAL_HINT), zarno::chat::EChatmessageMode::TUTORIAL_HINT);
    EXPECT_EQ(fromProtobuf(CHATMESSAGE_MODE_MARKET), zarno::chat::EChatmessageMode::MARKET);
    EXPECT_EQ(fromProtobuf(CHATMESSAGE_MODE_MESSAGE_TO_CONFIRMED), zarno::chat::EChatmessageMode::MESSAGE_TO_CONFIRMED);
    EXPECT_EQ(toProtobuf(zarno::chat::EChatmessageMode::MARKET), CHATMESSAGE_MODE_MARKET);
    EXPECT_EQ(fromProtobuf(BUDDY_STATUS_LOGOUT), zarno::creatures::EVipState::Logout);
    EXPECT_EQ(fromProtobuf(CATEGORY_QUIVER), zarno::appearances::EObjectCategory::QUIVER);
    EXPECT_EQ(fromProtobuf(CATEGORY_UNSORTED), zarno::appearances::EObjectCategory::UNSORTED);
    EXPECT_EQ(fromProtobuf(STORE_CURRENCY_TOURNAMENT_COINS), zarno::store::EStoreCurrency::TournamentCoins);
    EXPECT_EQ(fromProtobuf(RETRO_HARDCORE_PVP), TZarnoEnumsQmlType::WorldTypeRetroHardcorePvP);
    // Blessings come out as single bits, here bit 8, which is 256.
    EXPECT_EQ(fromProtobuf(BLESSING_BLOOD_OF_THE_MOUNTAIN), 256);
    EXPECT_EQ(fromProtobuf(SCREENSHOT_EVENT_GIFT_OF_LIFE), 13);
    EXPECT_EQ(fromProtobuf(VOCATION_DRUID), TZarnoEnumsQmlType::EVocation::Druid);
    // A negative value is legitimate here and must not be mistaken for a failure code.
    EXPECT_EQ(fromProtobuf(VOCATION_FILTER_ANY), -1);
    EXPECT_EQ(fromProtobuf(STORE_OFFER_STATE_TIMED), 3);
    EXPECT_EQ(fromProtobuf(PREY_BONUS_IMPROVED_LOOT), zarno::prey::EPreyBonusType::ImprovedLoot);
    EXPECT_EQ(fromProtobuf(PREY_HUNTING_TASK_STATE_FINISHED), zarno::prey::EPreyHuntingTaskState::Finished);
    // This option is reduced to a bool: true for the store option, false for the one that also
    // allows premium.
    EXPECT_TRUE(fromProtobuf(PREY_ONLOCK_OPTION_STORE));
    EXPECT_FALSE(fromProtobuf(PREY_ONLOCK_OPTION_PREMIUM_OR_STORE));
    EXPECT_EQ(toProtobuf(zarno::cyclopedia::ECharacterInfoDataType::SkillWheel),
        CHARACTERINFO_DATA_INSPECT_CHARACTER_SKILLWHEEL);
    EXPECT_EQ(fromProtobuf(CHARACTERINFO_DATA_TITLES), zarno::cyclopedia::ECharacterInfoDataType::Titles);
    EXPECT_EQ(fromProtobuf(CONNECTION_TYPE_UNPROTECTED), zarno::network::EConnectionType::Unprotected);
    EXPECT_EQ(toProtobuf(zarno::network::EConnectionType::Protected), CONNECTION_TYPE_PROTECTED);
}

TEST(EnumConverters, TablesConvertBothWays)
{
    // toInternal takes the protocol value and toProtocol the internal one. Here protocol 2 and
    // internal 0 form a pair, so swapping the directions would fail.
    EXPECT_EQ(monsterRaceValuesATable().toInternal(2), 0);
    EXPECT_EQ(monsterRaceValuesATable().toProtocol(0), 2);
    // The two sides are numbered differently: protocol 5 is internal 6, while internal 5 has no
    // protocol value at all. The lookup must throw in that case and not pass the number through.
    EXPECT_EQ(playerValuesWithGapTable().toInternal(5), 6);
    EXPECT_THROW(playerValuesWithGapTable().toProtocol(5), std::runtime_error);
    EXPECT_EQ(vocationFilterTable().toInternal(-1), -1);
    // The size is pinned so that an entry added to or dropped from the table is noticed.
    EXPECT_EQ(characterTradeHighlightCategoryTable().size(), 15u);
    // Values that map to themselves are still looked up: 83 is an entry and 3 is not, so 3 throws.
    EXPECT_EQ(resourceKindTable().toProtocol(83), 83);
    EXPECT_THROW(resourceKindTable().toProtocol(3), std::runtime_error);
    EXPECT_EQ(sessionEndInformationTable().toInternal(100), 100);
}

TEST(EnumConverters, MessagesAreEqualWhenTheirBytesAre)
{
    // Two messages without any field set have the same bytes, namely none.
    EXPECT_TRUE(areProtobufMessagesEqual(GameserverMessageLoginChallenge(), GameserverMessageLoginChallenge()));
    GameserverMessageLoginChallenge WithField;
    // Setting a field to its default value still marks it as present, so it is written out and the
    // bytes differ from those of an untouched message. Equality here therefore includes presence,
    // not just the values the getters return.
    WithField.set_challenge_word(0);
    EXPECT_FALSE(areProtobufMessagesEqual(WithField, GameserverMessageLoginChallenge()));
    GameserverMessageLoginChallenge Same;
    Same.set_challenge_word(0);
    EXPECT_TRUE(areProtobufMessagesEqual(WithField, Same));
}

TEST(EnumConverters, RepeatedTextsBecomeQStrings)
{
    google::protobuf::RepeatedPtrField<std::string> Texts;
    *Texts.Add() = "A\xC3\xA9";
    *Texts.Add() = "";
    // The bytes C3 A9 are the UTF-8 form of a single character. Reading them as Latin-1 would give
    // two characters and fail the comparison below.
    const std::vector<QString> Converted = toQStringVector(Texts);
    ASSERT_EQ(Converted.size(), 2u);
    EXPECT_EQ(Converted[0], QString::fromUtf8("A\xC3\xA9"));
    EXPECT_EQ(Converted[1], QString());
}
