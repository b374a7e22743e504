#pragma once

#include "gamewindow/imbuing/TImbuedObjectsModel.h"

#include <QSortFilterProxyModel>

#include <memory>

namespace zarno::config {
class TSidebarOptions;
}

namespace zarno::gamewindow {

// The imbuement tracker's view of the imbued objects: it owns its source model and shows an object as soon as one
// of its imbuements falls into a time class that the tracker's options show. Sorted on column 0 without a display
// value, so the rows keep the server's order.
class TImbuedObjectsSortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit TImbuedObjectsSortFilterProxyModel(QObject* pParent = nullptr);
    ~TImbuedObjectsSortFilterProxyModel() override;

    TImbuedObjectsModel& imbuedObjectsModel() { return m_ImbuedObjectsModel; }
    // Empty options show every object that has an imbuement slot.
    void setSidebarOptions(std::shared_ptr<zarno::config::TSidebarOptions> pSidebarOptions);

public Q_SLOTS:
    void onOptionsChanged();

protected:
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;

private:
    TImbuedObjectsModel m_ImbuedObjectsModel;
    std::shared_ptr<zarno::config::TSidebarOptions> m_pSidebarOptions;
};

} // namespace zarno::gamewindow
