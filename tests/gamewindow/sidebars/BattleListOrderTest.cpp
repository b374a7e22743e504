/*
 * Checks how battle list rows are filtered and ordered, and how target cycling and tutorial
 * markers work on them. A fixed table of creatures fills a creature storage, and the tests script
 * draw commands that refer to it by id, with id 9 left out of the storage as an unknown creature.
 * Sorting and filtering are tested along two routes: the handler's static functions, which change
 * a vector in place, and the proxy, which sits on a data model. The two differ on purpose in the
 * expectations: the handler's filter drops an unknown creature, while the proxy shows it.
 */
#include "TWidgetTestSession.h"

#include "config/widgets/TSidebarOptions.h"
#include "worldmap/TBattleListGameActionHandler.h"
#include "worldmap/TBattleListRenderProvider.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "gamewindow/sidebars/TBattleListDataModel.h"
#include "gamewindow/sidebars/TBattleListDataModelSortFilterProxy.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionAddGUITutorialMarker.h"
#include "gameactions/actions/client/TGameActionRemoveAllTutorialMarkers.h"
#include "gameactions/actions/player/TGameActionAttackNextTarget.h"
#include "gameactions/actions/player/TGameActionAttackPreviousTarget.h"
#include "gameactions/actions/player/TGameActionCreature.h"
#include "gameactions/contexts/TLocationBattleListGameActionContext.h"
#include "gameactions/contexts/TLocationWorldMapGameActionContext.h"
#include "gameactions/contexts/TObjectCreatureGameActionContext.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

#include <memory>
#include <vector>

using zarno::creatures::TBattleListDrawCommand;
using zarno::creatures::TBattleListGameActionHandler;
using zarno::creatures::TCreature;
using zarno::gamewindow::TBattleListDataModel;
using zarno::gamewindow::TBattleListDataModelSortFilterProxy;

namespace {

// The creatures around the player: players of each vocation, monsters, an NPC, a summon, party members and guild
// relations. Row values (name, order of becoming visible, distance, health) are set per row below.
struct TBattleListCreature
{
    quint32 id;
    quint8 type;
    quint8 vocation;
    // Passed to setPlayerKillerFlag. Filter key 7 hides a player whose value is 0, but leaves a
    // monster, NPC or summon with 0 alone.
    quint8 skull;
    // Passed to setPartyFlag. The table's values 3 and 5 both count as membership for filter key 8
    // and for the party view; 0 does not.
    quint8 party;
    // Passed to setGuildFlag. Filter key 10 hides the table's values 1 and 4 and keeps 0.
    quint8 guild;
};

// The tests name these creatures by id, so a changed entry changes expected lists further down.
// The entries tell similar filters apart: 3 and 4 differ in vocation, 3 and 6 share the party but
// not the type, and 2 and 4 carry the two guild relations.
const TBattleListCreature BattleListCreatures[] = {
    { 1, TCreature::CREATURE_TYPE_PLAYER, 1, 0, 0, 0 }, // a knight without skull
    { 2, TCreature::CREATURE_TYPE_PLAYER, 2, 3, 0, 1 }, // a skulled paladin of the own guild
    { 3, TCreature::CREATURE_TYPE_PLAYER, 3, 0, 3, 0 }, // a sorcerer of the party
    { 4, TCreature::CREATURE_TYPE_PLAYER, 4, 0, 0, 4 }, // a druid, guild relation 4
    { 5, TCreature::CREATURE_TYPE_MONSTER, 0, 0, 0, 0 },
    { 6, TCreature::CREATURE_TYPE_MONSTER, 0, 0, 5, 0 }, // a monster counted into the party
    { 7, TCreature::CREATURE_TYPE_NPC, 0, 0, 0, 0 },
    { 8, TCreature::CREATURE_TYPE_PLAYERSUMMON, 0, 0, 0, 0 },
};

// Builds new creatures and a new storage on each call, so a test that sets an attack target cannot
// affect another one.
std::shared_ptr<zarno::creatures::TCreatureStorage> battleListCreatureStorage()
{
    auto pStorage = std::make_shared<zarno::creatures::TCreatureStorage>();
    for (const auto& Entry : BattleListCreatures) {
        auto pCreature = TCreature::create(Entry.id);
        pCreature->setType(Entry.type);
        pCreature->setVocation(Entry.vocation);
        pCreature->setPlayerKillerFlag(Entry.skull);
        pCreature->setPartyFlag(Entry.party);
        pCreature->setGuildFlag(Entry.guild);
        pStorage->addCreature(pCreature);
    }
    return pStorage;
}

// The defaults make rows tie on order of becoming visible, distance and health, so a test passes
// just the values its sort keys look at.
TBattleListDrawCommand battleListOrderRow(
    quint32 Id, const QString& Name, quint32 VisibleOrder = 0, quint32 Distance = 0, float Health = 1.0F)
{
    TBattleListDrawCommand Row;
    Row.creatureID = Id;
    Row.creatureName = Name;
    Row.creatureBecomesVisibleOrder = VisibleOrder;
    Row.distanceToPlayer = Distance;
    Row.healthProgressbarPercent = Health;
    // A normal list's proxy hides rows outside the viewport, so rows start inside it and a test
    // clears the flag where it wants the opposite.
    Row.isInViewport = true;
    return Row;
}

// Reduces rows to their ids in the given order, so that one comparison covers both which rows are
// left and how they are sorted.
std::vector<quint32> battleListIdsOf(const std::vector<TBattleListDrawCommand>& Rows)
{
    std::vector<quint32> Ids;
    for (const auto& Row : Rows) {
        Ids.push_back(Row.creatureID);
    }
    return Ids;
}

// The other options keep their defaults. The proxy test relies on that: applying the result of
// this function after a party view brings back a normal list.
zarno::config::TBattleListOptions battleListOptions(QList<int> SortKeys, QList<int> FilterKeys)
{
    zarno::config::TBattleListOptions Options;
    Options.battleListSortOrder = std::move(SortKeys);
    Options.battleListFilters = std::move(FilterKeys);
    return Options;
}

// Draw commands as the session's provider would build them, without a map: the test scripts the rows.
class TScriptedBattleListRenderProvider : public zarno::creatures::TBattleListRenderProvider
{
public:
    // The base gets null for its three dependencies, which works here because the override below
    // replaces the row building. The base still keeps the tutorial markers that the last test
    // reads through tutorialMarkerIDs.
    TScriptedBattleListRenderProvider()
        : zarno::creatures::TBattleListRenderProvider(nullptr, nullptr, nullptr)
    {
    }
    // Returns a copy, so whatever a caller filters or sorts leaves the scripted rows as the test
    // set them.
    std::vector<TBattleListDrawCommand> getDrawCommands() override { return rows; }

