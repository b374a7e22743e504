#pragma once

#include "cyclopedia/THouseInformation.h"

#include <QObject>
#include <QStringList>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace shared {
class IClockService;
}

namespace zarno::cyclopedia {

struct TCharacterHousesInfo
{
    // Seconds since the epoch.
    quint32 timestamp = 0;
    quint8 allHousesCount = 0;
    quint8 housesOrFlatsCount = 0;
    quint8 guildHallsCount = 0;
};

struct THousesLimits
{
    quint8 allHousesLimit = 0;
    quint8 housesOrFlatsLimit = 0;
    quint8 guildHallsLimit = 0;
};

// The houses of the game world for one game session: one record per static house with its state as the server last
// reported it, the character's house counters and the house limits. An id that is not a static house resolves to one
// shared default record; the setters drop data for it and never fail. GUI thread only.
class THousesStorage : public QObject
{
    Q_OBJECT

public:
    // One record per house of the static data, in its order.
    explicit THousesStorage(std::shared_ptr<::shared::IClockService> pClockService);
    ~THousesStorage() override;

    virtual const std::vector<THouseInformation>& houses() const { return m_Houses; }
    // Sorted case-sensitively, without repetitions.
    virtual const QStringList& towns() const { return m_Towns; }
    virtual TCharacterHousesInfo characterHousesInfo() const { return m_CharacterHousesInfo; }
    virtual THousesLimits housesLimits() const { return m_HousesLimits; }
    virtual void setCharacterHousesInfo(quint32 Timestamp, quint8 AllHouses, quint8 HousesOrFlats, quint8 GuildHalls);
    virtual void setHousesLimits(quint8 AllHouses, quint8 HousesOrFlats, quint8 GuildHalls);
    // Changes made within begin and end are announced once, at the end.
    virtual void beginHouseUpdate();
    virtual THouseInformation& setHouseRentable(THouseID HouseID, bool Rentable);
    virtual void setHouseUnoccupied(THouseID HouseID);
    virtual THouseInformation& setHouseStaticListMark(THouseID HouseID, int Mark);
    virtual void setHouseAuctioned(THouseID HouseID, QString HighestBidderName, bool OwnLimitSet, quint8 BidErrorCode,
        quint32 AuctionEnd, qint64 HighestBid, qint64 OwnBidLimit);
    virtual void setHouseRented(THouseID HouseID, QString RenterName, quint32 PaidUntil, bool IsOwnHouse,
        quint8 MoveOutErrorCode, quint8 TransferErrorCode);
    // Both extend a rented house and throw std::runtime_error for any other known house.
    virtual void setHouseTransferPending(THouseID HouseID, quint32 TransferTimestamp, QString NewOwnerName,
        bool HasNewOwnerAccepted, qint64 TransferPrice, bool IsHouseOfferedToMe, quint8 AcceptErrorCode,
        quint8 RejectErrorCode, quint8 CancelErrorCode);
    virtual void setHouseMoveOutPending(THouseID HouseID, quint32 MoveOutTimestamp, quint8 CancelMoveOutErrorCode);
    virtual void endHouseUpdate();
    // Every house back to the unknown state; always signals.
    virtual void resetHouseStates();
    virtual THouseInformation& houseInformation(THouseID HouseID);

Q_SIGNALS:
    void houseInformationChanged();
    void characterHousesInfoChanged();
    void housesLimitsChanged();

private:
    // Null for an id that is not a static house.
    THouseInformation* knownHouse(THouseID HouseID);
    THouseInformation& unknownHouse();

    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::vector<THouseInformation> m_Houses;
    QStringList m_Towns;
    TCharacterHousesInfo m_CharacterHousesInfo;
    THousesLimits m_HousesLimits;
    bool m_InUpdate = false;
    // What unknown ids resolve to; reset on every lookup so it never keeps data.
    THouseInformation m_UnknownHouse;
};

} // namespace zarno::cyclopedia
