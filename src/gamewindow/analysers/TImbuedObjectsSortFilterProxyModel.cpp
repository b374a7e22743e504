#include "gamewindow/analysers/TImbuedObjectsSortFilterProxyModel.h"

namespace zarno::gamewindow {

TImbuedObjectsSortFilterProxyModel::TImbuedObjectsSortFilterProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    setSourceModel(&m_ImbuedObjectsModel);
    setDynamicSortFilter(true);
    sort(0, Qt::AscendingOrder);
}

TImbuedObjectsSortFilterProxyModel::~TImbuedObjectsSortFilterProxyModel()
{
    // The source is a member and goes before the base: the proxy lets go of it first.
    setSourceModel(nullptr);
}

} // namespace zarno::gamewindow
