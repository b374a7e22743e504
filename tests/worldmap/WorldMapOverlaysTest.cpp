/*
 * Tests two things drawn over the map: numbers attached to fields, and rectangles that have to be
 * moved off each other. The first group puts numbers into an effect storage and objects into a map
 * storage, then asks one provider, built on both, which numbers can be seen from a given floor.
 * The second group passes rectangles through a helper that calls the layout function and returns
 * the resulting corners. Its tests use no fixture, so no state passes between them.
 */
#include "support/TManualClock.h"
#include "TTestAppearanceTypes.h"

#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "effects/TEffectStorage.h"
#include "effects/TNumericalEffect.h"
#include "worldmap/overlays/TNumericalEffectRenderProvider.h"
#include "protocol/types/MapAreas.h"
#include "worldmap/overlays/SpeechBubbleLayout.h"
#include "shared/geometry/TWorldMapCuboid.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapStorage.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using zarno::effects::TNumericalEffect;
using zarno::worldmap::TSpeechBubbleLayoutArea;
using zarno::worldmap::TSpeechBubbleLayoutRecord;
using zarno::worldmap::TWorldMapCoordinate;
using zarno::worldmap::TWorldMapCuboid;

// The helpers write into the same two storages the provider was built on, so a test sets up its
// scene through them first and queries the provider afterwards.
class NumericalEffectOverlayTest : public ::testing::Test
{
protected:
    NumericalEffectOverlayTest() { pWorldMap->setStoredVolume(zarno::worldmap::mapAreaAround(Centre)); }

    void bankAt(const TWorldMapCoordinate& Coordinate)
    {
        pWorldMap->getOrCreateField(Coordinate)->setAppearanceInstances({ Types.ground(1) });
    }
    void plainObjectAt(const TWorldMapCoordinate& Coordinate)
    {
        pWorldMap->getOrCreateField(Coordinate)->setAppearanceInstances({ Types.bottom(2) });
    }
    void numberAt(const TWorldMapCoordinate& Coordinate, qint64 Value, const QColor& Color = Qt::red)
    {
        pEffects->addNumericalEffect(std::make_shared<TNumericalEffect>(Coordinate, Value, Color, 0));
    }
    // Reduces the provider's answer to one coordinate per field entry, in the provider's order, so
    // that a test can compare it with a plain list.
    std::vector<TWorldMapCoordinate> visibleFields(qint32 CurrentFloor) const
    {
        std::vector<TWorldMapCoordinate> Fields;
        for (const auto& Entry : Provider.visibleNumericalEffects(Volume, CurrentFloor)) {
            Fields.push_back(Entry.coordinate);
        }
        return Fields;
    }

    const TWorldMapCoordinate Centre { 1000, 1000, 7 };
    // Floors 5 to 7.
    const TWorldMapCuboid Volume { 990, 990, 5, 20, 20, 3 };
    testsupport::TTestAppearanceTypes Types;
    std::shared_ptr<zarno::worldmap::TWorldMapStorage> pWorldMap = std::make_shared<zarno::worldmap::TWorldMapStorage>(
        std::make_shared<zarno::creatures::TCreatureMovementSpeedCalculator>(),
        std::make_shared<testsupport::TManualClock>());
    std::shared_ptr<zarno::effects::TEffectStorage> pEffects = std::make_shared<zarno::effects::TEffectStorage>(100);
    // Has to stay below pEffects and pWorldMap: members are initialised in declaration order, and
    // this one is built from both pointers.
    zarno::effects::TNumericalEffectRenderProvider Provider { pEffects, pWorldMap };
};

