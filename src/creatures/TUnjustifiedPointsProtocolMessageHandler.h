/*
 * Declares two slots that take protobuf records by value and pass their numbers to a shared
 * storage. The record types are only named here, which is enough for declarations; code that calls
 * the slots needs the complete types.
 */
#pragma once

#include <QObject>

#include <memory>

namespace zarno::protobuf::protocol {
class GameserverMessagePvpSituations;
class GameserverMessageUnjustifiedPoints;
} // namespace zarno::protobuf::protocol

namespace zarno::creatures {

class TUnjustifiedPointsStorage;

// Fills the unjustified-points storage from the server's two messages about it.
class TUnjustifiedPointsProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TUnjustifiedPointsProtocolMessageHandler(std::shared_ptr<TUnjustifiedPointsStorage> pStorage);
    ~TUnjustifiedPointsProtocolMessageHandler() override;

public Q_SLOTS:
    void handleUnjustifiedPoints(
        zarno::protobuf::protocol::GameserverMessageUnjustifiedPoints UnjustifiedPointsMessage);
    void handlePvpSituations(zarno::protobuf::protocol::GameserverMessagePvpSituations PvpSituationsMessage);

private:
    // Must not be empty, as both slots use it unchecked.
    std::shared_ptr<TUnjustifiedPointsStorage> m_pStorage;
};

} // namespace zarno::creatures
