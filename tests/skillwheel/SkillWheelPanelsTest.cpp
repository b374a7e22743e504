/*
 * Checks what the skill wheel window shows for a given wheel: the tile and corner objects, the
 * information panels, the summary lists and the two list models. The tests build a wheel from
 * pairs of tile id and points, some socket a gem in it, and the wheel then goes through the
 * builder, fill or summary function whose output is compared. Vocation-dependent expectations are
 * those of a knight. Panels are read through their Qt property names, so renaming a property
 * breaks these tests even when the values stay right. Several tests refill one panel on purpose,
 * so values left over from an earlier fill would show up as failures.
 */
#include "SkillWheelTextsEnvironment.h"
#include "SkillWheelViewFixture.h"
#include "gamewindow/skillwheel/SkillWheelParameters.h"
#include "gamewindow/skillwheel/SkillWheelSummaries.h"
#include "gamewindow/skillwheel/TLargePerkInformation.h"
#include "gamewindow/skillwheel/TPerkInfoModel.h"
#include "gamewindow/skillwheel/TPresetInfoModel.h"
#include "gamewindow/skillwheel/TSkillWheelCornerQMLInfo.h"
#include "gamewindow/skillwheel/TSkillWheelTileQMLInfo.h"
#include "gamewindow/skillwheel/TTileInformation.h"
#include "gamewindow/skillwheel/TVesselInformation.h"
#include "skillwheel/texts/GemTexts.h"
#include "skillwheel/texts/PerkTexts.h"

#include <QAbstractItemModelTester>

#include <memory>
#include <stdexcept>

namespace {

using ::skillwheel::gems::TInventoryGem;
using skillwheelviews::wheelWith;
using skillwheelviews::wheelWithOpenTopLeftVessel;
using zarno::gamewindow::appendSummarySection;
using zarno::gamewindow::buildSkillWheelCornerParameters;
using zarno::gamewindow::buildSkillWheelTileParameters;
using zarno::gamewindow::fullSummaryRows;
using zarno::gamewindow::largePerkSummaryRows;
using zarno::gamewindow::smallPerkSummaryRows;
using zarno::gamewindow::TLargePerkInformation;
using zarno::gamewindow::TPerkInfo;
using zarno::gamewindow::TPerkInfoModel;
using zarno::gamewindow::TPerkInfoRows;
using zarno::gamewindow::TPresetInfoModel;
using zarno::gamewindow::TSkillWheelCornerQMLInfo;
using zarno::gamewindow::TSkillWheelTileQMLInfo;
using zarno::gamewindow::TTileInformation;
using zarno::gamewindow::TVesselInformation;
using EModType = TSkillWheelTileQMLInfo::EModType;

// A gem of the top-left domain: one basic modifier, two, or two and a supreme modifier.
TInventoryGem topLeftGem(int Modifiers)
{
    // The fourth value, 3, is the first basic modifier and comes back in the expected image path
    // of tile 14. The optional values make the gem's size: with Modifiers 1 both are empty, with 2
    // just the second basic modifier is set, with 3 the supreme one as well. A supreme modifier of
    // 0 is a real value and differs from nullopt.
    return { 7, false, 0, 3, Modifiers >= 2 ? std::optional<int32_t>(4) : std::nullopt,
        Modifiers >= 3 ? std::optional<int32_t>(0) : std::nullopt };
}

// The objects are owned by the caller.
struct TBuiltParameters
{
    explicit TBuiltParameters(const ::skillwheel::TSkillWheel& Wheel)
        : tiles(buildSkillWheelTileParameters(Wheel))
        , corners(buildSkillWheelCornerParameters(Wheel))
    {
    }
    // The raw pointers have no other owner here. A copy of this struct would hold the same
    // pointers and delete them a second time, so build it in place and don't copy it.
    ~TBuiltParameters() { qDeleteAll(tiles + corners); }
    // Searches by id because the list is ordered by the tiles' maximum points, so a position in it
    // says nothing about the id. Gives nullptr for an id that is not in the list; the tests
    // dereference the result directly and must therefore pass existing ids.
    TSkillWheelTileQMLInfo* tile(int Id) const
    {
        for (QObject* pObject : tiles) {
            auto* pTile = qobject_cast<TSkillWheelTileQMLInfo*>(pObject);
            if (static_cast<int>(pTile->id()) == Id) {
                return pTile;
            }
        }
        return nullptr;
    }
    // Unlike the tiles, corners lie in domain order, so the domain, 0 to 3, is the index. Nothing
    // checks the range here.
    TSkillWheelCornerQMLInfo* corner(int Domain) const
    {
        return qobject_cast<TSkillWheelCornerQMLInfo*>(corners[Domain]);
    }

