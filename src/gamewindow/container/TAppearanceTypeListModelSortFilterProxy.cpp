/*
 * Presents a name-sorted, filtered view of a row model that the proxy itself owns. Setters store
 * the criteria and invalidate the proxy; Qt then calls filterAcceptsRow for the source rows and
 * lessThan for their order. Category and displayed type are set after a full reset, and a changed
 * name or option set resets as well, so an earlier narrowing does not linger, while the locker
 * flag survives the reset. Player data has to be connected before rows can pass, because the level
 * and vocation checks read it.
 */
#include "gamewindow/container/TAppearanceTypeListModelSortFilterProxy.h"

#include "player/TPlayerData.h"

#include <algorithm>
#include <utility>

namespace zarno::gamewindow {

namespace {

constexpr int FirstWeaponCategory = 16;
constexpr int LastWeaponCategory = 21;
// 0 is a slot value in its own right here, so the slot is compared only together with
// hasClothesSlot; otherwise an entry without a slot could be taken for a match.
constexpr quint16 OneHandBodySlot = 6;
constexpr quint16 TwoHandBodySlot = 0;

bool isWeaponCategory(int Category)
{
    return Category >= FirstWeaponCategory && Category <= LastWeaponCategory;
}

} // namespace

bool appearanceTypeCategoryMatches(int FilterCategory, int EntryCategory)
{
    using TProxy = TAppearanceTypeListModelSortFilterProxy;
    // Having no category restricts nothing here, which lets a search by name or displayed type run
    // across categories. Hiding the list when no filter is set is left to filterAcceptsRow.
    if (FilterCategory == TProxy::NoCategory || FilterCategory == TProxy::AllCategories) {
        return true;
    }
    if (EntryCategory == FilterCategory) {
        return true;
    }
    if (FilterCategory == TProxy::AllWeaponsCategory && isWeaponCategory(EntryCategory)) {
        return true;
    }
    // The weapon match works in both directions: filter 29 accepts entry 17, and filter 17 accepts
    // entry 29. Two different single weapon categories do not match, so filter 17 rejects entry
    // 18.
    return EntryCategory == TProxy::AllWeaponsCategory && isWeaponCategory(FilterCategory);
}

TAppearanceTypeListModelSortFilterProxy::TAppearanceTypeListModelSortFilterProxy(bool AbbreviatedCountText,
    bool HighlightTrackedItems, bool CountByOwnTypeId, std::shared_ptr<zarno::config::TClientOptions> pClientOptions)
    : m_Model(AbbreviatedCountText, HighlightTrackedItems, CountByOwnTypeId, std::move(pClientOptions))
    , m_Collator(QLocale(QLocale::English, QLocale::UnitedStates))
{
    // The names are English whatever the machine's locale; the C locale would also switch the numeric mode off.
    m_Collator.setNumericMode(true);
    m_Collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Re-filters and re-sorts when the model reports changed data, so a count that drops to 0 can
    // remove a row from a locker-only list.
    setDynamicSortFilter(true);
    setSourceModel(&m_Model);
    // Qt keeps the source order until sort is called with a column; from here on lessThan decides
    // the order.
    sort(0, Qt::AscendingOrder);
    resetFilter();
}

TAppearanceTypeListModelSortFilterProxy::~TAppearanceTypeListModelSortFilterProxy()
{
    // m_Model is a member and is destroyed before the QSortFilterProxyModel base, so the base has
    // to let go of it while it still exists.
    setSourceModel(nullptr);
}

void TAppearanceTypeListModelSortFilterProxy::setAppearanceTypes(
    const std::vector<zarno::appearances::TAppearanceType>& Types)
{
    std::vector<zarno::appearances::TUpgradeableAppearanceType> Entries;
    Entries.reserve(Types.size());
    for (const auto& Type : Types) {
        zarno::appearances::TUpgradeableAppearanceType Entry;
        // Assigns just the base part of the entry. What the derived type adds stays as default
        // constructed.
        static_cast<zarno::appearances::TAppearanceType&>(Entry) = Type;
        Entries.push_back(std::move(Entry));
    }
    // The rows are replaced first, so that the invalidation below filters and sorts the new ones.
    m_Model.setItems(Entries);
    invalidate();
    invalidateFilter();
}

void TAppearanceTypeListModelSortFilterProxy::connectToStorages(std::shared_ptr<zarno::game::TPlayerData> pPlayerData,
    std::shared_ptr<zarno::cyclopedia::TItemPriceStorage> pItemPriceStorage,
    std::shared_ptr<zarno::cyclopedia::TItemTrackingStorage> pItemTrackingStorage,
    std::shared_ptr<zarno::container::TObjectCountStorage> pObjectCountStorage)
{
    m_pPlayerData = std::move(pPlayerData);
    m_Model.connectToStorages(
        std::move(pItemPriceStorage), std::move(pItemTrackingStorage), std::move(pObjectCountStorage));
    // Comes after both assignments, since accepting a row depends on the player data and, for
    // locker-only lists, on the count storage.
    invalidateFilter();
}

void TAppearanceTypeListModelSortFilterProxy::disconnectFromStorages()
{
    m_pPlayerData.reset();
    m_Model.disconnectFromStorages();
    // With the player data gone, this pass rejects every row and leaves the list empty.
    invalidateFilter();
}

void TAppearanceTypeListModelSortFilterProxy::resetFilter()
{
    m_Category = NoCategory;
    m_NameFilter.clear();
    m_FilterOptions = TAppearanceTypeFilterOptions();
    m_DisplayTypeFilter = 0;
    invalidate();
}

void TAppearanceTypeListModelSortFilterProxy::setFilter(
    const QString& Name, const TAppearanceTypeFilterOptions& Options, bool ShowLockerOnly)
{
    // A new name or new options also drop the category and the displayed type. A call that repeats
    // both leaves these as they are and can still change the locker flag.
    if (Name != m_NameFilter || Options != m_FilterOptions) {
        // The reset has to come first, because it wipes the very members that are assigned next.
        resetFilter();
        m_FilterOptions = Options;
        m_NameFilter = Name;
        invalidate();
    }
    if (ShowLockerOnly != m_ShowLockerOnly) {
        m_ShowLockerOnly = ShowLockerOnly;
        Q_EMIT showLockerOnlyChanged();
        invalidate();
    }
}

void TAppearanceTypeListModelSortFilterProxy::setCategoryFilter(
    int Category, const TAppearanceTypeFilterOptions& Options, bool ShowLockerOnly)
{
    if (Category == m_Category && !(Options != m_FilterOptions) && ShowLockerOnly == m_ShowLockerOnly) {
        return;
    }
    resetFilter();
    m_Category = Category;
    m_FilterOptions = Options;
    m_ShowLockerOnly = ShowLockerOnly;
    invalidate();
}

void TAppearanceTypeListModelSortFilterProxy::setDisplayTypeFilter(quint16 DisplayTypeId)
{
    // Changing from a type to 0 runs the reset below and so clears the name, category and options
    // too; 0 on top of 0 leaves them alone.
    if (DisplayTypeId == m_DisplayTypeFilter) {
        return;
    }
    resetFilter();
    m_DisplayTypeFilter = DisplayTypeId;
    invalidate();
}

void TAppearanceTypeListModelSortFilterProxy::setShowLockerOnly(bool ShowLockerOnly)
{
    if (ShowLockerOnly == m_ShowLockerOnly) {
        return;
    }
    m_ShowLockerOnly = ShowLockerOnly;
    Q_EMIT showLockerOnlyChanged();
    invalidate();
}

bool TAppearanceTypeListModelSortFilterProxy::hasEntryInCategory(int Category) const
{
    for (const auto& Entry : m_Model.items()) {
        const int EntryCategory = static_cast<int>(Entry.objectCategory);
        // Narrower than appearanceTypeCategoryMatches: 29 covers entries 16 to 21, but asking for
        // 17 does not find an entry of category 29, and NoCategory is not a wildcard.
        const bool InCategory = Category == AllCategories || EntryCategory == Category
            || (Category == AllWeaponsCategory && isWeaponCategory(EntryCategory));
        // Classification 0 does not count, even where the entry is flagged as having one.
        if (InCategory && Entry.hasUpgradeClassification && Entry.upgradeClassification != 0) {
            return true;
        }
    }
    return false;
}

int TAppearanceTypeListModelSortFilterProxy::displayTypeIDAt(int ProxyRow) const
{
    // A row outside the list yields an invalid index, whose empty value converts to 0.
    return quint16(data(index(ProxyRow, 0), TAppearanceTypeListModel::DisplayTypeIDRole).toInt());
}

bool TAppearanceTypeListModelSortFilterProxy::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    // acceptsByOptions uses the player data without a check of its own and relies on this one.
    if (sourceModel() == nullptr || !m_pPlayerData) {
        return false;
    }
    const QModelIndex SourceIndex = sourceModel()->index(SourceRow, 0, SourceParent);
    if (!SourceIndex.isValid()) {
        return false;
    }
    // The options and the locker flag do not count as a filter here: set on their own, they still
    // leave the list empty unless accept-all is on.
    if (!m_AcceptAllWithoutFilter && m_NameFilter.isEmpty() && m_Category == NoCategory && m_DisplayTypeFilter == 0) {
        return false;
    }
    const auto& Items = m_Model.items();
    // Source rows and model items share the same positions. A row beyond the items is judged as a
    // default entry instead of reading past the end.
    const zarno::appearances::TUpgradeableAppearanceType Entry
        = SourceRow >= 0 && size_t(SourceRow) < Items.size() ? Items[size_t(SourceRow)]
                                                             : zarno::appearances::TUpgradeableAppearanceType();
    bool Accepted = true;
    if (!m_NameFilter.isEmpty() && !Entry.name.contains(m_NameFilter, Qt::CaseInsensitive)) {
        Accepted = false;
    }
    if (!appearanceTypeCategoryMatches(m_Category, static_cast<int>(Entry.objectCategory))) {
        Accepted = false;
    }
    // Compares the id the model displays, which can differ from the entry's own id, so several
    // entries may pass for one displayed type.
    if (m_DisplayTypeFilter != 0
        && SourceIndex.data(TAppearanceTypeListModel::DisplayTypeIDRole).toUInt() != m_DisplayTypeFilter) {
        Accepted = false;
    }
    if (!acceptsByOptions(Entry)) {
        Accepted = false;
    }
    // Uses the full count, not the one capped at 255. Without a count storage every count is 0, so
    // this flag then hides all rows.
    if (m_ShowLockerOnly && SourceIndex.data(TAppearanceTypeListModel::TypeCountRole).toInt() < 1) {
        Accepted = false;
    }
    return Accepted;
}

