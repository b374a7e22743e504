/*
 * Checks how TEffectStorage limits, merges, expires, filters and removes what it holds. The
 * helpers build effects at exact pixel positions and numbers with a chosen start time, and the
 * tests read the result back through counts, lists and iterators. Time enters only as the start of
 * a number and the argument of update, so no test waits or depends on a clock. Each test builds
 * its own storage; the table of appearance types is the one thing they share.
 */
#include "appearances/TAppearanceType.h"
#include "appearances/instances/TEffectInstance.h"
#include "appearances/instances/TTutorialFieldEffectInstance.h"
#include "effects/TEffectStorage.h"
#include "effects/TNumericalEffect.h"

#include <gtest/gtest.h>

using zarno::effects::TEffectStorage;
using zarno::effects::TNumericalEffect;
using zarno::worldmap::TWorldMapCoordinate;
using zarno::worldmap::TWorldMapCuboid;

namespace {

// Builds the type for an id on first use and returns the same object afterwards. The reference
// stays valid while further ids are added, because the map is static and std::map does not move
// its elements on insertion.
const zarno::appearances::TAppearanceType& effectStorageTestType(quint16 Id)
{
    static std::map<quint16, zarno::appearances::TAppearanceType> Types;
    auto Found = Types.find(Id);
    if (Found == Types.end()) {
        zarno::appearances::TAppearanceType Type;
        Type.id = Id;
        Type.kind = zarno::appearances::EAppearanceKind::EFFECT;
        Type.addFrameGroup(zarno::appearances::EFrameGroup::OBJECT_INITIAL, zarno::appearances::TAppearanceTypeSpritesInfo());
        Found = Types.emplace(Id, Type.completeFrameGroups()).first;
    }
    return Found->second;
}

// An effect at a chosen pixel position that finishes when the test says so.
class TTestEffect : public zarno::appearances::TEffectInstance
{
public:
    // The base class gets the whole field, 32 pixels wide, while the exact pixel is kept here:
    // pixel 3616 gives field 113.
    TTestEffect(quint16 Id, const zarno::worldmap::TWorldMapSubfieldCoordinate& Pixel)
        : TEffectInstance(effectStorageTestType(Id), TWorldMapCoordinate(Pixel.x / 32, Pixel.y / 32, Pixel.z),
            zarno::appearances::TAnimationInfo{})
        , pixel(Pixel)
    {
    }
    zarno::worldmap::TWorldMapSubfieldCoordinate subfieldPosition() const override { return pixel; }
    bool isFinished() const override { return finished; }
    // Only records the time, so that a test can tell whether the storage reached this effect.
    // Finishing is controlled by the flag alone.
    bool update(const qint64& Timestamp) override
    {
        lastUpdate = Timestamp;
        return false;
    }

    zarno::worldmap::TWorldMapSubfieldCoordinate pixel;
    bool finished = false;
    // Stays at -1 until the first update.
    qint64 lastUpdate = -1;
};

std::shared_ptr<TTestEffect> effectAt(qint32 X, qint32 Y, qint32 Z, quint16 Id = 7)
{
    return std::make_shared<TTestEffect>(Id, zarno::worldmap::TWorldMapSubfieldCoordinate(X, Y, Z));
}

// The defaults put numbers on one field in one colour, so two calls with close start times are
// candidates for merging unless a test changes one of them.
std::shared_ptr<TNumericalEffect> number(qint64 Value, qint64 Start, const QColor& Color = Qt::red,
    const TWorldMapCoordinate& Field = TWorldMapCoordinate(100, 100, 7))
{
    return std::make_shared<TNumericalEffect>(Field, Value, Color, Start);
}

// Lists the values in the storage's own order, which the merge test relies on; a field without
// numbers gives an empty list.
std::vector<qint64> valuesAt(const TEffectStorage& Storage, const TWorldMapCoordinate& Field)
{
    std::vector<qint64> Values;
    for (auto It = Storage.getNumericalEffectsBegin(Field); It != Storage.getNumericalEffectsEnd(Field); ++It)
        Values.push_back((*It)->getValue());
    return Values;
}

} // namespace

