/*
 * Checks the behaviour of the TSidebarOptions store beyond its JSON form, and the purchase limit
 * for NPC trade. The store tests load or change a store and watch its signals, through QSignalSpy
 * for counts and TSignalOrder for the exact sequence. Several of them guard one rule: after a load
 * or a change to the battle lists, one list is primary and one is the party view, with 254 and 253
 * as the defaults. The purchase limit is a plain function tested from a table.
 */
#include "config/widgets/NpcTradePurchaseLimit.h"
#include "config/widgets/TNpcTradeOptions.h"
#include "config/widgets/TSidebarOptions.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/player/TGameActionSetTactics.h"

#include <QJsonDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace zarno::config;

namespace {

// The signal's name is recorded as text and its arguments are ignored. The connection has no
// context object, so it lasts as long as the store: declare the recorder after the store and let
// nothing emit once the recorder is gone.
#define RECORD_SIGNAL(Name) connect(&Options, &TSidebarOptions::Name, [this] { m_Order.push_back(#Name); })

// The order of every signal of the store while it lives.
class TSignalOrder : public QObject
{
public:
    explicit TSignalOrder(TSidebarOptions& Options)
    {
        RECORD_SIGNAL(sidebarPanelsManagerOptionsChanged);
        RECORD_SIGNAL(sidebarPanelsOptionsChanged);
        RECORD_SIGNAL(sidebarWidgetsManagerOptionsChanged);
        RECORD_SIGNAL(preyWidgetOptionsChanged);
        // This signal is emitted per list, so the id is recorded too; otherwise the order of the
        // lists could not be checked.
        connect(&Options, &TSidebarOptions::battleListWidgetOptionsChanged,
            [this](zarno::gamewindow::TBattleListID Id) { m_Order.push_back("battleList " + std::to_string(Id)); });
        RECORD_SIGNAL(skillsWidgetOptionsChanged);
        RECORD_SIGNAL(spellListWidgetOptionsChanged);
        RECORD_SIGNAL(vipWidgetOptionsChanged);
        RECORD_SIGNAL(huntingSessionAnalyserWidgetOptionsChanged);
        RECORD_SIGNAL(impactAnalyserWidgetOptionsChanged);
        RECORD_SIGNAL(damageInputAnalyserWidgetOptionsChanged);
        RECORD_SIGNAL(lootAnalyserWidgetOptionsChanged);
        RECORD_SIGNAL(wasteAnalyserWidgetOptionsChanged);
        RECORD_SIGNAL(lootTrackerWidgetOptionsChanged);
        RECORD_SIGNAL(progressAnalyserWidgetOptionsChanged);
        RECORD_SIGNAL(questTrackerWidgetOptionsChanged);
        RECORD_SIGNAL(bestiaryTrackerWidgetOptionsChanged);
        RECORD_SIGNAL(bosstiaryTrackerWidgetOptionsChanged);
        RECORD_SIGNAL(bossTrackerWidgetOptionsChanged);
        RECORD_SIGNAL(npcTradeOptionsChanged);
        RECORD_SIGNAL(optionsForAllContainersChanged);
        RECORD_SIGNAL(unjustifiedPointsWidgetOptionsChanged);
        RECORD_SIGNAL(analyticsSelectorWidgetOptionsChanged);
        RECORD_SIGNAL(depotSearchWidgetOptionsChanged);
        RECORD_SIGNAL(partyHuntAnalyserhWidgetOptionsChanged);
        RECORD_SIGNAL(imbuementTrackerWidgetOptionsChanged);
        RECORD_SIGNAL(publishGameAction);
        RECORD_SIGNAL(configurationChangedFromUserInput);
    }

    const std::vector<std::string>& order() const { return m_Order; }

private:
    std::vector<std::string> m_Order;
};

QJsonObject json(const char* Text)
{
    return QJsonDocument::fromJson(QByteArray(Text)).object();
}

// Yields null if the published action is of another type, so callers assert the pointer before
// using it. Index must be below Spy.count(), which is why the count is asserted first.
std::shared_ptr<zarno::input::TGameActionSetTactics> tacticsOf(const QSignalSpy& Spy, int Index)
{
    return std::dynamic_pointer_cast<zarno::input::TGameActionSetTactics>(
        Spy.at(Index).at(0).value<std::shared_ptr<zarno::input::IGameAction>>());
}

} // namespace

