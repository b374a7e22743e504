/*
 * Presents houses to Qt views and QML, one row per house and one named role per value. Reading
 * goes through itemData, which picks a helper by the role's numeric range. Writing goes through
 * setItems, which swaps the whole list and tells the views which rows came, went or changed. The
 * name table, the range checks and the role enum depend on one common order, so a new role has to
 * be fitted into all of them.
 */
#include "gamewindow/houses/THousesModel.h"

#include "gamewindow/houses/HouseTexts.h"
#include "shared/text/DurationFormatting.h"

#include <algorithm>

namespace zarno::gamewindow {

using zarno::cyclopedia::THouseInformation;

THousesModel::THousesModel(QObject* pParent)
    : ::shared::TSimpleVectorAbstractListModel<THouseInformation>(pParent)
{
}

THousesModel::~THousesModel() = default;

QHash<int, QByteArray> THousesModel::roleNames() const
{
    // Starts from Qt's own names, so that standard ones such as "display" stay available beside
    // the house roles.
    QHash<int, QByteArray> Names = QAbstractListModel::roleNames();
    const char* const RoleNames[] = { "houseId", "name", "size", "maxBeds", "rent", "state", "town", "description",
        "isGuildHall", "isShop", "isRentable", "shortStatusString", "hasBids", "highestBidderName", "highestBid",
        "timeUntilAuctionEnd", "timeUntilAuctionEndString", "auctionEndString", "auctionEndStringMulti", "ownLimitSet",
        "ownBidLimit", "disableBidReasonString", "renterName", "paidUntilString", "paidUntilStringMulti", "isOwnHouse",
        "disableMoveOutReasonString", "disableTransferReasonString", "transferTimestampString",
        "transferTimestampStringMulti", "newOwnerName", "hasNewOwnerAccepted", "transferPrice", "isHouseOfferedToMe",
        "disableAcceptTransferReasonString", "disableRejectTransferReasonString", "disableCancelTransferReasonString",
        "moveOutTimestampString", "moveOutTimestampStringMulti", "disableCancelMoveOutReasonString" };
    // Roles are numbered by position in the table: "houseId" gets HouseIdRole, "name" HouseIdRole
    // + 1, "state" HouseIdRole + 5. The enum must run without gaps in the same order, or QML would
    // read one value under another's name.
    int Role = HouseIdRole;
    for (const char* pName : RoleNames) {
        Names.insert(Role++, pName);
    }
    return Names;
}

QVariant THousesModel::itemData(const THouseInformation& Item, int Role) const
{
    // StateRole lies inside this range but is not part of the static record. Without the exception
    // staticData would answer it with an empty QVariant.
    if (Role >= HouseIdRole && Role <= IsShopRole && Role != StateRole) {
        return staticData(Item.staticInfo, Role);
    }
    if (Role >= HasBidsRole && Role <= DisableBidReasonStringRole) {
        return auctionData(Item, Role);
    }
    if (Role >= RenterNameRole && Role <= DisableTransferReasonStringRole) {
        return rentData(Item.rentInfo(), Role);
    }
    // The state of the house is not consulted: a role fetches its record whether or not a transfer
    // is under way, so the record must be readable for any state.
    if (Role >= TransferTimestampStringRole && Role <= DisableCancelTransferReasonStringRole) {
        return transferData(Item.transferInfo(), Role);
    }
    const auto MoveOut = Item.moveOutInfo();
    switch (Role) {
    case StateRole:
        return Item.state;
    case IsRentableRole:
        return Item.isRentable;
    case ShortStatusStringRole:
        return Item.shortStatusString();
    case MoveOutTimestampStringRole:
        return serverTimeText(MoveOut.moveOutTimestamp);
    case MoveOutTimestampStringMultiRole:
        return serverTimeMultiText(MoveOut.moveOutTimestamp);
    case DisableCancelMoveOutReasonStringRole:
        return ownHouseFailureReasonText(MoveOut.cancelMoveOutErrorCode);
    default:
        // An invalid QVariant, which QML sees as undefined. A role that fits no range and no case
        // ends up here.
        return QVariant();
    }
}

QVariant THousesModel::staticData(const zarno::cyclopedia::THouseStaticInfo& Static, int Role) const
{
    switch (Role) {
    case HouseIdRole:
        // The casts fix the type stored in the QVariant, whatever the width of the field; uint
        // matches the controller's currentHouseId and selectHouse.
        return static_cast<uint>(Static.houseId);
    case NameRole:
        return Static.name;
    case SizeRole:
        return static_cast<int>(Static.size);
    case MaxBedsRole:
        return static_cast<int>(Static.beds);
    case RentRole:
        return static_cast<uint>(Static.rent);
    case TownRole:
        return Static.town;
    case DescriptionRole:
        return Static.description;
    case IsGuildHallRole:
        return Static.guildhall;
    case IsShopRole:
        return Static.shop;
    default:
        return QVariant();
    }
}

QVariant THousesModel::auctionData(const THouseInformation& Item, int Role) const
{
    const auto Auction = Item.auctionInfo();
    switch (Role) {
    case HasBidsRole:
        // The bidder's name decides, not the amount: a highest bid without a name counts as no
        // bid.
        return !Auction.highestBidderName.isEmpty();
    case HighestBidderNameRole:
        return Auction.highestBidderName;
    case HighestBidRole:
        return Auction.highestBid;
    // Up to 2147483647 the value passes unchanged, and -5 stays -5. Beyond that the upper bits
    // drop out: 5000000000 becomes 705032704. The text role below formats the full value instead.
    case TimeUntilAuctionEndRole:
        // The low 32 bits, as the auction-end sort compares them.
        return static_cast<int>(static_cast<quint32>(static_cast<quint64>(Auction.timeUntilAuctionEnd)));
    case TimeUntilAuctionEndStringRole:
        return zarno::shared::formatDuration(Auction.timeUntilAuctionEnd);
    case AuctionEndStringRole:
        return serverTimeText(Auction.auctionEnd);
    case AuctionEndStringMultiRole:
        return serverTimeMultiText(Auction.auctionEnd);
    case OwnLimitSetRole:
        return Auction.ownLimitSet;
    case OwnBidLimitRole:
        return Auction.ownBidLimit;
    case DisableBidReasonStringRole:
        // Depends on characterHousesInfo and housesLimits as well as on the item. Views read the
        // text again on dataChanged, so update those two before calling setItems.
        return bidFailureReasonText(Auction.bidErrorCode, characterHousesInfo, housesLimits, Item.staticInfo.guildhall);
    default:
        return QVariant();
    }
}

QVariant THousesModel::rentData(const zarno::cyclopedia::THouseRentInfo& Rent, int Role) const
{
    switch (Role) {
    case RenterNameRole:
        return Rent.renterName;
    case PaidUntilStringRole:
        return serverTimeText(Rent.paidUntil);
    case PaidUntilStringMultiRole:
        return serverTimeMultiText(Rent.paidUntil);
    case IsOwnHouseRole:
        return Rent.isOwnHouse;
    case DisableMoveOutReasonStringRole:
        return ownHouseFailureReasonText(Rent.moveOutErrorCode);
    case DisableTransferReasonStringRole:
        return ownHouseFailureReasonText(Rent.transferErrorCode);
    default:
        return QVariant();
    }
}

QVariant THousesModel::transferData(const zarno::cyclopedia::THouseTransferInfo& Transfer, int Role) const
{
    switch (Role) {
    case TransferTimestampStringRole:
        return serverTimeText(Transfer.transferTimestamp);
    case TransferTimestampStringMultiRole:
        return serverTimeMultiText(Transfer.transferTimestamp);
    case NewOwnerNameRole:
        return Transfer.newOwnerName;
    case HasNewOwnerAcceptedRole:
        return Transfer.hasNewOwnerAccepted;
    case TransferPriceRole:
        return Transfer.transferPrice;
    case IsHouseOfferedToMeRole:
        return Transfer.isHouseOfferedToMe;
    case DisableAcceptTransferReasonStringRole:
        // Accepting and rejecting are the receiver's choices and use the incoming-transfer texts;
        // cancelling belongs to the owner and uses the own-house texts.
        return incomingTransferFailureReasonText(Transfer.acceptTransferErrorCode);
    case DisableRejectTransferReasonStringRole:
        return incomingTransferFailureReasonText(Transfer.rejectTransferErrorCode);
    case DisableCancelTransferReasonStringRole:
        return ownHouseFailureReasonText(Transfer.cancelTransferErrorCode);
    default:
        return QVariant();
    }
}

void THousesModel::setItems(const std::vector<THouseInformation>& Items)
{
    // Must be read before the items are replaced, since the old size decides which rows are
    // announced.
    const int OldCount = rowCount();
    const int NewCount = static_cast<int>(Items.size());
    // Rows are matched by position, not by house id, so only the difference at the end is removed
    // or added. Going from 5 houses to 3 removes rows 3 to 4; both bounds are inclusive. Unlike a
    // model reset, this lets views keep their place in the list.
    if (NewCount < OldCount) {
        beginRemoveRows(QModelIndex(), NewCount, OldCount - 1);
        mutableItems() = Items;
        endRemoveRows();
    } else if (NewCount > OldCount) {
        // Going from 3 houses to 5 announces rows 3 to 4 as new. The assignment has to stand
        // between the begin and end calls, because Qt expects the row count to change there.
        beginInsertRows(QModelIndex(), OldCount, NewCount - 1);
        mutableItems() = Items;
        endInsertRows();
    } else {
        mutableItems() = Items;
    }
    // Rows present before and after may now hold other houses. With 5 and 3 houses, rows 0 to 2
    // are reported, and as no roles are named, all of them count as changed. If either list is
    // empty there is no such row and no signal.
    const int Kept = std::min(OldCount, NewCount);
    if (Kept > 0) {
        Q_EMIT dataChanged(index(0), index(Kept - 1));
    }
}

} // namespace zarno::gamewindow
