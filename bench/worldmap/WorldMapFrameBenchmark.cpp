// One world-map frame: the render provider's prepareNextFrame over 18 x 14 x 8 fields with four objects each and a
// creature on every tenth field (about 8,300 sprites), then the paint of the "WorldMap" item as the scene graph
// calls it: its draw-command tree, the texture of every sprite from the client's texture cache and the scene-graph
// nodes that mirror the tree. Beside it the baseline: a plain loop that fills as many compact records and
// sorts their keys. Goal: the frame within 4 ms on one core; the counter "ratio" is frame time over baseline
// time, "nodes" the scene-graph nodes after a frame (one per sprite plus the root) and "allocatedBySecondFrame" the
// nodes a second, identical frame allocates (0: the pools hand back what the first one made). With coldCaches:1 the
// caches are emptied before each frame, as in a shown window.
// The same frame is also drawn in a shown window by the scene graph's own loop on the GUI thread, as the client's
// default "basic" loop draws it: the map item's sync, the batch renderer, the driver and the swap. That one needs a
// display server (QT_QPA_PLATFORM=xcb, under Xvfb with Mesa's software driver) and is skipped off-screen; its
// counters give the CPU time per frame of the GUI thread and of the whole process (the driver's own threads too),
// and the GUI thread's share of each phase: the provider's preparation, the item's sync, the renderer, the swap.

#include "appearances/TAppearanceType.h"
#include "appearances/instances/TAppearanceInstanceSpriteDrawCommandInfo.h"
#include "appearances/instances/TWorldMapAppearanceInstance.h"
#include "appearances/sprites/IAppearanceInstanceSpriteInfo.h"
#include "config/TClientOptions.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "creatures/TCreatureStorage.h"
#include "effects/TEffectStorage.h"
#include "protocol/types/MapAreas.h"
#include "qmlcomponents/scenegraph/TQSGScenegraphDrawCommandsNode.h"
#include "qmlcomponents/scenegraph/TSpriteTextureProvider.h"
#include "renderer/TAppearanceInstanceSpriteDrawCommandInfoCompact.h"
#include "renderer/TSpriteTexture.h"
#include "renderer/TSpriteTextureCache.h"
#include "renderer/TWorldMapCamera.h"
#include "shared/platform/IClockService.h"
#include "worldmap/TRenderVolumeProvider.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapQuickItem.h"
#include "worldmap/TWorldMapRenderProvider.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/TWorldMapViewport.h"
#include "worldmap/overlays/TAmbientLightStorage.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGTexture>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <random>
#include <utility>

#include <time.h>

