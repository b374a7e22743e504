/*
 * Tests background ambience: a stream with a looping sound and delayed single sounds, and object
 * sounds chosen by how many matching objects are near. Triggers pass through the protocol handler
 * to the controller, counts reach it directly or by signal from a counter, and the tests read the
 * resulting voices and queue. Random delays can be scripted, so due times can be worked out.
 * Delays count from the time of the last update, so the tests update once before the first stream
 * trigger.
 */
#include "SoundControllerFixture.h"

#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_market_store.pb.h"
#include "protobuf/sounds_common.pb.h"
#include "sound/playback/TActiveSoundPlayer.h"
#include "sound/TObjectSoundController.h"
#include "sound/TSoundControllerAmbienceObjectSound.h"
#include "sound/TSoundControllerAmbienceStream.h"
#include "sound/playback/TSoundPlayer.h"
#include "sound/triggers/TSoundProtocolMessageHandler.h"
#include "support/TFakeServerMessage.h"
#include "support/serverwire/ServerMessageDelivery.h"
#include "support/sound/TSoundCatalogueBuilder.h"
#include "worldmap/TWorldMapRenderProvider.h"


using zarno::protobuf::protocol::GameserverMessageSoundTrigger;
using zarno::sound::TSoundControllerAmbienceObjectSound;
namespace proto = zarno::protobuf::sound;

namespace {

constexpr quint16 ObjectSoundA = 4;
constexpr quint16 ObjectSoundB = 5;

// Stream 1 loops sound 1 with single sounds 10 (every 60 s) and 11 (every 120 s); stream 2 lists effect 0 (every
// 30 s) before 10. Object stream 1 counts type 40 and loops A from 3 objects on, B from 10; object stream 2 counts
// types 41 and 42 up to distance 4.
QByteArray ambienceCatalogue()
{
    testsupport::TSoundCatalogueBuilder Builder;
    Builder.sound(1, "wind.wav").sound(2, "owl.wav").sound(3, "frog.wav");
    Builder.sound(ObjectSoundA, "fountain.wav").sound(ObjectSoundB, "falls.wav");
    // Effects 10 and 11 are numbers of their own and lead to sounds 2 and 3; the queue is compared
    // by effect number, not by sound number.
    Builder.simpleEffect(10, proto::NUMERIC_SOUND_TYPE_AMBIENCE_STREAM, 2);
    Builder.simpleEffect(11, proto::NUMERIC_SOUND_TYPE_AMBIENCE_STREAM, 3);
    Builder.ambienceStream(1, 1, { { 10, 60 }, { 11, 120 } });
    // No effect 0 is built, and it comes first with the shorter delay, so it would show in the
    // queue if it were not skipped.
    Builder.ambienceStream(2, 1, { { 0, 30 }, { 10, 60 } });
    Builder.objectStream(1, { 40 }, { { 3, ObjectSoundA }, { 10, ObjectSoundB } });
    Builder.objectStream(2, { 41, 42 }, { { 1, ObjectSoundA } }, 4);
    return Builder.bytes();
}

GameserverMessageSoundTrigger streamTrigger(quint32 StreamId)
{
    GameserverMessageSoundTrigger Message;
    Message.set_type(zarno::protobuf::protocol::SOUND_TRIGGER_TYPE_AMBIENCE_STREAM);
    Message.set_ambience_stream_id(StreamId);
    return Message;
}

class AmbienceControllerTest : public soundtest::SoundControllerFixture
{
protected:
    AmbienceControllerTest()
        : SoundControllerFixture(ambienceCatalogue())
    {
        // All the files are handed over before the wait, so that a test can expect a sound to play
        // as soon as it is chosen.
        for (const char* pName : { "wind.wav", "owl.wav", "frog.wav", "fountain.wav", "falls.wav" }) {
            arrive(QString::fromLatin1(pName));
        }
        waitForStoredSounds();
    }

