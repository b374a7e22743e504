/*
 * Turns market category numbers into translated names and builds category and trader lists. A
 * number goes through one table to a text id and from there to qtTrId. The category lists come in
 * two kinds: raw pointers to shared objects, which are created once and kept in function-local
 * statics, and the filter list, whose objects are new on each call and owned by the returned
 * shared pointers. Callers of the raw lists must not delete the entries.
 */
#include "container/ObjectCategories.h"

#include "container/TQmlObjectCategory.h"

#include <QQmlEngine>

#include <algorithm>
#include <map>
#include <vector>

namespace zarno::gamewindow {

namespace {

// The numbers have gaps: 26 and 27 are absent, so marketCategoryName falls back to the unknown
// text for them.
const std::map<int, const char*>& marketCategoryTextIds()
{
    static const std::map<int, const char*> TextIds = {
        { 1, "market_category_armors" },
        { 2, "market_category_amulets" },
        { 3, "market_category_boots" },
        { 4, "market_category_containers" },
        { 5, "market_category_decoration" },
        { 6, "market_category_food" },
        { 7, "market_category_helmets" },
        { 8, "market_category_legs" },
        { 9, "market_category_others" },
        { 10, "market_category_potions" },
        { 11, "market_category_rings" },
        { 12, "market_category_runes" },
        { 13, "market_category_shields" },
        { 14, "market_category_tools" },
        { 15, "market_category_valuables" },
        { 16, "market_category_ammo" },
        { 17, "market_category_axes" },
        { 18, "market_category_clubs" },
        { 19, "market_category_distanceweapons" },
        { 20, "market_category_swords" },
        { 21, "market_category_wands" },
        { 22, "market_category_premiumscrolls" },
        { 23, "market_category_zarnocoins" },
        { 24, "market_category_creature_products" },
        { 25, "market_category_quiver" },
        { 28, "market_category_unsorted" },
        { 29, "market_category_all_weapons" },
        { 30, "market_category_gold" },
        { 31, "market_category_default" },
        { 255, "market_category_all" },
    };
    return TextIds;
}

constexpr int GoldCategory = 30;
constexpr int UnsortedCategory = 28;
constexpr int AllCategory = 255;
constexpr int CoinsCategory = 23;

// The shared objects live for the whole run and QML only borrows them.
std::shared_ptr<TQmlObjectCategory> makeSharedCategory(int Category)
{
    auto pCategory = std::make_shared<TQmlObjectCategory>(Category);
    // Without this a QML engine may take over a parentless object handed to it and delete it while
    // the shared_ptr still holds it.
    QQmlEngine::setObjectOwnership(pCategory.get(), QQmlEngine::CppOwnership);
    return pCategory;
}

// Made on first use rather than before main: the objects are QObjects, and nothing of Qt should run that early.
const std::vector<std::shared_ptr<TQmlObjectCategory>>& baseCategories()
{
    static const std::vector<std::shared_ptr<TQmlObjectCategory>> Categories = [] {
        std::vector<std::shared_ptr<TQmlObjectCategory>> List;
        // This is the order of the resulting list, and it is not numeric: 24 follows 4 and 25
        // follows 10.
        for (int Category :
            { 1, 2, 3, 4, 24, 5, 6, 7, 8, 9, 10, 25, 11, 12, 13, 23, 14, 15, 16, 17, 18, 19, 20, 21, 29 }) {
            List.push_back(makeSharedCategory(Category));
        }
        return List;
    }();
    return Categories;
}

// Serves just the three numbers in the map; at() throws std::out_of_range for another one.
const std::shared_ptr<TQmlObjectCategory>& singleCategory(int Category)
{
    static const std::map<int, std::shared_ptr<TQmlObjectCategory>> Singles = {
        { GoldCategory, makeSharedCategory(GoldCategory) },
        { UnsortedCategory, makeSharedCategory(UnsortedCategory) },
        { AllCategory, makeSharedCategory(AllCategory) },
    };
    return Singles.at(Category);
}

// Before the first entry whose name is not less than the new one's (by code units); at the end otherwise.
void insertCategoryByName(QList<QObject*>& List, TQmlObjectCategory* pCategory)
{
    const QString Name = pCategory->text();
    // The cast is unchecked, so the list must hold nothing but TQmlObjectCategory objects.
    auto Position = std::find_if(List.begin(), List.end(),
        [&Name](QObject* pEntry) { return !(static_cast<TQmlObjectCategory*>(pEntry)->text() < Name); });
    List.insert(Position, pCategory);
}

} // namespace

QString marketCategoryName(int Category)
{
    const auto& TextIds = marketCategoryTextIds();
    const auto Found = TextIds.find(Category);
    // The translation is looked up on each call, so the name follows the translator installed at
    // that moment.
    return qtTrId(Found != TextIds.end() ? Found->second : "market_category_unknown");
}

QList<QObject*> allObjectCategories()
{
    QList<QObject*> List;
    for (const auto& pCategory : baseCategories()) {
        List.append(pCategory.get());
    }
    return List;
}

// Keeps the fixed base order and does not sort it; only gold and unsorted are positioned by
// comparing names.
QList<QObject*> objectCategoryListSortedByName()
{
    // A new list on each call, so the insertions and the erase below leave the shared objects and
    // their base order alone. 25 entries plus 2, minus the coins, make 26.
    QList<QObject*> List = allObjectCategories();
    insertCategoryByName(List, singleCategory(GoldCategory).get());
    insertCategoryByName(List, singleCategory(UnsortedCategory).get());
    const auto Coins = std::find_if(List.begin(), List.end(), [](QObject* pEntry) {
        return static_cast<TQmlObjectCategory*>(pEntry)->categoryIdentifier() == CoinsCategory;
    });
    if (Coins != List.end()) {
        List.erase(Coins);
    }
    return List;
}

QList<std::shared_ptr<TQmlObjectCategory>> objectCategoryFilterList(const std::set<int>& Categories)
{
    QList<std::shared_ptr<TQmlObjectCategory>> List;
    for (int Category : Categories) {
        List.append(std::make_shared<TQmlObjectCategory>(Category));
    }
    std::sort(List.begin(), List.end(), [](const auto& pLeft, const auto& pRight) {
        return QString::compare(pLeft->text(), pRight->text(), Qt::CaseInsensitive) < 0;
    });
    // Added after the sort, so this entry stays first whatever its translated name is.
    List.prepend(std::make_shared<TQmlObjectCategory>(AllCategory));
    return List;
}

QStringList traderFilterList(const std::set<QString>& Traders)
{
    QStringList List(Traders.begin(), Traders.end());
    std::sort(List.begin(), List.end());
    List.prepend(qtTrId("all_trader"));
    return List;
}

} // namespace zarno::gamewindow
