#include "TFakeDownload.h"

#include "protobuf/gameserver_envelope.pb.h"
#include "sessiondump/TSessiondumpAsyncLoader.h"
#include "sessiondumpgen/TSessiondumpDemo.h"
#include "sessiondumpgen/TSessiondumpFileWriter.h"
#include "support/EventLoop.h"
#include "support/TFakeHttpServer.h"
#include "support/TLogCapture.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <limits>

using sessiondumpgen::TSessiondumpDemo;
using sessiondumptest::TFakeDownloadReply;
using zarno::sessiondump::TSessiondumpAsyncLoader;

namespace {

using W = sessiondumpgen::TSessiondumpFileWriter;
constexpr qint64 NoPacket = std::numeric_limits<qint64>::max();

// A loader on a fake download and a manual clock, whose timer runs the test makes itself.
class TLoaderUnderTest : public TSessiondumpAsyncLoader
{
public:
    TLoaderUnderTest()
        : TSessiondumpAsyncLoader(QUrl(QStringLiteral("http://127.0.0.1:1/demo.session")), {})
        , pClock(std::make_shared<testsupport::TManualClock>())
    {
    }

    void runChunk() { QMetaObject::invokeMethod(this, "processNextChunk", Qt::DirectConnection); }

    TFakeDownloadReply* pReply = nullptr;
    std::shared_ptr<testsupport::TManualClock> pClock;

protected:
    std::unique_ptr<QNetworkAccessManager> createNetworkAccessManager() override
    {
        return std::make_unique<sessiondumptest::TFakeDownloadManager>(&pReply);
    }
    std::shared_ptr<::shared::IClockService> createClock() override { return pClock; }
};

QByteArray pingPacket(quint32 Time)
{
    return W::packet(Time, { W::message(W::ServerMessage, TSessiondumpDemo::ping()) });
}

QByteArray pingRecording(std::initializer_list<quint32> Times)
{
    QByteArray Bytes = W::fileHeader(TSessiondumpDemo::metadata());
    for (const quint32 Time : Times) {
        Bytes += pingPacket(Time);
    }
    return Bytes;
}

// The whole recording downloaded and taken over, playback started.
void loadWhole(TLoaderUnderTest& Loader, const QByteArray& Bytes)
{
    Loader.startDownload();
    Loader.pReply->deliver(Bytes, true);
    Loader.runChunk();
    Loader.startProcessing();
}

} // namespace

TEST(SessiondumpAsyncLoader, EachTimerRunTakesOverAtMostOneMebibyte)
{
    // Exactly 3 MiB: the head, one packet of full-size messages and a last message that fills up.
    const QByteArray Head = W::fileHeader(TSessiondumpDemo::metadata());
    std::vector<QByteArray> Messages;
    qint64 Size = Head.size() + 10;
    while (Size + 3 + 65535 + 3 < 3 * 1048576) {
        Messages.push_back(W::message(W::ServerMessage, QByteArray(65535, 'x')));
        Size += 3 + 65535;
    }
    Messages.push_back(W::message(W::ServerMessage, QByteArray(static_cast<int>(3 * 1048576 - Size - 3), 'x')));
    const QByteArray Bytes = Head + W::packet(0, Messages);
    ASSERT_EQ(Bytes.size(), 3 * 1048576);

    TLoaderUnderTest Loader;
    QSignalSpy Finished(&Loader, &TSessiondumpAsyncLoader::finished);
    QSignalSpy Messages_(&Loader, &TSessiondumpAsyncLoader::preprocessingMessageAvailable);
    Loader.startDownload();
    Loader.pReply->deliver(Bytes, true);
    for (int Run = 1; Run <= 3; ++Run) {
        Loader.runChunk();
        EXPECT_EQ(Loader.pReply->reads.size(), static_cast<size_t>(Run));
        EXPECT_EQ(Loader.pReply->reads.back(), 1048576);
        // The run that takes the last bytes of a finished download ends it.
        EXPECT_EQ(Finished.count(), Run == 3 ? 1 : 0);
    }
    EXPECT_EQ(Messages_.count(), static_cast<int>(Messages.size())) << "the packet is complete after the third run";
}

