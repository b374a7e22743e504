/*
 * Pins down the variant that records a place in the cyclopedia: when two contexts are equal, which
 * index each kind has, and that asking for the wrong kind throws. The history of the dialog
 * depends on both, as it drops a repeat by equality and its tests tell entries apart by index.
 */
#include "gamewindow/cyclopedia/TCyclopediaDialogContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(CyclopediaContextTest, EqualityFollowsTheKindAndItsValues)
{
    using namespace zarno::gamewindow;
    const zarno::worldmap::TWorldMapSubfieldCoordinate Centre(3216, 3216, 7);
    // NaN compares unequal to itself, so a map context with such a scale differs even from an
    // identical copy.
    const float NaN = std::numeric_limits<float>::quiet_NaN();
    TCharacterInfoCyclopediaContext PageOne;
    PageOne.category = 3;
    TCharacterInfoCyclopediaContext PageTwo = PageOne;
    PageTwo.page = 2;
    TBosstiaryCyclopediaContext Bosses;
    TBosstiaryCyclopediaContext NoBanes;
    NoBanes.showBaneBosses = false;

    struct TCase
    {
        // Names the pair in the failure message, as all pairs share one assertion.
        const char* what;
        TCyclopediaDialogContext a;
        TCyclopediaDialogContext b;
        bool equal;
    };
    const TCase Cases[] = {
        { "map with a NaN scale", TMapInfoCyclopediaContext { Centre, NaN }, TMapInfoCyclopediaContext { Centre, NaN },
            false },
        { "map with one scale", TMapInfoCyclopediaContext { Centre, 2.0F }, TMapInfoCyclopediaContext { Centre, 2.0F },
            true },
        { "boss slots", TBossSlotsCyclopediaContext {}, TBossSlotsCyclopediaContext {}, true },
        { "character information pages", PageOne, PageTwo, false },
        { "bosstiary filter", Bosses, NoBanes, false },
        { "kinds differ", TBossSlotsCyclopediaContext {}, TCharacterInfoCyclopediaContext {}, false },
        { "bonus effects", TMonsterBonusEffectCyclopediaContext { 4, 2 }, TMonsterBonusEffectCyclopediaContext { 4, 2 },
            true },
    };
    for (const TCase& Case : Cases) {
        EXPECT_EQ(Case.a == Case.b, Case.equal) << Case.what;
    }
}

TEST(CyclopediaContextTest, TheKindIndexIsFixedAndAnotherKindIsRefused)
{
    using namespace zarno::gamewindow;
    // The order of the variant's alternatives fixes these numbers. Inserting a kind anywhere but
    // at the end shifts those after it, and the dialog's tests compare history entries with the
    // bare numbers.
    EXPECT_EQ(TCyclopediaDialogContext(TItemInfoCyclopediaContext {}).index(), 0u);
    EXPECT_EQ(TCyclopediaDialogContext(TMonsterInfoCyclopediaContext {}).index(), 1u);
    EXPECT_EQ(TCyclopediaDialogContext(TMonsterBonusEffectCyclopediaContext {}).index(), 2u);
    EXPECT_EQ(TCyclopediaDialogContext(TMapInfoCyclopediaContext {}).index(), 3u);
    EXPECT_EQ(TCyclopediaDialogContext(THousesInfoCyclopediaContext {}).index(), 4u);
    EXPECT_EQ(TCyclopediaDialogContext(TCharacterInfoCyclopediaContext {}).index(), 5u);
    EXPECT_EQ(TCyclopediaDialogContext(TBosstiaryCyclopediaContext {}).index(), 6u);
    EXPECT_EQ(TCyclopediaDialogContext(TBossSlotsCyclopediaContext {}).index(), 7u);

    const TCyclopediaDialogContext Houses = THousesInfoCyclopediaContext {};
    EXPECT_NO_THROW(requireCyclopediaContext<THousesInfoCyclopediaContext>(Houses));
    try {
        requireCyclopediaContext<TMonsterInfoCyclopediaContext>(Houses);
        // Reached when nothing was thrown. An exception of another type passes the handler below
        // and fails the test as well.
        FAIL() << "a houses context was taken for a bestiary context";
    } catch (const std::invalid_argument& Error) {
        EXPECT_STREQ(Error.what(), "Invalid cyclopedia context type.");
    }
}

} // namespace
