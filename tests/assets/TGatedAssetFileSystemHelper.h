#pragma once

#include "assets/TAssetFileSystemHelper.h"

#include <QHash>
#include <QMutex>
#include <QSemaphore>
#include <QStringList>

#include <atomic>
#include <exception>
#include <memory>

namespace zarno::shared {
class TZarnoFileSystemHelper;
}

namespace testsupport {

// An asset-file service whose loadAsset records the file and then waits for a permit, so a test decides
// when each worker may finish: queue tests become deterministic. Loads of the real files otherwise.
class TGatedAssetFileSystemHelper : public zarno::assets::TAssetFileSystemHelper
{
public:
    explicit TGatedAssetFileSystemHelper(std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pHelper);
    ~TGatedAssetFileSystemHelper() override;

    std::shared_ptr<::shared::TReadOnlyMemoryBlob> loadAsset(zarno::assets::TAsset Asset) override;

    void permit(int Count);
    // Every waiting and future load passes.
    void open();
    // Files in the order their loads started.
    QStringList started() const;
    int startedCount() const;
    // Makes loadAsset of File throw this exception object instead of loading.
    void failWith(const QString& File, std::exception_ptr pError);

private:
    mutable QMutex m_Mutex;
    QStringList m_Started;
    QHash<QString, std::exception_ptr> m_Failures;
    QSemaphore m_Permits;
    std::atomic_bool m_Open { false };
};

} // namespace testsupport
