/*
 * Checks how one map field keeps its stack of appearance instances and what it derives from that
 * stack. A field is filled entry by entry or with a whole stack at once, and is then asked for
 * positions, draw order, walkability, elevation, view flags or click targets. The fixture supplies
 * a source of test types and an empty field, both new for each test. Entries are recognised by
 * type id or by pointer, so a test keeps the shared pointers it wants to find again.
 */
#include "TTestAppearanceTypes.h"

#include "appearances/instances/THangableObjectAppearanceInstance.h"
#include "creatures/TCreature.h"
#include "creatures/TCreaturePlaceholderAppearanceInstance.h"
#include "worldmap/TWorldMapField.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <algorithm>
#include <array>

using zarno::worldmap::TWorldMapCoordinate;
using zarno::worldmap::TWorldMapField;
using TInstance = std::shared_ptr<zarno::appearances::TAppearanceInstance>;

namespace {

class WorldMapField : public ::testing::Test
{
protected:
    std::vector<quint16> idsOf(const std::vector<TInstance>& Instances) const
    {
        std::vector<quint16> Ids;
        for (const auto& pInstance : Instances)
            Ids.push_back(pInstance->appearanceType().id);
        return Ids;
    }

    // Returns the placeholder that goes into the stack and hands the creature behind it back
    // through pCreature, so that a test can change or query it later. Each creature comes from
    // create(7), so two of them are told apart by pointer.
    TInstance creatureInstance(std::shared_ptr<zarno::creatures::TCreature>& pCreature)
    {
        pCreature = zarno::creatures::TCreature::create(7);
        return pCreature->getPlaceholderInstance();
    }

    // Builds exactly ten entries, ground 100 and borders 101 to 109, at positions 0 to 9. A field
    // keeps no more than ten, so a further entry is refused or pushes another out.
    std::vector<TInstance> fullStackWithoutObjects()
    {
        std::vector<TInstance> Stack { Types.ground(100) };
        for (quint16 Id = 101; Id < 110; ++Id)
            Stack.push_back(Types.border(Id));
        return Stack;
    }

    testsupport::TTestAppearanceTypes Types;
    TWorldMapField Field { TWorldMapCoordinate(100, 200, 7) };
};

} // namespace

// Ground, border and creature have fixed places, while objects depend on their arrival: the stack
// lists them newest first, the draw order oldest first with the creature last. Adding 11, 12, 13
// in turn gives the stack 1, 2, 99, 13, 12, 11 and the draw order 1, 2, 11, 12, 13, 99.
TEST_F(WorldMapField, StacksInTheServersOrderWhateverTheOrderOfAdding)
{
    std::shared_ptr<zarno::creatures::TCreature> pCreature;
    // Ground 1, border 2, the creature (placeholder id 99) and the objects 11, 12, 13.
    const std::array<TInstance, 6> Things { Types.ground(1), Types.border(2), creatureInstance(pCreature),
        Types.object(11), Types.object(12), Types.object(13) };
    // The indices must start ascending, because next_permutation stops after the last sorted
    // order; only then are all 720 orders run.
    std::array<int, 6> Order { 0, 1, 2, 3, 4, 5 };
    do {
        TWorldMapField Fresh(TWorldMapCoordinate(1, 2, 7));
        std::vector<quint16> ObjectsAdded;
        for (const int Index : Order) {
            // Null means that nothing was refused or pushed out; six entries stay below the limit
            // of ten.
            EXPECT_EQ(Fresh.addAppearanceInstance(Things[Index]), nullptr);
            if (Index >= 3)
                ObjectsAdded.push_back(Things[Index]->appearanceType().id);
        }
        std::vector<quint16> Stack { 1, 2, 99 };
        Stack.insert(Stack.end(), ObjectsAdded.rbegin(), ObjectsAdded.rend());
        EXPECT_EQ(idsOf(Fresh.appearanceInstances()), Stack);
        std::vector<quint16> Drawn { 1, 2 };
        Drawn.insert(Drawn.end(), ObjectsAdded.begin(), ObjectsAdded.end());
        Drawn.push_back(99);
        EXPECT_EQ(idsOf(Fresh.appearanceInstancesInDrawOrder()), Drawn);
    } while (std::next_permutation(Order.begin(), Order.end()));
}

