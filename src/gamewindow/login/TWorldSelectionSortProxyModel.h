#pragma once

#include "gamewindow/login/WorldSelectionModel.h"

#include <QModelIndex>
#include <QSortFilterProxyModel>
#include <QString>

namespace zarno::gamewindow {

// The account-creation worlds sorted by name (case-sensitive, equal names in reply order) and narrowed to one
// region and one PvP type; an empty filter lets every world through.
class TWorldSelectionSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString worldRegionFilter READ worldRegionFilter WRITE setWorldRegionFilter NOTIFY filterChanged)
    Q_PROPERTY(QString worldPvPTypeFilter READ worldPvPTypeFilter WRITE setWorldPvPTypeFilter NOTIFY filterChanged)

public:
    TWorldSelectionSortProxyModel();
    ~TWorldSelectionSortProxyModel() override;

    QString worldRegionFilter() const { return m_RegionFilter; }
    void setWorldRegionFilter(const QString& Filter);
    QString worldPvPTypeFilter() const { return m_PvPTypeFilter; }
    void setWorldPvPTypeFilter(const QString& Filter);

    Q_INVOKABLE QString worldName(QModelIndex index) const;
    Q_INVOKABLE void resetFilter();

    WorldSelectionModel& worldModel() { return m_WorldModel; }

Q_SIGNALS:
    void filterChanged();

protected:
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;

private:
    WorldSelectionModel m_WorldModel;
    QString m_RegionFilter;
    QString m_PvPTypeFilter;
};

} // namespace zarno::gamewindow
