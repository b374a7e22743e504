/*
 * Feeds protobuf messages to the world map message handler and reads the outcome from the objects
 * it was built with: map storage, viewport, creature storage, light storage and minimap tiles. An
 * area arrives as a run of field records, each followed by a number of skipped fields, and its
 * total has to match the floors to be read exactly. A full map message sets the centre that later
 * floor changes build on, so those tests send it first. The last test goes through the message
 * queue instead of calling the handler directly.
 */
#include "support/TManualClock.h"

#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "creatures/TCreaturePlaceholderAppearanceInstance.h"
#include "worldmap/TCreatureProtocolMessageHandler.h"
#include "creatures/TCreatureStorage.h"
#include "effects/TEffectStorage.h"
#include "minimap/TMinimapTileStorage.h"
#include "protocol/TProtocolMessageQueue.h"
#include "shared/crash/TCrashHandler.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/TWorldMapViewport.h"
#include "worldmap/TWorldmapProtocolMessageHandler.h"
#include "worldmap/overlays/TAmbientLightStorage.h"

#include "protobuf/creature.pb.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_map.pb.h"
#include "protobuf/gameserver_market_store.pb.h"
#include "protobuf/map.pb.h"
#include "protobuf/payload_objects.pb.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace zarno::protobuf::protocol;
using zarno::worldmap::TWorldMapCoordinate;
using zarno::worldmap::TWorldMapCuboid;

namespace {

void setCoordinate(Coordinate* pRecord, const TWorldMapCoordinate& Position)
{
    pRecord->set_x(quint32(Position.x));
    pRecord->set_y(quint32(Position.y));
    pRecord->set_z(quint32(Position.z));
}

// One listed field of an area: the given objects, then Skip fields without a record.
MapField* addField(MapArea& Area, std::initializer_list<quint32> ObjectIds, quint32 Skip)
{
    // A record accounts for Skip + 1 fields, its own and the skipped ones. It counts as a field
    // even when the id list is empty.
    MapField* pField = Area.mutable_field_data()->mutable_fields()->add_fields();
    for (const quint32 Id : ObjectIds)
        pField->add_instances()->set_id(Id);
    pField->set_skip_fields(Skip);
    return pField;
}

// Appends an instance whose content sits in the CreatureData extension instead of a plain object
// id. The returned record belongs to Field, and callers may set further values on it.
CreatureData* addCreature(MapField& Field, quint32 ID, const char* Name)
{
    auto* pData = Field.add_instances()->MutableExtension(CreatureData::payload);
    pData->set_replaced_id(0);
    pData->set_id(ID);
    pData->set_name(Name);
    return pData;
}

// Handler is declared last because it is built from the members above it; that also makes it the
// first to be destroyed.
class WorldmapProtocolMessageHandler : public ::testing::Test
{
protected:
    WorldmapProtocolMessageHandler()
    {
        pTileStorage->setWorldMapStorage(pWorldMap);
        Handler.setMinimapTileStorage(pTileStorage);
    }

    // Sets the position and nothing else. Sent like this the message lists zero fields and is
    // rejected, so a caller has to add records that cover 18 · 14 · 8 = 2016 fields.
    GameserverMessageFullMap fullMap(const TWorldMapCoordinate& Position) const
    {
        GameserverMessageFullMap Message;
        setCoordinate(Message.mutable_position(), Position);
        return Message;
    }

