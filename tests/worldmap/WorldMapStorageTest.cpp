/*
 * Exercises the world map storage: which coordinates it keeps, which changes it announces, how
 * creatures are placed and moved on it, and how cached lookups follow its changes. The fixture
 * builds a storage around (1000, 1000, 7) with a fixed movement speed and a hand-set clock, so
 * that step times come out as exact numbers. Tests fill fields through groundAt, act on the
 * storage, then read fields back or count signals. Spies are created after the set-up, which keeps
 * its own changes out of the count.
 */
#include "support/TManualClock.h"
#include "TTestAppearanceTypes.h"

#include "creatures/TCreature.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "creatures/TCreatureMovementTween.h"
#include "creatures/TCreaturePlaceholderAppearanceInstance.h"
#include "worldmap/TMinimapDataOfOneField.h"
#include "worldmap/TWaypointCostMap.h"
#include "protocol/types/MapAreas.h"
#include "worldmap/TCacheForWorldmapStorageLookupMembers.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapStorage.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <map>
#include <stdexcept>

using zarno::worldmap::TCacheForWorldmapStorageLookupMembers;
using zarno::worldmap::TWorldMapCoordinate;
using zarno::worldmap::TWorldMapCuboid;
using zarno::worldmap::TWorldMapStorage;

namespace {

// Member initialisers run in declaration order, before the constructor body: pCalculator and
// pClock have to stay above pStorage, which takes both. The storage shares the calculator, so the
// constants set in the body reach it too.
class WorldMapStorage : public ::testing::Test
{
protected:
    WorldMapStorage()
    {
        pCalculator->setSpeedConstants(0.0, 1.0, 220.0); // movement speed 220 whatever the creature's speed
        pCalculator->setStepGranularity(50);
        // Gives x 992 to 1009 and y 994 to 1007 on floor 7. Each floor up shifts both ranges by
        // one, so floor 0 holds x 999 to 1016 and y 1001 to 1014.
        pStorage->setStoredVolume(zarno::worldmap::mapAreaAround(Centre));
    }

    // Fills a field with a single ground of type 1 and speed 150. The coordinate has to lie in the
    // stored volume: outside it getOrCreateField returns null, and the result is dereferenced at
    // once.
    std::shared_ptr<zarno::worldmap::TWorldMapField> groundAt(const TWorldMapCoordinate& Coordinate)
    {
        const auto pField = pStorage->getOrCreateField(Coordinate);
        pField->setAppearanceInstances({ Types.ground(1, 150) });
        return pField;
    }

    const TWorldMapCoordinate Centre { 1000, 1000, 7 };
    testsupport::TTestAppearanceTypes Types;
    std::shared_ptr<testsupport::TManualClock> pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<zarno::creatures::TCreatureMovementSpeedCalculator> pCalculator =
        std::make_shared<zarno::creatures::TCreatureMovementSpeedCalculator>();
    std::shared_ptr<TWorldMapStorage> pStorage = std::make_shared<TWorldMapStorage>(pCalculator, pClock);
};

} // namespace

TEST_F(WorldMapStorage, TheStoredVolumeIsShearedAcrossFloors)
{
    // On floor 7 x starts at 992, so 991 misses by one. On floor 0 y starts at 1001, so y 1000 is
    // outside there although it is inside on floor 7. Floor 8 lies below the stored floors 0 to 7.
    const std::vector<std::pair<TWorldMapCoordinate, bool>> Cases {
        { { 1000, 1000, 7 }, true },
        { { 992, 1000, 7 }, true },
        { { 991, 1000, 7 }, false },
        { { 1007, 1007, 0 }, true }, // the field above the player on the highest floor
        { { 1007, 1000, 0 }, false },
        { { 1000, 1000, 8 }, false },
    };
    for (const auto& [Coordinate, Inside] : Cases) {
        SCOPED_TRACE(testing::PrintToString(Coordinate));
        EXPECT_EQ(pStorage->isInStoredVolume(Coordinate), Inside);
        EXPECT_EQ(pStorage->getOrCreateField(Coordinate) != nullptr, Inside);
    }
    EXPECT_FALSE(pStorage->hasField({ 991, 1000, 7 }));
}

