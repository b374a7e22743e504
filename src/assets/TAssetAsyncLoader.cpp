/*
 * Runs the worker threads and brings their results back to the loader's own thread. Requests go
 * into a shared queue; a worker takes one, pushes its result and signals, and the loader then
 * drains the results and emits one signal for each. The queue and the termination flag are held by
 * shared pointers, so the workers own them as well. Shutdown has a fixed order: cut the signals,
 * set the flag, wake the workers, then join the threads.
 */
#include "assets/TAssetAsyncLoader.h"

#include "assets/AssetsLogging.h"
#include "assets/TAssetAsyncLoaderWorkQueue.h"
#include "assets/TAssetAsyncLoaderWorker.h"
#include "shared/DeferredDeletion.h"
#include "shared/io/TReadOnlyMemoryBlob.h"

#include <QThread>

namespace zarno::assets {

namespace {

constexpr int MaximumWorkerThreads = 4;

} // namespace

TAssetAsyncLoader::TAssetAsyncLoader(std::shared_ptr<TAssetFileSystemHelper> pFileSystemHelper)
    : QObject(nullptr)
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pQueue(std::make_shared<TAssetAsyncLoaderWorkQueue>())
    , m_pTerminated(std::make_shared<std::atomic_bool>(false))
{
    const int Count = numberOfWorkerThreads();
    for (int Index = 0; Index < Count; ++Index) {
        auto* pThread = new QThread();
        // The name the operating system shows for the thread.
        pThread->setObjectName(QStringLiteral("asset loader"));
        auto* pWorker = new TAssetAsyncLoaderWorker(m_pQueue, m_pFileSystemHelper, m_pTerminated);
        // From here on the worker's slots run in the new thread, so startLoading must be reached
        // through the started signal and not called directly.
        pWorker->moveToThread(pThread);
        connect(pThread, &QThread::finished, pWorker, &QObject::deleteLater);
        connect(pThread, &QThread::started, pWorker, &TAssetAsyncLoaderWorker::startLoading);
        // Sender and receiver live in different threads, so Qt queues this call into the loader's
        // thread.
        m_WorkerConnections.add(connect(
            pWorker, &TAssetAsyncLoaderWorker::assetLoaded, this, &TAssetAsyncLoader::onWorkerThreadAssetLoaded));
        m_Threads.push_back(pThread);
        pThread->start(QThread::NormalPriority);
    }
}

TAssetAsyncLoader::~TAssetAsyncLoader()
{
    m_WorkerConnections.disconnectAll();
    // Must come before the waits: startLoading returns only once the flag is set, and quit()
    // cannot interrupt a running slot.
    terminate();
    for (QThread* pThread : m_Threads) {
        pThread->quit();
        pThread->wait();
        ::shared::deleteLaterOrNow(pThread);
    }
}

void TAssetAsyncLoader::addAssetToQueue(TAsset Asset, bool Prioritized)
{
    m_pQueue->add(Asset, Prioritized);
}

void TAssetAsyncLoader::terminate()
{
    *m_pTerminated = true;
    // The flag is already set when the workers wake, so they leave their loops without sitting out
    // the idle wait.
    m_pQueue->dropPendingAndWake();
}

int TAssetAsyncLoader::workerThreadCountFor(int IdealThreadCount)
{
    if (IdealThreadCount == 0) {
        return 1;
    }
    if (IdealThreadCount >= 1 && IdealThreadCount <= MaximumWorkerThreads) {
        return IdealThreadCount;
    }
    return MaximumWorkerThreads;
}

int TAssetAsyncLoader::numberOfWorkerThreads()
{
    static const int Count = workerThreadCountFor(QThread::idealThreadCount());
    return Count;
}

void TAssetAsyncLoader::priorityLoadOfSpritesheet(zarno::sprites::TSpritesheetID SpritesheetID)
{
    // A sheet's id is its file name, which is also the key of the pending requests.
    m_pQueue->prioritize(SpritesheetID);
}

void TAssetAsyncLoader::onWorkerThreadAssetLoaded()
{
    // One call drains every finished result; the calls queued meanwhile find nothing.
    while (auto Result = m_pQueue->takeResult()) {
        // An empty text means success; the worker gives a text to a load that brought no blob.
        if (Result->errorText.empty()) {
            Q_EMIT assetLoaded(Result->asset, Result->data);
        } else if (Result->asset.reportErrors) {
            Q_EMIT assetLoadError(Result->asset, Result->errorText);
        } else {
            qCDebug(lcAssets) << "Asset" << Result->asset.file << "is not available";
            Q_EMIT assetLoadFailedSilently(Result->asset);
        }
    }
}

} // namespace zarno::assets
