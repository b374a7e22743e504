/*
 * Checks the messages that describe the map view: which block of fields a full map, a scroll or a
 * floor change reads, where its fields lie, and how changes to objects and effects are decoded.
 * The helpers write blocks that are nearly empty, so the few fields that are read reveal the order
 * and the coordinates, and the bytes left over reveal the block's size. The view centre is state
 * the translator keeps between messages: a full map sets it, scrolls and floor changes move it. A
 * test of such a move therefore has to translate a full map first.
 */
#include "ReaderTestSupport.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/creature.pb.h"
#include "protobuf/gameserver_map.pb.h"
#include "protobuf/gameserver_market_store.pb.h"
#include "protobuf/map.pb.h"
#include "protobuf/map_base.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "shared/geometry/TWorldMapCuboid.h"
#include "support/TFakeServerMessage.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace zarno::protobuf::protocol;
using testsupport::TFakeServerMessage;
using zarno::worldmap::TWorldMapCoordinate;
using zarno::worldmap::TWorldMapCuboid;

namespace {

// Count empty fields, written as fields that skip up to 255 fields each.
QByteArray emptyFields(int Count)
{
    QByteArray Bytes;
    // A Count of zero or less gives no bytes, which callers use when nothing is left after their
    // last record.
    while (Count > 0) {
        const int Step = std::min(Count, 256);
        // The record is itself an empty field, so it skips one less than it covers. For 300 fields
        // the result is FFFF for 256 and 2BFF for the other 44.
        Bytes += TFakeServerMessage(static_cast<quint8>(Step - 1)).u8(0xFF).bytes();
        Count -= Step;
    }
    return Bytes;
}

// A block of Total fields whose first two records are the fields 0 and Second (Second below 257): field 0 skips
// up to Second, the rest after Second is empty.
QByteArray blockReading(int Total, int Second)
{
    QByteArray Bytes;
    int Index = 0;
    // Not entered while Second is below 257. A larger value would put extra records before the
    // wanted one, and Second would no longer be the second field read.
    while (Second - Index - 1 > 255) {
        Bytes += QByteArray::fromHex("FFFF");
        Index += 256;
    }
    // For Second = 252 this writes FBFF: field 0 plus 251 skipped fields, so the next record is
    // field 252.
    Bytes += TFakeServerMessage(static_cast<quint8>(Second - Index - 1)).u8(0xFF).bytes();
    // The record of Second itself takes one field, hence the -1. Total must be greater than
    // Second.
    return Bytes + QByteArray::fromHex("00FF") + emptyFields(Total - Second - 1);
}

// Position of a field as a vector, which can be compared and printed by the test macros.
std::vector<quint32> xyz(const MapField& Field)
{
    const auto& Position = Field.GetExtension(MapFieldExtraData::payload).coordinate();
    return { Position.x(), Position.y(), Position.z() };
}

// Finds the area in whichever of the seven map messages the envelope holds, or returns null if it
// holds none. The pointer refers into Envelope and must not outlive it.
const MapArea* areaOf(const GameserverMessage& Envelope)
{
    // The HasExtension checks are needed because GetExtension returns a default message for an
    // absent extension; its area would give a non-null pointer too.
    for (const MapArea* pArea : { Envelope.HasExtension(GameserverMessageFullMap::payload)
                 ? &Envelope.GetExtension(GameserverMessageFullMap::payload).area()
                 : nullptr,
             Envelope.HasExtension(GameserverMessageLeftColumn::payload)
                 ? &Envelope.GetExtension(GameserverMessageLeftColumn::payload).area()
                 : nullptr,
             Envelope.HasExtension(GameserverMessageRightColumn::payload)
                 ? &Envelope.GetExtension(GameserverMessageRightColumn::payload).area()
                 : nullptr,
             Envelope.HasExtension(GameserverMessageTopRow::payload)
                 ? &Envelope.GetExtension(GameserverMessageTopRow::payload).area()
                 : nullptr,
             Envelope.HasExtension(GameserverMessageBottomRow::payload)
                 ? &Envelope.GetExtension(GameserverMessageBottomRow::payload).area()
                 : nullptr,
             Envelope.HasExtension(GameserverMessageTopFloor::payload)
                 ? &Envelope.GetExtension(GameserverMessageTopFloor::payload).area()
                 : nullptr,
             Envelope.HasExtension(GameserverMessageBottomFloor::payload)
                 ? &Envelope.GetExtension(GameserverMessageBottomFloor::payload).area()
                 : nullptr }) {
        if (pArea) {
            return pArea;
        }
    }
    return nullptr;
}

} // namespace

