// Playing a 10 MiB recording (creature steps, chat lines and player data in the wire form, 20 messages a packet)
// through the loader's playback pass: readers, processors, translator and queue over the downloaded file. Beside it
// the baseline: the same messages translated from memory, one after the other, by the same translator.
// Goal: playback within twice the baseline.

#include "protocol/TAppearanceTypeSets.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TProtocolReader.h"
#include "sessiondump/TSessiondumpAsyncLoader.h"
#include "sessiondumpgen/TSessiondumpDemo.h"
#include "sessiondumpgen/TSessiondumpFileWriter.h"
#include "shared/io/TIODeviceReader.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryFile>

#include <limits>
#include <memory>

using sessiondumpgen::TSessiondumpDemo;
using sessiondumpgen::TSessiondumpFileWriter;

namespace {

// Builds one recording in memory and times two ways of turning it back into messages. The framed
// file and the bare message bodies are produced together, along with the message count that the
// baseline loops over and the playback run checks against. The baseline feeds the bodies straight
// to the translator, while the playback run writes the file to disk, lets the loader fetch it,
// then rewinds and replays it in every iteration. Both report throughput over the file's size, so
// their figures compare directly.
constexpr int RecordingBytes = 10 * 1024 * 1024;

struct TRecording
{
    QByteArray file;
    // The message bodies alone, back to back.
    QByteArray bodies;
    // Offset of the first packet, the point that playback rewinds to.
    qint64 headerSize = 0;
    int messages = 0;
};

// Built on the first call and shared afterwards; both benchmarks call it before their timed loop,
// so the building is not measured.
const TRecording& recording()
{
    static const TRecording Recording = [] {
        TRecording Built;
        Built.file = TSessiondumpFileWriter::fileHeader(TSessiondumpDemo::metadata());
        Built.headerSize = Built.file.size();
        const QByteArray Kinds[] = { TSessiondumpDemo::creatureStep(), TSessiondumpDemo::chatLine(),
            TSessiondumpDemo::playerData(), TSessiondumpDemo::ping() };
        // The size is tested before a packet is added, so the file ends with a whole packet, at or
        // just past the limit.
        for (quint32 Time = 0; Built.file.size() < RecordingBytes; Time += 50) {
            std::vector<QByteArray> Messages;
            for (int Index = 0; Index < 20; ++Index) {
                // The first kind shifts with each packet: at Time 50, index 0 picks Kinds[1], the
                // chat line. Twenty messages over four kinds still give five of each per packet.
                const QByteArray& Body = Kinds[(Time / 50 + Index) % 4];
                Messages.push_back(TSessiondumpFileWriter::message(TSessiondumpFileWriter::ServerMessage, Body));
                Built.bodies += Body;
                ++Built.messages;
            }
            Built.file += TSessiondumpFileWriter::packet(Time, Messages);
        }
        return Built;
    }();
    return Recording;
}

void BM_TranslateFromMemory(benchmark::State& State)
{
    const TRecording& Recording = recording();
    for (auto _ : State) {
        auto pBuffer = std::make_shared<QBuffer>();
        pBuffer->setData(Recording.bodies);
        auto pReader = std::make_shared<zarno::shared::TIODeviceReader>(QDataStream::LittleEndian, pBuffer);
        pReader->open(QIODevice::ReadOnly);
        zarno::protocol::TProtobufServerMessageTranslator Translator(
            zarno::protocol::TAppearanceTypeSets(), std::make_shared<zarno::protocol::TProtocolReader>(pReader));
        // The bodies have no separators, so the count ends the loop and each call must consume
        // exactly one body.
        for (int Message = 0; Message < Recording.messages; ++Message) {
            benchmark::DoNotOptimize(Translator.translate());
        }
    }
    State.SetBytesProcessed(State.iterations() * Recording.file.size());
}
BENCHMARK(BM_TranslateFromMemory)->Unit(benchmark::kMillisecond);

void BM_PlayRecording(benchmark::State& State)
{
    const TRecording& Recording = recording();
    QTemporaryFile File;
    // Flushed because the loader gets the file by its name and would miss bytes still held in this
    // object's buffer.
    if (!File.open() || File.write(Recording.file) != Recording.file.size() || !File.flush()) {
        State.SkipWithError("the recording could not be written");
        return;
    }
    zarno::sessiondump::TSessiondumpAsyncLoader Loader(QUrl::fromLocalFile(File.fileName()), {});
    bool Downloaded = false;
    // Connected before the download starts, so that the signal cannot be missed.
    QObject::connect(&Loader, &zarno::sessiondump::TSessiondumpAsyncLoader::finished, [&] { Downloaded = true; });
    Loader.startDownload();
    QElapsedTimer Waited;
    Waited.start();
    while (!Downloaded && Waited.elapsed() < 60000) {
        QCoreApplication::processEvents();
    }
    if (!Downloaded || !Loader.metadata().isLoaded) {
        State.SkipWithError("the recording was not downloaded");
        return;
    }
    Loader.startProcessing();
    int Replayed = 0;
    QObject::connect(
        &Loader, &zarno::sessiondump::TSessiondumpAsyncLoader::gameserverMessageAvailable, [&] { ++Replayed; });
    for (auto _ : State) {
        // Back to the first packet each time; the total checked after the loop counts a full
        // replay per iteration.
        Loader.rewind(Recording.headerSize);
        Loader.processUntil(std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max() / 2);
    }
    if (Replayed != Recording.messages * static_cast<int>(State.iterations())) {
        State.SkipWithError("not every message was replayed");
    }
    State.SetBytesProcessed(State.iterations() * Recording.file.size());
}
BENCHMARK(BM_PlayRecording)->Unit(benchmark::kMillisecond);

} // namespace
