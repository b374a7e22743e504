/*
 * Checks the rules of the store's storage directly, without messages: how the category tree grows,
 * which offers are shown in which order, and which changes are announced. Tests fill the storage
 * through its setters, watch it with signal spies and read back the result. Tree changes are
 * announced later, from the event loop, so those tests have to process events before they count;
 * the other signals are counted right after the call. Offers need their category to be added
 * first.
 */
#include "store/TStoreStorage.h"
#include "support/TScopedDefaultLocale.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using zarno::store::TStoreBalance;
using zarno::store::TStoreCategory;
using zarno::store::TStoreOffer;
using zarno::store::TStoreStorage;

// Sets just the fields by which the storage sorts and filters; an offer without a tag gets an
// empty one.
TStoreOffer storeTestOffer(const char* pName, quint32 Popularity, quint32 Newness, const char* pTag = "")
{
    TStoreOffer Offer;
    Offer.name = QString::fromLatin1(pName);
    Offer.popularity = Popularity;
    Offer.newness = Newness;
    Offer.filterTag = QString::fromLatin1(pTag);
    return Offer;
}

TStoreCategory storageTestCategory(const QString& Name)
{
    TStoreCategory Category;
    Category.name = Name;
    return Category;
}

// The locale is declared before the storage, so it's in force when the storage is built and is put
// back after the storage is gone. Sorting by name depends on it.
class StoreStorageTest : public ::testing::Test
{
protected:
    // Names sort as in an English locale; the default in force before comes back after each test.
    const testsupport::TScopedDefaultLocale m_Locale { QLocale(QLocale::English, QLocale::UnitedStates) };

    // Reads the offers as they would be displayed, after sorting and filtering, and not as they
    // were handed in.
    QStringList shownNames() const
    {
        QStringList Names;
        for (const TStoreOffer& Offer : m_Storage.offers()) {
            Names << Offer.name;
        }
        return Names;
    }

    void addTopCategory(const char* pName)
    {
        m_Storage.addCategory(storageTestCategory(QString::fromLatin1(pName)), QString());
    }

    TStoreStorage m_Storage;
};