// Within a floor y runs fastest, then x. A field's x and y also shift with its floor: with the
// block's start at z 0 and x 100, a field on floor 7 has x 100 + 0 - 7 = 93. In the first case
// field 1 skips 127, so the next one is 129 = 9 * 14 + 3, which lies at x 93 + 9 = 102 and y 93 +
// 3 = 96.
TEST(MapDataReaders, AreaFieldsGetTheirCoordinatesAndSkipCounts)
{
    struct TCase
    {
        const char* pName;
        // Start x, y and z, then the extent in x, y and z.
        TWorldMapCuboid Block;
        QByteArray Bytes;
        // Expected positions of the fields that are read, in reading order. A block that ends
        // early lists fewer positions than it has fields.
        std::vector<std::vector<quint32>> Fields;
    };
    // The translator's centre stays at its start (10, 8, 7): floors are read from the highest z down.
    const TCase Cases[] = {
        { "an empty field, then one skipping 127: the next read is field 129", TWorldMapCuboid(100, 100, 0, 18, 14, 8),
            QByteArray::fromHex("00FF 7FFF 00FF") + emptyFields(18 * 14 * 8 - 130),
            { { 93, 93, 7 }, { 93, 94, 7 }, { 102, 96, 7 } } },
        { "skip 3 after the first of four fields ends the block", TWorldMapCuboid(5, 5, 4, 1, 1, 4),
            QByteArray::fromHex("03FF"), { { 2, 2, 7 } } },
        { "skip 4 after the first of four fields also ends it", TWorldMapCuboid(5, 5, 4, 1, 1, 4),
            QByteArray::fromHex("04FF"), { { 2, 2, 7 } } },
        { "one floor: y runs first", TWorldMapCuboid(5, 5, 7, 2, 2, 1), QByteArray::fromHex("00FF 00FF 00FF 00FF"),
            { { 5, 5, 7 }, { 5, 6, 7 }, { 6, 5, 7 }, { 6, 6, 7 } } },
        { "an extent with a zero component reads nothing", TWorldMapCuboid(5, 5, 7, 18, 0, 1), QByteArray(), {} },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        TReaderBench Bench;
        Bench.feed(Case.Bytes + QByteArray::fromHex("EEEE"));
        MapArea Area;
        Bench.pProbe->readMapArea(Area, Case.Block);
        // The field data is present even for the block with a zero extent, which reads no bytes.
        ASSERT_TRUE(Area.has_field_data());
        ASSERT_TRUE(Area.field_data().has_fields());
        // The first fields read; the empty rest of a large block is written as fields with skip counts.
        std::vector<std::vector<quint32>> Fields;
        for (const auto& Field : Area.field_data().fields().fields()) {
            // In the large block the records of emptyFields also become fields, so the comparison
            // stops at the number of positions listed.
            if (Fields.size() < Case.Fields.size()) {
                Fields.push_back(xyz(Field));
            }
        }
        EXPECT_EQ(Fields, Case.Fields);
        // The two EE bytes must be all that is left. This shows that the whole block, and nothing
        // after it, was read.
        EXPECT_EQ(Bench.remaining(), 2) << "the block's size";
    }
}