TEST_F(NumericalEffectOverlayTest, FieldsBelowTheTopFloorAreHiddenByBanksOnTheDiagonalAbove)
{
    const TWorldMapCoordinate Low(1000, 1000, 7);
    numberAt(Low, 1);
    // Outside the volume's floors: never asked for.
    numberAt(TWorldMapCoordinate(1000, 1000, 8), 1);

    // A bank hides a field when it lies as many steps further in x and y as it lies floors higher.
    // From (1000, 1000, 7) that gives (1001, 1001, 6) and (1002, 1002, 5), while (1000, 1000, 6)
    // is off that diagonal.
    const struct
    {
        const char* name;
        std::function<void()> arrange;
        bool visibleFromAbove;
    } Rows[] = {
        { "nothing above", [] {}, true },
        { "a plain object on the diagonal does not hide", [&] { plainObjectAt({ 1001, 1001, 6 }); }, true },
        { "a bank straight above does not hide", [&] { bankAt({ 1000, 1000, 6 }); }, true },
        { "a bank one floor up on the diagonal", [&] { bankAt({ 1001, 1001, 6 }); }, false },
        { "a bank two floors up on the diagonal", [&] { bankAt({ 1002, 1002, 5 }); }, false },
    };
    for (const auto& Row : Rows) {
        // The rows share one map, so the three fields they may fill are emptied first; otherwise a
        // bank from an earlier row would still hide the number.
        for (const TWorldMapCoordinate& Above : { TWorldMapCoordinate(1001, 1001, 6), TWorldMapCoordinate(1000, 1000, 6),
                 TWorldMapCoordinate(1002, 1002, 5) }) {
            pWorldMap->setField(Above, nullptr);
        }
        Row.arrange();
        const std::vector<TWorldMapCoordinate> Expected
            = Row.visibleFromAbove ? std::vector<TWorldMapCoordinate> { Low } : std::vector<TWorldMapCoordinate> {};
        // Seen from floor 6 the number on floor 7 is one floor down, so the diagonal matters here.
        EXPECT_EQ(visibleFields(6), Expected) << Row.name;
        // On the current floor a field always shows.
        EXPECT_EQ(visibleFields(7), std::vector<TWorldMapCoordinate> { Low }) << Row.name;
    }
}

TEST_F(NumericalEffectOverlayTest, EntriesFollowTheStorage)
{
    const TWorldMapCoordinate Field(1003, 1004, 5);
    numberAt(Field, -5, Qt::red);
    // Too large for 32 bits, whose signed maximum is 2147483647, so a narrowing anywhere on the
    // way to the text would show.
    numberAt(Field, 1234567890123, Qt::blue);

    EXPECT_TRUE(Provider.numericalEffectsAt(TWorldMapCoordinate(1, 2, 3)).empty());
    const auto Entries = Provider.numericalEffectsAt(Field);
    // Stops the test on a wrong count, because the lines below index both entries.
    ASSERT_EQ(Entries.size(), 2u);
    // In the storage's order, whatever that is; the negative number keeps its sign.
    const auto Negative = Entries[0].text == "-5" ? Entries[0] : Entries[1];
    // Uses the same condition as the line above with the branches swapped, so the two picks are
    // never the same entry.
    const auto Large = Entries[0].text == "-5" ? Entries[1] : Entries[0];
    EXPECT_EQ(Negative.text, "-5");
    EXPECT_EQ(Negative.color, QColor(Qt::red));
    EXPECT_EQ(Negative.effectPercent, 0.0);
    EXPECT_EQ(Large.text, "1234567890123");
    EXPECT_EQ(Large.color, QColor(Qt::blue));

    // The top floor itself is always visible.
    bankAt({ 1004, 1005, 4 });
    // The bank at (1004, 1005, 4) is on the diagonal of (1003, 1004, 5), but the volume starts at
    // floor 5, so it hides nothing even when seen from floor 7.
    const auto Visible = Provider.visibleNumericalEffects(Volume, 7);
    ASSERT_EQ(Visible.size(), 1u);
    EXPECT_EQ(Visible[0].coordinate, Field);
    // Two numbers on one field come back as one visible field with two entries.
    EXPECT_EQ(Visible[0].entries.size(), 2u);
}

