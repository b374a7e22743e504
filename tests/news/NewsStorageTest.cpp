/*
 * Exercises the storage that merges news from three sources: deliveries of the server, returner
 * flags of the login and a copy loaded from disk. The edit stamp, the category counts and the
 * flags decide whether held entries survive a merge, and the tests vary them one at a time. Small
 * helpers build deliveries from short field lists, and a spy in the fixture counts contentsChanged
 * from construction on, so tests clear it after their preparation or count onwards. The last test
 * closes the circle by feeding a saved snapshot into a new storage.
 */
#include "news/TNewsData.h"
#include "news/TNewsEntry.h"
#include "news/TNewsStorage.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <functional>
#include <vector>

using zarno::news::ENewsCategory;
using zarno::news::ENewsType;
using zarno::news::TNewsData;
using zarno::news::TNewsEntry;
using zarno::news::TNewsEntryID;
using zarno::news::TNewsStorage;

namespace {

// The tests fill these fields by position, so their order must not change: { 2, 0, {}, Returner,
// 0, 9 } is identifier 2 with campaign 9. Omitted trailing fields take the defaults given here,
// but an explicit {} for the category gives the enumeration's zero value instead.
struct TNewsEntryFields
{
    TNewsEntryID Id;
    quint32 Index = 0;
    ENewsCategory Category = zarno::news::GameContents;
    ENewsType Type = zarno::news::Regular;
    qint64 DisplayFromSeconds = 1765000000;
    qint32 CampaignId = 0;
};

std::shared_ptr<TNewsEntry> newsEntry(const TNewsEntryFields& Fields)
{
    return std::make_shared<TNewsEntry>(Fields.Id, Fields.Index, Fields.Category, Fields.Type,
        QStringLiteral("Headline %1").arg(Fields.Id), QStringLiteral("<p>Body</p>"),
        QDateTime::fromSecsSinceEpoch(Fields.DisplayFromSeconds, Qt::UTC), Fields.CampaignId);
}

// The counts are passed in on their own and not derived from the entries. As in a paged reply, a
// delivery may state three entries for a category and bring only two.
std::shared_ptr<TNewsData> delivery(
    quint32 MaxEditDate, std::map<ENewsCategory, int> Counts, const std::vector<TNewsEntryFields>& Entries)
{
    auto pData = std::make_shared<TNewsData>();
    pData->maxEditDate = MaxEditDate;
    pData->categoryCounts = std::move(Counts);
    for (const TNewsEntryFields& Fields : Entries) {
        pData->gameNews.push_back(newsEntry(Fields));
    }
    return pData;
}

// The order is kept, so comparing the result checks both which entries were selected and how they
// are arranged.
std::vector<TNewsEntryID> idsOf(const QList<std::shared_ptr<TNewsEntry>>& Entries)
{
    std::vector<TNewsEntryID> Ids;
    for (const auto& pEntry : Entries) {
        Ids.push_back(pEntry->id());
    }
    return Ids;
}

class NewsStorageTest : public ::testing::Test
{
protected:
    // Members are initialised in the order of their declaration: the storage takes the clock, and
    // the spy connects to the storage. Reordering them would use an object before it exists.
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    TNewsStorage m_Storage { m_pClock };
    QSignalSpy m_Changes { &m_Storage, &TNewsStorage::contentsChanged };
};

} // namespace

TEST_F(NewsStorageTest, AnEmptyStorageAnswersWithItsDefaults)
{
    // Queries on an empty storage give a default category, a zero, a null pointer or an empty
    // optional; none of them throws. Callers have to check the pointers before using them.
    EXPECT_EQ(m_Storage.categoryOfNewestEntry(), zarno::news::GameContents);
    EXPECT_EQ(m_Storage.categoryCount(zarno::news::Support), 0);
    EXPECT_EQ(m_Storage.findEntryOfType(zarno::news::Regular), nullptr);
    EXPECT_EQ(m_Storage.entryById(1), nullptr);
    EXPECT_FALSE(m_Storage.publishDate(1).has_value());
}

