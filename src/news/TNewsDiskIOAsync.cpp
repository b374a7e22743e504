#include "news/TNewsDiskIOAsync.h"

#include "news/NewsJson.h"
#include "news/NewsLogging.h"
#include "shared/io/TZarnoFileSystemHelper.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QJsonDocument>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <stdexcept>
#include <utility>

namespace zarno::news {

TNewsDiskIOAsync::TNewsDiskIOAsync(std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper)
    : m_pFileSystemHelper(std::move(pFileSystemHelper))
{
    m_ThreadPool.setMaxThreadCount(1);
}

TNewsDiskIOAsync::~TNewsDiskIOAsync()
{
    // The jobs use this object's helper; none may outlive it.
    m_ThreadPool.waitForDone();
}

void TNewsDiskIOAsync::loadNewsDataFromDiskIfPossible()
{
    // Owned by this object too, so that a load still running when it goes is not leaked.
    auto* pWatcher = new QFutureWatcher<std::shared_ptr<TNewsData>>(this);
    connect(pWatcher, &QFutureWatcher<std::shared_ptr<TNewsData>>::finished, this, [this, pWatcher] {
        std::shared_ptr<TNewsData> pData;
        if (pWatcher->isFinished() && !pWatcher->isCanceled()) {
            pData = pWatcher->result();
        }
        pWatcher->deleteLater();
        if (pData) {
            Q_EMIT loadingNewsDataSucceeded(pData);
        }
    });
    pWatcher->setFuture(QtConcurrent::run(&m_ThreadPool, [this] { return loadNow(); }));
}

void TNewsDiskIOAsync::saveNewsDataToDiskIfPossible(std::shared_ptr<zarno::news::TNewsData> pNewsData)
{
    if (!pNewsData) {
        return;
    }
    // The snapshot shares its entries with the storage, which may replace them while the disk is slow. The job's
    // reference goes back to this object's thread, so that an entry it held last dies there and never on the pool.
    QtConcurrent::run(&m_ThreadPool, [this, pNewsData]() mutable {
        saveNow(pNewsData);
        QMetaObject::invokeMethod(
            this, [pWritten = std::move(pNewsData)] {}, Qt::QueuedConnection);
    });
}

void TNewsDiskIOAsync::waitForDiskWork()
{
    m_ThreadPool.waitForDone(-1);
}

std::shared_ptr<TNewsData> TNewsDiskIOAsync::loadNow() const
{
    // Runs on the pool: nothing may escape, a bad copy is simply no copy.
    try {
        if (!m_pFileSystemHelper) {
            return nullptr;
        }
        // Only a missing copy reads as an empty feed; one that is there but cannot be read, or is not JSON, throws.
        const QString Path = m_pFileSystemHelper->getCompendiumPath();
        const QFileInfo Info(Path);
        if (Info.exists() && (!Info.isFile() || !Info.isReadable())) {
            throw std::runtime_error("the copy is not a readable file");
        }
        std::shared_ptr<TNewsData> pData = newsDataFromJson(m_pFileSystemHelper->readJsonDocumentOrThrow(Path));
        QThread* pMainThread = QCoreApplication::instance() ? QCoreApplication::instance()->thread() : nullptr;
        for (const auto& pEntry : pData->gameNews) {
            if (pMainThread) {
                pEntry->moveToThread(pMainThread);
            }
        }
        return pData;
    } catch (const std::exception& Error) {
        qCDebug(lcNews) << "Did not load compendium from disk due to:" << Error.what();
    } catch (...) {
        qCDebug(lcNews) << "Did not load compendium from disk due to: an unknown error";
    }
    return nullptr;
}

void TNewsDiskIOAsync::saveNow(const std::shared_ptr<TNewsData>& pNewsData) const
{
    try {
        if (m_pFileSystemHelper) {
            m_pFileSystemHelper->writeCompendium(newsDataToJson(*pNewsData));
        }
    } catch (const std::exception& Error) {
        qCWarning(lcNews) << "Failed to write compendium to disk due to:" << Error.what();
    } catch (...) {
        qCWarning(lcNews) << "Failed to write compendium to disk due to: an unknown error";
    }
}

} // namespace zarno::news
