/*
 * Tests the two team finder pages, for assembling a team and for joining one, and the activity
 * list both rely on. The pages run against a real storage and protocol handler held by the test
 * session. Input goes in through the pages' controllers or straight into the storage, and results
 * are read from the models and from spies on the handler's outgoing signals. Showing a page
 * already sends a request, so the fixtures show it first and clear the spy afterwards. The
 * activity list tests need neither page nor session.
 */
#include "MenuEntries.h"
#include "TWidgetTestSession.h"
#include "TeamFinderMapData.h"

#include "creatures/TCreature.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gamewindow/teamfinder/TActivity.h"
#include "gamewindow/teamfinder/TTeamAssemblePageController.h"
#include "gamewindow/teamfinder/TTeamJoinPageController.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "player/TPlayerData.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "protobuf/ProtocolMetaTypes.h"
#include "support/TScopedClientLocale.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameclient_features_metatypes.h"
#include "protobuf/payload_social.pb.h"
#include "client/RegisterQmlTypes.h"
#include "support/TManualClock.h"
#include "teamfinder/TTeamFinderProtocolMessageHandler.h"
#include "teamfinder/TTeamFinderStorage.h"
#include "teamfinder/TTeamfinderActivityNameResolver.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace {

namespace protocol = zarno::protobuf::protocol;
namespace tf = zarno::teamfinder;
using zarno::gamewindow::TContextMenuController;
using zarno::gamewindow::TTeamAssemblePageController;
using zarno::gamewindow::TTeamJoinPageController;

// A session whose team finder is real and whose player is a level 45 paladin named Orrin Talvesk.
class TTeamFinderTestSession : public gamewindowtest::TWidgetTestSession
{
public:
    // The base constructor has already made the player data, but the creature is created here. Its
    // name decides who counts as leader, and level 45 and vocation 2 become the join page's first
    // filters.
    TTeamFinderTestSession()
    {
        pPlayerCreature = std::make_shared<zarno::creatures::TCreature>(1);
        pPlayerCreature->setName(QStringLiteral("Orrin Talvesk"));
        pPlayerData->setLevel(45);
        pPlayerData->setVocation(2);
    }

    std::shared_ptr<tf::TTeamFinderStorage> getTeamFinderStorage() const override { return pTeamFinderStorage; }
    std::shared_ptr<tf::TTeamFinderProtocolMessageHandler> getTeamFinderProtocolMessageHandler() const override
    {
        return pTeamFinderHandler;
    }

    // Must stay declared above the handler, whose initialiser takes this pointer; members are
    // initialised in the order of declaration.
    std::shared_ptr<tf::TTeamFinderStorage> pTeamFinderStorage = std::make_shared<tf::TTeamFinderStorage>();
    std::shared_ptr<tf::TTeamFinderProtocolMessageHandler> pTeamFinderHandler
        = std::make_shared<tf::TTeamFinderProtocolMessageHandler>(pTeamFinderStorage);
};

// Holds what both pages need: menu, session, premium time, spies, engine and window. The pages
// themselves belong to the derived fixtures, so a test can also start from here and build its own
// page.
class TeamFinderPagesTest : public ::testing::Test
{
protected:
    // Runs once for each suite built on this fixture, so the registrations are repeated within one
    // process.
    static void SetUpTestSuite()
    {
        zarno::qmlcomponents::registerQmlTypes();
        protocol::registerProtocolMetaTypes();
    }

    void SetUp() override
    {
        // The pages are handed no menu, so they find it through this static instance. TearDown
        // clears it again to keep one test's menu from the next.
        TContextMenuController::setInstance(m_pMenu);
        m_Window.resize(800, 600);
        m_pPremium->setPremiumTime(true, 0);
    }
    void TearDown() override { TContextMenuController::setInstance(nullptr); }

    // Unpacks the first argument of each recorded signal, oldest first. The result is a copy:
    // messages sent later need another call.
    std::vector<protocol::GameclientMessageTeamFinderAssembleTeam> assembleMessages() const
    {
        std::vector<protocol::GameclientMessageTeamFinderAssembleTeam> Sent;
        for (const auto& Arguments : m_AssembleSpy) {
            Sent.push_back(Arguments.at(0).value<protocol::GameclientMessageTeamFinderAssembleTeam>());
        }
        return Sent;
    }

    // Times in a fixed zone with daylight-saving time; the machine's zone again after each test.
    testsupport::TScopedClientLocale m_ClientLocale { "Europe/Berlin" };
    std::shared_ptr<TContextMenuController> m_pMenu = std::make_shared<TContextMenuController>();
    // Declared above the spies because their initialisers fetch the handler from it.
    std::shared_ptr<TTeamFinderTestSession> m_pSession = std::make_shared<TTeamFinderTestSession>();
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremium
        = std::make_shared<zarno::game::TPremiumTimeStorage>(std::make_shared<testsupport::TManualClock>());
    // Attached while the fixture is built, before any page exists, so the request a page sends on
    // showing is recorded as well.
    QSignalSpy m_AssembleSpy { m_pSession->pTeamFinderHandler.get(),
        &tf::TTeamFinderProtocolMessageHandler::sendTeamFinderAssembleTeam };
    QSignalSpy m_JoinSpy { m_pSession->pTeamFinderHandler.get(),
        &tf::TTeamFinderProtocolMessageHandler::sendTeamFinderJoinTeam };
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
};

