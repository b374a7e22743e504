#pragma once

#include "cyclopedia/TStaticHouse.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace zarno::cyclopedia {

using THouseID = quint32;
// The static description of a house as the static data file gives it.
using THouseStaticInfo = TStaticHouse;

// House states, the values of the QML enumeration EHouseState: 0 to 4 as the server reports them, 6 while no
// current data arrived.
constexpr int HouseStateAuctioned = 0;
constexpr int HouseStateUnoccupied = 1;
constexpr int HouseStateRented = 2;
constexpr int HouseStateTransferPending = 3;
constexpr int HouseStateMoveOutPending = 4;
constexpr int HouseStateUnknown = 6;

struct THouseAuctionInfo
{
    // Empty while the auction has no bid.
    QString highestBidderName;
    bool ownLimitSet = false;
    // 0, or why the character cannot bid.
    quint8 bidErrorCode = 0;
    // Seconds since the epoch.
    quint32 auctionEnd = 0;
    // Computed when the auction data arrived; negative once the end passed.
    qint64 timeUntilAuctionEnd = 0;
    qint64 highestBid = 0;
    qint64 ownBidLimit = 0;
};

struct THouseRentInfo
{
    QString renterName;
    quint32 paidUntil = 0;
    bool isOwnHouse = false;
    quint8 moveOutErrorCode = 0;
    quint8 transferErrorCode = 0;
};

struct THouseTransferInfo
{
    quint32 transferTimestamp = 0;
    QString newOwnerName;
    bool hasNewOwnerAccepted = false;
    qint64 transferPrice = 0;
    bool isHouseOfferedToMe = false;
    quint8 acceptTransferErrorCode = 0;
    quint8 rejectTransferErrorCode = 0;
    quint8 cancelTransferErrorCode = 0;
};

struct THouseMoveOutInfo
{
    quint32 moveOutTimestamp = 0;
    quint8 cancelMoveOutErrorCode = 0;
};

// One house: its static description and its state as the server last reported it.
class THouseInformation
{
public:
    int state = HouseStateUnknown;
    // False while the house is scheduled for renovation.
    bool isRentable = true;
    std::optional<THouseAuctionInfo> auctionDetails;
    std::optional<THouseRentInfo> rentDetails;
    std::optional<THouseTransferInfo> transferDetails;
    std::optional<THouseMoveOutInfo> moveOutDetails;
    THouseStaticInfo staticInfo;
    // 0 or 1 for the static house data's first or second list, 2 otherwise.
    int staticListMark = 2;

    // Copies of the parts, or default parts when absent.
    THouseAuctionInfo auctionInfo() const { return auctionDetails.value_or(THouseAuctionInfo()); }
    THouseRentInfo rentInfo() const { return rentDetails.value_or(THouseRentInfo()); }
    THouseTransferInfo transferInfo() const { return transferDetails.value_or(THouseTransferInfo()); }
    THouseMoveOutInfo moveOutInfo() const { return moveOutDetails.value_or(THouseMoveOutInfo()); }
    // The short status text of the houses list (rich text; the renter's name stays plain text in it).
    QString shortStatusString() const;
    // Drops the four detail parts and forgets the state.
    void clearDetails();
};

} // namespace zarno::cyclopedia
