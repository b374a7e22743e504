/*
 * Builds one record per static house at construction and then applies reports to these records by
 * house id. An auctioned, unoccupied or rented report replaces the old details, while a pending
 * transfer or move-out is laid over a rented record and so must follow setHouseRented. The house
 * setters emit nothing themselves: a batch opened by beginHouseUpdate is announced by
 * endHouseUpdate.
 */
#include "cyclopedia/THousesStorage.h"

#include "cyclopedia/StaticData.h"
#include "shared/platform/IClockService.h"

#include <QDateTime>

#include <stdexcept>

namespace zarno::cyclopedia {

THousesStorage::THousesStorage(std::shared_ptr<::shared::IClockService> pClockService)
    : m_pClockService(std::move(pClockService))
{
    const auto& StaticHouses = zarno::assets::staticHouses();
    // The list is filled only here and never changes its size afterwards, so references to known
    // houses that the methods return stay valid as long as the storage lives.
    m_Houses.reserve(StaticHouses.size());
    for (const TStaticHouse& StaticHouse : StaticHouses) {
        THouseInformation House;
        House.staticInfo = StaticHouse;
        m_Houses.push_back(std::move(House));
        m_Towns.append(StaticHouse.town);
    }
    // Each house added its town, so three houses in one town gave three equal entries, of which
    // one stays.
    m_Towns.removeDuplicates();
    m_Towns.sort(Qt::CaseSensitive);
}

THousesStorage::~THousesStorage() = default;

void THousesStorage::setCharacterHousesInfo(
    quint32 Timestamp, quint8 AllHouses, quint8 HousesOrFlats, quint8 GuildHalls)
{
    m_CharacterHousesInfo = { Timestamp, AllHouses, HousesOrFlats, GuildHalls };
    Q_EMIT characterHousesInfoChanged();
}

void THousesStorage::setHousesLimits(quint8 AllHouses, quint8 HousesOrFlats, quint8 GuildHalls)
{
    m_HousesLimits = { AllHouses, HousesOrFlats, GuildHalls };
    Q_EMIT housesLimitsChanged();
}

void THousesStorage::beginHouseUpdate()
{
    m_InUpdate = true;
}

THouseInformation& THousesStorage::setHouseRentable(THouseID HouseID, bool Rentable)
{
    THouseInformation* pHouse = knownHouse(HouseID);
    if (pHouse == nullptr) {
        // The caller gets a writable record instead of null and needs no check, but what it writes
        // there reaches no house.
        return unknownHouse();
    }
    pHouse->isRentable = Rentable;
    return *pHouse;
}

void THousesStorage::setHouseUnoccupied(THouseID HouseID)
{
    if (THouseInformation* pHouse = knownHouse(HouseID)) {
        pHouse->clearDetails();
        pHouse->state = HouseStateUnoccupied;
    }
}

THouseInformation& THousesStorage::setHouseStaticListMark(THouseID HouseID, int Mark)
{
    THouseInformation* pHouse = knownHouse(HouseID);
    if (pHouse == nullptr) {
        return unknownHouse();
    }
    pHouse->staticListMark = Mark;
    return *pHouse;
}

void THousesStorage::setHouseAuctioned(THouseID HouseID, QString HighestBidderName, bool OwnLimitSet,
    quint8 BidErrorCode, quint32 AuctionEnd, qint64 HighestBid, qint64 OwnBidLimit)
{
    THouseInformation* pHouse = knownHouse(HouseID);
    if (pHouse == nullptr) {
        return;
    }
    // Milliseconds become seconds to match AuctionEnd. Without a clock Now is 0, and the remaining
    // time equals the end timestamp itself.
    const qint64 Now = m_pClockService ? m_pClockService->currentDateTime().toMSecsSinceEpoch() / 1000 : 0;
    pHouse->clearDetails();
    pHouse->state = HouseStateAuctioned;
    // The difference is signed 64-bit: an end of 1000 gives 60 at time 940 and -60 at time 1060,
    // with no wrap to a huge number.
    pHouse->auctionDetails = THouseAuctionInfo { std::move(HighestBidderName), OwnLimitSet, BidErrorCode, AuctionEnd,
        static_cast<qint64>(AuctionEnd) - Now, HighestBid, OwnBidLimit };
}

void THousesStorage::setHouseRented(THouseID HouseID, QString RenterName, quint32 PaidUntil, bool IsOwnHouse,
    quint8 MoveOutErrorCode, quint8 TransferErrorCode)
{
    THouseInformation* pHouse = knownHouse(HouseID);
    if (pHouse == nullptr) {
        return;
    }
    // Must come before the state is set, because it also puts the state back to unknown. It
    // removes a transfer or move-out left from an earlier report.
    pHouse->clearDetails();
    pHouse->state = HouseStateRented;
    pHouse->rentDetails
        = THouseRentInfo { std::move(RenterName), PaidUntil, IsOwnHouse, MoveOutErrorCode, TransferErrorCode };
}

void THousesStorage::setHouseTransferPending(THouseID HouseID, quint32 TransferTimestamp, QString NewOwnerName,
    bool HasNewOwnerAccepted, qint64 TransferPrice, bool IsHouseOfferedToMe, quint8 AcceptErrorCode,
    quint8 RejectErrorCode, quint8 CancelErrorCode)
{
    // Nothing is kept for an unknown house, so there is no rented state to extend and nothing to refuse.
    THouseInformation* pHouse = knownHouse(HouseID);
    if (pHouse == nullptr) {
        return;
    }
    // Only the plain rented state passes. A second transfer report without a new setHouseRented
    // throws too, since the first one already changed the state.
    if (pHouse->state != HouseStateRented) {
        throw std::runtime_error("TransferPending state must extend rented state");
    }
    // The details are not cleared here: rentDetails must survive, as shortStatusString still shows
    // the renter's name in this state.
    pHouse->state = HouseStateTransferPending;
    pHouse->transferDetails = THouseTransferInfo { TransferTimestamp, std::move(NewOwnerName), HasNewOwnerAccepted,
        TransferPrice, IsHouseOfferedToMe, AcceptErrorCode, RejectErrorCode, CancelErrorCode };
}

void THousesStorage::setHouseMoveOutPending(THouseID HouseID, quint32 MoveOutTimestamp, quint8 CancelMoveOutErrorCode)
{
    THouseInformation* pHouse = knownHouse(HouseID);
    if (pHouse == nullptr) {
        return;
    }
    // A house with a pending transfer is refused as well, so one record never carries both pending
    // states.
    if (pHouse->state != HouseStateRented) {
        throw std::runtime_error("MoveOutPending state must extend rented state");
    }
    pHouse->state = HouseStateMoveOutPending;
    pHouse->moveOutDetails = THouseMoveOutInfo { MoveOutTimestamp, CancelMoveOutErrorCode };
}

void THousesStorage::endHouseUpdate()
{
    // The mark is a flag and not a counter: after two begins the first end emits the signal and
    // the second does nothing.
    if (!m_InUpdate) {
        return;
    }
    m_InUpdate = false;
    Q_EMIT houseInformationChanged();
}

void THousesStorage::resetHouseStates()
{
    // Only state and details are reset. The rentable flag, the list mark and the static
    // description keep their values.
    for (THouseInformation& House : m_Houses) {
        House.clearDetails();
    }
    Q_EMIT houseInformationChanged();
}

THouseInformation& THousesStorage::houseInformation(THouseID HouseID)
{
    THouseInformation* pHouse = knownHouse(HouseID);
    return pHouse != nullptr ? *pHouse : unknownHouse();
}

THouseInformation* THousesStorage::knownHouse(THouseID HouseID)
{
    // A linear search, so each setter call costs up to one pass over all houses. If an id occurred
    // twice, the first record would win.
    for (THouseInformation& House : m_Houses) {
        if (House.staticInfo.houseId == HouseID) {
            return &House;
        }
    }
    return nullptr;
}

THouseInformation& THousesStorage::unknownHouse()
{
    // Handed out afresh on every lookup, so whatever a caller wrote into it is forgotten by the next one.
    m_UnknownHouse = THouseInformation();
    // There is one such object, so a reference kept from an earlier unknown id is reset here too.
    return m_UnknownHouse;
}

} // namespace zarno::cyclopedia
