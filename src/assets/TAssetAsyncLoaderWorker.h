#pragma once

#include <QObject>

#include <atomic>
#include <memory>

namespace zarno::assets {

class TAssetAsyncLoaderWorkQueue;
class TAssetFileSystemHelper;

// Runs on a thread of its own: resolves each request's path and makes its blob; the file is read later,
// when a consumer asks the blob for its data.
class TAssetAsyncLoaderWorker : public QObject
{
    Q_OBJECT

public:
    TAssetAsyncLoaderWorker(std::shared_ptr<TAssetAsyncLoaderWorkQueue> pQueue,
        std::shared_ptr<TAssetFileSystemHelper> pFileSystemHelper, std::shared_ptr<std::atomic_bool> pTerminated);
    ~TAssetAsyncLoaderWorker() override;

Q_SIGNALS:
    void assetLoaded();

public Q_SLOTS:
    // Loops until the loader terminates.
    void startLoading();

private:
    std::shared_ptr<TAssetAsyncLoaderWorkQueue> m_pQueue;
    std::shared_ptr<TAssetFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<std::atomic_bool> m_pTerminated;
};

} // namespace zarno::assets