// Brings up a shown assemble page with session, premium time and map data, and an empty spy, so a
// test counts just the messages it causes itself.
class TeamAssemblePageTest : public TeamFinderPagesTest
{
protected:
    void SetUp() override
    {
        TeamFinderPagesTest::SetUp();
        m_Page.connectToGameSession(m_pSession);
        m_Page.setPremiumTimeStorage(m_pPremium);
        m_Page.setMapStaticDataStorage(gamewindowtest::teamFinderMapData());
        // Sends the request for the own team, which the next line drops from the spy.
        m_Page.showDialogTab();
        m_AssembleSpy.clear();
    }

    // The row of the activity list that shows the hunt of the whole area Westerfold.
    int westerfoldRow()
    {
        auto& List = m_Page.activityList();
        for (int Row = 0; Row < List.rowCount(); ++Row) {
            // The whole name must match, so the row of Westerfold Docks is passed over. Looking
            // the row up by name keeps the tests free of its position.
            if (List.index(Row, 0).data(zarno::gamewindow::TActivitiesModel::NameRole).toString() == "Westerfold") {
                return Row;
            }
        }
        // The page ignores row -1, so a test that expects a message then fails on the count.
        return -1;
    }

    // As a member of the derived class it is destroyed before the engine and window of the base,
    // which it was built with.
    TTeamAssemblePageController m_Page { &m_Engine, m_Window.contentItem() };
};

} // namespace

TEST_F(TeamAssemblePageTest, ShowingThePageAsksForTheOwnTeamAndMarksTheLeader)
{
    ASSERT_EQ(m_AssembleSpy.count(), 0) << "cleared after the showing";
    // Hiding first makes the next call a real change from hidden to shown, which should send
    // exactly one request.
    m_Page.hideDialogTab();
    m_Page.showDialogTab();
    const auto Sent = assembleMessages();
    ASSERT_EQ(Sent.size(), 1u);
    EXPECT_EQ(Sent[0].action(), protocol::ASSEMBLE_TEAM_ACTION_REQUESTTEAMDATA);
    // The name comes from the session's player creature; no members were put into the storage.
    EXPECT_EQ(m_Page.teamMembers().members().leaderName(), QStringLiteral("Orrin Talvesk"));
    EXPECT_TRUE(m_Page.hasPremium());
    EXPECT_EQ(m_Page.getLeaderlevel(), 45u);

    // While hidden, a notice of new data is not answered.
    m_Page.hideDialogTab();
    // Emitted by hand in place of a server message. The count stays at the one request from the
    // showing above.
    Q_EMIT m_pSession->pTeamFinderHandler->ownTeamUpdateAvailable();
    EXPECT_EQ(m_AssembleSpy.count(), 1);
}

// Starts a team three times from different inputs and compares the message with what the storage
// holds. The leader takes one place: size 5 gives 5 - 1 = 4 free slots, and 3 free slots give a
// size of 3 + 1 = 4. Size 1 would leave 0, which goes out as 65535, the same value an empty field
// sends.
TEST_F(TeamAssemblePageTest, StartingCompletesTheTeamSizeStoresAndSendsIt)
{
    struct TRow
    {
        const char* name;
        QString teamSize;
        QString freeSlots;
        quint32 sentTeamSize;
        quint32 sentFreeSlots;
    };
    const TRow Rows[] = {
        { "free slots follow the size", "5", "", 5, 4 },
        { "the size follows the free slots", "", "3", 4, 3 },
        { "a team of one has no free slots", "1", "", 1, 65535 },
    };
    for (const TRow& Row : Rows) {
        // Drops the team of the previous row, so each row starts a new one instead of meeting a
        // team already listed.
        m_pSession->pTeamFinderStorage->resetOwnTeam();
        m_AssembleSpy.clear();
        m_Page.teamSettings().setTeamSize(Row.teamSize);
        m_Page.teamSettings().setFreeSlots(Row.freeSlots);
        // Set to true so that the check at the end of the loop can see it change: starting puts
        // the stored parameters back into the settings, where it is false.
        m_Page.teamSettings().setIncludeParty(true);
        m_Page.onStartAssembleTeamClicked(westerfoldRow());

        const auto Sent = assembleMessages();
        ASSERT_EQ(Sent.size(), 1u) << Row.name;
        EXPECT_EQ(Sent[0].action(), protocol::ASSEMBLE_TEAM_ACTION_CREATEOREDITTEAM) << Row.name;
        EXPECT_EQ(Sent[0].settings().team_size(), Row.sentTeamSize) << Row.name;
        EXPECT_EQ(Sent[0].settings().free_slots(), Row.sentFreeSlots) << Row.name;
        // Area 10 is Westerfold, which shows that the list row was turned into the area's id.
        EXPECT_EQ(Sent[0].settings().activity().hunt_area_id(), 10u) << Row.name;
        const auto Stored = m_pSession->pTeamFinderStorage->getTeamParameters();
        EXPECT_EQ(Stored.teamSize, Row.sentTeamSize) << Row.name;
        EXPECT_EQ(Stored.freeSlots, Row.sentFreeSlots) << Row.name;
        EXPECT_TRUE(m_Page.assemblyStarted()) << Row.name << ": started before the server answers";
        EXPECT_FALSE(m_Page.teamSettings().includeParty()) << Row.name << ": the settings show what was stored";
    }
    // The type's text, a colon and the name from the map data. One check after the loop is enough,
    // since each row started the same activity.
    EXPECT_EQ(m_Page.activityName(), QStringLiteral("teamfinder_activty_hunt: Westerfold"));
}