TEST(SidebarOptions, AnEmptyFileGivesTheTwoDefaultListsAndPublishesTheDefaultTactics)
{
    TSidebarOptions Options;
    // The spy has to be connected before fromJson, since the tactics are published during the
    // load.
    QSignalSpy Published(&Options, &TSidebarOptions::publishGameAction);
    Options.fromJson({});
    const TBattleListsOptions& Lists = Options.getBattleListsOptions();
    ASSERT_EQ(Lists.size(), 2U);
    EXPECT_TRUE(Lists.at(253).isPartyView);
    EXPECT_TRUE(Lists.at(254).isPrimary);
    EXPECT_EQ(Lists.at(254).contentHeight, 38);
    EXPECT_EQ(Options.getSidebarPanelsOptions(), TSidebarPanelsOptions());

    ASSERT_EQ(Published.count(), 1);
    const auto pTactics = tacticsOf(Published, 0);
    ASSERT_TRUE(pTactics);
    EXPECT_EQ(pTactics->type(), zarno::input::GAMEACTION_SetTactics);
    EXPECT_EQ(pTactics->attackMode(), 2);
    EXPECT_EQ(pTactics->chaseMode(), 1);
    EXPECT_EQ(pTactics->secureMode(), 1);
    EXPECT_EQ(pTactics->pvpMode(), 0);
}

TEST(SidebarOptions, LoadingNormalisesTheBattleLists)
{
    struct TCase
    {
        const char* Json;
        std::vector<int> Ids;
        int Primary;
        int PartyView;
    };
    // Where several lists claim a flag, the lowest id keeps it: 3 wins over 7, and 5 over 9. A
    // default list is added only for a flag that nobody holds, so the third row gains 254 but not
    // 253. One loaded list may hold both flags, as 3 does. An array in place of the object counts
    // as no lists at all.
    const TCase Cases[] {
        { R"({"battleListsOptions":{"7":{"isPrimary":true},"3":{"isPrimary":true,"isPartyView":true}}})", { 3, 7 }, 3,
            3 },
        { R"({"battleListsOptions":[]})", { 253, 254 }, 254, 253 },
        { R"({"battleListsOptions":{"5":{"isPartyView":true},"9":{"isPartyView":true}}})", { 5, 9, 254 }, 254, 5 },
    };
    for (const TCase& Case : Cases) {
        TSidebarOptions Options;
        Options.fromJson(json(Case.Json));
        std::vector<int> Ids;
        // No list id is negative, so -1 means "none found yet", and the checks in the loop fail on
        // a second list with the same flag.
        int Primary = -1;
        int PartyView = -1;
        for (const auto& [Id, List] : Options.getBattleListsOptions()) {
            Ids.push_back(Id);
            if (List.isPrimary) {
                EXPECT_EQ(Primary, -1) << Case.Json;
                Primary = Id;
            }
            if (List.isPartyView) {
                EXPECT_EQ(PartyView, -1) << Case.Json;
                PartyView = Id;
            }
        }
        EXPECT_EQ(Ids, Case.Ids) << Case.Json;
        EXPECT_EQ(Primary, Case.Primary) << Case.Json;
        EXPECT_EQ(PartyView, Case.PartyView) << Case.Json;
    }
}

TEST(SidebarOptions, ALoadEmitsTheGroupSignalsInOrderButNotTheUserChange)
{
    TSidebarOptions Options;
    TSignalOrder Signals(Options);
    Options.fromJson({});
    // The whole sequence is compared, so an extra signal fails the test as well as a missing or
    // moved one. The tactics come before the group signals. The damage input analyser, boss
    // tracker and imbuement tracker signals are recorded but not expected on a load, and neither
    // is configurationChangedFromUserInput.
    const std::vector<std::string> Expected { "publishGameAction", "sidebarPanelsManagerOptionsChanged",
        "sidebarPanelsOptionsChanged", "sidebarWidgetsManagerOptionsChanged", "preyWidgetOptionsChanged",
        "battleList 253", "battleList 254", "skillsWidgetOptionsChanged", "spellListWidgetOptionsChanged",
        "vipWidgetOptionsChanged", "huntingSessionAnalyserWidgetOptionsChanged", "impactAnalyserWidgetOptionsChanged",
        "lootAnalyserWidgetOptionsChanged", "wasteAnalyserWidgetOptionsChanged", "lootTrackerWidgetOptionsChanged",
        "progressAnalyserWidgetOptionsChanged", "questTrackerWidgetOptionsChanged",
        "bestiaryTrackerWidgetOptionsChanged", "bosstiaryTrackerWidgetOptionsChanged", "npcTradeOptionsChanged",
        "optionsForAllContainersChanged", "unjustifiedPointsWidgetOptionsChanged",
        "analyticsSelectorWidgetOptionsChanged", "depotSearchWidgetOptionsChanged",
        "partyHuntAnalyserhWidgetOptionsChanged" };
    EXPECT_EQ(Signals.order(), Expected);
}

