#pragma once

#include <QSortFilterProxyModel>

namespace zarno::gamewindow {

class TFriendListModel;

// The friend list as the page shows it: names in case-blind order, filtered by friend group. Owns its source.
class TFriendListSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    // Numbered as the page's show filter.
    enum EGroupFilter { ShowAll = 0, ShowCloseFriends = 1, ShowFriends = 2, ShowContacts = 3 };

    explicit TFriendListSortProxyModel(QObject* pParent = nullptr);
    ~TFriendListSortProxyModel() override;

    TFriendListModel& friendListModel() { return *m_pModel; }
    int showFilter() const { return m_ShowFilter; }
    // Stores the filter; the caller invalidates.
    void setShowFilter(int Filter) { m_ShowFilter = Filter; }

    // Public for the page, which re-filters after replacing the rows.
    using QSortFilterProxyModel::invalidateFilter;

protected:
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;

private:
    TFriendListModel* m_pModel = nullptr;
    int m_ShowFilter = ShowAll;
};

} // namespace zarno::gamewindow
