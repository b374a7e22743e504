/*
 * Checks the category names, category lists, filter lists, gem quality and monster properties
 * behind the game window. Names come from Qt translation, so without a translator the tests see
 * the bare text identifiers, and sort orders are worked out from those. Tests that need real words
 * hold a scoped translator on the stack, which changes the process-wide application state until
 * the test ends. Lists are reduced to their category numbers before comparison, while pointer
 * comparisons separately tell shared objects from new ones.
 */
#include "container/ObjectCategories.h"
#include "skillwheel/GemQuality.h"
#include "gamewindow/bestiary/TQmlMonsterInfo.h"
#include "container/TQmlObjectCategory.h"
#include "skillwheel/TInventoryGem.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include <map>
#include <optional>
#include <vector>

using zarno::gamewindow::TQmlObjectCategory;

namespace {

// Translates text identifiers by a table; everything else stays the identifier.
class TCategoryTestTranslator : public QTranslator
{
public:
    explicit TCategoryTestTranslator(std::map<QString, QString> Texts)
        : m_Texts(std::move(Texts))
    {
    }

    // The base class counts as empty until translation data is loaded, and installTranslator
    // returns false for an empty translator. The table is filled by hand, so it has to report
    // itself as filled.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* SourceText, const char*, int) const override
    {
        // Context, disambiguation and plural count are ignored; the identifier alone is the key. A
        // null QString means "no translation here", so Qt goes on to other translators and finally
        // returns the identifier itself.
        const auto Found = m_Texts.find(QString::fromUtf8(SourceText));
        return Found != m_Texts.end() ? Found->second : QString();
    }

private:
    std::map<QString, QString> m_Texts;
};

// Installed for one test and removed again, so other tests see the plain identifiers.
class TInstalledCategoryTranslator
{
public:
    // The pair has a const key because that is the map's own value type, which lets the braces in
    // a test go straight into the map.
    explicit TInstalledCategoryTranslator(std::initializer_list<std::pair<const QString, QString>> Texts)
        : m_Translator(std::map<QString, QString>(Texts))
    {
        QCoreApplication::installTranslator(&m_Translator);
    }
    // The destructor body runs before m_Translator is destroyed, so the application lets go of the
    // translator while it is still alive.
    ~TInstalledCategoryTranslator() { QCoreApplication::removeTranslator(&m_Translator); }

private:
    TCategoryTestTranslator m_Translator;
};

// Keeps the list order. Each pointer must really be a TQmlObjectCategory, as the cast result is
// used directly.
std::vector<int> identifiersOfCategories(const QList<QObject*>& Categories)
{
    std::vector<int> Identifiers;
    for (QObject* pCategory : Categories) {
        Identifiers.push_back(qobject_cast<TQmlObjectCategory*>(pCategory)->categoryIdentifier());
    }
    return Identifiers;
}

std::vector<int> identifiersOfCategories(const QList<std::shared_ptr<TQmlObjectCategory>>& Categories)
{
    std::vector<int> Identifiers;
    for (const auto& pCategory : Categories) {
        Identifiers.push_back(pCategory->categoryIdentifier());
    }
    return Identifiers;
}

} // namespace

TEST(ObjectCategoriesTest, NamesFollowTheMarketTableAndUnknownNumbersReadUnknown)
{
    // Besides named categories, the table probes the gaps and edges around them: 26 and 27, 32,
    // and 254 and 256 on either side of 255. The -1 case also catches narrowing to an unsigned
    // byte, which would turn it into 255 and read as "all".
    const std::vector<std::pair<int, QString>> Cases = {
        { 1, "market_category_armors" },
        { 16, "market_category_ammo" },
        { 23, "market_category_zarnocoins" },
        { 25, "market_category_quiver" },
        { 28, "market_category_unsorted" },
        { 31, "market_category_default" },
        { 255, "market_category_all" },
        { 0, "market_category_unknown" },
        { 26, "market_category_unknown" },
        { 27, "market_category_unknown" },
        { 32, "market_category_unknown" },
        { 254, "market_category_unknown" },
        { 256, "market_category_unknown" },
        { -1, "market_category_unknown" },
    };
    for (const auto& [Category, Expected] : Cases) {
        EXPECT_EQ(zarno::gamewindow::marketCategoryName(Category), Expected) << Category;
        EXPECT_EQ(TQmlObjectCategory(Category).text(), Expected) << Category;
    }
}