TEST_F(WorldMapStorage, MarginsWidenTheVolumeWhichIsAnnouncedOnlyWhenItChanges)
{
    QSignalSpy VolumeChanges(pStorage.get(), &TWorldMapStorage::storedVolumeHasChanged);
    // The fixture has set this very area already, so setting it again must stay silent.
    pStorage->setStoredVolume(zarno::worldmap::mapAreaAround(Centre));
    EXPECT_EQ(VolumeChanges.count(), 0);
    pStorage->setAdditionalColumns(1, 2);
    pStorage->setAdditionalRows(3, 4);
    // New margins wait for the next setStoredVolume call; until then the volume stays as it was.
    EXPECT_EQ(pStorage->storedVolume(), zarno::worldmap::mapAreaAround(Centre));
    pStorage->setStoredVolume(zarno::worldmap::mapAreaAround(Centre));
    // The margins come on top of mapAreaAround, which gives 18 by 14 fields from (999, 1001, 0): x
    // 999 - 1 = 998, width 18 + 1 + 2 = 21, y 1001 - 3 = 998, height 14 + 3 + 4 = 21.
    EXPECT_EQ(pStorage->storedVolume(), TWorldMapCuboid(998, 998, 0, 21, 21, 8));
    // An ASSERT, because front() on an empty spy is undefined. The signal carries the widened
    // volume, not the area passed in.
    ASSERT_EQ(VolumeChanges.count(), 1);
    EXPECT_EQ(VolumeChanges.front().front().value<TWorldMapCuboid>(), TWorldMapCuboid(998, 998, 0, 21, 21, 8));
}

TEST_F(WorldMapStorage, MovingOneColumnEastDropsTheWestColumnFieldByField)
{
    // The whole westmost column of the player's floor, and one field further east.
    for (qint32 Y = 994; Y < 1008; ++Y)
        groundAt({ 992, Y, 7 });
    groundAt({ 993, 1000, 7 });
    QSignalSpy Changes(pStorage.get(), &TWorldMapStorage::informationAtWorldMapCoordinateHasChanged);
    pStorage->setStoredVolume(zarno::worldmap::mapAreaAround({ 1001, 1000, 7 }));
    // One signal for each dropped field, y 994 to 1007. The newly covered column x 1010 has no
    // fields yet and adds none.
    ASSERT_EQ(Changes.count(), 14);
    for (const QList<QVariant>& Change : Changes)
        EXPECT_EQ(Change.front().value<TWorldMapCoordinate>().x, 992);
    EXPECT_FALSE(pStorage->hasField({ 992, 1000, 7 }));
    EXPECT_TRUE(pStorage->hasField({ 993, 1000, 7 }));
}

TEST_F(WorldMapStorage, FieldsAreCreatedInsideOnlyAndErasedByANullField)
{
    const auto pField = groundAt({ 1000, 1000, 7 });
    QSignalSpy Changes(pStorage.get(), &TWorldMapStorage::informationAtWorldMapCoordinateHasChanged);
    pField->addAppearanceInstance(Types.object(11));
    EXPECT_EQ(Changes.count(), 1); // a stored field's change is the storage's change

    // Erasing is one change and also cuts the connection to the field, which lives on because
    // pField still owns it.
    pStorage->setField({ 1000, 1000, 7 }, nullptr);
    EXPECT_EQ(Changes.count(), 2);
    EXPECT_FALSE(pStorage->hasField({ 1000, 1000, 7 }));
    pField->addAppearanceInstance(Types.object(12));
    EXPECT_EQ(Changes.count(), 2); // no longer connected

    // A field offered outside the volume is dropped without an exception or a signal.
    pStorage->setField({ 900, 900, 7 }, pField);
    EXPECT_FALSE(pStorage->hasField({ 900, 900, 7 }));
    EXPECT_EQ(Changes.count(), 2);
}

TEST_F(WorldMapStorage, LookupsOfFieldsThatAreNotThere)
{
    const TWorldMapCoordinate Nowhere(1000, 1001, 7);
    EXPECT_EQ(pStorage->elevation(Nowhere), 0);
    // The missing field gives 255 here but 254 as minimap speed below; the two values are not
    // interchangeable.
    EXPECT_EQ(pStorage->groundSpeed(Nowhere), 255);
    EXPECT_EQ(pStorage->walkability(Nowhere), 1);
    EXPECT_TRUE(pStorage->hasUnpassableObject(Nowhere));
    EXPECT_FALSE(pStorage->hasGround(Nowhere));
    EXPECT_EQ(pStorage->appearanceInstanceRefAt(Nowhere, 0), nullptr);
    const auto pData = pStorage->minimapDataAt(Nowhere);
    EXPECT_FALSE(pData->color.isValid());
    EXPECT_EQ(pData->speed, 254);
    EXPECT_TRUE(pData->notWalkable);
    EXPECT_TRUE(pData->blocks);

    groundAt(Nowhere);
    // With a field present, an index past its end throws, whereas a missing field gave null above.
    // Callers have to expect both.
    EXPECT_THROW(pStorage->appearanceInstanceRefAt(Nowhere, 1), std::out_of_range);
    const auto pFilled = pStorage->minimapDataAt(Nowhere);
    EXPECT_EQ(pFilled->speed, 150);
    EXPECT_FALSE(pFilled->notWalkable);
    EXPECT_FALSE(pFilled->blocks);
    EXPECT_EQ(pStorage->minimapDataOfFloor(7).size(), 1U);
    EXPECT_TRUE(pStorage->minimapDataOfFloor(6).empty());
}

