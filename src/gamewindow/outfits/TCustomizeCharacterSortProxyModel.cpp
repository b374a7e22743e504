/*
 * Sorts and filters the outfit list that it holds as its own source model. Rows are ordered by a
 * rank made from their type and then by outfit ID, and a row is shown if it passes both the
 * owned-only switch and the name filter. The setters store a new condition and invalidate the
 * filter, which makes Qt call filterAcceptsRow() again for the source rows.
 */
#include "gamewindow/outfits/TCustomizeCharacterSortProxyModel.h"

#include <algorithm>

namespace zarno::gamewindow {

namespace {

using ECustomiseOutfitType = zarno::qmlcomponents::TZarnoEnumsQmlType::EOutfitType;

// Owned looks first, then those that cannot be had now (golden, token), the store's last.
int customiseCharacterTypeRank(const QVariant& Type)
{
    // The model hands the type out as an int, so it is turned back into the enumeration here.
    switch (static_cast<ECustomiseOutfitType>(Type.toInt())) {
    case ECustomiseOutfitType::OutfitTypeOwned:
        return 1;
    case ECustomiseOutfitType::OutfitTypeUnavailableGoldenOutfit:
        return 2;
    case ECustomiseOutfitType::OutfitTypeUnavailableTokenOutfit:
        return 3;
    default:
        // Any type not named above shares this last rank, a newly added one included.
        return 4;
    }
}

} // namespace

TCustomizeCharacterSortProxyModel::TCustomizeCharacterSortProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    setSourceModel(&m_Model);
    // Without this call the proxy would keep the source order. With it, Qt's dynamic sorting, on
    // by default, also puts rows that are added later into their place.
    sort(0, Qt::AscendingOrder);
}

TCustomizeCharacterSortProxyModel::~TCustomizeCharacterSortProxyModel()
{
    // The member model goes before the base; it must not be the source then.
    setSourceModel(nullptr);
}

void TCustomizeCharacterSortProxyModel::setShowOnlyOwnOutfits(bool ShowOnlyOwnOutfits)
{
    if (ShowOnlyOwnOutfits == m_ShowOnlyOwnOutfits) {
        return;
    }
    m_ShowOnlyOwnOutfits = ShowOnlyOwnOutfits;
    invalidateFilter();
}

void TCustomizeCharacterSortProxyModel::setOutfitNameFilter(const QString& Filter)
{
    if (Filter == m_OutfitNameFilter) {
        return;
    }
    m_OutfitNameFilter = Filter;
    invalidateFilter();
}

int TCustomizeCharacterSortProxyModel::numberOfOwnedOutfits() const
{
    const auto& Items = m_Model.items();
    return static_cast<int>(std::count_if(Items.begin(), Items.end(), [](const TCustomiseCharacterOutfitData& Item) {
        return Item.Type == ECustomiseOutfitType::OutfitTypeOwned;
    }));
}

void TCustomizeCharacterSortProxyModel::resetFilter()
{
    // Both members are set directly, so the rows are filtered once and not once per setter.
    m_ShowOnlyOwnOutfits = false;
    m_OutfitNameFilter.clear();
    invalidateFilter();
}

bool TCustomizeCharacterSortProxyModel::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    const int LeftRank = customiseCharacterTypeRank(Left.data(TCustomiseCharacterModel::OutfitTypeRole));
    const int RightRank = customiseCharacterTypeRank(Right.data(TCustomiseCharacterModel::OutfitTypeRole));
    // The rank decides first: an owned outfit with ID 130 (rank 1) comes before an ID 128 of rank
    // 4. Only equal ranks are ordered by ID, so an owned 128 precedes an owned 130.
    if (LeftRank != RightRank) {
        return LeftRank < RightRank;
    }
    return Left.data(TCustomiseCharacterModel::OutfitIDRole).toUInt()
        < Right.data(TCustomiseCharacterModel::OutfitIDRole).toUInt();
}

bool TCustomizeCharacterSortProxyModel::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    // SourceRow counts the rows of m_Model, not those of the proxy, so the index must come from
    // m_Model.
    const QModelIndex Row = m_Model.index(SourceRow, 0, SourceParent);
    if (m_ShowOnlyOwnOutfits
        && static_cast<ECustomiseOutfitType>(Row.data(TCustomiseCharacterModel::OutfitTypeRole).toInt())
            != ECustomiseOutfitType::OutfitTypeOwned) {
        return false;
    }
    // An empty filter accepts any name; otherwise a part of the name is enough, so "nig" finds
    // "Knight".
    return m_OutfitNameFilter.isEmpty()
        || Row.data(TCustomiseCharacterModel::OutfitNameRole).toString().contains(m_OutfitNameFilter, Qt::CaseInsensitive);
}

} // namespace zarno::gamewindow