TEST(MapDataReaders, AreaObjectsAndFailures)
{
    {
        TReaderBench Bench;
        Bench.feed(QByteArray::fromHex("6400 6500 00FF"));
        MapArea Area;
        // A block made from a single coordinate holds one field, so the terminator 00FF ends the
        // block as well as the field.
        Bench.pProbe->readMapArea(Area, TWorldMapCuboid(TWorldMapCoordinate(1, 2, 3)));
        ASSERT_EQ(Area.field_data().fields().fields_size(), 1);
        const auto& Field = Area.field_data().fields().fields(0);
        ASSERT_EQ(Field.instances_size(), 2);
        EXPECT_EQ(Field.instances(0).id(), 100u);
        EXPECT_EQ(Field.instances(1).id(), 101u);
        EXPECT_FALSE(Field.has_skip_fields());
        EXPECT_EQ(xyz(Field), (std::vector<quint32> { 1, 2, 3 }));
    }
    {
        TReaderBench Bench;
        // Of four fields, the first skips 5. The cases above show that skips of 3 and 4 are still
        // accepted and end the block, so 5 is the first value to throw here.
        Bench.feed(QByteArray::fromHex("05FF"));
        MapArea Area;
        try {
            Bench.pProbe->readMapArea(Area, TWorldMapCuboid(5, 5, 4, 1, 1, 4));
            FAIL() << "a skip beyond the block must fail";
        } catch (const std::runtime_error& Error) {
            EXPECT_STREQ(Error.what(), "Skip fields exceeds the number of fields to read");
        }
    }
}

