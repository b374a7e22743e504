/*
 * Builds a small world of fields, creatures, options and light without drawing it, and checks the
 * HUD data made from it: who is listed, greying, brightness, bar values, icons and the anchor.
 * Creatures reach the list through the map fields they stand on, the own player also through the
 * creature storage alone. Tests set their options first and then call provider(), which builds the
 * provider on first use. An option changed after that is followed by the options signal.
 */
#include "TTestAppearanceTypes.h"
#include "support/TManualClock.h"

#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "creatures/TCreaturePlaceholderAppearanceInstance.h"
#include "creatures/TCreatureStorage.h"
#include "effects/TEffectStorage.h"
#include "player/TPlayerData.h"
#include "protocol/types/MapAreas.h"
#include "worldmap/TRenderVolumeProvider.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapRenderProvider.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/TWorldMapViewport.h"
#include "worldmap/overlays/TAmbientLightStorage.h"
#include "worldmap/overlays/TCreatureHUDRenderProvider.h"

#include <gtest/gtest.h>

using zarno::config::EClientOption;
using zarno::creatures::TCreature;
using zarno::worldmap::TCreatureHUDData;
using zarno::worldmap::TWorldMapCoordinate;

namespace {

// A render provider whose light map answers one lightness everywhere.
class TDimRenderProvider : public zarno::worldmap::TWorldMapRenderProvider
{
public:
    using TWorldMapRenderProvider::TWorldMapRenderProvider;
    // Ignores the coordinate, so a test sets the brightness of every creature through one member.
    quint8 interpolatedLightnessAt(const zarno::worldmap::TWorldMapSubfieldCoordinate&) const override
    {
        return lightness;
    }
    quint8 lightness = 255;
};

// An outfit without sprite sequences: only its type matters for the anchor.
class THudOutfit : public zarno::appearances::TOutfitAppearanceInstance
{
public:
    explicit THudOutfit(const zarno::appearances::TAppearanceType& Type)
        : TOutfitAppearanceInstance(Type, zarno::appearances::TAnimationInfo {})
    {
    }
    // Nothing is drawn here, so look and walking progress are dropped.
    void setLook(quint8, quint8, quint8, bool) override { }
    void setMovementProgress(const qint64&, const qint64&) override { }
};

// Holds one world for each test. The provider shares these objects, so changes a test makes to
// creatures, fields, player data or lightness show in the next record it asks for.
class CreatureHUDRenderProvider : public ::testing::Test
{
protected:
    CreatureHUDRenderProvider()
    {
        // Stored volume and viewport get the same centre, so creatures placed a few fields from it
        // lie within the map area.
        pStorage->setStoredVolume(zarno::worldmap::mapAreaAround(Centre));
        pViewport->setCenterCoordinate(Centre);
        pCreatures->setPlayerID(PlayerID);
        // Starts with the HUD parts on, so that a test switches off just what it examines. The
        // arcs are the exception and start off.
        for (const EClientOption Option :
            { EClientOption::playerHudEnabled, EClientOption::playerShowName, EClientOption::playerShowHealth,
                EClientOption::playerShowMana, EClientOption::playerShowMarks, EClientOption::playerHudShowBars,
                EClientOption::creatureHudEnabled, EClientOption::creatureShowName, EClientOption::creatureShowHealth,
                EClientOption::creatureShowMarks, EClientOption::creatueShowNpcIcon })
            pOptions->setBoolOption(Option, true);
        pOptions->setBoolOption(EClientOption::playerHudShowArcs, false);
    }

    // Builds the provider on the first call, not in the constructor, so that it starts with the
    // options a test has set by then. Later calls return the same object.
    zarno::worldmap::TCreatureHUDRenderProvider& provider()
    {
        if (!m_pProvider) {
            m_pProvider = std::make_unique<zarno::worldmap::TCreatureHUDRenderProvider>(
                pStorage, pCreatures, pViewport, pRenderProvider, pPlayerData, pOptions);
        }
        return *m_pProvider;
    }

    // The position alone does not put a creature on the map: its field must also hold the
    // placeholder instance. Without that second step the creature exists in the storage but stands
    // on no field, which the floor change test uses on purpose.
    std::shared_ptr<TCreature> placeCreature(quint32 ID, quint8 Type, const TWorldMapCoordinate& At)
    {
        auto pCreature = pCreatures->createCreature(ID);
        pCreature->setType(Type);
        pCreature->setPosition(At);
        pStorage->getOrCreateField(At)->addAppearanceInstance(pCreature->getPlaceholderInstance());
        return pCreature;
    }

