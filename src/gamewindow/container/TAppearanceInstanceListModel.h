#pragma once

#include "gamewindow/container/AppearanceInstanceRoleData.h"
#include "shared/TMilliseconds.h"
#include "shared/TQtConnectionManager.h"
#include "shared/models/TSimpleVectorAbstractListModel.h"

#include <memory>
#include <vector>

namespace zarno::appearances {
class TObjectAppearanceInstance;
}

namespace zarno::gamewindow {

// The model behind a grid of object slots whose rows are concrete objects (a container page, the depot search's
// depot and inbox lists): one row per object, then empty padding rows up to the minimum row count, so that a
// container always shows as many slots as it has room for. It never resets: views hear of exactly what changed.
class TAppearanceInstanceListModel
    : public ::shared::TSimpleVectorAbstractListModel<std::shared_ptr<zarno::appearances::TObjectAppearanceInstance>>
{
    Q_OBJECT

public:
    using TObjectPointer = std::shared_ptr<zarno::appearances::TObjectAppearanceInstance>;

    TAppearanceInstanceListModel(
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions, int MinimumRowCount, bool AbbreviatedCountText);
    ~TAppearanceInstanceListModel() override;

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    QHash<int, QByteArray> roleNames() const override;
    // The same objects in the same order change nothing; otherwise rows are added or dropped at the end and every
    // kept row is reported changed.
    void setItems(const std::vector<TObjectPointer>& Items) override;
    QVariant itemData(const TObjectPointer& Item, int Role) const override;
    QVariant paddingRowData(int Role) const override;

    // Either storage may be empty; both loot-value and count roles are refreshed once.
    void connectToStorages(std::shared_ptr<zarno::cyclopedia::TItemPriceStorage> pItemPriceStorage,
        std::shared_ptr<zarno::container::TObjectCountStorage> pObjectCountStorage);
    void disconnectFromStorages();
    // The views drop and re-read every row.
    void setMinimumRowCount(int MinimumRowCount);
    int minimumRowCount() const { return m_MinimumRowCount; }
    // Advances expiring objects to the time; a changed remaining time is told for its row alone.
    void updateWithTimestamp(::shared::TMilliseconds Now);

public Q_SLOTS:
    void onItemPriceVisualizationChanged();
    void onObjectCountsChanged();

private:
    void refreshAllRows(const QVector<int>& Roles);

    ::shared::TQtConnectionManager m_OptionsConnections;
    ::shared::TQtConnectionManager m_StorageConnections;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    int m_MinimumRowCount = 0;
    bool m_AbbreviatedCountText = false;
    bool m_RowsWithdrawn = false;
    std::shared_ptr<zarno::cyclopedia::TItemPriceStorage> m_pItemPriceStorage;
    std::shared_ptr<zarno::container::TObjectCountStorage> m_pObjectCountStorage;
};

} // namespace zarno::gamewindow
