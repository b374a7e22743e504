/*
 * Merges three sources of news into maps keyed by entry identifier: deliveries, the copy loaded
 * from disk and the login's flags. A delivery with a different edit date first empties the entries
 * and counts, while the disk copy must pass its checks against what is held before anything is
 * written. Both merges set the category counts before they insert entries, because a changed count
 * drops that category's entries. contentsChanged goes out at most once per merge, after the maps
 * are complete. Readers look up or scan the same maps, and saveToDisk packs the state into one
 * snapshot that leaves through a signal.
 */
#include "news/TNewsStorage.h"

#include "news/TNewsData.h"
#include "shared/platform/IClockService.h"

#include <algorithm>

namespace zarno::news {

TNewsStorage::TNewsStorage(std::shared_ptr<::shared::IClockService> pClock)
    : m_pClock(std::move(pClock))
{
    // Queued connections copy signal arguments through the meta-type system, so the pointer type
    // is registered under the spelling that startSavingNewsDataToDisk uses.
    qRegisterMetaType<std::shared_ptr<zarno::news::TNewsData>>("std::shared_ptr<zarno::news::TNewsData>");
}

TNewsStorage::~TNewsStorage() = default;

int TNewsStorage::categoryCount(ENewsCategory Category) const
{
    // A category without a record counts as 0, so setting 0 for it is no change and creates no
    // record.
    const auto Found = m_CategoryCounts.find(Category);
    return Found == m_CategoryCounts.end() ? 0 : Found->second;
}

bool TNewsStorage::setCategoryCount(ENewsCategory Category, int Count)
{
    if (categoryCount(Category) == Count) {
        return false;
    }
    m_CategoryCounts[Category] = Count;
    // The entries were numbered for the old count; the publish dates stay for the uploader's comparisons.
    bool Removed = false;
    for (auto It = m_Entries.begin(); It != m_Entries.end();) {
        if (It->second->category() == Category) {
            // erase returns the iterator after the removed entry; incrementing the erased one
            // would be undefined behaviour.
            It = m_Entries.erase(It);
            Removed = true;
        } else {
            ++It;
        }
    }
    return Removed;
}

// The publish dates, the edit date and the read mark survive this.
void TNewsStorage::clearEntriesAndCounts()
{
    m_CategoryCounts.clear();
    m_Entries.clear();
}

void TNewsStorage::handleReceivedNewsData(const std::shared_ptr<TNewsData>& pNewsData)
{
    if (!pNewsData) {
        return;
    }
    // Compared before the member is overwritten below. Any difference counts, so a held date of 5
    // is also given up for a delivered 4.
    bool Changed = m_MaxEditDate != pNewsData->maxEditDate;
    if (Changed) {
        clearEntriesAndCounts();
    }
    m_MaxEditDate = pNewsData->maxEditDate;
    m_LastUpdateTimestamp = pNewsData->lastUpdateTimestamp;
    for (const auto& [Category, Count] : pNewsData->categoryCounts) {
        // Changed is set only when entries were dropped: going from count 3 to 4 with two entries
        // held erases both and reports it, while a category without entries just takes the new
        // count.
        if (Count != categoryCount(Category) && setCategoryCount(Category, Count)) {
            Changed = true;
        }
    }
    for (const auto& pEntry : pNewsData->gameNews) {
        if (!pEntry) {
            continue;
        }
        // A new identifier alone changes no page a view shows; a replaced entry may.
        Changed = Changed || m_Entries.count(pEntry->id()) > 0;
        // Must follow the lookup above, which would otherwise find the entry just inserted. The
        // delivered object replaces the held one and brings its own read flag.
        m_Entries[pEntry->id()] = pEntry;
        m_PublishDates[pEntry->id()] = pEntry->displayFrom();
    }
    if (Changed) {
        Q_EMIT contentsChanged();
    }
}

void TNewsStorage::handleNewsDataLoadedFromDisk(const std::shared_ptr<TNewsData>& pNewsData)
{
    if (!pNewsData) {
        return;
    }
    // The three checks run before the first write, so a rejected copy leaves no trace. A held
    // count of 0 contradicts nothing: saved 10 against held 0 passes, against held 12 the whole
    // copy is dropped.
    for (const auto& [Category, Count] : pNewsData->categoryCounts) {
        const int Held = categoryCount(Category);
        if (Held != 0 && Held != Count) {
            return;
        }
    }
    if (m_MaxEditDate > pNewsData->maxEditDate) {
        return;
    }
    // Until a login or an earlier load has set flags, there is nothing to compare and the copy's
    // flags are adopted.
    if (m_HasReturnerFlags
        && (m_IsReturner != pNewsData->isReturner || m_ShowRewardNews != pNewsData->showRewardNews)) {
        return;
    }
    m_IsReturner = pNewsData->isReturner;
    m_ShowRewardNews = pNewsData->showRewardNews;
    m_HasReturnerFlags = true;
    m_MaxEditDate = pNewsData->maxEditDate;
    // The larger identifier wins, so loading cannot move the read mark back.
    m_IdOfNewestReadEntry = std::max(m_IdOfNewestReadEntry, pNewsData->idOfNewestReadEntry);
    m_LastUpdateTimestamp = pNewsData->lastUpdateTimestamp;

    bool Changed = false;
    for (const auto& [Category, Count] : pNewsData->categoryCounts) {
        if (Count != categoryCount(Category) && setCategoryCount(Category, Count)) {
            Changed = true;
        }
    }
    for (const auto& pEntry : pNewsData->gameNews) {
        if (!pEntry) {
            continue;
        }
        // An entry already held is kept over the saved one and only marked as read.
        auto Held = m_Entries.find(pEntry->id());
        if (Held == m_Entries.end()) {
            Held = m_Entries.emplace(pEntry->id(), pEntry).first;
            m_PublishDates[pEntry->id()] = pEntry->displayFrom();
            Changed = true;
        }
        // What was saved had been shown; a later delivery decides the read state anew.
        if (!Held->second->isRead()) {
            Changed = true;
            Held->second->setIsRead(true);
        }
    }
    if (Changed) {
        Q_EMIT contentsChanged();
    }
}

void TNewsStorage::setReturnerFlags(bool IsReturner, bool ShowRewardNews)
{
    // Compared before the members are overwritten. The first flags are not a change, so entries
    // received before them are kept.
    const bool Changed = m_HasReturnerFlags && (IsReturner != m_IsReturner || ShowRewardNews != m_ShowRewardNews);
    m_IsReturner = IsReturner;
    m_ShowRewardNews = ShowRewardNews;
    m_HasReturnerFlags = true;
    if (Changed) {
        clearEntriesAndCounts();
        Q_EMIT contentsChanged();
    }
}

QList<std::shared_ptr<TNewsEntry>> TNewsStorage::entries(
    ENewsCategory Category, quint32 FirstIndex, quint32 Count) const
{
    QList<std::shared_ptr<TNewsEntry>> Result;
    // In 64 bits, so that a range near the top of the numbers does not wrap around.
    const quint64 End = static_cast<quint64>(FirstIndex) + Count;
    for (const auto& [Id, pEntry] : m_Entries) {
        // FirstIndex 10 with Count 5 selects the indexes 10 to 14; a Count of 0 selects nothing.
        if (pEntry->category() == Category && pEntry->index() >= FirstIndex && pEntry->index() < End) {
            Result.append(pEntry);
        }
    }
    return Result;
}

std::shared_ptr<TNewsEntry> TNewsStorage::entryById(TNewsEntryID Id) const
{
    const auto Found = m_Entries.find(Id);
    return Found == m_Entries.end() ? nullptr : Found->second;
}

// The result is not owned by the caller: it lives only as long as a shared pointer, such as the
// one in m_Entries, holds the entry.
TNewsEntry* TNewsStorage::findEntryOfType(ENewsType Type) const
{
    TNewsEntry* pLastOfType = nullptr;
    for (const auto& [Id, pEntry] : m_Entries) {
        if (pEntry->type() != Type) {
            continue;
        }
        // Only a Returner entry can fail here: with m_ShowRewardNews set it needs a non-zero
        // campaignId, otherwise a zero one. The map is ordered by identifier, so the fallback is
        // the mismatch with the highest identifier.
        if (Type != Returner || (pEntry->campaignId() != 0) == m_ShowRewardNews) {
            return pEntry.get();
        }
        pLastOfType = pEntry.get();
    }
    return pLastOfType;
}

ENewsCategory TNewsStorage::categoryOfNewestEntry() const
{
    const QDateTime Epoch = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    QDateTime NewestUnread = Epoch;
    QDateTime Newest = Epoch;
    ENewsCategory UnreadCategory = GameContents;
    ENewsCategory NewestCategory = GameContents;
    bool AnyUnread = false;
    for (const auto& [Id, pEntry] : m_Entries) {
        if (!pEntry->isRead()) {
            AnyUnread = true;
            // The strict comparison lets the lower identifier win between equal dates. An entry
            // dated at the epoch or earlier does not pick a category, which leaves GameContents.
            if (pEntry->displayFrom() > NewestUnread) {
                NewestUnread = pEntry->displayFrom();
                UnreadCategory = pEntry->category();
            }
        }
        if (pEntry->displayFrom() > Newest) {
            Newest = pEntry->displayFrom();
            NewestCategory = pEntry->category();
        }
    }
    // An unread entry takes precedence even when a read one is newer.
    return AnyUnread ? UnreadCategory : NewestCategory;
}

std::optional<QDateTime> TNewsStorage::publishDate(TNewsEntryID Id) const
{
    const auto Found = m_PublishDates.find(Id);
    if (Found == m_PublishDates.end()) {
        return std::nullopt;
    }
    return Found->second;
}

void TNewsStorage::markAllEntriesRead()
{
    for (const auto& [Id, pEntry] : m_Entries) {
        pEntry->setIsRead(true);
        // max keeps a mark that already lies above the held identifiers.
        m_IdOfNewestReadEntry = std::max(m_IdOfNewestReadEntry, Id);
    }
}

void TNewsStorage::saveToDisk()
{
    auto pSnapshot = std::make_shared<TNewsData>();
    pSnapshot->lastUpdateTimestamp = m_LastUpdateTimestamp;
    pSnapshot->maxEditDate = m_MaxEditDate;
    pSnapshot->idOfNewestReadEntry = m_IdOfNewestReadEntry;
    pSnapshot->categoryCounts = m_CategoryCounts;
    pSnapshot->isReturner = m_IsReturner;
    pSnapshot->showRewardNews = m_ShowRewardNews;
    for (const auto& [Id, pEntry] : m_Entries) {
        // The snapshot shares the entry objects with m_Entries, so a read flag set later shows in
        // it too.
        pSnapshot->gameNews.push_back(pEntry);
    }
    // Without a clock the snapshot goes out with an invalid QDateTime.
    Q_EMIT startSavingNewsDataToDisk(pSnapshot, m_pClock ? m_pClock->currentDateTime() : QDateTime());
}

} // namespace zarno::news