TEST_F(WorldMapField, ASecondCreatureGoesAboveTheFirstAndBelowTheObjects)
{
    std::shared_ptr<zarno::creatures::TCreature> pFirst;
    std::shared_ptr<zarno::creatures::TCreature> pSecond;
    const TInstance pFirstInstance = creatureInstance(pFirst);
    const TInstance pSecondInstance = creatureInstance(pSecond);
    Field.addAppearanceInstance(Types.ground(1));
    Field.addAppearanceInstance(pFirstInstance);
    Field.addAppearanceInstance(Types.object(11));
    // Until now object 11 was at position 2; the second creature goes in below it and moves it to
    // 3.
    Field.addAppearanceInstance(pSecondInstance);
    EXPECT_EQ(Field.stackPositionOf(pFirstInstance), 1);
    EXPECT_EQ(Field.stackPositionOf(pSecondInstance), 2);
    EXPECT_EQ(Field.appearanceInstanceAt(3)->appearanceType().id, 11);
    EXPECT_TRUE(pSecond->isOnMap());
    // The creature drawn last is the older one: creatures are drawn newest first.
    EXPECT_EQ(Field.topCreatureInstance(), pFirstInstance);
    EXPECT_EQ(Field.stackPositionOf(Types.object(12)), TWorldMapField::NotOnField);
}

TEST_F(WorldMapField, AFullStackHandsBackWhatDoesNotFit)
{
    Field.setAppearanceInstances(fullStackWithoutObjects());
    const TInstance pOldNinth = Field.appearanceInstanceAt(9);
    const TInstance pInserted = Types.object(50);
    // Inserting at 3 shifts the entries from there up by one, so the former entry at position 9
    // falls out and is returned.
    EXPECT_EQ(Field.insertAppearanceInstance(pInserted, 3), pOldNinth);
    EXPECT_EQ(Field.appearanceInstanceAt(3), pInserted);
    EXPECT_EQ(Field.appearanceInstances().size(), 10U);

    // No room above the borders for a creature: it is refused, yet counts as being on the map.
    Field.setAppearanceInstances(fullStackWithoutObjects());
    std::shared_ptr<zarno::creatures::TCreature> pCreature;
    const TInstance pCreatureInstance = creatureInstance(pCreature);
    // This is a copy, so the comparison below is with the state before the refused add.
    const auto Before = Field.appearanceInstances();
    EXPECT_EQ(Field.addAppearanceInstance(pCreatureInstance), pCreatureInstance);
    EXPECT_EQ(Field.appearanceInstances(), Before);
    EXPECT_TRUE(pCreature->isOnMap());

    // A new object goes directly above the creatures and pushes the topmost entry out.
    std::vector<TInstance> WithObject(Before.begin(), Before.end() - 2);
    // Eight of the ten entries are left, so the creature lands at 8 and object 60 at 9, and the
    // stack is full again. The next object belongs at 9, and 60 has to leave.
    WithObject.push_back(pCreatureInstance);
    WithObject.push_back(Types.object(60));
    Field.setAppearanceInstances(WithObject);
    const TInstance pNewObject = Types.object(61);
    EXPECT_EQ(Field.addAppearanceInstance(pNewObject)->appearanceType().id, 60);
    EXPECT_EQ(Field.stackPositionOf(pNewObject), 9);
}

