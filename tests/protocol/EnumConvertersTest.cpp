#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_session.pb.h"
#include "protobuf/protocol_enums.pb.h"
#include "protocol/ProtocolEnumConverters.h"
#include "protocol/TEnumConversionTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace zarno::protocol;
using namespace zarno::protobuf::protocol;

namespace {

enum class EFailure { RuntimeError, InvalidArgument };

struct TRefusal
{
    const char* pName;
    std::function<void()> Convert;
    EFailure Failure;
    const char* pText;
};

} // namespace

TEST(EnumConverters, RefusalsCarryTheirTexts)
{
    const TRefusal Refusals[] = {
        { "chat mode 41", [] { convertChatmessageMode(41); }, EFailure::RuntimeError,
            "EChatmessageMode 41 couldn't be converted" },
        { "chat mode 45", [] { convertChatmessageMode(45); }, EFailure::RuntimeError,
            "EChatmessageMode 45 couldn't be converted" },
        { "internal chat mode 55", [] { convertChatmessageModeToProtobuf(55); }, EFailure::RuntimeError,
            "EChatmessageMode 55 couldn't be converted" },
        { "buddy status 6", [] { convertBuddyStatus(6); }, EFailure::RuntimeError,
            "EBuddyStatus 6 couldn't be converted" },
        { "object category 26", [] { convertObjectCategory(26); }, EFailure::RuntimeError,
            "EObjectCategory 26 couldn't be converted" },
        { "object category 0", [] { convertObjectCategory(0); }, EFailure::RuntimeError,
            "EObjectCategory 0 couldn't be converted" },
        { "store currency 3", [] { convertStoreCurrency(3); }, EFailure::RuntimeError,
            "Protobuf EStoreCurrency 3 couldn't be converted" },
        { "world type 5", [] { convertWorldType(5); }, EFailure::InvalidArgument,
            "invalid protocol world type enum value" },
        { "blessing 0", [] { convertBlessing(0); }, EFailure::InvalidArgument, "Invalid enum value" },
        { "blessing 3", [] { convertBlessing(3); }, EFailure::InvalidArgument, "Invalid enum value" },
        { "screenshot kind 14", [] { convertScreenshotEventKind(14); }, EFailure::RuntimeError,
            "unhandled enum value" },
        { "vocation 5", [] { convertVocation(5); }, EFailure::RuntimeError, "unhandled enum value" },
        { "prey offer kind 4", [] { convertPreyOfferKind(4); }, EFailure::InvalidArgument, "Invalid enum value" },
        { "prey flag 2", [] { convertPreyFlag(2); }, EFailure::InvalidArgument, "Invalid enum value" },
        { "connection type 2", [] { fromProtobuf(static_cast<CONNECTION_TYPE>(2)); }, EFailure::RuntimeError,
            "unhandled enum value" },
        { "internal connection type 2", [] { toProtobuf(static_cast<zarno::network::EConnectionType>(2)); },
            EFailure::RuntimeError, "unhandled enum value" },
        { "vocation filter -2", [] { vocationFilterTable().toInternal(-2); }, EFailure::RuntimeError,
            "unhandled enum value" },
        { "outfit sex 0", [] { storeVisualisationOutfitSexTable().toProtocol(0); }, EFailure::RuntimeError,
            "unhandled enum value" },
    };
    for (const auto& Refusal : Refusals) {
        SCOPED_TRACE(Refusal.pName);
        try {
            Refusal.Convert();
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
    EXPECT_EQ(convertChatmessageMode(40), 40);
    EXPECT_EQ(convertChatmessageMode(42), 42);
    EXPECT_EQ(convertChatmessageMode(54), 54);
    EXPECT_EQ(convertChatmessageModeToProtobuf(0x12A), 42);
    EXPECT_EQ(convertObjectCategory(25), 25);
    EXPECT_EQ(convertObjectCategory(28), 28);
    EXPECT_EQ(convertBlessing(256), 256);
    EXPECT_EQ(convertVocation(4), 4);
    EXPECT_TRUE(convertPreyFlag(1));
    EXPECT_FALSE(convertPreyFlag(0));
    EXPECT_EQ(fromProtobuf(CONNECTION_TYPE_UNPROTECTED), zarno::network::EConnectionType::Unprotected);
    EXPECT_EQ(toProtobuf(zarno::network::EConnectionType::Protected), CONNECTION_TYPE_PROTECTED);
}

TEST(EnumConverters, TablesConvertBothWays)
{
    EXPECT_EQ(monsterRaceValuesATable().toInternal(2), 0);
    EXPECT_EQ(monsterRaceValuesATable().toProtocol(0), 2);
    EXPECT_EQ(playerValuesWithGapTable().toInternal(5), 6);
    EXPECT_THROW(playerValuesWithGapTable().toProtocol(5), std::runtime_error);
    EXPECT_EQ(vocationFilterTable().toInternal(-1), -1);
    EXPECT_EQ(characterTradeHighlightCategoryTable().size(), 15u);
    EXPECT_EQ(resourceKindTable().toProtocol(83), 83);
    EXPECT_THROW(resourceKindTable().toProtocol(3), std::runtime_error);
    EXPECT_EQ(sessionEndInformationTable().toInternal(100), 100);
}

TEST(EnumConverters, MessagesAreEqualWhenTheirBytesAre)
{
    EXPECT_TRUE(areProtobufMessagesEqual(GameserverMessageLoginChallenge(), GameserverMessageLoginChallenge()));
    GameserverMessageLoginChallenge WithField;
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
    const std::vector<QString> Converted = toQStringVector(Texts);
    ASSERT_EQ(Converted.size(), 2u);
    EXPECT_EQ(Converted[0], QString::fromUtf8("A\xC3\xA9"));
    EXPECT_EQ(Converted[1], QString());
}
