#include "store/StoreOfferOrder.h"
#include "store/TStoreCategory.h"
#include "store/TStoreOffer.h"
#include "store/TStoreStorage.h"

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
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    static QStringList sortedNames(std::vector<TStoreOffer> Offers, int SortOrder)
    {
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

// Offers: Amber Lamp, Pack 12, Pack 3, Blue Kite, with popularity and newness chosen to disagree with the names.
std::vector<TStoreOffer> sampleOffers()
{
    return {
        { QStringLiteral("Pack 12"), 5, 0 },
        { QStringLiteral("Amber Lamp"), 9, 4294967295u },
        { QStringLiteral("Pack 3"), 7, 1 },
        { QStringLiteral("Blue Kite"), 7, 0 },
    };
}

TEST_F(StoreOfferOrderTest, OrdersTable)
{
    const struct
    {
        const char* name;
        int sortOrder;
        QStringList expected;
    } Rows[] = {
        { "popularity: larger first, equal values by name", 1,
            { "Amber Lamp", "Blue Kite", "Pack 3", "Pack 5" } },
        { "name: numbers inside the text compare by value", 2, { "Amber Lamp", "Blue Kite", "Pack 3", "Pack 12" } },
        { "no change sorts like name", 0, { "Amber Lamp", "Blue Kite", "Pack 3", "Pack 12" } },
        { "newest: 4294967295 is the largest (unsigned), equal values by name", 3,
            { "Amber Lamp", "Pack 3", "Blue Kite", "Pack 12" } },
    };
    for (const auto& Row : Rows) {
        std::vector<TStoreOffer> Offers = sampleOffers();
        if (Row.sortOrder == 1) {
            // Popularity 9, 7, 7, 5: the two sevens fall back to their names.
            Offers[0].name = QStringLiteral("Pack 5");
        }
        EXPECT_EQ(sortedNames(Offers, Row.sortOrder), Row.expected) << Row.name;
    }
}

TEST_F(StoreOfferOrderTest, PopularityValuesSortDescending)
{
    const std::vector<TStoreOffer> Offers
        = { { QStringLiteral("a"), 5, 0 }, { QStringLiteral("b"), 9, 0 }, { QStringLiteral("c"), 7, 0 } };
    EXPECT_EQ(sortedNames(Offers, 1), (QStringList { "b", "c", "a" }));
}

TEST(StoreCategorySearchTest, FindsInPreOrder)
{
    // Tree: Extras { Boosts { Potions { Deep } }, Extras }, Potions.
    TStoreCategory Deep { QStringLiteral("Deep"), {} };
    TStoreCategory InnerPotions { QStringLiteral("Potions"), { Deep } };
    TStoreCategory Boosts { QStringLiteral("Boosts"), { InnerPotions } };
    TStoreCategory InnerExtras { QStringLiteral("Extras"), {} };
    TStoreCategory Extras { QStringLiteral("Extras"), { Boosts, InnerExtras } };
    TStoreCategory TopPotions { QStringLiteral("Potions"), {} };

    zarno::store::TStoreStorage Storage;
    Storage.setCategories({ Extras, TopPotions });
    const auto& Top = Storage.categories();

    EXPECT_EQ(Storage.findCategoryByName(QStringLiteral("Deep")), &Top[0].subcategories[0].subcategories[0].subcategories[0]);
    // A subcategory of an earlier top-level category wins over a later top-level category of the same name.
    EXPECT_EQ(Storage.findCategoryByName(QStringLiteral("Potions")), &Top[0].subcategories[0].subcategories[0]);
    // The category itself comes before its own subcategory of the same name.
    EXPECT_EQ(Storage.findCategoryByName(QStringLiteral("Extras")), &Top[0]);
    EXPECT_EQ(Storage.findCategoryByName(QStringLiteral("Missing")), nullptr);
    EXPECT_EQ(Storage.findCategoryByName(QStringLiteral("deep")), nullptr);
}

TEST_F(StoreOfferOrderTest, StorageSortsWhenOffersArriveAndWhenTheOrderChanges)
{
    zarno::store::TStoreStorage Storage;
    QSignalSpy SortOrderSpy(&Storage, &zarno::store::TStoreStorage::sortOrderChanged);
    auto names = [&Storage]() {
        QStringList Names;
        for (const TStoreOffer& Offer : Storage.offers()) {
            Names << Offer.name;
        }
        return Names;
    };

    // A home page whose message says 0 is shown newest first.
    Storage.setHomePageOffers(sampleOffers(), 0);
    EXPECT_EQ(names(), (QStringList { "Amber Lamp", "Pack 3", "Blue Kite", "Pack 12" }));

    Storage.setSortOrder(1);
    EXPECT_EQ(names(), (QStringList { "Amber Lamp", "Blue Kite", "Pack 3", "Pack 12" }));
    Storage.setSortOrder(1);
    EXPECT_EQ(SortOrderSpy.count(), 1);

    Storage.setOffers({ { QStringLiteral("x"), 1, 0 }, { QStringLiteral("y"), 2, 0 } });
    EXPECT_EQ(names(), (QStringList { "y", "x" }));
}

} // namespace