TEST_F(NewsStorageTest, DeliveriesSignalOnlyWhatInvalidatesAView)
{
    const auto Counts = std::map<ENewsCategory, int> { { zarno::news::GameContents, 3 } };
    // The first three deliveries repeat stamp 7 and the same count, so after the first one only
    // the entries differ. Entry 3 is stored without a signal when it is new, which means
    // contentsChanged does not announce every arrival.
    m_Storage.handleReceivedNewsData(delivery(7, Counts, { { 1 }, { 2 } }));
    EXPECT_EQ(m_Changes.count(), 1) << "a new edit stamp";
    m_Storage.handleReceivedNewsData(delivery(7, Counts, { { 3 } }));
    EXPECT_EQ(m_Changes.count(), 1) << "new identifiers alone under the same stamp and counts";
    EXPECT_EQ(m_Storage.entryCount(), 3);
    m_Storage.handleReceivedNewsData(delivery(7, Counts, { { 3 } }));
    EXPECT_EQ(m_Changes.count(), 2) << "an entry delivered again replaces the held one";

    // Another stamp drops all that was held, even when the delivery brings nothing.
    m_Storage.handleReceivedNewsData(delivery(8, {}, {}));
    EXPECT_EQ(m_Changes.count(), 3);
    EXPECT_EQ(m_Storage.entryCount(), 0);
    EXPECT_EQ(m_Storage.categoryCount(zarno::news::GameContents), 0);
    EXPECT_EQ(m_Storage.maxEditDate(), 8u);
    EXPECT_TRUE(m_Storage.publishDate(2).has_value()) << "the publish dates outlive the entries";
}

TEST_F(NewsStorageTest, ANewCategoryCountDropsTheCategorysEntriesThatTheDeliveryDoesNotBring)
{
    m_Storage.handleReceivedNewsData(delivery(7, { { zarno::news::GameContents, 2 }, { zarno::news::Support, 1 } },
        { { 1, 0, zarno::news::GameContents }, { 2, 1, zarno::news::GameContents }, { 3, 0, zarno::news::Support } }));
    m_Changes.clear();

    // The stamp is unchanged, so only the new count matters: GameContents goes from 2 to 3 and
    // loses entries 1 and 2. Support is absent from these counts, which is not taken as a count of
    // 0, and entry 3 stays. The drop has to come before the storing, or entry 4 would be lost as
    // well.
    m_Storage.handleReceivedNewsData(
        delivery(7, { { zarno::news::GameContents, 3 } }, { { 4, 0, zarno::news::GameContents } }));
    EXPECT_EQ(m_Changes.count(), 1);
    EXPECT_EQ(m_Storage.entryById(1), nullptr);
    EXPECT_EQ(m_Storage.entryById(2), nullptr);
    EXPECT_NE(m_Storage.entryById(3), nullptr) << "another category keeps its entries";
    EXPECT_NE(m_Storage.entryById(4), nullptr) << "what the delivery brings is stored after the drop";
    // The count is the number stated by the delivery, not the number of entries held, which is 1
    // for this category.
    EXPECT_EQ(m_Storage.categoryCount(zarno::news::GameContents), 3);
}

TEST_F(NewsStorageTest, PagesSelectByIndexAndKeepIdentifierOrder)
{
    // The second field is the index within the category. Start 0 with count 10 covers the indices
    // 0 to 9, which takes in entries 10 and 12, while entry 11 with index 12 lies beyond and entry
    // 13 belongs to another category.
    m_Storage.handleReceivedNewsData(
        delivery(1, {}, { { 10, 3 }, { 11, 12 }, { 12, 7 }, { 13, 4, zarno::news::Support }, { 14, 0xFFFFFFFF } }));
    EXPECT_EQ(idsOf(m_Storage.entries(zarno::news::GameContents, 0, 10)), (std::vector<TNewsEntryID> { 10, 12 }));
    EXPECT_EQ(idsOf(m_Storage.entries(zarno::news::GameContents, 7, 1)), (std::vector<TNewsEntryID> { 12 }));
    // 0xFFFFFFF0 + 0x20 is 0x100000010, which cut to 32 bits would be 0x10. The end of the range
    // would then lie below its start and entry 14 would not be found.
    EXPECT_EQ(idsOf(m_Storage.entries(zarno::news::GameContents, 0xFFFFFFF0, 0x20)), (std::vector<TNewsEntryID> { 14 }))
        << "a range past the largest index does not wrap around";
    EXPECT_TRUE(m_Storage.entries(zarno::news::GameContents, 3, 0).isEmpty());
}