// Updating differs from starting in that nothing is worked out: with an empty size and 3 free
// slots, the size goes out as 65535 and not as 4. No row is passed either, so the hunt has to come
// from the team started first.
TEST_F(TeamAssemblePageTest, UpdatingKeepsTheActivityAndSendsTheSizesAsTyped)
{
    m_Page.onStartAssembleTeamClicked(westerfoldRow());
    // Removes the message of the start, leaving the update as the single one.
    m_AssembleSpy.clear();
    m_Page.teamSettings().setTeamSize(QString());
    m_Page.teamSettings().setFreeSlots(QStringLiteral("3"));
    m_Page.onUpdateTeamSettingsClicked();
    const auto Sent = assembleMessages();
    ASSERT_EQ(Sent.size(), 1u);
    EXPECT_EQ(Sent[0].settings().team_size(), 65535u);
    EXPECT_EQ(Sent[0].settings().free_slots(), 3u);
    EXPECT_EQ(Sent[0].settings().activity().activity_type(), protocol::TEAM_FINDER_ACTIVTY_HUNT);

    m_Page.onUnlistTeamClicked();
    // The update is still in the spy, so the newest message is the one to look at.
    EXPECT_EQ(assembleMessages().back().action(), protocol::ASSEMBLE_TEAM_ACTION_UNLISTTEAM);
    // Unlisting sends the bare action without a settings part, and the page counts as not started
    // straight away.
    EXPECT_FALSE(assembleMessages().back().has_settings());
    EXPECT_FALSE(m_Page.assemblyStarted());
}

// Breaks three rules at once: the minimum level 80 lies above the maximum 40, 3 free slots in a
// team of 3 leave no place for the leader, and the team neither starts immediately nor has a start
// time. One dialog reports them together.
TEST_F(TeamAssemblePageTest, InvalidSettingsShowTheirErrorsInsteadOfBeingSent)
{
    m_Page.teamSettings().setMinLevel(QStringLiteral("80"));
    m_Page.teamSettings().setMaxLevel(QStringLiteral("40"));
    m_Page.teamSettings().setTeamSize(QStringLiteral("3"));
    m_Page.teamSettings().setFreeSlots(QStringLiteral("3"));
    m_Page.teamSettings().startTimeManager().setStartImmediately(false);
    m_Page.onStartAssembleTeamClicked(westerfoldRow());

    EXPECT_EQ(m_AssembleSpy.count(), 0);
    QQuickItem* pDialog = m_Page.messageDialog().dialogItem();
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(pDialog->property("caption").toString(), QStringLiteral("error"));
    // Pins both the order of the errors and the separator between them.
    EXPECT_EQ(pDialog->property("message").toString(),
        QStringLiteral("teamfinder_levelrange_error<br>\nteamfinder_freespots_error<br>\nteamfinder_starttime_error"));
    EXPECT_FALSE(m_Page.assemblyStarted());
    m_Page.messageDialog().closeDialog();
}

// The complaint about the settings goes with the page (the social dialog closing, another tab) and with its
// session: it never stays over the next character's game.
TEST_F(TeamAssemblePageTest, TheSettingsComplaintClosesWithThePageAndItsSession)
{
    const struct
    {
        const char* name;
        std::function<void()> leave;
    } Cases[] = {
        { "the page is left", [this] { m_Page.hideDialogTab(); } },
        { "the session goes", [this] { m_Page.connectToGameSession(nullptr); } },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.name);
        // The second case starts with the page hidden by the first, so each round connects and
        // shows again.
        m_Page.connectToGameSession(m_pSession);
        m_Page.showDialogTab();
        m_Page.teamSettings().setMinLevel(QStringLiteral("80"));
        m_Page.teamSettings().setMaxLevel(QStringLiteral("40"));
        m_Page.onStartAssembleTeamClicked(westerfoldRow());
        // Without an open dialog here, the check after leaving would pass without showing
        // anything.
        ASSERT_NE(m_Page.messageDialog().dialogItem(), nullptr);
        Case.leave();
        EXPECT_EQ(m_Page.messageDialog().dialogItem(), nullptr);
    }
}

