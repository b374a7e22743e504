/*
 * Holds one battle list's settings as a plain value that TSidebarOptions keeps under a
 * TBattleListID and compares to detect changes.
 */
#pragma once

#include "config/widgets/EBattleListWidgetSortKey.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <tuple>

namespace zarno::config {

// One battle list widget.
struct TBattleListOptions
{
    int32_t contentHeight = 38;
    bool contentMaximized = true;
    bool showFilters = false;
    // TSidebarOptions normalises this flag and isPrimary across its lists: of several carrying the
    // same flag, the first one visited keeps it.
    bool isPartyView = false;
    bool isPrimary = false;
    QString name;
    // EBattleListWidgetSortKey values, the first deciding first.
    QList<int> battleListSortOrder { 0 };
    QList<int> battleListFilters;

    // The picked criterion decides, age ascending breaks ties.
    void selectSortCriterion(EBattleListWidgetSortKey Criterion)
    {
        // Replaces the whole order with two entries; picking byAgeAscending itself stores that
        // value twice.
        battleListSortOrder = { int(Criterion), int(EBattleListWidgetSortKey::byAgeAscending) };
    }

    bool operator==(const TBattleListOptions& Other) const
    {
        // A field left out of both ties would let its changes go unnoticed by the setters.
        return std::tie(contentHeight, contentMaximized, showFilters, isPartyView, isPrimary, name, battleListSortOrder,
                   battleListFilters)
            == std::tie(Other.contentHeight, Other.contentMaximized, Other.showFilters, Other.isPartyView,
                Other.isPrimary, Other.name, Other.battleListSortOrder, Other.battleListFilters);
    }
    bool operator!=(const TBattleListOptions& Other) const { return !(*this == Other); }
};

} // namespace zarno::config
