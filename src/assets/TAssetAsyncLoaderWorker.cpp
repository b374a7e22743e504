/*
 * Turns queued requests into results on a worker thread until the shared flag is set. The flag is
 * checked only between tasks, so a task once taken is always finished. Each task gives one result,
 * pushed before the signal so that the loader finds it when the queued call arrives.
 */
#include "assets/TAssetAsyncLoaderWorker.h"

#include "assets/TAssetAsyncLoaderWorkQueue.h"
#include "assets/TAssetFileSystemHelper.h"
#include "shared/io/TReadOnlyMemoryBlob.h"

#include <QThread>

#include <exception>

namespace zarno::assets {

namespace {

// Bounds an idle wait, so the flag is looked at about ten times a second even without a wake-up.
constexpr int IdleWaitMs = 100;

} // namespace

TAssetAsyncLoaderWorker::TAssetAsyncLoaderWorker(std::shared_ptr<TAssetAsyncLoaderWorkQueue> pQueue,
    std::shared_ptr<TAssetFileSystemHelper> pFileSystemHelper, std::shared_ptr<std::atomic_bool> pTerminated)
    : QObject(nullptr)
    , m_pQueue(std::move(pQueue))
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pTerminated(std::move(pTerminated))
{
}

TAssetAsyncLoaderWorker::~TAssetAsyncLoaderWorker() = default;

void TAssetAsyncLoaderWorker::startLoading()
{
    while (!*m_pTerminated) {
        const auto Task = m_pQueue->takeNext(IdleWaitMs);
        if (!Task) {
            continue;
        }
        // Set anew for each task, so a thread raised for a prioritized request falls back with its
        // next normal one.
        QThread::currentThread()->setPriority(Task->prioritized ? QThread::HighPriority : QThread::NormalPriority);
        TAssetLoadResult Result { Task->asset, nullptr, std::string() };
        // Every failure becomes the asset's error: this slot runs under Qt's event loop.
        try {
            Result.data = m_pFileSystemHelper->loadAsset(Task->asset);
        } catch (const std::exception& Error) {
            Result.errorText = Error.what();
        } catch (...) {
            Result.errorText = "Unknown error";
        }
        // The loader takes an empty text for success, so a missing blob has to carry one.
        if (!Result.data && Result.errorText.empty()) {
            Result.errorText = "No data";
        }
        m_pQueue->pushResult(std::move(Result));
        Q_EMIT assetLoaded();
    }
}

} // namespace zarno::assets
