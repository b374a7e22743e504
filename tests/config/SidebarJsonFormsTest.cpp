/*
 * Checks how the sidebar option structs are read from and written to JSON. Most tests feed small
 * JSON texts through one conversion function and compare the resulting fields, with stress on
 * unknown names, wrong types and values out of range. The last test loads a whole sidebar section
 * into TSidebarOptions and writes it out again. The numbers expected here are the ids that the
 * JSON names stand for, so renumbering or renaming one side breaks these tables.
 */
#include "config/widgets/SidebarLayoutJson.h"
#include "config/widgets/SidebarWidgetOptionsJson.h"
#include "config/widgets/TBattleListOptions.h"
#include "config/widgets/TBossTrackerWidgetOptions.h"
#include "config/widgets/TNpcTradeOptions.h"
#include "config/widgets/TSidebarOptions.h"
#include "config/widgets/TSidebarPanelsOptions.h"
#include "config/widgets/TSidebarWidgetOptions.h"
#include "config/widgets/TSidebarWidgetsManagerOptions.h"
#include "config/widgets/TSkillsWidgetOptions.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace zarno::config;

namespace {

// A parse error is recorded as a test failure but does not stop the test, which goes on with an
// empty object. A typing mistake in a raw string therefore shows up here first, and the later
// mismatches follow from it.
QJsonObject json(const char* Text)
{
    QJsonParseError Error {};
    const QJsonDocument Document = QJsonDocument::fromJson(QByteArray(Text), &Error);
    EXPECT_EQ(Error.error, QJsonParseError::NoError) << Text;
    return Document.object();
}

using TSidebars = QList<QList<TSidebarWidgetsManagerOptions::TOpenWidget>>;

} // namespace

TEST(SidebarLayoutJson, ReadsWidgetLayouts)
{
    struct TCase
    {
        const char* Json;
        TSidebars Sidebars;
        uint8_t LeftSidebarCount;
    };
    // The expected pairs are type id and instance. In the first row, vip has no instance and gets
    // 0, and the stray 5 still yields an empty sidebar, so the positions of the sidebars hold. In
    // the second row, battle lists without a whole-number instance are dropped, vip's instance 7
    // is ignored, and "Vip", 3 and the bare string are skipped, leaving vip and container 4. A
    // leftSidebarCount of 300 is held to 253 rather than wrapped to 44, and -1 to 0.
    const TCase Cases[] {
        { R"({"openWidgetsOrderPerSidebar":[[{"type":"battleList","instance":2},{"type":"vip"}],[],5]})",
            { { { 1, 2 }, { 3, 0 } }, {}, {} }, 0 },
        { R"({"openWidgetsOrderPerSidebar":[[{"type":"battleList"},{"type":"battleList","instance":2.5},
             {"type":"vip","instance":7},{"type":"Vip"},{"type":3},"vip",{"type":"container","instance":4}]]})",
            { { { 3, 0 }, { 8, 4 } } }, 0 },
        { R"({"leftSidebarCount":300})", {}, 253 },
        { R"({"leftSidebarCount":-1})", {}, 0 },
        { R"({"leftSidebarCount":"2","openWidgetsOrderPerSidebar":{}})", {}, 0 },
    };
    for (const TCase& Case : Cases) {
        const TSidebarWidgetsManagerOptions Layout = sidebarWidgetsLayoutFromJson(json(Case.Json));
        EXPECT_EQ(Layout.openWidgetsOrderPerSidebar, Case.Sidebars) << Case.Json;
        EXPECT_EQ(Layout.leftSidebarCount, Case.LeftSidebarCount) << Case.Json;
    }
}

TEST(SidebarLayoutJson, WritesWidgetsWithNamesAndInstancesOnlyWhereTheyCount)
{
    TSidebarWidgetsManagerOptions Layout;
    // Types 0 and 7 have no written form here and are left out, but the second sidebar stays as an
    // empty array. Skills (2) is written without an instance, while battleList (1) and container
    // (8) carry theirs.
    Layout.openWidgetsOrderPerSidebar = { { { 1, 254 }, { 2, 0 }, { 8, 3 }, { 0, 9 } }, { { 7, 0 } } };
    Layout.leftSidebarCount = 1;
    EXPECT_EQ(sidebarWidgetsLayoutToJson(Layout),
        json(R"({"openWidgetsOrderPerSidebar":[[{"type":"battleList","instance":254},{"type":"container",
             "instance":3},{"type":"skills"}],[]],"leftSidebarCount":1})"));
}

