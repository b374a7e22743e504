/*
 * Drives the sequence flow processor with hand-made packets and compares what comes out, step by
 * step. Encrypted packets leave through packetForwarded once each and in number order, clear ones
 * leave at once. A bench replies from inside that signal by handing the packet's messages to
 * handleAnyMessage, so the processor is entered again while it is still forwarding. Pings in
 * encrypted packets lead to sendConnectionPing, one per Ping for each connection that delivered
 * the packet, even when its copy comes late. The later tests check that the records kept for such
 * copies stay bounded.
 */
#include "network/TGameserverNetworkPacketSequenceFlowProcessor.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_session.pb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

using zarno::network::EConnectionsUsed;
using zarno::network::EConnectionType;
using zarno::network::EPacketEncryption;
using zarno::network::TGameserverNetworkPacket;
using zarno::network::TGameserverNetworkPacketSequenceFlowProcessor;
using zarno::network::TPacketSequenceNumber;
using namespace zarno::protobuf::protocol;

namespace {

constexpr auto P = EConnectionType::Protected;
constexpr auto U = EConnectionType::Unprotected;

// Carries no data: number, connection and encryption are what these tests vary. With Encrypted set
// to false the packet takes no part in the ordering.
TGameserverNetworkPacket sequencedPacket(
    TPacketSequenceNumber Number, EConnectionType Connection = P, bool Encrypted = true)
{
    TGameserverNetworkPacket Packet;
    Packet.SequenceNumber = Number;
    Packet.ConnectionType = Connection;
    Packet.Encryption = Encrypted ? EPacketEncryption::Encrypted : EPacketEncryption::Unencrypted;
    return Packet;
}

std::shared_ptr<GameserverMessage> sequencedMessage(TPacketSequenceNumber Number, bool Ping)
{
    auto pMessage = std::make_shared<GameserverMessage>();
    // The number links a message to the packet it came in. A message does not name a connection,
    // so this is the way back to those that delivered it.
    pMessage->mutable_meta_data()->set_sequence_number(Number);
    if (Ping) {
        pMessage->set_type(GAMESERVER_MESSAGE_TYPE_PING);
        // Asking for the mutable extension is enough to make it present in the message, even
        // though none of its fields is set.
        pMessage->MutableExtension(GameserverMessagePing::payload);
    } else {
        pMessage->set_type(GAMESERVER_MESSAGE_TYPE_PINGBACK);
        pMessage->MutableExtension(GameserverMessagePingBack::payload);
    }
    return pMessage;
}

// The processor wired as a session wires it: each forwarded packet is "dispatched", which here means one message
// per Ping the script gives its number (or one ordinary message), handed back to handleAnyMessage.
struct TSequenceFlowBench
{
    TSequenceFlowBench()
    {
        // Connecting to a lambda without a context object gives a direct call, so the lambda runs
        // inside onPacketReceived. The tests can therefore check results right after receive,
        // without an event loop.
        QObject::connect(&Processor, &TGameserverNetworkPacketSequenceFlowProcessor::packetForwarded,
            [this](const TGameserverNetworkPacket& Packet) {
                Forwarded.push_back(Packet.SequenceNumber);
                // A packet without an entry has no Pings; count is asked first because at throws
                // for a missing key.
                const int Pings = PingsOf.count(Packet.SequenceNumber) ? PingsOf.at(Packet.SequenceNumber) : 0;
                // Each forwarded packet yields at least one message: an ordinary one if it has no
                // Pings, otherwise its Pings, led by an ordinary one if the number is in
                // OrdinaryFirst.
                if (Pings == 0 || OrdinaryFirst.count(Packet.SequenceNumber) != 0) {
                    Processor.handleAnyMessage(sequencedMessage(Packet.SequenceNumber, false));
                }
                for (int Ping = 0; Ping < Pings; ++Ping) {
                    Processor.handleAnyMessage(sequencedMessage(Packet.SequenceNumber, true));
                }
            });
        QObject::connect(&Processor, &TGameserverNetworkPacketSequenceFlowProcessor::sendConnectionPing,
            [this](EConnectionType Type) { ConnectionPings.push_back(Type); });
    }

    // Feeds in an encrypted packet. Whatever it releases has been forwarded and answered by the
    // time this returns.
    void receive(TPacketSequenceNumber Number, EConnectionType Connection = P)
    {
        Processor.onPacketReceived(sequencedPacket(Number, Connection));
    }

