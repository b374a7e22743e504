/*
 * Runs the real asynchronous loader against files in a temporary directory, with a gated file
 * helper in between that decides when a load may go on. The fixture collects the three outcomes
 * (delivered, reported error, silent failure) in lists, and a test waits until the lists or the
 * helper's count of started loads reach a known size. Tests that depend on queue order first park
 * one blocker in each worker, queue their requests, and then release the gate. Tests about
 * outcomes open the gate straight away. Results are awaited through waitUntil, so a fixed pause
 * serves just to catch surplus results.
 */
#include "TGatedAssetFileSystemHelper.h"

#include "assets/TAssetAsyncLoader.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TReadOnlyMemoryBlob.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "support/EventLoop.h"
#include "support/TAssetTreeBuilder.h"
#include "support/TTemporaryBaseDirectory.h"

#include <gtest/gtest.h>

#include <QThread>

#include <algorithm>
#include <map>
#include <stdexcept>

using zarno::assets::TAsset;
using zarno::assets::TAssetAsyncLoader;

namespace {

class AssetAsyncLoaderTest : public ::testing::Test
{
protected:
    // The gate wraps a real file helper rooted in the temporary directory, so a released load
    // reads real files. Content is derived from the name, for example "content of a.dat", which
    // lets a test tell whose bytes arrived.
    AssetAsyncLoaderTest()
        : m_Tree(m_Base)
        , m_pHelper(std::make_shared<testsupport::TGatedAssetFileSystemHelper>(
              std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
                  m_Base.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>())))
    {
        for (const char* Name : { "a.dat", "b.dat", "c.dat", "d.dat", "e.dat" }) {
            m_Tree.writeAsset(Name, QByteArray("content of ") + Name);
        }
    }

    // The order matters twice. A worker held at the gate cannot finish its load, so the gate opens
    // before the loader is destroyed. The loader is reset in the body because the recording lists
    // are declared after it and would otherwise be destroyed first, while its handlers still write
    // to them.
    ~AssetAsyncLoaderTest() override
    {
        m_pHelper->open();
        m_pLoader.reset();
    }

    // Must run before a test touches m_pLoader, which is null until then. The handlers capture
    // this and are connected before the first request, so no early result is missed.
    void makeLoader()
    {
        m_pLoader = std::make_unique<TAssetAsyncLoader>(m_pHelper);
        QObject::connect(m_pLoader.get(), &TAssetAsyncLoader::assetLoaded,
            [this](TAsset Asset, std::shared_ptr<::shared::TReadOnlyMemoryBlob> pBlob) {
                m_Delivered.push_back(Asset.file);
                // A null blob is stored as a recognisable text, so a content check fails with a
                // readable value instead of dereferencing null.
                m_Data[Asset.file] = pBlob ? pBlob->getData() : QByteArray("null blob");
            });
        QObject::connect(m_pLoader.get(), &TAssetAsyncLoader::assetLoadError, [this](TAsset Asset, std::string Text) {
            m_Errors.push_back(Asset.file + ": " + QString::fromStdString(Text));
        });
        QObject::connect(m_pLoader.get(), &TAssetAsyncLoader::assetLoadFailedSilently,
            [this](TAsset Asset) { m_Silent.push_back(Asset.file); });
    }

    // Every worker takes a blocker and waits in loadAsset, so later requests stay queued until permitted.
    void occupyAllWorkers()
    {
        const int Workers = TAssetAsyncLoader::numberOfWorkerThreads();
        for (int Index = 0; Index < Workers; ++Index) {
            // The blockers carry different names because a repeated normal request for one file is
            // merged, and here each worker needs a load of its own.
            m_pLoader->addAssetToQueue(TAsset(zarno::assets::MAP, QStringLiteral("blocker%1").arg(Index)), true);
        }
        // A fatal assertion leaves just this helper, not the test that called it. Callers
        // therefore wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(testsupport::waitUntil([&] { return m_pHelper->startedCount() == Workers; }));
    }

    size_t resultCount() const { return m_Delivered.size() + m_Errors.size() + m_Silent.size(); }