TEST(SessiondumpAsyncLoader, PreprocessingHandsBackToTheEventLoopAfterAThousandAndOnePackets)
{
    QByteArray Bytes = W::fileHeader(TSessiondumpDemo::metadata());
    for (quint32 Index = 0; Index < 2500; ++Index) {
        Bytes += pingPacket(Index);
    }
    TLoaderUnderTest Loader;
    QSignalSpy Metadata(&Loader, &TSessiondumpAsyncLoader::sessiondumpMetadataLoaded);
    QSignalSpy Messages(&Loader, &TSessiondumpAsyncLoader::preprocessingMessageAvailable);
    Loader.startDownload();
    Loader.pReply->deliver(Bytes, true);
    std::vector<int> PerRun;
    for (int Run = 0; Run < 4; ++Run) {
        const int Before = Messages.count();
        Loader.runChunk();
        PerRun.push_back(Messages.count() - Before);
    }
    EXPECT_EQ(PerRun, (std::vector<int> { 1001, 1001, 498, 0 }));
    EXPECT_EQ(Metadata.count(), 1);
    EXPECT_EQ(Loader.metadata().worldName, QStringLiteral("Emberfall"));
    // The packet's time travels in the packet information; each function reads its own message.
    const auto Last = Messages.last();
    EXPECT_EQ(Last.at(0).value<zarno::sessiondump::TSessiondumpPacketInfo>().time, 2499);
}

TEST(SessiondumpAsyncLoader, PlaybackStopsBeforeThePacketAtTheTarget)
{
    TLoaderUnderTest Loader;
    QSignalSpy Replayed(&Loader, &TSessiondumpAsyncLoader::gameserverMessageAvailable);
    Loader.startDownload();
    EXPECT_TRUE(Loader.processUntil(1000, 200)) << "nothing to play before the playback pass";
    EXPECT_EQ(Loader.lastProcessedPacketTime(), 0);
    EXPECT_EQ(Loader.nextPacketTime(), 0);

    Loader.pReply->deliver(pingRecording({ 100, 200, 300 }), true);
    Loader.runChunk();
    Loader.startProcessing();
    EXPECT_TRUE(Loader.processUntil(200, 200));
    EXPECT_EQ(Replayed.count(), 1);
    EXPECT_EQ(Loader.lastProcessedPacketTime(), 100);
    EXPECT_EQ(Loader.nextPacketTime(), 200);
    EXPECT_TRUE(Loader.processUntil(201, 200));
    EXPECT_EQ(Replayed.count(), 2);
    EXPECT_EQ(Loader.lastProcessedPacketTime(), 200);

    // Back to the first packet.
    Loader.rewind(W::fileHeader(TSessiondumpDemo::metadata()).size());
    EXPECT_EQ(Loader.lastProcessedPacketTime(), 0);
    EXPECT_TRUE(Loader.processUntil(101, 200));
    EXPECT_EQ(Replayed.count(), 3);
}

TEST(SessiondumpAsyncLoader, ABudgetThatRunsOutEndsTheCallAfterWholePackets)
{
    TLoaderUnderTest Loader;
    loadWhole(Loader, pingRecording({ 10, 20, 30, 40 }));
    // Each replayed message takes 150 ms of the manual clock.
    QObject::connect(&Loader, &TSessiondumpAsyncLoader::gameserverMessageAvailable,
        [&Loader] { Loader.pClock->advanceMilliseconds(150); });
    EXPECT_FALSE(Loader.processUntil(1000, 200));
    EXPECT_EQ(Loader.lastProcessedPacketTime(), 20);
    EXPECT_EQ(Loader.nextPacketTime(), 20) << "after running out, the last processed packet's time";
    EXPECT_FALSE(Loader.processUntil(1000, 200));
    EXPECT_EQ(Loader.lastProcessedPacketTime(), 40);
    EXPECT_TRUE(Loader.processUntil(1000, 200));
    EXPECT_EQ(Loader.nextPacketTime(), NoPacket);
}