TEST_F(TeamAssemblePageTest, AnActivityRowOutsideTheListIsLoggedAndChangesNothing)
{
    // The row count is the first index past the end, and -1 is what a failed lookup yields.
    // Neither may send a message or start a team.
    m_Page.onStartAssembleTeamClicked(m_Page.activityList().rowCount());
    m_Page.onStartAssembleTeamClicked(-1);
    EXPECT_EQ(m_AssembleSpy.count(), 0);
    EXPECT_FALSE(m_Page.assemblyStarted());
}

// Six members in mixed order check counting and sorting together. Four have vocation 1, but a
// single knight is counted: the vocation counts take in accepted members, and of the four just
// Cira Venn is accepted.
TEST_F(TeamAssemblePageTest, MembersSortPendingFirstByNameAndAreCounted)
{
    m_pSession->pTeamFinderStorage->setMembers({
        { 1, QStringLiteral("Orrin Talvesk"), 45, 2, protocol::TEAM_FINDER_STATUS_ACCEPTED },
        { 2, QStringLiteral("Tobias Fenwright"), 30, 4, protocol::TEAM_FINDER_STATUS_ACCEPTED },
        { 3, QStringLiteral("Vell Marrow"), 50, 1, protocol::TEAM_FINDER_STATUS_REQUEST },
        { 4, QStringLiteral("Brann Ostle"), 52, 1, protocol::TEAM_FINDER_STATUS_INVITED },
        { 5, QStringLiteral("Aldo Pike"), 41, 1, protocol::TEAM_FINDER_STATUS_REQUEST },
        { 6, QStringLiteral("Cira Venn"), 60, 1, protocol::TEAM_FINDER_STATUS_ACCEPTED },
    });
    auto& Members = m_Page.teamMembers();
    EXPECT_EQ(Members.countPending(), 2u);
    EXPECT_EQ(Members.countInvited(), 1u);
    EXPECT_EQ(Members.countAccepted(), 3u);
    EXPECT_EQ(Members.countRejected(), 0u);
    EXPECT_EQ(Members.countDruid(), 1u);
    EXPECT_EQ(Members.countKnight(), 1u);
    EXPECT_EQ(Members.countPaladin(), 1u);
    EXPECT_EQ(Members.countSorcerer(), 0u);
    QStringList Order;
    for (int Row = 0; Row < Members.rowCount(); ++Row) {
        Order << Members.index(Row, 0).data(zarno::gamewindow::TTeamMembersModel::NameRole).toString();
    }
    // Groups come first, pending, then invited, then accepted, with names in order inside each
    // group. That puts Aldo Pike before Vell Marrow although he was added later.
    EXPECT_EQ(Order, QStringList({ "Aldo Pike", "Vell Marrow", "Brann Ostle", "Cira Venn", "Orrin Talvesk",
                         "Tobias Fenwright" }));
    // Row 4 is Orrin Talvesk, recognised as leader because the player has the same name; the
    // leader gets no special place in the order.
    EXPECT_TRUE(Members.index(4, 0).data(zarno::gamewindow::TTeamMembersModel::IsLeaderRole).toBool());
    // Row 0 is Aldo Pike, whose vocation 1 reads as knight.
    EXPECT_EQ(Members.index(0, 0).data(zarno::gamewindow::TTeamMembersModel::VocationStringRole).toString(),
        QStringLiteral("knight"));
}

// Opens the menu once for each status and compares its entries, then triggers one entry to follow
// it to the message and the model.
TEST_F(TeamAssemblePageTest, TheMemberMenuOffersOnlyChangesOfTheStatus)
{
    struct TRow
    {
        qint32 status;
        QStringList entries;
    };
    const TRow Rows[] = {
        { protocol::TEAM_FINDER_STATUS_NOTINTEAM, { "accept", "temfinder_invite", "temfinder_reject" } },
        { protocol::TEAM_FINDER_STATUS_REQUEST, { "accept", "temfinder_invite", "temfinder_reject" } },
        { protocol::TEAM_FINDER_STATUS_INVITED, { "accept", "temfinder_reject" } },
        { protocol::TEAM_FINDER_STATUS_ACCEPTED, { "temfinder_invite", "temfinder_reject" } },
        { protocol::TEAM_FINDER_STATUS_REJECTED, { "accept", "temfinder_invite" } },
    };
    for (const TRow& Row : Rows) {
        // Character 9 is not among the members yet, so the entries follow from the status passed
        // in. Each call also has to replace the entries of the one before.
        m_Page.onEditMemberStatusClicked(9, static_cast<uint>(Row.status));
        EXPECT_EQ(gamewindowtest::menuEntryTexts(*m_pMenu), Row.entries) << Row.status;
    }
    // Now the member has to exist, because the end of the test looks for the changed status in the
    // model.
    m_pSession->pTeamFinderStorage->setMembers({ { 9, QStringLiteral("Vell Marrow"), 50, 1, 1 } });
    m_Page.onEditMemberStatusClicked(9, 1);
    // The first entry is the one that accepts. Opening the menus sent nothing, so the single
    // message below belongs to this trigger.
    Q_EMIT m_pMenu->entries().at(0)->triggered();
    const auto Sent = assembleMessages();
    ASSERT_EQ(Sent.size(), 1u);
    EXPECT_EQ(Sent[0].action(), protocol::ASSEMBLE_TEAM_ACTION_CHANGEMEMBERSTATUS);
    EXPECT_EQ(Sent[0].character_id(), 9u);
    EXPECT_EQ(Sent[0].member_status(), protocol::TEAM_FINDER_STATUS_ACCEPTED);
    EXPECT_EQ(m_Page.teamMembers().countAccepted(), 1u) << "the status shows at once";
}

