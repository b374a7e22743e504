#pragma once

#include "news/TNewsDiskIO.h"

#include <QThreadPool>

#include <memory>

namespace zarno::shared {
class TZarnoFileSystemHelper;
}

namespace zarno::news {

// The news copy on disk, read and written on a thread of its own: the jobs run one after the other in the order
// they were started. A copy that cannot be read or parsed counts as no copy.
class TNewsDiskIOAsync : public TNewsDiskIO
{
    Q_OBJECT

public:
    explicit TNewsDiskIOAsync(std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper);
    ~TNewsDiskIOAsync() override;

    void loadNewsDataFromDiskIfPossible() override;
    void saveNewsDataToDiskIfPossible(std::shared_ptr<zarno::news::TNewsData> pNewsData) override;
    void waitForDiskWork() override;

private:
    std::shared_ptr<TNewsData> loadNow() const;
    void saveNow(const std::shared_ptr<TNewsData>& pNewsData) const;

    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pFileSystemHelper;
    QThreadPool m_ThreadPool;
};

} // namespace zarno::news
