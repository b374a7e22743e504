#include "assetgen/TStaticDataBuilder.h"

#include "cyclopedia/StaticData.h"

#include <gtest/gtest.h>

#include <algorithm>

using assetgen::TStaticDataBuilder;

TEST(StaticData, RecordsAreReadFieldByField)
{
    TStaticDataBuilder::TOutfit Outfit;
    Outfit.lookType = 0x10000 + 130;
    Outfit.head = 200;
    Outfit.torso = 133;
    Outfit.legs = 256 + 7;
    Outfit.detail = 134;
    Outfit.addons = 3;
    Outfit.objectLookType = 0;
    TStaticDataBuilder::TOutfit Shown;
    Shown.objectLookType = 0x10000 + 2148;
    Shown.addons = 2;
    const QByteArray File
        = TStaticDataBuilder()
              .monster(70000, "Rat", Outfit)
              .achievement(0x10000 + 12, "First Steps", "Walk.", 0x100 + 2)
              .house(0xFFFFFFF0, "Harbour Loft", -5, 0x100 + 3, 0x10000 + 40, 32000, 31000, 7, true, "Portside", true)
              .boss(900, "Old Warden", Shown, true)
              .quest(4000000000u, "The Lost Key")
              .bytes();
    const auto Information = zarno::assets::parseStaticData(File);

    ASSERT_EQ(Information.monsters.size(), 1u);
    const auto& Rat = Information.monsters[0];
    EXPECT_EQ(Rat.raceId, 4464);
    EXPECT_EQ(Rat.name, "Rat");
    EXPECT_EQ(Rat.lookType, 130);
    EXPECT_EQ(Rat.objectLookType, 0);
    // 200, 263 and 134 lie beyond the palette: checked before any cut to 8 bits, 263 is no index 7.
    EXPECT_EQ(Rat.colours, (std::array<quint8, 4> { 0, 133, 0, 0 }));
    EXPECT_TRUE(Rat.addon1);
    EXPECT_TRUE(Rat.addon2);
    EXPECT_EQ(Rat.unlisted, 0);

    ASSERT_EQ(Information.bossMonsters.size(), 1u);
    EXPECT_EQ(Information.bossMonsters[0].objectLookType, 2148);
    EXPECT_FALSE(Information.bossMonsters[0].addon1);
    EXPECT_TRUE(Information.bossMonsters[0].addon2);
    EXPECT_EQ(Information.bossMonsters[0].unlisted, 1);

    ASSERT_EQ(Information.achievements.size(), 1u);
    EXPECT_EQ(Information.achievements[0].id, 12);
    EXPECT_EQ(Information.achievements[0].grade, 2);
    EXPECT_EQ(Information.achievements[0].description, "Walk.");

    ASSERT_EQ(Information.houses.size(), 1u);
    const auto& Loft = Information.houses[0];
    EXPECT_EQ(Loft.houseId, 0xFFFFFFF0u);
    EXPECT_EQ(Loft.description, "about Harbour Loft");
    EXPECT_EQ(Loft.rent, -5);
    EXPECT_EQ(Loft.beds, 3);
    EXPECT_EQ(Loft.size, 40);
    EXPECT_EQ(Loft.town, "Portside");
    EXPECT_TRUE(Loft.guildhall);
    EXPECT_TRUE(Loft.shop);
    EXPECT_EQ(Loft.position.x, 32000);
    EXPECT_EQ(Loft.position.z, 7);

    ASSERT_EQ(Information.quests.size(), 1u);
    EXPECT_EQ(Information.quests[0].id, 4000000000u);
    EXPECT_EQ(Information.quests[0].name, "The Lost Key");
}

TEST(StaticData, DamagedFileKeepsWhatWasReadBeforeTheDamage)
{
    QByteArray File = TStaticDataBuilder().quest(1, "Whole").quest(2, "Cut").bytes();
    File.chop(2);
    const auto Information = zarno::assets::parseStaticData(File);
    ASSERT_GE(Information.quests.size(), 1u);
    EXPECT_EQ(Information.quests[0].name, "Whole");
    EXPECT_TRUE(zarno::assets::parseStaticData("\xff\xff\xff").monsters.empty());
}