TEST_F(WorldMapStorage, ACreatureStepsToANeighbourAndJumpsFurther)
{
    const auto pCreature = zarno::creatures::TCreature::create(5);
    pCreature->setSpeed(220);
    groundAt({ 1000, 1000, 7 });
    groundAt({ 1001, 1000, 7 });
    groundAt({ 1003, 1000, 7 });
    // The target needs a field beforehand. The creature comes to lie above the ground, at stack
    // index 1, which the move below names as its source.
    pStorage->placeCreatureInstance(pCreature->getPlaceholderInstance(), { 1000, 1000, 7 });
    EXPECT_EQ(pCreature->getPosition(), TWorldMapCoordinate(1000, 1000, 7));
    EXPECT_TRUE(pCreature->isOnMap());

    pClock->setMilliseconds(10000);
    pStorage->moveCreature({ 1000, 1000, 7 }, 1, { 1001, 1000, 7 });
    EXPECT_EQ(pStorage->field({ 1000, 1000, 7 })->appearanceInstances().size(), 1U);
    // The same placeholder instance passes from one stack to the other; no new one is made.
    EXPECT_EQ(pStorage->field({ 1001, 1000, 7 })->appearanceInstanceAt(1), pCreature->getPlaceholderInstance());
    EXPECT_EQ(pCreature->getLookDirection(), zarno::creatures::ECreatureLookDirection::EAST);
    // Ground speed 150 at movement speed 220 on a 50 ms beat: 681 ms rounded up to 700.
    EXPECT_EQ(pCreature->getMovementTween()->getStartTime(), 10000);
    EXPECT_EQ(pCreature->getStepEndTime(), 10700);

    // Two fields are too far for a step: the creature is on the target at once and no longer
    // moving, although the clock still stands at 10000 and the step before would last until 10700.
    pStorage->moveCreature({ 1001, 1000, 7 }, 1, { 1003, 1000, 7 });
    EXPECT_FALSE(pCreature->isMoving());
    EXPECT_EQ(pCreature->getPosition(), TWorldMapCoordinate(1003, 1000, 7));
}

TEST_F(WorldMapStorage, MovesAndPlacementsThatCannotBeDone)
{
    groundAt({ 1000, 1000, 7 });
    const auto pCreature = zarno::creatures::TCreature::create(5);
    // The inner catch checks the text and rethrows, so that EXPECT_THROW can check the type as
    // well. The target is inside the volume but has no field, and placing does not create one.
    EXPECT_THROW(
        {
            try {
                pStorage->placeCreatureInstance(pCreature->getPlaceholderInstance(), { 1000, 1001, 7 });
            } catch (const std::runtime_error& Error) {
                EXPECT_STREQ(Error.what(), "target field not existing");
                throw;
            }
        },
        std::runtime_error);
    const auto pOrphan = std::make_shared<zarno::appearances::TCreaturePlaceholderAppearanceInstance>(
        std::weak_ptr<zarno::creatures::TCreature>());
    try {
        pStorage->placeCreatureInstance(pOrphan, { 1000, 1000, 7 });
        ADD_FAILURE() << "placed a placeholder without creature";
    } catch (const std::runtime_error& Error) {
        EXPECT_STREQ(Error.what(), "pCreatureInstance is not linked to a creature which should be placed at [1000,1000,7]");
    }
    try {
        // Index 3 is past the end of a one-item stack, yet it is reported as a null appearance,
        // not as std::out_of_range. The target has no field either; the missing creature is what
        // gets reported.
        pStorage->moveCreature({ 1000, 1000, 7 }, 3, { 1001, 1000, 7 });
        ADD_FAILURE() << "moved nothing";
    } catch (const std::runtime_error& Error) {
        EXPECT_STREQ(Error.what(), "No creature found at coordinate(1000,1000,7)/position(3). Found appearance was null");
    }
    try {
        // Index 0 holds the ground, so the message names its type, the 1 from groundAt, and its
        // class.
        pStorage->creatureInstanceAt({ 1000, 1000, 7 }, 0);
        ADD_FAILURE() << "took the ground for a creature";
    } catch (const std::runtime_error& Error) {
        EXPECT_STREQ(Error.what(), "No creature found at coordinate(1000,1000,7)/position(0). Found appearance was "
                                   "FoundAppearanceInstance::AppearanceType( 1 ), "
                                   "FoundAppearanceInstanceTypeId( zarno::appearances::TObjectAppearanceInstance )");
    }
}