    TGameserverNetworkPacketSequenceFlowProcessor Processor;
    // Pings per packet number. Entries must be set before the packet is forwarded, since the
    // lambda reads them at that moment. Clear packets are looked up by their number too.
    std::map<TPacketSequenceNumber, int> PingsOf;
    // Packets whose Pings follow an ordinary message.
    std::set<TPacketSequenceNumber> OrdinaryFirst;
    std::vector<TPacketSequenceNumber> Forwarded;
    std::vector<EConnectionType> ConnectionPings;
};

using TNumbers = std::vector<TPacketSequenceNumber>;

} // namespace

TEST(SequenceFlowProcessor, EncryptedPacketsLeaveOnceAndInOrderWhateverTheirArrival)
{
    // After holds one list for each arrival, so a packet that leaves too early or too late fails
    // at that very step.
    const struct
    {
        const char* pName;
        std::vector<std::pair<TPacketSequenceNumber, EConnectionType>> Arrivals;
        // What has been forwarded after each arrival.
        std::vector<TNumbers> After;
    } Cases[] = {
        { "in order", { { 5, P }, { 6, P }, { 7, P } }, { { 5 }, { 5, 6 }, { 5, 6, 7 } } },
        { "one overtaken", { { 5, P }, { 7, P }, { 6, P } }, { { 5 }, { 5 }, { 5, 6, 7 } } },
        { "a copy on each connection", { { 8, P }, { 8, U }, { 9, U }, { 9, P } },
            { { 8 }, { 8 }, { 8, 9 }, { 8, 9 } } },
        { "the first number fixes the count", { { 1000, U }, { 999, P }, { 1001, P } },
            { { 1000 }, { 1000 }, { 1000, 1001 } } },
        { "a gap holds everything behind it", { { 3, P }, { 5, U }, { 6, P }, { 5, P }, { 4, U } },
            { { 3 }, { 3 }, { 3 }, { 3 }, { 3, 4, 5, 6 } } },
    };
    // In the fourth case 1000 comes first and starts the count, so 999 is already past and never
    // leaves. In the last, 5 and 6 wait for 4, the second 5 changes nothing, and 4 then releases
    // 4, 5 and 6 at once.
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        // A new processor for each case, because the first encrypted number it sees fixes where
        // its count starts.
        TSequenceFlowBench Bench;
        for (std::size_t Step = 0; Step < Case.Arrivals.size(); ++Step) {
            Bench.receive(Case.Arrivals[Step].first, Case.Arrivals[Step].second);
            EXPECT_EQ(Bench.Forwarded, Case.After[Step]) << "after arrival " << Step;
        }
    }
}

TEST(SequenceFlowProcessor, ClearPacketsPassAtOnceBeforeAndBetweenEncryptedOnes)
{
    TSequenceFlowBench Bench;
    // The login challenge comes in clear, numbered as the server likes.
    Bench.Processor.onPacketReceived(sequencedPacket(40, P, false));
    EXPECT_EQ(Bench.Forwarded, (TNumbers { 40 }));
    // The clear 40 must not have started the count, or 7 would be taken for an old packet and
    // dropped.
    Bench.receive(7);
    Bench.receive(9);
    // The second connection's challenge while 8 is missing.
    Bench.Processor.onPacketReceived(sequencedPacket(0, U, false));
    EXPECT_EQ(Bench.Forwarded, (TNumbers { 40, 7, 0 }));
    // Only 9 waits for the missing 8; the clear packet was neither queued nor did it release
    // anything.
    EXPECT_EQ(Bench.Processor.pendingPacketCount(), 1u);
}