TEST(EffectStorage, TheMaximumCountsEffectsAndNumbersAlike)
{
    TEffectStorage Storage(400);
    std::vector<std::shared_ptr<TTestEffect>> Effects;
    for (int Index = 0; Index < 399; ++Index) {
        Effects.push_back(effectAt(3200, 3200, 7));
        Storage.addEffect(Effects.back());
    }
    Storage.addNumericalEffect(number(5, 0));
    EXPECT_EQ(Storage.getTotalCount(), 400U);
    // Both additions must be dropped at 400 of 400. The number is blue so that it cannot merge
    // into the red one and would need a place of its own.
    Storage.addEffect(effectAt(3200, 3200, 7));
    Storage.addNumericalEffect(number(5, 0, Qt::blue));
    EXPECT_EQ(Storage.getEffectCount(), 399U);
    EXPECT_EQ(Storage.getNumericalEffectCount(), 1U);

    // A full storage still takes a number that merges into one it holds.
    Storage.addNumericalEffect(number(6, 50));
    EXPECT_EQ(valuesAt(Storage, { 100, 100, 7 }), std::vector<qint64> { 11 });

    // Removing the first effect must not make the pass skip the last one. Time 10 is far below the
    // numbers' display duration, so one place becomes free: 398 effects and one number leave room
    // for one more.
    Effects.front()->finished = true;
    Storage.update(10);
    EXPECT_EQ(Effects.back()->lastUpdate, 10);
    EXPECT_EQ(Storage.getEffectCount(), 398U);
    Storage.addEffect(effectAt(3200, 3200, 7));
    EXPECT_EQ(Storage.getEffectCount(), 399U);
}

TEST(EffectStorage, WithoutRoomNothingEntersButTheMarkerList)
{
    TEffectStorage Storage(0);
    Storage.addEffect(effectAt(0, 0, 7));
    Storage.addNumericalEffect(number(1, 0));
    const auto pMarker = std::make_shared<zarno::appearances::TTutorialFieldEffectInstance>(
        effectStorageTestType(56), TWorldMapCoordinate(10, 10, 7), 0, zarno::appearances::TAnimationInfo{});
    // The marker is refused as a counted effect but still remembered as a marker, which is why the
    // removal below can stop it.
    Storage.addTutorialMarkerEffect(pMarker);
    EXPECT_EQ(Storage.getTotalCount(), 0U);
    Storage.removeAllTutorialMarkerEffects();
    EXPECT_TRUE(pMarker->isStopped());
}

TEST(EffectStorage, RemovingAllTutorialMarkersTakesThemOutAtOnce)
{
    TEffectStorage Storage(10);
    const auto pMarker = std::make_shared<zarno::appearances::TTutorialFieldEffectInstance>(
        effectStorageTestType(56), TWorldMapCoordinate(10, 10, 7), 0, zarno::appearances::TAnimationInfo{});
    // Pixel 320 is field 10, the marker's own field, so the effect survives because it is no
    // marker and not because of where it lies.
    const auto pOther = effectAt(320, 320, 7);
    Storage.addTutorialMarkerEffect(pMarker);
    Storage.addEffect(pOther);
    Storage.removeAllTutorialMarkerEffects();
    EXPECT_EQ(Storage.getEffects(), std::vector<TEffectStorage::TEffectPointer> { pOther });
}

TEST(EffectStorage, NumbersMergeWithinTheMergeDurationOnlyOfOneColourAndField)
{
    const struct
    {
        const char* name;
        qint64 secondStart;
        QColor secondColor;
        TWorldMapCoordinate secondField;
        // Expected values on the first number's field, the newer number first. In the last case
        // the 20 lies on floor 6 and is therefore not listed.
        std::vector<qint64> values;
    } Cases[] = {
        { "99 ms apart", 1099, Qt::red, { 100, 100, 7 }, { 30 } },
        { "100 ms apart", 1100, Qt::red, { 100, 100, 7 }, { 20, 10 } },
        { "other colour", 1000, Qt::green, { 100, 100, 7 }, { 20, 10 } },
        { "other field", 1000, Qt::red, { 100, 100, 6 }, { 10 } },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.name);
        TEffectStorage Storage(400);
        // Starts at 1000, so a second start of 1099 is still inside the merge window and 1100 is
        // just outside it.
        Storage.addNumericalEffect(number(10, 1000));
        Storage.addNumericalEffect(number(20, Case.secondStart, Case.secondColor, Case.secondField));
        EXPECT_EQ(valuesAt(Storage, { 100, 100, 7 }), Case.values);
    }
}