    QList<QObject*> tiles;
    QList<QObject*> corners;
};

// Returns the first row with exactly this label, or nullptr, which the tests also use to prove
// that a row is absent. The pointer leads into Rows, so keep the list in a variable for as long as
// the row is read; a temporary list would leave it dangling.
const TPerkInfo* rowLabelled(const TPerkInfoRows& Rows, const QString& Label)
{
    for (const TPerkInfo& Row : Rows) {
        if (Row.label == Label) {
            return &Row;
        }
    }
    return nullptr;
}

using SkillWheelPanelsTest = SkillWheelTextsTest;

TEST_F(SkillWheelPanelsTest, ACornerFillsTowardsTheNextStageOfItsLargePerk)
{
    const struct
    {
        const char* name;
        ::skillwheel::TSkillWheel wheel;
        int level;
        // The share of the way from the stage already reached to the next one. 50 + 75 + 100 + 24
        // = 249 of 250 points give 0.996; one more point raises the level to 1 and the fill starts
        // again at 0. With all 1000 points there is no further stage, and the fill stays at 1.
        double fill;
    } Rows[] = {
        { "no points", wheelWith({}), 0, 0.0 },
        { "249 points", wheelWith({ { 14, 50 }, { 13, 75 }, { 12, 100 }, { 8, 24 } }), 0, 0.996 },
        { "250 points", wheelWith({ { 14, 50 }, { 13, 75 }, { 12, 100 }, { 8, 25 } }), 1, 0.0 },
        { "the whole domain",
            wheelWith({ { 14, 50 }, { 13, 75 }, { 12, 100 }, { 8, 75 }, { 7, 100 }, { 6, 150 }, { 2, 100 }, { 1, 150 },
                { 0, 200 } }),
            3, 1.0 },
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.name);
        // Guards the table itself: a mistyped distribution of points should stop the test here and
        // not pass for a wrong fill.
        ASSERT_TRUE(Row.wheel.isValid());
        const TBuiltParameters Built(Row.wheel);
        // The counts are asserted before corner(0) indexes the list.
        ASSERT_EQ(Built.tiles.size(), 36);
        ASSERT_EQ(Built.corners.size(), 4);
        EXPECT_EQ(Built.corner(0)->level(), Row.level);
        EXPECT_NEAR(Built.corner(0)->fillPercent(), Row.fill, 1e-9);
        EXPECT_EQ(Built.corner(0)->id(), TSkillWheelCornerQMLInfo::EPosition::TopLeft);
    }
    TSkillWheelCornerQMLInfo::TValues Outside;
    // Domains run from 0 to 3, so 4 is the first value without a position and has to end in an
    // exception, not in some corner.
    Outside.domain = 4;
    EXPECT_THROW(TSkillWheelCornerQMLInfo(Outside).id(), std::runtime_error);
}

