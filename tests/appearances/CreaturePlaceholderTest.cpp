/*
 * Checks which draw records a creature's placeholder produces: the field and offset they use, the
 * walking or standing picture, and the order of marks, mount and outfit. Each test sets fields of
 * a TTestCreature, passes a time to update() where time matters, and then reads the records that
 * draw() collects. The placeholder looks at the creature anew on each draw but remembers walking
 * from its updates, so the order of these calls matters. It does not keep the creature alive.
 */
#include "TTestCreature.h"
#include "assetgen/TAppearancesFileBuilder.h"

#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TAppearanceInstanceSpriteDrawCommandInfo.h"
#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "appearances/sprites/TCreatureMarkAppearanceInstanceSpriteInfo.h"
#include "creatures/TCreaturePlaceholderAppearanceInstance.h"

#include <gtest/gtest.h>

namespace {

using namespace zarno::appearances;
using assetgen::TAppearancesFileBuilder;
using testsupport::TTestCreature;
using zarno::renderer::TAppearanceInstanceSpriteDrawCommandInfo;
using zarno::worldmap::TWorldMapCoordinate;
using zarno::worldmap::TWorldMapSubfieldExtent;

// Members are initialised in the order of their declaration: the factory needs the manager, and
// the placeholder needs the creature. The constructor body then gives the creature the outfit that
// drawsWalking() compares against.
class CreaturePlaceholder : public ::testing::Test
{
protected:
    CreaturePlaceholder()
    {
        const auto Direction = zarno::creatures::ECreatureLookDirection::SOUTH;
        m_pCreature->setOutfitInstance(m_Factory.createOutfit(TAppearancesFileBuilder::MaskedOutfit, Direction, {}));
    }

    std::vector<TAppearanceInstanceSpriteDrawCommandInfo> draw() const
    {
        std::vector<TAppearanceInstanceSpriteDrawCommandInfo> Records;
        m_Placeholder.appendSpriteDrawInfos(TWorldMapCoordinate(100, 100, 7), Records);
        return Records;
    }
    bool drawsWalking() const
    {
        // The outfit is the last record, after marks and mount, so back() picks it in every case.
        // The creature must still exist, because back() needs a record and the comparison reads
        // the creature.
        return draw().back().spriteInfo == m_pCreature->getOutfitInstance()->movingSpriteInfo();
    }

    std::shared_ptr<TAppearancesManager> m_pManager = TAppearancesFileBuilder::standard().load();
    TAppearanceInstanceFactory m_Factory{m_pManager};
    std::shared_ptr<TTestCreature> m_pCreature = std::make_shared<TTestCreature>(7);
    TCreaturePlaceholderAppearanceInstance m_Placeholder{m_pCreature};
};

TEST_F(CreaturePlaceholder, AStepIsDrawnFromTheFieldItEnters)
{
    m_pCreature->moving = true;
    // Halfway to the east, the creature is 16 units into a field of 32. It is drawn from the next
    // field, 101, with the offset 16 - 32 = -16, which is the same place on the map.
    m_pCreature->subfieldOffset = TWorldMapSubfieldExtent(16, 0, 0);
    const auto East = draw();
    ASSERT_EQ(East.size(), 1u);
    EXPECT_EQ(East.front().position, TWorldMapCoordinate(101, 100, 7));
    EXPECT_EQ(East.front().movementOffset, TWorldMapSubfieldExtent(-16, 0, 0));

    // An offset that is already negative needs no conversion, so both field and offset stay as
    // they are.
    m_pCreature->subfieldOffset = TWorldMapSubfieldExtent(-16, 0, 0);
    const auto West = draw();
    EXPECT_EQ(West.front().position, TWorldMapCoordinate(100, 100, 7));
    EXPECT_EQ(West.front().movementOffset, TWorldMapSubfieldExtent(-16, 0, 0));
    EXPECT_EQ(m_Placeholder.movementOffset(), TWorldMapSubfieldExtent(-16, 0, 0));
}

TEST_F(CreaturePlaceholder, KeepWalkingLastsSeventyFiveMillisecondsAndForceStandingUntilTheNextStep)
{
    m_Placeholder.setKeepWalking(true);
    m_pCreature->moving = true;
    // This update sees the creature move and starts the 75 milliseconds: at 1075 it still walks,
    // at 1076 it stands. The update also hands its time on to the creature's animate().
    m_Placeholder.update(1000);
    EXPECT_EQ(m_pCreature->lastAnimated, 1000);
    m_pCreature->moving = false;
    m_Placeholder.update(1075);
    EXPECT_TRUE(drawsWalking());
    m_Placeholder.update(1076);
    EXPECT_FALSE(drawsWalking());

    // Forced standing wins over a moving creature when drawing. The update at 1100 sees the
    // movement and lifts it.
    m_Placeholder.setForceStanding(true);
    m_pCreature->moving = true;
    EXPECT_FALSE(drawsWalking()) << "until an update sees the creature move";
    m_Placeholder.update(1100);
    EXPECT_TRUE(drawsWalking());

    m_pCreature->walkingGrace = false;
    m_pCreature->moving = false;
    // Only 10 milliseconds have passed since the last movement and keep-walking is still set, so
    // the missing grace alone makes the creature stand.
    m_Placeholder.update(1110);
    EXPECT_FALSE(drawsWalking()) << "without the grace switch only the movement counts";
}

TEST_F(CreaturePlaceholder, MarksMountAndOutfitAreDrawnInOrder)
{
    // Two marks lead to one record, not two: the three records are marks, mount and outfit.
    m_pCreature->marks = {Qt::red, Qt::white};
    m_pCreature->setMountInstance(m_Factory.createOutfit(
        TAppearancesFileBuilder::PlainOutfit, zarno::creatures::ECreatureLookDirection::SOUTH, {}));
    m_pCreature->setMounted(true); // a mount is shown only while the creature rides it
    const auto Records = draw();
    ASSERT_EQ(Records.size(), 3u);
    EXPECT_TRUE(dynamic_cast<const TCreatureMarkAppearanceInstanceSpriteInfo*>(Records[0].spriteInfo.get()));
    EXPECT_EQ(Records[1].drawOrder, 1);
    EXPECT_EQ(Records[1].spriteInfo, m_pCreature->getMountInstance()->idleSpriteInfo());
    EXPECT_EQ(Records[2].drawOrder, 2);
    for (const auto& Record : Records) {
        EXPECT_TRUE(Record.isOutfit);
        // All records share one type id, the marks included, whichever outfit they show.
        EXPECT_EQ(Record.appearanceType->id, 99);
    }
}

TEST_F(CreaturePlaceholder, DrawsNothingOnceTheCreatureIsGone)
{
    // The offset is set so that the zero expected below can't be a leftover of the creature.
    m_pCreature->subfieldOffset = TWorldMapSubfieldExtent(5, 5, 0);
    // This pointer is the creature's last owner. If the placeholder shared ownership, it would go
    // on drawing here.
    m_pCreature.reset();
    EXPECT_TRUE(draw().empty());
    EXPECT_EQ(m_Placeholder.movementOffset(), TWorldMapSubfieldExtent(0, 0, 0));
    EXPECT_TRUE(m_Placeholder.update(5000));
}

} // namespace
