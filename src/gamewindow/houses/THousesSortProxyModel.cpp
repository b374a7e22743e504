/*
 * Narrows the houses list to one town or the player's own houses, one house type and a state
 * group, and sorts what is left. The setters store a new value and call refilter(), upon which Qt
 * runs filterAcceptsRow() and lessThan() again for the rows. Both read the records straight from
 * the member m_Model by source row instead of going through item roles; only the auction end is
 * taken from a role. The name comparison breaks ties in the other sort orders, and bid and auction
 * end share auctionLessThan().
 */
#include "gamewindow/houses/THousesSortProxyModel.h"

#include "shared/TZarnoEnumsQmlType.h"

#include <QLocale>

namespace zarno::gamewindow {

namespace {

using THouseEnums = zarno::qmlcomponents::TZarnoEnumsQmlType;

constexpr int HouseStateAllStatesValue = static_cast<int>(THouseEnums::EHouseState::HouseStateAllStates);
constexpr int HouseStateAuctionedValue = static_cast<int>(THouseEnums::EHouseState::HouseStateAuctioned);
constexpr int HouseStateRentedValue = static_cast<int>(THouseEnums::EHouseState::HouseStateRented);
constexpr int HouseTypeHouseOrFlatValue = static_cast<int>(THouseEnums::EHouseType::HouseTypeHouseOrFlat);
constexpr int HouseTypeGuildHallValue = static_cast<int>(THouseEnums::EHouseType::HouseTypeGuildHall);

// A rented house with a pending transfer or move-out still counts as rented, both for the state
// filter and for the rank in the auction sort orders.
bool isRentedHouseState(int State)
{
    return State == zarno::cyclopedia::HouseStateRented || State == zarno::cyclopedia::HouseStateTransferPending
        || State == zarno::cyclopedia::HouseStateMoveOutPending;
}

// Auctioned first, then the rented states, unoccupied and the houses not yet reported.
int houseSortGroupRank(int State)
{
    // Smaller ranks sort first, and rank 0 is the one that auctionLessThan() looks into further.
    if (State == zarno::cyclopedia::HouseStateAuctioned) {
        return 0;
    }
    if (isRentedHouseState(State)) {
        return 1;
    }
    return State == zarno::cyclopedia::HouseStateUnoccupied ? 2 : 3;
}

} // namespace

THousesSortProxyModel::THousesSortProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
    , m_StateFilter(HouseStateAllStatesValue)
    , m_HouseTypeFilter(HouseTypeHouseOrFlatValue)
    , m_SortOrder(static_cast<int>(THouseEnums::EHousSortOrder::HouseSortByName))
{
    // The client runs with an English default locale; under the C locale (tools, tests) the collator would lose
    // its numeric mode, so English stands in for it.
    if (QLocale().language() == QLocale::C) {
        m_Collator.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    // Digits compare as numbers, so "Flat 2" sorts before "Flat 10"; compared as plain text, the
    // 10 would come first.
    m_Collator.setNumericMode(true);
    m_Collator.setCaseSensitivity(Qt::CaseInsensitive);
    setSourceModel(&m_Model);
    // Keeps the rows filtered and sorted while the source changes. The sort() call below is still
    // needed, because without a sort column the proxy keeps the source order and never asks
    // lessThan().
    setDynamicSortFilter(true);
    sort(0, Qt::AscendingOrder);
}

THousesSortProxyModel::~THousesSortProxyModel() = default;

bool THousesSortProxyModel::setTownFilter(const QString& Town, bool Notify)
{
    // This check is case-sensitive while townAccepts() ignores case, so a town that differs only
    // in case counts as a change and returns true, though the same rows pass.
    if (Town == m_TownFilter) {
        return false;
    }
    // The value must be stored before refilter(), because the filter reads the member. The signal
    // comes last, so its receivers already find the new rows.
    m_TownFilter = Town;
    refilter();
    if (Notify) {
        Q_EMIT townFilterChanged();
    }
    return true;
}

bool THousesSortProxyModel::setStateFilter(int State, bool Notify)
{
    if (State == m_StateFilter) {
        return false;
    }
    m_StateFilter = State;
    refilter();
    if (Notify) {
        Q_EMIT stateFilterChanged();
    }
    return true;
}

bool THousesSortProxyModel::setHouseTypeFilter(int HouseType, bool Notify)
{
    if (HouseType == m_HouseTypeFilter) {
        return false;
    }
    m_HouseTypeFilter = HouseType;
    refilter();
    if (Notify) {
        Q_EMIT houseTypeFilterChanged();
    }
    return true;
}

bool THousesSortProxyModel::setSortOrder(int SortOrder, bool Notify)
{
    if (SortOrder == m_SortOrder) {
        return false;
    }
    // The sort order is no filter, but lessThan() reads it from the member, so it too needs the
    // full refilter() to show.
    m_SortOrder = SortOrder;
    refilter();
    if (Notify) {
        Q_EMIT sortOrderChanged();
    }
    return true;
}

void THousesSortProxyModel::refilter()
{
    invalidateFilter();
    // invalidateFilter() leaves the order of the accepted rows alone, so a new sort order would
    // not show with it; invalidate() drops the whole mapping and sorts again.
    invalidate();
}

bool THousesSortProxyModel::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    // Must come before the access to items() below, which does not check its index. A row out of
    // range or one under a valid parent gives an invalid index and is rejected.
    if (!m_Model.index(SourceRow, 0, SourceParent).isValid()) {
        return false;
    }
    const auto& House = m_Model.items()[static_cast<size_t>(SourceRow)];
    // A guild hall passes only under the guild hall filter and any other house only under the
    // house or flat filter, so a filter value that is neither of the two shows nothing.
    const bool TypeAccepts = House.staticInfo.guildhall ? m_HouseTypeFilter == HouseTypeGuildHallValue
                                                        : m_HouseTypeFilter == HouseTypeHouseOrFlatValue;
    return townAccepts(House) && TypeAccepts && stateAccepts(House.state);
}

bool THousesSortProxyModel::townAccepts(const zarno::cyclopedia::THouseInformation& House) const
{
    if (m_TownFilter.isEmpty()) {
        return true;
    }
    // The entry for the player's own houses is recognised by its translated text, so the filter
    // must be set with the text of the current language. It takes houses of all towns that the
    // player rents, has set a bid limit on or is being offered; type and state still have to
    // match.
    if (m_TownFilter.compare(qtTrId("houses_my_houses_town_name"), Qt::CaseInsensitive) == 0) {
        return House.rentInfo().isOwnHouse || House.auctionInfo().ownLimitSet
            || House.transferInfo().isHouseOfferedToMe;
    }
    return House.staticInfo.town.compare(m_TownFilter, Qt::CaseInsensitive) == 0;
}

bool THousesSortProxyModel::stateAccepts(int State) const
{
    if (m_StateFilter == HouseStateAuctionedValue) {
        return State == zarno::cyclopedia::HouseStateAuctioned;
    }
    if (m_StateFilter == HouseStateRentedValue) {
        return isRentedHouseState(State);
    }
    // The value for all states ends up here, as does any value other than the two tested above.
    return true;
}

int THousesSortProxyModel::compareNames(
    const zarno::cyclopedia::THouseInformation& Left, const zarno::cyclopedia::THouseInformation& Right) const
{
    return m_Collator.compare(Left.staticInfo.name, Right.staticInfo.name);
}

bool THousesSortProxyModel::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    const auto& LeftHouse = m_Model.items()[static_cast<size_t>(Left.row())];
    const auto& RightHouse = m_Model.items()[static_cast<size_t>(Right.row())];
    // False for equal names too, so two houses that tie on everything are each not less than the
    // other, as sorting requires.
    const bool NameFirst = compareNames(LeftHouse, RightHouse) < 0;
    switch (static_cast<THouseEnums::EHousSortOrder>(m_SortOrder)) {
    case THouseEnums::EHousSortOrder::HouseSortBySize:
        if (LeftHouse.staticInfo.size != RightHouse.staticInfo.size) {
            return LeftHouse.staticInfo.size < RightHouse.staticInfo.size;
        }
        return NameFirst;
    case THouseEnums::EHousSortOrder::HouseSortByRent:
        if (LeftHouse.staticInfo.rent != RightHouse.staticInfo.rent) {
            return LeftHouse.staticInfo.rent < RightHouse.staticInfo.rent;
        }
        return NameFirst;
    // Both orders group the houses by state first and differ only between two auctioned houses
    // that have bids.
    case THouseEnums::EHousSortOrder::HouseSortByBid:
    case THouseEnums::EHousSortOrder::HouseSortByAuctionEnd:
        return auctionLessThan(LeftHouse, RightHouse);
    default:
        return NameFirst;
    }
}