// The cheapest full vessel tile shows the first basic modifier, the next the second, the dearest the supreme one,
// as far as the gem has them; the bezel of a gem that fills its vessel is 3 x domain + level.
TEST_F(SkillWheelPanelsTest, TheVesselTilesShowTheModifiersOfTheSocketedGem)
{
    const QString MediumPerk37 = QStringLiteral("image://icons-skillwheel-mediumperks/37");
    const struct
    {
        int modifiers;
        EModType tile14;
        EModType tile2;
        EModType tile6;
        // Three full tiles open the vessel in each row. The gem with three modifiers fills it,
        // which gives 3 x 0 + 3 = 3; the gems with one or two modifiers don't, and their bezel is
        // 15 instead of a number from that formula.
        const char* bezel;
    } Rows[] = {
        { 1, EModType::GemModTypeBasic, EModType::GemModTypeNone, EModType::GemModTypeNone,
            "image://icons-skillwheel-sockets/15" },
        { 2, EModType::GemModTypeBasic, EModType::GemModTypeBasic, EModType::GemModTypeNone,
            "image://icons-skillwheel-sockets/15" },
        { 3, EModType::GemModTypeBasic, EModType::GemModTypeBasic, EModType::GemModTypeSupreme,
            "image://icons-skillwheel-sockets/3" },
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.modifiers);
        auto Wheel = wheelWithOpenTopLeftVessel();
        Wheel.gems().socketGem(topLeftGem(Row.modifiers));
        const TBuiltParameters Built(Wheel);
        EXPECT_EQ(Built.tile(14)->modType(), Row.tile14);
        EXPECT_EQ(Built.tile(14)->largeImage().toString(), QStringLiteral("image://icons-skillwheel-gem-basicmods/3"));
        EXPECT_EQ(Built.tile(2)->modType(), Row.tile2);
        EXPECT_EQ(Built.tile(6)->modType(), Row.tile6);
        // Without a supreme modifier the tile falls back to the icon of its own medium perk,
        // although it is full and a gem is socketed.
        if (Row.tile6 == EModType::GemModTypeNone) {
            EXPECT_EQ(Built.tile(6)->largeImage().toString(), MediumPerk37);
        }
        EXPECT_EQ(Built.corner(0)->socketBezelSource().toString(), QString::fromLatin1(Row.bezel));
        // The variant counts from 0, so gems with one, two and three modifiers use the images 0, 1
        // and 2.
        EXPECT_EQ(Built.corner(0)->gemImageSource().toString(),
            QStringLiteral("image://icons-skillwheel-gemvariants/%1").arg(Row.modifiers - 1));
    }

    // A vessel tile that is not full keeps its perk's icon; the domain's bezel waits for the first full vessel tile.
    auto Wheel = wheelWith({ { 14, 49 } });
    // Tile 14 holds 49 of its 50 points, so even a gem with all three modifiers must not change
    // the tile yet.
    Wheel.gems().socketGem(topLeftGem(3));
    const TBuiltParameters Partly(Wheel);
    EXPECT_EQ(Partly.tile(14)->modType(), EModType::GemModTypeNone);
    EXPECT_EQ(Partly.tile(14)->largeImage().toString(), MediumPerk37);
    EXPECT_TRUE(Partly.corner(0)->socketBezelSource().isEmpty());
    // The gem belongs to domain 0; the neighbouring corner must not pick up its image.
    EXPECT_TRUE(Partly.corner(1)->gemImageSource().isEmpty());
}