TEST(SessiondumpAsyncLoader, TheEndIsReportedOnlyOnceTheDownloadHasEnded)
{
    const QByteArray Bytes = pingRecording({ 10, 20, 30 });
    const QByteArray FirstTwo = pingRecording({ 10, 20 });
    TLoaderUnderTest Loader;
    QSignalSpy Ended(&Loader, &TSessiondumpAsyncLoader::sessiondumpFinished);
    QSignalSpy Replayed(&Loader, &TSessiondumpAsyncLoader::gameserverMessageAvailable);
    Loader.startDownload();
    Loader.pReply->deliver(FirstTwo, false);
    Loader.runChunk();
    Loader.startProcessing();

    // Playback has caught up with a download still running: it waits instead of ending the replay.
    EXPECT_TRUE(Loader.processUntil(1000, 200));
    EXPECT_EQ(Replayed.count(), 2);
    EXPECT_EQ(Loader.nextPacketTime(), NoPacket);
    EXPECT_EQ(Ended.count(), 0);

    Loader.pReply->deliver(Bytes.mid(FirstTwo.size()), true);
    Loader.runChunk();
    EXPECT_TRUE(Loader.processUntil(1000, 200));
    EXPECT_EQ(Replayed.count(), 3);
    EXPECT_EQ(Ended.count(), 1);
    // Every later call reports it again.
    EXPECT_TRUE(Loader.processUntil(2000, 200));
    EXPECT_EQ(Ended.count(), 2);
}

TEST(SessiondumpAsyncLoader, ARecordingCutInsideAPacketEndsAfterItsCompletePackets)
{
    TLoaderUnderTest Loader;
    QSignalSpy Ended(&Loader, &TSessiondumpAsyncLoader::sessiondumpFinished);
    QSignalSpy Replayed(&Loader, &TSessiondumpAsyncLoader::gameserverMessageAvailable);
    QSignalSpy Failed(&Loader, &TSessiondumpAsyncLoader::sessiondumpLoadingError);
    loadWhole(Loader, TSessiondumpDemo::cut());
    EXPECT_TRUE(Loader.processUntil(100000, 200));
    // Login, player data, map, chat line and step; the ping of the cut packet never comes.
    EXPECT_EQ(Replayed.count(), 5);
    EXPECT_EQ(Ended.count(), 1);
    EXPECT_EQ(Failed.count(), 0);
}

TEST(SessiondumpAsyncLoader, ADamagedOrOversizedRecordingIsOneLoadingErrorAndStops)
{
    const struct
    {
        const char* pName;
        QByteArray Bytes;
        qint64 MaximumFileBytes;
        QString Error;
    } Cases[] = {
        { "a damaged packet", TSessiondumpDemo::corrupt(), TSessiondumpAsyncLoader::DefaultMaximumFileBytes,
            QStringLiteral("Magic byte of sessiondump packet is invalid") },
        { "a packet announcing almost 4 GiB", TSessiondumpDemo::oversized(),
            TSessiondumpAsyncLoader::DefaultMaximumFileBytes,
            QStringLiteral("Packet length of sessiondump packet is invalid") },
        { "a file over the size limit", TSessiondumpDemo::recording(), 100,
            QStringLiteral("Sessiondump exceeds the size limit") },
        { "no recording at all", QByteArray("<html>not found</html>"), TSessiondumpAsyncLoader::DefaultMaximumFileBytes,
            QStringLiteral("Magic bytes of sessiondump are invalid") },
    };
    for (const auto& Case : Cases) {
        TLoaderUnderTest Loader;
        Loader.setLimits(Case.MaximumFileBytes, 1024 * 1024);
        QSignalSpy Failed(&Loader, &TSessiondumpAsyncLoader::sessiondumpLoadingError);
        QSignalSpy Ended(&Loader, &TSessiondumpAsyncLoader::sessiondumpFinished);
        Loader.startDownload();
        Loader.pReply->deliver(Case.Bytes, true);
        for (int Run = 0; Run < 3; ++Run) {
            Loader.runChunk();
        }
        if (Loader.metadata().isLoaded) {
            Loader.startProcessing();
            EXPECT_TRUE(Loader.processUntil(100000, 200)) << Case.pName;
            EXPECT_TRUE(Loader.processUntil(100000, 200)) << Case.pName;
        }
        ASSERT_EQ(Failed.count(), 1) << Case.pName;
        EXPECT_EQ(Failed.first().at(0).toString(), Case.Error) << Case.pName;
        EXPECT_EQ(Ended.count(), 0) << Case.pName;
    }
}

