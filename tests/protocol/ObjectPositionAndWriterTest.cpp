#include "protobuf/payload_objects.pb.h"
#include "protocol/TProtobufObjectPositionHelper.h"
#include "protocol/TProtocolWriter.h"
#include "shared/io/TIODeviceWriter.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include <optional>
#include <stdexcept>

using namespace zarno::protobuf::protocol;
using zarno::protocol::TProtobufObjectPositionHelper;
using zarno::protocol::TProtocolWriter;
using zarno::worldmap::TWorldMapCoordinate;

namespace {

struct TWriterFixture
{
    TWriterFixture() { pBuffer->open(QIODevice::ReadWrite); }
    QByteArray hex() const { return pBuffer->data().toHex(); }

    std::shared_ptr<QBuffer> pBuffer = std::make_shared<QBuffer>();
    std::shared_ptr<zarno::shared::TIODeviceWriter> pDeviceWriter
        = std::make_shared<zarno::shared::TIODeviceWriter>(QDataStream::LittleEndian, pBuffer);
    TProtocolWriter Writer { pDeviceWriter };
};

ObjectPosition inventory(EInventoryPosition Slot)
{
    ObjectPosition Position;
    Position.mutable_inventory()->set_inventory_position(Slot);
    return Position;
}

ObjectPosition container(quint32 Id, std::optional<quint32> Slot, bool Parent = false, bool Any = false)
{
    ObjectPosition Position;
    auto* pContainer = Position.mutable_container();
    pContainer->set_container_id(Id);
    if (Slot) {
        pContainer->set_slot(*Slot);
    } else if (Any) {
        pContainer->set_any_slot(true);
    } else {
        pContainer->set_parent_container(Parent);
    }
    return Position;
}

ObjectIdentifier identifier(quint32 TypeId, std::optional<quint32> Subtype = std::nullopt)
{
    ObjectIdentifier Identifier;
    Identifier.set_type_id(TypeId);
    if (Subtype) {
        Identifier.set_subtype(*Subtype);
    }
    return Identifier;
}

} // namespace

TEST(ProtocolWriter, WritesPositionsLittleEndianAndRefusesComponentsOutsideTheirWidth)
{
    TWriterFixture Fixture;
    Fixture.Writer.writePosition({ 32100, 31950, 7 });
    EXPECT_EQ(Fixture.hex(), "647dce7c07");

    const struct
    {
        const char* pName;
        TWorldMapCoordinate Coordinate;
        const char* pComponent;
    } Refused[] = {
        { "x beyond 16 bits", { 70000, 1, 7 }, "position x" },
        { "negative y", { 1, -1, 7 }, "position y" },
        { "z beyond 8 bits", { 1, 1, 256 }, "position z" },
    };
    for (const auto& Case : Refused) {
        SCOPED_TRACE(Case.pName);
        TWriterFixture Empty;
        try {
            Empty.Writer.writePosition(Case.Coordinate);
            ADD_FAILURE() << "not refused";
        } catch (const std::out_of_range& Error) {
            EXPECT_TRUE(QString::fromLatin1(Error.what()).startsWith(Case.pComponent)) << Error.what();
        }
        EXPECT_EQ(Empty.hex(), "");
    }
    // The largest values still fit.
    TWriterFixture Edge;
    Edge.Writer.writePosition({ 0xFFFF, 0, 255 });
    EXPECT_EQ(Edge.hex(), "ffff0000ff");
}

TEST(ProtocolWriter, EmptyTextsAndBoolThroughTheSharedDeviceWriter)
{
    TWriterFixture Fixture;
    ASSERT_EQ(Fixture.Writer.deviceWriter(), Fixture.pDeviceWriter);
    Fixture.pDeviceWriter->writeString16(QString());
    Fixture.pDeviceWriter->writeString8(QString());
    Fixture.pDeviceWriter->writeBool(true);
    EXPECT_EQ(Fixture.hex(), "00000001");
}