TEST(ObjectCategoriesTest, OnlyTheHandWeaponCategoriesCountAsHandWeapons)
{
    for (int Category = 0; Category <= 256; ++Category) {
        // 29 stands apart from the run 17 to 21, so a plain range check is not enough; 16, 22, 28
        // and 30 must all give false.
        const bool Expected = (Category >= 17 && Category <= 21) || Category == 29;
        EXPECT_EQ(TQmlObjectCategory(Category).isHandWeaponCategory(), Expected) << Category;
    }
}

TEST(ObjectCategoriesTest, TheMarketListHoldsItsCategoriesInTheFixedOrderAndIsSharedBetweenCalls)
{
    const QList<QObject*> Categories = zarno::gamewindow::allObjectCategories();
    EXPECT_EQ(identifiersOfCategories(Categories),
        (std::vector<int> {
            1, 2, 3, 4, 24, 5, 6, 7, 8, 9, 10, 25, 11, 12, 13, 23, 14, 15, 16, 17, 18, 19, 20, 21, 29 }));
    // Comparing lists of pointers compares addresses, so equality means the second call returned
    // the very same objects, not equal copies.
    EXPECT_EQ(zarno::gamewindow::allObjectCategories(), Categories);
    for (QObject* pCategory : Categories) {
        EXPECT_EQ(pCategory->parent(), nullptr);
    }
}

TEST(ObjectCategoriesTest, TheSortedListPlacesGoldAndUnsortedByNameAndLeavesOutTheCoins)
{
    // Untranslated, "market_category_gold" goes before the first greater name, "..._helmets"; "..._unsorted"
    // before "..._zarnocoins", which then leaves the list.
    const std::vector<int> Identifiers = identifiersOfCategories(zarno::gamewindow::objectCategoryListSortedByName());
    EXPECT_EQ(Identifiers,
        (std::vector<int> {
            1, 2, 3, 4, 24, 5, 6, 30, 7, 8, 9, 10, 25, 11, 12, 13, 28, 14, 15, 16, 17, 18, 19, 20, 21, 29 }));
}

TEST(ObjectCategoriesTest, TheSortedListFollowsTranslationsLoadedAfterTheObjectsWereMade)
{
    // Creates the shared objects before the translator exists. If they stored their text when
    // made, the sorting below would still use the identifiers.
    zarno::gamewindow::allObjectCategories();
    // "Gold" is less than every name but "Armors" (by code units, upper case first); "unsorted" in lower case
    // is greater than every capitalised name and stays last.
    TInstalledCategoryTranslator Translator(
        { { "market_category_armors", "Armors" }, { "market_category_amulets", "amulets" },
            { "market_category_gold", "Gold" }, { "market_category_unsorted", "unsorted" } });
    EXPECT_EQ(TQmlObjectCategory(30).text(), "Gold");
    const std::vector<int> Identifiers = identifiersOfCategories(zarno::gamewindow::objectCategoryListSortedByName());
    // The 25 market entries lose the coins (23) and gain gold (30) and unsorted (28), which gives
    // 26.
    ASSERT_EQ(Identifiers.size(), 26u);
    EXPECT_EQ(Identifiers[0], 1);
    EXPECT_EQ(Identifiers[1], 30);
    EXPECT_EQ(Identifiers.back(), 28);
}

