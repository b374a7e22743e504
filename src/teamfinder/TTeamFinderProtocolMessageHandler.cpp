#include "teamfinder/TTeamFinderProtocolMessageHandler.h"

#include "chat/TWhiteBlacklist.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameclient_features_metatypes.h"
#include "protobuf/gameserver_container_trade_social.pb.h"
#include "protobuf/gameserver_container_trade_social_metatypes.h"
#include "protobuf/payload_social.pb.h"
#include "teamfinder/TTeamFinderStorage.h"
#include "teamfinder/TeamFinderSettingsConversion.h"

#include <utility>
#include <vector>

namespace zarno::teamfinder {

namespace {

namespace protocol = zarno::protobuf::protocol;

TTeamMember teamMemberFromRecord(const protocol::TeamFinderMember& Record)
{
    TTeamMember Member;
    Member.characterId = Record.character_id();
    Member.name = QString::fromStdString(Record.character_name());
    Member.level = static_cast<quint16>(Record.level());
    Member.vocation = static_cast<quint8>(Record.vocation());
    Member.status = Record.status();
    return Member;
}

TTeamData teamDataFromRecord(const protocol::TeamFinderTeam& Record)
{
    TTeamData Team;
    Team.teamId = static_cast<quint16>(Record.team_id());
    Team.leaderName = QString::fromStdString(Record.leader_name());
    Team.parameters = teamParametersFromSettings(Record.settings());
    Team.status = Record.status();
    return Team;
}

protocol::GameclientMessageTeamFinderJoinTeam joinTeamMessage(protocol::EJoinTeamAction Action)
{
    protocol::GameclientMessageTeamFinderJoinTeam Message;
    Message.set_action(Action);
    return Message;
}

} // namespace

TTeamFinderProtocolMessageHandler::TTeamFinderProtocolMessageHandler(std::shared_ptr<TTeamFinderStorage> pStorage)
    : m_pStorage(std::move(pStorage))
{
}

TTeamFinderProtocolMessageHandler::~TTeamFinderProtocolMessageHandler() = default;

void TTeamFinderProtocolMessageHandler::setWhiteBlacklist(std::shared_ptr<zarno::chat::TWhiteBlacklist> pWhiteBlacklist)
{
    m_pWhiteBlacklist = std::move(pWhiteBlacklist);
}

void TTeamFinderProtocolMessageHandler::requestTeamData()
{
    protocol::GameclientMessageTeamFinderAssembleTeam Message;
    Message.set_action(protocol::ASSEMBLE_TEAM_ACTION_REQUESTTEAMDATA);
    Q_EMIT sendTeamFinderAssembleTeam(Message);
}

void TTeamFinderProtocolMessageHandler::changeMemberStatus(quint32 CharacterId, qint32 Status)
{
    if (m_pStorage) {
        m_pStorage->setMemberStatus(CharacterId, Status);
    }
    protocol::GameclientMessageTeamFinderAssembleTeam Message;
    Message.set_action(protocol::ASSEMBLE_TEAM_ACTION_CHANGEMEMBERSTATUS);
    Message.set_character_id(CharacterId);
    Message.set_member_status(static_cast<protocol::ETeamFinderStatus>(Status));
    Q_EMIT sendTeamFinderAssembleTeam(Message);
}

void TTeamFinderProtocolMessageHandler::requestTeamList()
{
    Q_EMIT sendTeamFinderJoinTeam(joinTeamMessage(protocol::JOIN_TEAM_ACTION_REQUESTTEAMLIST));
}

void TTeamFinderProtocolMessageHandler::joinTeam(quint16 TeamId)
{
    if (m_pStorage) {
        m_pStorage->setTeamStatus(TeamId, protocol::TEAM_FINDER_STATUS_REQUEST);
    }
    auto Message = joinTeamMessage(protocol::JOIN_TEAM_ACTION_REQUESTJOINTEAM);
    Message.set_team_id(TeamId);
    Q_EMIT sendTeamFinderJoinTeam(Message);
}

void TTeamFinderProtocolMessageHandler::leaveTeam(quint16 TeamId)
{
    if (m_pStorage) {
        m_pStorage->setTeamStatus(TeamId, protocol::TEAM_FINDER_STATUS_NOTINTEAM);
    }
    auto Message = joinTeamMessage(protocol::JOIN_TEAM_ACTION_REQUESTLEAVETEAM);
    Message.set_team_id(TeamId);
    Q_EMIT sendTeamFinderJoinTeam(Message);
}

void TTeamFinderProtocolMessageHandler::handleTeamFinderTeamLeaderMessage(
    zarno::protobuf::protocol::GameserverMessageTeamFinderTeamLeader Message)
{
    if (Message.info_type() == protocol::TEAM_FINDER_SEVER_INFO_UPDATE) {
        Q_EMIT ownTeamUpdateAvailable();
        return;
    }
    if (!m_pStorage) {
        return;
    }
    m_pStorage->setTeamParameters(teamParametersFromSettings(Message.settings()));
    std::vector<TTeamMember> Members;
    Members.reserve(static_cast<size_t>(Message.members_size()));
    for (const auto& Record : Message.members()) {
        Members.push_back(teamMemberFromRecord(Record));
    }
    // Requests of ignored characters are turned down before the leader sees them pending.
    for (TTeamMember& Member : Members) {
        if (Member.status == protocol::TEAM_FINDER_STATUS_REQUEST && isFiltered(Member.name)) {
            changeMemberStatus(Member.characterId, protocol::TEAM_FINDER_STATUS_REJECTED);
            Member.status = protocol::TEAM_FINDER_STATUS_REJECTED;
        }
    }
    m_pStorage->setMembers(Members);
}

void TTeamFinderProtocolMessageHandler::handleTeamFinderTeamMemberMessage(
    zarno::protobuf::protocol::GameserverMessageTeamFinderTeamMember Message)
{
    if (Message.info_type() == protocol::TEAM_FINDER_SEVER_INFO_UPDATE) {
        Q_EMIT teamLisUpdateAvailable();
        return;
    }
    if (!m_pStorage) {
        return;
    }
    std::vector<TTeamData> Teams;
    Teams.reserve(static_cast<size_t>(Message.teams_size()));
    for (const auto& Record : Message.teams()) {
        Teams.push_back(teamDataFromRecord(Record));
    }
    m_pStorage->setTeams(Teams);
}

bool TTeamFinderProtocolMessageHandler::isFiltered(const QString& Name) const
{
    return m_pWhiteBlacklist && m_pWhiteBlacklist->isNameFiltered(Name);
}

} // namespace zarno::teamfinder

#include "moc_TTeamFinderProtocolMessageHandler.cpp"