// The centre after each map message and the block it reads: its first field, the first field of its second floor
// read, and (by the bytes it takes) its size.
TEST(MapViewMessageReaders, MapMessagesMoveTheCentreAndReadTheirBlock)
{
    struct TCase
    {
        const char* pName;
        // Message translated beforehand to place the centre; empty if the case starts with a full
        // map of its own.
        QByteArray Before;
        QByteArray Message;
        int Total;
        // Index of the second field read. Where several floors are read this is the size of one
        // floor, so that field opens the second floor.
        int FloorSize;
        std::vector<quint32> Centre;
        std::vector<std::vector<quint32>> Fields;
    };
    // Leaves the centre at 100, 200, 7. On the surface a full map has 8 floors of 18 by 14 fields;
    // the first record takes one field and the rest are empty.
    const QByteArray FullMapAt7 = TFakeServerMessage(100).u16(100).u16(200).u8(7).bytes() + QByteArray::fromHex("00FF")
        + emptyFields(18 * 14 * 8 - 1);
    // Underground the view reaches two floors above and two below the centre, so floor 8 needs 5
    // floors: 6 to 10.
    const QByteArray FullMapAt8 = TFakeServerMessage(100).u16(100).u16(200).u8(8).bytes() + QByteArray::fromHex("00FF")
        + emptyFields(18 * 14 * 5 - 1);
    // On the centre's own floor the view starts 8 fields left of and 6 above it: 100, 200 gives
    // 92, 194. Surface floors are read from high z to low, underground ones from low to high. At
    // most two floors below the centre are read and none past 15, so floor 14 gives 12 to 15. A
    // floor change also moves x and y by one, and a floor the old view held is not sent again:
    // going from 8 up to 7 leaves 0 to 5, as 6 and 7 are known.
    const TCase Cases[] = {
        { "full map on the surface: 8 floors from 7 up", {}, TFakeServerMessage(100).u16(100).u16(200).u8(7),
            18 * 14 * 8, 18 * 14, { 100, 200, 7 }, { { 92, 194, 7 }, { 93, 195, 6 } } },
        { "full map underground: 5 floors from 8 down", {}, TFakeServerMessage(100).u16(100).u16(200).u8(10),
            18 * 14 * 5, 18 * 14, { 100, 200, 10 }, { { 94, 196, 8 }, { 93, 195, 9 } } },
        { "full map on floor 14: 4 floors", {}, TFakeServerMessage(100).u16(100).u16(200).u8(14), 18 * 14 * 4, 18 * 14,
            { 100, 200, 14 }, { { 94, 196, 12 }, { 93, 195, 13 } } },
        { "full map on floor 15: 3 floors", {}, TFakeServerMessage(100).u16(100).u16(200).u8(15), 18 * 14 * 3, 18 * 14,
            { 100, 200, 15 }, { { 94, 196, 13 }, { 93, 195, 14 } } },
        { "right column", FullMapAt7, TFakeServerMessage(102), 14 * 8, 14, { 101, 200, 7 },
            { { 110, 194, 7 }, { 111, 195, 6 } } },
        { "left column", FullMapAt7, TFakeServerMessage(104), 14 * 8, 14, { 99, 200, 7 },
            { { 91, 194, 7 }, { 92, 195, 6 } } },
        { "top row", FullMapAt7, TFakeServerMessage(101), 18 * 8, 18, { 100, 199, 7 },
            { { 92, 193, 7 }, { 93, 194, 6 } } },
        { "bottom row", FullMapAt7, TFakeServerMessage(103), 18 * 8, 18, { 100, 201, 7 },
            { { 92, 208, 7 }, { 93, 209, 6 } } },
        { "up to the surface: floors 0 to 5", FullMapAt8, TFakeServerMessage(190), 18 * 14 * 6, 18 * 14,
            { 101, 201, 7 }, { { 95, 197, 5 }, { 96, 198, 4 } } },
        { "down from the surface: floors 8 to 10", FullMapAt7, TFakeServerMessage(191), 18 * 14 * 3, 18 * 14,
            { 99, 199, 8 }, { { 91, 193, 8 }, { 90, 192, 9 } } },
        { "down underground: the new lowest floor", FullMapAt8, TFakeServerMessage(191), 18 * 14, 18 * 14 / 2,
            { 99, 199, 9 }, { { 89, 191, 11 }, { 98, 191, 11 } } },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        TReaderBench Bench;
        Bench.feed(Case.Before);
        // Translated before the next message is fed, so the centre is in place when the tested
        // message is read.
        if (!Case.Before.isEmpty()) {
            Bench.pProbe->translate();
        }
        // The tested message gets a block of exactly the expected size. Its single EE byte must be
        // left over at the end.
        Bench.feed(Case.Message + blockReading(Case.Total, Case.FloorSize) + QByteArray::fromHex("EE"));
        const auto pEnvelope = Bench.pProbe->translate();
        const MapArea* pArea = areaOf(*pEnvelope);
        ASSERT_NE(pArea, nullptr);
        std::vector<std::vector<quint32>> Fields;
        for (const auto& Field : pArea->field_data().fields().fields()) {
            Fields.push_back(xyz(Field));
        }
        // Guards the two index accesses below; a fatal assertion leaves the test instead of
        // reading past the end.
        ASSERT_GE(Fields.size(), 2u);
        // For a right column the centre moves to 101 first, and the new column lies 9 to its
        // right: 110. A bottom row lies 7 below its new centre: 201 + 7 = 208.
        EXPECT_EQ(Fields[0], Case.Fields[0]);
        // In the last case a single floor is read, so the second record is its middle field: 126 =
        // 9 * 14, nine columns on, at x 89 + 9 = 98 with y unchanged.
        EXPECT_EQ(Fields[1], Case.Fields[1]);
        // A reader expecting a larger block would run into the EE byte; one expecting a smaller
        // block would leave more than one byte or fail on a skip.
        EXPECT_EQ(Bench.remaining(), 1) << "the block's size";
        const auto Centre = Bench.pProbe->currentCentre();
        EXPECT_EQ((std::vector<quint32> { quint32(Centre.x), quint32(Centre.y), quint32(Centre.z) }), Case.Centre);
    }
}

// Starting on floor 8, the first step up brings floors 0 to 5, after which the whole surface is
// known. The second step, from 7 to 6, still moves the centre but has no fields on the wire.
TEST(MapViewMessageReaders, AFloorChangeWithNothingNewReadsNoField)
{
    TReaderBench Bench;
    Bench.feed(TFakeServerMessage(100).u16(100).u16(200).u8(8).bytes() + QByteArray::fromHex("00FF")
        + emptyFields(18 * 14 * 5 - 1));
    Bench.pProbe->translate();
    Bench.feed(TFakeServerMessage(190).bytes() + QByteArray::fromHex("00FF") + emptyFields(18 * 14 * 6 - 1));
    Bench.pProbe->translate();
    // BE is message 190 without a block. The byte after it belongs to whatever comes next and must
    // not be taken for a field.
    Bench.feed(QByteArray::fromHex("BE EE"));
    const auto pEnvelope = Bench.pProbe->translate();
    ASSERT_TRUE(pEnvelope->HasExtension(GameserverMessageTopFloor::payload));
    const auto& Area = pEnvelope->GetExtension(GameserverMessageTopFloor::payload).area();
    // The list of fields is present but empty, which differs from having no field data.
    ASSERT_TRUE(Area.field_data().has_fields());
    EXPECT_EQ(Area.field_data().fields().fields_size(), 0);
    EXPECT_EQ(Bench.remaining(), 1);
    const auto Centre = Bench.pProbe->currentCentre();
    // Two steps up from 100, 200, 8 add 2 to x and y and take 2 from z.
    EXPECT_EQ((std::vector<int> { Centre.x, Centre.y, Centre.z }), (std::vector<int> { 102, 202, 6 }));
}

