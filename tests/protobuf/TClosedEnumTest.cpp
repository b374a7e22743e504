// Enums are closed: an undeclared number read from the wire leaves the field unset and is kept, as the
// same varint, among the record's unknown fields, so that writing the record gives the input back.

#include "ProtocolTestHelpers.h"

#include "protobuf/CheckedEnumValue.h"
#include "protobuf/ProtocolEnumAliases.h"
#include "protobuf/creature.pb.h"
#include "protobuf/gameclient_chat_combat.pb.h"
#include "protobuf/gameclient_session.pb.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_map.pb.h"
#include "protobuf/gameserver_session.pb.h"
#include "protobuf/map.pb.h"
#include "protobuf/payload_objects.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace zarno::protobuf::protocol;
using google::protobuf::MessageLite;
using protocoltest::fromHex;
using protocoltest::toHex;

// One row of the parameterised test. The two functions hide the concrete record, so the test body
// works on MessageLite alone.
struct TClosedEnumCase
{
    std::string Name;
    std::function<std::unique_ptr<MessageLite>()> Create;
    // One key and one varint, nothing else: the written record is compared with these bytes in
    // full.
    std::string Hex;
    std::function<bool(const MessageLite&)> HasField;
};

// Found by googletest through argument-dependent lookup, so it must stay in the namespace of the
// type. It prints the hex text in place of a dump of the object's bytes.
void PrintTo(const TClosedEnumCase& Case, std::ostream* Stream)
{
    *Stream << Case.Name << " [" << Case.Hex << "]";
}

// TRecord is deduced from the has_ function passed in, so a row names its record once and the
// factory and the check cannot drift apart.
template <typename TRecord> TClosedEnumCase enumCase(std::string Name, std::string Hex, bool (TRecord::*Has)() const)
{
    // The static_cast is valid only for a record of type TRecord, which is what the factory in the
    // same row makes. Mixing the functions of two rows with different records would be undefined
    // behaviour.
    return { std::move(Name), [] { return std::make_unique<TRecord>(); }, std::move(Hex),
        [Has](const MessageLite& Record) { return (static_cast<const TRecord&>(Record).*Has)(); } };
}

class TClosedEnumTest : public testing::TestWithParam<TClosedEnumCase>
{
};

TEST_P(TClosedEnumTest, UndeclaredValueStaysUnknownAndIsWrittenBack)
{
    const std::string Bytes = fromHex(GetParam().Hex);
    const auto Record = GetParam().Create();
    // An undeclared number is not a parse error, so the call must succeed even though the only
    // field sent ends up unset.
    ASSERT_TRUE(Record->ParseFromString(Bytes));
    EXPECT_FALSE(GetParam().HasField(*Record));
    EXPECT_EQ(toHex(Record->SerializeAsString()), toHex(Bytes));

    // Copies and merges carry the unknown bytes along.
    const auto Copy = GetParam().Create();
    // Both records come from the same factory, as this call requires equal concrete types. Copy is
    // empty before it, so whatever it writes came from the merge.
    Copy->CheckTypeAndMergeFrom(*Record);
    EXPECT_EQ(toHex(Copy->SerializeAsString()), toHex(Bytes));
}

// The first bytes are the key, field number times 8 plus wire type 0: 18 02 is field 3 with value
// 2, and 80 01 06 is field 16 with value 6. MessageModeNegative needs ten bytes because -1 is
// sign-extended to 64 bits. Case names become test names, so they must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Records, TClosedEnumTest,
    testing::Values(enumCase("MetaDataConnectionType2", "18 02", &GameserverMessageMetaData::has_connection_type),
        enumCase("SessionEndReason5", "08 05", &GameserverMessageSessionEndInformation::has_reason),
        enumCase("DeadDeathType3", "08 03", &GameserverMessageDead::has_death_type),
        enumCase("LoginSuccessWorldType5", "60 05", &GameserverMessageLoginSuccess::has_world_type),
        enumCase("BugReportsAllowed4", "08 04", &GameserverMessageBugReportsAllowed::has_bug_reports_allowed),
        enumCase("PartyHuntLootPriceType2", "18 02", &GameserverMessagePartyHuntAnalyser::has_loot_price_type),
        enumCase("CreatureTypeMessage4", "10 04", &GameserverMessageCreatureType::has_creature_type),
        enumCase("MessageMode41", "08 29", &GameserverMessageMessage::has_mode),
        enumCase("MessageMode55", "08 37", &GameserverMessageMessage::has_mode),
        enumCase("MessageModeNegative", "08 FF FF FF FF FF FF FF FF FF 01", &GameserverMessageMessage::has_mode),
        enumCase("SnapBackDirection4", "08 04", &GameserverMessageSnapBack::has_direction),
        enumCase("CreatureDataCreatureType4", "18 04", &CreatureData::has_creature_type),
        enumCase("CreatureDataVocation5", "28 05", &CreatureData::has_vocation),
        enumCase("CreatureDataDirection4", "40 04", &CreatureData::has_direction),
        enumCase("CreatureDataPartyFlag12", "78 0C", &CreatureData::has_party_flag),
        enumCase("CreatureDataGuildFlag6", "80 01 06", &CreatureData::has_guild_flag),
        enumCase("PlayerIcon25", "08 19", &CreatureOtherIcons::has_player_icon),
        enumCase("CreatureIcon6", "10 06", &CreatureOtherIcons::has_creature_icon),
        enumCase("SoundMissileRelation3", "18 03", &SoundEffectAppearanceInstance::has_missile_relation),
        enumCase("SoundSource4", "20 04", &SoundEffectAppearanceInstance::has_source),
        enumCase("ShowOffSocketDirection4", "18 04", &ShowOffSocketObject::has_direction),
        enumCase("TalkMode45", "08 2D", &GameclientMessageTalk::has_mode),
        enumCase("LoginClientType8", "08 08", &GameclientMessageLogin::has_client_type),
        enumCase("LoginConnectionType2", "30 02", &GameclientMessageLogin::has_connection_type),
        enumCase("SecondaryLoginConnectionType2", "08 02", &GameclientMessageSecondaryLogin::has_connection_type),
        enumCase("ConnectionPingBack3", "08 03", &GameclientMessageConnectionPingBack::has_connection_type),
        enumCase("InventoryPosition14", "08 0E", &InventoryObjectPosition::has_inventory_position),
        enumCase("OutfitAvailability4", "18 04", &AvailableOutfitData::has_availability),
        enumCase("OutfitOrigin3", "28 03", &AvailableOutfitData::has_origin),
        enumCase("SocketConfigurationDirection4", "20 04", &ShowOffSocketConfiguration::has_direction)),
    [](const testing::TestParamInfo<TClosedEnumCase>& Info) { return Info.param.Name; });