TEST_F(WorldMapStorage, OpenSkyEndsAtTheFirstCoveringFloorAbove)
{
    const TWorldMapCoordinate Player(1000, 1000, 7);
    EXPECT_TRUE(pStorage->isNotCoveredFromAbove(Player));
    EXPECT_FALSE(pStorage->isNotCoveredFromAbove({ 1000, 1000, 8 }));
    // A smaller z is higher: ground on floor 5 covers floor 7 beneath it, but neither its own
    // floor nor floor 4.
    groundAt({ 1000, 1000, 5 });
    EXPECT_FALSE(pStorage->isNotCoveredFromAbove(Player));
    EXPECT_TRUE(pStorage->isNotCoveredFromAbove({ 1000, 1000, 5 }));
    EXPECT_TRUE(pStorage->isNotCoveredFromAbove({ 1000, 1000, 4 }));
    // A field that limits the view looks past the roof, one field south-east.
    pStorage->getOrCreateField(Player)->setAppearanceInstances(
        { Types.object(40, [](auto& T) { T.unsight = true; }) });
    EXPECT_TRUE(pStorage->isNotCoveredFromAbove(Player));
}

TEST_F(WorldMapStorage, WaypointCostsOfTheStartFloor)
{
    groundAt({ 1000, 1000, 7 });
    groundAt({ 1001, 1000, 7 })->addAppearanceInstance(Types.object(11, [](auto& T) { T.avoid = true; }));
    groundAt({ 1002, 1000, 7 })->addAppearanceInstance(Types.object(12, [](auto& T) { T.unpass = true; }));
    groundAt({ 1003, 1000, 7 })->addAppearanceInstance(Types.object(13, [](auto& T) { T.avoid = true; }));
    groundAt({ 1000, 1000, 6 });
    // Plain fields cost their ground speed, 150. The goal is exempt from the avoid rule, and the
    // start decides which floor counts: the field on floor 6 has the same ground but costs 254.
    const auto pCosts = pStorage->waypointCostMap({ 1000, 1000, 7 }, { 1003, 1000, 7 });
    EXPECT_EQ(pCosts->getSectorTileValue({ 1000, 1000, 7 }), 150);
    EXPECT_EQ(pCosts->getSectorTileValue({ 1001, 1000, 7 }), 254); // avoided on the way
    EXPECT_EQ(pCosts->getSectorTileValue({ 1002, 1000, 7 }), 254);
    EXPECT_EQ(pCosts->getSectorTileValue({ 1003, 1000, 7 }), 150); // avoided, but the goal
    EXPECT_EQ(pCosts->getSectorTileValue({ 1000, 1000, 6 }), 254);
}

TEST_F(WorldMapStorage, CachedLookupsRunOncePerChange)
{
    // Declared before the cache, because the cached function writes to it by reference and also
    // runs when the storage changes.
    std::map<TWorldMapCoordinate, int> Calls;
    TCacheForWorldmapStorageLookupMembers Cache(
        pStorage,
        [&](const TWorldMapCoordinate& Coordinate) {
            ++Calls[Coordinate];
            return pStorage->hasGround(Coordinate);
        },
        {});
    EXPECT_FALSE(Cache.lookup({ 900, 900, 7 }));
    // Outside the volume the cache answers false without calling the function. This check must
    // come before any Calls[...], since operator[] inserts an entry.
    EXPECT_TRUE(Calls.empty());

    const TWorldMapCoordinate Field(1000, 1000, 7);
    EXPECT_FALSE(Cache(Field));
    // A false answer is kept just like a true one, so this lookup does not run the function again.
    EXPECT_FALSE(Cache(Field));
    EXPECT_EQ(Calls[Field], 1);
    // Created, then its stack set (one change for the insertion, one for the whole): each change recomputed at once.
    groundAt(Field);
    // Read before the next lookup: 1 + 3 = 4 shows that the changes themselves ran the function.
    EXPECT_EQ(Calls[Field], 4);
    EXPECT_TRUE(Cache(Field));
    EXPECT_EQ(Calls[Field], 4);

    // The field is unchanged and still inside, yet moving the volume costs its answer: the
    // function runs once more, for the fifth time.
    pStorage->setStoredVolume(zarno::worldmap::mapAreaAround({ 1001, 1000, 7 }));
    EXPECT_TRUE(Cache(Field));
    EXPECT_EQ(Calls[Field], 5);
}

