#include "network/TGameserverNetworkPacketSequenceFlowProcessor.h"

#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_session.pb.h"

#include <QString>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace zarno::network {

TGameserverNetworkPacketSequenceFlowProcessor::TGameserverNetworkPacketSequenceFlowProcessor(QObject* pParent)
    : QObject(pParent)
{
    registerGameserverNetworkPacketMetaType();
}

TGameserverNetworkPacketSequenceFlowProcessor::~TGameserverNetworkPacketSequenceFlowProcessor() = default;

void TGameserverNetworkPacketSequenceFlowProcessor::onPacketReceived(TGameserverNetworkPacket NetworkPacket)
{
    m_Settled = false;
    auto& Last = m_LastSequenceNumbers[NetworkPacket.ConnectionType];
    Last = std::max(Last, NetworkPacket.SequenceNumber);
    const bool StartsNumbering = !m_Started && NetworkPacket.Encryption == EPacketEncryption::Encrypted;
    if (StartsNumbering) {
        m_Started = true;
        m_NextSequenceNumber = NetworkPacket.SequenceNumber;
    }
    m_PendingPackets.push_back(std::move(NetworkPacket));
    std::push_heap(m_PendingPackets.begin(), m_PendingPackets.end(), TLaterFirst());
    forwardPackets();
    if (m_PendingPackets.size() > MaximumPendingPackets) {
        // The gap has not filled for thousands of packets; holding more would only grow without end.
        m_PendingPackets.clear();
        throw std::runtime_error(
            QStringLiteral("Too many packets waiting for sequence number %1").arg(m_NextSequenceNumber).toStdString());
    }
}

void TGameserverNetworkPacketSequenceFlowProcessor::forwardPackets()
{
    while (!m_PendingPackets.empty()) {
        const TGameserverNetworkPacket& Top = m_PendingPackets.front();
        const bool Encrypted = Top.Encryption == EPacketEncryption::Encrypted;
        if (Encrypted && Top.SequenceNumber > m_NextSequenceNumber) {
            break; // the packets in between are still missing
        }
        // A record or the next number changes: the last packet's answers are no longer all there is to do.
        m_Settled = false;
        std::pop_heap(m_PendingPackets.begin(), m_PendingPackets.end(), TLaterFirst());
        const TGameserverNetworkPacket Packet = std::move(m_PendingPackets.back());
        m_PendingPackets.pop_back();
        if (!Encrypted) {
            Q_EMIT packetForwarded(Packet);
            continue;
        }
        m_DeliveryRecords.push_back({ Packet.ConnectionType, Packet.SequenceNumber, 0 });
        if (m_DeliveryRecords.size() > MaximumRecords) {
            m_DeliveryRecords.pop_front();
        }
        // A smaller number is a copy of a packet that was forwarded already: only its delivery counts.
        if (Packet.SequenceNumber == m_NextSequenceNumber) {
            ++m_NextSequenceNumber;
            Q_EMIT packetForwarded(Packet);
        }
    }
    // The session hands a forwarded packet's messages back to handleAnyMessage before the emit returns (unless it
    // simulates lag): when the last forwarded packet's last Ping settled them, the walk would find nothing to do.
    if (!m_Settled) {
        processConnectionPings();
    }
}

void TGameserverNetworkPacketSequenceFlowProcessor::handleAnyMessage(
    const std::shared_ptr<zarno::protobuf::protocol::GameserverMessage>& pGameserverMessage)
{
    if (!pGameserverMessage) {
        return;
    }
    using zarno::protobuf::protocol::GameserverMessagePing;
    const TPacketSequenceNumber SequenceNumber
        = pGameserverMessage->has_meta_data() ? pGameserverMessage->meta_data().sequence_number() : 0;
    const bool Ping = pGameserverMessage->HasExtension(GameserverMessagePing::payload);
    if (continuesSettledPacket(SequenceNumber)) {
        if (Ping) {
            answerSettledPing();
        }
        return;
    }
    m_Settled = false;
    const auto [Found, Inserted] = m_PacketInfos.try_emplace(SequenceNumber);
    if (Inserted && SequenceNumber < m_CompleteBelow) {
        m_CompleteBelow = SequenceNumber;
    }
    // A message of a later packet has come, so no further Ping of the earlier ones can follow. Marked before a
    // Ping is answered: the answer's walk then drops the earlier packets' records while their infos still exist,
    // where the pruning after it would take those infos and leave the records behind for good.
    for (auto It = m_PacketInfos.lower_bound(m_CompleteBelow);
         It != m_PacketInfos.end() && It->first < SequenceNumber; ++It) {
        It->second.Complete = true;
    }
    m_CompleteBelow = std::max(m_CompleteBelow, SequenceNumber);
    if (Ping) {
        ++Found->second.PingCount;
        processConnectionPings();
    }
    if (m_PacketInfos.size() > MaximumRecords) {
        m_PacketInfos.erase(m_PacketInfos.begin());
    } else if (Ping) {
        // Everything is answered and pruned now; the packet's info may have gone with the pruning.
        const auto Settled = m_PacketInfos.find(SequenceNumber);
        if (Settled != m_PacketInfos.end()) {
            m_Settled = true;
            m_SettledSequenceNumber = SequenceNumber;
            m_pSettledInfo = &Settled->second;
        }
    }
}