TEST(ObjectPositionHelper, CoordinatesAndStackBytesOfEveryPlace)
{
    ObjectPosition Map;
    Map.mutable_worldmap()->mutable_coordinate()->set_x(32100);
    Map.mutable_worldmap()->mutable_coordinate()->set_y(31950);
    Map.mutable_worldmap()->mutable_coordinate()->set_z(7);
    Map.mutable_worldmap()->set_stack_position(3);
    ObjectPosition Depot;
    Depot.mutable_depot_search_depot()->set_index(4);
    ObjectPosition Inbox;
    Inbox.mutable_depot_search_inbox()->set_index(12);
    ObjectPosition Unknown;
    Unknown.set_unknown_location(true);
    ObjectPosition NotUnknown;
    NotUnknown.set_unknown_location(false);

    const struct
    {
        const char* pName;
        ObjectPosition Position;
        ObjectIdentifier Identifier;
        TWorldMapCoordinate Coordinate;
        quint32 Stack;
    } Cases[] = {
        { "map field", Map, identifier(1, 9), { 32100, 31950, 7 }, 3 },
        { "inventory slot 5", inventory(INVENTORY_POSITION_RIGHT_HAND), identifier(1, 9), { 0xFFFF, 5, 0 }, 5 },
        { "container 3 slot 7", container(3, 7u), identifier(1), { 0xFFFF, 67, 7 }, 7 },
        { "container 3 parent", container(3, std::nullopt, true), identifier(1), { 0xFFFF, 67, 254 }, 0 },
        { "container 3 any slot", container(3, std::nullopt, false, true), identifier(1), { 0xFFFF, 67, 255 }, 0 },
        { "container 3 parent false", container(3, std::nullopt, false), identifier(1), { 0xFFFF, 67, 0 }, 0 },
        { "depot search entry 4", Depot, identifier(1, 9), { 0xFFFF, 32, 4 }, 0 },
        { "inbox entry 12", Inbox, identifier(1, 9), { 0xFFFF, 33, 12 }, 0 },
        { "unknown place with subtype 9", Unknown, identifier(1, 9), { 0xFFFF, 0, 0 }, 9 },
        { "unknown place without subtype", Unknown, identifier(1), { 0xFFFF, 0, 0 }, 0 },
        { "unknown false", NotUnknown, identifier(1, 9), { 0, 0, 0 }, 0 },
        { "no choice", ObjectPosition(), identifier(1, 9), { 0, 0, 0 }, 0 },
    };
    const TProtobufObjectPositionHelper Helper;
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        const TWorldMapCoordinate Coordinate = Helper.getCoordinate(Case.Position);
        EXPECT_EQ(Coordinate.x, Case.Coordinate.x);
        EXPECT_EQ(Coordinate.y, Case.Coordinate.y);
        EXPECT_EQ(Coordinate.z, Case.Coordinate.z);
        EXPECT_EQ(Helper.getObjectStackPosition(Case.Position, Case.Identifier), Case.Stack);
    }
}

TEST(ObjectPositionHelper, ValuesBeyondTheCoordinateStayTooBigInsteadOfWrapping)
{
    const TProtobufObjectPositionHelper Helper;
    ObjectPosition Map;
    Map.mutable_worldmap()->mutable_coordinate()->set_x(0xFFFFFFFF);
    EXPECT_GT(Helper.getCoordinate(Map).x, 0xFFFF);
    EXPECT_GT(Helper.getCoordinate(container(0xFFFFFFF0, 1u)).y, 0xFFFF);
}

TEST(ObjectPositionHelper, SetWorldMapPositionSelectsTheMapAndKeepsTheStackPosition)
{
    const TProtobufObjectPositionHelper Helper;
    ObjectPosition Position = inventory(INVENTORY_POSITION_HEAD);
    Helper.setWorldMapPosition(Position, { 100, 200, 7 });
    ASSERT_TRUE(Position.has_worldmap());
    EXPECT_EQ(Position.worldmap().coordinate().x(), 100u);
    EXPECT_EQ(Position.worldmap().coordinate().y(), 200u);
    EXPECT_TRUE(Position.worldmap().coordinate().has_z());
    EXPECT_EQ(Position.worldmap().coordinate().z(), 7u);
    EXPECT_FALSE(Position.worldmap().has_stack_position());

    Position.mutable_worldmap()->set_stack_position(4);
    Helper.setWorldMapPosition(Position, { 101, 202, 0 });
    EXPECT_EQ(Position.worldmap().stack_position(), 4u);
    EXPECT_EQ(Position.worldmap().coordinate().x(), 101u);
    EXPECT_TRUE(Position.worldmap().coordinate().has_z());
}