TEST(TClosedEnumTest, AbsentEnumReadsAsItsFirstValue)
{
    GameserverMessageMessage Message;
    // Value 41 did arrive, but the getter shows only the default; the number itself survives in
    // the unknown fields alone.
    ASSERT_TRUE(Message.ParseFromString(fromHex("08 29")));
    EXPECT_EQ(Message.mode(), CHATMESSAGE_MODE_NONE);
    GameserverMessageSnapBack SnapBack;
    ASSERT_TRUE(SnapBack.ParseFromString(fromHex("08 04")));
    EXPECT_EQ(SnapBack.direction(), CREATURE_DIRECTION_NORTH);
}

// Generated setters assert on undeclared values; numbers from outside go through checkedEnumValue first.
TEST(TClosedEnumTest, CheckedEnumValueAdmitsOnlyDeclaredValues)
{
    struct TCase
    {
        int Value;
        bool Declared;
    };
    // A plain range check from 0 to 54 would wrongly admit 41, 45 and 47, so rows inside the gaps
    // stand next to declared values such as 40, 44 and 48.
    for (const TCase Case :
        { TCase { 0, true }, TCase { 40, true }, TCase { 41, false }, TCase { 44, true }, TCase { 45, false },
            TCase { 47, false }, TCase { 48, true }, TCase { 54, true }, TCase { 55, false }, TCase { -1, false } }) {
        SCOPED_TRACE(Case.Value);
        const auto Mode = checkedEnumValue<EChatmessageMode>(Case.Value, EChatmessageMode_IsValid);
        ASSERT_EQ(Mode.has_value(), Case.Declared);
        GameclientMessageTalk Talk;
        // An empty result must not reach the setter; the field then stays unset, which the check
        // below expects.
        if (Mode)
            Talk.set_mode(*Mode);
        EXPECT_EQ(Talk.has_mode(), Case.Declared);
    }
    // This enumeration declares no 0, so zero is refused like any other unknown number.
    EXPECT_FALSE(checkedEnumValue<EStepDirection>(0, EStepDirection_IsValid));
    EXPECT_EQ(checkedEnumValue<EStepDirection>(8, EStepDirection_IsValid), STEP_DIRECTION_SOUTHEAST);
}

// A failing static_assert stops the build, not the test run. The IsValid calls matter separately,
// because a type alias alone does not bring a function under the second name.
TEST(TClosedEnumTest, AliasesNameTheSameEnumerations)
{
    static_assert(std::is_same_v<EGameserverMessageType, GAMESERVER_MESSAGE_TYPE>);
    static_assert(std::is_same_v<EConnectionType, CONNECTION_TYPE>);
    static_assert(std::is_same_v<CREATURE_TYPE, ECreatureType>);
    static_assert(std::is_same_v<VOCATION, EVocation>);
    static_assert(std::is_same_v<INVENTORY_POSITION, EInventoryPosition>);
    EXPECT_TRUE(EConnectionType_IsValid(1));
    EXPECT_FALSE(EConnectionType_IsValid(2));
    EXPECT_TRUE(CREATURE_TYPE_IsValid(3));
    EXPECT_FALSE(VOCATION_IsValid(5));
    EXPECT_FALSE(INVENTORY_POSITION_IsValid(14));
    EXPECT_TRUE(EGameserverMessageType_IsValid(254));
    // 193 is refused although 254 is declared: the message types have gaps as well.
    EXPECT_FALSE(EGameserverMessageType_IsValid(193));
}

} // namespace
