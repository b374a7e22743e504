/*
 * Feeds podium messages to fromMessage and checks the current outfit and the entries it returns.
 * The first test gives every look in the message itself and covers the colour limit and object
 * looks. The second runs one message per row against race tables that stay installed for the whole
 * test, because the conversion looks up an entry's race there. Each row names a race and says
 * which parts the entry brings along, and the expected values show which source won.
 */
#include "cyclopedia/RaceTables.h"
#include "game/dialogs/TConfigureCreaturePodiumData.h"
#include "protobuf/creature.pb.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/payload_trade_progression.pb.h"
#include "support/TScopedRaceTables.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using zarno::game::TConfigureCreaturePodiumData;

TEST(CreaturePodiumData, OutfitsKeepToThePaletteAndObjectLooksShowTheObject)
{
    zarno::protobuf::protocol::GameserverMessageConfigureCreaturePodium Message;
    auto* pCurrent = Message.mutable_outfit();
    pCurrent->set_outfit_id(140);
    // Colours are capped on the way in: 200 comes out as 133, while 77 lies within the range and
    // stays 77.
    pCurrent->mutable_colors()->set_head(200);
    pCurrent->mutable_colors()->set_detail(77);
    pCurrent->set_addons(3);
    auto* pSkin = Message.add_skins();
    pSkin->set_race_id(12);
    pSkin->set_name("stone guardian");
    pSkin->mutable_outfit()->set_outfit_id(140);
    // With both ids set the object wins: the look becomes 2950 instead of 140, and IsObject tells
    // the two kinds of number apart.
    pSkin->mutable_outfit()->set_object_appearance_id(2950);

    const TConfigureCreaturePodiumData Data = TConfigureCreaturePodiumData::fromMessage(Message);
    EXPECT_EQ(Data.CurrentOutfit.LookType, 140);
    EXPECT_EQ(Data.CurrentOutfit.Head, 133);
    EXPECT_EQ(Data.CurrentOutfit.Detail, 77);
    EXPECT_EQ(Data.CurrentOutfit.Addons, 3);
    ASSERT_EQ(Data.Entries.size(), 1U);
    EXPECT_EQ(Data.Entries.front().Outfit.LookType, 2950);
    EXPECT_TRUE(Data.Entries.front().IsObject);
}

// Entries without their own name and outfit take both from the race tables, the monsters before the bosses.
TEST(CreaturePodiumData, EntriesWithoutNameAndOutfitShowTheirRaceFromTheTables)
{
    zarno::cyclopedia::TRaceInfo Moth;
    Moth.raceId = 31;
    // The double space is part of the case: capitalising the words must leave the spacing alone,
    // so "Ember  Moth" is expected with both spaces.
    Moth.name = QStringLiteral("ember  moth");
    Moth.outfitId = 130;
    Moth.headColor = 12;
    Moth.detailColor = 90;
    // The second add-on without the first must come out as the addons value 2, not 1 or 3.
    Moth.secondAddOn = true;
    zarno::cyclopedia::TRaceInfo Keeper;
    Keeper.raceId = 77;
    Keeper.name = QStringLiteral("hollow bell keeper");
    Keeper.outfitId = 131;
    Keeper.objectTypeId = 2950;
    zarno::cyclopedia::TRaceInfo Crawler;
    Crawler.raceId = 55;
    Crawler.name = QStringLiteral("dune crawler");
    Crawler.outfitId = 132;
    // The copy keeps race 55, so one id stands in both tables. Taking the boss first would show
    // "Dune Queen" with look 133 instead of "Dune Crawler" with 132.
    zarno::cyclopedia::TRaceInfo Queen = Crawler;
    Queen.name = QStringLiteral("dune queen");
    Queen.outfitId = 133;
    // The first list holds the monsters and the second the bosses. The object has to live until
    // the last conversion of the loop.
    const testsupport::TScopedRaceTables RaceTables({ Moth, Crawler }, { Keeper, Queen });

    const struct
    {
        const char* pName;
        quint16 Race;
        const char* pOwnName;
        bool OwnOutfit;
        QString Name;
        // Look type, head, torso, legs, detail, addons.
        std::array<int, 6> Outfit;
        bool IsObject;
    } Cases[] = {
        { "a known monster", 31, nullptr, false, QStringLiteral("Ember  Moth"), { 130, 12, 0, 0, 90, 2 }, false },
        { "a name alone is not enough", 31, "Painted Moth", false, QStringLiteral("Ember  Moth"),
            { 130, 12, 0, 0, 90, 2 }, false },
        { "a known boss with an object look", 77, nullptr, false, QStringLiteral("Hollow Bell Keeper"),
            { 2950, 0, 0, 0, 0, 0 }, true },
        { "a race of both tables is the monster", 55, nullptr, false, QStringLiteral("Dune Crawler"),
            { 132, 0, 0, 0, 0, 0 }, false },
        { "an unknown race", 404, nullptr, false, qtTrId("monsters_unknown_name"), { 0, 0, 0, 0, 0, 0 }, false },
        { "an entry with its own name and outfit", 31, "Painted Moth", true, QStringLiteral("Painted Moth"),
            { 140, 0, 0, 0, 0, 0 }, false },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        zarno::protobuf::protocol::GameserverMessageConfigureCreaturePodium Message;
        auto& Skin = *Message.add_skins();
        Skin.set_race_id(Case.Race);
        // A null own name leaves the field unset, which is not the same as sending an empty name.
        if (Case.pOwnName != nullptr) {
            Skin.set_name(Case.pOwnName);
        }
        // The table values give way only when name and outfit are both present; the row with a
        // name alone still expects the table's name and look.
        if (Case.OwnOutfit) {
            Skin.mutable_outfit()->set_outfit_id(140);
        }
        const TConfigureCreaturePodiumData Data = TConfigureCreaturePodiumData::fromMessage(Message);
        ASSERT_EQ(Data.Entries.size(), 1U);
        const auto& Entry = Data.Entries.front();
        EXPECT_EQ(Entry.Race, Case.Race);
        EXPECT_EQ(Entry.Name, Case.Name);
        const std::array<int, 6> Outfit = { Entry.Outfit.LookType, Entry.Outfit.Head, Entry.Outfit.Torso,
            Entry.Outfit.Legs, Entry.Outfit.Detail, Entry.Outfit.Addons };
        EXPECT_EQ(Outfit, Case.Outfit);
        EXPECT_EQ(Entry.IsObject, Case.IsObject);
    }
}

} // namespace