TEST_F(NewsStorageTest, AReturnerEntryFollowsTheRewardNewsFlag)
{
    using zarno::news::Returner;
    // A campaign identifier other than 0 marks a reward entry, and an entry whose mark fits the
    // flag is preferred. In the third case neither 2 nor 8 has a campaign although rewards are
    // wanted, so the higher identifier 8 is taken; entry 9 is regular and does not compete. An
    // Expected of 0 stands for a null result.
    const struct
    {
        const char* pName;
        bool ShowRewardNews;
        std::vector<TNewsEntryFields> Entries;
        TNewsEntryID Expected;
    } Cases[] = {
        { "reward entry for reward news", true, { { 2, 0, {}, Returner }, { 5, 0, {}, Returner, 0, 9 } }, 5 },
        { "plain entry without reward news", false, { { 2, 0, {}, Returner, 0, 9 }, { 5, 0, {}, Returner } }, 5 },
        { "no match: the highest identifier", true, { { 2, 0, {}, Returner }, { 8, 0, {}, Returner }, { 9 } }, 8 },
        { "no returner entry", true, { { 2 }, { 3 } }, 0 },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        // Each case gets its own storage. All deliveries carry stamp 1, so in a shared one the
        // entries of earlier cases would remain and change the choice.
        TNewsStorage Storage(m_pClock);
        // The flags are set before the delivery, because changing them afterwards would drop the
        // entries.
        Storage.setReturnerFlags(true, Case.ShowRewardNews);
        Storage.handleReceivedNewsData(delivery(1, {}, Case.Entries));
        const TNewsEntry* pFound = Storage.findEntryOfType(Returner);
        EXPECT_EQ(pFound ? pFound->id() : 0u, Case.Expected);
    }
    // For tutorials the lowest identifier wins, 4 before 6, the opposite of the returner fallback
    // above.
    m_Storage.handleReceivedNewsData(
        delivery(1, {}, { { 4, 0, {}, zarno::news::Tutorial }, { 6, 0, {}, zarno::news::Tutorial } }));
    ASSERT_NE(m_Storage.findEntryOfType(zarno::news::Tutorial), nullptr);
    EXPECT_EQ(m_Storage.findEntryOfType(zarno::news::Tutorial)->id(), 4u);
}

TEST_F(NewsStorageTest, TheNewestUnreadEntryChoosesTheStartCategory)
{
    using namespace zarno::news;
    // The last number is the display time. Entry 1 is the newest at 300 but is marked read, which
    // leaves 2 and 3 tied at 200. Once all are read the marks no longer matter and entry 1 decides
    // again.
    m_Storage.handleReceivedNewsData(delivery(1, {},
        { { 1, 0, Support, Regular, 300 }, { 2, 0, MajorUpdates, Regular, 200 }, { 3, 0, UsefulInfo, Regular, 200 } }));
    m_Storage.entryById(1)->setIsRead(true);
    EXPECT_EQ(m_Storage.categoryOfNewestEntry(), MajorUpdates) << "the newest unread; the lower identifier on a tie";
    m_Storage.markAllEntriesRead();
    EXPECT_EQ(m_Storage.categoryOfNewestEntry(), Support) << "all read: the newest of all";
}

