#pragma once

#include <QSortFilterProxyModel>

namespace zarno::gamewindow {

namespace friendsbadges {
class TAccountBadgesModel;
}

// The badges page's filter over its own badge model, which it owns; rows keep the storage's order.
class TAccountBadgesSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    // Numbered as the page's badge filter.
    enum EFilter { ShowAll = 0, ShowLocked = 1, ShowUnlocked = 2, ShowPublic = 3, ShowHidden = 4 };

    explicit TAccountBadgesSortProxyModel(QObject* pParent = nullptr);
    ~TAccountBadgesSortProxyModel() override;

    friendsbadges::TAccountBadgesModel& badgesModel() { return *m_pModel; }
    int filter() const { return m_Filter; }
    // Stores the filter; the caller invalidates.
    void setFilter(int Filter) { m_Filter = Filter; }

    using QSortFilterProxyModel::invalidateFilter;

protected:
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;

private:
    friendsbadges::TAccountBadgesModel* m_pModel = nullptr;
    int m_Filter = ShowAll;
};

} // namespace zarno::gamewindow