    std::vector<TBattleListDrawCommand> rows;
};

// A widget session that also has the creatures.
class TBattleListOrderSession : public gamewindowtest::TWidgetTestSession
{
public:
    std::shared_ptr<zarno::creatures::TCreatureStorage> getCreatureStorage() const override { return pCreatures; }

    std::shared_ptr<zarno::creatures::TCreatureStorage> pCreatures = battleListCreatureStorage();
};

} // namespace

// The sort keys and filter keys over one set of rows; ids are what is left, in order.
TEST(BattleListOrderTest, FilterAndSortKeysGiveTheListsOrder)
{
    // The filter looks up type, vocation and flags here by creature id; the draw commands
    // themselves carry none of them.
    const auto pCreatures = battleListCreatureStorage();
    // Ids 1 to 8 as above; 9 is a creature the storage does not know.
    const std::vector<TBattleListDrawCommand> Rows {
        battleListOrderRow(1, "Moss", 5, 3, 0.5F),
        battleListOrderRow(2, "Zed", 2, 1, 0.9F),
        battleListOrderRow(3, "Moss", 1, 4, 0.5F),
        battleListOrderRow(4, "ada", 7, 2, 0.2F),
        battleListOrderRow(5, "Mos", 3, 1, 0.7F),
        battleListOrderRow(6, "bog toad", 8, 6, 0.1F),
        battleListOrderRow(7, "Warden", 4, 5, 1.0F),
        battleListOrderRow(8, "ember imp", 6, 2, 0.3F),
        battleListOrderRow(9, "stranger", 9, 9, 0.4F),
    };
    const struct
    {
        // Filter keys name what is hidden, so the expected list of a filter case is what remains.
        // With several sort keys a later one decides between rows that tie on the earlier ones:
        // with { 2, 4 } ids 2 and 5 are both at distance 1, and 5 comes first because 0.7 is below
        // 0.9. With { 2 } alone they keep their incoming order.
        const char* name;
        QList<int> sortKeys;
        QList<int> filterKeys;
        std::vector<quint32> expected;
    } Cases[] = {
        { "no keys keep the incoming order, the unknown creature goes", {}, {}, { 1, 2, 3, 4, 5, 6, 7, 8 } },
        { "a sort key out of range is passed over", { 8 }, {}, { 1, 2, 3, 4, 5, 6, 7, 8 } },
        { "age ascending", { 0 }, {}, { 3, 2, 5, 7, 1, 8, 4, 6 } },
        { "age descending", { 1 }, {}, { 6, 4, 8, 1, 7, 5, 2, 3 } },
        { "equal names by becoming visible, upper case first, a prefix first", { 6, 0 }, {},
            { 5, 3, 1, 7, 2, 4, 6, 8 } },
        { "name descending", { 7 }, {}, { 8, 6, 4, 2, 7, 1, 3, 5 } },
        { "distance twice is distance once", { 2, 2 }, {}, { 2, 5, 4, 8, 1, 3, 7, 6 } },
        { "distance then hit points", { 2, 4 }, {}, { 5, 2, 4, 8, 1, 3, 7, 6 } },
        { "hit points descending keeps ties in their order", { 5 }, {}, { 7, 2, 5, 1, 3, 8, 4, 6 } },
        { "knights hidden, not monsters", {}, { 1 }, { 2, 3, 4, 5, 6, 7, 8 } },
        { "the druid key hides vocation 4, not 3", {}, { 3 }, { 1, 2, 3, 5, 6, 7, 8 } },
        { "the sorcerer key hides vocation 3", {}, { 4 }, { 1, 2, 4, 5, 6, 7, 8 } },
        { "players", {}, { 0 }, { 5, 6, 7, 8 } },
        { "NPCs", {}, { 5 }, { 1, 2, 3, 4, 5, 6, 8 } },
        { "players without a skull", {}, { 7 }, { 2, 5, 6, 7, 8 } },
        { "party members whatever their type", {}, { 8 }, { 1, 2, 4, 5, 7, 8 } },
        { "summons", {}, { 9 }, { 1, 2, 3, 4, 5, 6, 7 } },
        { "guild relations 1 and 4", {}, { 10 }, { 1, 3, 5, 6, 7, 8 } },
        { "a filter key out of range is passed over", {}, { 12, 6 }, { 1, 2, 3, 4, 7, 8 } },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.name);
        // Both functions change the vector they are given, so each case works on its own copy of
        // the rows.
        auto Result = Rows;
        const auto Options = battleListOptions(Case.sortKeys, Case.filterKeys);
        // Runs even with no filter keys, and that is what removes id 9 from each expected list:
        // the storage does not know it.
        TBattleListGameActionHandler::filterDrawCommands(Result, Options, *pCreatures);
        // Ties must keep their incoming order. Key 7 shows it: the two rows named Moss stay 1
        // before 3 although the direction is descending.
        TBattleListGameActionHandler::sortDrawCommands(Result, Options);
        EXPECT_EQ(battleListIdsOf(Result), Case.expected);
    }
}