TEST_F(TeamAssemblePageTest, GetPremiumOpensTheStoreAtThePremiumOffers)
{
    // The spy reads the action only once its type is known to the meta-type system.
    qRegisterMetaType<std::shared_ptr<zarno::input::IGameAction>>();
    QSignalSpy Published(&m_Page, &TTeamAssemblePageController::publishGameAction);
    m_Page.getPremiumClicked();
    ASSERT_EQ(Published.count(), 1);
    // The signal carries the action as its interface, so the cast tells whether it is the store
    // action. Another kind of action gives null and stops at the assertion.
    const auto pAction = std::dynamic_pointer_cast<zarno::input::TGameActionOpenStore>(
        Published.at(0).at(0).value<std::shared_ptr<zarno::input::IGameAction>>());
    ASSERT_NE(pAction, nullptr);
    EXPECT_EQ(pAction->parameters(), (zarno::store::TStoreOpenParameters { 1, 0, {}, {}, -1, 0, 0, 0 }));
}

// Uses the plain base fixture because the assemble page's own fixture would supply map data.
TEST_F(TeamFinderPagesTest, WithoutMapDataAStartedTeamHasNoActivityName)
{
    TTeamAssemblePageController Page(&m_Engine, m_Window.contentItem());
    Page.connectToGameSession(m_pSession);
    Page.showDialogTab();
    EXPECT_EQ(Page.activityList().rowCount(), 0) << "no list without map data";
    tf::TTeamParameters Parameters;
    Parameters.activity = tf::TBossTeamActivity { 0 };
    // Writing to the storage is enough to make the page count as started: that state follows the
    // stored team and not a click on the page.
    m_pSession->pTeamFinderStorage->setTeamParameters(Parameters);
    EXPECT_TRUE(Page.assemblyStarted());
    // The activity is set, but its name stays empty as there is no map data to resolve it.
    EXPECT_EQ(Page.activityName(), QString());
}

// Fixes the order of the list's beginning: four unspecified entries, then the hunting grounds with
// each area ahead of its subareas. Westerfold gives the entries (10, 0), (10, 11) and (10, 12),
// while Ashgrove gives just (20, 21).
TEST(TeamActivityListTest, TheListHoldsTheUnspecifiedEntriesAndTheHuntingGrounds)
{
    const auto Activities = zarno::gamewindow::buildTeamActivityList(gamewindowtest::teamFinderMapData());
    std::vector<tf::TTeamActivity> Expected { tf::THuntTeamActivity { 0, 0 }, tf::TBossTeamActivity { 0 },
        tf::TQuestTeamActivity { 0 }, tf::TOtherTeamActivity {}, tf::THuntTeamActivity { 10, 0 },
        tf::THuntTeamActivity { 10, 11 }, tf::THuntTeamActivity { 10, 12 }, tf::THuntTeamActivity { 20, 21 } };
    // More entries may follow the expected ones. The assertion also keeps the loop and the checks
    // by index inside the list.
    ASSERT_GE(Activities.size(), Expected.size());
    for (size_t Index = 0; Index < Expected.size(); ++Index) {
        EXPECT_EQ(Activities[Index].activity, Expected[Index]) << Index;
    }
    EXPECT_EQ(Activities[0].name, QStringLiteral("teamfinder_unspecified_activity"));
    EXPECT_EQ(Activities[7].name, QStringLiteral("Ashgrove Caves")) << "one subarea: no entry for the area";
    // A null storage gives an empty list, unlike a storage without data, which is checked next.
    EXPECT_TRUE(zarno::gamewindow::buildTeamActivityList(nullptr).empty());

    const auto pEmpty = std::make_shared<zarno::cyclopedia::TCyclopediaMapStaticDataStorage>();
    EXPECT_GE(zarno::gamewindow::buildTeamActivityList(pEmpty).size(), 4u) << "the four unspecified entries stay";
}

