#pragma once

#include "enumconversion/EConnectionType.h"
#include "network/EConnectionsUsed.h"
#include "network/TGameserverNetworkPacket.h"

#include <QObject>

#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace zarno::protobuf::protocol {
class GameserverMessage;
}

namespace zarno::network {

// Merges what both connections receive into one stream: encrypted packets leave strictly in sequence order and
// once, packets ahead of a gap wait, second copies are dropped and clear packets pass at once. It also asks for
// one connection ping answer per Ping and per connection that delivered the Ping's packet, late copies included.
class TGameserverNetworkPacketSequenceFlowProcessor : public QObject
{
    Q_OBJECT

public:
    // Packets held behind a missing number; one more ends the session (the gap will not fill).
    static constexpr std::size_t MaximumPendingPackets = 4096;
    // Delivery records and packet infos this far behind the next number are dropped: no ping can reach them.
    static constexpr TPacketSequenceNumber BookkeepingWindow = 1024;
    // Bounds the bookkeeping of misbehaving servers (copies of one packet, clear packets with any number).
    static constexpr std::size_t MaximumRecords = 4096;

    explicit TGameserverNetworkPacketSequenceFlowProcessor(QObject* pParent = nullptr);
    ~TGameserverNetworkPacketSequenceFlowProcessor() override;

    // Throws std::runtime_error "Too many packets waiting for sequence number N" when the cap is passed; the
    // waiting packets are dropped then.
    virtual void onPacketReceived(TGameserverNetworkPacket NetworkPacket);

    TPacketSequenceNumber nextSequenceNumber() const { return m_NextSequenceNumber; }
    std::size_t pendingPacketCount() const { return m_PendingPackets.size(); }
    std::size_t deliveryRecordCount() const { return m_DeliveryRecords.size(); }
    std::size_t packetInfoCount() const { return m_PacketInfos.size(); }
    const std::map<EConnectionType, TPacketSequenceNumber>& lastSequenceNumbers() const
    {
        return m_LastSequenceNumbers;
    }

public Q_SLOTS:
    // By reference: it runs for every message, and it keeps nothing of the envelope.
    virtual void handleAnyMessage(
        const std::shared_ptr<zarno::protobuf::protocol::GameserverMessage>& pGameserverMessage);
    virtual void onConnectionsUsedChanged(zarno::network::EConnectionsUsed ConnectionsUsed);

Q_SIGNALS:
    void packetForwarded(zarno::network::TGameserverNetworkPacket NetworkPacket);
    void sendConnectionPing(zarno::network::EConnectionType ConnectionType);

private:
    struct TDeliveryRecord
    {
        EConnectionType ConnectionType;
        TPacketSequenceNumber SequenceNumber;
        qint32 ConnectionPingsAnswered;
    };

    struct TPacketInfo
    {
        qint32 PingCount = 0;
        bool Complete = false;
    };

    struct TLaterFirst
    {
        bool operator()(const TGameserverNetworkPacket& First, const TGameserverNetworkPacket& Second) const
        {
            return First.SequenceNumber > Second.SequenceNumber;
        }
    };

    void forwardPackets();
    void processConnectionPings();
    void pruneBookkeeping();
    // The next message of the packet whose Ping was answered last, while nothing else has changed since.
    bool continuesSettledPacket(TPacketSequenceNumber SequenceNumber) const;
    void answerSettledPing();

    TPacketSequenceNumber m_NextSequenceNumber = 0;
    std::vector<TGameserverNetworkPacket> m_PendingPackets;
    bool m_Started = false;
    std::deque<TDeliveryRecord> m_DeliveryRecords;
    std::map<TPacketSequenceNumber, TPacketInfo> m_PacketInfos;
    // Every info below this number is marked complete already, so a message need not walk them again.
    TPacketSequenceNumber m_CompleteBelow = 0;
    std::map<EConnectionType, TPacketSequenceNumber> m_LastSequenceNumbers;
    // Set once a Ping's answers have been given and the bookkeeping pruned, and cleared by every later change of
    // it. While set, a further message of the same packet finds nothing to mark, prune or answer except its own
    // Ping, on the records of its own packet: a packet of a thousand Pings costs one walk, not a thousand.
    bool m_Settled = false;
    TPacketSequenceNumber m_SettledSequenceNumber = 0;
    TPacketInfo* m_pSettledInfo = nullptr;
};

} // namespace zarno::network