    // Keeps the order of the records, so comparing the result checks the order of the list as well
    // as its members.
    static std::vector<quint32> identifiers(const std::vector<TCreatureHUDData>& Records)
    {
        std::vector<quint32> IDs;
        for (const auto& Record : Records)
            IDs.push_back(Record.creatureID);
        return IDs;
    }

    // Lower than the other identifiers used here, so a list that ends with the player cannot be
    // mistaken for one sorted by identifier.
    static constexpr quint32 PlayerID = 5;
    const TWorldMapCoordinate Centre { 1000, 1000, 7 };
    testsupport::TTestAppearanceTypes Types;
    std::shared_ptr<zarno::worldmap::TWorldMapStorage> pStorage = std::make_shared<zarno::worldmap::TWorldMapStorage>(
        std::make_shared<zarno::creatures::TCreatureMovementSpeedCalculator>(),
        std::make_shared<testsupport::TManualClock>());
    std::shared_ptr<zarno::worldmap::TWorldMapViewport> pViewport
        = std::make_shared<zarno::worldmap::TWorldMapViewport>();
    std::shared_ptr<zarno::creatures::TCreatureStorage> pCreatures
        = std::make_shared<zarno::creatures::TCreatureStorage>();
    std::shared_ptr<zarno::config::TClientOptions> pOptions = std::make_shared<zarno::config::TClientOptions>();
    std::shared_ptr<zarno::game::TPlayerData> pPlayerData = std::make_shared<zarno::game::TPlayerData>();
    // Must stay below the viewport, storage, creatures and options it takes: members are
    // initialised in the order of declaration, and those above are ready by then.
    std::shared_ptr<TDimRenderProvider> pRenderProvider = std::make_shared<TDimRenderProvider>(
        std::make_shared<zarno::renderer::TRenderVolumeProvider>(pViewport, pStorage), pStorage, pCreatures,
        std::make_shared<zarno::worldmap::TAmbientLightStorage>(0),
        std::make_shared<zarno::effects::TEffectStorage>(10), pOptions, nullptr);

private:
    // Declared last and so destroyed first, before the fixture lets go of the objects the provider
    // was given.
    std::unique_ptr<zarno::worldmap::TCreatureHUDRenderProvider> m_pProvider;
};

} // namespace

TEST_F(CreatureHUDRenderProvider, WithEveryCreaturePartSwitchedOffOnlyTheOwnPlayerIsListed)
{
    // creatureHudEnabled stays on, so the monster and the NPC must be missing because no part of
    // their HUD is left to show. The options are set before the first provider() call and need no
    // signal.
    for (const EClientOption Option : { EClientOption::creatureShowName, EClientOption::creatureShowHealth,
             EClientOption::creatureShowMarks, EClientOption::creatueShowNpcIcon })
        pOptions->setBoolOption(Option, false);
    placeCreature(20, TCreature::CREATURE_TYPE_MONSTER, { 1001, 1000, 7 });
    placeCreature(21, TCreature::CREATURE_TYPE_NPC, { 999, 1000, 7 });
    placeCreature(PlayerID, TCreature::CREATURE_TYPE_PLAYER, Centre);
    EXPECT_EQ(identifiers(provider().hudRecords()), std::vector<quint32> { PlayerID });
}

TEST_F(CreatureHUDRenderProvider, TheOwnPlayerIsListedAlsoOutsideThePlayerArea)
{
    placeCreature(20, TCreature::CREATURE_TYPE_MONSTER, { 1001, 1000, 7 });
    // Changing floors: the storage knows the player, no field of the area holds it.
    const auto pPlayer = pCreatures->createCreature(PlayerID);
    // Sets the position without touching a field. Floor 6 also differs from the floor of the
    // viewport's centre.
    pPlayer->setPosition({ 1000, 1000, 6 });
    // The player comes after the creatures found on the fields: 20 first, then 5.
    EXPECT_EQ(identifiers(provider().hudRecords()), (std::vector<quint32> { 20, PlayerID }));

    pOptions->setBoolOption(EClientOption::playerHudEnabled, false);
    provider();
    // The provider exists already, so it has to take up the changed option through this signal.
    Q_EMIT pOptions->creatureHUDRenderProviderOptionsChanged();
    EXPECT_EQ(identifiers(provider().hudRecords()), std::vector<quint32> { 20 });
}