    zarno::sound::TSoundProtocolMessageHandler& handler()
    {
        // Built on first use. controller() is called for its effect alone, before m_pController is
        // handed on.
        if (!m_pHandler) {
            controller();
            m_pHandler = std::make_unique<zarno::sound::TSoundProtocolMessageHandler>(m_pController);
        }
        return *m_pHandler;
    }

    // Plays stream 1 from the first frame on; the voice that loops it.
    const zarno::sound::TActiveSoundPlayer* playStreamOne()
    {
        controller().update(0);
        handler().handleSoundTriggerMessage(streamTrigger(1));
        return controller().ambienceStream().loopingVoice();
    }

    std::vector<std::pair<qint64, quint16>> queue() const
    {
        std::vector<std::pair<qint64, quint16>> Queue;
        // Keeps the container's own order; the tests expect the soonest effect first.
        for (const auto& [Due, Effect] : m_pController->ambienceStream().delayedEffects()) {
            Queue.emplace_back(Due, Effect.numericSoundEffectId);
        }
        return Queue;
    }

    std::unique_ptr<zarno::sound::TSoundProtocolMessageHandler> m_pHandler;
};

} // namespace

TEST_F(AmbienceControllerTest, TheSoonestSingleSoundIsDrawnAnewAndTheOthersKeepTheirDistance)
{
    controller().update(5000);
    // Delays are drawn from half to one and a half times the catalogue's: 60 s gives 30,000 to
    // 90,000 ms. Effect 10 draws 40,000 and effect 11 draws 100,000. Effect 10 is the soonest and
    // is drawn again as 50,000, due at 5,000 + 50,000 = 55,000. Effect 11 keeps its distance of
    // 60,000 from the first draw and is due at 65,000.
    m_pRandom->next = { 40000, 100000, 50000 };
    handler().handleSoundTriggerMessage(streamTrigger(1));
    EXPECT_EQ(m_pRandom->integerRanges,
        (std::vector<std::pair<qint64, qint64>> { { 30000, 90000 }, { 60000, 180000 }, { 30000, 90000 } }));
    EXPECT_EQ(queue(), (std::vector<std::pair<qint64, quint16>> { { 55000, 10 }, { 65000, 11 } }));

    // Due, the single sound plays on a player of its own and comes again after a new delay from the catalogue's.
    m_pRandom->next = { 70000 };
    controller().update(55000);
    EXPECT_EQ(controller().ambienceStream().singleShotPlayers().size(), 1u);
    EXPECT_EQ(m_pRandom->integerRanges.back(), std::make_pair(qint64(30000), qint64(90000)));
    // 55,000 + 70,000 = 125,000, so effect 10 moves behind 11, whose due time stays.
    EXPECT_EQ(queue(), (std::vector<std::pair<qint64, quint16>> { { 65000, 11 }, { 125000, 10 } }));
}

TEST_F(AmbienceControllerTest, ASingleSoundWithoutEffectIsNeverQueued)
{
    controller().update(0);
    handler().handleSoundTriggerMessage(streamTrigger(2));
    ASSERT_EQ(queue().size(), 1u);
    EXPECT_EQ(queue().front().second, 10);
}