TEST(SidebarLayoutJson, PanelOrderAndPanelOptions)
{
    // Unknown names and non-strings are skipped, while duplicates are kept: both "buttons" entries
    // give 3, with minimap (0) between them.
    EXPECT_EQ(sidebarPanelsOrderFromJson(json(R"({"panelsOrder":["buttons","minimap","map",2,"buttons"]})")),
        QList<uint32_t>({ 3, 0, 3 }));
    // The id 7 has no panel name, so it vanishes from the output instead of leaving a gap.
    EXPECT_EQ(sidebarPanelsOrderToJson({ 1, 7, 2 }), json(R"({"panelsOrder":["inventoryStatus","hitpointManabar"]})"));

    struct TZoomCase
    {
        float Zoom;
        int Written;
    };
    // The zoom is written as a whole percentage. 0.375 gives 37.5 and is written as 38, but -0.125
    // gives -12.5 and is written as -12, so halves are not simply rounded away from zero. The
    // inputs are exact in binary, which keeps float error out of the result.
    for (const TZoomCase& Case : { TZoomCase { 0.375F, 38 }, TZoomCase { -0.125F, -12 }, TZoomCase { 2.0F, 200 } }) {
        TSidebarPanelsOptions Options;
        Options.minimapZoomLevel = Case.Zoom;
        EXPECT_EQ(sidebarPanelsOptionsToJson(Options)["minimapZoomLevel"].toInt(), Case.Written) << Case.Zoom;
    }

    struct TReadCase
    {
        const char* Json;
        float Zoom;
        bool ControlButtons;
        bool Minimized;
        int CombatMode;
        bool Chase;
    };
    // Zoom is divided by 100 and held to -1..2, so 250 reads as 2.0 and -150 as -1.0. The combat
    // mode is held to 1..3, so 0 becomes 1 and 9 becomes 3. Wrong types count as missing. Missing
    // members don't take a fresh store's values: controlButtonsVisible reads as false here,
    // although SettersEmitOnlyForRealChanges relies on it starting out true.
    const TReadCase Cases[] {
        { "{}", 0.0F, false, false, 1, true },
        { R"({"minimapZoomLevel":250,"combatMode":0})", 2.0F, false, false, 1, true },
        { R"({"minimapZoomLevel":-150,"combatMode":9,"chaseModeEnabled":false,"controlButtonsVisible":true,
             "minimizeInventory":true})",
            -1.0F, true, true, 3, false },
        { R"({"minimapZoomLevel":"50","combatMode":2.5,"chaseModeEnabled":0})", 0.0F, false, false, 1, true },
    };
    for (const TReadCase& Case : Cases) {
        const TSidebarPanelsOptions Options = sidebarPanelsOptionsFromJson(json(Case.Json));
        EXPECT_FLOAT_EQ(Options.minimapZoomLevel, Case.Zoom) << Case.Json;
        EXPECT_EQ(Options.controlButtonsVisible, Case.ControlButtons) << Case.Json;
        EXPECT_EQ(Options.minimizeInventory, Case.Minimized) << Case.Json;
        EXPECT_EQ(Options.combatMode, Case.CombatMode) << Case.Json;
        EXPECT_EQ(Options.chaseModeEnabled, Case.Chase) << Case.Json;
    }
}