TEST(SessiondumpAsyncLoader, ADownloadThatFailsBeforeItsFirstByteReportsTheErrorThenEnds)
{
    testsupport::TFakeHttpServer Server;
    ASSERT_TRUE(Server.listen());
    testsupport::TFakeHttpResponse Refusal;
    Refusal.closeWithoutAnswer = true;
    Server.setRoute("GET", QStringLiteral("/recordings/demo.session"), Refusal);

    TSessiondumpAsyncLoader Loader(Server.url(QStringLiteral("/recordings/demo.session")), {});
    std::vector<std::string> Order;
    QObject::connect(&Loader, &TSessiondumpAsyncLoader::sessiondumpLoadingError, [&] { Order.push_back("error"); });
    QObject::connect(&Loader, &TSessiondumpAsyncLoader::finished, [&] { Order.push_back("finished"); });
    QObject::connect(
        &Loader, &TSessiondumpAsyncLoader::sessiondumpMetadataLoaded, [&] { Order.push_back("metadata"); });
    Loader.startDownload();
    ASSERT_TRUE(testsupport::waitUntil([&] { return Order.size() >= 2; }));
    testsupport::processEventsFor(50);
    EXPECT_EQ(Order, (std::vector<std::string> { "error", "finished" }));
}

TEST(SessiondumpAsyncLoader, ARecordingServedInDelayedPiecesIsReadWhileItArrives)
{
    testsupport::TFakeHttpServer Server;
    ASSERT_TRUE(Server.listen());
    testsupport::TFakeHttpResponse Recording;
    Recording.body = TSessiondumpDemo::recording();
    Recording.chunkBytes = 700;
    Recording.chunkDelayMs = 20;
    Server.setRoute("GET", QStringLiteral("/recordings/demo.session"), Recording);

    TSessiondumpAsyncLoader Loader(Server.url(QStringLiteral("/recordings/demo.session")), {});
    QSignalSpy Finished(&Loader, &TSessiondumpAsyncLoader::finished);
    QSignalSpy Messages(&Loader, &TSessiondumpAsyncLoader::preprocessingMessageAvailable);
    bool MetadataFirst = false;
    QObject::connect(&Loader, &TSessiondumpAsyncLoader::sessiondumpMetadataLoaded,
        [&] { MetadataFirst = Messages.isEmpty() && Finished.isEmpty(); });
    testsupport::TLogCapture Log;
    Loader.startDownload();
    ASSERT_TRUE(testsupport::waitUntil([&] { return Finished.count() == 1; }));
    EXPECT_TRUE(MetadataFirst);
    EXPECT_EQ(Messages.count(), 6);
    // The metadata is logged without the names the download carries.
    EXPECT_FALSE(Log.contains(QStringLiteral("Emberfall")));
    EXPECT_TRUE(Log.contains(QStringLiteral("Header length:")));

    QSignalSpy Replayed(&Loader, &TSessiondumpAsyncLoader::gameserverMessageAvailable);
    Loader.startProcessing();
    EXPECT_TRUE(Loader.processUntil(100000, 200));
    ASSERT_EQ(Replayed.count(), 6);
    const auto pStep = Replayed.at(4).at(0).value<zarno::protobuf::TGameserverMessagePointer>();
    ASSERT_TRUE(pStep);
    EXPECT_EQ(pStep->type(), zarno::protobuf::protocol::GAMESERVER_MESSAGE_TYPE_MOVECREATURE);
    EXPECT_EQ(pStep->meta_data().receive_time(), TSessiondumpDemo::StepTime);
}
