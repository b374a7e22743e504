#pragma once

#include <QObject>

#include <memory>

namespace zarno::protobuf::protocol {
class GameserverMessageBuddyData;
class GameserverMessageBuddyGroupData;
class GameserverMessageBuddyStatusChange;
} // namespace zarno::protobuf::protocol

namespace zarno::creatures {

class TVipStorage;

// Applies the server's buddy messages to the VIP list.
class TVipProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TVipProtocolMessageHandler(std::shared_ptr<TVipStorage> pVipStorage);
    ~TVipProtocolMessageHandler() override;

public Q_SLOTS:
    // Both throw std::runtime_error for a buddy state the client does not know; the list stays as it was.
    void handleBuddyData(zarno::protobuf::protocol::GameserverMessageBuddyData BuddyDataMessage);
    void handleBuddyStatusChange(
        zarno::protobuf::protocol::GameserverMessageBuddyStatusChange BuddyStatusChangeMessage);
    void handleBuddyGroupData(zarno::protobuf::protocol::GameserverMessageBuddyGroupData BuddyGroupData);

private:
    std::shared_ptr<TVipStorage> m_pVipStorage;
};

} // namespace zarno::creatures