// What each list's proxy shows: the party view its members wherever they are, a normal list the creatures in view;
// rows equal on every key by ascending id; without a session every row.
TEST(BattleListOrderTest, TheProxyShowsWhatItsListShowsInItsOrder)
{
    TBattleListDataModel Model;
    TBattleListDataModelSortFilterProxy Proxy;
    // Checks the proxy's signals and indexes during each later change of session, options or rows,
    // and aborts at the first inconsistency.
    QAbstractItemModelTester Tester(&Proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    Proxy.setSourceModel(&Model);
    // Reads through the proxy's own rows and the id role, as a view would, so the result shows
    // filtering and sorting together.
    const auto proxyIds = [&Proxy]() {
        std::vector<quint32> Ids;
        for (int Row = 0; Row < Proxy.rowCount(); ++Row) {
            Ids.push_back(Proxy.index(Row, 0).data(TBattleListDataModel::CreatureIdRole).toUInt());
        }
        return Ids;
    };

    // Creature 3 is in the party and 5 is not. With both out of view, the party view can be told
    // from a normal list: it brings back 3 but not 5.
    auto OutOfView = battleListOrderRow(3, "Moss", 4);
    OutOfView.isInViewport = false;
    auto MonsterOutOfView = battleListOrderRow(5, "Mos", 4);
    MonsterOutOfView.isInViewport = false;
    // The rows share the visible order 4 and arrive as 1, 2, 3, 6, 5, 9. The ascending ids
    // expected below therefore come from the tie rule, not from the incoming order.
    Model.updateDrawCommands({ battleListOrderRow(1, "Moss", 4), battleListOrderRow(2, "Zed", 4), OutOfView,
        battleListOrderRow(6, "bog toad", 4), MonsterOutOfView, battleListOrderRow(9, "stranger", 4) });
    EXPECT_EQ(proxyIds(), (std::vector<quint32> { 1, 2, 3, 5, 6, 9 })) << "without a session every row shows";

    const auto pSession = std::make_shared<TBattleListOrderSession>();
    // With a session the viewport rule starts to apply, which removes 3 and 5.
    Proxy.setGameSession(pSession);
    EXPECT_EQ(proxyIds(), (std::vector<quint32> { 1, 2, 6, 9 })) << "a creature the storage does not know shows";

    auto PartyView = battleListOptions({ 0 }, {});
    PartyView.isPartyView = true;
    // Party membership now replaces the viewport as the condition: 3 returns, 6 stays and 1 and 2
    // go. The unknown 9 still shows.
    Proxy.setBattleListWidgetOptions(PartyView);
    EXPECT_EQ(proxyIds(), (std::vector<quint32> { 3, 6, 9 })) << "party members in and out of view";

    // These options are no party view, so 3 is hidden again for being out of view, and key 6 hides
    // monster 6. By name Moss, Zed and stranger follow, upper case before lower case.
    Proxy.setBattleListWidgetOptions(battleListOptions({ 6 }, { 6 }));
    EXPECT_EQ(proxyIds(), (std::vector<quint32> { 1, 2, 9 })) << "by name, monsters hidden";

    // A row that changes its sort value moves; one that leaves the view goes.
    auto Zed = battleListOrderRow(2, "Ada", 4);
    // The new name puts creature 2 in front of Moss without any change of options, so the proxy
    // has to sort again on changed data. Row 9 is missing from this update and must disappear.
    Model.updateDrawCommands({ battleListOrderRow(1, "Moss", 4), Zed, OutOfView, battleListOrderRow(6, "bog toad", 4),
        MonsterOutOfView });
    EXPECT_EQ(proxyIds(), (std::vector<quint32> { 2, 1 }));
}

namespace {

// Target cycling over scripted rows of the primary list.
class BattleListTargetCyclingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Loads the options from the JSON of a default instance. The first cycling test sets no
        // keys and so depends on the primary list and the sort order these defaults contain.
        m_pOptions->fromJson(zarno::config::TSidebarOptions().toJson());
        QObject::connect(&m_Handler, &TBattleListGameActionHandler::publishGameAction,
            [this](std::shared_ptr<zarno::input::IGameAction> pAction) { m_Published.push_back(pAction); });
    }

    // Works on a copy of the lists and writes it back as a whole, because changing the copy alone
    // would not reach the options. Lists that are not primary stay as they are.
    void setPrimaryKeys(QList<int> SortKeys, QList<int> FilterKeys)
    {
        auto Lists = m_pOptions->getBattleListsOptions();
        for (auto& Entry : Lists) {
            if (Entry.second.isPrimary) {
                Entry.second.battleListSortOrder = SortKeys;
                Entry.second.battleListFilters = FilterKeys;
            }
        }
        m_pOptions->setBattleListsOptions(Lists);
    }

    // The creature the action attacked, 0 when nothing was published.
    quint32 attack(bool Previous)
    {
        // Dropping earlier actions ties the result to this call alone. The handler publishes
        // before handleGameAction returns, so no event loop is needed.
        m_Published.clear();
        if (Previous) {
            m_Handler.handleGameAction(std::make_shared<zarno::input::TGameActionAttackPreviousTarget>());
        } else {
            m_Handler.handleGameAction(std::make_shared<zarno::input::TGameActionAttackNextTarget>());
        }
        if (m_Published.empty()) {
            return 0;
        }
        EXPECT_EQ(m_Published.size(), 1U);
        EXPECT_EQ(m_Published[0]->type(), zarno::input::GAMEACTION_Attack);
        const auto* pAttack = dynamic_cast<const zarno::input::TGameActionCreature*>(m_Published[0].get());
        // An action of another class also gives 0, in addition to the failed type check above.
        return pAttack ? quint32(pAttack->creatureId()) : 0;
    }

    std::shared_ptr<zarno::config::TSidebarOptions> m_pOptions = std::make_shared<zarno::config::TSidebarOptions>();
    std::shared_ptr<zarno::creatures::TCreatureStorage> m_pCreatures = battleListCreatureStorage();
    std::shared_ptr<TScriptedBattleListRenderProvider> m_pProvider = std::make_shared<TScriptedBattleListRenderProvider>();
    // Has to stay below the options, creatures and provider: members are initialised in the order
    // of their declaration, and the handler is built from these three.
    TBattleListGameActionHandler m_Handler { m_pOptions, m_pCreatures, m_pProvider };
    std::vector<std::shared_ptr<zarno::input::IGameAction>> m_Published;
};

} // namespace