TEST(StaticData, TablesAreSortedAndQuestsAccumulate)
{
    const TStaticDataBuilder::TOutfit Outfit;
    zarno::assets::storeStaticData(
        zarno::assets::parseStaticData(TStaticDataBuilder()
                                           .monster(30, "Wolf", Outfit)
                                           .monster(10, "Bat", Outfit)
                                           .house(7, "Seven", 100, 1, 20, 1, 2, 3, false, "Oaktown", false)
                                           .house(3, "Three", 50, 1, 20, 1, 2, 3, false, "Oaktown", false)
                                           .quest(1, "First of first file")
                                           .quest(2, "Second")
                                           .bytes()));
    zarno::assets::storeStaticData(
        zarno::assets::parseStaticData(TStaticDataBuilder()
                                           .monster(20, "Boar", Outfit)
                                           .house(9, "Nine", 10, 2, 30, 1, 2, 3, false, "Elmtown", false)
                                           .quest(1, "First of second file")
                                           .quest(3, "Third")
                                           .bytes()));
    ASSERT_EQ(zarno::assets::staticMonsters().size(), 1u);
    EXPECT_EQ(zarno::assets::staticMonsters()[0].name, "Boar");
    EXPECT_EQ(zarno::assets::houseForId(9).name, "Nine");

    const auto Unknown = zarno::assets::houseForId(7);
    EXPECT_EQ(Unknown.houseId, 7u);
    EXPECT_EQ(Unknown.name, "dummy_unknown");
    EXPECT_EQ(Unknown.description, "dummy_unknown");
    EXPECT_EQ(Unknown.town, "dummy_unknown");
    EXPECT_EQ(Unknown.rent, 0);
    EXPECT_EQ(Unknown.position.x, 0);

    std::vector<quint32> Quests = zarno::assets::questIds();
    std::sort(Quests.begin(), Quests.end());
    EXPECT_EQ(Quests, (std::vector<quint32> { 1, 2, 3 }));

    zarno::assets::storeStaticData(zarno::assets::parseStaticData(TStaticDataBuilder()
                                                                      .monster(30, "Wolf", Outfit)
                                                                      .monster(10, "Bat", Outfit)
                                                                      .monster(20, "Boar", Outfit)
                                                                      .bytes()));
    std::vector<quint16> Races;
    for (const auto& Monster : zarno::assets::staticMonsters()) {
        Races.push_back(Monster.raceId);
    }
    EXPECT_EQ(Races, (std::vector<quint16> { 10, 20, 30 }));
}

TEST(StaticData, MapAreasBecomeCuboidsWithTheirPictures)
{
    zarno::assets::storeStaticMapData(
        zarno::assets::parseStaticMapData(TStaticDataBuilder()
                                              .houseMapArea(5, 100, 200, 6, 10, 12, 2, "picture five")
                                              .houseMapArea(2, 1, 1, 7, 1, 1, 1, "picture two")
                                              .bytes()));
    const auto Five = zarno::assets::staticMapDataForId(5);
    EXPECT_EQ(Five.image, QByteArray("picture five"));
    EXPECT_EQ(Five.area, zarno::worldmap::TWorldMapCuboid(100, 200, 6, 10, 12, 2));
    EXPECT_EQ(Five.area.lowestBottomRightCoordinate.x, 110);
    EXPECT_EQ(Five.area.lowestBottomRightCoordinate.y, 212);
    EXPECT_EQ(Five.area.lowestBottomRightCoordinate.z, 8);
    EXPECT_EQ(zarno::assets::staticMapDataForId(2).image, QByteArray("picture two"));

    zarno::assets::storeStaticMapData(zarno::assets::parseStaticMapData(QByteArray()));
    const auto Absent = zarno::assets::staticMapDataForId(5);
    EXPECT_EQ(Absent.houseId, 5u);
    EXPECT_TRUE(Absent.image.isEmpty());
    EXPECT_EQ(Absent.area, zarno::worldmap::TWorldMapCuboid());
}
