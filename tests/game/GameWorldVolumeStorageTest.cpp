/*
 * Checks a volume storage that joins a map model, a viewport on it, a camera and the sources a
 * renderer draws from. The first tests need no objects and use bare storages from
 * makeVolumeStorage. The HouseView tests turn lists of map fields into a model with readMapArea
 * and compare what storedFields reads back. Where a view is drawn, it is set first, then updated,
 * and only then is its volume or frame read.
 */
#include "game/session/TGameWorldVolumeStorage.h"

#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "config/TClientOptions.h"
#include "renderer/TWorldMapCameraViewport.h"
#include "shared/geometry/TWorldMapCoordinate.h"
#include "shared/geometry/TWorldMapCuboid.h"
#include "support/TManualClock.h"
#include "worldmap/TRenderVolumeProvider.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapRenderProvider.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/TWorldMapViewport.h"

#include "protobuf/creature.pb.h"
#include "protobuf/map.pb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

using zarno::game::TGameWorldVolumeStorage;
using zarno::worldmap::TWorldMapCoordinate;
using zarno::worldmap::TWorldMapCuboid;

namespace {

// The factory for object instances is left null because the tests that use this helper read no map
// fields. Options and clock are made anew for each storage, so two storages from here share
// neither.
std::shared_ptr<TGameWorldVolumeStorage> makeVolumeStorage()
{
    return std::make_shared<TGameWorldVolumeStorage>(nullptr, nullptr,
        std::make_shared<zarno::config::TClientOptions>(), std::make_shared<testsupport::TManualClock>());
}

} // namespace

TEST(GameWorldVolumeStorage, ItsViewCoversAHundredFieldsEachWayPlusTheMargins)
{
    const auto pStorage = makeVolumeStorage();
    const auto pViewport = pStorage->worldMapViewport();
    pViewport->setCenterCoordinate(zarno::worldmap::TWorldMapCoordinate(1000, 1000, 7));

    const zarno::worldmap::TWorldMapCuboid Volume = pViewport->volume();
    // 100 fields and 3 of margin make 103 in either direction.
    EXPECT_EQ(Volume.extent.x, 103);
    EXPECT_EQ(Volume.extent.y, 103);
}

TEST(GameWorldVolumeStorage, ItsModelIsItsOwnAndItsRenderSourcesStayTheSame)
{
    const auto pFirst = makeVolumeStorage();
    const auto pSecond = makeVolumeStorage();
    ASSERT_TRUE(pFirst->renderProvider());
    ASSERT_TRUE(pFirst->cameraViewport());
    EXPECT_EQ(pFirst->renderProvider(), pFirst->renderProvider());
    EXPECT_EQ(pFirst->cameraViewport(), pFirst->cameraViewport());
    EXPECT_NE(pFirst->worldMapStorage(), pSecond->worldMapStorage());
    EXPECT_EQ(pFirst->renderVolumeProvider()->viewport(), pFirst->worldMapViewport());

    // The storage keeps exactly the volume it is given: no margins of its own.
    const zarno::worldmap::TWorldMapCuboid Volume(100, 200, 7, 3, 2, 1);
    pFirst->worldMapStorage()->setStoredVolume(Volume);
    EXPECT_EQ(pFirst->worldMapStorage()->storedVolume(), Volume);
}

TEST(GameWorldVolumeStorage, AnEmptyModelPreparesAFrameWithoutRecords)
{
    const auto pStorage = makeVolumeStorage();
    pStorage->worldMapViewport()->setCenterCoordinate(zarno::worldmap::TWorldMapCoordinate(100, 200, 7));
    // The centre has just moved, so the volume is brought up to date before the frame is prepared.
    pStorage->renderVolumeProvider()->update();
    pStorage->renderProvider()->prepareNextFrame();
    const auto& pRecords = pStorage->renderProvider()->spriteDrawRecords();
    EXPECT_TRUE(!pRecords || pRecords->empty());
}