namespace {

using zarno::worldmap::TWorldMapCoordinate;

class TBenchSpriteInfo : public zarno::appearances::IAppearanceInstanceSpriteInfo
{
public:
    std::unique_ptr<zarno::sprites::ISpriteIdentifier> clone() const override
    {
        return std::make_unique<TBenchSpriteInfo>(*this);
    }
    // Every bench sprite shows the same picture, as equal identifiers of one sprite do in a real map. The caller
    // has compared the classes already, so like the client's own identifiers this one needs no cast.
    bool equals(const zarno::sprites::ISpriteIdentifier&) const override { return true; }
    quint32 hash() const override { return 0; }
    qint32 spriteInfoKind() const override { return 1; }
    QRect sourceRect() const override { return QRect(0, 0, 32, 32); }
    QSize spriteSize() const override { return QSize(32, 32); }
};

// An object with one 32 x 32 sprite; it may stand in for a creature.
class TBenchObject : public zarno::appearances::TWorldMapAppearanceInstance
{
public:
    TBenchObject(const zarno::appearances::TAppearanceType& Type, bool ActsAsCreature)
        : TWorldMapAppearanceInstance(Type, zarno::appearances::TAnimationInfo {})
        , m_pSprite(std::make_shared<TBenchSpriteInfo>())
        , m_ActsAsCreature(ActsAsCreature)
    {
    }
    void appendSpriteDrawInfos(const TWorldMapCoordinate& Position,
        std::vector<zarno::renderer::TAppearanceInstanceSpriteDrawCommandInfo>& DrawInfos) const override
    {
        zarno::renderer::TAppearanceInstanceSpriteDrawCommandInfo Info;
        Info.appearanceType = &appearanceType();
        Info.spriteInfo = m_pSprite;
        Info.position = Position;
        Info.isOutfit = m_ActsAsCreature;
        // Moved in, as the map's own objects hand over their records.
        DrawInfos.push_back(std::move(Info));
    }

private:
    std::shared_ptr<TBenchSpriteInfo> m_pSprite;
    bool m_ActsAsCreature;
};

// A texture that only knows its size: nodes are made and filled without a window.
class TBenchTexture : public QSGTexture
{
public:
    int textureId() const override { return 0; }
    QSize textureSize() const override { return QSize(32, 32); }
    bool hasAlphaChannel() const override { return true; }
    bool hasMipmaps() const override { return false; }
    void bind() override { }
};

// The client's texture provider with a warm cache: the sprite's texture was made in an earlier frame, so every
// lookup goes through the cache as in a running game.
class TWarmTextureProvider : public zarno::renderer::TSpriteTextureProvider
{
public:
    TWarmTextureProvider()
        : TSpriteTextureProvider(nullptr, nullptr)
    {
        cache()->insertStrong(TBenchSpriteInfo(),
            std::make_shared<zarno::renderer::TSpriteTexture>(std::make_shared<TBenchTexture>(), QPoint(0, 0), 1.0));
    }
};

// The map window's item, painted as the scene graph paints it.
class TBenchMapItem : public zarno::worldmap::TWorldMapQuickItem
{
public:
    QSGNode* paint(QSGNode* pOldNode) { return updatePaintNode(pOldNode, nullptr); }
};

class TBenchClock : public ::shared::IClockService
{
public:
    qint64 currentNanoseconds() const override { return 0; }
    QDateTime currentDateTime() const override { return QDateTime(); }
};

class TBenchWorld
{
public:
    TBenchWorld()
    {
        const TWorldMapCoordinate Centre(1000, 1000, 7);
        m_pStorage->setStoredVolume(zarno::worldmap::mapAreaAround(Centre));
        m_pViewport->setCenterCoordinate(Centre);
        m_pVolumeProvider->setVolume(m_pStorage->storedVolume());
        const auto& Ground = type(1, [](auto& Type) { Type.hasBank = true; });
        const auto& Border = type(2, [](auto& Type) { Type.clip = true; });
        const auto& Common = type(3, [](auto&) {});
        const auto& Top = type(4, [](auto& Type) { Type.top = true; });
        const auto& Figure = type(5, [](auto&) {});
        int Count = 0;
        const zarno::worldmap::TWorldMapCuboid Volume = m_pStorage->storedVolume();
        const qint32 Fields = Volume.extent.x * Volume.extent.y * Volume.extent.z;
        for (qint32 Index = 0; Index < Fields; ++Index) {
            const TWorldMapCoordinate At
                = Volume.calculateWorldMapCoordinateForIndexByColumnFirstAndSkyToGroundIncludingShearing(Index);
            const auto pField = m_pStorage->getOrCreateField(At);
            std::vector<std::shared_ptr<zarno::appearances::TAppearanceInstance>> Stack {
                std::make_shared<TBenchObject>(Ground, false), std::make_shared<TBenchObject>(Border, false),
                std::make_shared<TBenchObject>(Top, false), std::make_shared<TBenchObject>(Common, false)
            };
            if (++Count % 10 == 0)
                Stack.push_back(std::make_shared<TBenchObject>(Figure, true));
            pField->setAppearanceInstances(Stack);
        }
    }

    zarno::worldmap::TWorldMapRenderProvider& provider() { return *m_pProvider; }
    // The map window's item, fed as the session feeds it.
    std::unique_ptr<TBenchMapItem> makeItem() const
    {
        auto pItem = std::make_unique<TBenchMapItem>();
        pItem->setSessionRenderSources(m_pViewport, std::make_shared<zarno::renderer::TWorldMapCamera>(), m_pProvider);
        return pItem;
    }

private:
    const zarno::appearances::TAppearanceType& type(
        quint16 Id, const std::function<void(zarno::appearances::TAppearanceType&)>& Flags)
    {
        zarno::appearances::TAppearanceType Type;
        Type.id = Id;
        Type.addFrameGroup(
            zarno::appearances::EFrameGroup::OBJECT_INITIAL, zarno::appearances::TAppearanceTypeSpritesInfo());
        Flags(Type);
        m_Types.push_back(Type.completeFrameGroups());
        return m_Types.back();
    }