TEST(SidebarOptions, SettersEmitOnlyForRealChanges)
{
    TSidebarOptions Options;
    QSignalSpy PanelsChanged(&Options, &TSidebarOptions::sidebarPanelsOptionsChanged);
    QSignalSpy UserChanged(&Options, &TSidebarOptions::configurationChangedFromUserInput);

    TSidebarPanelsOptions Panels = Options.getSidebarPanelsOptions();
    // Changes to pvpMode and secureMode alone do not count as a change of the panel options, so
    // neither signal may fire.
    Panels.pvpMode = 3;
    Panels.secureMode = false;
    Options.setSidebarPanelsOptions(Panels);
    EXPECT_EQ(PanelsChanged.count(), 0);
    EXPECT_EQ(UserChanged.count(), 0);

    Panels.controlButtonsVisible = false;
    Options.setSidebarPanelsOptions(Panels);
    EXPECT_EQ(PanelsChanged.count(), 1);
    EXPECT_EQ(UserChanged.count(), 1);

    // One list stored as it was still counts as the user's doing.
    QSignalSpy ListChanged(&Options, &TSidebarOptions::battleListWidgetOptionsChanged);
    Options.setBattleListOptions(254, Options.getBattleListsOptions().at(254));
    EXPECT_EQ(ListChanged.count(), 1);
    EXPECT_EQ(UserChanged.count(), 2);

    // Unlike the setter for one list, replacing the whole map with an equal one emits nothing, so
    // the count stays at 1.
    Options.setBattleListsOptions(Options.getBattleListsOptions());
    EXPECT_EQ(ListChanged.count(), 1);
}

TEST(SidebarOptions, RemovingOrReplacingListsKeepsAPrimaryList)
{
    TSidebarOptions Options;
    // 254 is the primary list of a store that has loaded nothing, so removing it forces the store
    // to provide another primary.
    Options.removeBattleListOptions(254);
    EXPECT_TRUE(Options.getPrimaryBattleListOptions().isPrimary);

    TBattleListsOptions WithoutPrimary;
    WithoutPrimary[12].name = "Hunt";
    Options.setBattleListsOptions(WithoutPrimary);
    EXPECT_NO_THROW(Options.makePrimaryBattleList(12));
    EXPECT_EQ(Options.getBattleListsOptions().size(), 2U); // 12 is primary now, 253 the party view
    EXPECT_TRUE(Options.getBattleListsOptions().at(12).isPrimary);
}

TEST(SidebarOptions, MakingThePrimaryListThePartyViewMovesThePrimaryTo254)
{
    TSidebarOptions Options;
    // Nothing has set up list 9 before, so making it primary must also create it.
    Options.makePrimaryBattleList(9);
    ASSERT_TRUE(Options.getBattleListsOptions().at(9).isPrimary);

    // Here the two flags are kept apart, unlike on a load: 9 gives up the primary flag when it
    // becomes the party view, 254 takes it over, and the default party view 253 disappears.
    Options.makePartyViewBattleList(9);
    const TBattleListsOptions& Lists = Options.getBattleListsOptions();
    EXPECT_TRUE(Lists.at(9).isPartyView);
    EXPECT_FALSE(Lists.at(9).isPrimary);
    EXPECT_TRUE(Lists.at(254).isPrimary);
    EXPECT_EQ(Lists.count(253), 0U);
}