TEST_F(SkillWheelPanelsTest, TilesComeByTheirMaximumAndAreOpenWhileTheyHoldOrCanTakePoints)
{
    // The wheel is a temporary that is gone after this statement, so the built objects have to
    // answer from values of their own.
    const TBuiltParameters Built(wheelWith({ { 15, 1 } }));
    auto* pFirst = qobject_cast<TSkillWheelTileQMLInfo*>(Built.tiles.front());
    auto* pLast = qobject_cast<TSkillWheelTileQMLInfo*>(Built.tiles.back());
    // Just the two ends of the order are checked: a tile of 50 points comes first and one of 200
    // last.
    EXPECT_EQ(::skillwheel::TGridConfiguration::instance().getMaxPoints(static_cast<unsigned>(pFirst->id())), 50);
    EXPECT_EQ(::skillwheel::TGridConfiguration::instance().getMaxPoints(static_cast<unsigned>(pLast->id())), 200);
    EXPECT_FALSE(Built.tile(0)->unlocked()) << "far from the centre";
    EXPECT_EQ(Built.tile(0)->fillPercent(), 0.0);
    EXPECT_TRUE(Built.tile(14)->unlocked()) << "an empty centre tile can take points";
    EXPECT_TRUE(Built.tile(15)->unlocked());
    // One point of 50 is 0.02.
    EXPECT_NEAR(Built.tile(15)->fillPercent(), 0.02, 1e-9);
    EXPECT_EQ(Built.tile(15)->smallPerkId(), 4);
    EXPECT_EQ(Built.tile(15)->mediumPerkId(), 10);
}

TEST_F(SkillWheelPanelsTest, TheTilePanelMarksTheAugmentationStagesByTheFullTilesOfItsPerk)
{
    using zarno::skillwheel::EMediumPerkType;
    // The knight's first augmentation lies on the centre tile 15 and on tile 30, reached through 20, 19, 18 and 24.
    const auto BothFull = wheelWith({ { 15, 50 }, { 20, 50 }, { 19, 75 }, { 18, 100 }, { 24, 150 }, { 30, 200 } });
    // This wheel is built outside the table so that its long path can be checked for validity
    // before the rows use it.
    ASSERT_TRUE(BothFull.isValid());
    const struct
    {
        const char* name;
        ::skillwheel::TSkillWheel wheel;
        const char* first;
        const char* second;
    } Rows[] = {
        { "none full", wheelWith({ { 15, 10 } }), "skill_wheel_dialog_augmentation1_inactive",
            "skill_wheel_dialog_augmentation2_inactive" },
        { "one full", wheelWith({ { 15, 50 } }), "skill_wheel_dialog_augmentation1_active",
            "skill_wheel_dialog_augmentation2_inactive" },
        { "both full", BothFull, "skill_wheel_dialog_augmentation1_active", "skill_wheel_dialog_augmentation2_active" },
    };
    const QStringList Description = zarno::skillwheel::mediumPerkDescription(EMediumPerkType::AugExoriGran);
    ASSERT_EQ(Description.size(), 2);
    // One panel serves all rows and the leech case below, so each fill has to replace whatever the
    // previous one left behind.
    TTileInformation Panel;
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.name);
        // The panel is filled for tile 15 in each row. The second stage still depends on tile 30,
        // so the fill has to look at the whole wheel and not just at the tile it is given.
        Panel.fillTileInformation(Row.wheel, 15);
        EXPECT_EQ(Panel.property("aug1Info").toString(), Description[0]);
        // The hover text is the stage's active or inactive heading followed by the description.
        // The plain aug1Info carries no heading and is the same for all rows.
        EXPECT_EQ(Panel.property("aug1InfoHover").toString(), qtTrId(Row.first) + Description[0]);
        EXPECT_EQ(Panel.property("aug2InfoHover").toString(), qtTrId(Row.second) + Description[1]);
        EXPECT_EQ(Panel.property("mediumPerkAdditional").toString(), QString());
    }

    // A leech perk has no description: no augmentation and no further text.
    Panel.fillTileInformation(wheelWith({ { 14, 50 }, { 13, 75 }, { 12, 100 }, { 7, 100 }, { 1, 40 } }), 1);
    EXPECT_EQ(Panel.property("currentSkillPoints").toInt(), 40);
    EXPECT_EQ(Panel.property("maximumSkillPoints").toInt(), 150);
    EXPECT_TRUE(Panel.property("canBeDecreased").toBool());
    // 40 of 150 points: the tile holds points, but its medium perk unlocks when the tile is full.
    EXPECT_FALSE(Panel.property("mediumPerkUnlocked").toBool());
    // The augmentation texts of tile 15 were in this panel a moment ago and must be gone now.
    EXPECT_EQ(Panel.property("aug1InfoHover").toString(), QString());
    EXPECT_EQ(Panel.property("mediumPerkAdditional").toString(), QString());
    Panel.clearTileInformation();
    EXPECT_EQ(Panel.property("maximumSkillPoints").toInt(), 0);
    EXPECT_EQ(Panel.property("smallPerkSumInfo").toString(), QString());
}