TEST_F(WorldMapField, SettingTheStackKeepsTenAndTellsTheCreatures)
{
    QSignalSpy Changes(&Field, &TWorldMapField::appearanceInstancesChanged);
    std::shared_ptr<zarno::creatures::TCreature> pCreature;
    const TInstance pCreatureInstance = creatureInstance(pCreature);
    std::vector<TInstance> Eleven = fullStackWithoutObjects();
    Eleven.push_back(Types.object(70));
    Field.setAppearanceInstances(Eleven);
    EXPECT_EQ(Field.appearanceInstances().size(), 10U);
    // Eleven entries are offered, and the one that ends up outside the ten still counts as an
    // insertion: 11 + 1 = 12.
    EXPECT_EQ(Changes.count(), 12); // one per insertion, one for the whole

    // A creature in the new stack is marked as on the map, and one missing from it is marked as
    // off the map.
    Field.setAppearanceInstances({ Types.ground(1), pCreatureInstance });
    EXPECT_TRUE(pCreature->isOnMap());
    Field.setAppearanceInstances({ Types.ground(1) });
    EXPECT_FALSE(pCreature->isOnMap());

    EXPECT_EQ(Field.removeAppearanceInstance(5), nullptr);
    EXPECT_EQ(Field.appearanceInstances().size(), 1U);
}

TEST_F(WorldMapField, GroundSpeedAndWalkability)
{
    std::shared_ptr<zarno::creatures::TCreature> pCreature;
    const TInstance pCreatureInstance = creatureInstance(pCreature);
    struct TCase
    {
        const char* name;
        std::vector<TInstance> stack;
        bool creatureBlocks;
        quint8 creatureType;
        quint16 groundSpeed;
        quint8 walkability;
    };
    // Without ground the speed is 255 and the walkability 2, even if an object lies there. The
    // last three rows share one stack and differ only in the creature: letting pass gives 0,
    // blocking with type 1 gives 1, blocking with type 0 gives 2.
    const std::vector<TCase> Cases {
        { "nothing", {}, false, 1, 255, 2 },
        { "only an object", { Types.object(11) }, false, 1, 255, 2 },
        { "ground", { Types.ground(1, 120) }, false, 1, 120, 0 },
        { "ground and an unpassable object", { Types.ground(1), Types.object(11, [](auto& T) { T.unpass = true; }) },
            false, 1, 150, 1 },
        { "ground and a thing that stops movement",
            { Types.ground(1), Types.object(11, [](auto& T) { T.noMovementAnimation = true; }) }, false, 1, 150, 2 },
        { "ground and a creature that lets pass", { Types.ground(1), pCreatureInstance }, false, 1, 150, 0 },
        { "ground and a blocking monster", { Types.ground(1), pCreatureInstance }, true, 1, 150, 1 },
        { "ground and a blocking player", { Types.ground(1), pCreatureInstance }, true, 0, 150, 2 },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.name);
        // The cases share one creature, so both properties are set each round; otherwise the
        // values of the previous case would carry over.
        pCreature->setUnpassable(Case.creatureBlocks);
        pCreature->setType(Case.creatureType);
        Field.setAppearanceInstances(Case.stack);
        EXPECT_EQ(Field.groundSpeed(), Case.groundSpeed);
        EXPECT_EQ(Field.walkability(), Case.walkability);
    }
}

TEST_F(WorldMapField, StackedHeightsRaiseTheObjectsAboveAndCapTheField)
{
    const auto Raised = [this](quint16 Id) { return Types.object(Id, [](auto& T) { T.elevation = 10; }); };
    const TInstance pFirst = Raised(11);
    const TInstance pSecond = Raised(12);
    const TInstance pThird = Raised(13);
    Field.addAppearanceInstance(Types.ground(1));
    Field.addAppearanceInstance(pFirst);
    Field.addAppearanceInstance(pSecond);
    Field.addAppearanceInstance(pThird);
    // Each object starts on top of those added before it: 0, then 10, then 10 + 10 = 20. This
    // follows the draw order, not the stack position, which is lowest for the newest object. The
    // heights add up to 30, but the field reports 24 at most.
    EXPECT_EQ(pFirst->stackElevation(), 0);
    EXPECT_EQ(pSecond->stackElevation(), 10);
    EXPECT_EQ(pThird->stackElevation(), 20);
    EXPECT_EQ(Field.elevation(), 24);
}