TEST(TeamActivityListTest, EveryFilterWordMustOccurAndTypeTextsEndWithAColon)
{
    zarno::gamewindow::TActivitiesSortProxyModel Proxy;
    Proxy.setActivities(zarno::gamewindow::buildTeamActivityList(gamewindowtest::teamFinderMapData()));
    // Reads the names through the proxy, so the result reflects filter and sorting at the time of
    // the call.
    const auto shownNames = [&Proxy] {
        QStringList Names;
        for (int Row = 0; Row < Proxy.rowCount(); ++Row) {
            Names << Proxy.index(Row, 0).data(zarno::gamewindow::TActivitiesModel::NameRole).toString();
        }
        return Names;
    };
    // Extra blanks, letter case and the order of the words make no difference: Westerfold Docks
    // contains both "docks" and "west".
    Proxy.setNameFilter(QStringLiteral(" docks  WEST "));
    EXPECT_EQ(shownNames(), QStringList({ "Westerfold Docks" }));
    // Each word occurs somewhere in the list, but no single entry has both, so nothing is left.
    Proxy.setNameFilter(QStringLiteral("docks ash"));
    EXPECT_TRUE(shownNames().isEmpty());
    Proxy.setNameFilter(QString());
    // Created after the name filter is cleared, so that change is not counted.
    QSignalSpy Changed(&Proxy, &zarno::gamewindow::TActivitiesSortProxyModel::filterChanged);
    Proxy.setShowHunts(false);
    // Setting the value it already has must not announce a change, hence one signal for two calls.
    Proxy.setShowHunts(false);
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_FALSE(shownNames().contains(QStringLiteral("Westerfold")));
    // With the hunts gone, the unspecified boss entry moves up to row 0.
    EXPECT_EQ(Proxy.index(0, 0).data(zarno::gamewindow::TActivitiesModel::TypeNameRole).toString(),
        QStringLiteral("teamfinder_activty_boss:"));
}

namespace {

// Brings up a shown join page with neutral filters. Without that, the player's level 45 and
// vocation would hide teams the tests expect to see.
class TeamJoinPageTest : public TeamFinderPagesTest
{
protected:
    void SetUp() override
    {
        TeamFinderPagesTest::SetUp();
        m_Page.connectToGameSession(m_pSession);
        m_Page.setPremiumTimeStorage(m_pPremium);
        m_Page.setMapStaticDataStorage(gamewindowtest::teamFinderMapData());
        m_Page.showDialogTab();
        // The player's level and vocation preset the filters; these tests set their own.
        m_Page.teamsList().setFilterLevel(QString());
        // Has to come after the showing, which sets the presets; cleared earlier, they would be
        // written again.
        m_Page.teamsList().setPaladinWanted(false);
        m_JoinSpy.clear();
    }

    // Makes a team the player has no part in, with an activity that needs no map data. Size, free
    // slots and vocations keep their defaults unless a test sets them, and the leader's name
    // contains the id.
    static tf::TTeamData team(quint16 Id, quint16 MinimumLevel, quint16 MaximumLevel, quint32 StartTime = 0)
    {
        tf::TTeamData Team;
        Team.teamId = Id;
        Team.leaderName = QStringLiteral("Leader %1").arg(Id);
        Team.parameters.minimumLevel = MinimumLevel;
        Team.parameters.maximumLevel = MaximumLevel;
        Team.parameters.startTime = StartTime;
        Team.parameters.activity = tf::TOtherTeamActivity {};
        return Team;
    }

    // Gives the ids as the page lists them, after filtering and sorting, so the expected values
    // check both.
    QList<int> shownTeams()
    {
        QList<int> Ids;
        auto& List = m_Page.teamsList();
        for (int Row = 0; Row < List.rowCount(); ++Row) {
            Ids << List.index(Row, 0).data(zarno::gamewindow::TTeamsListModel::TeamIdRole).toInt();
        }
        return Ids;
    }

    TTeamJoinPageController m_Page;
};

} // namespace

TEST_F(TeamJoinPageTest, ShowingThePagePresetsTheFiltersFromThePlayerAndAsksForTheList)
{
    // A fresh page, because the fixture's own has been shown already and had its presets removed.
    // The fixture's request was cleared from the spy, so the one counted below comes from this
    // page.
    TTeamJoinPageController Page;
    Page.connectToGameSession(m_pSession);
    Page.showDialogTab();
    EXPECT_EQ(Page.teamsList().filterLevel(), QStringLiteral("45"));
    EXPECT_TRUE(Page.teamsList().paladinWanted());
    EXPECT_FALSE(Page.teamsList().knightWanted());
    EXPECT_EQ(m_JoinSpy.count(), 1);
    EXPECT_EQ(m_JoinSpy.at(0).at(0).value<protocol::GameclientMessageTeamFinderJoinTeam>().action(),
        protocol::JOIN_TEAM_ACTION_REQUESTTEAMLIST);

    // Later showings keep the player's choices; a new session resets them.
    Page.teamsList().setFilterLevel(QStringLiteral("60"));
    // Showing again must not bring back 45 over the player's own 60.
    Page.showDialogTab();
    EXPECT_EQ(Page.teamsList().filterLevel(), QStringLiteral("60"));
    Page.connectToGameSession(nullptr);
    EXPECT_EQ(Page.teamsList().filterLevel(), QString());
}