// Numbers the records 0, 1, 2 and so on, lets the layout move them in place and returns their top
// left corners in the order the records then have.
std::vector<QPointF> layout(const TSpeechBubbleLayoutArea& Area, std::vector<QRectF> Rectangles)
{
    std::vector<TSpeechBubbleLayoutRecord> Records;
    for (const QRectF& Rectangle : Rectangles) {
        Records.push_back({ static_cast<qint32>(Records.size()), Rectangle });
    }
    zarno::worldmap::layoutSpeechBubbles(Area, Records);
    std::vector<QPointF> Corners;
    for (const auto& Record : Records) {
        // Looks the original up by the record's index, so the size check does not depend on the
        // order of the records. A non-fatal check is needed here, as a fatal one cannot be used in
        // a function that returns a value.
        EXPECT_EQ(Record.rectangle.size(), Rectangles[static_cast<std::size_t>(Record.index)].size());
        Corners.push_back(Record.rectangle.topLeft());
    }
    return Corners;
}

TEST(SpeechBubbleLayoutTest, PlacesTable)
{
    const TSpeechBubbleLayoutArea Area { 400, 300 };
    // The clamped row follows from the area: 400 - 50 = 350 and 300 - 20 = 280. A bubble 500 wide
    // cannot fit into 400, so its x becomes 0 while its y stays 40.
    const struct
    {
        const char* name;
        std::vector<QRectF> rectangles;
        std::vector<QPointF> expected;
    } Rows[] = {
        { "apart: nothing moves", { { 10, 10, 50, 20 }, { 200, 100, 50, 20 } }, { { 10, 10 }, { 200, 100 } } },
        { "wider than the area: x = 0", { { 30, 40, 500, 20 } }, { { 0, 40 } } },
        { "past the right edge: clamped in", { { 380, 290, 50, 20 } }, { { 350, 280 } } },
    };
    for (const auto& Row : Rows) {
        EXPECT_EQ(layout(Area, Row.rectangles), Row.expected) << Row.name;
    }
}

TEST(SpeechBubbleLayoutTest, OverlappingBubblesSeparateInsideTheirRegions)
{
    const TSpeechBubbleLayoutArea Area { 400, 300 };
    // Two bubbles side by side, overlapping by 20 pixels: the left one goes left, the right one right.
    const auto Corners = layout(Area, { { 100, 100, 60, 20 }, { 140, 100, 60, 20 } });
    EXPECT_LT(Corners[0].x(), 100);
    EXPECT_GT(Corners[1].x(), 140);
    // The bubbles start at the same height and part sideways, so y must not change.
    EXPECT_EQ(Corners[0].y(), 100);
    EXPECT_EQ(Corners[1].y(), 100);
    // Regions: x from 70 to 130 and from 110 to 170; they stop once the overlap is gone.
    EXPECT_GE(Corners[0].x(), 70);
    EXPECT_LE(Corners[1].x(), 170);
    // Corners 60 apart just touch, as the bubbles are 60 wide; 62 leaves room for a gap of two
    // pixels and no more.
    EXPECT_LE(Corners[1].x() - Corners[0].x(), 62);

    // Pushed against the right edge its region is a single point: it stays while the other one moves.
    const auto Edge = layout(Area, { { 350, 100, 50, 20 }, { 330, 100, 50, 20 } });
    EXPECT_EQ(Edge[0], QPointF(350, 100));
    // The bubbles overlap from 350 to 380, and the first cannot go beyond x = 400 - 50 = 350, so
    // the second has to give way to the left.
    EXPECT_LT(Edge[1].x(), 330);
}

TEST(SpeechBubbleLayoutTest, CoincidentBubblesArePushedApart)
{
    // Equal rectangles give no direction to part in; the first record goes up and left, the second
    // down and right.
    const auto Corners = layout({ 400, 300 }, { { 100, 100, 40, 20 }, { 100, 100, 40, 20 } });
    EXPECT_LT(Corners[0].x(), 100);
    EXPECT_LT(Corners[0].y(), 100);
    EXPECT_GT(Corners[1].x(), 100);
    EXPECT_GT(Corners[1].y(), 100);
}

} // namespace
