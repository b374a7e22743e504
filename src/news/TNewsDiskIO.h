#pragma once

#include "news/TNewsData.h"

#include <QObject>

#include <memory>

namespace zarno::news {

// Reads and writes the news feed's copy on disk.
class TNewsDiskIO : public QObject
{
    Q_OBJECT

public:
    TNewsDiskIO();
    ~TNewsDiskIO() override;

    // Delivers the copy through loadingNewsDataSucceeded when there is one that can be read.
    virtual void loadNewsDataFromDiskIfPossible() = 0;
    virtual void saveNewsDataToDiskIfPossible(std::shared_ptr<zarno::news::TNewsData> pNewsData) = 0;
    // Blocks until no disk work is pending.
    virtual void waitForDiskWork() = 0;

Q_SIGNALS:
    void loadingNewsDataSucceeded(std::shared_ptr<zarno::news::TNewsData> pNewsData);
};

} // namespace zarno::news
