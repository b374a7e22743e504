/*
 * Feeds hand-built server messages to the team finder's protocol handler and watches its two
 * outlets: the storage it writes to and the signals that carry its requests. The handler and the
 * test share one storage, so a test hands over a message, reads the storage back and looks at what
 * the signal spies recorded. Storing can itself cause a request, as when a pending member is
 * turned down. The last groups work without the handler: one on the storage by itself, one on the
 * conversion between the settings record and the team parameters, which has to work both ways.
 */
#include "chat/TWhiteBlacklist.h"
#include "protobuf/ProtocolMetaTypes.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameclient_features_metatypes.h"
#include "protobuf/gameserver_container_trade_social.pb.h"
#include "protobuf/payload_social.pb.h"
#include "teamfinder/TTeamFinderProtocolMessageHandler.h"
#include "teamfinder/TTeamFinderStorage.h"
#include "teamfinder/TeamFinderSettingsConversion.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>
#include <vector>

namespace {

namespace protocol = zarno::protobuf::protocol;
using zarno::teamfinder::TTeamFinderProtocolMessageHandler;
using zarno::teamfinder::TTeamFinderStorage;
using zarno::teamfinder::TTeamParameters;

// Appends one member to the message in place. The vocation falls back to 1 for tests that do not
// look at it.
void addMember(protocol::GameserverMessageTeamFinderTeamLeader& Message, quint32 CharacterId, const char* pName,
    protocol::ETeamFinderStatus Status, protocol::EVocation Vocation = protocol::EVocation(1))
{
    auto& Member = *Message.add_members();
    Member.set_character_id(CharacterId);
    Member.set_character_name(pName);
    // 0x10000 + 120 is 65656. A reader that keeps the low 16 bits gets 120, so the expected level
    // also proves the narrowing.
    Member.set_level(0x10000 + 120);
    Member.set_vocation(Vocation);
    Member.set_status(Status);
}

// Sets just the info type and a boss activity. The other settings stay absent, and protobuf reads
// an absent number as its default, which matters to tests that look at has_ functions.
protocol::GameserverMessageTeamFinderTeamLeader leaderData()
{
    protocol::GameserverMessageTeamFinderTeamLeader Message;
    Message.set_info_type(protocol::TEAM_FINDER_SEVER_INFO_DATA);
    auto& Activity = *Message.mutable_settings()->mutable_activity();
    Activity.set_activity_type(protocol::TEAM_FINDER_ACTIVTY_BOSS);
    Activity.set_boss_race_id(900);
    return Message;
}

class TeamFinderProtocolMessageHandlerTest : public ::testing::Test
{
protected:
    // Unpacks the recorded signals in the order they were sent. A QVariant that does not hold the
    // asked type yields a default-made message instead of an error, so a wrong type shows up as
    // empty fields in the checks.
    std::vector<protocol::GameclientMessageTeamFinderAssembleTeam> assembleMessages()
    {
        std::vector<protocol::GameclientMessageTeamFinderAssembleTeam> Sent;
        for (const auto& Arguments : m_AssembleSpy) {
            Sent.push_back(Arguments.at(0).value<protocol::GameclientMessageTeamFinderAssembleTeam>());
        }
        return Sent;
    }

    // The spies below need the records registered.
    const bool m_MetaTypesRegistered = (protocol::registerProtocolMetaTypes(), true);
    // Members are initialised in the order they are declared. The registration has to stay ahead
    // of the spies, the storage ahead of the handler that is built from it, and the handler ahead
    // of the spies that connect to it.
    std::shared_ptr<TTeamFinderStorage> m_pStorage = std::make_shared<TTeamFinderStorage>();
    TTeamFinderProtocolMessageHandler m_Handler { m_pStorage };
    QSignalSpy m_AssembleSpy { &m_Handler, &TTeamFinderProtocolMessageHandler::sendTeamFinderAssembleTeam };
    QSignalSpy m_JoinSpy { &m_Handler, &TTeamFinderProtocolMessageHandler::sendTeamFinderJoinTeam };
};

} // namespace