    std::deque<zarno::appearances::TAppearanceType> m_Types;
    std::shared_ptr<zarno::worldmap::TWorldMapStorage> m_pStorage = std::make_shared<zarno::worldmap::TWorldMapStorage>(
        std::make_shared<zarno::creatures::TCreatureMovementSpeedCalculator>(), std::make_shared<TBenchClock>());
    std::shared_ptr<zarno::worldmap::TWorldMapViewport> m_pViewport
        = std::make_shared<zarno::worldmap::TWorldMapViewport>();
    std::shared_ptr<zarno::renderer::TRenderVolumeProvider> m_pVolumeProvider
        = std::make_shared<zarno::renderer::TRenderVolumeProvider>(m_pViewport, m_pStorage);
    std::shared_ptr<zarno::worldmap::TWorldMapRenderProvider> m_pProvider
        = std::make_shared<zarno::worldmap::TWorldMapRenderProvider>(m_pVolumeProvider, m_pStorage,
            std::make_shared<zarno::creatures::TCreatureStorage>(),
            std::make_shared<zarno::worldmap::TAmbientLightStorage>(0),
            std::make_shared<zarno::effects::TEffectStorage>(0), std::make_shared<zarno::config::TClientOptions>(),
            nullptr);
};

// Quick items expect an application object. Off-screen unless a platform is named, so that the frame can also be
// drawn on a real display server (QT_QPA_PLATFORM=xcb under Xvfb); the scene graph draws on the GUI thread as the
// client's default loop does.
void ensureBenchApplication()
{
    static int Argc = 1;
    static char Name[] = "worldmap_bench";
    static char* Argv[] = { Name, nullptr };
    if (!QGuiApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP")) {
            qputenv("QSG_RENDER_LOOP", "basic");
        }
        // Never destroyed: on a display server its destructor would run after the GL driver's thread storage is
        // gone at exit, and crash.
        static const auto* pApplication = new QGuiApplication(Argc, Argv);
        Q_UNUSED(pApplication);
    }
}

std::size_t nodesBelow(const QSGNode& Node)
{
    std::size_t Count = 0;
    for (const QSGNode* pChild = Node.firstChild(); pChild; pChild = pChild->nextSibling())
        Count += 1 + nodesBelow(*pChild);
    return Count;
}

