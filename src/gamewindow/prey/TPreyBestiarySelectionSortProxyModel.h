#pragma once

#include "gamewindow/prey/TPreyBestiarySelectionModel.h"

#include <QSortFilterProxyModel>

namespace zarno::gamewindow {

// The bestiary selection as shown: races chosen in a hunting task first, then by name, narrowed to the names that
// contain the filter text (case ignored).
class TPreyBestiarySelectionSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit TPreyBestiarySelectionSortProxyModel(QObject* pParent = nullptr);
    ~TPreyBestiarySelectionSortProxyModel() override;

    TPreyBestiarySelectionModel& selectionModel() { return m_Model; }
    const TPreyBestiarySelectionModel& selectionModel() const { return m_Model; }
    QString nameFilter() const { return m_NameFilter; }
    // Re-filters only when the text changes.
    void setNameFilter(const QString& Filter);

protected:
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;

private:
    TPreyBestiarySelectionModel m_Model;
    QString m_NameFilter;
};

} // namespace zarno::gamewindow
