/*
 * Plain value types describing which filters an object-type list applies, with comparison so that
 * a holder can tell whether a new set differs from the current one. The options combine four
 * switches with three selections, each made of a kind, a number and a text. Everything starts
 * switched off, so default-constructed options narrow nothing.
 */
#pragma once

#include <QString>

namespace zarno::gamewindow {

// One selector of the object-type filters: kind 0 off, 1 "none" (objects without it), 2 "all", 3 the given value
// (or, for the trader, the NPC named by the text).
class TAppearanceTypeFilterSelection
{
public:
    static constexpr int Off = 0;
    static constexpr int None = 1;
    static constexpr int All = 2;
    static constexpr int One = 3;

    // Tells how to read the other two fields; they carry meaning only for One, yet are stored for
    // the other kinds too.
    int kind = Off;
    int value = 0;
    QString text;

    bool operator==(const TAppearanceTypeFilterSelection& Other) const
    {
        // Compares all three fields whatever the kind, so two selections that are both Off but
        // hold values 1 and 2 are unequal.
        return kind == Other.kind && value == Other.value && text == Other.text;
    }
    bool operator!=(const TAppearanceTypeFilterSelection& Other) const { return !(*this == Other); }
};

// What narrows an object-type list besides its name, category and displayed type.
class TAppearanceTypeFilterOptions
{
public:
    TAppearanceTypeFilterOptions() = default;
    TAppearanceTypeFilterOptions(bool FilterByLevel, bool FilterByVocation, bool OnlyOneHandWeapons,
        bool OnlyTwoHandWeapons, const TAppearanceTypeFilterSelection& Classification,
        const TAppearanceTypeFilterSelection& Tier)
        : filterByLevel(FilterByLevel)
        , filterByVocation(FilterByVocation)
        , onlyOneHandWeapons(OnlyOneHandWeapons)
        , onlyTwoHandWeapons(OnlyTwoHandWeapons)
        , classification(Classification)
        , tier(Tier)
    {
    }
    TAppearanceTypeFilterOptions(bool FilterByLevel, bool FilterByVocation, bool OnlyOneHandWeapons,
        bool OnlyTwoHandWeapons, const TAppearanceTypeFilterSelection& Classification,
        const TAppearanceTypeFilterSelection& Tier, const TAppearanceTypeFilterSelection& Trader)
        : TAppearanceTypeFilterOptions(
            FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons, Classification, Tier)
    {
        // Assigned in the body because a constructor that delegates to another cannot initialise
        // members in its own list.
        trader = Trader;
    }

    bool operator!=(const TAppearanceTypeFilterOptions& Other) const
    {
        // The one place that lists the fields, since equality is derived from it. A new field has
        // to be added here, or options differing only in that field would compare equal.
        return filterByLevel != Other.filterByLevel || filterByVocation != Other.filterByVocation
            || onlyOneHandWeapons != Other.onlyOneHandWeapons || onlyTwoHandWeapons != Other.onlyTwoHandWeapons
            || classification != Other.classification || tier != Other.tier || trader != Other.trader;
    }
    bool operator==(const TAppearanceTypeFilterOptions& Other) const { return !(*this != Other); }

    bool filterByLevel = false;
    bool filterByVocation = false;
    bool onlyOneHandWeapons = false;
    bool onlyTwoHandWeapons = false;
    TAppearanceTypeFilterSelection classification;
    TAppearanceTypeFilterSelection tier;
    // Stays Off when the six-argument constructor is used.
    TAppearanceTypeFilterSelection trader;
};

} // namespace zarno::gamewindow
