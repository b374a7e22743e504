#pragma once

#include "news/ENewsCategory.h"
#include "news/ENewsType.h"
#include "news/TNewsEntry.h"

#include <QDateTime>
#include <QList>
#include <QObject>

#include <map>
#include <memory>
#include <optional>

namespace shared {
class IClockService;
}

namespace zarno::news {

struct TNewsData;

// The client's memory of the news feed for the whole run: the entries the web service delivered, how many exist per
// category, the account's returner flags, the newest entry that counts as read and the last update. Deliveries, the
// copy on disk and the login's flags are merged in; the news dialog reads pages of entries per category.
class TNewsStorage : public QObject
{
    Q_OBJECT

public:
    explicit TNewsStorage(std::shared_ptr<::shared::IClockService> pClock);
    ~TNewsStorage() override;

    // A delivery of the web service. Its returner flags and read mark are not taken.
    void handleReceivedNewsData(const std::shared_ptr<TNewsData>& pNewsData);
    // The copy on disk, ignored whole when it contradicts what is held; its entries count as read.
    void handleNewsDataLoadedFromDisk(const std::shared_ptr<TNewsData>& pNewsData);
    // Each login's flags; a change after earlier flags drops the entries, which were chosen for the old ones.
    void setReturnerFlags(bool IsReturner, bool ShowRewardNews);
    void setLoginNewsValue(quint32 LoginNewsValue) { m_LoginNewsValue = LoginNewsValue; }

    // The held entries of the category whose index lies in [FirstIndex, FirstIndex + Count), by identifier.
    QList<std::shared_ptr<TNewsEntry>> entries(ENewsCategory Category, quint32 FirstIndex, quint32 Count) const;
    std::shared_ptr<TNewsEntry> entryById(TNewsEntryID Id) const;
    int entryCount() const { return static_cast<int>(m_Entries.size()); }
    int categoryCount(ENewsCategory Category) const;
    // A Returner entry is the first whose reward mark matches the account's, else the last one; null if none.
    TNewsEntry* findEntryOfType(ENewsType Type) const;
    // The category of the newest unread entry, else of the newest entry; GameContents when nothing is held.
    ENewsCategory categoryOfNewestEntry() const;
    bool hasReturnerFlags() const { return m_HasReturnerFlags; }
    bool isReturner() const { return m_IsReturner; }
    bool showRewardNews() const { return m_ShowRewardNews; }
    quint32 maxEditDate() const { return m_MaxEditDate; }
    qint64 lastUpdateTimestamp() const { return m_LastUpdateTimestamp; }
    TNewsEntryID idOfNewestReadEntry() const { return m_IdOfNewestReadEntry; }
    quint32 loginNewsValue() const { return m_LoginNewsValue; }
    // The entry's publish date when it was last taken in; kept even after the entry was dropped.
    std::optional<QDateTime> publishDate(TNewsEntryID Id) const;

    void markAllEntriesRead();
    // Hands a snapshot to the disk writer.
    void saveToDisk();

Q_SIGNALS:
    void contentsChanged();
    void startSavingNewsDataToDisk(std::shared_ptr<zarno::news::TNewsData> pFileContent, QDateTime CurrentDateTime);

private:
    // True when entries of the category were dropped for the new count.
    bool setCategoryCount(ENewsCategory Category, int Count);
    void clearEntriesAndCounts();

    std::shared_ptr<::shared::IClockService> m_pClock;
    quint32 m_MaxEditDate = 0;
    qint64 m_LastUpdateTimestamp = 0;
    bool m_HasReturnerFlags = false;
    bool m_IsReturner = false;
    bool m_ShowRewardNews = false;
    TNewsEntryID m_IdOfNewestReadEntry = 0;
    std::map<TNewsEntryID, std::shared_ptr<TNewsEntry>> m_Entries;
    std::map<ENewsCategory, int> m_CategoryCounts;
    quint32 m_LoginNewsValue = 0;
    std::map<TNewsEntryID, QDateTime> m_PublishDates;
};

} // namespace zarno::news
