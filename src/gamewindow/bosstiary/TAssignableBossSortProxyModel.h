#pragma once

#include "gamewindow/bosstiary/TAssignableBossModel.h"

#include <QSortFilterProxyModel>

namespace zarno::gamewindow {

// One boss slot's choice of bosses: sorted by exact name, narrowed to names containing the filter text in any case.
class TAssignableBossSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString nameFilter READ nameFilter WRITE setNameFilter NOTIFY filterChanged)
    Q_PROPERTY(int raceIDRoleEnumValue READ raceIDRoleEnumValue CONSTANT)

public:
    explicit TAssignableBossSortProxyModel(QObject* pParent = nullptr);
    ~TAssignableBossSortProxyModel() override;

    TAssignableBossModel& assignableBossModel() { return m_AssignableBossModel; }
    QString nameFilter() const { return m_NameFilter; }
    void setNameFilter(const QString& NameFilter);
    // The view finds a race among the rows through this role.
    int raceIDRoleEnumValue() const { return TAssignableBossModel::BossRaceIdRole; }

    Q_INVOKABLE void resetFilter();

Q_SIGNALS:
    void filterChanged();

protected:
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;

private:
    TAssignableBossModel m_AssignableBossModel;
    QString m_NameFilter;
};

} // namespace zarno::gamewindow
