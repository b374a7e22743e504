#pragma once

#include <QSortFilterProxyModel>

namespace zarno::gamewindow {

// Filters the outfits, mounts and summon skins of the character information. QML names the type and reads its enumerations.
class TOutfitMountSummonSkinsListDataModelSortFilterProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    enum EQmlOutfitMountTypeFilter {
        Outfits = 0,
        Mounts = 1,
        SummonSkins = 2,
    };
    Q_ENUM(EQmlOutfitMountTypeFilter)

    enum EQmlOutfitMountSourceFilter {
        All = 0,
        Standard = 1,
        Quest = 2,
        Store = 3,
    };
    Q_ENUM(EQmlOutfitMountSourceFilter)

    explicit TOutfitMountSummonSkinsListDataModelSortFilterProxy(QObject* pParent = nullptr);
    ~TOutfitMountSummonSkinsListDataModelSortFilterProxy() override;
};

} // namespace zarno::gamewindow
