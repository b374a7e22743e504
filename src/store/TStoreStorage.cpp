/*
 * Holds what the store currently shows and tells listeners about changes through Qt signals.
 * Offers come by three routes, home page, category or search; an accepted set replaces the single
 * offer list, is sorted, has its filter tag settled and is announced last. The current category is
 * a raw pointer into the category tree, so each change to the tree resets it. Filtering leaves the
 * stored list alone and works on a copy when offers are read.
 */
#include "store/TStoreStorage.h"

#include "store/StoreOfferOrder.h"

#include <algorithm>
#include <utility>

namespace zarno::store {

namespace {

// Goes depth first, so a category wins over a descendant of the same name. The pointer leads into
// the tree's vectors and is lost when they reallocate.
TStoreCategory* findInStoreCategory(TStoreCategory& Category, const QString& Name)
{
    if (Category.name == Name) {
        return &Category;
    }
    for (TStoreCategory& Subcategory : Category.subcategories) {
        if (TStoreCategory* pFound = findInStoreCategory(Subcategory, Name)) {
            return pFound;
        }
    }
    return nullptr;
}

} // namespace

TStoreStorage::TStoreStorage()
{
    // A zero-interval single shot fires once control is back in the event loop, so a run of
    // addCategory calls ends in one categoriesChanged.
    m_CategoriesChangedTimer.setSingleShot(true);
    m_CategoriesChangedTimer.setInterval(0);
    connect(&m_CategoriesChangedTimer, &QTimer::timeout, this, &TStoreStorage::categoriesChanged);
}

TStoreStorage::~TStoreStorage() = default;

bool TStoreStorage::hasReceivedCategories() const
{
    return m_CategoriesReceived;
}

void TStoreStorage::setCategoriesReceived(bool Received)
{
    m_CategoriesReceived = Received;
}

bool TStoreStorage::isBalanceUpdating() const
{
    return m_BalanceUpdating;
}

void TStoreStorage::setBalanceUpdating(bool Updating)
{
    if (Updating == m_BalanceUpdating) {
        return;
    }
    m_BalanceUpdating = Updating;
    Q_EMIT balanceUpdatingChanged();
}

TStoreBalance TStoreStorage::balance() const
{
    return m_Balance;
}

void TStoreStorage::setBalance(const TStoreBalance& Balance)
{
    if (Balance == m_Balance) {
        return;
    }
    m_Balance = Balance;
    Q_EMIT balanceChanged();
}

const std::vector<TStoreCategory>& TStoreStorage::categories() const
{
    return m_Categories;
}

void TStoreStorage::addCategory(const TStoreCategory& Category, const QString& ParentName)
{
    // The name alone decides a match, and the assignment replaces the whole node, subcategories
    // included.
    if (TStoreCategory* pExisting = findMutableCategory(Category.name)) {
        *pExisting = Category;
    } else if (ParentName.isEmpty()) {
        m_Categories.push_back(Category);
    } else if (TStoreCategory* pParent = findMutableCategory(ParentName)) {
        TStoreCategory Child = Category;
        Child.parentName = ParentName;
        pParent->subcategories.push_back(std::move(Child));
    } else {
        // Nothing was changed on this path, so no signal is due and the current category pointer
        // stays valid.
        return;
    }
    if (!m_CategoriesChangedTimer.isActive()) {
        m_CategoriesChangedTimer.start();
    }
    // The vectors may have moved under the pointer.
    m_pCurrentCategory = nullptr;
}

const TStoreCategory* TStoreStorage::findCategory(const QString& Name) const
{
    for (const TStoreCategory& Category : m_Categories) {
        if (const TStoreCategory* pFound = findCategoryByName(Category, Name)) {
            return pFound;
        }
    }
    return nullptr;
}

TStoreCategory* TStoreStorage::findMutableCategory(const QString& Name)
{
    for (TStoreCategory& Category : m_Categories) {
        if (TStoreCategory* pFound = findInStoreCategory(Category, Name)) {
            return pFound;
        }
    }
    return nullptr;
}

void TStoreStorage::clearCategories()
{
    m_CategoriesReceived = false;
    // Reset before the tree goes, since the pointer leads into it.
    m_pCurrentCategory = nullptr;
    if (m_Categories.empty()) {
        return;
    }
    m_Categories.clear();
    Q_EMIT categoriesChanged();
}

void TStoreStorage::setHomePage(
    std::vector<TStoreFeaturedOffer> FeaturedOffers, qint64 DisplayTime, std::vector<TStoreOffer> Offers, int SortOrder)
{
    m_pCurrentCategory = nullptr;
    m_SearchText.clear();
    m_FeaturedOffers = std::move(FeaturedOffers);
    m_FeaturedOfferDisplayTime = DisplayTime;
    m_Offers = std::move(Offers);
    // Sorts directly rather than through setSortOrder, so the order stored for categories and
    // searches survives and sortOrderChanged stays silent.
    sortOffers(SortOrder == STORE_SORT_ORDER_NO_CHANGE ? STORE_SORT_ORDER_NEWEST : SortOrder);
    // The home page drops the tag even when keeping it was requested, and uses up that request.
    setActiveFilterTag(QString());
    Q_EMIT homePageChanged();
}

void TStoreStorage::setSearchResults(
    std::vector<TStoreOffer> Offers, TOfferID /*PreselectedOfferID*/, int SortOrder, bool MoreResultsAvailable)
{
    if (Offers.empty()) {
        Q_EMIT emptySearchResultReceived();
        return;
    }
    m_pCurrentCategory = nullptr;
    m_Offers = std::move(Offers);
    // The new offers must already be in place, because setSortOrder sorts the member list and
    // signals at once. With stored order 1 and incoming order 1 it returns early, and the sort
    // below is then the only one to order the new offers.
    if (SortOrder != STORE_SORT_ORDER_NO_CHANGE) {
        setSortOrder(SortOrder);
    }
    sortOffers(m_SortOrder);
    revalidateActiveFilterTag();
    Q_EMIT searchResultsChanged(MoreResultsAvailable);
}

void TStoreStorage::setCategoryOffers(
    const QString& CategoryName, std::vector<TStoreOffer> Offers, TOfferID PreselectedOfferID, int SortOrder)
{
    m_SearchText.clear();
    // Looked up before the offers are taken over, so an unknown name leaves the old offers and
    // category in place.
    const TStoreCategory* pCategory = findCategory(CategoryName);
    if (!pCategory) {
        return;
    }
    m_pCurrentCategory = pCategory;
    m_Offers = std::move(Offers);
    if (SortOrder != STORE_SORT_ORDER_NO_CHANGE) {
        setSortOrder(SortOrder);
    }
    sortOffers(m_SortOrder);
    revalidateActiveFilterTag();
    Q_EMIT offersChanged(PreselectedOfferID);
}

// Searches the whole list, including offers the filter tag hides. The pointer holds only until the
// offers are replaced or sorted again.
const TStoreOffer* TStoreStorage::findOfferContaining(TOfferID OfferID) const
{
    for (const TStoreOffer& Offer : m_Offers) {
        for (const TStoreOfferQuantityConfiguration& Quantity : Offer.quantities) {
            if (Quantity.offerId == OfferID) {
                return &Offer;
            }
        }
    }
    return nullptr;
}

std::vector<TStoreOffer> TStoreStorage::offers() const
{
    if (m_ActiveFilterTag.isEmpty()) {
        return m_Offers;
    }
    std::vector<TStoreOffer> Filtered;
    std::copy_if(m_Offers.begin(), m_Offers.end(), std::back_inserter(Filtered),
        [this](const TStoreOffer& Offer) { return Offer.filterTag == m_ActiveFilterTag; });
    return Filtered;
}

const std::vector<TStoreFeaturedOffer>& TStoreStorage::featuredOffers() const
{
    return m_FeaturedOffers;
}

qint64 TStoreStorage::featuredOfferDisplayTime() const
{
    return m_FeaturedOfferDisplayTime;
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

QStringList TStoreStorage::filterTags() const
{
    return m_FilterTags;
}

// Leaves the active tag alone, so a new list must be set before category or search offers, whose
// setters check the tag against it.
void TStoreStorage::setFilterTags(const QStringList& FilterTags)
{
    m_FilterTags = FilterTags;
}

QString TStoreStorage::activeFilterTag() const
{
    return m_ActiveFilterTag;
}

void TStoreStorage::setActiveFilterTag(const QString& FilterTag)
{
    // Lowered before the comparison, so a keep request serves for one call even when the tag stays
    // the same.
    m_KeepActiveFilterTag = false;
    if (FilterTag == m_ActiveFilterTag) {
        return;
    }
    m_ActiveFilterTag = FilterTag;
    Q_EMIT activeFilterTagChanged();
}

void TStoreStorage::revalidateActiveFilterTag()
{
    // Evaluated before setActiveFilterTag lowers the flag. A kept tag that is still listed is
    // passed back unchanged and raises no signal; otherwise the empty tag lets all offers through.
    const bool Keep = m_KeepActiveFilterTag && m_FilterTags.contains(m_ActiveFilterTag);
    setActiveFilterTag(Keep ? m_ActiveFilterTag : QString());
}

void TStoreStorage::setKeepActiveFilterTag(bool Keep)
{
    m_KeepActiveFilterTag = Keep;
}

const TStoreTransactionHistory& TStoreStorage::transactionHistory() const
{
    return m_TransactionHistory;
}

void TStoreStorage::setTransactionHistory(const TStoreTransactionHistory& History)
{
    m_TransactionHistory = History;
    Q_EMIT transactionHistoryChanged();
}

TStoreCredits TStoreStorage::creditPacketSize() const
{
    return m_CreditPacketSize;
}

void TStoreStorage::setCreditPacketSize(TStoreCredits PacketSize)
{
    m_CreditPacketSize = PacketSize;
}

const QString TStoreStorage::searchText() const
{
    return m_SearchText;
}

void TStoreStorage::setSearchText(const QString& SearchText)
{
    m_SearchText = SearchText;
}

const TStoreCategory* TStoreStorage::currentCategory() const
{
    return m_pCurrentCategory;
}

const TStoreTransactionDetails TStoreStorage::transactionDetails() const
{
    return m_TransactionDetails;
}

void TStoreStorage::setTransactionDetails(const TStoreTransactionDetails& Details)
{
    m_TransactionDetails = Details;
    Q_EMIT transactionDetailsLoaded();
}

void TStoreStorage::sortOffers(int SortOrder)
{
    // std::sort promises no order among equal offers, and storeOfferLessThan must be a strict weak
    // ordering, so an offer may never precede itself.
    std::sort(m_Offers.begin(), m_Offers.end(), [SortOrder](const TStoreOffer& First, const TStoreOffer& Second) {
        return storeOfferLessThan(SortOrder, First, Second);
    });
}

} // namespace zarno::store