TEST_F(NewsStorageTest, MarkingAllReadRaisesTheNewestReadIdentifierButNeverLowersIt)
{
    // The highest identifier is delivered in the middle, so taking the last one delivered would
    // give 7 instead of 9.
    m_Storage.handleReceivedNewsData(delivery(1, {}, { { 5 }, { 9 }, { 7 } }));
    QSignalSpy EntryChanges(m_Storage.entryById(9).get(), &TNewsEntry::changed);
    m_Storage.markAllEntriesRead();
    EXPECT_EQ(m_Storage.idOfNewestReadEntry(), 9u);
    for (const TNewsEntryID Id : { 5u, 7u, 9u }) {
        EXPECT_TRUE(m_Storage.entryById(Id)->isRead()) << Id;
    }
    // Marking is announced by the entry itself, and the storage does not signal for it. A view
    // that shows read marks has to listen to the entries.
    EXPECT_EQ(EntryChanges.count(), 1);
    EXPECT_EQ(m_Changes.count(), 1) << "only the delivery's";

    // A disk copy that read further keeps its mark.
    auto pCopy = delivery(1, {}, {});
    pCopy->idOfNewestReadEntry = 12;
    m_Storage.handleNewsDataLoadedFromDisk(pCopy);
    m_Storage.markAllEntriesRead();
    EXPECT_EQ(m_Storage.idOfNewestReadEntry(), 12u);
}

TEST_F(NewsStorageTest, ADiskCopyThatContradictsTheStorageIsIgnoredWhole)
{
    // Each preparation creates a single contradiction to the copy below, which has stamp 5, a
    // Support count of 2 and no returner flags: a count of 4 under the same stamp, stamp 6, or a
    // player who is a returner.
    const struct
    {
        const char* pName;
        std::function<void(TNewsStorage&)> Prepare;
    } Cases[] = {
        { "another non-zero count",
            [](TNewsStorage& Storage) {
                Storage.handleReceivedNewsData(delivery(5, { { zarno::news::Support, 4 } }, {}));
            } },
        { "a newer edit stamp", [](TNewsStorage& Storage) { Storage.handleReceivedNewsData(delivery(6, {}, {})); } },
        { "other returner flags", [](TNewsStorage& Storage) { Storage.setReturnerFlags(true, false); } },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        TNewsStorage Storage(m_pClock);
        Case.Prepare(Storage);
        // The spy is created after the preparation, whose own signals would otherwise be counted.
        QSignalSpy Changes(&Storage, &TNewsStorage::contentsChanged);
        auto pCopy = delivery(5, { { zarno::news::Support, 2 } }, { { 40, 0, zarno::news::Support } });
        pCopy->isReturner = false;
        pCopy->idOfNewestReadEntry = 40;
        Storage.handleNewsDataLoadedFromDisk(pCopy);
        // Nothing is merged in part: neither the entry nor the read identifier of 40 is taken
        // over, and no signal is sent.
        EXPECT_EQ(Storage.entryById(40), nullptr);
        EXPECT_EQ(Storage.idOfNewestReadEntry(), 0u);
        EXPECT_EQ(Changes.count(), 0);
    }
}

TEST_F(NewsStorageTest, ADiskCopyFillsTheStorageWithReadEntriesAndItsFlags)
{
    m_Storage.handleReceivedNewsData(delivery(5, { { zarno::news::Support, 2 } }, { { 41, 1, zarno::news::Support } }));
    // The pointer is kept to compare identity later, since an equal identifier would not show
    // whether the object was replaced.
    const auto pHeld = m_Storage.entryById(41);
    m_Changes.clear();

    auto pCopy = delivery(5, { { zarno::news::Support, 2 }, { zarno::news::UsefulInfo, 1 } },
        { { 40, 0, zarno::news::Support }, { 41, 1, zarno::news::Support }, { 50, 0, zarno::news::UsefulInfo } });
    pCopy->isReturner = true;
    pCopy->showRewardNews = true;
    // 33 is below all three identifiers, yet every entry ends up read. The mark thus comes from
    // being in the copy, not from a comparison with this number, and entry 41, which was already
    // held, gets it too.
    pCopy->idOfNewestReadEntry = 33;
    pCopy->lastUpdateTimestamp = 1765000123;
    m_Storage.handleNewsDataLoadedFromDisk(pCopy);

    EXPECT_EQ(m_Changes.count(), 1);
    EXPECT_EQ(m_Storage.entryCount(), 3);
    EXPECT_EQ(m_Storage.entryById(41), pHeld) << "a held entry is kept, not replaced by the copy's";
    for (const TNewsEntryID Id : { 40u, 41u, 50u }) {
        EXPECT_TRUE(m_Storage.entryById(Id)->isRead()) << Id;
    }
    // No login has set the flags yet, so those of the copy are adopted.
    EXPECT_TRUE(m_Storage.hasReturnerFlags());
    EXPECT_TRUE(m_Storage.isReturner());
    EXPECT_TRUE(m_Storage.showRewardNews());
    EXPECT_EQ(m_Storage.idOfNewestReadEntry(), 33u);
    EXPECT_EQ(m_Storage.lastUpdateTimestamp(), 1765000123);
    EXPECT_EQ(m_Storage.categoryCount(zarno::news::UsefulInfo), 1);

    // The login then brings the same flags: nothing is dropped.
    m_Storage.setReturnerFlags(true, true);
    EXPECT_EQ(m_Changes.count(), 1);
    EXPECT_EQ(m_Storage.entryCount(), 3);
}

