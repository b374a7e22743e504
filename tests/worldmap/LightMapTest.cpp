/*
 * Pins down the light grid behind the world map: how lamps brighten fields, how base colours and
 * cloud shading set the starting brightness, and how the finished grid is dimmed and turned into
 * an image. Each test builds its own maps, so no state passes between tests. Lights are placed in
 * subfields, 32 to a field, while colours are read back by field. The lamp tests rest on one
 * formula: strength is (32 * intensity - distance) / 160, with nothing below 0.
 */
#include "worldmap/overlays/TAmbientLight.h"
#include "worldmap/overlays/TLightMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using zarno::worldmap::TAmbientLight;
using zarno::worldmap::TCacheableWorldMapFunction;
using zarno::worldmap::TLightMap;
using zarno::worldmap::TWorldMapCoordinate;
using zarno::worldmap::TWorldMapSubfieldCoordinate;

namespace {

// A 10 x 10 map of floor 7 at (100, 200) without minimum light or shadows; covered fields start black.
TLightMap darkLightMap(float DimmingFactor = 0.5F)
{
    return TLightMap(
        TWorldMapCoordinate(100, 200, 7), 10, 10, 0.0F, DimmingFactor, 1.0F, 1.0F, QColor(Qt::black), false, 0);
}

const TCacheableWorldMapFunction EverywhereGround = [](const TWorldMapCoordinate&) { return true; };

TAmbientLight whiteLight(quint8 Intensity)
{
    TAmbientLight Light;
    Light.intensity = Intensity;
    Light.color = QColor(Qt::white);
    return Light;
}

} // namespace

// Intensity 5 reaches 5 * 32 = 160 subfields. One field to the right the distance is 32, which
// gives (160 - 32) / 160 = 0.8; five fields away it is 160 and nothing is left.
TEST(LightMap, StrengthFallsByAFifthPerFieldFromTheLight)
{
    TLightMap Map = darkLightMap();
    Map.addLightSource(TWorldMapSubfieldCoordinate(32 * 102, 32 * 203, 7), whiteLight(5), EverywhereGround);
    struct Case
    {
        qint32 x;
        double strength;
    };
    for (const Case& Each :
        { Case { 102, 1.0 }, Case { 103, 0.8 }, Case { 104, 0.6 }, Case { 106, 0.2 }, Case { 107, 0.0 } })
        EXPECT_NEAR(Map.colorAt(TWorldMapCoordinate(Each.x, 203, 7)).redF(), Each.strength, 0.001) << Each.x;
    // The distance counts in both directions.
    EXPECT_NEAR(Map.colorAt(TWorldMapCoordinate(103, 204, 7)).greenF(), (160 - std::sqrt(2048.0)) / 160, 0.001);
    EXPECT_EQ(Map.colorAt(TWorldMapCoordinate(102, 198 + 10, 7)), QColor(Qt::black));
}

// A field's colour is taken at its top-left corner. From the middle of (102, 203) the four nearest
// corners are each sqrt(16 * 16 + 16 * 16) = 22.6 subfields away, giving (32 - 22.6) / 160 =
// 0.059. The next corners lie more than 48 away, beyond the reach of 32.
TEST(LightMap, ALightInTheMiddleOfAFieldLightsTheFourCornersAlike)
{
    TLightMap Map = darkLightMap();
    Map.addLightSource(TWorldMapSubfieldCoordinate(32 * 102 + 16, 32 * 203 + 16, 7), whiteLight(1), EverywhereGround);
    const double Expected = (32 - std::sqrt(512.0)) / 160;
    // Collecting the lit fields makes the comparison below fail for a missing field as well as for
    // an extra one.
    std::set<std::pair<qint32, qint32>> Lit;
    for (qint32 X = 100; X < 110; ++X)
        for (qint32 Y = 200; Y < 210; ++Y)
            if (Map.colorAt(TWorldMapCoordinate(X, Y, 7)).redF() > 0) {
                Lit.insert({ X, Y });
                EXPECT_NEAR(Map.colorAt(TWorldMapCoordinate(X, Y, 7)).redF(), Expected, 0.001);
            }
    EXPECT_EQ(Lit, (std::set<std::pair<qint32, qint32>> { { 102, 203 }, { 103, 203 }, { 102, 204 }, { 103, 204 } }));
}