TEST_F(AmbienceControllerTest, TheStreamThatPlaysIsKeptAndStartsAgainOnceStopped)
{
    auto& Stream = controller().ambienceStream();
    const auto* pVoice = playStreamOne();
    ASSERT_NE(pVoice, nullptr);
    ASSERT_TRUE(pVoice->currentPlayer() && pVoice->currentPlayer()->token->isPlaying());
    EXPECT_TRUE(pVoice->currentPlayer()->token->isLooping());
    // Scheduling draws random delays, so an unchanged number of draws shows that nothing was
    // queued again.
    const std::size_t Draws = m_pRandom->integerRanges.size();

    handler().handleSoundTriggerMessage(streamTrigger(1));
    EXPECT_EQ(Stream.loopingVoice(), pVoice);
    EXPECT_EQ(m_pRandom->integerRanges.size(), Draws) << "nothing was scheduled anew";

    handler().handleSoundTriggerMessage(streamTrigger(0));
    EXPECT_EQ(Stream.loopingVoice(), nullptr);
    EXPECT_TRUE(Stream.delayedEffects().empty());
    EXPECT_EQ(Stream.currentStream().id, 1) << "the record stays";

    // The record still says 1, the same number as this trigger, so comparing numbers alone would
    // leave the stream silent; whether it plays has to count too.
    handler().handleSoundTriggerMessage(streamTrigger(1));
    ASSERT_NE(Stream.loopingVoice(), nullptr);
    EXPECT_EQ(Stream.loopingVoice()->currentSoundId(), 1);
    EXPECT_EQ(queue().size(), 2u);
}

// A kind the record lacks carries no identifier on the wire; read as the stream's kind it would stop the stream.
TEST_F(AmbienceControllerTest, ATriggerOfAKindTheRecordLacksLeavesTheStreamPlaying)
{
    auto& Stream = controller().ambienceStream();
    const auto* pVoice = playStreamOne();
    ASSERT_NE(pVoice, nullptr);
    // These kinds go in as wire bytes with the kind alone, so the decoding is tested along with
    // the handler; streamTrigger() would bypass it.
    for (const quint8 Kind : { 3, 0xFF }) {
        SCOPED_TRACE(Kind);
        EXPECT_EQ(testsupport::deliverServerMessage(
                      testsupport::TFakeServerMessage(133).u8(Kind).bytes(),
                      [this](std::shared_ptr<zarno::protobuf::protocol::GameserverMessage> pEnvelope) {
                          handler().handleSoundTriggerMessage(
                              pEnvelope->GetExtension(GameserverMessageSoundTrigger::payload));
                      },
                      testsupport::EDeliveryReport::Thrown),
            "");
        EXPECT_EQ(Stream.loopingVoice(), pVoice);
        EXPECT_TRUE(pVoice->currentPlayer() && pVoice->currentPlayer()->token->isPlaying());
    }
}

// Object stream 1 loops A from 3 objects and B from 10; the change from A to B cross-fades over 500 ms.
TEST_F(AmbienceControllerTest, TheObjectCountChoosesTheLoopingSound)
{
    auto& Objects = controller().ambienceObjectSound();
    // Looks the voice up at each call and needs an entry that has one. The first row shows that a
    // count below the lowest threshold still has a voice, just without a player.
    const auto voice = [&]() -> const zarno::sound::TActiveSoundPlayer& { return *Objects.entries().at(1).pVoice; };
    // The rows build on each other, and no update runs between them, so fading players stay: 10
    // objects put A into the fade, 40 change nothing, and 2 add B, which makes two.
    const struct
    {
        quint32 count;
        quint16 sound;
        std::size_t fadingOut;
    } Rows[] = { { 2, 0, 0 }, { 3, ObjectSoundA, 0 }, { 9, ObjectSoundA, 0 }, { 10, ObjectSoundB, 1 },
        { 40, ObjectSoundB, 1 }, { 2, 0, 2 } };
    for (const auto& Row : Rows) {
        Objects.ambienceObjectStreamCountChanged(1, Row.count, 0);
        EXPECT_EQ(voice().currentPlayer() ? voice().currentSoundId() : 0, Row.sound) << Row.count << " objects";
        EXPECT_EQ(voice().fadingOutPlayers().size(), Row.fadingOut) << Row.count << " objects";
    }
    EXPECT_EQ(voice().fadeDuration(), 500);
    EXPECT_TRUE(voice().isLooping());
    // Unknown object streams are ignored.
    Objects.ambienceObjectStreamCountChanged(77, 5, 0);
    EXPECT_EQ(Objects.entries().count(77), 0u);
}