TEST(SequenceFlowProcessor, EachConnectionThatDeliveredAPingsPacketGetsOneAnswerPerPing)
{
    const struct
    {
        const char* pName;
        int Pings;
        std::vector<EConnectionType> AfterFirstCopy;
        std::vector<EConnectionType> AfterLateCopy;
    } Cases[] = {
        { "one Ping", 1, { P }, { P, U } },
        { "two Pings", 2, { P, P }, { P, P, U, U } },
        { "no Ping", 0, {}, {} },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        TSequenceFlowBench Bench;
        Bench.Processor.onConnectionsUsedChanged(EConnectionsUsed::Both);
        Bench.PingsOf[8] = Case.Pings;
        // Packet 7 on both connections starts the count and gives each connection a last number
        // before the packet with the Pings arrives.
        Bench.receive(7, P);
        Bench.receive(7, U);
        Bench.receive(8, P);
        EXPECT_EQ(Bench.ConnectionPings, Case.AfterFirstCopy);
        // The copy comes after the Ping was dispatched, and even after a later packet's messages.
        Bench.receive(9, P);
        // This copy is not forwarded again, so the number of Pings in packet 8 has to be
        // remembered from its first dispatch. With two Pings, P, P becomes P, P, U, U.
        Bench.receive(8, U);
        EXPECT_EQ(Bench.ConnectionPings, Case.AfterLateCopy);
        // Both connections are now past 8, and nothing kept for it may produce another answer.
        Bench.receive(9, U);
        EXPECT_EQ(Bench.ConnectionPings, Case.AfterLateCopy) << "no answer twice";
    }
}

// The Pings of a packet after its first are answered without walking the bookkeeping again; whatever comes first in
// the packet and wherever its copies arrive, each connection that delivered it gets one answer per Ping, once.
TEST(SequenceFlowProcessor, EveryPingOfAManyPingPacketIsAnsweredOncePerDeliveringConnection)
{
    const struct
    {
        const char* pName;
        bool OrdinaryFirst;
        std::vector<std::pair<TPacketSequenceNumber, EConnectionType>> Arrivals;
    } Cases[] = {
        { "Pings only, copies after the next packet", false,
            { { 7, P }, { 7, U }, { 8, P }, { 9, P }, { 8, U }, { 9, U } } },
        { "an ordinary message first, copies at once", true,
            { { 7, P }, { 7, U }, { 8, P }, { 8, U }, { 9, P }, { 9, U } } },
        { "an ordinary message first, the copy first", true,
            { { 7, U }, { 7, P }, { 8, U }, { 8, P }, { 9, U }, { 9, P } } },
    };
    constexpr int Pings = 50;
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        TSequenceFlowBench Bench;
        Bench.Processor.onConnectionsUsedChanged(EConnectionsUsed::Both);
        Bench.PingsOf[8] = Pings;
        if (Case.OrdinaryFirst) {
            Bench.OrdinaryFirst.insert(8);
        }
        for (const auto& [Number, Connection] : Case.Arrivals) {
            Bench.receive(Number, Connection);
        }
        // Packet 10 moves both connections past 9, so an answer still left over for 8 would show
        // up before the counts are taken.
        Bench.receive(10, P);
        Bench.receive(10, U);
        EXPECT_EQ(Bench.Forwarded, (TNumbers { 7, 8, 9, 10 }));
        // Only the totals are compared, 50 for each connection, because the order of the answers
        // differs with the arrivals.
        EXPECT_EQ(std::count(Bench.ConnectionPings.begin(), Bench.ConnectionPings.end(), P), Pings);
        EXPECT_EQ(std::count(Bench.ConnectionPings.begin(), Bench.ConnectionPings.end(), U), Pings);
        // The bound leaves room for one record per connection, however many Pings were answered.
        EXPECT_LE(Bench.Processor.deliveryRecordCount(), 2u);
    }
}

// A packet with two Pings is forwarded while a later packet, which came first, waits behind it: the later packet
// already moved its connection's last number past the one being forwarded, yet the second Ping is answered as the
// first was, on the connection that delivered the packet. (The server may send a packet on one connection only.)
TEST(SequenceFlowProcessor, EveryPingOfAPacketOvertakenByALaterOneIsAnswered)
{
    // Answers follow who delivered 8, not who is furthest ahead. In the first row 9 waits until 8
    // comes, then 8 and 9 leave together and both Pings are answered on P. In the third row both
    // connections brought 9 but only U brought 8, so P gets no answer.
    const struct
    {
        const char* pName;
        EConnectionsUsed Used;
        std::vector<std::pair<TPacketSequenceNumber, EConnectionType>> Arrivals;
        std::vector<EConnectionType> Answers;
    } Cases[] = {
        { "one connection", EConnectionsUsed::ProtectedOnly, { { 7, P }, { 9, P }, { 8, P } }, { P, P } },
        { "two connections, the later packet on the other", EConnectionsUsed::Both,
            { { 7, P }, { 7, U }, { 9, U }, { 8, P }, { 9, P } }, { P, P } },
        { "two connections, the later packet on both", EConnectionsUsed::Both,
            { { 7, P }, { 7, U }, { 9, P }, { 9, U }, { 8, U } }, { U, U } },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        TSequenceFlowBench Bench;
        Bench.Processor.onConnectionsUsedChanged(Case.Used);
        Bench.PingsOf[8] = 2;
        for (const auto& [Number, Connection] : Case.Arrivals) {
            Bench.receive(Number, Connection);
        }
        EXPECT_EQ(Bench.Forwarded, (TNumbers { 7, 8, 9 }));
        EXPECT_EQ(Bench.ConnectionPings, Case.Answers);
        Bench.receive(10, P);
        // In the first case the unprotected connection is not in use, so only the protected one
        // moves on.
        if (Case.Used == EConnectionsUsed::Both) {
            Bench.receive(10, U);
        }
        EXPECT_EQ(Bench.ConnectionPings, Case.Answers) << "no answer twice";
        EXPECT_LE(Bench.Processor.deliveryRecordCount(), 2u) << "the answered packet's records are dropped";
    }
}

