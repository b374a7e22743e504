#pragma once

#include <QSortFilterProxyModel>

namespace zarno::gamewindow {

// The party hunt members sorted by name, ignoring case; nothing is filtered out.
class TPartyHuntMembersListModelSortFilterProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit TPartyHuntMembersListModelSortFilterProxy(QAbstractItemModel* pSourceModel);
    ~TPartyHuntMembersListModelSortFilterProxy() override;

protected:
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;
};

} // namespace zarno::gamewindow