namespace {

// One listed field of a house: the given objects, then Skip fields without a record.
zarno::protobuf::protocol::MapField* addHouseField(
    zarno::protobuf::protocol::MapFields& Fields, std::initializer_list<quint32> ObjectIds, quint32 Skip)
{
    auto* pField = Fields.add_fields();
    for (const quint32 Id : ObjectIds)
        pField->add_instances()->set_id(Id);
    // A record stands for itself and the skipped fields after it: one record with Skip 5 accounts
    // for 6 fields of the area.
    pField->set_skip_fields(Skip);
    return pField;
}

// GoogleTest makes a new fixture for each test, so storage and records start empty. Within one
// test the records pile up until Fields.Clear().
class HouseView : public ::testing::Test
{
protected:
    // The coordinates of the stored fields with their stack sizes.
    std::vector<std::pair<TWorldMapCoordinate, size_t>> storedFields() const
    {
        std::vector<std::pair<TWorldMapCoordinate, size_t>> Stored;
        const auto pWorldMap = Storage.worldMapStorage();
        for (const auto& [Coordinate, pField] : pWorldMap->fieldsInCuboid(pWorldMap->storedVolume()))
            Stored.emplace_back(Coordinate, pField->appearanceInstances().size());
        // Sorting frees the comparison from the order in which the model hands out its fields; the
        // expected lists must follow the coordinate's own less-than.
        std::sort(Stored.begin(), Stored.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
        return Stored;
    }

    // First, so that it outlives every instance it made.
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pFactory
        = std::make_shared<zarno::appearances::TAppearanceInstanceFactory>(
            std::make_shared<zarno::appearances::TAppearancesManager>());
    TGameWorldVolumeStorage Storage { nullptr, pFactory, std::make_shared<zarno::config::TClientOptions>(),
        std::make_shared<testsupport::TManualClock>() };
    zarno::protobuf::protocol::MapFields Fields;
};

} // namespace

TEST_F(HouseView, AnAreaGetsAVolumeWithRoomForItsFloorsAndAViewOfIt)
{
    addHouseField(Fields, { 100 }, 5);
    Storage.readMapArea(TWorldMapCuboid(100, 200, 7, 3, 2, 1), Fields);
    // The stored volume has one field more on each side: 3 + 2 = 5 columns from x 99, and 2 + 2 =
    // 4 rows from y 199.
    EXPECT_EQ(Storage.worldMapStorage()->storedVolume(), TWorldMapCuboid(99, 199, 7, 5, 4, 1));
    // 160 × 128 pixels are 5 × 4 visible fields.
    EXPECT_EQ(Storage.worldMapViewport()->visibleWidth(), 5);
    EXPECT_EQ(Storage.worldMapViewport()->visibleHeight(), 4);
    // The viewport's centre coordinate is the corner of the stored volume, not a field in its
    // middle.
    EXPECT_EQ(Storage.worldMapViewport()->centerCoordinate(), TWorldMapCoordinate(99, 199, 7));
}

TEST_F(HouseView, RecordsFillTheAreaColumnByColumnFromTheTopFloorWithoutShear)
{
    // One floor: y runs fastest.
    addHouseField(Fields, { 100 }, 0);
    addHouseField(Fields, { 101, 102 }, 0);
    // Index 2 starts the next column, as a column is 2 fields long. With the 3 skipped fields the
    // count is 6, the size of the area.
    addHouseField(Fields, { 103 }, 3);
    Storage.readMapArea(TWorldMapCuboid(100, 200, 7, 3, 2, 1), Fields);
    using TStored = std::vector<std::pair<TWorldMapCoordinate, size_t>>;
    EXPECT_EQ(storedFields(), (TStored { { { 100, 200, 7 }, 1 }, { { 100, 201, 7 }, 2 }, { { 101, 200, 7 }, 1 } }));

    // Two floors: record 6 lies straight below record 0. A new read drops the fields of the last one.
    Fields.Clear();
    addHouseField(Fields, { 100 }, 5);
    addHouseField(Fields, { 104 }, 5);
    Storage.readMapArea(TWorldMapCuboid(100, 200, 6, 3, 2, 2), Fields);
    EXPECT_EQ(storedFields(), (TStored { { { 100, 200, 6 }, 1 }, { { 100, 200, 7 }, 1 } }));
}

TEST_F(HouseView, CreaturesAreLeftOutButTheirFieldStays)
{
    // Without ids the record holds just the creature instance added below. The field is still
    // expected in the model, with a stack of size 0.
    auto* pField = addHouseField(Fields, {}, 5);
    pField->add_instances()->MutableExtension(zarno::protobuf::protocol::CreatureData::payload)->set_id(77);
    Storage.readMapArea(TWorldMapCuboid(100, 200, 7, 3, 2, 1), Fields);
    using TStored = std::vector<std::pair<TWorldMapCoordinate, size_t>>;
    EXPECT_EQ(storedFields(), (TStored { { { 100, 200, 7 }, 0 } }));
}

TEST_F(HouseView, AMismatchedCountThrowsAndAnUnknownHouseLeavesNothing)
{
    // Each case counts one field per record plus its skips: 1 + 4 = 5, 1 + 6 = 7, and (1 +
    // 4294967295) + (1 + 5) = 4294967302.
    const struct
    {
        std::vector<quint32> skips;
        const char* message;
    } Cases[] = {
        { { 4 }, "Number of processed fields (5) doesn't fit the number of fields in the area to read (6)" },
        { { 6 }, "Number of processed fields (7) doesn't fit the number of fields in the area to read (6)" },
        // 2³² + 6 would match in 32 bits.
        { { 4294967295U, 5 },
            "Number of processed fields (4294967302) doesn't fit the number of fields in the area to read (6)" },
    };
    for (const auto& Case : Cases) {
        Fields.Clear();
        for (const quint32 Skip : Case.skips)
            addHouseField(Fields, { 100 }, Skip);
        try {
            Storage.readMapArea(TWorldMapCuboid(100, 200, 7, 3, 2, 1), Fields);
            // ADD_FAILURE does not return, so the remaining cases still run.
            ADD_FAILURE() << Case.message;
        } catch (const std::runtime_error& Error) {
            EXPECT_STREQ(Error.what(), Case.message);
        }
    }
    // What was read before the check stays: of the last case the first field and the one after 2³² − 1 empty ones.
    using TStored = std::vector<std::pair<TWorldMapCoordinate, size_t>>;
    // The second record has index 2³², and 2³² modulo 6 is 4. With columns of 2 fields that is the
    // third column's first row, (102, 200).
    EXPECT_EQ(storedFields(), (TStored { { { 100, 200, 7 }, 1 }, { { 102, 200, 7 }, 1 } }));

    Fields.Clear();
    // No records against an area of no fields is a match, so nothing throws, and the fields left
    // by the last case are gone.
    EXPECT_NO_THROW(Storage.readMapArea(TWorldMapCuboid(), Fields));
    EXPECT_TRUE(storedFields().empty());
    EXPECT_EQ(Storage.worldMapStorage()->storedVolume(), TWorldMapCuboid());
}

TEST_F(HouseView, TheViewDrawsFromTheCentreFloorDownWithItsMargins)
{
    const auto pCamera = Storage.cameraViewport();
    pCamera->setSize(QSize(320, 320));
    pCamera->setLayers(0, 7);
    pCamera->setCenter(1000 * 32, 1000 * 32, 5);
    // The camera's settings reach the render volume through this call, so it comes before volume()
    // is read.
    Storage.updateView();

    const TWorldMapCuboid Volume = Storage.renderVolumeProvider()->volume();
    // Layers 5 to 7 remain of 0 to 7 because the centre lies on floor 5: 7 - 5 + 1 = 3 floors.
    EXPECT_EQ(Volume.highestTopLeftCoordinate.z, 5);
    EXPECT_EQ(Volume.extent.z, 3);
    // The owner's viewport keeps its own settings.
    EXPECT_EQ(pCamera->topLayer(), 0);
    EXPECT_EQ(pCamera->additionalColumnsLeft(), 0);

    // The margins: one more column and row on the west and north, two on the east and south.
    zarno::renderer::TWorldMapCameraViewport Plain;
    Plain.setSize(QSize(320, 320));
    // Starting at floor 5 like the drawn volume leaves the margins as the only difference between
    // the two.
    Plain.setLayers(5, 7);
    Plain.setCenter(1000 * 32, 1000 * 32, 5);
    const TWorldMapCuboid Bare = Plain.volume();
    EXPECT_EQ(Volume.highestTopLeftCoordinate.x, Bare.highestTopLeftCoordinate.x - 1);
    EXPECT_EQ(Volume.highestTopLeftCoordinate.y, Bare.highestTopLeftCoordinate.y - 1);
    EXPECT_EQ(Volume.extent.x, Bare.extent.x + 3);
    EXPECT_EQ(Volume.extent.y, Bare.extent.y + 3);
}
