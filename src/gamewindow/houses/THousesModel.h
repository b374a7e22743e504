#pragma once

#include "cyclopedia/THouseInformation.h"
#include "cyclopedia/THousesStorage.h"
#include "shared/models/TSimpleVectorAbstractListModel.h"

namespace zarno::gamewindow {

// The houses of the houses tab, copies of the storage's records, each turned into the values and ready-made texts
// its row shows: status, server times, durations and the reasons why an action button is disabled.
class THousesModel : public ::shared::TSimpleVectorAbstractListModel<zarno::cyclopedia::THouseInformation>
{
    Q_OBJECT

public:
    enum ERole {
        HouseIdRole = 257,
        NameRole,
        SizeRole,
        MaxBedsRole,
        RentRole,
        StateRole,
        TownRole,
        DescriptionRole,
        IsGuildHallRole,
        IsShopRole,
        IsRentableRole,
        ShortStatusStringRole,
        HasBidsRole,
        HighestBidderNameRole,
        HighestBidRole,
        TimeUntilAuctionEndRole,
        TimeUntilAuctionEndStringRole,
        AuctionEndStringRole,
        AuctionEndStringMultiRole,
        OwnLimitSetRole,
        OwnBidLimitRole,
        DisableBidReasonStringRole,
        RenterNameRole,
        PaidUntilStringRole,
        PaidUntilStringMultiRole,
        IsOwnHouseRole,
        DisableMoveOutReasonStringRole,
        DisableTransferReasonStringRole,
        TransferTimestampStringRole,
        TransferTimestampStringMultiRole,
        NewOwnerNameRole,
        HasNewOwnerAcceptedRole,
        TransferPriceRole,
        IsHouseOfferedToMeRole,
        DisableAcceptTransferReasonStringRole,
        DisableRejectTransferReasonStringRole,
        DisableCancelTransferReasonStringRole,
        MoveOutTimestampStringRole,
        MoveOutTimestampStringMultiRole,
        DisableCancelMoveOutReasonStringRole,
    };

    explicit THousesModel(QObject* pParent = nullptr);
    ~THousesModel() override;

    QHash<int, QByteArray> roleNames() const override;
    QVariant itemData(const zarno::cyclopedia::THouseInformation& Item, int Role) const override;
    // Rows that stay are reported changed; rows added or removed at the end only as inserted or removed.
    void setItems(const std::vector<zarno::cyclopedia::THouseInformation>& Items) override;

    // The bid reasons read them; the tab writes them without a change notification.
    zarno::cyclopedia::TCharacterHousesInfo characterHousesInfo;
    zarno::cyclopedia::THousesLimits housesLimits;

private:
    QVariant staticData(const zarno::cyclopedia::THouseStaticInfo& Static, int Role) const;
    QVariant auctionData(const zarno::cyclopedia::THouseInformation& Item, int Role) const;
    QVariant rentData(const zarno::cyclopedia::THouseRentInfo& Rent, int Role) const;
    QVariant transferData(const zarno::cyclopedia::THouseTransferInfo& Transfer, int Role) const;
};

} // namespace zarno::gamewindow
