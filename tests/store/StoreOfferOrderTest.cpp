/*
 * Checks how store offers are ordered and how categories are found by name, first through the
 * comparison function alone and then through the storage that applies it. The storage sorts at two
 * moments, when offers arrive and when the sort order changes, so both are exercised. Expected
 * results are lists of names, which makes the tie-breaking by name visible. Name order depends on
 * the default locale, which the fixture fixes for its tests.
 */
#include "store/StoreOfferOrder.h"
#include "store/TStoreCategory.h"
#include "store/TStoreOffer.h"
#include "store/TStoreStorage.h"
#include "support/TScopedDefaultLocale.h"

#include <QLocale>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using zarno::store::TStoreCategory;
using zarno::store::TStoreOffer;

class StoreOfferOrderTest : public ::testing::Test
{
protected:
    // Names sort as in an English locale; the default in force before comes back after each test.
    const testsupport::TScopedDefaultLocale m_Locale { QLocale(QLocale::English, QLocale::UnitedStates) };

    // Takes the offers by value, so the caller's list keeps its order.
    static QStringList sortedNames(std::vector<TStoreOffer> Offers, int SortOrder)
    {
        // std::sort does not preserve the order of equal elements, so the comparison itself must
        // settle ties, and it must return false for two offers that are equal.
        std::sort(Offers.begin(), Offers.end(), [SortOrder](const TStoreOffer& First, const TStoreOffer& Second) {
            return zarno::store::storeOfferLessThan(SortOrder, First, Second);
        });
        QStringList Names;
        for (const TStoreOffer& Offer : Offers) {
            Names << Offer.name;
        }
        return Names;
    }
};

// Sets just the three values the comparisons use; the rest of the offer keeps its defaults.
TStoreOffer orderTestOffer(const char* pName, quint32 Popularity, quint32 Newness)
{
    TStoreOffer Offer;
    Offer.name = QString::fromLatin1(pName);
    Offer.popularity = Popularity;
    Offer.newness = Newness;
    return Offer;
}

TStoreCategory orderTestCategory(const char* pName, std::vector<TStoreCategory> Subcategories)
{
    TStoreCategory Category;
    Category.name = QString::fromLatin1(pName);
    Category.subcategories = std::move(Subcategories);
    return Category;
}

// Offers: Amber Lamp, Pack 12, Pack 3, Blue Kite, with popularity and newness chosen to disagree with the names.
std::vector<TStoreOffer> sampleOffers()
{
    return {
        orderTestOffer("Pack 12", 5, 0),
        orderTestOffer("Amber Lamp", 9, 4294967295u),
        orderTestOffer("Pack 3", 7, 1),
        orderTestOffer("Blue Kite", 7, 0),
    };
}

TEST_F(StoreOfferOrderTest, OrdersTable)
{
    // By value "Pack 3" precedes "Pack 12", while comparing character by character would put "Pack
    // 12" first because '1' is less than '3'. Newness 4294967295 read as a signed 32-bit number
    // would be -1 and would sort last instead of first.
    const struct
    {
        const char* name;
        int sortOrder;
        QStringList expected;
    } Rows[] = {
        { "popularity: larger first, equal values by name", 1, { "Amber Lamp", "Blue Kite", "Pack 3", "Pack 5" } },
        { "name: numbers inside the text compare by value", 2, { "Amber Lamp", "Blue Kite", "Pack 3", "Pack 12" } },
        { "no change sorts like name", 0, { "Amber Lamp", "Blue Kite", "Pack 3", "Pack 12" } },
        { "newest: 4294967295 is the largest (unsigned), equal values by name", 3,
            { "Amber Lamp", "Pack 3", "Blue Kite", "Pack 12" } },
    };
    for (const auto& Row : Rows) {
        // A new copy for each row, so the renaming below does not reach the rows after it.
        std::vector<TStoreOffer> Offers = sampleOffers();
        if (Row.sortOrder == 1) {
            // Popularity 9, 7, 7, 5: the two sevens fall back to their names.
            Offers[0].name = QStringLiteral("Pack 5");
        }
        EXPECT_EQ(sortedNames(Offers, Row.sortOrder), Row.expected) << Row.name;
    }
}

