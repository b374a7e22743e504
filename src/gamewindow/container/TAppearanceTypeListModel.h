#pragma once

#include "appearances/TAppearanceType.h"
#include "shared/TQtConnectionManager.h"
#include "shared/models/TPartialUpdateVectorAbstractListModel.h"

#include <memory>
#include <vector>

namespace zarno::config {
class TClientOptions;
}

namespace zarno::container {
class TObjectCountStorage;
}

namespace zarno::cyclopedia {
class TItemPriceStorage;
class TItemTrackingStorage;
} // namespace zarno::cyclopedia

namespace zarno::gamewindow {

// Rows are ordered by appearance kind, then by tier (no tier counts as tier 0); two entries that neither orders
// before the other stand for the same row, whatever their type ids.
struct TAppearanceTypeListModelIdentifierLess
{
    bool operator()(const zarno::appearances::TUpgradeableAppearanceType& Left,
        const zarno::appearances::TUpgradeableAppearanceType& Right) const
    {
        if (Left.kind != Right.kind) {
            return Left.kind < Right.kind;
        }
        return Left.upgradeTier.value_or(0) < Right.upgradeTier.value_or(0);
    }
};

// Two entries are equal when type id, kind and tier state are; a row whose entry changes that way is overwritten.
struct TAppearanceTypeListModelIdentifierEqual
{
    bool operator()(const zarno::appearances::TUpgradeableAppearanceType& Left,
        const zarno::appearances::TUpgradeableAppearanceType& Right) const
    {
        return Left.id == Right.id && Left.kind == Right.kind && Left.upgradeTier == Right.upgradeTier;
    }
};

// The row the partial update keeps for an entry: neither entry orders before the other.
struct TAppearanceTypeListModelSameRow
{
    bool operator()(const zarno::appearances::TUpgradeableAppearanceType& Left,
        const zarno::appearances::TUpgradeableAppearanceType& Right) const
    {
        const TAppearanceTypeListModelIdentifierLess Less;
        return !Less(Left, Right) && !Less(Right, Left);
    }
};

// One row per object type, optionally per upgrade tier, with counts, texts, loot-value marks and tracking highlight
// from the session's storages. Its proxy (TAppearanceTypeListModelSortFilterProxy) filters and sorts it.
class TAppearanceTypeListModel
    : public ::shared::TPartialUpdateVectorAbstractListModel<zarno::appearances::TUpgradeableAppearanceType,
          TAppearanceTypeListModelIdentifierLess, TAppearanceTypeListModelSameRow>
{
    Q_OBJECT

public:
    enum ERole {
        TypeIDRole = Qt::UserRole + 1,
        DisplayTypeIDRole,
        CumulativeCountRole,
        TypeCountRole,
        CountStringRole,
        CountAndNameTooltipRole,
        TypeNameRole,
        LootvalueImageSourceUnderItemRole,
        LootvalueImageSourceOverItemRole,
        HighlightTextRole,
        ClassificationRole,
        UpgradeTierRole,
        MarketcategoryRole,
        DecoItemObjectIDRole,
    };

    TAppearanceTypeListModel(bool AbbreviatedCountText, bool HighlightTrackedItems, bool CountByOwnTypeId,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions);
    ~TAppearanceTypeListModel() override;

    QHash<int, QByteArray> roleNames() const override;
    QVariant itemData(const zarno::appearances::TUpgradeableAppearanceType& Entry, int Role) const override;
    // True unless the entries equal the rows one by one.
    bool differsFrom(const std::vector<zarno::appearances::TUpgradeableAppearanceType>& Entries) const;

    void connectToStorages(std::shared_ptr<zarno::cyclopedia::TItemPriceStorage> pItemPriceStorage,
        std::shared_ptr<zarno::cyclopedia::TItemTrackingStorage> pItemTrackingStorage,
        std::shared_ptr<zarno::container::TObjectCountStorage> pObjectCountStorage);
    void disconnectFromStorages();

    // The count of the entry as the roles show it: 0 without an object count storage.
    quint32 countOf(const zarno::appearances::TUpgradeableAppearanceType& Entry) const;
    // "displayTypeID" of the entry.
    int displayTypeIdOf(const zarno::appearances::TAppearanceType& Type) const;

public Q_SLOTS:
    void onItemPriceVisualizationChanged();
    void onItemTrackingChanged();
    void onObjectCountsChanged();

private:
    QString lootValueImage(const zarno::appearances::TAppearanceType& Type, int Style) const;
    void refreshAllRows(const QVector<int>& Roles);

    ::shared::TQtConnectionManager m_OptionsConnections;
    ::shared::TQtConnectionManager m_StorageConnections;
    bool m_AbbreviatedCountText = false;
    bool m_HighlightTrackedItems = false;
    bool m_CountByOwnTypeId = false;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::cyclopedia::TItemPriceStorage> m_pItemPriceStorage;
    std::shared_ptr<zarno::cyclopedia::TItemTrackingStorage> m_pItemTrackingStorage;
    std::shared_ptr<zarno::container::TObjectCountStorage> m_pObjectCountStorage;
};

} // namespace zarno::gamewindow
