#pragma once

#include "protobuf/ProtocolForward.h"

#include <QObject>

#include <memory>

namespace zarno::chat {
class TWhiteBlacklist;
}

namespace zarno::teamfinder {

class TTeamFinderStorage;

// Turns the two team-finder server messages into storage updates and builds the join and assemble requests. A
// join request of a character the player's ignore list filters is rejected at once.
class TTeamFinderProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TTeamFinderProtocolMessageHandler(std::shared_ptr<TTeamFinderStorage> pStorage);
    ~TTeamFinderProtocolMessageHandler() override;

    const std::shared_ptr<TTeamFinderStorage>& storage() const { return m_pStorage; }
    // The session's ignore list; without one no request is rejected automatically.
    void setWhiteBlacklist(std::shared_ptr<zarno::chat::TWhiteBlacklist> pWhiteBlacklist);

    void requestTeamData();
    // Shows the status at once; the server's next data replaces it.
    void changeMemberStatus(quint32 CharacterId, qint32 Status);
    void requestTeamList();
    void joinTeam(quint16 TeamId);
    void leaveTeam(quint16 TeamId);

Q_SIGNALS:
    void sendTeamFinderAssembleTeam(zarno::protobuf::protocol::GameclientMessageTeamFinderAssembleTeam Message);
    void sendTeamFinderJoinTeam(zarno::protobuf::protocol::GameclientMessageTeamFinderJoinTeam Message);
    // The server has new data of the own team, or of the team list: whoever shows it asks for it.
    void ownTeamUpdateAvailable();
    void teamLisUpdateAvailable();

public Q_SLOTS:
    void handleTeamFinderTeamLeaderMessage(zarno::protobuf::protocol::GameserverMessageTeamFinderTeamLeader Message);
    void handleTeamFinderTeamMemberMessage(zarno::protobuf::protocol::GameserverMessageTeamFinderTeamMember Message);

private:
    bool isFiltered(const QString& Name) const;

    std::shared_ptr<TTeamFinderStorage> m_pStorage;
    std::shared_ptr<zarno::chat::TWhiteBlacklist> m_pWhiteBlacklist;
};

} // namespace zarno::teamfinder
