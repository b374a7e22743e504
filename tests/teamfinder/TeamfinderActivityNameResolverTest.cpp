/*
 * Checks how a team activity gets its name and alias, and which text stands for its type. The
 * resolver takes map data at construction for hunting grounds, while boss and quest names come
 * from static tables that the fixture fills before each test. An activity can name something
 * definite, leave the choice open with an id of 0, or carry an id that is not in the data, and the
 * answers differ between these cases and between the kinds of activity.
 */
#include "assetgen/TStaticMapBuilder.h"
#include "cyclopedia/RaceTables.h"
#include "cyclopedia/StaticData.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "teamfinder/ActivityTypeText.h"
#include "teamfinder/TTeamfinderActivityNameResolver.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using zarno::teamfinder::activityTypeText;
using zarno::teamfinder::TBossTeamActivity;
using zarno::teamfinder::THuntTeamActivity;
using zarno::teamfinder::TNoTeamActivity;
using zarno::teamfinder::TOtherTeamActivity;
using zarno::teamfinder::TQuestTeamActivity;
using zarno::teamfinder::TTeamActivity;
using zarno::teamfinder::TTeamfinderActivityNameResolver;

// Two areas: one with one subarea, one with two; each named and with an alias.
std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> resolverMapData()
{
    // Area 10 lists 11 and 12 as its subareas, and 20 lists 21. Aliases are given to 10 and 11.
    // The blanks around the name of 12 are there for the row that expects a trimmed name.
    assetgen::TStaticMapBuilder Builder;
    Builder.corners({ 200, 290, 7 }, { 240, 320, 7 })
        .area(10, QStringLiteral("Westerfold"), 1, { 11, 12 }, {}, false, QStringLiteral("West"))
        .area(11, QStringLiteral("Westerfold Docks"), 2, {}, {}, false, QStringLiteral("Docks"))
        .area(12, QStringLiteral(" Westerfold Hill "), 2)
        .area(20, QStringLiteral("Ashgrove"), 1, { 21 })
        .area(21, QStringLiteral("Ashgrove Caves"), 2);
    auto pStorage = std::make_shared<zarno::cyclopedia::TCyclopediaMapStaticDataStorage>();
    pStorage->loadMapData(Builder.bytes());
    return pStorage;
}

class TeamfinderActivityNameResolverTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The race is stored in lower case, so "Moss Warden" in the table below shows that the
        // words are capitalised on the way to the name.
        zarno::cyclopedia::TRaceInfo Warden;
        Warden.raceId = 900;
        Warden.name = QStringLiteral("moss warden");
        zarno::cyclopedia::setRaceTables({}, { Warden });
        zarno::cyclopedia::TStaticContentInformation Information;
        Information.quests.push_back({ 4101, QStringLiteral("The Sunken Bell") });
        zarno::assets::storeStaticData(Information);
    }
    // The race tables are set through a free function and outlive the fixture, so they are emptied
    // here for the tests that follow.
    void TearDown() override { zarno::cyclopedia::setRaceTables({}, {}); }

    // Built before SetUp() runs. The names are still found, so the resolver has to look up races
    // and quests when it is asked and not when it is made.
    TTeamfinderActivityNameResolver m_Resolver { resolverMapData() };
};

} // namespace

TEST_F(TeamfinderActivityNameResolverTest, ActivitiesAreNamedFromTheStaticData)
{
    struct TRow
    {
        const char* name;
        TTeamActivity activity;
        QString expectedName;
        QString expectedAlias;
    };
    const QString Unspecified = QStringLiteral("teamfinder_unspecified_activity");
    // An id of 0 means that the choice is open and gives the unspecified text. An id missing from
    // the data gives an empty name for a boss or an area, but the unspecified text for a quest. In
    // a hunt the subarea, when given, wins over its area: { 10, 11 } is named after 11.
    const TRow Rows[] = {
        { "no activity", TNoTeamActivity {}, "", "" },
        { "any boss", TBossTeamActivity { 0 }, Unspecified, "" },
        { "a boss, words capitalised", TBossTeamActivity { 900 }, "Moss Warden", "" },
        { "an unknown boss", TBossTeamActivity { 901 }, "", "" },
        { "any hunting ground", THuntTeamActivity { 0, 0 }, Unspecified, "" },
        { "a whole area", THuntTeamActivity { 10, 0 }, "Westerfold", "West" },
        { "a subarea", THuntTeamActivity { 10, 11 }, "Westerfold Docks", "Docks" },
        { "a name is trimmed", THuntTeamActivity { 10, 12 }, "Westerfold Hill", "" },
        { "an unknown area", THuntTeamActivity { 77, 0 }, "", "" },
        { "any quest", TQuestTeamActivity { 0 }, Unspecified, "" },
        { "a quest", TQuestTeamActivity { 4101 }, "The Sunken Bell", "" },
        { "an unknown quest", TQuestTeamActivity { 4102 }, Unspecified, "" },
        { "something else", TOtherTeamActivity {}, Unspecified, "" },
    };
    for (const TRow& Row : Rows) {
        EXPECT_EQ(m_Resolver.activityName(Row.activity), Row.expectedName) << Row.name;
        EXPECT_EQ(m_Resolver.activityAlias(Row.activity), Row.expectedAlias) << Row.name;
    }
}

TEST_F(TeamfinderActivityNameResolverTest, TheTypeTextsNameTheFourTypesAndAnythingElseIsUnknown)
{
    // 0 and 5 lie just outside the four types on either side and share the unknown text.
    EXPECT_EQ(activityTypeText(0), QStringLiteral("dummy_unknown"));
    EXPECT_EQ(activityTypeText(1), QStringLiteral("teamfinder_activty_boss"));
    EXPECT_EQ(activityTypeText(2), QStringLiteral("teamfinder_activty_hunt"));
    EXPECT_EQ(activityTypeText(3), QStringLiteral("teamfinder_activty_quest"));
    EXPECT_EQ(activityTypeText(4), QStringLiteral("teamfinder_activty_other"));
    EXPECT_EQ(activityTypeText(5), QStringLiteral("dummy_unknown"));
}

TEST(TeamfinderActivityNameResolverWithoutMapTest, HuntingGroundsHaveNoNameWithoutMapData)
{
    // A resolver without map data must answer with empty texts, even for ids that the other tests
    // can name.
    const TTeamfinderActivityNameResolver Resolver(nullptr);
    EXPECT_EQ(Resolver.activityName(THuntTeamActivity { 10, 11 }), QString());
    EXPECT_EQ(Resolver.activityAlias(THuntTeamActivity { 10, 11 }), QString());
}
