/*
 * Adds three named roles and an observable count to a generic list model, whose base class keeps
 * the rows.
 */
#pragma once

#include "gamewindow/login/WorldData.h"
#include "shared/models/TSimpleVectorAbstractListModel.h"

namespace zarno::gamewindow {

// The worlds of the last account-creation status reply; roles 257 "WorldName", 258 "Region", 259 "PvPType".
class WorldSelectionModel : public ::shared::TSimpleVectorAbstractListModel<WorldData>
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)

public:
    // Starts just above Qt::UserRole (256), beyond the range Qt keeps for its own roles. The order
    // fixes the numbers, so a role put in the middle would shift those after it.
    enum ERole { WorldNameRole = Qt::UserRole + 1, RegionRole, PvPTypeRole };

    explicit WorldSelectionModel(QObject* pParent = nullptr);
    ~WorldSelectionModel() override;

    int count() const { return rowCount(); }
    QHash<int, QByteArray> roleNames() const override;
    QVariant itemData(const WorldData& Item, int Role) const override;

Q_SIGNALS:
    void rowCountChanged();
};

} // namespace zarno::gamewindow