TEST_F(CreatureHUDRenderProvider, ACreatureUnderARoofIsGreyedWhileTheViewReachesAboveTheRoof)
{
    const TWorldMapCoordinate MonsterField(1000, 1000, 7);
    // A field one floor up covers the field one step less in x and y: (1001, 1001, 6) lies over
    // (1000, 1000, 7).
    pStorage->getOrCreateField({ 1001, 1001, 6 })->addAppearanceInstance(Types.ground(100));
    const auto pMonster = placeCreature(20, TCreature::CREATURE_TYPE_MONSTER, MonsterField);
    struct Case
    {
        const char* what;
        qint32 firstVisibleFloor;
        bool greyed;
    };
    // The roof is on floor 6. From first floor 0 or 6 the view includes it and the monster is
    // greyed; from 7 it does not.
    const Case Cases[] = {
        { "open sky", 0, true },
        { "the floor of the roof", 6, true },
        { "the player under a roof too", 7, false },
    };
    for (const Case& Each : Cases)
        EXPECT_EQ(provider().hudRecord(*pMonster, Each.firstVisibleFloor).greyed, Each.greyed) << Each.what;

    // Through the whole list: a player in the open sees the monster greyed; under a roof of its own it does not.
    placeCreature(PlayerID, TCreature::CREATURE_TYPE_PLAYER, { 1003, 1002, 7 });
    // hudRecords() takes no floor, unlike hudRecord(), and must find the first visible one itself.
    // The view therefore has to move along with the player.
    pViewport->setCenterCoordinate({ 1003, 1002, 7 });
    // Asks for a new list on each call. A missing monster is reported as a failure of its own,
    // because the plain false would satisfy the last check.
    const auto monsterGreyed = [this] {
        for (const auto& Record : provider().hudRecords()) {
            if (Record.creatureID == 20)
                return Record.greyed;
        }
        ADD_FAILURE() << "no record of the monster";
        return false;
    };
    EXPECT_TRUE(monsterGreyed());
    // Lies over the player at (1003, 1002, 7) by the same diagonal step, and not over the monster.
    // Only the view changes, yet the monster loses its grey.
    pStorage->getOrCreateField({ 1004, 1003, 6 })->addAppearanceInstance(Types.ground(101));
    EXPECT_FALSE(monsterGreyed());
}

TEST_F(CreatureHUDRenderProvider, TheOwnPlayerStaysVisibleInTheDark)
{
    const auto pMonster = placeCreature(20, TCreature::CREATURE_TYPE_MONSTER, { 1001, 1000, 7 });
    const auto pPlayer = placeCreature(PlayerID, TCreature::CREATURE_TYPE_PLAYER, Centre);
    // The own player's brightness has a lower limit of 102. The values take both sides of it: at
    // 101 the player gets 102 and the monster 101, at 200 both get 200.
    for (const quint8 Lightness : { quint8(0), quint8(101), quint8(102), quint8(200) }) {
        pRenderProvider->lightness = Lightness;
        EXPECT_EQ(provider().hudRecord(*pPlayer, 0).brightness, std::max<quint8>(Lightness, 102)) << int(Lightness);
        EXPECT_EQ(provider().hudRecord(*pMonster, 0).brightness, Lightness) << int(Lightness);
    }
}

TEST_F(CreatureHUDRenderProvider, TheOwnPlayerShowsThePlayerDataAndTheArcOptions)
{
    pPlayerData->setMaxHitpoints(200);
    pPlayerData->setHitpoints(50);
    pPlayerData->setMaxMana(300);
    pPlayerData->setMana(300);
    pOptions->setBoolOption(EClientOption::playerHudShowArcs, true);
    pOptions->setIntOption(EClientOption::playerHudArcWidth, 14);
    pOptions->setFloatOption(EClientOption::playerHudArcOpacity, 0.5F);
    const auto pPlayer = placeCreature(PlayerID, TCreature::CREATURE_TYPE_PLAYER, Centre);
    // Differs from the player data on purpose. The record must show 50 of 200, which is 25
    // percent, and not the 10 stored in the creature.
    pPlayer->setHealthPercent(10);
    const TCreatureHUDData Record = provider().hudRecord(*pPlayer, 0);
    EXPECT_TRUE(Record.ownPlayer);
    EXPECT_EQ(Record.healthPercent, 25);
    EXPECT_EQ(Record.manaPercent, 100);
    EXPECT_TRUE(Record.showManaBar);
    EXPECT_TRUE(Record.showArcs);
    EXPECT_EQ(Record.arcWidth, 14);
    // 0.5 has an exact float value, so a plain comparison is enough.
    EXPECT_EQ(Record.arcOpacity, 0.5F);
}