    // m_Base has to stay ahead of m_Tree and m_pHelper, since both are initialised from it in the
    // constructor and members are built in declaration order.
    testsupport::TTemporaryBaseDirectory m_Base;
    testsupport::TAssetTreeBuilder m_Tree;
    std::shared_ptr<testsupport::TGatedAssetFileSystemHelper> m_pHelper;
    std::unique_ptr<TAssetAsyncLoader> m_pLoader;
    std::vector<QString> m_Delivered;
    std::vector<QString> m_Errors;
    std::vector<QString> m_Silent;
    std::map<QString, QByteArray> m_Data;
};

} // namespace

TEST(AssetAsyncLoaderThreads, IdealThreadCountGivesOneToFourWorkers)
{
    // Pairs of ideal count and expected workers. Counts above four are capped, so 8 gives 4. Zero
    // is raised to 1, but -1 gives 4, so a negative count is not treated like zero.
    const std::pair<int, int> Cases[] = { { 1, 1 }, { 2, 2 }, { 4, 4 }, { 8, 4 }, { 0, 1 }, { -1, 4 } };
    for (const auto& [Ideal, Workers] : Cases) {
        EXPECT_EQ(TAssetAsyncLoader::workerThreadCountFor(Ideal), Workers) << Ideal;
    }
    EXPECT_EQ(TAssetAsyncLoader::numberOfWorkerThreads(),
        TAssetAsyncLoader::workerThreadCountFor(QThread::idealThreadCount()));
}

TEST_F(AssetAsyncLoaderTest, FileQueuedTwiceLoadsOnceUnlessOneRequestIsPrioritized)
{
    makeLoader();
    ASSERT_NO_FATAL_FAILURE(occupyAllWorkers());
    m_pLoader->addAssetToQueue(TAsset(zarno::assets::MAP, "a.dat"), false);
    m_pLoader->addAssetToQueue(TAsset(zarno::assets::MAP, "a.dat"), false);
    m_pLoader->addAssetToQueue(TAsset(zarno::assets::MAP, "b.dat"), false);
    m_pLoader->addAssetToQueue(TAsset(zarno::assets::MAP, "b.dat"), true);
    m_pHelper->open();
    const int Workers = TAssetAsyncLoader::numberOfWorkerThreads();
    // With four workers this waits for 7 results: four blocker errors, one load of a.dat and two
    // of b.dat.
    ASSERT_TRUE(testsupport::waitUntil([&] { return resultCount() == static_cast<size_t>(Workers + 3); }));
    // Keeps the event loop running after the expected count, so that a surplus load would still
    // show up in the exact counts below.
    testsupport::processEventsFor(150);
    EXPECT_EQ(m_pHelper->started().count("a.dat"), 1);
    // The prioritized request does not replace the waiting normal one, so b.dat is read and
    // delivered twice.
    EXPECT_EQ(m_pHelper->started().count("b.dat"), 2);
    EXPECT_EQ(std::count(m_Delivered.begin(), m_Delivered.end(), "a.dat"), 1);
    EXPECT_EQ(std::count(m_Delivered.begin(), m_Delivered.end(), "b.dat"), 2);
    EXPECT_EQ(m_Data["a.dat"], QByteArray("content of a.dat"));
    // Blockers have no file: reported as errors.
    EXPECT_EQ(m_Errors.size(), static_cast<size_t>(Workers));
}

TEST_F(AssetAsyncLoaderTest, PrioritizedSheetOvertakesTheWaitingNormalRequests)
{
    makeLoader();
    ASSERT_NO_FATAL_FAILURE(occupyAllWorkers());
    m_pLoader->addAssetToQueue(TAsset(zarno::assets::SPRITESHEET, "a.dat"), false);
    m_pLoader->addAssetToQueue(TAsset(zarno::assets::SPRITESHEET, "b.dat"), false);
    m_pLoader->priorityLoadOfSpritesheet("b.dat");
    // Never requested, or already moved: nothing changes.
    m_pLoader->priorityLoadOfSpritesheet("never.dat");
    m_pLoader->priorityLoadOfSpritesheet("b.dat");
    const int Workers = TAssetAsyncLoader::numberOfWorkerThreads();
    // One worker is let go; the next load to start is the prioritized sheet.
    m_pHelper->permit(1);
    // The blockers count as started too, so Workers + 1 is the first load taken after them. With a
    // single permit just one worker moves on, which makes the order certain.
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_pHelper->startedCount() == Workers + 1; }));
    EXPECT_EQ(m_pHelper->started().last(), "b.dat");
    m_pHelper->open();
    // Waits on deliveries instead of resultCount(), because the blockers add errors that would be
    // counted there.
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_Delivered.size() == 2; }));
    testsupport::processEventsFor(150);
    EXPECT_EQ(m_pHelper->started().count("b.dat"), 1);
    EXPECT_EQ(m_pHelper->started().count("never.dat"), 0);
}