TEST_F(TeamFinderProtocolMessageHandlerTest, ALeaderDataMessageStoresParametersAndMembersInMessageOrder)
{
    // Id 7 is added before id 3, so a storage sorted by id would fail the order checks below.
    auto Message = leaderData();
    addMember(Message, 7, "Orrin Talvesk", protocol::TEAM_FINDER_STATUS_ACCEPTED, protocol::EVocation(4));
    addMember(Message, 3, "Mira Quellstone", protocol::TEAM_FINDER_STATUS_INVITED);
    m_Handler.handleTeamFinderTeamLeaderMessage(Message);

    const auto Members = m_pStorage->getMembers();
    ASSERT_EQ(Members.size(), 2u);
    EXPECT_EQ(Members[0].characterId, 7u);
    EXPECT_EQ(Members[0].name, QStringLiteral("Orrin Talvesk"));
    EXPECT_EQ(Members[0].level, 120) << "the low 16 bits of the level";
    EXPECT_EQ(Members[0].vocation, 4);
    EXPECT_EQ(Members[0].status, protocol::TEAM_FINDER_STATUS_ACCEPTED);
    EXPECT_EQ(Members[1].name, QStringLiteral("Mira Quellstone"));
    EXPECT_EQ(m_pStorage->getTeamParameters().activity,
        zarno::teamfinder::TTeamActivity(zarno::teamfinder::TBossTeamActivity { 900 }));
    ASSERT_FALSE(Message.settings().has_include_party()) << "the server's settings carry no party choice";
    EXPECT_FALSE(m_pStorage->getTeamParameters().includeParty);
    // Neither member is a pending request and no blacklist is set, so storing the message must not
    // send anything back.
    EXPECT_EQ(m_AssembleSpy.count(), 0);
}

TEST_F(TeamFinderProtocolMessageHandlerTest, ADataMessageWithoutSettingsStoresNoActivity)
{
    // The first message stores a boss activity, type 1. Without it the zeros checked below could
    // simply be the initial state and not the work of the second message.
    m_Handler.handleTeamFinderTeamLeaderMessage(leaderData());
    ASSERT_EQ(zarno::teamfinder::activityType(m_pStorage->getTeamParameters().activity), 1);

    protocol::GameserverMessageTeamFinderTeamLeader Bare;
    Bare.set_info_type(protocol::TEAM_FINDER_SEVER_INFO_DATA);
    m_Handler.handleTeamFinderTeamLeaderMessage(Bare);
    // The missing record reads as one of zeros.
    const auto Stored = m_pStorage->getTeamParameters();
    EXPECT_EQ(zarno::teamfinder::activityType(Stored.activity), 0);
    EXPECT_EQ(Stored.teamSize, 0);
    EXPECT_EQ(Stored.startTime, 0u);
    EXPECT_TRUE(Stored.vocations.empty());
}

TEST_F(TeamFinderProtocolMessageHandlerTest, AnEqualMemberListAnnouncesTheParametersButNotTheMembers)
{
    auto Message = leaderData();
    addMember(Message, 7, "Orrin Talvesk", protocol::TEAM_FINDER_STATUS_ACCEPTED);
    m_Handler.handleTeamFinderTeamLeaderMessage(Message);

    // The spies are made after the first message, so they count what the second, identical one
    // causes. Parameters are announced again even when equal, while members are compared first; a
    // listener on the parameters must therefore cope with repeats.
    QSignalSpy Parameters(m_pStorage.get(), &TTeamFinderStorage::teamParametersChanged);
    QSignalSpy Members(m_pStorage.get(), &TTeamFinderStorage::membersChanged);
    m_Handler.handleTeamFinderTeamLeaderMessage(Message);
    EXPECT_EQ(Parameters.count(), 1);
    EXPECT_EQ(Members.count(), 0);
}

