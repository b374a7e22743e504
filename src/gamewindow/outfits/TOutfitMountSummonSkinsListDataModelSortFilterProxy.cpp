#include "gamewindow/outfits/TOutfitMountSummonSkinsListDataModelSortFilterProxy.h"

namespace zarno::gamewindow {

TOutfitMountSummonSkinsListDataModelSortFilterProxy::TOutfitMountSummonSkinsListDataModelSortFilterProxy(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
}

TOutfitMountSummonSkinsListDataModelSortFilterProxy::~TOutfitMountSummonSkinsListDataModelSortFilterProxy() = default;

} // namespace zarno::gamewindow
