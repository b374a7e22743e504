/*
 * Moves the storage through time by passing the clock values by hand, and checks how light and
 * time of day follow. A light set after the first one is only a target that update() approaches,
 * unless the transition time is 0. The order of setting and updating therefore decides what each
 * check sees.
 */
#include "worldmap/overlays/TAmbientLightStorage.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using zarno::worldmap::TAmbientLight;
using zarno::worldmap::TAmbientLightStorage;

TEST(AmbientLightStorage, ANewLightFadesInOneUnitPerTenthOfTheTransition)
{
    // 2550 spread over 255 intensity steps gives 10 per step, so at 1230 the intensity is 123.
    TAmbientLightStorage Storage(2550);
    Storage.setAmbientLight(TAmbientLight { 0, QColor(0, 0, 0) }); // the first applies at once
    Storage.update(0);
    Storage.setAmbientLight(TAmbientLight { 255, QColor(255, 100, 0) });
    EXPECT_EQ(Storage.currentAmbientLight().intensity, 0);
    for (qint64 Now = 10; Now <= 2550; Now += 10) {
        Storage.update(Now);
        ASSERT_EQ(Storage.currentAmbientLight().intensity, Now / 10);
    }
    EXPECT_EQ(Storage.currentAmbientLight().color, QColor(255, 100, 0)); // each channel stops at its target
}

TEST(AmbientLightStorage, StepsOnlyForTimeThatReallyPassed)
{
    TAmbientLightStorage Storage(2550);
    Storage.setAmbientLight(TAmbientLight { 0, QColor(0, 0, 0) });
    Storage.update(1000);
    Storage.setAmbientLight(TAmbientLight { 255, QColor(0, 0, 0) });
    Storage.update(500); // backwards: nothing
    EXPECT_EQ(Storage.currentAmbientLight().intensity, 0);
    // The jump of more than 99000 far exceeds 2550; the intensity must end on 255 and not run past
    // it.
    Storage.update(100000); // cut to the transition time
    EXPECT_EQ(Storage.currentAmbientLight().intensity, 255);
}

TEST(AmbientLightStorage, WithoutTransitionTimeEveryLightAppliesAtOnce)
{
    TAmbientLightStorage Storage(0);
    Storage.setAmbientLight(TAmbientLight { 10, QColor(1, 2, 3) });
    Storage.setAmbientLight(TAmbientLight { 200, QColor(4, 5, 6) });
    EXPECT_EQ(Storage.currentAmbientLight().intensity, 200);
    // With no transition time, later updates must leave the light where it is.
    Storage.update(1000);
    Storage.update(5000);
    EXPECT_EQ(Storage.currentAmbientLight().intensity, 200);
    EXPECT_EQ(Storage.currentAmbientLight().color, QColor(4, 5, 6));
}

TEST(AmbientLightStorage, EffectiveColourIsScaledByTheIntensity)
{
    TAmbientLightStorage Storage(2550);
    Storage.setAmbientLight(TAmbientLight { 128, QColor(255, 100, 0) });
    // Green is 100 * 128 / 255 = 50.2, cut to 50; alpha is not scaled.
    EXPECT_EQ(Storage.effectiveAmbientColor(), QColor(128, 50, 0, 255));
}

TEST(AmbientLightStorage, TimeOfDayRunsOnFromItsReference)
{
    TAmbientLightStorage Storage(2550);
    QSignalSpy Changed(&Storage, &TAmbientLightStorage::normalizedZarnoTimeOfDayWasChanged);
    Storage.update(50000);
    Storage.setNormalizedZarnoTimeOfDay(0.25f);
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_FLOAT_EQ(Storage.interpolatedZarnoTimeOfDay(), 0.25f);
    for (qint64 Now = 50100; Now <= 51000; Now += 100)
        Storage.update(Now);
    // Ten steps of 100 since the reference at 50000 make 1000, which moves the time of day on by
    // 1/3600.
    EXPECT_FLOAT_EQ(Storage.interpolatedZarnoTimeOfDay(), 0.25f + 1.0f / 3600.0f);
}
