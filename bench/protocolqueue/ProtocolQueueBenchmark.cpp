// Messages per second from enqueueGameserverMessage to the typed signal with one receiver, beside the raw
// work the queue cannot avoid: a shared-pointer deque and one Qt signal emission. The goal is at least
// 500,000 small messages per second on one core.

#include "protocol/TProtocolMessageQueue.h"

#include "protobuf/gameclient_chat_combat_metatypes.h"
#include "protobuf/gameclient_envelope_metatypes.h"
#include "protobuf/gameserver_envelope_metatypes.h"
#include "protobuf/gameserver_player_chat_metatypes.h"
#include "protobuf/gameserver_session_metatypes.h"

#include <benchmark/benchmark.h>

#include <QObject>

#include <deque>
#include <memory>

using namespace zarno::protobuf::protocol;
using zarno::protocol::TProtocolMessageQueue;

namespace {

class TRawEmitter : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    void receivedPingMessage(const zarno::protobuf::protocol::GameserverMessagePing& PingMessage);
};

template <typename TRecord> std::shared_ptr<GameserverMessage> envelopeOf(GAMESERVER_MESSAGE_TYPE Type)
{
    auto pEnvelope = std::make_shared<GameserverMessage>();
    pEnvelope->set_type(Type);
    pEnvelope->MutableExtension(TRecord::payload);
    return pEnvelope;
}

// The floor: what the queue does per message besides finding the payload.
void BM_RawDequeAndSignal(benchmark::State& State)
{
    TRawEmitter Emitter;
    std::int64_t Received = 0;
    QObject::connect(&Emitter, &TRawEmitter::receivedPingMessage, [&](const GameserverMessagePing&) { ++Received; });
    const auto pEnvelope = envelopeOf<GameserverMessagePing>(GAMESERVER_MESSAGE_TYPE_PING);
    std::deque<std::shared_ptr<GameserverMessage>> Messages;
    for (auto _ : State) {
        Messages.push_back(pEnvelope);
        const std::shared_ptr<GameserverMessage> pMessage = std::move(Messages.front());
        Messages.pop_front();
        Q_EMIT Emitter.receivedPingMessage(pMessage->GetExtension(GameserverMessagePing::payload));
    }
    benchmark::DoNotOptimize(Received);
    State.SetItemsProcessed(State.iterations());
}
BENCHMARK(BM_RawDequeAndSignal);

// The payload's place in the tie-break order must not matter: ping is tested first there, the bug report
// permission last, talk in between.
template <typename TRecord, GAMESERVER_MESSAGE_TYPE Type, auto Signal>
void BM_QueueEnqueueToTypedSignal(benchmark::State& State)
{
    TProtocolMessageQueue Queue;
    std::int64_t Received = 0;
    QObject::connect(&Queue, Signal, [&](const TRecord&) { ++Received; });
    const auto pEnvelope = envelopeOf<TRecord>(Type);
    for (auto _ : State) {
        Queue.enqueueGameserverMessage(pEnvelope);
    }
    if (Received != static_cast<std::int64_t>(State.iterations())) {
        State.SkipWithError("typed signal missed");
    }
    State.SetItemsProcessed(State.iterations());
}
BENCHMARK_TEMPLATE(BM_QueueEnqueueToTypedSignal, GameserverMessagePing, GAMESERVER_MESSAGE_TYPE_PING,
    &TProtocolMessageQueue::receivedPingMessage);
BENCHMARK_TEMPLATE(BM_QueueEnqueueToTypedSignal, GameserverMessageTalk, GAMESERVER_MESSAGE_TYPE_TALK,
    &TProtocolMessageQueue::receivedTalkMessage);
BENCHMARK_TEMPLATE(BM_QueueEnqueueToTypedSignal, GameserverMessageBugReportsAllowed,
    GAMESERVER_MESSAGE_TYPE_BUGREPORTSALLOWED, &TProtocolMessageQueue::receivedBugReportsAllowedMessage);

// As the translator feeds it: a new envelope per message, also observed through receivedMessage.
void BM_QueueNewEnvelopeEachMessage(benchmark::State& State)
{
    TProtocolMessageQueue Queue;
    std::int64_t Received = 0;
    QObject::connect(&Queue, &TProtocolMessageQueue::receivedMessage,
        [&](const std::shared_ptr<GameserverMessage>&) { ++Received; });
    QObject::connect(
        &Queue, &TProtocolMessageQueue::receivedTalkMessage, [&](const GameserverMessageTalk&) { ++Received; });
    for (auto _ : State) {
        auto pEnvelope = std::make_shared<GameserverMessage>();
        pEnvelope->set_type(GAMESERVER_MESSAGE_TYPE_TALK);
        pEnvelope->MutableExtension(GameserverMessageTalk::payload)->set_statement_id(1);
        Queue.enqueueGameserverMessage(std::move(pEnvelope));
    }
    benchmark::DoNotOptimize(Received);
    State.SetItemsProcessed(State.iterations());
}
BENCHMARK(BM_QueueNewEnvelopeEachMessage);

// The client direction: send slot, new envelope, release to one receiver.
void BM_SendSlotToRelease(benchmark::State& State)
{
    TProtocolMessageQueue Queue;
    std::int64_t Released = 0;
    QObject::connect(&Queue, &TProtocolMessageQueue::clientMessageReadyToProcess,
        [&](const std::shared_ptr<GameclientMessage>&) { ++Released; });
    GameclientMessageTalk Talk;
    Talk.set_text("hello");
    for (auto _ : State) {
        Queue.sendTalkMessage(Talk);
    }
    benchmark::DoNotOptimize(Released);
    State.SetItemsProcessed(State.iterations());
}
BENCHMARK(BM_SendSlotToRelease);

} // namespace

#include "ProtocolQueueBenchmark.moc"