TEST_F(BattleListTargetCyclingTest, NextAndPreviousWalkThePrimaryListsOrderAndWrapAround)
{
    // Primary order by becoming visible: A = 5, B = 1, C = 6; the NPC 7 comes between B and C.
    auto OutOfView = battleListOrderRow(6, "C", 4);
    OutOfView.isInViewport = false;
    // Sorted by visible order the rows are 5, 1, 7, 6. From target 1 the next row is NPC 7, so the
    // walk goes on to 6, although that one is out of view.
    m_pProvider->rows = { battleListOrderRow(1, "B", 2), battleListOrderRow(5, "A", 1), OutOfView,
        battleListOrderRow(7, "Warden", 3) };
    const struct
    {
        const char* name;
        quint32 target;
        bool previous;
        quint32 expected;
    } Cases[] = {
        { "target B, next: C (the NPC is skipped, out of view counts)", 1, false, 6 },
        { "target B, previous: A", 1, true, 5 },
        { "target C, next wraps to A", 6, false, 5 },
        { "target A, previous wraps to C", 5, true, 6 },
        { "no target, next: the first", 0, false, 5 },
        { "no target, previous: the last that is no NPC", 0, true, 6 },
        { "a target not in the list counts as none", 4, false, 5 },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.name);
        // Target 0 stands for no target. Creature 4 exists in the storage but not in the rows, and
        // is treated the same way.
        m_pCreatures->setAttackTargetID(Case.target);
        EXPECT_EQ(attack(Case.previous), Case.expected);
    }
}

