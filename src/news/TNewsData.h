#pragma once

#include "news/ENewsCategory.h"
#include "news/TNewsEntry.h"

#include <map>
#include <memory>
#include <vector>

namespace zarno::news {

// One delivery of the news feed, or the copy on disk; shared read-only once built.
struct TNewsData
{
    // The feed's latest edit stamp: a change drops every entry the storage holds.
    quint32 maxEditDate = 0;
    TNewsEntryID idOfNewestReadEntry = 0;
    bool isReturner = false;
    bool showRewardNews = false;
    // How many entries exist per category, not how many came.
    std::map<ENewsCategory, int> categoryCounts;
    // In document order.
    std::vector<std::shared_ptr<TNewsEntry>> gameNews;
    // Seconds since the epoch.
    qint64 lastUpdateTimestamp = 0;
};

} // namespace zarno::news

Q_DECLARE_METATYPE(std::shared_ptr<zarno::news::TNewsData>)