bool TGameserverNetworkPacketSequenceFlowProcessor::continuesSettledPacket(TPacketSequenceNumber SequenceNumber) const
{
    // Marking, pruning and answering would repeat the last walk: no info is new, the ones below the packet are
    // marked already, and every record is answered up to its packet's Pings.
    return m_Settled && SequenceNumber == m_SettledSequenceNumber;
}

void TGameserverNetworkPacketSequenceFlowProcessor::answerSettledPing()
{
    ++m_pSettledInfo->PingCount;
    // Only this packet's records fall short, and by one answer each; they are met in the order of the full walk.
    for (TDeliveryRecord& Record : m_DeliveryRecords) {
        if (Record.SequenceNumber != m_SettledSequenceNumber) {
            continue;
        }
        while (Record.ConnectionPingsAnswered < m_pSettledInfo->PingCount) {
            ++Record.ConnectionPingsAnswered;
            Q_EMIT sendConnectionPing(Record.ConnectionType);
        }
    }
}

void TGameserverNetworkPacketSequenceFlowProcessor::processConnectionPings()
{
    // The lowest packet whose Pings may still come: its info must stay, or a later Ping of it would start a new
    // count that its records have answered already.
    TPacketSequenceNumber LowestOpen = std::numeric_limits<TPacketSequenceNumber>::max();
    for (auto It = m_DeliveryRecords.begin(); It != m_DeliveryRecords.end();) {
        const auto Found = m_PacketInfos.find(It->SequenceNumber);
        if (Found == m_PacketInfos.end()) {
            ++It;
            continue;
        }
        while (It->ConnectionPingsAnswered < Found->second.PingCount) {
            // Counted first, so a failing receiver cannot have the same answer asked for twice.
            ++It->ConnectionPingsAnswered;
            Q_EMIT sendConnectionPing(It->ConnectionType);
        }
        if (Found->second.Complete) {
            It = m_DeliveryRecords.erase(It);
        } else {
            LowestOpen = std::min(LowestOpen, It->SequenceNumber);
            ++It;
        }
    }
    // A connection in use that has not delivered yet (entry 0) holds the bound at 0, so that its late copies still
    // find their packet's info. A later packet that arrived before the one being forwarded moves its connection's
    // last number past it: the packet still open holds the bound then.
    TPacketSequenceNumber Bound = 0;
    if (!m_LastSequenceNumbers.empty()) {
        Bound = std::min_element(
            m_LastSequenceNumbers.begin(), m_LastSequenceNumbers.end(), [](const auto& First, const auto& Second) {
                return First.second < Second.second;
            })->second;
    }
    Bound = std::min(Bound, LowestOpen);
    m_PacketInfos.erase(m_PacketInfos.begin(), m_PacketInfos.lower_bound(Bound));
    pruneBookkeeping();
}

void TGameserverNetworkPacketSequenceFlowProcessor::pruneBookkeeping()
{
    if (m_NextSequenceNumber <= BookkeepingWindow) {
        return;
    }
    // Records without an info (empty or failed packets, late copies) and infos of a connection that never
    // delivers would otherwise stay for the whole session and be walked with every packet.
    const TPacketSequenceNumber Limit = m_NextSequenceNumber - BookkeepingWindow;
    m_DeliveryRecords.erase(std::remove_if(m_DeliveryRecords.begin(), m_DeliveryRecords.end(),
                                [Limit](const TDeliveryRecord& Record) { return Record.SequenceNumber < Limit; }),
        m_DeliveryRecords.end());
    m_PacketInfos.erase(m_PacketInfos.begin(), m_PacketInfos.lower_bound(Limit));
}

void TGameserverNetworkPacketSequenceFlowProcessor::onConnectionsUsedChanged(EConnectionsUsed ConnectionsUsed)
{
    std::map<EConnectionType, TPacketSequenceNumber> Kept;
    const auto Keep = [this, &Kept](EConnectionType Type) {
        const auto Found = m_LastSequenceNumbers.find(Type);
        Kept[Type] = Found == m_LastSequenceNumbers.end() ? 0 : Found->second;
    };
    switch (ConnectionsUsed) {
    case EConnectionsUsed::UnprotectedOnly:
        Keep(EConnectionType::Unprotected);
        break;
    case EConnectionsUsed::ProtectedOnly:
        Keep(EConnectionType::Protected);
        break;
    case EConnectionsUsed::Both:
        Keep(EConnectionType::Protected);
        Keep(EConnectionType::Unprotected);
        break;
    default:
        break;
    }
    m_LastSequenceNumbers = std::move(Kept);
    m_Settled = false;
}

} // namespace zarno::network
