/*
 * Hands the parent to Qt's proxy model and changes none of its behaviour here.
 */
#include "gamewindow/cyclopedia/TTitlesSortProxyModel.h"

namespace zarno::gamewindow {

TTitlesSortProxyModel::TTitlesSortProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
}

TTitlesSortProxyModel::~TTitlesSortProxyModel() = default;

} // namespace zarno::gamewindow