TEST(LightMap, LightOnAFieldWithoutGroundIsDimmedAndColoursMergeByChannel)
{
    TLightMap Map = darkLightMap(0.5F);
    const TCacheableWorldMapFunction GroundOnlyAt102 = [](const TWorldMapCoordinate& Field) { return Field.x == 102; };
    TAmbientLight Red;
    Red.intensity = 5;
    Red.color = QColor(255, 0, 0);
    Map.addLightSource(TWorldMapSubfieldCoordinate(32 * 102, 32 * 203, 7), Red, GroundOnlyAt102);
    EXPECT_NEAR(Map.colorAt(TWorldMapCoordinate(102, 203, 7)).redF(), 1.0, 0.001);
    // There is no ground here, so the strength of 0.8 is multiplied by the dimming factor 0.5.
    EXPECT_NEAR(Map.colorAt(TWorldMapCoordinate(103, 203, 7)).redF(), 0.4, 0.001);

    TAmbientLight Blue;
    Blue.intensity = 5;
    Blue.color = QColor(0, 0, 255);
    // This light finds ground at 103 and comes in undimmed. It carries no red, so the red of the
    // first light must stay at 0.4 while blue reaches 0.8.
    Map.addLightSource(TWorldMapSubfieldCoordinate(32 * 102, 32 * 203, 7), Blue, EverywhereGround);
    const QColor Merged = Map.colorAt(TWorldMapCoordinate(103, 203, 7));
    EXPECT_NEAR(Merged.redF(), 0.4, 0.001);
    EXPECT_NEAR(Merged.blueF(), 0.8, 0.001);

    // This field is seven fields from the lamps above and still black, so the check shows that
    // intensity 0 adds nothing even on its own field.
    Map.addLightSource(TWorldMapSubfieldCoordinate(32 * 109, 32 * 209, 7), whiteLight(0), EverywhereGround);
    EXPECT_EQ(Map.colorAt(TWorldMapCoordinate(109, 209, 7)), QColor(Qt::black));
}

// The grid cell of a field is its position plus its floor minus 7, the floor of this map.
// Comparing pointers proves that two coordinates share one cell, not just that two cells have
// equal colours.
TEST(LightMap, OtherFloorsAreSheared)
{
    TLightMap Map = darkLightMap();
    // Field (103, 204, 6) is drawn where (102, 203, 7) is; (101, 202, 8) likewise.
    EXPECT_EQ(Map.colorPointer(TWorldMapCoordinate(103, 204, 6)), Map.colorPointer(TWorldMapCoordinate(102, 203, 7)));
    EXPECT_EQ(Map.colorPointer(TWorldMapCoordinate(101, 202, 8)), Map.colorPointer(TWorldMapCoordinate(102, 203, 7)));
    // Shifted by one, this field falls on (99, 199), outside the grid, although its x and y alone
    // would lie inside.
    EXPECT_EQ(Map.colorPointer(TWorldMapCoordinate(100, 200, 6)), nullptr);

    // A light one floor up lands one field up-left on the grid; its ground test asks its own floor.
    std::set<TWorldMapCoordinate> Asked;
    const TCacheableWorldMapFunction Recording = [&Asked](const TWorldMapCoordinate& Field) {
        Asked.insert(Field);
        return true;
    };
    // Intensity 1 gives 32 / 160 = 0.2 on the field itself and 0 at a distance of 32, so the
    // ground test is asked about a single field.
    Map.addLightSource(TWorldMapSubfieldCoordinate(32 * 104, 32 * 205, 6), whiteLight(1), Recording);
    EXPECT_NEAR(Map.colorAt(TWorldMapCoordinate(103, 204, 7)).redF(), 0.2, 0.001);
    EXPECT_NEAR(Map.colorAt(TWorldMapCoordinate(104, 205, 6)).redF(), 0.2, 0.001);
    EXPECT_EQ(Asked, (std::set<TWorldMapCoordinate> { TWorldMapCoordinate(104, 205, 6) }));
}