TEST_F(CreatureHUDRenderProvider, IconsFollowTheCreatureType)
{
    struct Case
    {
        const char* what;
        quint8 type;
        quint32 summoner;
        // Filled by position: summon, speech, guild, party, player killer and then the further
        // icons. 0 stands for no icon.
        zarno::worldmap::TCreatureIcons icons;
    };
    // Every creature below gets the same flags, so a 0 in a row means that the type holds the flag
    // back. The summon value depends on the summoner: 1 for the own player, 2 for the other one,
    // 77.
    const Case Cases[] = {
        { "another player", TCreature::CREATURE_TYPE_PLAYER, 0, { 0, 0, 2, 3, 4, { { 0, 7, 9 } } } },
        { "a monster shows only further icons", TCreature::CREATURE_TYPE_MONSTER, 0,
            { 0, 0, 0, 0, 0, { { 0, 7, 9 } } } },
        { "an NPC shows its speech flag", TCreature::CREATURE_TYPE_NPC, 0, { 0, 6, 0, 0, 0, {} } },
        { "the own summon", TCreature::CREATURE_TYPE_PLAYERSUMMON, PlayerID, { 1, 0, 0, 3, 0, {} } },
        { "another player's summon", TCreature::CREATURE_TYPE_PLAYERSUMMON, 77, { 2, 0, 0, 3, 0, {} } },
    };
    quint32 ID = 30;
    for (const Case& Each : Cases) {
        // A new identifier for each case gives a new creature, so no flag or type is left over
        // from the row before.
        const auto pCreature = placeCreature(++ID, Each.type, { 1001, 1001, 7 });
        pCreature->setGuildFlag(2);
        pCreature->setPartyFlag(3);
        pCreature->setPlayerKillerFlag(4);
        pCreature->setNpcSpeechFlag(6);
        pCreature->setSummonerID(Each.summoner);
        pCreature->addFurtherIcon(0, 7, 9);
        const auto Icons = provider().hudRecord(*pCreature, 0).icons;
        EXPECT_TRUE(zarno::worldmap::creatureIconsEqual(Icons, Each.icons)) << Each.what;
    }
    // Changed after the provider was built, so the signal must follow. The guild flag set below
    // then has to come out as 0.
    pOptions->setBoolOption(EClientOption::creatureShowMarks, false);
    Q_EMIT pOptions->creatureHUDRenderProviderOptionsChanged();
    const auto pHidden = placeCreature(++ID, TCreature::CREATURE_TYPE_PLAYER, { 1002, 1001, 7 });
    pHidden->setGuildFlag(2);
    EXPECT_EQ(provider().hudRecord(*pHidden, 0).icons.guild, 0);
}

TEST_F(CreatureHUDRenderProvider, TallOutfitsRaiseTheAnchor)
{
    // left and up are taken off the sprite position, so positive values move the anchor towards
    // smaller x and y.
    struct Case
    {
        quint16 outfit;
        bool mounted;
        qint32 left;
        qint32 up;
    };
    // Outfit 1173 is raised by 12 on foot and by 22 when mounted, where it also moves 5 to the
    // left. Outfit 130 stays at the sprite position even when mounted.
    const Case Cases[] = {
        { 1173, true, 5, 22 },
        { 1173, false, 0, 12 },
        { 1102, true, 5, 17 },
        { 1103, false, 0, 12 },
        { 1174, true, 5, 22 },
        { 130, true, 0, 0 },
    };
    quint32 ID = 40;
    for (const Case& Each : Cases) {
        const auto pCreature = placeCreature(++ID, TCreature::CREATURE_TYPE_PLAYER, { 1002, 1003, 7 });
        // The lambda sets up the appearance type as an outfit with an empty idle group before the
        // instance is made from it.
        pCreature->setOutfitInstance(std::make_shared<THudOutfit>(Types.type(Each.outfit, [](auto& Type) {
            Type.kind = zarno::appearances::EAppearanceKind::OUTFIT;
            Type.addFrameGroup(zarno::appearances::EFrameGroup::OUTFIT_IDLE, {});
        })));
        pCreature->setMounted(Each.mounted);
        // The expected anchor starts from the creature's own sprite position, so the check covers
        // the offset and not how that position is found.
        const auto Sprite = pCreature->getSpriteSubfieldPosition();
        const auto Anchor = provider().hudAnchor(*pCreature);
        EXPECT_EQ(Anchor, zarno::worldmap::TWorldMapSubfieldCoordinate(Sprite.x - Each.left, Sprite.y - Each.up, 7))
            << Each.outfit << (Each.mounted ? " mounted" : "");
    }
}