TEST_F(WorldMapField, HangingObjectsFaceTheWallsHook)
{
    const auto& HangableType = Types.type(30, [](auto& T) { T.hang = true; });
    const auto pPicture = std::make_shared<zarno::appearances::THangableObjectAppearanceInstance>(
        HangableType, zarno::appearances::TAnimationInfo{});
    Field.addAppearanceInstance(Types.ground(1));
    Field.addAppearanceInstance(Types.bottom(2));
    // The picture is given no direction of its own; the expected 2 comes from this object, which
    // shares its field.
    Field.addAppearanceInstance(Types.object(3, [](auto& T) { T.hookDirection = 2; }));
    Field.addAppearanceInstance(pPicture);
    EXPECT_EQ(pPicture->hookDirection(), 2U);
}

TEST_F(WorldMapField, ViewFlags)
{
    struct TCase
    {
        const char* name;
        std::vector<TInstance> stack;
        bool covers;
        bool limits;
    };
    // The two answers are independent. Ground covers what is below unless something translucent
    // lies on it, an unsight bottom covers and limits even without ground, and an unmovable,
    // unpassable bottom limits the view without covering.
    const std::vector<TCase> Cases {
        { "ground", { Types.ground(1) }, true, false },
        { "translucent ground", { Types.ground(1), Types.object(2, [](auto& T) { T.translucent = true; }) }, false,
            false },
        { "unsight bottom", { Types.object(3, [](auto& T) { T.bottom = T.unsight = true; }) }, true, true },
        { "fixed wall", { Types.object(4, [](auto& T) { T.bottom = T.unmove = T.unpass = true; }) }, false, true },
        { "plain object", { Types.object(5) }, false, false },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.name);
        Field.setAppearanceInstances(Case.stack);
        EXPECT_EQ(Field.coversLowerFloors(), Case.covers);
        EXPECT_EQ(Field.limitsFloorView(), Case.limits);
    }
}

TEST_F(WorldMapField, TargetsOfUseLookMoveAndMultiUse)
{
    std::shared_ptr<zarno::creatures::TCreature> pCreature;
    const TInstance pCreatureInstance = creatureInstance(pCreature);
    const TInstance pGround = Types.ground(1);
    const TInstance pPool = Types.object(2, [](auto& T) { T.liquidPool = true; });
    const TInstance pFixed = Types.object(3, [](auto& T) { T.unmove = true; });
    const TInstance pIgnored = Types.object(4, [](auto& T) {
        T.bottom = true;
        T.ignoreLook = true;
    });

    EXPECT_EQ(Field.topUseAppearanceInstance().second, nullptr);
    EXPECT_EQ(Field.topLookAppearanceInstance().second, nullptr);

    // Stack: ground, creature, pool: use and multi-use step down past the pool and the creature.
    Field.setAppearanceInstances({ pGround, pCreatureInstance, pPool });
    // One stack, different rules: use goes down to the ground at 0, multi-use and look stop at the
    // creature at 1, and moving takes the pool at 2.
    EXPECT_EQ(Field.topUseAppearanceInstance(), TWorldMapField::TPositionedInstance(0, pGround));
    EXPECT_EQ(Field.topMultiUseAppearanceInstance(), TWorldMapField::TPositionedInstance(1, pCreatureInstance));
    EXPECT_EQ(Field.topMovableAppearanceInstance(), TWorldMapField::TPositionedInstance(2, pPool));
    EXPECT_EQ(Field.topLookAppearanceInstance(), TWorldMapField::TPositionedInstance(1, pCreatureInstance));

    // An unmovable object leaves nothing to drag, unless a creature (drawn above the objects) stands there.
    Field.setAppearanceInstances({ pGround, pFixed });
    EXPECT_EQ(Field.topMovableAppearanceInstance().second, nullptr);
    Field.setAppearanceInstances({ pGround, pCreatureInstance, pFixed });
    EXPECT_EQ(Field.topMovableAppearanceInstance(), TWorldMapField::TPositionedInstance(1, pCreatureInstance));

    // Look skips what asks to be ignored.
    Field.setAppearanceInstances({ pGround, pIgnored });
    EXPECT_EQ(Field.topLookAppearanceInstance(), TWorldMapField::TPositionedInstance(0, pGround));
    // A lookable ground is enough, although the bottom above it asks to be ignored.
    EXPECT_TRUE(Field.hasLookableGroundOrBottom());
}