TEST_F(TeamJoinPageTest, TheLevelFilterCountsAMaximumOf0AsNone)
{
    // For level 50, team 1 fits with its minimum of 40 and no upper bound, team 2 starts too high
    // at 60, and team 3 ends one level short at 49.
    m_pSession->pTeamFinderStorage->setTeams({ team(1, 40, 0), team(2, 60, 100), team(3, 10, 49) });
    m_Page.teamsList().setFilterLevel(QStringLiteral("50"));
    EXPECT_EQ(shownTeams(), QList<int>({ 1 }));
    m_Page.teamsList().setFilterLevel(QStringLiteral("fifty"));
    EXPECT_EQ(m_Page.teamsList().filterLevel(), QString()) << "a non-numeric level switches the filter off";
    EXPECT_EQ(shownTeams().size(), 3);
}

TEST_F(TeamJoinPageTest, TheStartTimeFilterAcceptsTheJitterWindowOnly)
{
    const QDate Day(2026, 7, 14);
    const auto at = [&Day](int Hour, int Minute) {
        // Uses the local zone, which the fixture has set to a fixed one, so the times do not
        // depend on the machine.
        return static_cast<quint32>(QDateTime(Day, QTime(Hour, Minute), Qt::LocalTime).toSecsSinceEpoch());
    };
    m_pSession->pTeamFinderStorage->setTeams(
        { team(1, 0, 0, at(20, 30)), team(2, 0, 0, at(20, 31)), team(3, 0, 0, 1), team(4, 0, 0, at(19, 59)) });
    m_Page.teamsList().startTimeManager().setStartTime(at(20, 0));
    // The window opens at 20:00 and reaches 30 minutes on, its last minute included: 20:30 passes,
    // 20:31 does not. It does not reach back, so 19:59 is out as well.
    m_Page.teamsList().setJitterTime(30);
    EXPECT_EQ(shownTeams(), QList<int>({ 1 }));
    m_Page.teamsList().startTimeManager().setStartImmediately(true);
    // Team 3 has the start time 1, which marks an immediate start and not a moment in time.
    EXPECT_EQ(shownTeams(), QList<int>({ 3 }));
    m_Page.teamsList().startTimeManager().setStartImmediately(false);
    // A start time of 0 switches the filter off, and the four teams are back.
    m_Page.teamsList().startTimeManager().setStartTime(0);
    EXPECT_EQ(shownTeams().size(), 4);
}

TEST_F(TeamJoinPageTest, TheTeamSizeFilterTakesTakenSlotsWhenNoSizeIsSet)
{
    auto Open = team(1, 0, 0);
    // This team has free slots but no size, so the filter has just the slots to go by: 4 meets the
    // minimum of 3. The other team's size of 2 falls short.
    Open.parameters.freeSlots = 4;
    auto Small = team(2, 0, 0);
    Small.parameters.teamSize = 2;
    Small.parameters.freeSlots = 2;
    m_pSession->pTeamFinderStorage->setTeams({ Open, Small });
    m_Page.teamsList().setMinTeamSize(QStringLiteral("3"));
    EXPECT_EQ(shownTeams(), QList<int>({ 1 }));
}

// Sets two contrasting teams side by side: one with a minimum level, an immediate start, two
// vocations and no size, the other with a size, no level bounds, four vocations and a hunt from
// the map data.
TEST_F(TeamJoinPageTest, RowsDescribeTheirTeams)
{
    auto Open = team(1, 40, 0, 1);
    Open.parameters.freeSlots = 3;
    Open.parameters.vocations = { 1, 2 };
    auto Sized = team(2, 0, 0);
    Sized.parameters.teamSize = 5;
    Sized.parameters.freeSlots = 3;
    Sized.parameters.vocations = { 1, 2, 3, 4 };
    Sized.parameters.activity = tf::THuntTeamActivity { 10, 11 };
    Sized.leaderName = QStringLiteral("Orrin Talvesk");
    m_pSession->pTeamFinderStorage->setTeams({ Open, Sized });
    using Model = zarno::gamewindow::TTeamsListModel;
    const auto& Teams = m_Page.teamsList().teams();
    // Reads from teams() and not from the filtered list, so row 0 is the first team given and row
    // 1 the second.
    const auto value = [&Teams](int Row, int Role) { return Teams.index(Row, 0).data(Role); };
    // Without a size the text is the number of free slots alone; with one it is free slots over
    // size.
    EXPECT_EQ(value(0, Model::TeamSizeStringRole).toString(), QStringLiteral("3"));
    EXPECT_EQ(value(1, Model::TeamSizeStringRole).toString(), QStringLiteral("3/5"));
    // The bounds 40 and 0 read as a minimum alone, and 0 and 0 as no restriction.
    EXPECT_EQ(value(0, Model::LevelRangeRole).toString(), QStringLiteral("> 40"));
    EXPECT_EQ(value(1, Model::LevelRangeRole).toString(), QStringLiteral("any"));
    EXPECT_EQ(value(0, Model::VocationStringRole).toString(), QStringLiteral("knight, paladin"));
    // Four vocations are shown as one text for all of them instead of a list of names.
    EXPECT_EQ(value(1, Model::VocationStringRole).toString(), QStringLiteral("spelllist_all_vocations"));
    EXPECT_EQ(value(0, Model::StartTimeStringRole).toString(), QStringLiteral("teamfinder_start_time_immediately"));
    EXPECT_EQ(value(0, Model::StartTimeDetailStringRole).toString(), QString());
    // Subarea 11 names the hunt, not its area 10.
    EXPECT_EQ(value(1, Model::NameRole).toString(), QStringLiteral("Westerfold Docks"));
    EXPECT_EQ(value(1, Model::AliasRole).toString(), QStringLiteral("Docks"));
    // Decided by comparing the leader's name with the player's, who leads the second team here.
    EXPECT_TRUE(value(1, Model::IsLeaderRole).toBool());
    EXPECT_FALSE(value(0, Model::IsLeaderRole).toBool());

    // A team of all vocations passes any vocation filter; the knights' and paladins' team fails a druid's.
    m_Page.teamsList().setDruidWanted(true);
    EXPECT_EQ(shownTeams(), QList<int>({ 2 }));
}

