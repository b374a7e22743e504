/*
 * Passes requests to the workers and results back, with one mutex for each direction. Normal
 * requests sit in a hash keyed by file name and leave in no fixed order, while prioritized
 * requests and results leave first in, first out. Methods hold their lock for the whole operation,
 * so a request being moved between the containers is never seen in both or in neither.
 */
#include "assets/TAssetAsyncLoaderWorkQueue.h"

#include <QMutexLocker>

namespace zarno::assets {

void TAssetAsyncLoaderWorkQueue::add(const TAsset& Asset, bool Prioritized)
{
    QMutexLocker Lock(&queueMutex);
    if (Prioritized) {
        priorityAssets.push_back(Asset);
    } else {
        pendingAssets.insert(Asset.file, Asset);
    }
    workAvailable.wakeAll();
}

std::optional<TAssetAsyncLoaderWorkQueue::TTask> TAssetAsyncLoaderWorkQueue::takeNext(int WaitMs)
{
    QMutexLocker Lock(&queueMutex);
    if (pendingAssets.isEmpty()) {
        // wait() gives up the mutex while it sleeps, so add can get in, and holds it again on
        // return. It may have timed out, so both containers are checked afresh below.
        workAvailable.wait(&queueMutex, static_cast<unsigned long>(WaitMs));
    }
    if (!priorityAssets.empty()) {
        TTask Task { priorityAssets.front(), true };
        priorityAssets.pop_front();
        return Task;
    }
    if (pendingAssets.isEmpty()) {
        return std::nullopt;
    }
    const auto First = pendingAssets.begin();
    TTask Task { First.value(), false };
    pendingAssets.erase(First);
    return Task;
}

void TAssetAsyncLoaderWorkQueue::prioritize(const QString& File)
{
    QMutexLocker Lock(&queueMutex);
    const auto Found = pendingAssets.find(File);
    // A file that a worker has already taken, or that nobody asked for, is left alone.
    if (Found != pendingAssets.end()) {
        priorityAssets.push_back(Found.value());
        pendingAssets.erase(Found);
    }
}

void TAssetAsyncLoaderWorkQueue::dropPendingAndWake()
{
    QMutexLocker Lock(&queueMutex);
    pendingAssets.clear();
    workAvailable.wakeAll();
}

void TAssetAsyncLoaderWorkQueue::pushResult(TAssetLoadResult Result)
{
    QMutexLocker Lock(&resultsMutex);
    results.push_back(std::move(Result));
}

std::optional<TAssetLoadResult> TAssetAsyncLoaderWorkQueue::takeResult()
{
    QMutexLocker Lock(&resultsMutex);
    if (results.empty()) {
        return std::nullopt;
    }
    TAssetLoadResult Result = std::move(results.front());
    results.pop_front();
    return Result;
}

} // namespace zarno::assets
