#pragma once

#include "gamewindow/items/TTextualHighlight.h"

#include <QSortFilterProxyModel>

#include <memory>
#include <unordered_set>
#include <vector>

namespace zarno::gamewindow {

class TTextualHighlightsAbstractListModel;

// The auction's textual highlights by category: mode 0 shows the ones not picked yet, mode 1 the picked ones;
// both narrowed to rows whose category or text contains the filter text in any letter case.
class TTextualHighlightsSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString filterString READ filterString WRITE setFilterString NOTIFY filterStringChanged)

public:
    using TSelectedHighlights = std::unordered_set<quint32>;

    TTextualHighlightsSortProxyModel(int Mode, std::shared_ptr<TSelectedHighlights> pSelectedHighlights);
    ~TTextualHighlightsSortProxyModel() override;

    QString filterString() const { return m_FilterString; }
    void setFilterString(const QString& FilterString);

    // New rows start unfiltered.
    void loadRows(const std::vector<TTextualHighlight>& Rows);
    // After the selection changed.
    void refresh();
    TTextualHighlightsAbstractListModel* highlightsModel() const { return m_pSourceModel; }

Q_SIGNALS:
    void filterStringChanged();

protected:
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;

private:
    TTextualHighlightsAbstractListModel* m_pSourceModel = nullptr;
    int m_Mode = 0;
    QString m_FilterString;
    std::shared_ptr<TSelectedHighlights> m_pSelectedHighlights;
};

} // namespace zarno::gamewindow
