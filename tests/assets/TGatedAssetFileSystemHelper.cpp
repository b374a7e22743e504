#include "TGatedAssetFileSystemHelper.h"

#include "shared/io/TReadOnlyMemoryBlob.h"

#include <QMutexLocker>

namespace testsupport {

namespace {

constexpr int Plenty = 1 << 20;

} // namespace

TGatedAssetFileSystemHelper::TGatedAssetFileSystemHelper(std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pHelper)
    : zarno::assets::TAssetFileSystemHelper(std::move(pHelper))
{
}

TGatedAssetFileSystemHelper::~TGatedAssetFileSystemHelper() = default;

std::shared_ptr<::shared::TReadOnlyMemoryBlob> TGatedAssetFileSystemHelper::loadAsset(zarno::assets::TAsset Asset)
{
    std::exception_ptr pFailure;
    {
        QMutexLocker Lock(&m_Mutex);
        m_Started << Asset.file;
        pFailure = m_Failures.value(Asset.file);
    }
    if (!m_Open) {
        m_Permits.acquire();
    }
    if (pFailure) {
        std::rethrow_exception(pFailure);
    }
    return zarno::assets::TAssetFileSystemHelper::loadAsset(Asset);
}

void TGatedAssetFileSystemHelper::permit(int Count)
{
    m_Permits.release(Count);
}

void TGatedAssetFileSystemHelper::open()
{
    m_Open = true;
    m_Permits.release(Plenty);
}

QStringList TGatedAssetFileSystemHelper::started() const
{
    QMutexLocker Lock(&m_Mutex);
    return m_Started;
}

int TGatedAssetFileSystemHelper::startedCount() const
{
    QMutexLocker Lock(&m_Mutex);
    return m_Started.size();
}

void TGatedAssetFileSystemHelper::failWith(const QString& File, std::exception_ptr pError)
{
    QMutexLocker Lock(&m_Mutex);
    m_Failures.insert(File, std::move(pError));
}

} // namespace testsupport