TEST_F(TeamJoinPageTest, TheJoinMenuFollowsTheStatusAndARejectedTeamOffersNothing)
{
    auto Joinable = team(7, 0, 0);
    m_pSession->pTeamFinderStorage->setTeams({ Joinable });
    struct TRow
    {
        qint32 status;
        QStringList entries;
    };
    const TRow Rows[] = {
        { protocol::TEAM_FINDER_STATUS_NOTINTEAM, { "temfinder_join" } },
        { protocol::TEAM_FINDER_STATUS_REQUEST, { "temfinder_leave" } },
        { protocol::TEAM_FINDER_STATUS_INVITED, { "temfinder_leave" } },
        { protocol::TEAM_FINDER_STATUS_ACCEPTED, { "temfinder_leave" } },
        { protocol::TEAM_FINDER_STATUS_REJECTED, {} },
    };
    for (const TRow& Row : Rows) {
        // The status is passed in by the caller, so one stored team serves for the five rows.
        // Opening a menu sends nothing, which the count of one message further down relies on.
        m_Page.onJoinLeaveTeamClicked(7, static_cast<uint>(Row.status));
        EXPECT_EQ(gamewindowtest::menuEntryTexts(*m_pMenu), Row.entries) << Row.status;
    }
    // Team ids have 16 bits, but the argument is wider. 0x10007 keeps its low 16 bits, 0x0007, so
    // the request goes to team 7.
    m_Page.onJoinLeaveTeamClicked(0x10007, protocol::TEAM_FINDER_STATUS_NOTINTEAM);
    Q_EMIT m_pMenu->entries().at(0)->triggered();
    ASSERT_EQ(m_JoinSpy.count(), 1);
    const auto Join = m_JoinSpy.at(0).at(0).value<protocol::GameclientMessageTeamFinderJoinTeam>();
    EXPECT_EQ(Join.action(), protocol::JOIN_TEAM_ACTION_REQUESTJOINTEAM);
    EXPECT_EQ(Join.team_id(), 7u);
    // The list shows the request at once, without an answer from the server.
    EXPECT_EQ(m_Page.teamsList().index(0, 0).data(zarno::gamewindow::TTeamsListModel::StatusRole).toInt(),
        protocol::TEAM_FINDER_STATUS_REQUEST);
}

// Separates two events: changing a filter leaves the signal silent, and a new list from the
// storage raises it, even when the filters hide the whole list.
TEST_F(TeamJoinPageTest, OnlyANewTeamListAnnouncesTheNumberOfTeams)
{
    QSignalSpy Count(&m_Page.teamsList(), &zarno::gamewindow::TTeamsListSortProxyModel::numberOfTeamsChagned);
    m_Page.teamsList().setShowOther(false);
    m_Page.teamsList().setNameFilter(QStringLiteral("leader"));
    EXPECT_EQ(Count.count(), 0);
    m_pSession->pTeamFinderStorage->setTeams({ team(1, 0, 0) });
    EXPECT_EQ(Count.count(), 1);
    // The number counts shown rows. The one team has the activity type that was switched off
    // above, so it is 0 although the storage holds a team.
    EXPECT_EQ(m_Page.teamsList().numberOfTeams(), 0) << "hidden by the show flag";

    // Sorted: the teams the player is involved with first.
    auto Mine = team(2, 0, 0);
    Mine.status = protocol::TEAM_FINDER_STATUS_INVITED;
    // Both filters are lifted again so that just the sorting decides what comes first.
    m_Page.teamsList().setShowOther(true);
    m_Page.teamsList().setNameFilter(QString());
    m_pSession->pTeamFinderStorage->setTeams({ team(1, 0, 0), Mine });
    // Team 2 was given last and has the higher id, yet the invitation puts it ahead of team 1.
    EXPECT_EQ(shownTeams(), QList<int>({ 2, 1 }));
}
