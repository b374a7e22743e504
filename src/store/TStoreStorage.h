#pragma once

#include "store/TStoreCategory.h"
#include "store/TStoreOffer.h"

#include <QObject>

#include <vector>

namespace zarno::store {

// The store's category tree and the offers it shows now, kept in the chosen sort order.
class TStoreStorage : public QObject
{
    Q_OBJECT

public:
    TStoreStorage();
    ~TStoreStorage() override;

    virtual void setCategories(std::vector<TStoreCategory> Categories);
    virtual const std::vector<TStoreCategory>& categories() const;
    // The first category anywhere in the tree with that name, top-level categories in order; null when none.
    virtual const TStoreCategory* findCategoryByName(const QString& Name) const;

    virtual int sortOrder() const;
    // Sorts the current offers again when the order changes.
    virtual void setSortOrder(int SortOrder);
    // A home page comes with its own order; 0 there means newest first.
    virtual void setHomePageOffers(std::vector<TStoreOffer> Offers, int SortOrder);
    // A category's offers and search results follow the stored order.
    virtual void setOffers(std::vector<TStoreOffer> Offers);
    virtual const std::vector<TStoreOffer>& offers() const;

Q_SIGNALS:
    void sortOrderChanged();
    void offersChanged();

private:
    void sortOffers(int SortOrder);

    std::vector<TStoreCategory> m_Categories;
    std::vector<TStoreOffer> m_Offers;
    int m_SortOrder = 0;
};

} // namespace zarno::store