TEST(ObjectCategoriesTest, TheCategoryFilterSortsIgnoringCaseAfterANewAllEntry)
{
    TInstalledCategoryTranslator Translator(
        { { "market_category_all", "zzz every category" }, { "market_category_boots", "boots" },
            { "market_category_armors", "Armors" }, { "market_category_containers", "Cases" } });
    // Ignoring case gives Armors, boots, Cases, so 1, 3, 4; by code units "Cases" would precede
    // "boots" and give 1, 4, 3. The "all" text begins with "zzz" to show that its entry is put
    // first and not sorted in.
    const auto First = zarno::gamewindow::objectCategoryFilterList({ 4, 3, 1 });
    EXPECT_EQ(identifiersOfCategories(First), (std::vector<int> { 255, 1, 3, 4 }));
    const auto Second = zarno::gamewindow::objectCategoryFilterList({ 4, 3, 1 });
    ASSERT_EQ(Second.size(), First.size());
    for (int Index = 0; Index < First.size(); ++Index) {
        // First still holds its objects while Second is built, so an address cannot be reused and
        // differing pointers prove new objects.
        EXPECT_NE(First[Index].get(), Second[Index].get());
        EXPECT_EQ(First[Index]->parent(), nullptr);
    }
    for (QObject* pShared : zarno::gamewindow::allObjectCategories()) {
        EXPECT_NE(pShared, First[0].get());
    }
    EXPECT_EQ(identifiersOfCategories(zarno::gamewindow::objectCategoryFilterList({})), (std::vector<int> { 255 }));
}

TEST(ObjectCategoriesTest, TheTraderFilterSortsByCodeUnitsAfterTheAllEntry)
{
    TInstalledCategoryTranslator Translator({ { "all_trader", "~ all traders" } });
    // "~" is greater than any ASCII letter, so the "all" entry leads by position, not by sorting.
    // Upper case precedes lower case here, unlike in the category filter: "Yvenna" comes before
    // "fennick".
    EXPECT_EQ(zarno::gamewindow::traderFilterList({ "ostrel", "Yvenna", "Caddock", "fennick" }),
        (QStringList { "~ all traders", "Caddock", "Yvenna", "fennick", "ostrel" }));
    EXPECT_EQ(zarno::gamewindow::traderFilterList({}), QStringList { "~ all traders" });
}

TEST(ObjectCategoriesTest, AGemsQualityFollowsTheModifiersItCarries)
{
    struct TCase
    {
        const char* Name;
        std::optional<int32_t> Second;
        std::optional<int32_t> Supreme;
        int Expected;
    };
    // Presence counts, not value: a modifier of 0 still raises the quality. A supreme modifier
    // adds nothing unless the second basic one is there too, so the second case stays at 0.
    const std::vector<TCase> Cases = {
        { "first basic modifier only", std::nullopt, std::nullopt, 0 },
        { "supreme without a second basic modifier", std::nullopt, 12, 0 },
        { "two basic modifiers", 0, std::nullopt, 1 },
        { "two basic modifiers and a supreme one", 7, 0, 2 },
    };
    for (const TCase& Case : Cases) {
        skillwheel::gems::TInventoryGem Gem;
        Gem.firstBasicModifier = 3;
        Gem.secondBasicModifier = Case.Second;
        Gem.supremeModifier = Case.Supreme;
        EXPECT_EQ(zarno::gamewindow::qualityOfGem(Gem), Case.Expected) << Case.Name;
    }
}

TEST(ObjectCategoriesTest, AMonsterInfoCarriesTheRaceAsQmlProperties)
{
    // 65535 is the largest unsigned 16-bit number; held in a signed 16-bit field it would come
    // back as -1.
    zarno::gamewindow::TQmlMonsterInfo Info(65535, QStringLiteral("Bramble Skulker"));
    // Properties are looked up by name at run time, as QML does. A missing or renamed one gives an
    // invalid QVariant, which reads as 0 or an empty string and fails here instead of at compile
    // time.
    EXPECT_EQ(Info.property("id").toInt(), 65535);
    EXPECT_EQ(Info.property("name").toString(), "Bramble Skulker");
}
