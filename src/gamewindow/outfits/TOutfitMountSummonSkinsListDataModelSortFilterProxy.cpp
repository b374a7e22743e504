/*
 * Narrows one list of outfits, mounts and summon skins to a kind and a source, and turns stored
 * palette indices into the colours of the kind shown. A filter setter stores its choice,
 * invalidates the proxy so that filterAcceptsRow judges the rows again, and then announces the
 * change. setSourceFilter depends on the current type filter, so the type has to be set first.
 */
#include "gamewindow/outfits/TOutfitMountSummonSkinsListDataModelSortFilterProxy.h"

#include "shared/text/ColorCodes.h"

namespace zarno::gamewindow {

TOutfitMountSummonSkinsListDataModelSortFilterProxy::TOutfitMountSummonSkinsListDataModelSortFilterProxy(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    setSourceModel(&m_Model);
}

TOutfitMountSummonSkinsListDataModelSortFilterProxy::~TOutfitMountSummonSkinsListDataModelSortFilterProxy()
{
    // m_Model is a member and dies before the QSortFilterProxyModel base, so the base is detached
    // from it first.
    setSourceModel(nullptr);
}

void TOutfitMountSummonSkinsListDataModelSortFilterProxy::setTypeFilter(EQmlOutfitMountTypeFilter Filter)
{
    if (Filter == m_TypeFilter) {
        return;
    }
    m_TypeFilter = Filter;
    // The new value is stored before this call, because filterAcceptsRow reads the member.
    invalidate();
    Q_EMIT typeFilterChanged();
}

void TOutfitMountSummonSkinsListDataModelSortFilterProxy::setSourceFilter(EQmlOutfitMountSourceFilter Filter)
{
    // With Mounts shown and Store chosen, a request for Standard leaves Store in place and emits
    // nothing.
    if (Filter == m_SourceFilter || (Filter == Standard && m_TypeFilter == Mounts)
        || (Filter == Store && m_TypeFilter == SummonSkins)) {
        return;
    }
    m_SourceFilter = Filter;
    invalidate();
    Q_EMIT sourceFilterChanged();
}

// Part indexes the four-entry arrays unchecked and must be 0 to 3.
QColor TOutfitMountSummonSkinsListDataModelSortFilterProxy::shownColor(std::size_t Part) const
{
    switch (m_TypeFilter) {
    case Outfits:
        return zarno::shared::createColorFromEightBitHSV(m_OutfitColors[Part]);
    case Mounts:
        return zarno::shared::createColorFromEightBitHSV(m_MountColors[Part]);
    default:
        return QColor(Qt::black);
    }
}

void TOutfitMountSummonSkinsListDataModelSortFilterProxy::setColorIndices(
    TColorIndices& Target, const TColorIndices& Colors)
{
    // A slot on headColorIndexChanged that reads the torso colour still gets the old one, as the
    // later entries are not yet written. The signals go out even when the values are equal.
    Target[0] = Colors[0];
    Q_EMIT headColorIndexChanged();
    Target[1] = Colors[1];
    Q_EMIT torsoColorIndexChanged();
    Target[2] = Colors[2];
    Q_EMIT legsColorIndexChanged();
    Target[3] = Colors[3];
    Q_EMIT detailColorIndexChanged();
}

bool TOutfitMountSummonSkinsListDataModelSortFilterProxy::filterAcceptsRow(
    int SourceRow, const QModelIndex& SourceParent) const
{
    if (sourceModel() == nullptr) {
        return false;
    }
    const QModelIndex Index = sourceModel()->index(SourceRow, 0, SourceParent);
    if (!Index.isValid()) {
        return false;
    }
    const int Source = Index.data(TOutfitsMountsSummonSkinsModel::SourceRole).toInt();
    bool SourceMatches = false;
    switch (m_SourceFilter) {
    case All:
        SourceMatches = true;
        break;
    case Standard:
        SourceMatches = Source == TOutfitsMountsSummonSkinsModel::Standard;
        break;
    case Quest:
        SourceMatches = Source == TOutfitsMountsSummonSkinsModel::Quest;
        break;
    case Store:
        SourceMatches = Source == TOutfitsMountsSummonSkinsModel::Store;
        break;
    }
    switch (m_TypeFilter) {
    case Outfits:
        return SourceMatches && Index.data(TOutfitsMountsSummonSkinsModel::IsOutfitRole).toBool();
    case Mounts:
        return SourceMatches && Index.data(TOutfitsMountsSummonSkinsModel::IsMountRole).toBool();
    case SummonSkins:
        return SourceMatches && Index.data(TOutfitsMountsSummonSkinsModel::IsSummonSkinRole).toBool();
    }
    // Reached only if the type filter holds a number outside its enumeration.
    return false;
}

} // namespace zarno::gamewindow
