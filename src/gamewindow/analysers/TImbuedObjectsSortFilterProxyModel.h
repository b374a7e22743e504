#pragma once

#include "gamewindow/analysers/TImbuedObjectsModel.h"

#include <QSortFilterProxyModel>

namespace zarno::gamewindow {

// The imbuement tracker's view of the imbued objects; it owns its source model, keeps the rows sorted on column 0
// ascending and sorts again whenever the rows change.
class TImbuedObjectsSortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit TImbuedObjectsSortFilterProxyModel(QObject* pParent = nullptr);
    ~TImbuedObjectsSortFilterProxyModel() override;

    TImbuedObjectsModel& imbuedObjectsModel() { return m_ImbuedObjectsModel; }

private:
    TImbuedObjectsModel m_ImbuedObjectsModel;
};

} // namespace zarno::gamewindow