// Most of these messages start with a position of two 16-bit numbers and a floor byte: 6400 C800
// 07 is 100, 200, 7. In change, delete and move, FFFF in the place of x says that a 32-bit
// creature identifier follows instead of a position and stack position.
TEST(MapViewMessageReaders, ObjectsOnTheMap)
{
    checkMessageCases({
        { "field data: one field at its position, the centre stays", wireBytes("69 6400 C800 07 D70B 03 00FF"),
            expectedEnvelope<GameserverMessageFieldData>(105,
                [](auto& M) {
                    // One message yields one field, read up to its terminator like a field of a
                    // block, and the position goes into both the field and the message.
                    auto& Field = *M.mutable_area()->mutable_field_data()->mutable_fields()->add_fields();
                    auto& Object = *Field.add_instances();
                    Object.set_id(testids::Cumulative);
                    Object.MutableExtension(CumulativeObject::payload)->set_count(3);
                    mapCoordinate(
                        *Field.MutableExtension(MapFieldExtraData::payload)->mutable_coordinate(), 100, 200, 7);
                    mapCoordinate(*M.mutable_position(), 100, 200, 7);
                }) },
        { "create on map", wireBytes("6A 6400 C800 07 01 6400"),
            expectedEnvelope<GameserverMessageCreateOnMap>(106,
                [](auto& M) {
                    mapCoordinate(*M.mutable_position(), 100, 200, 7);
                    M.set_stack_position(1);
                    M.mutable_object()->set_id(100);
                }) },
        { "change on map at a position", wireBytes("6B 6400 C800 07 02 D610 04"),
            expectedEnvelope<GameserverMessageChangeOnMap>(107,
                [](auto& M) {
                    mapCoordinate(*M.mutable_position(), 100, 200, 7);
                    M.set_stack_position(2);
                    M.mutable_object()->set_id(testids::Liquid);
                    M.mutable_object()->MutableExtension(LiquidObject::payload)->set_liquid_type(4);
                }) },
        { "change on map of a creature by identifier", wireBytes("6B FFFF 07000000 6300 08000000 01 00"),
            expectedEnvelope<GameserverMessageChangeOnMap>(107,
                [](auto& M) {
                    auto& Object = *M.mutable_object();
                    Object.set_id(99);
                    auto& Creature = *Object.MutableExtension(CreatureData::payload);
                    // The creature block after marker 99 first sets both identifiers to 8. The
                    // identifier from the head of the message then replaces id, while replaced_id
                    // keeps 8.
                    Creature.set_replaced_id(8);
                    Creature.set_id(7);
                    Creature.set_direction(CREATURE_DIRECTION_EAST);
                    Creature.set_unpassable(false);
                }) },
        { "change on map of a creature whose object is an item", wireBytes("6B FFFF 07000000 6400"),
            expectedEnvelope<GameserverMessageChangeOnMap>(107,
                [](auto& M) {
                    M.mutable_object()->set_id(100);
                    // The creature extension is added even though object 100 is a plain item,
                    // since it is the one place that holds the identifier from the message.
                    M.mutable_object()->MutableExtension(CreatureData::payload)->set_id(7);
                }) },
        { "delete on map at a position", wireBytes("6C 6400 C800 07 03"),
            expectedEnvelope<GameserverMessageDeleteOnMap>(108,
                [](auto& M) {
                    // Here the coordinate and the stack position share one position message,
                    // unlike in create and change, where the stack position is a field of its own.
                    mapCoordinate(*M.mutable_position()->mutable_coordinate(), 100, 200, 7);
                    M.mutable_position()->set_stack_position(3);
                }) },
        { "delete on map by creature", wireBytes("6C FFFF 07000000"),
            expectedEnvelope<GameserverMessageDeleteOnMap>(108, [](auto& M) { M.set_creature_id(7); }) },
        { "move creature from a position", wireBytes("6D 6400 C800 07 01 6500 C800 07"),
            expectedEnvelope<GameserverMessageMoveCreature>(109,
                [](auto& M) {
                    mapCoordinate(*M.mutable_from_position(), 100, 200, 7);
                    M.set_from_stack_position(1);
                    mapCoordinate(*M.mutable_to_position(), 101, 200, 7);
                }) },
        { "move creature by identifier", wireBytes("6D FFFF 07000000 6500 C800 07"),
            expectedEnvelope<GameserverMessageMoveCreature>(109,
                [](auto& M) {
                    // With an identifier there is no origin, so both from fields stay absent and
                    // the target follows directly.
                    M.set_creature_id(7);
                    mapCoordinate(*M.mutable_to_position(), 101, 200, 7);
                }) },
        { "ambient light", wireBytes("82 FA D7"),
            expectedEnvelope<GameserverMessageAmbientLight>(130,
                [](auto& M) {
                    M.set_intensity(250);
                    M.set_color(215);
                }) },
        { "world time", wireBytes("EF 0C 1E"),
            expectedEnvelope<GameserverMessageZarnoTime>(239,
                [](auto& M) {
                    M.set_hour(12);
                    M.set_minute(30);
                }) },
        { "remove graphical effect", wireBytes("84 6400 C800 07 0500"),
            expectedEnvelope<GameserverMessageRemoveGraphicalEffect>(132,
                [](auto& M) {
                    // The coordinate goes into the effect's extension and the identifier, a 16-bit
                    // number, into the effect itself.
                    mapCoordinate(*M.mutable_effect()
                                       ->MutableExtension(GraphicalEffectAppearanceInstance::payload)
                                       ->mutable_coordinate(),
                        100, 200, 7);
                    M.mutable_effect()->set_id(5);
                }) },
    });
}

