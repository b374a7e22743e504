#pragma once

#include "gamewindow/analysers/TBossTrackerModel.h"

#include <QSortFilterProxyModel>

namespace zarno::gamewindow {

// The boss cooldowns in the widget's order: by remaining cooldown (bosses ready to fight first) or by name, always
// ascending, narrowed to names containing the filter text.
class TBossTrackerSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    // Numbered as the widget's saved options number them.
    enum EBossTrackerSortKey
    {
        RemainingCooldown = 0,
        Name = 1,
    };
    Q_ENUM(EBossTrackerSortKey)

    explicit TBossTrackerSortProxyModel(QObject* pParent = nullptr);
    ~TBossTrackerSortProxyModel() override;

    TBossTrackerModel& bossTrackerModel() { return m_BossTrackerModel; }

    EBossTrackerSortKey sortKey() const { return m_SortKey; }
    // Sorts anew only when the key changed; true then.
    bool setSortKey(EBossTrackerSortKey SortKey);
    const QString& nameFilter() const { return m_NameFilter; }
    // Filters anew only when the text changed; true then.
    bool setNameFilter(const QString& NameFilter);

protected:
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;

private:
    TBossTrackerModel m_BossTrackerModel;
    EBossTrackerSortKey m_SortKey = RemainingCooldown;
    Qt::SortOrder m_SortOrder = Qt::AscendingOrder;
    QString m_NameFilter;
};

} // namespace zarno::gamewindow
