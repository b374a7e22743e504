/*
 * Finds a category in the store's tree by name and ranks two offers for a chosen sort order, only
 * reading what it is given.
 */
#include "store/StoreOfferOrder.h"

#include "store/TStoreCategory.h"
#include "store/TStoreOffer.h"

#include <QCollator>
#include <QLocale>

namespace zarno::store {

// The pointer leads into the passed tree, so it is valid no longer than that category stays in
// place.
const TStoreCategory* findCategoryByName(const TStoreCategory& Category, const QString& Name)
{
    if (Category.name == Name) {
        return &Category;
    }
    for (const TStoreCategory& Subcategory : Category.subcategories) {
        if (const TStoreCategory* pFound = findCategoryByName(Subcategory, Name)) {
            return pFound;
        }
    }
    return nullptr;
}

bool storeOfferLessThan(int SortOrder, const TStoreOffer& First, const TStoreOffer& Second)
{
    // Equal newness falls through to the name, as do orders without a branch here.
    if (SortOrder == STORE_SORT_ORDER_NEWEST && First.newness != Second.newness) {
        return First.newness > Second.newness;
    }
    if (SortOrder == STORE_SORT_ORDER_POPULARITY && First.popularity != Second.popularity) {
        return First.popularity > Second.popularity;
    }
    QCollator Collator { QLocale() };
    Collator.setNumericMode(true);
    return Collator.compare(First.name, Second.name) < 0;
}

} // namespace zarno::store