TEST(SidebarWidgetOptionsJson, ReadsBattleListObjects)
{
    struct TCase
    {
        const char* Json;
        QList<int> SortOrder;
        QList<int> Filters;
        bool ShowFilters;
        int ContentHeight;
    };
    // The sort order comes out with two entries, the second being 0 (byAgeAscending), even where
    // the file names another key second. Filters keep their order and duplicates, so hideNPCs (5),
    // hidePlayers (0), hideNPCs gives 5, 0, 5, while the misspelt "hidenpcs" is dropped. A
    // negative or fractional contentHeight falls back to 0.
    const TCase Cases[] {
        { "{}", { 0, 0 }, {}, true, 0 },
        { R"({"battleListSortOrder":["byNameDescending","byHitpointsAscending"]})", { 7, 0 }, {}, true, 0 },
        { R"({"battleListSortOrder":["byNothing",3]})", { 0, 0 }, {}, true, 0 },
        { R"({"battleListFilters":["hideNPCs","hidenpcs","hidePlayers","hideNPCs"],"showFilters":false})", { 0, 0 },
            { 5, 0, 5 }, false, 0 },
        { R"({"contentHeight":-5})", { 0, 0 }, {}, true, 0 },
        { R"({"contentHeight":120.5})", { 0, 0 }, {}, true, 0 },
        { R"({"contentHeight":120})", { 0, 0 }, {}, true, 120 },
    };
    for (const TCase& Case : Cases) {
        const TBattleListOptions Options = battleListOptionsFromJson(json(Case.Json));
        EXPECT_EQ(Options.battleListSortOrder, Case.SortOrder) << Case.Json;
        EXPECT_EQ(Options.battleListFilters, Case.Filters) << Case.Json;
        EXPECT_EQ(Options.showFilters, Case.ShowFilters) << Case.Json;
        EXPECT_EQ(Options.contentHeight, Case.ContentHeight) << Case.Json;
        EXPECT_TRUE(Options.contentMaximized) << Case.Json;
    }
    const TBattleListOptions Empty = battleListOptionsFromJson({});
    EXPECT_FALSE(Empty.isPartyView);
    EXPECT_FALSE(Empty.isPrimary);
    EXPECT_TRUE(Empty.name.isEmpty());
}

TEST(SidebarWidgetOptionsJson, IdentifierKeysKeepTheirLowByteAndTheLaterKeyWins)
{
    // List ids are one byte wide: 258 - 256 = 2, so "258" lands on list 2. QJsonObject keeps its
    // keys sorted, not in file order, so "later" means later among "02", "2", "258". A key that is
    // no number, such as "x", becomes id 0.
    const TBattleListsOptions Lists = battleListsOptionsFromJson(
        json(R"({"2":{"name":"two"},"02":{"name":"zero-two"},"258":{"name":"two-five-eight"},"x":{"name":"x"}})"));
    ASSERT_EQ(Lists.size(), 2U);
    EXPECT_EQ(Lists.at(2).name, "two-five-eight");
    EXPECT_EQ(Lists.at(0).name, "x");

    const TContainersOptions Containers = containersOptionsFromJson(json(R"({"7":{"contentHeight":50},"8":3})"));
    // The value 3 under "8" is no object, yet the container is kept with default options, and
    // those defaults are written out in full.
    ASSERT_EQ(Containers.size(), 2U);
    EXPECT_EQ(Containers.at(7).contentHeight, 50);
    EXPECT_EQ(Containers.at(8), TSidebarWidgetOptions());
    EXPECT_EQ(containersOptionsToJson(Containers),
        json(R"({"7":{"contentHeight":50,"contentMaximized":true},"8":{"contentHeight":0,"contentMaximized":true}})"));
}

TEST(SidebarWidgetOptionsJson, NamedValuesAreCaseSensitiveAndFallBack)
{
    // "Fishing" is dropped for its capital letter. The ids sit in a std::set, so the output
    // follows the id order, level (2) before fishing (16), and not the order in the file.
    const TSkillsWidgetOptions Skills
        = skillsWidgetOptionsFromJson(json(R"({"invisibleProgressBars":["fishing","Fishing","level"]})"));
    EXPECT_EQ(Skills.invisibleProgressBars, std::set<int>({ 16, 2 }));
    EXPECT_EQ(skillsWidgetOptionsToJson(Skills)["invisibleProgressBars"].toArray(), QJsonArray({ "level", "fishing" }));

    // "Price" matches no name and falls back to 3, which is written back as "amount"; a bad name
    // is thus replaced on the next save.
    const TNpcTradeOptions Trade = npcTradeOptionsFromJson(json(R"({"sortFieldWhenSelling":"Price",
        "sortFieldWhenBuying":"weight"})"));
    EXPECT_EQ(Trade.sortFieldWhenSelling, 3);
    EXPECT_EQ(Trade.sortFieldWhenBuying, 2);
    EXPECT_EQ(npcTradeOptionsToJson(Trade)["sortFieldWhenSelling"].toString(), "amount");

    TSidebarOptions Sidebars;
    Sidebars.fromJson(json(R"({"bossTrackerWidgetOptions":{"sortKey":"Name"}})"));
    EXPECT_EQ(Sidebars.getBossTrackerWidgetOptions().sortKey, 0);
    Sidebars.fromJson(json(R"({"bossTrackerWidgetOptions":{"sortKey":"name"}})"));
    EXPECT_EQ(Sidebars.getBossTrackerWidgetOptions().sortKey, 1);
}