TEST_F(SkillWheelPanelsTest, TheLargePerkAndVesselPanelsFollowPointsAndGem)
{
    TLargePerkInformation LargePerk;
    LargePerk.fillLargePerkInformation(wheelWith({}), 0);
    EXPECT_EQ(LargePerk.property("currentLevel").toInt(), 0);
    EXPECT_EQ(LargePerk.property("nextSkillPointThreshold").toInt(), 250);
    LargePerk.fillLargePerkInformation(wheelWith({ { 14, 50 }, { 13, 75 }, { 12, 100 }, { 8, 75 }, { 7, 100 },
                                           { 6, 150 }, { 2, 100 }, { 1, 150 }, { 0, 200 } }),
        0);
    EXPECT_EQ(LargePerk.property("currentLevel").toInt(), 3);
    EXPECT_EQ(LargePerk.property("currentSkillPoints").toInt(), 1000);
    // At the last stage the threshold stays at 1000, equal to the points spent, since no higher
    // one follows.
    EXPECT_EQ(LargePerk.property("nextSkillPointThreshold").toInt(), 1000);
    EXPECT_EQ(LargePerk.property("currentLevelName").toString(), zarno::skillwheel::perkLevelName(3));

    // The panel takes gem names from this catalogue. It knows the greater knight gem but no lesser
    // one, and the two gemName checks below rely on that difference.
    const zarno::skillwheel::TGemObjectTypes GemObjects
        = skillwheelviews::TWheelViewAppearances().skillWheelGemAppearanceTypes();
    TVesselInformation Vessel;
    Vessel.fillVesselInformation(wheelWithOpenTopLeftVessel(), 0, GemObjects);
    // The count comes from the full vessel tiles, so it is 3 even before a gem is socketed.
    EXPECT_EQ(Vessel.property("numberOfActiveMods").toInt(), 3);
    for (const char* pEmpty : { "gemName", "mod1Info", "mod3Info", "vesselBonus" }) {
        EXPECT_EQ(Vessel.property(pEmpty).toString(), QString()) << pEmpty << " without a gem";
    }
    EXPECT_FALSE(Vessel.property("hasVesselBonus").toBool());
    // These texts explain the vessel itself and have to be there without a gem, unlike the ones in
    // the loop above.
    for (const char* pSet : { "gemInfo", "vesselActivation", "vesselBonusInfo" }) {
        EXPECT_NE(Vessel.property(pSet).toString(), QString()) << pSet << " without a gem";
    }

    auto Wheel = wheelWithOpenTopLeftVessel();
    Wheel.gems().socketGem(topLeftGem(3));
    Vessel.fillVesselInformation(Wheel, 0, GemObjects);
    EXPECT_TRUE(Vessel.property("hasVesselBonus").toBool());
    EXPECT_EQ(Vessel.property("vesselBonus").toString(), QStringLiteral("+2 ") + qtTrId("damage_and_healing"));
    EXPECT_EQ(Vessel.property("gemName").toString(), QStringLiteral("Greater Ember Gem"));
    EXPECT_NE(Vessel.property("mod2Info").toString(), QString());
    EXPECT_EQ(Vessel.property("vesselActivation").toString(), zarno::skillwheel::vesselActivationText(3, false));

    // The new gem takes the place of the greater one in the same domain. Its bonus text drops from
    // +2 to +1, and the flag turns false while the text remains, so the flag can't be derived from
    // an empty text.
    Wheel.gems().socketGem(topLeftGem(1));
    Vessel.fillVesselInformation(Wheel, 0, GemObjects);
    EXPECT_FALSE(Vessel.property("hasVesselBonus").toBool()) << "a lesser gem in an open vessel";
    EXPECT_EQ(Vessel.property("vesselBonus").toString(), QStringLiteral("+1 ") + qtTrId("damage_and_healing"));
    EXPECT_EQ(Vessel.property("gemName").toString(), QString()) << "no lesser knight gem in the catalogue";
}