// The plain loop: as many compact records filled with keys, then the keys sorted.
double baselineSeconds(size_t Count, int Repetitions)
{
    std::mt19937_64 Random(7);
    const auto pSprite = std::make_shared<TBenchSpriteInfo>();
    const auto Start = std::chrono::steady_clock::now();
    for (int Repetition = 0; Repetition < Repetitions; ++Repetition) {
        std::vector<zarno::renderer::TAppearanceInstanceSpriteDrawCommandInfoCompact> Records;
        Records.reserve(Count);
        for (size_t Index = 0; Index < Count; ++Index) {
            zarno::renderer::TAppearanceInstanceSpriteDrawCommandInfoCompact Record;
            Record.spriteInfo = pSprite;
            Record.sortKey = Random() >> 14;
            Record.pixelX = qint32(Index);
            Records.push_back(Record);
        }
        std::vector<quint64> Keys;
        Keys.reserve(Count);
        for (size_t Index = 0; Index < Count; ++Index)
            Keys.push_back((Records[Index].sortKey << 14) | (Index & 16383));
        std::sort(Keys.begin(), Keys.end());
        benchmark::DoNotOptimize(Keys.data());
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count() / Repetitions;
}

// Not inlined, so that a callgrind run can count the instructions of one frame by this name.
Q_NEVER_INLINE QSGNode* benchFrame(TBenchWorld& World, TBenchMapItem& Item, QSGNode* pRoot)
{
    World.provider().prepareNextFrame();
    return Item.paint(pRoot);
}

void BM_WorldMapFrame(benchmark::State& State)
{
    ensureBenchApplication();
    // The item finds the provider where the client publishes it.
    QQmlEngine Engine;
    TWarmTextureProvider Textures;
    TBenchWorld World;
    const auto pItem = World.makeItem();
    Engine.rootContext()->setContextProperty(QStringLiteral("SpriteTextureProvider"), &Textures);
    QQmlEngine::setContextForObject(pItem.get(), Engine.rootContext());
    std::unique_ptr<QSGNode> pRoot(benchFrame(World, *pItem, nullptr));
    auto* pOwnRoot = dynamic_cast<zarno::qmlcomponents::TQSGScenegraphDrawCommandsNode*>(pRoot.get());
    if (!pOwnRoot) {
        State.SkipWithError("the item drew no tree");
        return;
    }
    const auto frame = [&] {
        if (benchFrame(World, *pItem, pOwnRoot) != pOwnRoot)
            State.SkipWithError("the item replaced its root node");
    };
    const size_t Records = World.provider().spriteDrawRecords()->size();
    const std::size_t Nodes = nodesBelow(*pOwnRoot);
    const std::size_t AllocatedByFirstFrame = pOwnRoot->allocatedNodeCount();
    frame();
    const std::size_t AllocatedBySecondFrame = pOwnRoot->allocatedNodeCount() - AllocatedByFirstFrame;
    // With coldCaches set, 64 MiB are written between two frames, as the driver's work between two frames of a
    // shown window pushes the map's fields and objects out of the caches; the writing itself is not timed.
    const bool ColdCaches = State.range(0) != 0;
    std::vector<char> Sweep(ColdCaches ? std::size_t(64) << 20 : 0, 1);
    double Seconds = 0;
    for (auto _ : State) {
        if (ColdCaches) {
            State.PauseTiming();
            for (std::size_t Index = 0; Index < Sweep.size(); Index += 64)
                ++Sweep[Index];
            benchmark::ClobberMemory();
            State.ResumeTiming();
        }
        const auto Start = std::chrono::steady_clock::now();
        frame();
        Seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    }
    State.counters["records"] = double(Records);
    State.counters["nodes"] = double(Nodes);
    State.counters["allocatedBySecondFrame"] = double(AllocatedBySecondFrame);
    State.counters["ratio"] = (Seconds / double(State.iterations())) / baselineSeconds(Records, 50);
}
BENCHMARK(BM_WorldMapFrame)->ArgName("coldCaches")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

double cpuSeconds(clockid_t Clock)
{
    timespec Time {};
    clock_gettime(Clock, &Time);
    return double(Time.tv_sec) + double(Time.tv_nsec) * 1e-9;
}

// The client's texture provider on a shown window: the sprite's texture is made once, in the window's atlas, as
// soon as the scene graph has a context, and every later lookup hits the cache.
class TWindowTextureProvider : public zarno::renderer::TSpriteTextureProvider
{
public:
    explicit TWindowTextureProvider(QQuickWindow& Window)
        : TSpriteTextureProvider(&Window, nullptr)
    {
        QObject::connect(&Window, &QQuickWindow::sceneGraphInitialized, this, [this, &Window] {
            QImage Picture(32, 32, QImage::Format_ARGB32_Premultiplied);
            Picture.fill(qRgba(40, 120, 40, 255));
            const std::shared_ptr<QSGTexture> pTexture(Window.createTextureFromImage(Picture));
            cache()->insertStrong(TBenchSpriteInfo(),
                std::make_shared<zarno::renderer::TSpriteTexture>(pTexture, QPoint(0, 0), 1.0));
        });
    }
};

// Waits until the window has drawn and swapped one more frame; false after a second without one.
bool waitForSwappedFrame(QQuickWindow& Window)
{
    QEventLoop Loop;
    bool Swapped = false;
    const auto Connection = QObject::connect(&Window, &QQuickWindow::frameSwapped, &Loop, [&] {
        Swapped = true;
        Loop.quit();
    });
    QTimer::singleShot(1000, &Loop, &QEventLoop::quit);
    Loop.exec();
    QObject::disconnect(Connection);
    return Swapped;
}

// GUI-thread CPU time of a shown window's frame phases, summed over the measured frames: the map item's sync
// (draw commands, textures, nodes), the scene graph's renderer with the driver's calls, and the swap.
class TFramePhases
{
public:
    explicit TFramePhases(QQuickWindow& Window)
    {
        const auto mark = [this](double& Start) { return [&Start] { Start = cpuSeconds(CLOCK_THREAD_CPUTIME_ID); }; };
        const auto add = [this](const double& Start, double& Sum) {
            return [this, &Start, &Sum] {
                if (measuring)
                    Sum += cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - Start;
            };
        };
        QObject::connect(&Window, &QQuickWindow::beforeSynchronizing, mark(m_SyncStart));
        QObject::connect(&Window, &QQuickWindow::afterSynchronizing, add(m_SyncStart, sync));
        QObject::connect(&Window, &QQuickWindow::beforeRendering, mark(m_RenderStart));
        QObject::connect(&Window, &QQuickWindow::afterRendering, add(m_RenderStart, render));
        QObject::connect(&Window, &QQuickWindow::afterRendering, mark(m_SwapStart));
        QObject::connect(&Window, &QQuickWindow::frameSwapped, add(m_SwapStart, swap));
    }

    bool measuring = false;
    double sync = 0;
    double render = 0;
    double swap = 0;

private:
    double m_SyncStart = 0;
    double m_RenderStart = 0;
    double m_SwapStart = 0;
};

void BM_WorldMapFrameInWindow(benchmark::State& State)
{
    ensureBenchApplication();
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        State.SkipWithError("needs a display server: run with QT_QPA_PLATFORM=xcb (under Xvfb)");
        return;
    }
    QQuickWindow Window;
    Window.resize(18 * 32, 14 * 32);
    QQmlEngine Engine;
    TWindowTextureProvider Textures(Window);
    TBenchWorld World;
    const auto pItem = World.makeItem();
    Engine.rootContext()->setContextProperty(QStringLiteral("SpriteTextureProvider"), &Textures);
    QQmlEngine::setContextForObject(pItem.get(), Engine.rootContext());
    pItem->setSize(QSizeF(Window.width(), Window.height()));
    pItem->setParentItem(Window.contentItem());
    World.provider().prepareNextFrame();
    Window.show();
    // The first frames make the context, the texture and every node.
    for (int Warm = 0; Warm < 3; ++Warm) {
        pItem->update();
        if (!waitForSwappedFrame(Window)) {
            State.SkipWithError("the window drew no frame");
            return;
        }
    }
    TFramePhases Phases(Window);
    Phases.measuring = true;
    double ThreadSeconds = 0;
    double ProcessSeconds = 0;
    double PrepareSeconds = 0;
    for (auto _ : State) {
        const double ThreadStart = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        const double ProcessStart = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        World.provider().prepareNextFrame();
        PrepareSeconds += cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - ThreadStart;
        pItem->update();
        if (!waitForSwappedFrame(Window)) {
            State.SkipWithError("the window stopped drawing");
            break;
        }
        ThreadSeconds += cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - ThreadStart;
        ProcessSeconds += cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - ProcessStart;
    }
    const double Frames = double(std::max<benchmark::IterationCount>(State.iterations(), 1));
    State.counters["guiThreadCpuMs"] = ThreadSeconds * 1e3 / Frames;
    State.counters["processCpuMs"] = ProcessSeconds * 1e3 / Frames;
    State.counters["prepareMs"] = PrepareSeconds * 1e3 / Frames;
    State.counters["syncMs"] = Phases.sync * 1e3 / Frames;
    State.counters["renderMs"] = Phases.render * 1e3 / Frames;
    State.counters["swapMs"] = Phases.swap * 1e3 / Frames;
    State.counters["records"] = double(World.provider().spriteDrawRecords()->size());
}
BENCHMARK(BM_WorldMapFrameInWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CompactRecordsBaseline(benchmark::State& State)
{
    for (auto _ : State)
        benchmark::DoNotOptimize(baselineSeconds(8300, 1));
}
BENCHMARK(BM_CompactRecordsBaseline)->Unit(benchmark::kMillisecond);

} // namespace
