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
    EXPECT_EQ(Announced.size(), 2U);
    EXPECT_EQ(Creature.getPosition(), Field);
    EXPECT_EQ(Creature.getSubfieldPosition(), zarno::worldmap::TWorldMapSubfieldCoordinate(32000, 32032, 7));
}