TEST(SequenceFlowProcessor, ClearPacketsHoldingAPingAskForNoConnectionAnswer)
{
    TSequenceFlowBench Bench;
    // The bench replies to this packet with a Ping and nothing else. The Ping does reach
    // handleAnyMessage, yet no connection may be asked to answer it.
    Bench.PingsOf[0] = 1;
    Bench.Processor.onPacketReceived(sequencedPacket(0, P, false));
    EXPECT_EQ(Bench.Forwarded, (TNumbers { 0 }));
    EXPECT_TRUE(Bench.ConnectionPings.empty());
}

TEST(SequenceFlowProcessor, ConnectionsInUseReplaceTheLastNumbers)
{
    using TMap = std::map<EConnectionType, TPacketSequenceNumber>;
    // A connection in use keeps its last number or starts at 0 if it has delivered nothing; one
    // not in use loses its entry. With 12 received on P, Both gives 12 and 0, while
    // UnprotectedOnly leaves just U with 0.
    const struct
    {
        EConnectionsUsed Used;
        TMap Expected;
    } Cases[] = {
        { EConnectionsUsed::Both, { { P, 12 }, { U, 0 } } },
        { EConnectionsUsed::ProtectedOnly, { { P, 12 } } },
        { EConnectionsUsed::UnprotectedOnly, { { U, 0 } } },
        { EConnectionsUsed::None, {} },
    };
    for (const auto& Case : Cases) {
        // The enum is cast because a scoped enum does not turn into a number by itself when the
        // trace is written.
        SCOPED_TRACE(static_cast<int>(Case.Used));
        TSequenceFlowBench Bench;
        Bench.receive(12, P);
        Bench.Processor.onConnectionsUsedChanged(Case.Used);
        EXPECT_EQ(Bench.Processor.lastSequenceNumbers(), Case.Expected);
    }
}

TEST(SequenceFlowProcessor, AConnectionThatHasNotDeliveredYetKeepsThePacketInfosForItsLateCopies)
{
    TSequenceFlowBench Bench;
    Bench.Processor.onConnectionsUsedChanged(EConnectionsUsed::Both);
    Bench.PingsOf[3] = 1;
    // P alone moves on to 10 while U, though in use, has delivered nothing. Dropping infos by the
    // progress of P alone would lose what the copy of 3 on U still needs.
    for (TPacketSequenceNumber Number = 1; Number <= 10; ++Number) {
        Bench.receive(Number, P);
    }
    ASSERT_EQ(Bench.ConnectionPings, (std::vector<EConnectionType> { P }));
    // The second connection only now delivers its first packets, copies of old ones.
    Bench.receive(3, U);
    EXPECT_EQ(Bench.ConnectionPings, (std::vector<EConnectionType> { P, U }));
}

TEST(SequenceFlowProcessor, AGapThatNeverFillsEndsAfterFourThousandNinetySixWaitingPackets)
{
    TSequenceFlowBench Bench;
    Bench.receive(5);
    // 5 starts the count and 6 never comes, so each number from 7 on has to wait.
    TPacketSequenceNumber Number = 7;
    // Stops exactly at the cap, so that the packet which goes over it is received inside the try
    // block. With a cap of 4096, numbers 7 to 4102 wait and 4103 is one too many.
    for (; Bench.Processor.pendingPacketCount() < TGameserverNetworkPacketSequenceFlowProcessor::MaximumPendingPackets;
         ++Number) {
        Bench.receive(Number);
    }
    try {
        Bench.receive(Number);
        // Reached only if receive did not throw. ADD_FAILURE does not end the test, so the checks
        // below still run.
        ADD_FAILURE() << "the cap did not end the session";
    } catch (const std::runtime_error& Error) {
        EXPECT_STREQ(Error.what(), "Too many packets waiting for sequence number 6");
    }
    // Going over the cap empties the queue without forwarding any of it: 5 remains the only packet
    // that left.
    EXPECT_EQ(Bench.Processor.pendingPacketCount(), 0u);
    EXPECT_EQ(Bench.Forwarded, (TNumbers { 5 }));
}