    // First, so that it outlives every instance it made: their ends are reported to its tracker.
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pFactory =
        std::make_shared<zarno::appearances::TAppearanceInstanceFactory>(
            std::make_shared<zarno::appearances::TAppearancesManager>());
    std::shared_ptr<testsupport::TManualClock> pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<zarno::worldmap::TWorldMapStorage> pWorldMap = std::make_shared<zarno::worldmap::TWorldMapStorage>(
        std::make_shared<zarno::creatures::TCreatureMovementSpeedCalculator>(), pClock);
    std::shared_ptr<zarno::worldmap::TAmbientLightStorage> pLight =
        std::make_shared<zarno::worldmap::TAmbientLightStorage>(0);
    std::shared_ptr<zarno::creatures::TCreatureStorage> pCreatures =
        std::make_shared<zarno::creatures::TCreatureStorage>();
    std::shared_ptr<zarno::effects::TEffectStorage> pEffects = std::make_shared<zarno::effects::TEffectStorage>(400);
    std::shared_ptr<zarno::worldmap::TWorldMapViewport> pViewport = std::make_shared<zarno::worldmap::TWorldMapViewport>();
    std::shared_ptr<zarno::creatures::TCreatureProtocolMessageHandler> pCreatureHandler =
        std::make_shared<zarno::creatures::TCreatureProtocolMessageHandler>(pWorldMap, pCreatures, pFactory, pClock);
    std::shared_ptr<zarno::minimap::TMinimapTileStorage> pTileStorage =
        std::make_shared<zarno::minimap::TMinimapTileStorage>();
    zarno::worldmap::TWorldmapProtocolMessageHandler Handler { pWorldMap, pLight, pCreatures, pEffects, pFactory,
        pClock, pViewport, pCreatureHandler };
};

} // namespace

TEST_F(WorldmapProtocolMessageHandler, AFullMapWithOneRecordWritesTheCornerOfThePlayersFloor)
{
    GameserverMessageFullMap Message = fullMap({ 1000, 1000, 7 });
    addField(*Message.mutable_area(), { 100, 101 }, 2015); // 18 · 14 · 8 − 1 empty fields follow
    Handler.handleFullMapMessage(Message);

    // The corner is given for floor 0, which is shifted by 7 against the player's floor: 1000 - 7
    // - 1 + 7 = 999 and 1000 - 5 - 1 + 7 = 1001.
    EXPECT_EQ(pWorldMap->storedVolume(), TWorldMapCuboid(999, 1001, 0, 18, 14, 8));
    EXPECT_EQ(pViewport->centerCoordinate(), TWorldMapCoordinate(1000, 1000, 7));
    EXPECT_EQ(::shared::TCrashHandler::instance().fields().value("Position"), "[1000,1000,7]");
    // Above ground the lowest floor comes first: the north-west corner of floor 7.
    const auto Fields = pWorldMap->fieldsInCuboid(pWorldMap->storedVolume());
    // Skipped positions get no field in the storage, so 1 of the 2016 remains. The ASSERT guards
    // the front() calls below.
    ASSERT_EQ(Fields.size(), 1U);
    EXPECT_EQ(Fields.front().first, TWorldMapCoordinate(992, 994, 7));
    EXPECT_EQ(Fields.front().second->appearanceInstances().size(), 2U);
    // The minimap follows the player's floor and learns the field.
    EXPECT_EQ(pTileStorage->getCurrentFloor(), 7);
    EXPECT_EQ(pTileStorage->getWaypointCostMap().getSectorTileValue({ 993, 994, 7 }), 255); // known to be empty
}

TEST_F(WorldmapProtocolMessageHandler, AMismatchedFieldCountIsReportedWithBothNumbers)
{
    const struct
    {
        // The skip count of each record in the message: { 2014 } covers 2014 + 1 = 2015 fields,
        // one too few. The second case covers 4294967296 + 2016 = 4294969312, so the counter has
        // to be wider than 32 bits.
        std::vector<quint32> skips;
        const char* message;
    } Cases[] = {
        { { 2014 }, "Number of processed fields (2015) doesn't fit the number of fields in the area to read (2016)" },
        // 2³² + 2016 would match in 32 bits.
        { { 4294967295U, 2015 },
            "Number of processed fields (4294969312) doesn't fit the number of fields in the area to read (2016)" },
        { {}, "Number of processed fields (0) doesn't fit the number of fields in the area to read (2016)" },
    };
    // The same handler takes the three messages in turn, so a rejected message must not leak its
    // count into the next.
    for (const auto& Case : Cases) {
        GameserverMessageFullMap Message = fullMap({ 1000, 1000, 7 });
        for (const quint32 Skip : Case.skips)
            addField(*Message.mutable_area(), { 100 }, Skip);
        try {
            Handler.handleFullMapMessage(Message);
            ADD_FAILURE() << "accepted " << Case.message;
        } catch (const std::runtime_error& Error) {
            EXPECT_STREQ(Error.what(), Case.message);
        }
    }
}