TEST_F(TeamFinderProtocolMessageHandlerTest, PendingRequestsOfBlacklistedCharactersAreRejectedAtOnce)
{
    auto pList = std::make_shared<zarno::chat::TWhiteBlacklist>(nullptr);
    pList->addBlacklistEntry(QStringLiteral("Grimble Rusk"), false);
    pList->addBlacklistEntry(QStringLiteral("Vell Marrow"), false);
    m_Handler.setWhiteBlacklist(pList);

    // Ids 11 and 13 are on the list and pending, so they are rejected; 11 also shows that names
    // match regardless of case. Id 12 is pending but not listed. Id 14 has a listed name but is
    // already accepted, so it stays.
    auto Message = leaderData();
    addMember(Message, 11, "grimble rusk", protocol::TEAM_FINDER_STATUS_REQUEST);
    addMember(Message, 12, "Tobias Fenwright", protocol::TEAM_FINDER_STATUS_REQUEST);
    addMember(Message, 13, "Vell Marrow", protocol::TEAM_FINDER_STATUS_REQUEST);
    addMember(Message, 14, "Vell Marrow", protocol::TEAM_FINDER_STATUS_ACCEPTED);
    m_Handler.handleTeamFinderTeamLeaderMessage(Message);

    // One request goes out for each rejected member, in message order: 11, then 13.
    const auto Sent = assembleMessages();
    ASSERT_EQ(Sent.size(), 2u);
    EXPECT_EQ(Sent[0].action(), protocol::ASSEMBLE_TEAM_ACTION_CHANGEMEMBERSTATUS);
    EXPECT_EQ(Sent[0].character_id(), 11u);
    EXPECT_EQ(Sent[0].member_status(), protocol::TEAM_FINDER_STATUS_REJECTED);
    EXPECT_EQ(Sent[1].character_id(), 13u);
    EXPECT_EQ(Sent[1].member_status(), protocol::TEAM_FINDER_STATUS_REJECTED);
    // Rejected members are not removed. They stay at their place in the list with the new status,
    // without waiting for an answer from the server.
    const auto Members = m_pStorage->getMembers();
    ASSERT_EQ(Members.size(), 4u);
    EXPECT_EQ(Members[0].status, protocol::TEAM_FINDER_STATUS_REJECTED);
    EXPECT_EQ(Members[1].status, protocol::TEAM_FINDER_STATUS_REQUEST);
    EXPECT_EQ(Members[2].status, protocol::TEAM_FINDER_STATUS_REJECTED);
    EXPECT_EQ(Members[3].status, protocol::TEAM_FINDER_STATUS_ACCEPTED) << "only requests are turned down";

    // Without a list nobody is turned down.
    m_Handler.setWhiteBlacklist(nullptr);
    // Drops the two rejections recorded above, which would otherwise be counted again. The message
    // still says that id 11 is a request, since the rejection changed the stored copy and not the
    // message.
    m_AssembleSpy.clear();
    m_Handler.handleTeamFinderTeamLeaderMessage(Message);
    EXPECT_TRUE(assembleMessages().empty());
    EXPECT_EQ(m_pStorage->getMembers()[0].status, protocol::TEAM_FINDER_STATUS_REQUEST);
}

TEST_F(TeamFinderProtocolMessageHandlerTest, ATeamIdOver65535IsStoredMatchedAndSentAsItsLow16Bits)
{
    protocol::GameserverMessageTeamFinderTeamMember Message;
    Message.set_info_type(protocol::TEAM_FINDER_SEVER_INFO_DATA);
    auto& Team = *Message.add_teams();
    // 0x1002A is 65578, or 65536 + 42, so the stored id is 42, written 0x2A below.
    Team.set_team_id(0x1002A);
    Team.set_leader_name("Mira Quellstone");
    Team.set_status(protocol::TEAM_FINDER_STATUS_NOTINTEAM);
    m_Handler.handleTeamFinderTeamMemberMessage(Message);
    ASSERT_EQ(m_pStorage->getTeams().size(), 1u);
    EXPECT_EQ(m_pStorage->getTeams()[0].teamId, 0x2A);

    // 0x3002A has the same low 16 bits. The storage narrows the id it is asked for as well as the
    // one it keeps, so both come down to 42 and the team is found.
    m_pStorage->setTeamStatus(0x3002A, protocol::TEAM_FINDER_STATUS_INVITED);
    EXPECT_EQ(m_pStorage->getTeams()[0].status, protocol::TEAM_FINDER_STATUS_INVITED);

    // Joining and leaving change the stored status at once, with no server message in between:
    // INVITED becomes REQUEST, and leaving puts it back to NOTINTEAM.
    m_Handler.joinTeam(m_pStorage->getTeams()[0].teamId);
    EXPECT_EQ(m_pStorage->getTeams()[0].status, protocol::TEAM_FINDER_STATUS_REQUEST);
    m_Handler.leaveTeam(0x2A);
    EXPECT_EQ(m_pStorage->getTeams()[0].status, protocol::TEAM_FINDER_STATUS_NOTINTEAM);
    // One message per call, in call order, so index 0 is the join and index 1 the leave.
    ASSERT_EQ(m_JoinSpy.count(), 2);
    const auto Join = m_JoinSpy.at(0).at(0).value<protocol::GameclientMessageTeamFinderJoinTeam>();
    EXPECT_EQ(Join.action(), protocol::JOIN_TEAM_ACTION_REQUESTJOINTEAM);
    EXPECT_EQ(Join.team_id(), 0x2Au);
    const auto Leave = m_JoinSpy.at(1).at(0).value<protocol::GameclientMessageTeamFinderJoinTeam>();
    EXPECT_EQ(Leave.action(), protocol::JOIN_TEAM_ACTION_REQUESTLEAVETEAM);
    EXPECT_EQ(Leave.team_id(), 0x2Au);
}

