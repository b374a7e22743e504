#pragma once

#include "assets/TAsset.h"
#include "assets/TAssetLoadResult.h"

#include <QHash>
#include <QMutex>
#include <QString>
#include <QWaitCondition>

#include <deque>
#include <optional>

namespace zarno::assets {

// The requests and results shared by the loader and its workers. The two mutexes are never held together.
class TAssetAsyncLoaderWorkQueue
{
public:
    struct TTask
    {
        TAsset asset;
        bool prioritized = false;
    };

    // Prioritized requests queue up as given; a normal request replaces a pending one of the same file.
    void add(const TAsset& Asset, bool Prioritized);
    // Waits up to WaitMs for work while no normal request is pending, then takes a prioritized request
    // first, else any normal one.
    std::optional<TTask> takeNext(int WaitMs);
    // Moves a still pending normal request of File to the back of the prioritized ones.
    void prioritize(const QString& File);
    // Drops the normal requests not yet started and wakes every waiting worker.
    void dropPendingAndWake();

    void pushResult(TAssetLoadResult Result);
    std::optional<TAssetLoadResult> takeResult();

    QHash<QString, TAsset> pendingAssets;
    std::deque<TAsset> priorityAssets;
    std::deque<TAssetLoadResult> results;
    QMutex queueMutex;
    QMutex resultsMutex;
    QWaitCondition workAvailable;
};

} // namespace zarno::assets
