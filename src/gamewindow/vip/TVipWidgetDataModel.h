#pragma once

#include "creatures/TVipData.h"
#include "creatures/TVipGroupEntry.h"
#include "protocol/types/EVipState.h"
#include "shared/TQtConnectionManager.h"

#include <QAbstractListModel>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace zarno::creatures {
class TVipStorage;
}

namespace zarno::gamewindow {

class TVipRenderInfo;

// The rows of the VIP list: one per VIP and group (a VIP without groups stands in the ungrouped section). Any
// change of the VIPs or groups rebuilds every row; state changes and highlights update rows in place.
class TVipWidgetDataModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum ERole {
        VipNameRole = Qt::UserRole + 1,
        VipStateRole,
        VipHighlightedRole,
        VipIconIdRole,
        GroupNameRole,
        // Read by the proxy only: the first row made for its VIP.
        FirstRowRole,
    };

    explicit TVipWidgetDataModel(QObject* pParent = nullptr);
    ~TVipWidgetDataModel() override;

    // May be empty: the list is then empty too.
    void setVipStorage(std::shared_ptr<zarno::creatures::TVipStorage> pVipStorage);
    const std::vector<std::shared_ptr<TVipRenderInfo>>& rows() const { return m_Rows; }

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

public Q_SLOTS:
    void onVipDataChangedOrAdded(zarno::creatures::TVipData VipData);
    void onVipStateChanged(zarno::creatures::TCharacterID CharacterID, zarno::creatures::EVipState State);
    void onVipRemoved(zarno::creatures::TCharacterID CharacterID);
    void onVipRenderInfoChanged(zarno::creatures::TCharacterID CharacterID);
    void onVipGroupDataChanged();

private:
    void rebuild();
    void appendRowsOfVip(const zarno::creatures::TVipData& VipData);
    std::shared_ptr<TVipRenderInfo> makeRow(const zarno::creatures::TVipData& VipData, const QString& GroupName,
        bool FirstRow);

    std::vector<std::shared_ptr<TVipRenderInfo>> m_Rows;
    std::shared_ptr<zarno::creatures::TVipStorage> m_pVipStorage;
    ::shared::TQtConnectionManager m_StorageConnections;
    std::map<uint8_t, zarno::creatures::TVipGroupEntry> m_Groups;
};

} // namespace zarno::gamewindow