TEST_F(NewsStorageTest, OtherReturnerFlagsAfterALoginDropTheEntries)
{
    m_Storage.setReturnerFlags(false, false);
    m_Storage.handleReceivedNewsData(delivery(3, { { zarno::news::GameContents, 1 } }, { { 1 } }));
    m_Changes.clear();
    m_Storage.setReturnerFlags(false, false);
    EXPECT_EQ(m_Changes.count(), 0);
    EXPECT_EQ(m_Storage.entryCount(), 1);

    // News requests carry both flags, so entries fetched under other values belong to a different
    // query. One changed flag is enough to drop the entries together with their counts, with a
    // single signal.
    m_Storage.setReturnerFlags(true, false);
    EXPECT_EQ(m_Changes.count(), 1);
    EXPECT_EQ(m_Storage.entryCount(), 0);
    EXPECT_EQ(m_Storage.categoryCount(zarno::news::GameContents), 0);
    EXPECT_TRUE(m_Storage.isReturner());
}

TEST_F(NewsStorageTest, SavingHandsTheDiskWriterASnapshotAndTheClocksTime)
{
    m_Storage.setReturnerFlags(true, false);
    // Entry 8 is delivered before 3, so the order of the snapshot below cannot come from the
    // delivery. Entry 3 is in GameContents, for which no count is stated, and the snapshot's
    // counts do not invent one.
    m_Storage.handleReceivedNewsData(
        delivery(9, { { zarno::news::Support, 2 } }, { { 8, 0, zarno::news::Support }, { 3 } }));
    m_Storage.markAllEntriesRead();
    QSignalSpy Saves(&m_Storage, &TNewsStorage::startSavingNewsDataToDisk);
    m_Storage.saveToDisk();

    ASSERT_EQ(Saves.count(), 1);
    const auto pSnapshot = Saves.at(0).at(0).value<std::shared_ptr<TNewsData>>();
    ASSERT_NE(pSnapshot, nullptr);
    // The time comes from the injected clock, which makes an exact comparison possible.
    EXPECT_EQ(Saves.at(0).at(1).toDateTime(), m_pClock->dateTime);
    EXPECT_EQ(pSnapshot->maxEditDate, 9u);
    EXPECT_EQ(pSnapshot->idOfNewestReadEntry, 8u);
    EXPECT_TRUE(pSnapshot->isReturner);
    EXPECT_FALSE(pSnapshot->showRewardNews);
    EXPECT_EQ(pSnapshot->categoryCounts, (std::map<ENewsCategory, int> { { zarno::news::Support, 2 } }));
    ASSERT_EQ(pSnapshot->gameNews.size(), 2u);
    EXPECT_EQ(pSnapshot->gameNews[0]->id(), 3u) << "by identifier";
    // The snapshot shares its entries with the storage instead of cloning them, so a later change
    // to an entry is visible through both.
    EXPECT_EQ(pSnapshot->gameNews[1], m_Storage.entryById(8));

    // What the writer stores is the copy a later start merges: the same entries, read.
    TNewsStorage Restarted(m_pClock);
    Restarted.handleNewsDataLoadedFromDisk(pSnapshot);
    EXPECT_EQ(Restarted.entryCount(), 2);
    EXPECT_EQ(Restarted.idOfNewestReadEntry(), 8u);
    EXPECT_TRUE(Restarted.isReturner());
}