TEST_F(TeamFinderProtocolMessageHandlerTest, UpdateNoticesAnnounceNewDataAndLeaveTheStorageAlone)
{
    QSignalSpy Own(&m_Handler, &TTeamFinderProtocolMessageHandler::ownTeamUpdateAvailable);
    QSignalSpy List(&m_Handler, &TTeamFinderProtocolMessageHandler::teamLisUpdateAvailable);
    QSignalSpy Parameters(m_pStorage.get(), &TTeamFinderStorage::teamParametersChanged);
    QSignalSpy Teams(m_pStorage.get(), &TTeamFinderStorage::teamsChanged);
    // Both notices carry a payload, a boss activity here and a team with id 5 below. The untouched
    // storage thus shows that the info type decides, and that a payload beside an update notice is
    // ignored.
    auto Leader = leaderData();
    Leader.set_info_type(protocol::TEAM_FINDER_SEVER_INFO_UPDATE);
    m_Handler.handleTeamFinderTeamLeaderMessage(Leader);
    protocol::GameserverMessageTeamFinderTeamMember Member;
    Member.set_info_type(protocol::TEAM_FINDER_SEVER_INFO_UPDATE);
    Member.add_teams()->set_team_id(5);
    m_Handler.handleTeamFinderTeamMemberMessage(Member);

    EXPECT_EQ(Own.count(), 1);
    EXPECT_EQ(List.count(), 1);
    EXPECT_EQ(Parameters.count(), 0);
    EXPECT_EQ(Teams.count(), 0);
    EXPECT_TRUE(m_pStorage->getTeams().empty());
}

TEST_F(TeamFinderProtocolMessageHandlerTest, TheRequestsCarryOnlyTheirFields)
{
    // The two requests leave through different signals: the team data through the assemble signal,
    // the team list through the join signal.
    m_Handler.requestTeamData();
    m_Handler.requestTeamList();
    const auto Data = assembleMessages().at(0);
    EXPECT_EQ(Data.action(), protocol::ASSEMBLE_TEAM_ACTION_REQUESTTEAMDATA);
    EXPECT_TRUE(Data.has_action());
    // Reading an absent field gives its default, so a plain comparison could not tell an unset
    // field from one sent as 0. The has_ functions can.
    EXPECT_FALSE(Data.has_character_id() || Data.has_member_status() || Data.has_settings());
    const auto List = m_JoinSpy.at(0).at(0).value<protocol::GameclientMessageTeamFinderJoinTeam>();
    EXPECT_EQ(List.action(), protocol::JOIN_TEAM_ACTION_REQUESTTEAMLIST);
    EXPECT_FALSE(List.has_team_id());
}