bool THousesSortProxyModel::auctionLessThan(
    const zarno::cyclopedia::THouseInformation& Left, const zarno::cyclopedia::THouseInformation& Right) const
{
    const bool NameFirst = compareNames(Left, Right) < 0;
    const int LeftRank = houseSortGroupRank(Left.state);
    const int RightRank = houseSortGroupRank(Right.state);
    // Unless both houses are auctioned, the rank decides, then the name: an auctioned house (0)
    // goes before a rented one (1), while two rented ones (1 and 1) go by name.
    if (LeftRank != 0 || RightRank != 0) {
        return LeftRank != RightRank ? LeftRank < RightRank : NameFirst;
    }
    const auto LeftAuction = Left.auctionInfo();
    const auto RightAuction = Right.auctionInfo();
    // A bid is recognised by the bidder's name and not by the amount. Auctions with a bidder go
    // before those without, and two without one sort by name.
    const bool LeftHasBids = !LeftAuction.highestBidderName.isEmpty();
    const bool RightHasBids = !RightAuction.highestBidderName.isEmpty();
    if (LeftHasBids != RightHasBids) {
        return LeftHasBids;
    }
    if (!LeftHasBids) {
        return NameFirst;
    }
    if (m_SortOrder == static_cast<int>(THouseEnums::EHousSortOrder::HouseSortByBid)) {
        if (LeftAuction.highestBid != RightAuction.highestBid) {
            // Turned round on purpose against size and rent: the higher bid goes first, so 500
            // comes before 200 although the proxy sorts in ascending order.
            return LeftAuction.highestBid > RightAuction.highestBid;
        }
        return NameFirst;
    }
    // The auction end compares the role's 32-bit value.
    const int LeftEnd = m_Model.itemData(Left, THousesModel::TimeUntilAuctionEndRole).toInt();
    const int RightEnd = m_Model.itemData(Right, THousesModel::TimeUntilAuctionEndRole).toInt();
    // The auction with less time left goes first; equal values fall back to the name.
    return LeftEnd != RightEnd ? LeftEnd < RightEnd : NameFirst;
}

} // namespace zarno::gamewindow
