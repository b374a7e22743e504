#pragma once

#include "gamewindow/analysers/TCreatureTrackerModel.h"

#include <QSortFilterProxyModel>

namespace zarno::gamewindow {

// The creature tracker's display order; it owns its source model. Criterion 0 sorts by lower-case name, 1 by the
// completed fraction and 2 by the remaining kills, the last two falling back to the name ascending whatever the order.
class TCreatureTrackerSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    enum ESortCriterion { SortByName = 0, SortByCompletion = 1, SortByRemaining = 2 };
    enum ESortOrder { SortAscending = 0, SortDescending = 1 };

    explicit TCreatureTrackerSortProxyModel(QObject* pParent = nullptr);
    ~TCreatureTrackerSortProxyModel() override;

    TCreatureTrackerModel& creatureTrackerModel() { return m_CreatureTrackerModel; }

    qint32 sortCriterion() const { return m_SortCriterion; }
    qint32 sortOrder() const { return m_SortOrder; }
    // Each sorts anew only when the value changed; true then.
    bool setSortCriterion(qint32 Criterion);
    bool setSortOrder(qint32 Order);

protected:
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;

private:
    TCreatureTrackerModel m_CreatureTrackerModel;
    qint32 m_SortCriterion = SortByName;
    qint32 m_SortOrder = SortAscending;
};

} // namespace zarno::gamewindow