// Adding a category merely schedules the signal. The 50 calls run without returning to the event
// loop, so they end in a single announcement and the views don't rebuild 50 times.
TEST_F(StoreStorageTest, ManyCategoriesAreAnnouncedOnceAfterTheEventLoopRuns)
{
    QSignalSpy Changed(&m_Storage, &TStoreStorage::categoriesChanged);
    for (int Index = 0; Index < 50; ++Index) {
        m_Storage.addCategory(storageTestCategory(QStringLiteral("Category %1").arg(Index)), QString());
    }
    EXPECT_EQ(Changed.count(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(m_Storage.categories().size(), 50U);

    // Clearing announces at once, and only a tree that held something.
    m_Storage.clearCategories();
    EXPECT_EQ(Changed.count(), 2);
    m_Storage.clearCategories();
    EXPECT_EQ(Changed.count(), 2);
}

TEST_F(StoreStorageTest, TreeRules)
{
    QSignalSpy Changed(&m_Storage, &TStoreStorage::categoriesChanged);
    // A child listed before its parent is dropped and schedules nothing.
    m_Storage.addCategory(storageTestCategory(QStringLiteral("Runes")), QStringLiteral("Magic"));
    // Gives a wrongly scheduled signal the chance to arrive; without it the count of 0 would prove
    // nothing.
    QCoreApplication::processEvents();
    EXPECT_EQ(Changed.count(), 0);
    EXPECT_EQ(m_Storage.findCategory(QStringLiteral("Runes")), nullptr);

    addTopCategory("Magic");
    m_Storage.addCategory(storageTestCategory(QStringLiteral("Runes")), QStringLiteral("Magic"));
    // Points into the tree, so it's used up before the tree changes again; replacing the parent
    // below removes this record.
    const TStoreCategory* pRunes = m_Storage.findCategory(QStringLiteral("Runes"));
    ASSERT_NE(pRunes, nullptr);
    EXPECT_EQ(pRunes->parentName, QStringLiteral("Magic"));

    // The same name again replaces the record where it sits: the parent sent anew has no children until they come.
    TStoreCategory NewMagic = storageTestCategory(QStringLiteral("Magic"));
    NewMagic.imageIdentifiers = QStringList { QStringLiteral("magic.png") };
    m_Storage.addCategory(NewMagic, QString());
    ASSERT_EQ(m_Storage.categories().size(), 1U);
    EXPECT_TRUE(m_Storage.categories()[0].subcategories.empty());
    EXPECT_EQ(m_Storage.categories()[0].imageIdentifiers, NewMagic.imageIdentifiers);

    // A subcategory replaced under its name stays below its parent.
    m_Storage.addCategory(storageTestCategory(QStringLiteral("Runes")), QStringLiteral("Magic"));
    // The call names no parent, but the storage already knows "Runes" and replaces it in place. A
    // second "Runes" at the top would leave state 0 below "Magic" and fail the check.
    TStoreCategory NewRunes = storageTestCategory(QStringLiteral("Runes"));
    NewRunes.state = 2;
    NewRunes.parentName = QStringLiteral("Magic");
    m_Storage.addCategory(NewRunes, QString());
    ASSERT_EQ(m_Storage.categories()[0].subcategories.size(), 1U);
    EXPECT_EQ(m_Storage.categories()[0].subcategories[0].state, 2);
    // The changes since the last run of the event loop, replacements included, come out as one
    // signal.
    QCoreApplication::processEvents();
    EXPECT_EQ(Changed.count(), 1);
}

// A difference in the reserved coins alone is not taken over at all: 55 is ignored and 10 stays.
// When the validity changes as well, the whole record is stored and 55 arrives with it.
TEST_F(StoreStorageTest, OnlyTotalConfirmedOrValidityChangeTheBalance)
{
    QSignalSpy Changed(&m_Storage, &TStoreStorage::balanceChanged);
    m_Storage.setBalance({ 100, 90, 10, true });
    EXPECT_EQ(Changed.count(), 1);
    m_Storage.setBalance({ 100, 90, 55, true });
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(m_Storage.balance().reserved, 10);
    m_Storage.setBalance({ 100, 90, 55, false });
    EXPECT_EQ(Changed.count(), 2);
    EXPECT_EQ(m_Storage.balance().reserved, 55);

    QSignalSpy Updating(&m_Storage, &TStoreStorage::balanceUpdatingChanged);
    m_Storage.setBalanceUpdating(true);
    // The same value a second time must stay silent.
    m_Storage.setBalanceUpdating(true);
    EXPECT_EQ(Updating.count(), 1);
}

// Covers three orders: 1 by popularity, 2 by name, 3 by newness. Equal popularity falls back to
// the name, so "Basket" comes before "Chest" with 9 each. By plain text "Box 10" would come before
// "Box 9", as 1 sorts before 9.
TEST_F(StoreStorageTest, SortOrders)
{
    addTopCategory("Boxes");
    const struct
    {
        const char* name;
        int sortOrder;
        std::vector<TStoreOffer> offers;
        QStringList expected;
    } Rows[] = {
        { "popularity: 9, 9, 5 with the nines by name", 1,
            { storeTestOffer("Crate", 5, 0), storeTestOffer("Chest", 9, 0), storeTestOffer("Basket", 9, 0) },
            { "Basket", "Chest", "Crate" } },
        { "name: numbers inside names by value", 2, { storeTestOffer("Box 10", 0, 0), storeTestOffer("Box 9", 0, 0) },
            { "Box 9", "Box 10" } },
        { "newest: larger novelty first", 3, { storeTestOffer("Old", 0, 1), storeTestOffer("New", 0, 2) },
            { "New", "Old" } },
    };
    for (const auto& Row : Rows) {
        // The same category gets new offers each time, so a row also shows that the offers of the
        // row before are replaced.
        m_Storage.setCategoryOffers(QStringLiteral("Boxes"), Row.offers, 0, Row.sortOrder);
        EXPECT_EQ(shownNames(), Row.expected) << Row.name;
        EXPECT_EQ(m_Storage.sortOrder(), Row.sortOrder) << Row.name;
    }
}

TEST_F(StoreStorageTest, HomePageIsNewestFirstKeepsTheStoredOrderAndClearsTheFilter)
{
    addTopCategory("Boxes");
    m_Storage.setFilterTags({ QStringLiteral("Rare") });
    m_Storage.setActiveFilterTag(QStringLiteral("Rare"));
    m_Storage.setSearchText(QStringLiteral("box"));
    // Leaves sort order 2 stored and a category on display; the home page must keep the first and
    // drop the second.
    m_Storage.setCategoryOffers(QStringLiteral("Boxes"), { storeTestOffer("A", 0, 0) }, 0, 2);
    QSignalSpy Home(&m_Storage, &TStoreStorage::homePageChanged);
    QSignalSpy Filter(&m_Storage, &TStoreStorage::activeFilterTagChanged);

    m_Storage.setHomePage({ zarno::store::TStoreFeaturedOffer { QStringLiteral("banner"), {} } }, 12,
        { storeTestOffer("Old", 9, 1), storeTestOffer("New", 1, 2) }, 0);

    // Popularity 9 against 1 would put "Old" in front, newness 2 against 1 puts "New" there. The
    // home page uses its own order and leaves the stored one at 2 for the next category.
    EXPECT_EQ(shownNames(), (QStringList { "New", "Old" }));
    EXPECT_EQ(m_Storage.sortOrder(), 2);
    EXPECT_TRUE(m_Storage.activeFilterTag().isEmpty());
    EXPECT_EQ(Home.count(), 1);
    EXPECT_EQ(m_Storage.currentCategory(), nullptr);
    EXPECT_EQ(m_Storage.featuredOffers().size(), 1U);
    EXPECT_EQ(m_Storage.featuredOfferDisplayTime(), 12);
}

// An empty result must not clear the screen: the offers, the category and even the sort order 3
// passed with it are left alone, and one separate signal tells of it.
TEST_F(StoreStorageTest, EmptySearchResultKeepsTheOffersAndOnlyTellsSo)
{
    addTopCategory("Boxes");
    m_Storage.setCategoryOffers(QStringLiteral("Boxes"), { storeTestOffer("A", 0, 0) }, 0, 0);
    QSignalSpy Empty(&m_Storage, &TStoreStorage::emptySearchResultReceived);
    QSignalSpy Results(&m_Storage, &TStoreStorage::searchResultsChanged);
    QSignalSpy Offers(&m_Storage, &TStoreStorage::offersChanged);
    QSignalSpy Sort(&m_Storage, &TStoreStorage::sortOrderChanged);

    m_Storage.setSearchResults({}, 0, 3, true);

    EXPECT_EQ(Empty.count(), 1);
    // Three counts in one sum: if any of these signals fired, the total would not be 0.
    EXPECT_EQ(Results.count() + Offers.count() + Sort.count(), 0);
    EXPECT_EQ(shownNames(), QStringList { "A" });
    EXPECT_NE(m_Storage.currentCategory(), nullptr);

    // With one offer found, the result replaces the category, and the last argument is passed on
    // in the signal.
    m_Storage.setSearchResults({ storeTestOffer("B", 0, 0) }, 0, 0, true);
    ASSERT_EQ(Results.count(), 1);
    EXPECT_TRUE(Results.at(0).at(0).toBool());
    EXPECT_EQ(m_Storage.currentCategory(), nullptr);
}

// The text is cleared before or regardless of the search for the category, so leaving a search
// works even if the answer names a category that isn't in the tree.
TEST_F(StoreStorageTest, OffersOfAnUnknownCategoryAreIgnoredButTheSearchTextIsCleared)
{
    m_Storage.setSearchText(QStringLiteral("box"));
    QSignalSpy Offers(&m_Storage, &TStoreStorage::offersChanged);
    m_Storage.setCategoryOffers(QStringLiteral("Nowhere"), { storeTestOffer("A", 0, 0) }, 7, 0);
    EXPECT_EQ(Offers.count(), 0);
    EXPECT_TRUE(m_Storage.offers().empty());
    EXPECT_TRUE(m_Storage.searchText().isEmpty());
}

// Switching the sort order or reloading can keep the filter, but a tag the new list no longer
// offers would hide everything, so it's dropped in spite of the flag.
TEST_F(StoreStorageTest, KeepFlagKeepsTheFilterOnlyWhileTheTagsStillHoldIt)
{
    addTopCategory("Boxes");
    const std::vector<TStoreOffer> Offers { storeTestOffer("A", 0, 0, "Rare"), storeTestOffer("B", 0, 0, "Common") };
    const struct
    {
        const char* name;
        QStringList tags;
        QString expectedTag;
        int expectedSignals;
    } Rows[] = {
        { "tag still offered", { "Common", "Rare" }, "Rare", 0 },
        { "tag gone", { "Common" }, QString(), 1 },
    };
    for (const auto& Row : Rows) {
        m_Storage.setFilterTags({ QStringLiteral("Rare") });
        m_Storage.setActiveFilterTag(QStringLiteral("Rare"));
        m_Storage.setKeepActiveFilterTag(true);
        // Created after the filter was set, so it counts only what the new tags and offers do:
        // nothing if the tag is kept, one signal if it's dropped.
        QSignalSpy Filter(&m_Storage, &TStoreStorage::activeFilterTagChanged);
        m_Storage.setFilterTags(Row.tags);
        m_Storage.setCategoryOffers(QStringLiteral("Boxes"), Offers, 0, 0);
        EXPECT_EQ(m_Storage.activeFilterTag(), Row.expectedTag) << Row.name;
        EXPECT_EQ(Filter.count(), Row.expectedSignals) << Row.name;
    }
    // Without the keep flag the next offers always clear it; a kept tag filters exactly.
    m_Storage.setFilterTags({ QStringLiteral("Rare") });
    m_Storage.setActiveFilterTag(QStringLiteral("Rare"));
    EXPECT_EQ(shownNames(), QStringList { "A" });
    // The flag isn't set again here. That the tag goes although it's still on offer shows that the
    // flag lasts for one set of offers and was used up in the loop.
    m_Storage.setCategoryOffers(QStringLiteral("Boxes"), Offers, 0, 0);
    EXPECT_TRUE(m_Storage.activeFilterTag().isEmpty());
}

// Unlike the balance, equal content is announced again, so a view waiting for an answer hears of
// it even if nothing has changed.
TEST_F(StoreStorageTest, HistoryAndDetailsAnnounceEveryTime)
{
    QSignalSpy History(&m_Storage, &TStoreStorage::transactionHistoryChanged);
    QSignalSpy Details(&m_Storage, &TStoreStorage::transactionDetailsLoaded);
    m_Storage.setTransactionHistory({});
    m_Storage.setTransactionHistory({});
    m_Storage.setTransactionDetails({});
    m_Storage.setTransactionDetails({});
    EXPECT_EQ(History.count(), 2);
    EXPECT_EQ(Details.count(), 2);
    // Nothing has set the packet size, so this is its starting value: 1, not 0.
    EXPECT_EQ(m_Storage.creditPacketSize(), 1);
}

} // namespace