// One point of mitigation reads 0.03% in the small-perk list and 0.02% in the full summary: the lists round the
// single-precision product differently, as the game does.
TEST_F(SkillWheelPanelsTest, MitigationFollowsTheSinglePrecisionRuleOfEachList)
{
    const QString Mitigation = zarno::skillwheel::smallPerkName(::skillwheel::ESmallPerkType::Mitigation);
    const QString FullMitigation
        = zarno::skillwheel::bonusStatName(zarno::skillwheel::EBonusStatType::Mitigation, true);
    const struct
    {
        int points;
        const char* small;
        // The row with one point is what tells the two roundings apart; at ten points both lists
        // read 0.29%. Sharing one rounding between the lists would pass the second row and fail
        // the first.
        const char* full;
    } Rows[] = { { 1, "0.03%", "0.02%" }, { 10, "0.29%", "0.29%" } };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.points);
        const auto Wheel = wheelWith({ { 15, Row.points } });
        const TPerkInfoRows Small = smallPerkSummaryRows(Wheel);
        ASSERT_EQ(Small.size(), 4u);
        EXPECT_EQ(Small[3].label, Mitigation);
        EXPECT_EQ(Small[3].effect, QString::fromLatin1(Row.small));
        const TPerkInfoRows Full = fullSummaryRows(Wheel);
        // The full summary is searched by label because its sections, and with them the row
        // positions, depend on the wheel. The small-perk list has four fixed rows and can be
        // indexed.
        const TPerkInfo* pFull = rowLabelled(Full, FullMitigation);
        ASSERT_NE(pFull, nullptr);
        EXPECT_EQ(pFull->effect, QString::fromLatin1(Row.full));
    }
}

// The wheels here name just the tiles whose effect is counted, without the path that leads to
// them, so they are not asserted to be valid. The lists take the points as they are.
TEST_F(SkillWheelPanelsTest, TheSummaryListsCountTheSmallPerksByVocationAndJoinTheirGroups)
{
    // 50 points on a health-and-mana tile and 10 on a hit-points tile of a knight.
    const TPerkInfoRows Small = smallPerkSummaryRows(wheelWith({ { 0, 50 }, { 21, 10 } }));
    // Both tiles add to the first row: (50 + 10) x 3 = 180. The second counts just the 50 points
    // of tile 0, one for each point.
    EXPECT_EQ(Small[0].effect, QStringLiteral("+180"));
    EXPECT_EQ(Small[1].effect, QStringLiteral("+50"));

    const auto Empty = wheelWith({});
    const TPerkInfoRows EmptySmall = smallPerkSummaryRows(Empty);
    // Each list writes zero in its own way: no sign for the small perks, a percent sign for
    // mitigation, and a plus sign for the large perks.
    EXPECT_EQ(EmptySmall[0].effect, QStringLiteral("0"));
    EXPECT_EQ(EmptySmall[3].effect, QStringLiteral("0%"));
    EXPECT_EQ(largePerkSummaryRows(Empty).front().effect, QStringLiteral("+0"));
    // The stats and the large perks: one separator between them, none at the ends.
    const TPerkInfoRows Full = fullSummaryRows(Empty);
    // Four stat rows, the separator at index 4 and four large perks make nine. An empty wheel adds
    // no other section, and damage and healing gets no row at all.
    ASSERT_EQ(Full.size(), 9u);
    for (std::size_t Index = 0; Index < Full.size(); ++Index) {
        EXPECT_EQ(Full[Index].isSeparator, Index == 4) << Index;
    }
    EXPECT_EQ(rowLabelled(Full, qtTrId("damage_and_healing")), nullptr);

    const TPerkInfo Row { QStringLiteral("a"), QString(), QString() };
    TPerkInfoRows Joined;
    // A separator is put in front of a section when rows are already there and the new section has
    // some itself. The first call adds 1 row, the empty one nothing, not even a separator, and the
    // last a separator and 2 rows: 1 + 0 + 3 = 4.
    appendSummarySection(Joined, { Row });
    appendSummarySection(Joined, {});
    appendSummarySection(Joined, { Row, Row });
    ASSERT_EQ(Joined.size(), 4u);
    EXPECT_TRUE(Joined[1].isSeparator);
    EXPECT_FALSE(Joined[0].isSeparator || Joined[2].isSeparator || Joined[3].isSeparator);

    // Two full mana-leech tiles and no gem: mana leech of 0.5 among the generic modifiers, no life leech.
    const TPerkInfoRows Leech = fullSummaryRows(wheelWith({ { 19, 75 }, { 27, 75 } }));
    const TPerkInfo* pManaLeech = rowLabelled(Leech, zarno::skillwheel::supremeModName(3, false, false));
    ASSERT_NE(pManaLeech, nullptr);
    // Each of the two full tiles gives 0.25, and 2 x 0.25 = 0.5.
    EXPECT_EQ(pManaLeech->effect, zarno::skillwheel::supremeModValueText(3, 0.5));
    EXPECT_EQ(rowLabelled(Leech, zarno::skillwheel::supremeModName(2, false, false)), nullptr);
}