TEST_F(AssetAsyncLoaderTest, FailuresAreReportedOnlyWhenAskedFor)
{
    makeLoader();
    m_pHelper->open();
    TAsset Quiet(zarno::assets::MAP_RESOURCE, "missing-quiet.bmp");
    // Turns the failure from an error with text into the silent signal; the file is missing either
    // way.
    Quiet.reportErrors = false;
    m_pLoader->addAssetToQueue(Quiet, false);
    m_pLoader->addAssetToQueue(TAsset(zarno::assets::MAP_RESOURCE, "missing-loud.bmp"), false);
    ASSERT_TRUE(testsupport::waitUntil([&] { return resultCount() == 2; }));
    ASSERT_EQ(m_Errors.size(), 1u);
    EXPECT_EQ(m_Errors[0],
        "missing-loud.bmp: I/O error on file '" + m_Tree.assetPath("missing-loud.bmp") + "': File does not exist");
    EXPECT_EQ(m_Silent, std::vector<QString> { "missing-quiet.bmp" });
    EXPECT_TRUE(m_Delivered.empty());
}

TEST_F(AssetAsyncLoaderTest, AnyExceptionOfTheFileServiceBecomesTheAssetsError)
{
    makeLoader();
    m_pHelper->failWith("a.dat", std::make_exception_ptr(std::logic_error("logic failure")));
    // An int has no what() to take a text from, so this failure is expected under the fixed text
    // "Unknown error".
    m_pHelper->failWith("b.dat", std::make_exception_ptr(42));
    m_pHelper->open();
    m_pLoader->addAssetToQueue(TAsset(zarno::assets::MAP, "a.dat"), false);
    m_pLoader->addAssetToQueue(TAsset(zarno::assets::MAP, "b.dat"), false);
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_Errors.size() == 2; }));
    // Two workers may finish in either order, so the errors are sorted before they are compared.
    std::sort(m_Errors.begin(), m_Errors.end());
    EXPECT_EQ(m_Errors, (std::vector<QString> { "a.dat: logic failure", "b.dat: Unknown error" }));
}

TEST_F(AssetAsyncLoaderTest, RequestsAfterTerminationAreNeverLoaded)
{
    makeLoader();
    m_pHelper->open();
    m_pLoader->terminate();
    // Lets the termination take effect before the requests arrive. Both queues, normal and
    // prioritized, are then tried.
    testsupport::processEventsFor(300);
    m_pLoader->addAssetToQueue(TAsset(zarno::assets::MAP, "a.dat"), false);
    m_pLoader->addAssetToQueue(TAsset(zarno::assets::MAP, "b.dat"), true);
    testsupport::processEventsFor(300);
    EXPECT_EQ(m_pHelper->startedCount(), 0);
    EXPECT_EQ(resultCount(), 0u);
}

TEST_F(AssetAsyncLoaderTest, DestroyingTheLoaderEndsBusyAndIdleWorkers)
{
    makeLoader();
    m_pLoader->addAssetToQueue(TAsset(zarno::assets::MAP, "a.dat"), true);
    // The gate is still closed, so a.dat is known to be held inside a worker when the next two
    // requests are queued.
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_pHelper->startedCount() == 1; }));
    m_pLoader->addAssetToQueue(TAsset(zarno::assets::MAP, "c.dat"), false);
    m_pLoader->addAssetToQueue(TAsset(zarno::assets::MAP, "d.dat"), false);
    // The busy worker finishes its one task; the normal requests are dropped; nothing is delivered.
    m_pHelper->open();
    m_pLoader.reset();
    testsupport::processEventsFor(100);
    // Other workers may have taken c.dat or d.dat before the reset, so the number of starts is
    // bounded, not exact.
    EXPECT_LE(m_pHelper->startedCount(), 1 + TAssetAsyncLoader::numberOfWorkerThreads());
    EXPECT_EQ(resultCount(), 0u);
}
