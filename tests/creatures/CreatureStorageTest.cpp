#include "creatures/CreatureMarkFlags.h"
#include "creatures/TCreatureStorage.h"

#include <gtest/gtest.h>

#include <vector>

using zarno::creatures::TCreature;
using zarno::creatures::TCreatureStorage;

TEST(CreatureStorage, FindsCreaturesByIdentifierAndReplacesOnAdd)
{
    TCreatureStorage Storage;
    const auto pFirst = Storage.createCreature(17);
    EXPECT_EQ(pFirst->getID(), 17U);
    EXPECT_EQ(Storage.findCreature(17), pFirst);
    EXPECT_EQ(Storage.findCreature(18), nullptr);

    const auto pSecond = std::make_shared<TCreature>(17);
    Storage.addCreature(pSecond);
    EXPECT_EQ(Storage.findCreature(17), pSecond);

    EXPECT_EQ(Storage.removeCreature(17), 1U);
    EXPECT_EQ(Storage.removeCreature(17), 0U);
    EXPECT_EQ(Storage.findCreature(17), nullptr);
}

TEST(CreatureStorage, MarksThePlayerWhenItsCreatureArrives)
{
    TCreatureStorage Storage;
    EXPECT_EQ(Storage.getPlayer(), nullptr);
    Storage.setPlayerID(5);
    const auto pOther = Storage.createCreature(6);
    const auto pPlayer = Storage.createCreature(5);
    EXPECT_TRUE(pPlayer->isPlayer());
    EXPECT_FALSE(pOther->isPlayer());
    EXPECT_EQ(Storage.getPlayer(), pPlayer);
}

TEST(CreatureStorage, PlayerAddedCarriesAWeakReference)
{
    TCreatureStorage Storage;
    std::vector<std::weak_ptr<TCreature>> Received;
    QObject::connect(&Storage, &TCreatureStorage::playerAdded,
        [&](std::weak_ptr<TCreature> pPlayer) { Received.push_back(pPlayer); });
    auto pPlayer = Storage.createCreature(5);
    Storage.emitPlayerAdded(pPlayer);
    ASSERT_EQ(Received.size(), 1U);
    EXPECT_EQ(Received.front().lock(), pPlayer);

    // The storage owns its creatures; the signal's reference keeps none alive.
    Storage.removeCreature(5);
    pPlayer.reset();
    EXPECT_TRUE(Received.front().expired());
}

TEST(Creature, PositionIsAnnouncedAndDrawnFromTheFieldCorner)
{
    TCreature Creature(3);
    std::vector<zarno::worldmap::TWorldMapCoordinate> Announced;
    QObject::connect(&Creature, &TCreature::positionWasUpdated,
        [&](zarno::worldmap::TWorldMapCoordinate Coordinate) { Announced.push_back(Coordinate); });
    const zarno::worldmap::TWorldMapCoordinate Field(1000, 1001, 7);
    Creature.setPosition(Field);
    Creature.setPosition(Field);
    // Coming from floor 0, the first move ends any step, which announces the old position first.
    EXPECT_EQ(Announced, (std::vector<zarno::worldmap::TWorldMapCoordinate> { {}, Field, Field }));
    EXPECT_EQ(Creature.getPosition(), Field);
    EXPECT_EQ(Creature.getSubfieldPosition(), zarno::worldmap::TWorldMapSubfieldCoordinate(32000, 32032, 7));
}

namespace {

class CreatureSelections : public ::testing::Test
{
protected:
    CreatureSelections()
    {
        zarno::creatures::creatureMarkFlags() = { 1, 1, 1, 1 }; // every mark shown
        for (zarno::creatures::TCreatureID ID = 1; ID <= 3; ++ID)
            Storage.createCreature(ID);
    }
    QColor markOf(zarno::creatures::TCreatureID ID) const
    {
        const auto Marks = Storage.findCreature(ID)->getMarks();
        return Marks.empty() ? QColor() : Marks.front();
    }

    TCreatureStorage Storage;
};

} // namespace

TEST_F(CreatureSelections, FollowAndAttackExcludeEachOther)
{
    Storage.setAttackTargetID(1);
    EXPECT_EQ(markOf(1), QColor(255, 0, 0));
    Storage.setFollowTargetID(2);
    EXPECT_EQ(Storage.getAttackTargetID(), 0U);
    EXPECT_FALSE(markOf(1).isValid());
    EXPECT_EQ(markOf(2), QColor(0, 255, 0));
    Storage.setFollowTargetID(42);
    EXPECT_EQ(Storage.getFollowTargetID(), 0U);
    EXPECT_FALSE(markOf(2).isValid());
}

TEST_F(CreatureSelections, HighlightLightensTheTargetMarkAndOutlivesTheTarget)
{
    Storage.setAttackTargetID(1);
    Storage.setHighlightedCreatureID(1);
    EXPECT_EQ(markOf(1), QColor(255, 128, 128));
    Storage.setHighlightedCreatureID(2);
    EXPECT_EQ(markOf(1), QColor(255, 0, 0));
    EXPECT_EQ(markOf(2), QColor(Qt::white));

    Storage.setFollowTargetID(2);
    EXPECT_EQ(markOf(2), QColor(128, 255, 128));
    Storage.setFollowTargetID(0);
    EXPECT_EQ(markOf(2), QColor(Qt::white));

    Storage.setFollowTargetID(3);
    Storage.setFollowTargetID(0); // not highlighted: loses its mark
    EXPECT_FALSE(markOf(3).isValid());
}

TEST_F(CreatureSelections, AReplacedTargetKeepsItsMark)
{
    Storage.setAttackTargetID(2);
    const auto pSuccessor = zarno::creatures::TCreature::create(2);
    Storage.addCreature(pSuccessor);
    EXPECT_EQ(markOf(2), QColor(255, 0, 0));
    EXPECT_EQ(Storage.getAttackTargetID(), 2U);
}

TEST_F(CreatureSelections, CreaturesInAVolume)
{
    // The volume starts at floor 5: floor 7 is shifted two fields right and down.
    const zarno::worldmap::TWorldMapCuboid Volume(100, 100, 5, 10, 10, 3);
    Storage.setPlayerID(9);
    const auto place = [&](zarno::creatures::TCreatureID ID, zarno::worldmap::TWorldMapCoordinate Position) {
        auto pCreature = Storage.createCreature(ID);
        pCreature->setPosition(Position);
        pCreature->setOnMap();
        return pCreature;
    };
    place(10, { 98, 98, 7 }); // shifted to (100, 100): inside
    place(11, { 108, 100, 7 }); // shifted x 110 is the exclusive maximum
    place(12, { 100, 100, 5 })->setHealthPercent(0); // dead
    place(13, { 500, 500, 9 })->setPartyFlag(5); // far away, but shares experience
    place(9, { 100, 100, 5 }); // the player
    place(14, { 101, 101, 5 })->clearOnMap();
    const auto Found = Storage.getCreaturesInVolume(Volume);
    std::vector<zarno::creatures::TCreatureID> IDs;
    for (const auto& Entry : Found)
        IDs.push_back(Entry.first);
    EXPECT_EQ(IDs, (std::vector<zarno::creatures::TCreatureID> { 10, 13 }));

    Storage.clearAllOnMap();
    EXPECT_EQ(Storage.getCreaturesInVolume(Volume).size(), 1U);
}
