#include "store/TStoreStorage.h"

#include "store/StoreOfferOrder.h"

#include <algorithm>

namespace zarno::store {

TStoreStorage::TStoreStorage() = default;

TStoreStorage::~TStoreStorage() = default;

void TStoreStorage::setCategories(std::vector<TStoreCategory> Categories)
{
    m_Categories = std::move(Categories);
}

const std::vector<TStoreCategory>& TStoreStorage::categories() const
{
    return m_Categories;
}

const TStoreCategory* TStoreStorage::findCategoryByName(const QString& Name) const
{
    for (const TStoreCategory& Category : m_Categories) {
        if (const TStoreCategory* pFound = zarno::store::findCategoryByName(Category, Name)) {
            return pFound;
        }
    }
    return nullptr;
}

int TStoreStorage::sortOrder() const
{
    return m_SortOrder;
}

void TStoreStorage::setSortOrder(int SortOrder)
{
    if (SortOrder == m_SortOrder) {
        return;
    }
    m_SortOrder = SortOrder;
    sortOffers(m_SortOrder);
    Q_EMIT sortOrderChanged();
}

void TStoreStorage::setHomePageOffers(std::vector<TStoreOffer> Offers, int SortOrder)
{
    m_Offers = std::move(Offers);
    sortOffers(SortOrder == STORE_SORT_ORDER_NO_CHANGE ? STORE_SORT_ORDER_NEWEST : SortOrder);
}

void TStoreStorage::setOffers(std::vector<TStoreOffer> Offers)
{
    m_Offers = std::move(Offers);
    sortOffers(m_SortOrder);
}

const std::vector<TStoreOffer>& TStoreStorage::offers() const
{
    return m_Offers;
}

void TStoreStorage::sortOffers(int SortOrder)
{
    std::sort(m_Offers.begin(), m_Offers.end(), [SortOrder](const TStoreOffer& First, const TStoreOffer& Second) {
        return storeOfferLessThan(SortOrder, First, Second);
    });
    Q_EMIT offersChanged();
}

} // namespace zarno::store