// The grid covers x 100 to 109 and y 200 to 209, so 99, 110 and 210 are the first values beyond
// it. The answer differs by method, and colorPointer gives null, which a caller has to check for.
TEST(LightMap, OutsideTheGridColoursAreWhiteAndLightnessZero)
{
    TLightMap Map = darkLightMap();
    EXPECT_EQ(Map.colorAt(TWorldMapCoordinate(99, 200, 7)), QColor(Qt::white));
    EXPECT_EQ(Map.lightnessAt(TWorldMapCoordinate(110, 200, 7)), 0);
    EXPECT_EQ(Map.colorPointer(TWorldMapCoordinate(100, 210, 7)), nullptr);
    Map.setColorAt(TWorldMapCoordinate(99, 200, 7), QColor(Qt::red));
    EXPECT_EQ(Map.shadowAt(TWorldMapCoordinate(100, 200, 7)), 0.0F);
}

TEST(LightMap, BaseColoursLiftTheMinimumLightAndTintTheSkyAboveGround)
{
    const QColor Ambient(100, 50, 0);
    TLightMap Plain(TWorldMapCoordinate(0, 0, 7), 2, 2, 0.0F, 1.0F, 1.0F, 1.0F, Ambient, true, 0);
    EXPECT_EQ(Plain.baseColor(false), QColor(Qt::black));
    EXPECT_EQ(Plain.baseColor(true), Ambient);
    EXPECT_EQ(Plain.colorAt(TWorldMapCoordinate(0, 0, 7)), Ambient);

    // Minimum level 127 above ground: black gets (99, 99, 127); the ambient colour 127 * 155 / 255 = 77 more.
    TLightMap Lifted(TWorldMapCoordinate(0, 0, 7), 2, 2, 1.0F, 1.0F, 1.0F, 1.0F, Ambient, true, 0);
    EXPECT_EQ(Lifted.baseColor(false), QColor(99, 99, 127));
    // 155 is 255 less 100, the strongest channel of the ambient colour. That one share scales the
    // whole lift: 99 * 155 / 255 = 60 for red and green. Using each channel's own gap would add 79
    // to green instead.
    EXPECT_EQ(Lifted.baseColor(true), QColor(100 + 60, 50 + 60, 77));
    TLightMap Underground(TWorldMapCoordinate(0, 0, 9), 2, 2, 1.0F, 1.0F, 1.0F, 1.0F, Ambient, false, 0);
    EXPECT_EQ(Underground.baseColor(false), QColor(127, 127, 127));
    EXPECT_EQ(Underground.colorAt(TWorldMapCoordinate(1, 1, 9)), QColor(127, 127, 127));
}

TEST(LightMap, ShadowsDarkenOnlyTheOpenSkyAndStayWithinTheirFloor)
{
    const QColor Ambient(200, 200, 200);
    TLightMap NoShadows(TWorldMapCoordinate(0, 0, 7), 4, 4, 0.0F, 1.0F, 1.0F, 1.0F, Ambient, true, 0);
    EXPECT_EQ(NoShadows.shading(TWorldMapCoordinate(1, 1, 7), true), 1.0F);
    NoShadows.setBaseColorAt(TWorldMapCoordinate(1, 1, 7), true, true);
    EXPECT_EQ(NoShadows.colorAt(TWorldMapCoordinate(1, 1, 7)), Ambient);

    TLightMap Shadowed(TWorldMapCoordinate(0, 0, 7), 4, 4, 0.0F, 1.0F, 0.6F, 1.0F, Ambient, true, 123456789);
    for (qint32 X = 0; X < 4; ++X) {
        const float Shade = Shadowed.shading(TWorldMapCoordinate(X, 2, 7), true);
        EXPECT_GE(Shade, 0.6F);
        EXPECT_LE(Shade, 1.0F);
        Shadowed.setBaseColorAt(TWorldMapCoordinate(X, 2, 7), true, true);
        // The tolerance is finer than half an 8-bit step, about 0.002, so rounding the shaded
        // colour to whole bytes could fail here.
        EXPECT_NEAR(Shadowed.colorAt(TWorldMapCoordinate(X, 2, 7)).redF(), Ambient.redF() * double(Shade), 0.001);
        Shadowed.setBaseColorAt(TWorldMapCoordinate(X, 3, 7), false, true);
        EXPECT_EQ(Shadowed.colorAt(TWorldMapCoordinate(X, 3, 7)), QColor(Qt::black));
    }
    // Without the use of shadows the fixed shadow factor applies.
    EXPECT_FLOAT_EQ(Shadowed.shading(TWorldMapCoordinate(0, 0, 7), false), 0.6F);
}