TEST_F(BattleListTargetCyclingTest, HiddenCreaturesNPCsAndTheTargetAloneAreNeverChosen)
{
    m_pProvider->rows = { battleListOrderRow(1, "Moss", 1), battleListOrderRow(5, "Mos", 2),
        battleListOrderRow(7, "Warden", 3) };
    // Key 0 in the second list hides players, so of the rows 1, 5 and 7 the monster 5 is the one
    // possible target.
    setPrimaryKeys({ 0 }, { 0 });
    m_pCreatures->setAttackTargetID(0);
    EXPECT_EQ(attack(false), 5U) << "the player is hidden by the primary list's filter";
    // With 5 already attacked, a full round meets nothing else to attack. The handler then
    // publishes nothing instead of attacking the same creature again.
    m_pCreatures->setAttackTargetID(5);
    EXPECT_EQ(attack(false), 0U) << "only the target itself is left";
    EXPECT_EQ(attack(true), 0U);

    m_pProvider->rows = { battleListOrderRow(7, "Warden", 3), battleListOrderRow(9, "stranger", 4) };
    m_pCreatures->setAttackTargetID(0);
    EXPECT_EQ(attack(false), 0U) << "NPCs and unknown creatures are never attacked";
    m_pProvider->rows.clear();
    // An empty list must end the search at once and also publish nothing.
    EXPECT_EQ(attack(true), 0U);
}

TEST_F(BattleListTargetCyclingTest, TutorialMarkersGoOnBattleListCreaturesOnly)
{
    using namespace zarno::input;
    const auto mark = [this](std::shared_ptr<IGameActionContext> pLocation, std::shared_ptr<IGameActionContext> pObject,
                          int Marker) {
        m_Handler.handleGameAction(std::make_shared<TGameActionAddGUITutorialMarker>(pLocation, pObject, Marker));
    };
    const auto pList = std::make_shared<TLocationBattleListGameActionContext>();
    // The second marker on creature 5 replaces the first, so 4 is what remains. The two calls
    // after it are ignored: one location is the world map, and one has no object.
    mark(pList, std::make_shared<TObjectCreatureGameActionContext>(5), 3);
    mark(pList, std::make_shared<TObjectCreatureGameActionContext>(5), 4);
    mark(std::make_shared<TLocationWorldMapGameActionContext>(), std::make_shared<TObjectCreatureGameActionContext>(6), 7);
    mark(pList, nullptr, 8);
    EXPECT_EQ(m_pProvider->tutorialMarkerIDs(), (std::map<zarno::creatures::TCreatureID, qint32> { { 5, 4 } }));

    m_Handler.handleGameAction(std::make_shared<TGameActionRemoveAllTutorialMarkers>());
    EXPECT_TRUE(m_pProvider->tutorialMarkerIDs().empty());
}