// Both models are checked from their empty state on; a row has no children.
TEST_F(SkillWheelPanelsTest, ThePerkAndPresetModelsAreSoundListModels)
{
    TPerkInfoModel Perks;
    // The tester listens to the model's signals and checks it again on changes; in Fatal mode a
    // broken model aborts the whole test program. It is declared after the model and so is
    // destroyed before it.
    QAbstractItemModelTester PerkTester(&Perks, QAbstractItemModelTester::FailureReportingMode::Fatal);
    Perks.setItems(fullSummaryRows(wheelWith({})));
    // Going from nine rows to four also covers a replacement by a shorter list.
    Perks.setItems(smallPerkSummaryRows(wheelWith({})));
    ASSERT_EQ(Perks.rowCount(), 4);
    EXPECT_EQ(Perks.rowCount(Perks.index(0)), 0);
    // Views find a role by this exact text and C++ callers by its number, so both are a fixed
    // contract. 258 is the effect and 260 the separator flag.
    EXPECT_EQ(Perks.roleNames().value(257), QByteArray("lable"));
    EXPECT_EQ(Perks.data(Perks.index(0), 258).toString(), QStringLiteral("0"));
    EXPECT_FALSE(Perks.data(Perks.index(0), 260).toBool());
    EXPECT_FALSE(Perks.data(Perks.index(0), 261).isValid()) << "no such role";

    TPresetInfoModel Presets;
    QAbstractItemModelTester PresetTester(&Presets, QAbstractItemModelTester::FailureReportingMode::Fatal);
    Presets.setItems({ { QStringLiteral("Hunt"), wheelWith({ { 15, 40 } }) } });
    // The total is set after the items, so rows already in the model have to follow it: 30 - 40 =
    // -10. The result stays negative and is not cut off at 0.
    Presets.setTotalSkillPoints(30);
    EXPECT_EQ(Presets.rowCount(Presets.index(0)), 0);
    EXPECT_EQ(Presets.data(Presets.index(0), Presets.nameEnumValue()).toString(), QStringLiteral("Hunt"));
    EXPECT_EQ(Presets.data(Presets.index(0), 258).toInt(), -10) << "the preset spends more than the character has";
    // No check follows because the tester is still attached and would abort if emptying the model
    // broke its rules.
    Presets.clearItems();
}

} // namespace