// Over the whole time base of the waves and a wide area, the cloud shading lies between the shadow floor and 1 and
// uses that whole range: the positive half-waves leave the sky unshaded, the deepest troughs reach the floor.
TEST(LightMap, CloudShadowsSpanTheRangeFromTheShadowFloorToOne)
{
    constexpr qint64 TimeBase = 44655500;
    for (const float Floor : { 0.0F, 0.6F }) {
        // Lowest starts at the top and Highest at the bottom, so neither passes the checks after
        // the loops unless some sample really came to the other end.
        float Lowest = 1.0F;
        float Highest = 0.0F;
        // The step is 1116387 + 777 = 1117164, which gives 40 moments, the last at 43569396. With
        // 8 * 8 fields each, that makes 2560 samples for a shadow floor.
        for (qint64 Time = 0; Time < TimeBase; Time += TimeBase / 40 + 777) {
            const TLightMap Map(
                TWorldMapCoordinate(1000, 1000, 7), 24, 24, 0.0F, 1.0F, Floor, 1.0F, QColor(Qt::white), true, Time);
            for (qint32 Y = 1000; Y < 1024; Y += 3) {
                for (qint32 X = 1000; X < 1024; X += 3) {
                    const float Shade = Map.shading(TWorldMapCoordinate(X, Y, 7), true);
                    ASSERT_GE(Shade, Floor) << Time << " at " << X << ", " << Y;
                    ASSERT_LE(Shade, 1.0F) << Time << " at " << X << ", " << Y;
                    Lowest = std::min(Lowest, Shade);
                    Highest = std::max(Highest, Shade);
                }
            }
        }
        // Full light has to be met exactly, while the deepest trough is only sampled and may miss
        // the floor by up to 1e-4.
        EXPECT_EQ(Highest, 1.0F) << Floor;
        EXPECT_NEAR(Lowest, Floor, 1e-4) << Floor;
    }
}

TEST(LightMap, DimmingEdgesInterpolationAndImage)
{
    TLightMap Map(TWorldMapCoordinate(10, 10, 7), 3, 2, 0.0F, 0.5F, 1.0F, 1.0F, QColor(Qt::white), true, 0);
    Map.setColorAt(TWorldMapCoordinate(11, 10, 7), QColor(Qt::black));
    // Column 10 takes over column 11: black in row 10, white in row 11.
    Map.copySecondColumnToFirst();
    EXPECT_EQ(Map.colorAt(TWorldMapCoordinate(10, 10, 7)), QColor(Qt::black));
    EXPECT_EQ(Map.colorAt(TWorldMapCoordinate(10, 11, 7)), QColor(Qt::white));
    // Row 10 takes over row 11, which is white throughout. The black at (11, 10) is lost as well
    // and has to be set again below.
    Map.copySecondRowToFirst();
    EXPECT_EQ(Map.colorAt(TWorldMapCoordinate(10, 10, 7)), QColor(Qt::white));

    // Halfway between a white and a black field.
    Map.setColorAt(TWorldMapCoordinate(11, 10, 7), QColor(Qt::black));
    EXPECT_NEAR(Map.interpolatedLightness(TWorldMapSubfieldCoordinate(32 * 10 + 16, 32 * 10, 7)), 127.5F, 0.01F);
    EXPECT_EQ(Map.lightnessAt(TWorldMapCoordinate(10, 10, 7)), 255);

    // Each colour is multiplied by the factor 0.5, so white falls to one half and black stays
    // black.
    Map.applyDimming();
    EXPECT_NEAR(Map.colorAt(TWorldMapCoordinate(12, 11, 7)).redF(), 0.5, 0.01);
    // One pixel stands for one field, counted from the origin: pixel (1, 0) is field (11, 10) and
    // pixel (2, 1) is field (12, 11).
    const QImage Image = Map.toImage();
    EXPECT_EQ(Image.size(), QSize(3, 2));
    EXPECT_EQ(Image.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(Image.pixelColor(1, 0), QColor(Qt::black));
    EXPECT_NEAR(Image.pixelColor(2, 1).redF(), 0.5, 0.01);
}
