#pragma once

#include "shared/geometry/TWorldMapSubfieldCoordinate.h"

#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <stdexcept>
#include <variant>

namespace zarno::gamewindow {

// What a cyclopedia tab shows, kept in the dialog's back history and handed back to the tab of its kind. Each kind is
// a plain value; the order of the kinds in the variant is fixed because the history relies on the index.

struct TItemInfoCyclopediaContext
{
    // -1 while the list is filtered by name.
    qint32 categoryId = -1;
    QString nameFilter;
    bool filterByLevel = false;
    bool filterByVocation = false;
    bool onlyOneHandedWeapons = false;
    bool onlyTwoHandedWeapons = false;
    // 0 for none.
    quint16 selectedObjectType = 0;

    bool operator==(const TItemInfoCyclopediaContext& Other) const
    {
        return categoryId == Other.categoryId && nameFilter == Other.nameFilter
            && filterByLevel == Other.filterByLevel && filterByVocation == Other.filterByVocation
            && onlyOneHandedWeapons == Other.onlyOneHandedWeapons && onlyTwoHandedWeapons == Other.onlyTwoHandedWeapons
            && selectedObjectType == Other.selectedObjectType;
    }
};

struct TMonsterInfoCyclopediaContext
{
    // 0 classification overview, 1 race list, 2 single race.
    qint32 dialogState = 0;
    qint32 classificationPage = 0;
    QString classificationId;
    QString searchText;
    qint32 raceListPage = 0;
    quint16 monsterRaceId = 0;

    bool operator==(const TMonsterInfoCyclopediaContext& Other) const
    {
        return dialogState == Other.dialogState && classificationPage == Other.classificationPage
            && classificationId == Other.classificationId && searchText == Other.searchText
            && raceListPage == Other.raceListPage && monsterRaceId == Other.monsterRaceId;
    }
};

struct TMonsterBonusEffectCyclopediaContext
{
    // 255 for none.
    quint8 selectedBonusEffectId = 255;
    qint32 temporarySelectedMonsterIndex = 0;

    bool operator==(const TMonsterBonusEffectCyclopediaContext& Other) const
    {
        return selectedBonusEffectId == Other.selectedBonusEffectId
            && temporarySelectedMonsterIndex == Other.temporarySelectedMonsterIndex;
    }
};

struct TMapInfoCyclopediaContext
{
    zarno::worldmap::TWorldMapSubfieldCoordinate centre;
    // 1.0 when the tab has no map view.
    float scaleFactor = 1.0F;

    // Float comparison on purpose: a NaN scale equals nothing, so such contexts all stay in the history.
    bool operator==(const TMapInfoCyclopediaContext& Other) const
    {
        return centre == Other.centre && scaleFactor == Other.scaleFactor;
    }
};

struct THousesInfoCyclopediaContext
{
    QString townFilter;
    qint32 stateFilter = 0;
    qint32 houseTypeFilter = 0;
    qint32 sortOrder = 0;
    quint32 selectedHouseId = 0;
    zarno::worldmap::TWorldMapSubfieldCoordinate centre;
    float zoom = 1.0F;

    bool operator==(const THousesInfoCyclopediaContext& Other) const
    {
        return townFilter == Other.townFilter && stateFilter == Other.stateFilter
            && houseTypeFilter == Other.houseTypeFilter && sortOrder == Other.sortOrder
            && selectedHouseId == Other.selectedHouseId && centre == Other.centre && zoom == Other.zoom;
    }
};

struct TCharacterInfoCyclopediaContext
{
    qint32 category = 0;
    // 1 for categories without pages.
    qint32 page = 1;

    bool operator==(const TCharacterInfoCyclopediaContext& Other) const
    {
        return category == Other.category && page == Other.page;
    }
};

struct TBosstiaryCyclopediaContext
{
    // The bosstiary's filter: the search text and its eight show switches.
    QString searchString;
    bool showBaneBosses = true;
    bool showArchfoeBosses = true;
    bool showNemesisBosses = true;
    bool showNoKillBosses = true;
    bool showFewKillsBosses = true;
    bool showProwessBosses = true;
    bool showExpertiseBosses = true;
    bool showMasteryBosses = true;
    quint16 currentPage = 0;
    quint8 pageSize = 0;

    bool operator==(const TBosstiaryCyclopediaContext& Other) const
    {
        return searchString == Other.searchString && showBaneBosses == Other.showBaneBosses
            && showArchfoeBosses == Other.showArchfoeBosses && showNemesisBosses == Other.showNemesisBosses
            && showNoKillBosses == Other.showNoKillBosses && showFewKillsBosses == Other.showFewKillsBosses
            && showProwessBosses == Other.showProwessBosses && showExpertiseBosses == Other.showExpertiseBosses
            && showMasteryBosses == Other.showMasteryBosses && currentPage == Other.currentPage
            && pageSize == Other.pageSize;
    }
};

struct TBossSlotsCyclopediaContext
{
    bool operator==(const TBossSlotsCyclopediaContext&) const { return true; }
};

// Two contexts are equal when they hold the same kind and that kind's values are equal.
using TCyclopediaDialogContext = std::variant<TItemInfoCyclopediaContext, TMonsterInfoCyclopediaContext,
    TMonsterBonusEffectCyclopediaContext, TMapInfoCyclopediaContext, THousesInfoCyclopediaContext,
    TCharacterInfoCyclopediaContext, TBosstiaryCyclopediaContext, TBossSlotsCyclopediaContext>;

// The context's kind, or std::invalid_argument "Invalid cyclopedia context type." for a context of another tab.
template <typename TKind> const TKind& requireCyclopediaContext(const TCyclopediaDialogContext& CyclopediaContext)
{
    const TKind* pKind = std::get_if<TKind>(&CyclopediaContext);
    if (pKind == nullptr) {
        throw std::invalid_argument("Invalid cyclopedia context type.");
    }
    return *pKind;
}

} // namespace zarno::gamewindow

Q_DECLARE_METATYPE(zarno::gamewindow::TCyclopediaDialogContext)