// Each frame asks for every field again: answering one must not throw away the answers of the fields below it.
TEST_F(WorldMapStorage, ALookupLeavesTheCachedAnswersOfItsDependentsValid)
{
    std::map<TWorldMapCoordinate, int> Calls;
    TCacheForWorldmapStorageLookupMembers Cache(
        pStorage,
        [&](const TWorldMapCoordinate& Coordinate) {
            ++Calls[Coordinate];
            return pStorage->isNotCoveredFromAbove(Coordinate);
        },
        TCacheForWorldmapStorageLookupMembers::openSkyDependentOffsets());
    const TWorldMapCoordinate Below(1000, 1000, 7);
    const TWorldMapCoordinate Above(1000, 1000, 6);
    for (int Frame = 0; Frame < 3; ++Frame) {
        // Below depends on Above. If filling in the answer for Above invalidated its dependents,
        // Below would be computed again in the next frame and its count would pass 1.
        EXPECT_TRUE(Cache(Below));
        EXPECT_TRUE(Cache(Above));
    }
    EXPECT_EQ(Calls[Below], 1);
    EXPECT_EQ(Calls[Above], 1);
}

TEST_F(WorldMapStorage, AChangeInvalidatesTheOpenSkyOfTheFieldsBelowAndSouthEast)
{
    std::map<TWorldMapCoordinate, int> Calls;
    TCacheForWorldmapStorageLookupMembers Cache(
        pStorage,
        [&](const TWorldMapCoordinate& Coordinate) {
            ++Calls[Coordinate];
            return pStorage->isNotCoveredFromAbove(Coordinate);
        },
        TCacheForWorldmapStorageLookupMembers::openSkyDependentOffsets());
    const qint32 X = 1004;
    const qint32 Y = 1004;
    std::vector<TWorldMapCoordinate> Dependent;
    // Nine fields depend on (1004, 1004, 3): floors 4 to 7 of its own column, and floors 3 to 7 of
    // the column at (1003, 1003), whose fields look towards this one when they limit the view.
    for (qint32 Z = 4; Z <= 7; ++Z)
        Dependent.emplace_back(X, Y, Z);
    for (qint32 Z = 3; Z <= 7; ++Z)
        Dependent.emplace_back(X - 1, Y - 1, Z);
    const TWorldMapCoordinate Unrelated(X + 1, Y, 4);
    for (const auto& Coordinate : Dependent)
        Cache(Coordinate);
    Cache(Unrelated);
    // Restarts the count, so that it measures the calls caused by the change alone.
    Calls.clear();

    // Creating an empty field is already a change. Its own answer is computed at once, though it
    // was not looked up before.
    pStorage->getOrCreateField({ X, Y, 3 });
    EXPECT_EQ(Calls[TWorldMapCoordinate(X, Y, 3)], 1);
    for (const auto& Coordinate : Dependent)
        Cache(Coordinate);
    Cache(Unrelated);
    // Holds whether the function ran at the change or at the lookup after it; a stale answer would
    // leave 0.
    for (const auto& Coordinate : Dependent)
        EXPECT_EQ(Calls[Coordinate], 1) << testing::PrintToString(Coordinate);
    EXPECT_EQ(Calls[Unrelated], 0);
}

TEST_F(WorldMapStorage, TheLookupCacheCastsToItsFunctionBaseByName)
{
    TCacheForWorldmapStorageLookupMembers Cache(
        pStorage, [](const TWorldMapCoordinate& At) { return At.x == 1000; }, {});
    // qt_metacast returns a void pointer, so this cast is right only if the cache hands out the
    // address of its function base. The two calls below go through that base.
    auto* pFunction = static_cast<zarno::worldmap::TCacheableWorldMapFunction*>(
        Cache.qt_metacast("TCacheableWorldMapFunction"));
    ASSERT_NE(pFunction, nullptr);
    EXPECT_TRUE((*pFunction)(Centre));
    EXPECT_FALSE((*pFunction)(TWorldMapCoordinate(1001, 1000, 7)));
    EXPECT_EQ(Cache.qt_metacast("TSomethingElse"), nullptr);
}