TEST_F(WorldmapProtocolMessageHandler, FloorChangesMoveTheVolumeAndReadTheFloorsThatCameIntoView)
{
    GameserverMessageFullMap Message = fullMap({ 1000, 1000, 7 });
    addField(*Message.mutable_area(), {}, 2015);
    Handler.handleFullMapMessage(Message);

    GameserverMessageTopFloor Up; // from 7 to 6: nothing new comes into view
    // The message brings no position: the handler moves the centre it remembers, which makes the
    // order of these calls matter. One floor up adds 1 to x and y, and the sheared volume stays in
    // place: 1001 - 7 - 1 + 6 = 999.
    Handler.handleTopFloorMessage(Up);
    EXPECT_EQ(Handler.centre(), TWorldMapCoordinate(1001, 1001, 6));
    EXPECT_EQ(pWorldMap->storedVolume(), TWorldMapCuboid(999, 1001, 0, 18, 14, 8));

    GameserverMessageBottomFloor Down; // from 6 back to 7: again nothing new
    Handler.handleBottomFloorMessage(Down);
    GameserverMessageBottomFloor Under; // from 7 to 8: floors 8 to 10, 3 · 18 · 14 fields
    // 756 fields in total, the record itself and 755 skipped ones.
    addField(*Under.mutable_area(), { 100 }, 3 * 18 * 14 - 1);
    Handler.handleBottomFloorMessage(Under);
    // Two floors below (1001, 1001, 6), with 1 taken off x and y for each floor.
    EXPECT_EQ(Handler.centre(), TWorldMapCoordinate(999, 999, 8));
    // Underground the highest floor comes first: the corner of floor 8.
    EXPECT_TRUE(pWorldMap->hasField({ 991, 993, 8 }));

    GameserverMessageTopFloor BackUp; // from 8 to 7: floors 0 to 5
    addField(*BackUp.mutable_area(), {}, 6 * 18 * 14 - 1);
    // The handler throws when the field count does not fit, so passing confirms that it expected 6
    // · 252 = 1512 fields.
    EXPECT_NO_THROW(Handler.handleTopFloorMessage(BackUp));
}

TEST_F(WorldmapProtocolMessageHandler, ChangesOnSingleFields)
{
    GameserverMessageFullMap Message = fullMap({ 1000, 1000, 7 });
    // Skip 0 makes this record cover the corner field alone; with the 1 + 2014 fields of the next
    // record the total is 2016.
    MapField* pField = addField(*Message.mutable_area(), {}, 0);
    addCreature(*pField, 17, "rat")->set_creature_type(CREATURE_TYPE_MONSTER);
    addField(*Message.mutable_area(), {}, 2014);
    Handler.handleFullMapMessage(Message);
    const TWorldMapCoordinate Corner(992, 994, 7);
    const auto pCreature = pCreatures->findCreature(17);
    // A creature listed in a field is entered in the creature storage and placed on the map while
    // the message is read. The ASSERT protects the dereferences that follow.
    ASSERT_NE(pCreature, nullptr);
    EXPECT_EQ(pCreature->getPosition(), Corner);
    EXPECT_TRUE(pCreature->isOnMap());

    GameserverMessageCreateOnMap Create;
    setCoordinate(Create.mutable_position(), Corner);
    // The stack holds a single instance, so 255 is no index into it; the object ends up at index
    // 1.
    Create.set_stack_position(255);
    Create.mutable_object()->set_id(300);
    Handler.handleCreateOnMapMessage(Create);
    // Kept for the rest of the test: the following messages change this same field object and do
    // not put a new one in its place.
    const auto pStored = pWorldMap->field(Corner);
    ASSERT_EQ(pStored->appearanceInstances().size(), 2U);
    EXPECT_EQ(pStored->appearanceInstanceAt(0), pCreature->getPlaceholderInstance());
    EXPECT_FALSE(pStored->appearanceInstanceAt(1)->isCreature()); // the new object lies directly above the creature

    GameserverMessageDeleteOnMap ByCreature;
    ByCreature.set_creature_id(17);
    // Deleting by creature id takes the creature off the map but leaves its placeholder in the
    // stack, so the object stays at index 1 for the next message.
    Handler.handleDeleteOnMapMessage(ByCreature);
    EXPECT_FALSE(pCreature->isOnMap());
    EXPECT_EQ(pStored->appearanceInstanceAt(0), pCreature->getPlaceholderInstance());

    GameserverMessageDeleteOnMap ByPosition;
    setCoordinate(ByPosition.mutable_position()->mutable_coordinate(), Corner);
    ByPosition.mutable_position()->set_stack_position(1);
    // Deleting by position does remove the instance from the stack, here the object at index 1.
    Handler.handleDeleteOnMapMessage(ByPosition);
    EXPECT_EQ(pStored->appearanceInstances().size(), 1U);

    GameserverMessageChangeOnMap Change;
    setCoordinate(Change.mutable_position(), Corner);
    Change.set_stack_position(0);
    Change.mutable_object()->set_id(301);
    // Index 0 still holds the placeholder of the deleted creature. The change swaps it in place,
    // so the stack keeps its size of one.
    Handler.handleChangeOnMapMessage(Change);
    ASSERT_EQ(pStored->appearanceInstances().size(), 1U);
    EXPECT_FALSE(pStored->appearanceInstanceAt(0)->isCreature()); // the object took the creature's place

    GameserverMessageCreateOnMap Outside;
    setCoordinate(Outside.mutable_position(), { 900, 900, 7 });
    Outside.mutable_object()->set_id(300);
    // A position outside the stored volume is passed over: no exception and no field.
    Handler.handleCreateOnMapMessage(Outside);
    EXPECT_FALSE(pWorldMap->hasField({ 900, 900, 7 }));
}

