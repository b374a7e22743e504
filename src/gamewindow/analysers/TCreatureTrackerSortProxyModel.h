#pragma once

#include "gamewindow/analysers/TCreatureTrackerModel.h"

#include <QSortFilterProxyModel>

namespace zarno::gamewindow {

// The sorted view of the creature tracker's rows; it owns its source model and sorts on column 0.
class TCreatureTrackerSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit TCreatureTrackerSortProxyModel(QObject* pParent = nullptr);
    ~TCreatureTrackerSortProxyModel() override;

    TCreatureTrackerModel& creatureTrackerModel() { return m_CreatureTrackerModel; }

private:
    TCreatureTrackerModel m_CreatureTrackerModel;
};

} // namespace zarno::gamewindow