TEST(EffectStorage, FinishedNumbersLeaveAndTakeTheirFieldWithThem)
{
    TEffectStorage Storage(400);
    Storage.addNumericalEffect(number(10, 1000));
    // Starts 500 ms later and so outlives the first number: at 2000 it has been shown for only 500
    // ms.
    Storage.addNumericalEffect(number(10, 1500, Qt::red, { 100, 100, 5 }));
    EXPECT_EQ(Storage.getNumericalEffectCoordinates(7, 7), (std::vector<TWorldMapCoordinate> { { 100, 100, 7 } }));
    // Both ends of the floor range are included.
    EXPECT_EQ(Storage.getNumericalEffectCoordinates(5, 7).size(), 2U);
    Storage.update(1999);
    EXPECT_TRUE(Storage.hasNumericalEffects({ 100, 100, 7 }));
    Storage.update(2000); // the display duration of 1000 ms is over
    EXPECT_FALSE(Storage.hasNumericalEffects({ 100, 100, 7 }));
    EXPECT_EQ(Storage.getNumericalEffectCount(), 1U);
    // Iterating over a field that has lost its last number must remain possible and yield nothing.
    EXPECT_EQ(Storage.getNumericalEffectsBegin({ 100, 100, 7 }), Storage.getNumericalEffectsEnd({ 100, 100, 7 }));
}

TEST(EffectStorage, EffectsAreKeptByTheFieldTheyProjectTo)
{
    TEffectStorage Storage(10);
    const TWorldMapCuboid Cuboid(95, 95, 5, 20, 15, 3); // (95, 95, 5) to (115, 110, 8)
    const auto pInside = effectAt(3200, 3232, 7); // projects to (102, 103)
    // On floor 7 the projection adds 2 to x and y. The upper bounds are exclusive, so 115 is
    // already outside although the effect's own field is inside.
    const auto pShiftedOut = effectAt(3616, 3232, 7); // own x 113, projected 115
    const auto pAbove = effectAt(3200, 3232, 4);
    Storage.addEffect(pInside);
    Storage.addEffect(pShiftedOut);
    Storage.addEffect(pAbove);
    EXPECT_EQ(Storage.getEffectsInCuboid(Cuboid), std::vector<TEffectStorage::TEffectPointer> { pInside });
    // Lies far outside the cuboid, yet must survive: the removal applies to graphical effects
    // only.
    Storage.addNumericalEffect(number(1, 0, Qt::red, { 500, 500, 7 }));
    Storage.removeEffectsOutside(Cuboid);
    EXPECT_EQ(Storage.getEffects(), std::vector<TEffectStorage::TEffectPointer> { pInside });
    EXPECT_EQ(Storage.getNumericalEffectCount(), 1U);
}

TEST(EffectStorage, RemovingAGraphicalEffectNeedsTypeAndPixelPosition)
{
    TEffectStorage Storage(10);
    const auto pLow = effectAt(3200, 3200, 7, 7);
    const auto pRaised = effectAt(3192, 3192, 7, 7); // the same field, 8 pixels higher
    const auto pOtherType = effectAt(3200, 3200, 7, 8);
    for (const auto& pEffect : { pLow, pRaised, pOtherType })
        Storage.addEffect(pEffect);
    // Type and x, y match the first effect, but the floor differs, so nothing may go.
    Storage.removeGraphicalEffect(7, { 3200, 3200, 6 });
    EXPECT_EQ(Storage.getEffectCount(), 3U);
    Storage.removeGraphicalEffect(7, { 3200, 3200, 7 });
    // One survivor shares only the type and the other only the position; the remaining effects
    // keep their order.
    EXPECT_EQ(Storage.getEffects(), (std::vector<TEffectStorage::TEffectPointer> { pRaised, pOtherType }));
}