TEST_F(WorldmapProtocolMessageHandler, LightAndTimeOfDay)
{
    GameserverMessageAmbientLight Light;
    Light.set_intensity(0x1FF); // the low 8 bits count
    Light.set_color(215);
    Handler.handleAmbientLightMessage(Light);
    // 0x1FF is 511, and 511 & 0xFF = 255.
    EXPECT_EQ(pLight->currentAmbientLight().intensity, 255);
    EXPECT_EQ(pLight->currentAmbientLight().color, QColor(255, 255, 255));

    GameserverMessageZarnoTime Time;
    Time.set_hour(12);
    Time.set_minute(30);
    Handler.handleZarnoTimeMessage(Time);
    EXPECT_NEAR(pLight->interpolatedZarnoTimeOfDay(), 0.5 + 30.0 / 1440.0, 1e-6);
    // 12:30 is minute 750 of 1440, or 0.52083. The literal is rounded and about 0.00003 off, hence
    // the wider tolerance.
    EXPECT_NEAR(pLight->interpolatedZarnoTimeOfDay(), 0.5208, 1e-4);
}

TEST_F(WorldmapProtocolMessageHandler, AFailedMessageLeavesTheQueueReadyForTheNext)
{
    zarno::protocol::TProtocolMessageQueue Queue;
    // Queue and Handler live on the same thread, so the connections are direct: the handler runs
    // inside enqueueGameserverMessage, and its exception comes out of that call.
    QObject::connect(&Queue, &zarno::protocol::TProtocolMessageQueue::receivedFullMapMessage, &Handler,
        &zarno::worldmap::TWorldmapProtocolMessageHandler::handleFullMapMessage);
    QObject::connect(&Queue, &zarno::protocol::TProtocolMessageQueue::receivedAmbientLightMessage, &Handler,
        &zarno::worldmap::TWorldmapProtocolMessageHandler::handleAmbientLightMessage);

    auto pBroken = std::make_shared<GameserverMessage>();
    pBroken->set_type(GAMESERVER_MESSAGE_TYPE_FULLMAP);
    *pBroken->MutableExtension(GameserverMessageFullMap::payload) = fullMap({ 1000, 1000, 7 }); // no fields at all
    EXPECT_THROW(Queue.enqueueGameserverMessage(pBroken), std::runtime_error);

    auto pLightMessage = std::make_shared<GameserverMessage>();
    pLightMessage->set_type(GAMESERVER_MESSAGE_TYPE_AMBIENTE);
    pLightMessage->MutableExtension(GameserverMessageAmbientLight::payload)->set_intensity(40);
    // The light reaches the handler only if the aborted delivery before it left nothing behind
    // that holds up the queue.
    Queue.enqueueGameserverMessage(pLightMessage);
    EXPECT_EQ(pLight->currentAmbientLight().intensity, 40);
}