TEST(TeamFinderStorageTest, StatusChangesTouchOnlyTheFirstMatch)
{
    TTeamFinderStorage Storage;
    // Two members share id 5, and the last value of both is the status, 1. The change to 3 must
    // reach the first and leave the second at 1.
    Storage.setMembers({ { 5, QStringLiteral("Orrin Talvesk"), 10, 1, 1 }, { 5, QStringLiteral("Orrin"), 10, 1, 1 } });
    QSignalSpy Members(&Storage, &TTeamFinderStorage::membersChanged);
    Storage.setMemberStatus(5, 3);
    Storage.setMemberStatus(99, 3);
    EXPECT_EQ(Storage.getMembers()[0].status, 3);
    EXPECT_EQ(Storage.getMembers()[1].status, 1);
    EXPECT_EQ(Members.count(), 1) << "an unknown character changes nothing";

    // Resetting the own team clears the members and also puts the parameters back to their
    // defaults.
    Storage.resetOwnTeam();
    EXPECT_TRUE(Storage.getMembers().empty());
    EXPECT_EQ(Storage.getTeamParameters(), TTeamParameters());
}

// Bit n of the mask stands for vocation n, for n from 1 to 4. In the second row bits 4, 5, 6 and
// 31 are set and just 4 survives; 0x1E is 2 + 4 + 8 + 16, which gives the whole set.
TEST(TeamFinderSettingsConversionTest, TheVocationMaskKeepsOnlyTheFourVocations)
{
    struct TRow
    {
        const char* name;
        quint32 mask;
        std::set<quint8> vocations;
    };
    const TRow Rows[] = {
        { "bit 0 (none) ignored", 0x01 | 0x02, { 1 } },
        { "bits above 4 ignored", 0x20 | 0x40 | 0x80000000u | 0x10, { 4 } },
        { "all four", 0x1E, { 1, 2, 3, 4 } },
        { "nothing", 0, {} },
    };
    for (const TRow& Row : Rows) {
        protocol::TeamFinderSettings Settings;
        Settings.set_vocation_mask(Row.mask);
        EXPECT_EQ(zarno::teamfinder::teamParametersFromSettings(Settings).vocations, Row.vocations) << Row.name;
    }
}

TEST(TeamFinderSettingsConversionTest, ParametersBecomeACompleteRecordAndReadBackEqual)
{
    // Team size and free slots are left at their defaults, so the record also shows how an unset
    // value travels: it goes out as 65535 and has to read back as unset for the comparison below
    // to hold.
    TTeamParameters Parameters;
    Parameters.minimumLevel = 40;
    Parameters.maximumLevel = 80;
    Parameters.vocations = { 2, 4 };
    Parameters.startTime = 1780000000;
    Parameters.activity = zarno::teamfinder::THuntTeamActivity { 10, 12 };
    Parameters.includeParty = true;

    protocol::TeamFinderSettings Settings;
    zarno::teamfinder::fillTeamFinderSettings(Parameters, Settings);
    // Vocations 2 and 4 give 4 + 16 = 20.
    EXPECT_EQ(Settings.vocation_mask(), (1u << 2) | (1u << 4));
    EXPECT_EQ(Settings.team_size(), 65535u) << "an unset size is sent as 65535";
    EXPECT_EQ(Settings.free_slots(), 65535u);
    EXPECT_EQ(Settings.activity().activity_type(), protocol::TEAM_FINDER_ACTIVTY_HUNT);
    EXPECT_EQ(Settings.activity().hunt_area_id(), 10u);
    EXPECT_EQ(Settings.activity().hunt_subarea_id(), 12u);
    EXPECT_EQ(Settings.include_party(), 1u);
    EXPECT_TRUE(Settings.has_start_time() && Settings.has_minimum_level() && Settings.has_maximum_level());
    EXPECT_EQ(zarno::teamfinder::teamParametersFromSettings(Settings), Parameters);

    // A quest id of 70000 is past 16 bits and must come back whole, unlike a level or a team id.
    // The same record is filled a second time, so nothing of the hunt may show through when it is
    // read as a quest.
    Parameters.activity = zarno::teamfinder::TQuestTeamActivity { 70000 };
    zarno::teamfinder::fillTeamFinderSettings(Parameters, Settings);
    EXPECT_EQ(zarno::teamfinder::teamParametersFromSettings(Settings).activity, Parameters.activity);
}
