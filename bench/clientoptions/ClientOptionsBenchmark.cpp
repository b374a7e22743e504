/*
 * Times loading and saving a large client options document, each beside plain Qt JSON and file
 * calls on the same data. TLargeOptionsFile writes the document into a temporary base directory
 * and hands out its path, its bytes and a file-system helper rooted there. The TClientOptions
 * benchmarks go through that helper, while the raw ones open the path directly. A last benchmark
 * binds keys in a single preset of growing size and lets the benchmark library fit the complexity.
 */
#include "config/hotkeys/HotkeyOptionsJson.h"
#include "config/TClientOptions.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TZarnoFileSystemHelper.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

using namespace zarno::config;

namespace {

// 50 presets of 300 bindings make 15,000 bindings in the file.
constexpr int SetCount = 50;
constexpr int BindingsPerSet = 300;

// A distinct two-chord key sequence per index (F-key, then a letter).
QKeySequence keyFor(int Index)
{
    // Quotient and remainder together identify the index, so no two indices share a sequence: 0
    // gives F1, A and 27 gives F2, B.
    return QKeySequence(Qt::Key_F1 + Index / 26, Qt::Key_A + Index % 26);
}

THotkeyOptions largeHotkeyOptions(int Sets, int Bindings)
{
    THotkeyOptions Options;
    for (int Set = 0; Set < Sets; ++Set) {
        const QString Name = QStringLiteral("Preset %1").arg(Set);
        for (int Binding = 0; Binding < Bindings; ++Binding) {
            TZarnoHotkeyActionSetting Setting;
            Setting.setChatText(QStringLiteral("exura vita %1").arg(Binding), true);
            // The flag alternates with the index, which splits a preset of 300 bindings into 150
            // of each kind.
            Options.setKeyBinding(Name, Binding % 2 == 0, keyFor(Binding), Setting);
        }
    }
    // Names the first preset made by the loop, so Sets has to be at least 1 for it to exist.
    Options.setCurrentHotkeySetName(QStringLiteral("Preset 0"));
    return Options;
}

// A base directory whose clientoptions.json holds the large presets.
class TLargeOptionsFile
{
public:
    TLargeOptionsFile()
        : m_pHelper(std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
            QDir(m_Base.path()), std::make_shared<::shared::TFileSystemHelper>()))
    {
        TClientOptions Options;
        Options.setHotkeyOptions(largeHotkeyOptions(SetCount, BindingsPerSet));
        // Keeps the exact bytes of the file, which serve as the size for the throughput figures
        // and as the input of the raw save.
        m_Content = Options.toJson().toJson(QJsonDocument::Indented);
        // QFile does not create missing directories, so conf must exist before the file is opened.
        QDir().mkpath(m_Base.path() + QStringLiteral("/conf"));
        QFile File(path());
        File.open(QIODevice::WriteOnly);
        File.write(m_Content);
    }

    QString path() const { return m_Base.path() + QStringLiteral("/conf/clientoptions.json"); }
    const QByteArray& content() const { return m_Content; }
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> helper() const { return m_pHelper; }

private:
    // Must stay declared before m_pHelper, whose initialiser reads its path. The directory is
    // deleted with this object, so anything using the helper or the path has to finish earlier.
    QTemporaryDir m_Base;
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pHelper;
    QByteArray m_Content;
};

void BM_LoadClientOptions(benchmark::State& State)
{
    TLargeOptionsFile File;
    for (auto _ : State) {
        // The load happens in the constructor, so each round needs a new object.
        TClientOptions Options(File.helper());
        benchmark::DoNotOptimize(Options.getHotkeyOptions().hotkeySets.size());
    }
    // Every load and save benchmark here divides by this same file size, which makes their bytes
    // per second comparable.
    State.SetBytesProcessed(State.iterations() * File.content().size());
}
BENCHMARK(BM_LoadClientOptions)->Unit(benchmark::kMillisecond);

// The raw library the load must approach: reading and parsing the same file.
void BM_RawJsonReadAndParse(benchmark::State& State)
{
    TLargeOptionsFile File;
    for (auto _ : State) {
        QFile Input(File.path());
        Input.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(QJsonDocument::fromJson(Input.readAll()).object().size());
    }
    State.SetBytesProcessed(State.iterations() * File.content().size());
}
BENCHMARK(BM_RawJsonReadAndParse)->Unit(benchmark::kMillisecond);

void BM_SaveClientOptions(benchmark::State& State)
{
    TLargeOptionsFile File;
    // Loaded once, before the loop, so that only saving is timed.
    TClientOptions Options(File.helper());
    for (auto _ : State) {
        Options.saveToJsonFile();
    }
    State.SetBytesProcessed(State.iterations() * File.content().size());
}
BENCHMARK(BM_SaveClientOptions)->Unit(benchmark::kMillisecond);

// The raw library the save must approach: serialising the same document and writing it.
void BM_RawJsonSerialiseAndWrite(benchmark::State& State)
{
    TLargeOptionsFile File;
    // Parsed outside the loop, so the baseline covers serialising and writing but not reading.
    const QJsonDocument Document = QJsonDocument::fromJson(File.content());
    for (auto _ : State) {
        QFile Output(File.path());
        Output.open(QIODevice::WriteOnly | QIODevice::Truncate);
        Output.write(Document.toJson(QJsonDocument::Indented));
    }
    State.SetBytesProcessed(State.iterations() * File.content().size());
}
BENCHMARK(BM_RawJsonSerialiseAndWrite)->Unit(benchmark::kMillisecond);

// Binding one key must not scan the preset: the time should grow with log(n), not n.
void BM_SetKeyBinding(benchmark::State& State)
{
    const int Bindings = static_cast<int>(State.range(0));
    THotkeyOptions Options = largeHotkeyOptions(1, Bindings);
    TZarnoHotkeyActionSetting Setting;
    Setting.action = QStringLiteral("ToggleMounted");
    int Index = 0;
    for (auto _ : State) {
        // Picks even indices, which the preset bound with the flag true, and passes false. With
        // 256 bindings the keys run 0, 2, … 254 and start again after 128 rounds.
        Options.setKeyBinding(QStringLiteral("Preset 0"), false, keyFor(Index * 2 % Bindings), Setting);
        ++Index;
    }
    State.SetComplexityN(Bindings);
}
// Runs with 256, 1,024, 4,096 and 16,384 bindings. Complexity() without an argument picks the
// curve that fits best.
BENCHMARK(BM_SetKeyBinding)->RangeMultiplier(4)->Range(256, 16384)->Complexity();

} // namespace
