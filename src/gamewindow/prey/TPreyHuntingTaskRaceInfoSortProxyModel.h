#pragma once

#include "gamewindow/prey/TPreyHuntingTaskRaceInfoModel.h"

#include <QSortFilterProxyModel>

namespace zarno::gamewindow {

// A hunting-task slot's races as shown: the races that are an active prey first, then by name, narrowed to the
// names that contain the filter text (case ignored).
class TPreyHuntingTaskRaceInfoSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit TPreyHuntingTaskRaceInfoSortProxyModel(QObject* pParent = nullptr);
    ~TPreyHuntingTaskRaceInfoSortProxyModel() override;

    TPreyHuntingTaskRaceInfoModel& raceModel() { return m_Model; }
    const TPreyHuntingTaskRaceInfoModel& raceModel() const { return m_Model; }
    QString nameFilter() const { return m_NameFilter; }
    // Re-filters only when the text changes.
    void setNameFilter(const QString& Filter);

protected:
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;

private:
    TPreyHuntingTaskRaceInfoModel m_Model;
    QString m_NameFilter;
};

} // namespace zarno::gamewindow