TEST_F(AmbienceControllerTest, ObjectsBeyondTheStreamsDistanceAreNotCountedAndTheNearestSetsTheVolume)
{
    auto pRenderProvider = std::make_shared<zarno::worldmap::TWorldMapRenderProvider>(
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    zarno::sound::TObjectSoundController Counter(pRenderProvider, m_pMetadata);
    // Reports go to the controller as well as to the list below, so one update can be followed
    // from the count to the voice.
    QObject::connect(&Counter, &zarno::sound::TObjectSoundController::ambienceObjectStreamCountChanged, &controller(),
        &zarno::sound::TSoundController::onAmbienceObjectStreamCountChanged);
    struct TReport
    {
        zarno::sound::TSoundEffectID stream;
        size_t count;
        qint32 distance;
        bool operator==(const TReport& Other) const
        {
            return stream == Other.stream && count == Other.count && distance == Other.distance;
        }
    };
    std::vector<TReport> Reports;
    QObject::connect(&Counter, &zarno::sound::TObjectSoundController::ambienceObjectStreamCountChanged,
        [&Reports](zarno::sound::TSoundEffectID Stream, size_t Count, qint32 Distance) {
            Reports.push_back({ Stream, Count, Distance });
        });

    // Both streams report with no objects found; the distance is then 10, although the second
    // stream's limit is 4.
    Counter.update();
    ASSERT_EQ(Reports.size(), 2u) << "the first frame reports every stream once";
    for (const auto& Report : Reports) {
        EXPECT_EQ(Report.count, 0u);
        EXPECT_EQ(Report.distance, 10);
    }
    Counter.update();
    EXPECT_EQ(Reports.size(), 2u) << "unchanged values are not reported again";

    auto& Histogram = pRenderProvider->objectSoundHistogram();
    // The histogram is indexed by object type, then by distance. Only the one object at distance 2
    // lies within 4; those at 7 and 5 are left out, so the report is stream 2, count 1, distance
    // 2. Stream 1 is unchanged and reports nothing.
    Histogram[41][2] = 1;
    Histogram[42][7] = 3;
    Histogram[42][5] = 2;
    Counter.update();
    ASSERT_EQ(Reports.size(), 3u);
    EXPECT_TRUE(Reports.back() == (TReport { 2, 1, 2 }));
    const auto& Entry = controller().ambienceObjectSound().entries().at(2);
    ASSERT_NE(Entry.pVoice, nullptr);
    // Distance 2 gives a modifier of 80, and a count of 1 is enough for sound A in this stream.
    EXPECT_EQ(Entry.pVoice->distanceModifier(), 80);
    EXPECT_EQ(Entry.pVoice->currentSoundId(), ObjectSoundA);
}

TEST_F(AmbienceControllerTest, AmbienceSwitchedOffStopsStreamAndObjectSoundsAtOnce)
{
    controller().update(0);
    handler().handleSoundTriggerMessage(streamTrigger(1));
    controller().ambienceObjectSound().ambienceObjectStreamCountChanged(1, 3, 1);
    ASSERT_NE(controller().ambienceStream().loopingVoice(), nullptr);

    setOption(zarno::config::soundAmbienceVolume, 0);
    // No update runs in between: the voices are gone at once instead of fading out.
    EXPECT_EQ(controller().ambienceStream().loopingVoice(), nullptr);
    EXPECT_EQ(controller().ambienceObjectSound().entries().at(1).pVoice, nullptr);
    EXPECT_EQ(controller().ambienceObjectSound().entries().at(1).count, 3u) << "the counts stay";

    setOption(zarno::config::soundAmbienceVolume, 50);
    // The kept count of 3 brings sound A back here, without a new count being reported.
    const auto& Entry = controller().ambienceObjectSound().entries().at(1);
    ASSERT_NE(Entry.pVoice, nullptr);
    EXPECT_EQ(Entry.pVoice->currentSoundId(), ObjectSoundA);
    EXPECT_EQ(Entry.pVoice->volume(), 50);
}
