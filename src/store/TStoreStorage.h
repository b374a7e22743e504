#pragma once

#include "protocol/types/TOfferID.h"
#include "store/TStoreBalance.h"
#include "store/TStoreCategory.h"
#include "store/TStoreCredits.h"
#include "store/TStoreFeaturedOffer.h"
#include "store/TStoreOffer.h"
#include "store/TStoreTransactionDetails.h"
#include "store/TStoreTransactionHistory.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <vector>

namespace zarno::store {

// The store of one game session: the category tree, the offers shown now (home page, one category or search
// results) in the chosen sort order, the banners, the filter tag, the coin balance and the transaction history.
// Only the store's protocol message handler writes it.
class TStoreStorage : public QObject
{
    Q_OBJECT

public:
    TStoreStorage();
    ~TStoreStorage() override;

    virtual bool hasReceivedCategories() const;
    virtual void setCategoriesReceived(bool Received);
    virtual bool isBalanceUpdating() const;
    virtual void setBalanceUpdating(bool Updating);
    virtual TStoreBalance balance() const;
    // A balance equal in total, confirmed and validity changes nothing, not even the reserved amount.
    virtual void setBalance(const TStoreBalance& Balance);
    virtual const std::vector<TStoreCategory>& categories() const;
    // Replaces a category of the same name wherever it sits; a child of an unknown parent is dropped. The tree's
    // change is announced once per turn of the event loop.
    virtual void addCategory(const TStoreCategory& Category, const QString& ParentName);
    // The first category anywhere in the tree with that name, top-level categories in order; null when none.
    virtual const TStoreCategory* findCategory(const QString& Name) const;
    virtual void clearCategories();
    // 0 as order sorts the home page newest first without changing the stored order.
    virtual void setHomePage(std::vector<TStoreFeaturedOffer> FeaturedOffers, qint64 DisplayTime,
        std::vector<TStoreOffer> Offers, int SortOrder);
    // An empty result keeps what is shown and only tells so.
    virtual void setSearchResults(
        std::vector<TStoreOffer> Offers, TOfferID PreselectedOfferID, int SortOrder, bool MoreResultsAvailable);
    // Offers of a category the tree does not know are dropped.
    virtual void setCategoryOffers(
        const QString& CategoryName, std::vector<TStoreOffer> Offers, TOfferID PreselectedOfferID, int SortOrder);
    virtual const TStoreOffer* findOfferContaining(TOfferID OfferID) const;
    // The offers passing the active filter tag, in sorted order.
    virtual std::vector<TStoreOffer> offers() const;
    virtual const std::vector<TStoreFeaturedOffer>& featuredOffers() const;
    virtual qint64 featuredOfferDisplayTime() const;
    virtual int sortOrder() const;
    // Sorts the current offers again when the order changes.
    virtual void setSortOrder(int SortOrder);
    virtual QStringList filterTags() const;
    virtual void setFilterTags(const QStringList& FilterTags);
    virtual QString activeFilterTag() const;
    virtual void setActiveFilterTag(const QString& FilterTag);
    // Keeps the active tag only when asked to and the new tag list still holds it.
    virtual void revalidateActiveFilterTag();
    virtual void setKeepActiveFilterTag(bool Keep);
    virtual const TStoreTransactionHistory& transactionHistory() const;
    virtual void setTransactionHistory(const TStoreTransactionHistory& History);
    virtual TStoreCredits creditPacketSize() const;
    virtual void setCreditPacketSize(TStoreCredits PacketSize);
    virtual const QString searchText() const;
    virtual void setSearchText(const QString& SearchText);
    // Null on the home page and for search results; valid until the tree changes.
    virtual const TStoreCategory* currentCategory() const;
    virtual const TStoreTransactionDetails transactionDetails() const;
    virtual void setTransactionDetails(const TStoreTransactionDetails& Details);

Q_SIGNALS:
    void balanceUpdatingChanged();
    void balanceChanged();
    void categoriesChanged();
    void transactionHistoryChanged();
    void homePageChanged();
    void searchResultsChanged(bool MoreResultsAvailable);
    void emptySearchResultReceived();
    void offersChanged(zarno::store::TOfferID PreselectedOfferID);
    void sortOrderChanged();
    void activeFilterTagChanged();
    void transactionDetailsLoaded();

private:
    TStoreCategory* findMutableCategory(const QString& Name);
    void sortOffers(int SortOrder);

    bool m_CategoriesReceived = false;
    bool m_BalanceUpdating = false;
    TStoreBalance m_Balance;
    std::vector<TStoreCategory> m_Categories;
    std::vector<TStoreOffer> m_Offers;
    int m_SortOrder = 1;
    QStringList m_FilterTags;
    QString m_ActiveFilterTag;
    bool m_KeepActiveFilterTag = false;
    std::vector<TStoreFeaturedOffer> m_FeaturedOffers;
    qint64 m_FeaturedOfferDisplayTime = 0;
    QString m_SearchText;
    TStoreTransactionHistory m_TransactionHistory;
    TStoreCredits m_CreditPacketSize = 1;
    const TStoreCategory* m_pCurrentCategory = nullptr;
    TStoreTransactionDetails m_TransactionDetails;
    QTimer m_CategoriesChangedTimer;
};

} // namespace zarno::store
