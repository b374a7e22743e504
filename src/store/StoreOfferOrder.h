#pragma once

#include <QString>

namespace zarno::store {

struct TStoreCategory;
struct TStoreOffer;

// The store's sort orders as the protocol numbers them.
enum EStoreSortOrder : int
{
    STORE_SORT_ORDER_NO_CHANGE = 0,
    STORE_SORT_ORDER_POPULARITY = 1,
    STORE_SORT_ORDER_NAME = 2,
    STORE_SORT_ORDER_NEWEST = 3,
};

// Depth-first, pre-order: the category itself, then its subcategories in order; null when the name occurs nowhere.
const TStoreCategory* findCategoryByName(const TStoreCategory& Category, const QString& Name);

// Strict weak order for sorting offers: newest or most popular first under those orders, then by name with numbers
// compared by value (Pack 3 before Pack 12) in the default locale.
bool storeOfferLessThan(int SortOrder, const TStoreOffer& First, const TStoreOffer& Second);

} // namespace zarno::store