// By name the result would be a, b, c; popularity 9, 7, 5 gives b, c, a, so the order cannot come
// from the names.
TEST_F(StoreOfferOrderTest, PopularityValuesSortDescending)
{
    const std::vector<TStoreOffer> Offers
        = { orderTestOffer("a", 5, 0), orderTestOffer("b", 9, 0), orderTestOffer("c", 7, 0) };
    EXPECT_EQ(sortedNames(Offers, 1), (QStringList { "b", "c", "a" }));
}

TEST(StoreCategorySearchTest, FindsInPreOrder)
{
    // Tree: Extras { Boosts { Potions { Deep } }, Extras }, Scrolls.
    TStoreCategory Deep = orderTestCategory("Deep", {});
    // The tree is built from the innermost category outwards, because each parent stores copies: a
    // change to Deep after this line would not reach it.
    TStoreCategory InnerPotions = orderTestCategory("Potions", { Deep });
    TStoreCategory Boosts = orderTestCategory("Boosts", { InnerPotions });
    TStoreCategory InnerExtras = orderTestCategory("Extras", {});
    TStoreCategory Extras = orderTestCategory("Extras", { Boosts, InnerExtras });
    TStoreCategory Scrolls = orderTestCategory("Scrolls", {});

    zarno::store::TStoreStorage Storage;
    Storage.addCategory(Extras, QString());
    Storage.addCategory(Scrolls, QString());
    // Refers to the storage's own list and is used after both additions, since adding another
    // category could move the elements whose addresses are compared below.
    const auto& Top = Storage.categories();

    // Comparing pointers shows which element was found, which names alone could not do for the two
    // called "Extras". The search visits Extras, Boosts, Potions, Deep, the inner Extras, then
    // Scrolls.
    EXPECT_EQ(Storage.findCategory(QStringLiteral("Deep")), &Top[0].subcategories[0].subcategories[0].subcategories[0]);
    EXPECT_EQ(Storage.findCategory(QStringLiteral("Potions")), &Top[0].subcategories[0].subcategories[0]);
    // The category itself comes before its own subcategory of the same name.
    EXPECT_EQ(Storage.findCategory(QStringLiteral("Extras")), &Top[0]);
    EXPECT_EQ(Storage.findCategory(QStringLiteral("Scrolls")), &Top[1]);
    EXPECT_EQ(Storage.findCategory(QStringLiteral("Missing")), nullptr);
    // The search is case-sensitive.
    EXPECT_EQ(Storage.findCategory(QStringLiteral("deep")), nullptr);
}

TEST_F(StoreOfferOrderTest, StorageSortsWhenOffersArriveAndWhenTheOrderChanges)
{
    zarno::store::TStoreStorage Storage;
    QSignalSpy SortOrderSpy(&Storage, &zarno::store::TStoreStorage::sortOrderChanged);
    // Reads the storage anew at each call, so it shows the order in force at that moment.
    auto names = [&Storage]() {
        QStringList Names;
        for (const TStoreOffer& Offer : Storage.offers()) {
            Names << Offer.name;
        }
        return Names;
    };

    // A home page whose message says 0 is shown newest first.
    Storage.setHomePage({}, 0, sampleOffers(), 0);
    // Newness runs 4294967295, 1, 0, 0, and the two zeros fall back to their names.
    EXPECT_EQ(names(), (QStringList { "Amber Lamp", "Pack 3", "Blue Kite", "Pack 12" }));

    Storage.setSortOrder(2);
    EXPECT_EQ(names(), (QStringList { "Amber Lamp", "Blue Kite", "Pack 3", "Pack 12" }));
    Storage.setSortOrder(2);
    // One signal in all: neither filling the home page nor setting the same order again announces
    // a change.
    EXPECT_EQ(SortOrderSpy.count(), 1);

    Storage.addCategory(orderTestCategory("Toys", {}), QString());
    // Chosen before the new offers arrive, so they must be sorted on arrival. Popularity 2 before
    // 1 gives y, x; both have newness 0, so newest first would fall back to the names and give x,
    // y.
    Storage.setSortOrder(1);
    Storage.setCategoryOffers(QStringLiteral("Toys"), { orderTestOffer("x", 1, 0), orderTestOffer("y", 2, 0) }, 0, 0);
    EXPECT_EQ(names(), (QStringList { "y", "x" }));
}

} // namespace
