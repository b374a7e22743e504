#pragma once

#include "gamewindow/items/THighlightItem.h"
#include "trade/THighlightedObjectHash.h"

#include <QSortFilterProxyModel>

#include <memory>
#include <unordered_set>
#include <vector>

namespace zarno::gamewindow {

class TItemHighlightsAbstractListModel;

// The auction's item highlights by object type id: mode 0 shows the items not picked yet, mode 1 the picked ones;
// both narrowed to names that contain the filter text in any letter case.
class TItemHighlightsSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString filterString READ filterString WRITE setFilterString NOTIFY filterStringChanged)

public:
    using TSelectedItems = std::unordered_set<zarno::trade::THighlightedObject, zarno::trade::THighlightedObjectHash>;

    TItemHighlightsSortProxyModel(int Mode, std::shared_ptr<TSelectedItems> pSelectedItems);
    ~TItemHighlightsSortProxyModel() override;

    QString filterString() const { return m_FilterString; }
    void setFilterString(const QString& FilterString);

    // New rows start unfiltered.
    void loadRows(const std::vector<THighlightItem>& Rows);
    // After the selection changed.
    void refresh();
    TItemHighlightsAbstractListModel* itemsModel() const { return m_pSourceModel; }

Q_SIGNALS:
    void filterStringChanged();

protected:
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;

private:
    TItemHighlightsAbstractListModel* m_pSourceModel = nullptr;
    int m_Mode = 0;
    QString m_FilterString;
    std::shared_ptr<TSelectedItems> m_pSelectedItems;
};

} // namespace zarno::gamewindow
