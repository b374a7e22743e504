// Generic runtime behaviour, shown once each on a representative record: oneof switching, packed input of a
// repeated enum, records without fields, and records that share a layout.

#include "ProtocolTestHelpers.h"

#include "protobuf/gameclient_session.pb.h"
#include "protobuf/gameserver_map.pb.h"
#include "protobuf/map.pb.h"
#include "protobuf/map_base.pb.h"
#include "protobuf/payload_objects.pb.h"

#include <gtest/gtest.h>

namespace {

using namespace zarno::protobuf::protocol;
using protocoltest::fromHex;
using protocoltest::toHex;

TEST(TRecordBehaviourTest, OneofTakesTheMemberThatCameLast)
{
    // field 1: position (coordinate x 5, stack 1); field 2: creature id 0x10000000
    const std::string Position = fromHex("0A 06 0A 02 08 05 10 01");
    const std::string CreatureId = fromHex("10 80 80 80 80 01");

    GameserverMessageDeleteOnMap PositionThenId;
    // The parser meets the position first and drops it when the creature id of the same oneof
    // arrives, so only the last five-byte number and its tag are written back.
    ASSERT_TRUE(PositionThenId.ParseFromString(Position + CreatureId));
    EXPECT_EQ(PositionThenId.location_case(), GameserverMessageDeleteOnMap::kCreatureId);
    EXPECT_FALSE(PositionThenId.has_position());
    EXPECT_EQ(toHex(PositionThenId.SerializeAsString()), toHex(CreatureId));

    GameserverMessageDeleteOnMap IdThenPosition;
    ASSERT_TRUE(IdThenPosition.ParseFromString(CreatureId + Position));
    EXPECT_EQ(IdThenPosition.location_case(), GameserverMessageDeleteOnMap::kPosition);
    EXPECT_EQ(IdThenPosition.position().coordinate().x(), 5u);

    // A second position merges into the first.
    GameserverMessageDeleteOnMap TwoPositions;
    // The second position holds only a stack position, 10 03. The merge overwrites the stack
    // position 1 with 3 and leaves x at 5, because the new input does not mention the coordinate.
    ASSERT_TRUE(TwoPositions.ParseFromString(Position + fromHex("0A 02 10 03")));
    EXPECT_EQ(TwoPositions.position().coordinate().x(), 5u);
    EXPECT_EQ(TwoPositions.position().stack_position(), 3u);

    // Setting a member replaces the other; mutable access switches to an empty position.
    IdThenPosition.set_creature_id(7);
    EXPECT_FALSE(IdThenPosition.has_position());
    IdThenPosition.mutable_position();
    EXPECT_EQ(IdThenPosition.location_case(), GameserverMessageDeleteOnMap::kPosition);
    // The position with x 5 was destroyed when the creature id was set; switching back creates a
    // new, empty one.
    EXPECT_FALSE(IdThenPosition.position().has_coordinate());
    IdThenPosition.Clear();
    EXPECT_EQ(IdThenPosition.location_case(), GameserverMessageDeleteOnMap::LOCATION_NOT_SET);
    EXPECT_EQ(IdThenPosition.ByteSizeLong(), 0u);
}

TEST(TRecordBehaviourTest, BoolReadsAnyNonZeroVarintAsTrueAndWritesOne)
{
    ObjectPosition Position;
    // Both fields belong to one oneof, so the container is gone after the 2 in field 6. That 2 is
    // reduced to true, and the original number cannot be written back.
    ASSERT_TRUE(Position.ParseFromString(fromHex("1A 02 08 03  30 02"))); // container 3, then unknown_location 2
    EXPECT_EQ(Position.position_case(), ObjectPosition::kUnknownLocation);
    EXPECT_TRUE(Position.unknown_location());
    EXPECT_EQ(toHex(Position.SerializeAsString()), "30 01");
}

TEST(TRecordBehaviourTest, RepeatedEnumAcceptsPackedInputAndKeepsUndeclaredSteps)
{
    GameclientMessageGoPath Packed;
    // One tag 0A with length 3 carries the three steps; the output repeats tag 08 for each step
    // instead.
    ASSERT_TRUE(Packed.ParseFromString(fromHex("0A 03 01 03 05")));
    ASSERT_EQ(Packed.steps_size(), 3);
    EXPECT_EQ(Packed.steps(2), STEP_DIRECTION_WEST);
    EXPECT_EQ(toHex(Packed.SerializeAsString()), "08 01 08 03 08 05");

    // Steps 0 and 9 do not exist: dropped from the list, kept as unknown varints of field 1.
    GameclientMessageGoPath WithInvalid;
    ASSERT_TRUE(WithInvalid.ParseFromString(fromHex("08 01 08 00 08 09 08 03")));
    ASSERT_EQ(WithInvalid.steps_size(), 2);
    EXPECT_EQ(WithInvalid.steps(0), STEP_DIRECTION_EAST);
    EXPECT_EQ(WithInvalid.steps(1), STEP_DIRECTION_NORTH);
    // Unknown fields are written after the known ones, so the bytes come back complete but in
    // another order: 1 and 3 first, then 0 and 9.
    EXPECT_EQ(toHex(WithInvalid.SerializeAsString()), "08 01 08 03 08 00 08 09");

    EXPECT_EQ(GameclientMessageGoPath().SerializeAsString(), "");
}

TEST(TRecordBehaviourTest, RecordsWithoutFieldsKeepWhatTheyReceive)
{
    GameserverMessageStop Stop;
    ASSERT_TRUE(Stop.ParseFromString(""));
    EXPECT_EQ(Stop.SerializeAsString(), "");

    GameclientMessageGoNorth GoNorth;
    // Field 1 as a varint and field 2 with one byte are both unknown to this record. They are kept
    // as raw bytes and count towards its size.
    ASSERT_TRUE(GoNorth.ParseFromString(fromHex("08 05 12 01 41")));
    EXPECT_EQ(toHex(GoNorth.SerializeAsString()), "08 05 12 01 41");
    EXPECT_EQ(GoNorth.ByteSizeLong(), 5u);
}

TEST(TRecordBehaviourTest, RecordsOfOneLayoutSerialiseAlike)
{
    MapArea Area;
    // Each level adds a tag and a length around the two bytes 10 03, so the lengths grow from the
    // inside out: 2, 4, 6, 8.
    Area.mutable_field_data()->mutable_fields()->add_fields()->set_skip_fields(3);
    GameserverMessageRightColumn Right;
    *Right.mutable_area() = Area;
    GameserverMessageLeftColumn Left;
    *Left.mutable_area() = Area;
    EXPECT_EQ(toHex(Right.SerializeAsString()), toHex(Left.SerializeAsString()));
    EXPECT_EQ(toHex(Right.SerializeAsString()), "0A 08 1A 06 0A 04 1A 02 10 03");
}

TEST(TRecordBehaviourTest, UnregisteredExtensionNumbersStayUnknown)
{
    AppearanceInstance Instance;
    ASSERT_TRUE(Instance.ParseFromString(fromHex("08 01  BA 06 00  8A 07 00"))); // 103 and 113
    // Field 1 is declared and therefore not among the unknown bytes. The tags decode as 6 * 128 +
    // 58 = 826, or 103 * 8 + 2, and 7 * 128 + 10 = 906, or 113 * 8 + 2.
    EXPECT_EQ(toHex(Instance.unknown_fields()), "BA 06 00 8A 07 00");

    MapField Field;
    ASSERT_TRUE(Field.ParseFromString(fromHex("AA 06 00"))); // 101
    // The payload extension has another number, so field 101 must not be mistaken for it.
    EXPECT_FALSE(Field.HasExtension(MapFieldExtraData::payload));
    EXPECT_EQ(toHex(Field.SerializeAsString()), "AA 06 00");
}

} // namespace