bool TAppearanceTypeListModelSortFilterProxy::acceptsByOptions(
    const zarno::appearances::TUpgradeableAppearanceType& Entry) const
{
    const TAppearanceTypeFilterOptions& Options = m_FilterOptions;
    const auto& pMarket = Entry.marketProperties;
    // Entries without market properties pass the level and vocation checks. Meeting the minimum
    // exactly is enough: with a minimum of 50, level 50 passes and level 49 does not.
    if (Options.filterByLevel && pMarket && pMarket->minimumLevel > m_pPlayerData->getLevel()) {
        return false;
    }
    // An empty restriction list means that the type is open to every vocation.
    if (Options.filterByVocation && pMarket && !pMarket->restrictToVocation.empty()) {
        const auto& Vocations = pMarket->restrictToVocation;
        if (std::find(Vocations.begin(), Vocations.end(), m_pPlayerData->getVocation()) == Vocations.end()) {
            return false;
        }
    }
    if (Options.onlyOneHandWeapons && !(Entry.hasClothesSlot && Entry.clothesSlot == OneHandBodySlot)) {
        return false;
    }
    if (Options.onlyTwoHandWeapons && !(Entry.hasClothesSlot && Entry.clothesSlot == TwoHandBodySlot)) {
        return false;
    }
    // None asks for entries without any classification, One for a specific value; a selection of
    // another kind restricts nothing.
    if (Options.classification.kind == TAppearanceTypeFilterSelection::None && Entry.hasUpgradeClassification) {
        return false;
    }
    if (Options.classification.kind == TAppearanceTypeFilterSelection::One
        && !(Entry.hasUpgradeClassification && Entry.upgradeClassification == Options.classification.value)) {
        return false;
    }
    if (Options.tier.kind == TAppearanceTypeFilterSelection::One) {
        const bool TierMatches
            = Entry.upgradeTier ? int(*Entry.upgradeTier) == Options.tier.value : Options.tier.value <= 0;
        if (!TierMatches) {
            return false;
        }
    }
    if (Options.trader.kind == TAppearanceTypeFilterSelection::One) {
        const auto& pTrades = Entry.npcTradeData;
        // Name and price have to match within the same trade: the chosen trader listed with
        // buyPrice 0 does not qualify because another trader pays for the item.
        const bool Buys = pTrades && std::any_of(pTrades->begin(), pTrades->end(), [&Options](const auto& Trade) {
            return Trade.npcName == Options.trader.text && Trade.buyPrice > 0;
        });
        if (!Buys) {
            return false;
        }
    }
    return true;
}

bool TAppearanceTypeListModelSortFilterProxy::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    // Straight from the rows: the sort of a long list would otherwise copy every name through a QVariant.
    const auto& Items = m_Model.items();
    const auto nameOf = [&Items](const QModelIndex& Index) {
        const size_t Row = size_t(Index.row());
        // Unnamed entries sort under the same placeholder that TypeNameRole shows, so the order
        // agrees with the visible text.
        if (Index.row() < 0 || Row >= Items.size() || Items[Row].name.isEmpty()) {
            return qtTrId("dummy_unknown");
        }
        return Items[Row].name;
    };
    // Has to be a strict comparison: names the collator treats as equal, such as ones differing
    // only in case, are not less in either direction. Numeric mode puts "Rune 2" before "Rune 10".
    return m_Collator.compare(nameOf(Left), nameOf(Right)) < 0;
}

} // namespace zarno::gamewindow