// After the start position comes a run of entries, each opened by a kind byte, until kind 0. Kinds
// 1 and 2 change the state for later entries, the current position and the pending delay; 3 to 7
// add an effect at that position. An unknown kind, such as 9, takes just its own byte.
TEST(MapViewMessageReaders, GraphicalEffects)
{
    // Expected graphical effect on floor 7. The delay is set even when it is 0, so the reader has
    // to store it explicitly too.
    const auto Graphical = [](GameserverMessageGraphicalEffects& M, quint32 Id, quint32 X, quint32 Y, quint32 Delay) {
        auto& Effect = *M.add_effects();
        Effect.set_id(Id);
        auto& Extension = *Effect.MutableExtension(GraphicalEffectAppearanceInstance::payload);
        mapCoordinate(*Extension.mutable_coordinate(), X, Y, 7);
        Extension.set_delay(Delay);
    };
    checkMessageCases({
        { "an offset of 19 is one row and one field", wireBytes("83 6400 C800 07 01 13 03 0500 00"),
            expectedEnvelope<GameserverMessageGraphicalEffects>(131, [&](auto& M) { Graphical(M, 5, 101, 201, 0); }) },
        { "a delay applies to the next effect only", wireBytes("83 6400 C800 07 02 0700 03 0500 03 0600 00"),
            expectedEnvelope<GameserverMessageGraphicalEffects>(131,
                [&](auto& M) {
                    // The offset counts fields along rows of 18. An offset of 19 is 18 + 1, one
                    // down and one right; 17 and 2 in separate entries add up to the same 19. The
                    // delay 0700 here goes to effect 5 and is used up before effect 6.
                    Graphical(M, 5, 100, 200, 7);
                    Graphical(M, 6, 100, 200, 0);
                }) },
        { "offsets add up from the start; an unknown kind is skipped",
            wireBytes("83 6400 C800 07 01 11 09 01 02 03 0100 00"),
            expectedEnvelope<GameserverMessageGraphicalEffects>(131, [&](auto& M) { Graphical(M, 1, 101, 201, 0); }) },
        { "missiles out and in", wireBytes("83 6400 C800 07 02 0900 04 0A00 FE03 05 0B00 0100 03 0C00 00"),
            expectedEnvelope<GameserverMessageGraphicalEffects>(131,
                [&](auto& M) {
                    // Kind 4 starts at the current position and kind 5 ends there. The pending
                    // delay of 9 is used up by this missile, but no delay is expected in its
                    // extension.
                    auto& Out = *M.add_effects();
                    Out.set_id(10);
                    auto& OutMissile = *Out.MutableExtension(MissileEffectAppearanceInstance::payload);
                    mapCoordinate(*OutMissile.mutable_source(), 100, 200, 7);
                    // The two offsets are signed bytes: FE is -2 and 03 is 3, so 100, 200 becomes
                    // 98, 203.
                    mapCoordinate(*OutMissile.mutable_target(), 98, 203, 7);
                    auto& In = *M.add_effects();
                    In.set_id(11);
                    auto& InMissile = *In.MutableExtension(MissileEffectAppearanceInstance::payload);
                    // For an incoming missile the offsets 01 00 lead to the source, while the
                    // target is the current position.
                    mapCoordinate(*InMissile.mutable_source(), 101, 200, 7);
                    mapCoordinate(*InMissile.mutable_target(), 100, 200, 7);
                    // The delay went with the first missile.
                    Graphical(M, 12, 100, 200, 0);
                }) },
        { "sounds", wireBytes("83 6400 C800 07 06 02 1000 07 01 03 1100 07 09 09 1200 00"),
            expectedEnvelope<GameserverMessageGraphicalEffects>(131,
                [&](auto& M) {
                    // Sounds have no effect identifier of their own; the sound's number is kept
                    // inside the extension.
                    auto& First = *M.add_effects()->MutableExtension(SoundEffectAppearanceInstance::payload);
                    mapCoordinate(*First.mutable_coordinate(), 100, 200, 7);
                    First.set_sound_effect_id(16);
                    // Kind 6 has one byte before the sound number and kind 7 has two. The relation
                    // isn't on the wire for kind 6, so NONE is filled in.
                    First.set_missile_relation(NONE);
                    First.set_source(OTHER_PLAYER);
                    auto& Second = *M.add_effects()->MutableExtension(SoundEffectAppearanceInstance::payload);
                    mapCoordinate(*Second.mutable_coordinate(), 100, 200, 7);
                    Second.set_sound_effect_id(17);
                    Second.set_missile_relation(MISSILE_HIT);
                    Second.set_source(OTHER_CREATURE);
                    auto& Third = *M.add_effects()->MutableExtension(SoundEffectAppearanceInstance::payload);
                    mapCoordinate(*Third.mutable_coordinate(), 100, 200, 7);
                    Third.set_sound_effect_id(18);
                    // 9 is not a declared value of either enum, so both are kept as unknown fields
                    // and their regular fields stay absent. Two calls are needed, one for each
                    // field number.
                    appendUnknownVarint(
                        *Third.mutable_unknown_fields(), SoundEffectAppearanceInstance::kMissileRelationFieldNumber, 9);
                    appendUnknownVarint(
                        *Third.mutable_unknown_fields(), SoundEffectAppearanceInstance::kSourceFieldNumber, 9);
                }) },
    });
}

// Kind 0 is the sole end mark; the message carries no count. After effect 5 the reader asks for
// the next kind and finds no bytes left, which must throw instead of returning a partial result.
TEST(MapViewMessageReaders, EffectsWithoutTheirEndRunOutOfBytes)
{
    TReaderBench Bench;
    Bench.feed(wireBytes("83 6400 C800 07 03 0500"));
    EXPECT_THROW(Bench.pProbe->translate(), std::runtime_error);
}