TEST(SidebarOptions, SelectingASortCriterionAddsAgeAscending)
{
    TBattleListOptions Options;
    // The chosen key comes first and byAgeAscending (0) follows, even when it is the chosen key
    // itself, hence 0, 0. byNameAscending is 6 and gives 6, 0.
    Options.selectSortCriterion(EBattleListWidgetSortKey::byAgeAscending);
    EXPECT_EQ(Options.battleListSortOrder, QList<int>({ 0, 0 }));
    Options.selectSortCriterion(EBattleListWidgetSortKey::byNameAscending);
    EXPECT_EQ(Options.battleListSortOrder, QList<int>({ 6, 0 }));

    TSidebarWidgetsManagerOptions Layout;
    // With no sidebar left, appendOpenWidget has to create one before it can place the widget.
    Layout.openWidgetsOrderPerSidebar.clear();
    Layout.appendOpenWidget(8, 2);
    EXPECT_EQ(Layout.openWidgetsOrderPerSidebar.size(), 1);
    EXPECT_EQ(Layout.openWidgetsOrderPerSidebar.first().first(), TSidebarWidgetsManagerOptions::TOpenWidget(8, 2));
}

TEST(NpcTradePurchaseLimit, LimitsByMoneyCapacityAndTradeMaximum)
{
    struct TCase
    {
        const char* Name;
        // Filled by position: money, capacity, price, weight, whether the ware stacks, and whether
        // it is paid in gold. Reordering the fields would silently change the meaning of every
        // row.
        TPurchaseLimitInput Input;
        bool Bags;
        bool IgnoreCapacity;
        uint32_t Expected;
    };
    // The rows fit a bag price of 20, with 20 items to a bag, or 2000 if the ware stacks. With
    // 1000 gold at price 10, a full bag costs 20 + 200 = 220; four cost 880, and the remaining 120
    // buys a fifth bag and ten items: 90. With 30000 gold, one full bag costs 20020, and 9980 - 20
    // = 9960 buys 996 more: 2996. The result is capped at 100, or 10000 for stacking wares. A
    // price of 0 must not end in a division, and 4000000000 * 2000 needs 64 bits.
    const TCase Cases[] {
        { "four bags, a fifth and ten more", { 1000, 0, 10, 0, false, true }, true, true, 90 },
        { "same without bags", { 1000, 0, 10, 0, false, true }, false, true, 100 },
        { "bags only for gold", { 1000, 0, 10, 0, false, false }, true, true, 100 },
        { "stacking ware held to the trade maximum", { 50000, 0, 1, 0, true, true }, true, true, 10000 },
        { "stacking ware limited by money", { 30000, 0, 10, 0, true, true }, true, true, 2996 },
        { "weightless ware is not limited by capacity", { 1000, 0, 1, 0, false, true }, false, false, 100 },
        { "capacity without bags", { 1000000, 250, 1, 100, false, true }, false, false, 2 },
        { "one bag by capacity, no room for a second bag", { 1000000, 3900, 1, 100, false, true }, true, false, 20 },
        { "a bag and two more by capacity", { 1000000, 5800, 1, 100, false, true }, true, false, 22 },
        { "free ware without bags", { 0, 0, 0, 0, true, true }, false, true, 10000 },
        { "free ware, but no money for its bag", { 0, 0, 0, 0, true, true }, true, true, 0 },
        { "free ware, money for three bags", { 60, 0, 0, 0, true, true }, true, true, 6000 },
        { "free ware, money for five bags", { 100, 0, 0, 0, true, true }, true, true, 10000 },
        { "price times 2000 beyond 32 bits", { 100000000000ULL, 0, 4000000000U, 0, true, true }, true, true, 24 },
        { "no money at all", { 0, 0, 5, 0, false, true }, true, true, 0 },
    };
    for (const TCase& Case : Cases) {
        TNpcTradeOptions Options;
        Options.purchaseShoppingBagWhenBuying = Case.Bags;
        // When capacity counts, bags use it up too. A bag weight of 1800 fits both rows: 5800 less
        // a full bag (1800 + 2000) and a second bag (1800) leaves 200, or two more items, while
        // 3900 leaves 100 after the first bag, too little for another.
        Options.ignoreCapacityWhenBuying = Case.IgnoreCapacity;
        EXPECT_EQ(calculatePurchaseLimit(Case.Input, Options), Case.Expected) << Case.Name;
    }
}