TEST(SidebarWidgetOptionsJson, EveryFormRoundTripsThroughTheStore)
{
    // The key spellings, such as "sidebarPanelsMangerOptions" and "deoptSearchWidgetOptions", are
    // part of the file format and must match the store exactly. Several sections are left partial
    // on purpose of coverage: the store has to fill in the rest.
    const QJsonObject File = json(R"({
        "sidebarPanelsMangerOptions":{"panelsOrder":["buttons","minimap"]},
        "sidebarPanelsOptions":{"minimapZoomLevel":50,"controlButtonsVisible":false,"minimizeInventory":true,
                                "combatMode":3,"chaseModeEnabled":false},
        "sidebarWidgetsMangerOptions":{"openWidgetsOrderPerSidebar":[[{"type":"vip"}]],"leftSidebarCount":1},
        "preyWidgetOptions":{"contentHeight":10,"contentMaximized":false},
        "battleListsOptions":{"4":{"battleListSortOrder":["byNameAscending","byAgeAscending"],
            "battleListFilters":["hideMonsters"],"showFilters":true,"isPartyView":true,"isPrimary":true,
            "name":"Hunt","contentHeight":80,"contentMaximized":true}},
        "skillsWidgetOptions":{"invisibleProgressBars":["stamina"],"contentHeight":1,"contentMaximized":true},
        "spellListWidgetOptions":{"showOnlyCurrentVocation":true,"showFreeSpells":false,"contentHeight":2,
                                  "contentMaximized":true},
        "vipWidgetOptions":{"vipSortOrder":["byState","byName"],"hideOfflineVips":true,"showGrouped":true},
        "bestiaryTrackerWidgetOptions":{"sortKey":"remaining","sortOrder":"descending"},
        "bossTrackerWidgetOptions":{"sortKey":"name"},
        "npcTradeOptions":{"ignoreCapacityWhenBuying":true,"sortFieldWhenBuying":"price"},
        "containersOptions":{"3":{"contentHeight":33}},
        "deoptSearchWidgetOptions":{"showLockerOnly":true},
        "imbuementTrackerWidgetOptions":{"showUsed":false}
    })");
    TSidebarOptions Sidebars;
    Sidebars.fromJson(File);
    // A second store is compared with the first, not with File, because File omits members that
    // the store writes. Loading may complete the data once, but a further load and save must
    // change nothing.
    TSidebarOptions Copy;
    Copy.fromJson(Sidebars.toJson());
    EXPECT_EQ(Copy.toJson(), Sidebars.toJson());
    const QJsonObject Written = Sidebars.toJson();
    // All 26 sections are written, although File holds only 14 of them.
    EXPECT_EQ(Written.size(), 26);
    for (const QString& Key : File.keys()) {
        for (const QString& Member : File[Key].toObject().keys()) {
            // This proves only that each member is present, not its value; for battleListsOptions
            // and containersOptions the members are the list and container ids.
            EXPECT_TRUE(Written[Key].toObject().contains(Member)) << qPrintable(Key + "." + Member);
        }
    }
    // List 4 gives all its members and is both primary and party view, so loading has nothing to
    // add or correct and it must come back unchanged.
    EXPECT_EQ(Written["battleListsOptions"].toObject()["4"], File["battleListsOptions"].toObject()["4"]);
    EXPECT_EQ(Written["vipWidgetOptions"].toObject()["vipSortOrder"], QJsonArray({ "byState", "byName" }));
    EXPECT_FALSE(Written["sidebarPanelsOptions"].toObject().contains("secureMode"));
}
