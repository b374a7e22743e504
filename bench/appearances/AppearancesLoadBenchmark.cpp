// Goal: loading and post-processing takes at most 5x the protobuf parse (ParseFromArray) of the same bytes.
// Both run once untimed before they are measured, and long enough for several rounds: a single first round
// measures mostly how the heap grows after the file generator left it fragmented, not the code.
// The client loads once per run; the */first benchmarks show that first round alone. Run each of them in a
// process of its own (--benchmark_filter=ParseFromArray/first, then LoadAndPostprocessAppearances/first).

#include "appearances/TAppearancesManager.h"
#include "protobuf/appearances.pb.h"
#include "sprites/TSpritesheetsMetadataManager.h"

#include <benchmark/benchmark.h>

#include <QByteArray>

namespace {

namespace file = zarno::protobuf::appearances;

// Each object reserves four sprite ids, so the file spans ids 1 to 160,000, and benchmarkSheets
// has to cover them all.
constexpr quint32 ObjectCount = 40000;
constexpr quint32 SpritesPerSheet = 144;

std::shared_ptr<zarno::sprites::TSpritesheetsMetadataManager> benchmarkSheets()
{
    auto pSheets = std::make_shared<zarno::sprites::TSpritesheetsMetadataManager>();
    // The inclusive ranges follow each other without a gap: sheet 0 holds sprites 1 to 144, sheet
    // 1 holds 145 to 288. The loop ends after 1112 sheets, the last of which reaches 160,128 and
    // so covers the highest id in use.
    for (quint32 Sheet = 0; Sheet * SpritesPerSheet < 4 * ObjectCount; ++Sheet) {
        zarno::sprites::TSpritesheetMetadata Metadata;
        Metadata.spritesheetID = QStringLiteral("sheet-%1.bmp").arg(Sheet);
        Metadata.firstSpriteID = 1 + Sheet * SpritesPerSheet;
        Metadata.lastSpriteID = (Sheet + 1) * SpritesPerSheet;
        pSheets->storeSpritesheetMetadata(Metadata);
    }
    return pSheets;
}

// Height, depth and layers are all 1, so the group needs exactly Width sprites. They are numbered
// in a row: Width 3 and FirstSprite 5 give 5, 6 and 7.
void addFrameGroup(file::Appearance& Appearance, file::FIXED_FRAME_GROUP Group, quint32 Width, quint32 FirstSprite)
{
    file::FrameGroup* pGroup = Appearance.add_frame_group();
    pGroup->set_fixed_frame_group(Group);
    file::SpriteInfo* pInfo = pGroup->mutable_sprite_info();
    pInfo->set_pattern_width(Width);
    pInfo->set_pattern_height(1);
    pInfo->set_pattern_depth(1);
    pInfo->set_layers(1);
    for (quint32 Index = 0; Index < Width; ++Index) {
        pInfo->add_sprite_id(FirstSprite + Index);
    }
}

// Objects as a real file mixes them: plain ones, stacks, containers, animated ones, traded ones.
QByteArray generatedFile()
{
    file::Appearances File;
    for (quint32 Id = 100; Id < 100 + ObjectCount; ++Id) {
        file::Appearance* pObject = File.add_object();
        pObject->set_id(Id);
        pObject->set_name("object");
        const quint32 Width = 1 + Id % 4;
        // Every object starts a block of four ids and uses one to four of them, so no two objects
        // share a sprite. Id 101 has width 2 and takes 5 and 6; the last object, 40099, takes
        // 159,997 to 160,000.
        addFrameGroup(*pObject, file::FIXED_FRAME_GROUP_OBJECT_INITIAL, Width, 1 + (Id - 100) * 4);
        file::AppearanceFlags* pFlags = pObject->mutable_flags();
        // The five kinds take turns by id, which gives 8000 objects of each.
        switch (Id % 5) {
        case 0:
            pFlags->set_cumulative(true);
            break;
        case 1:
            pFlags->set_container(true);
            break;
        case 2: {
            // Index 0 is the group that addFrameGroup has just added, so this must come after that
            // call.
            auto* pAnimation = pObject->mutable_frame_group(0)->mutable_sprite_info()->mutable_animation();
            for (quint32 Phase = 0; Phase < Width; ++Phase) {
                auto* pPhase = pAnimation->add_sprite_phase();
                pPhase->set_duration_min(100);
                pPhase->set_duration_max(200);
            }
            // The sprites now stand for phases instead of pattern columns. Id 102 has width 3, so
            // it gets three phases of one sprite each; with the old pattern width the three
            // sprites would have to serve 3 x 3 combinations.
            pObject->mutable_frame_group(0)->mutable_sprite_info()->set_pattern_width(1);
            break;
        }
        case 3: {
            auto* pMarket = pFlags->mutable_market();
            pMarket->set_category(zarno::protobuf::shared::ITEM_CATEGORY_TOOLS);
            pMarket->set_trade_as_object_id(Id);
            auto* pNpc = pFlags->add_npcsaledata();
            pNpc->set_name("Trader");
            pNpc->set_location("Harbour");
            // Only ids with remainder 3 modulo 5 come here, so the price lies between 3 and 98 and
            // is never 0.
            pNpc->set_buy_price(Id % 100);
            break;
        }
        default:
            pFlags->mutable_shift()->set_x(8);
            break;
        }
    }
    file::Appearance* pEffect = File.add_effect();
    pEffect->set_id(13);
    addFrameGroup(*pEffect, file::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1);
    const std::string Bytes = File.SerializeAsString();
    // The length is passed explicitly because serialized data may contain zero bytes. QByteArray
    // makes its own copy, which is needed as Bytes ends with this function.
    return QByteArray(Bytes.data(), static_cast<int>(Bytes.size()));
}

const QByteArray& benchmarkFile()
{
    // Generated at the first call and shared by all benchmarks of the process. Each of them asks
    // for it before its timed loop, so the generation is not measured.
    static const QByteArray Bytes = generatedFile();
    return Bytes;
}

// The parsed message is destroyed before the function returns, so the time includes freeing it,
// just as loadAndPostprocessOnce includes destroying its manager.
bool parseOnce(const QByteArray& Bytes)
{
    file::Appearances Parsed;
    return Parsed.ParseFromArray(Bytes.constData(), Bytes.size());
}

void BM_ParseFromArray(benchmark::State& State)
{
    const QByteArray& Bytes = benchmarkFile();
    parseOnce(Bytes);
    for (auto _ : State) {
        benchmark::DoNotOptimize(parseOnce(Bytes));
    }
    State.SetBytesProcessed(State.iterations() * Bytes.size());
}
BENCHMARK(BM_ParseFromArray)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ParseFromArrayFirst(benchmark::State& State)
{
    const QByteArray& Bytes = benchmarkFile();
    for (auto _ : State) {
        benchmark::DoNotOptimize(parseOnce(Bytes));
    }
}
// Without a fixed count the library would repeat the loop until its minimum time is reached, and
// the first round would vanish in the average.
BENCHMARK(BM_ParseFromArrayFirst)->Name("ParseFromArray/first")->Unit(benchmark::kMillisecond)->Iterations(1);

void loadAndPostprocessOnce(
    const QByteArray& Bytes, const std::shared_ptr<zarno::sprites::TSpritesheetsMetadataManager>& pSheets)
{
    zarno::appearances::TAppearancesManager Manager;
    // A new manager for every round, so each load starts from empty. Loading comes first because
    // the second step works on what it has stored.
    Manager.loadAppearances(Bytes, pSheets);
    Manager.postprocessAppearances(*pSheets);
    // Nothing is returned from here, so this barrier makes the compiler treat the results in
    // memory as needed.
    benchmark::ClobberMemory();
}

void BM_LoadAndPostprocessAppearances(benchmark::State& State)
{
    const QByteArray& Bytes = benchmarkFile();
    // The sheets are built outside the timed loop and reused by all rounds, so their cost is not
    // part of the result.
    const auto pSheets = benchmarkSheets();
    loadAndPostprocessOnce(Bytes, pSheets);
    for (auto _ : State) {
        loadAndPostprocessOnce(Bytes, pSheets);
    }
    State.SetBytesProcessed(State.iterations() * Bytes.size());
}
BENCHMARK(BM_LoadAndPostprocessAppearances)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_LoadAndPostprocessAppearancesFirst(benchmark::State& State)
{
    const QByteArray& Bytes = benchmarkFile();
    const auto pSheets = benchmarkSheets();
    for (auto _ : State) {
        loadAndPostprocessOnce(Bytes, pSheets);
    }
}
BENCHMARK(BM_LoadAndPostprocessAppearancesFirst)
    ->Name("LoadAndPostprocessAppearances/first")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