TEST(SequenceFlowProcessor, BookkeepingFarBehindTheNextNumberIsDropped)
{
    const auto Window = TGameserverNetworkPacketSequenceFlowProcessor::BookkeepingWindow;
    // The unprotected connection is in use but never delivers, which holds the pruning bound at 0.
    TSequenceFlowBench Bench;
    Bench.Processor.onConnectionsUsedChanged(EConnectionsUsed::Both);
    // 5000 must stay well above the window. With a window of 5000 or more the limits below would
    // hold without any pruning.
    for (TPacketSequenceNumber Number = 1; Number <= 5000; ++Number) {
        Bench.receive(Number, P);
    }
    EXPECT_EQ(Bench.Forwarded.size(), 5000u);
    // The idle connection alone would keep all 5000 infos, so it is the window that has to drop
    // them.
    EXPECT_LE(Bench.Processor.packetInfoCount(), Window + 1);

    // Packets whose dispatch produced no message (empty or failed) leave records that never find an info.
    TGameserverNetworkPacketSequenceFlowProcessor Silent;
    // No bench is attached to this processor, so handleAnyMessage is never called and no info is
    // made. Each number still leaves a delivery on both connections.
    for (TPacketSequenceNumber Number = 1; Number <= 5000; ++Number) {
        Silent.onPacketReceived(sequencedPacket(Number, P));
        Silent.onPacketReceived(sequencedPacket(Number, U));
    }
    // Forwarding does not depend on the messages: 1 to 5000 have left, so 5001 is next.
    EXPECT_EQ(Silent.nextSequenceNumber(), 5001u);
    // Two connections delivered each number, hence twice the limit.
    EXPECT_LE(Silent.deliveryRecordCount(), 2 * (Window + 1));
    EXPECT_EQ(Silent.packetInfoCount(), 0u);
}

TEST(SequenceFlowProcessor, PacketsThatStartWithAPingLeaveNoDeliveryRecordsBehind)
{
    // Every packet holds only Pings, so the first message of each packet is a Ping: the answer to it must not
    // leave the previous packet's record behind, or thousands of them are walked with every later message.
    const struct
    {
        const char* pName;
        EConnectionsUsed Used;
        std::vector<EConnectionType> Copies;
    } Cases[] = {
        { "one connection", EConnectionsUsed::ProtectedOnly, { P } },
        { "a copy on each connection", EConnectionsUsed::Both, { P, U } },
    };
    constexpr TPacketSequenceNumber Packets = 3000;
    constexpr int PingsPerPacket = 2;
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        TSequenceFlowBench Bench;
        Bench.Processor.onConnectionsUsedChanged(Case.Used);
        // Keeps the peak over the whole run, since records that pile up and vanish before the end
        // would escape a check after the loop.
        std::size_t MostRecords = 0;
        for (TPacketSequenceNumber Number = 1; Number <= Packets; ++Number) {
            // Set before the first copy arrives. OrdinaryFirst stays empty, so a Ping is the first
            // message of each packet.
            Bench.PingsOf[Number] = PingsPerPacket;
            for (const EConnectionType Connection : Case.Copies) {
                Bench.receive(Number, Connection);
                MostRecords = std::max(MostRecords, Bench.Processor.deliveryRecordCount());
            }
        }
        EXPECT_LE(MostRecords, 2u);
        for (const EConnectionType Connection : Case.Copies) {
            // 3000 packets with 2 Pings each make 6000 answers per connection. The cast matches
            // the signed type that std::count returns.
            EXPECT_EQ(std::count(Bench.ConnectionPings.begin(), Bench.ConnectionPings.end(), Connection),
                std::ptrdiff_t(Packets) * PingsPerPacket)
                << "every Ping answered once on connection " << static_cast<int>(Connection);
        }
    }
}
