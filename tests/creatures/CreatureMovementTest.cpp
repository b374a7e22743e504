/*
 * Checks how a creature's walk is timed and drawn, from plain arithmetic up to the whole creature.
 * Speed constants and a beat give a step's duration, two coordinates give a direction, and a tween
 * turns a step and a timestamp into a draw field and a pixel offset. The creature tests join
 * these: setPosition and startStep run in the order under test, and a recording outfit shows what
 * reached the appearance. Times are passed in as plain millisecond numbers, so nothing here waits
 * on a clock.
 */
#include "appearances/TAppearanceType.h"
#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "creatures/MoveDirections.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "creatures/TCreatureMovementTween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

using zarno::creatures::TCreature;
using zarno::creatures::TCreatureMovementSpeedCalculator;
using zarno::creatures::TCreatureMovementTween;
using zarno::creatures::TCreatureStep;
using zarno::worldmap::TWorldMapCoordinate;
using zarno::worldmap::TWorldMapExtent;
using zarno::worldmap::TWorldMapSubfieldExtent;

namespace {

// Built on the first call and kept until the program ends, so the returned reference stays valid
// for the outfits constructed from it. The lambda allows several setup calls while the static
// itself is const.
const zarno::appearances::TAppearanceType& creatureMovementOutfitType()
{
    static const zarno::appearances::TAppearanceType Type = [] {
        zarno::appearances::TAppearanceType Outfit;
        Outfit.id = 128;
        Outfit.addFrameGroup(zarno::appearances::EFrameGroup::OBJECT_INITIAL, zarno::appearances::TAppearanceTypeSpritesInfo());
        return Outfit.completeFrameGroups();
    }();
    return Type;
}

// Records what the creature tells its outfit.
class TRecordingOutfit : public zarno::appearances::TOutfitAppearanceInstance
{
public:
    TRecordingOutfit()
        : TOutfitAppearanceInstance(creatureMovementOutfitType(), zarno::appearances::TAnimationInfo{})
    {
    }
    // Keeps the force flag, so the size of restarts counts the look changes and each value tells
    // whether the walk was to begin anew. The base method is not called, so the look goes no
    // further than this record.
    void setLook(quint8 IdleLook, quint8 MovingLook, quint8 PatternDepth, bool Force) override
    {
        restarts.push_back(Force);
        depth = PatternDepth;
    }
    // Stores the duration alone; the start time is left out.
    void setMovementProgress(const qint64& Duration, const qint64& Start) override { paces.push_back(Duration); }
    bool update(const qint64& Timestamp) override
    {
        lastUpdate = Timestamp;
        return false;
    }

    std::vector<bool> restarts;
    std::vector<qint64> paces;
    quint8 depth = 0;
    qint64 lastUpdate = -1;
};

// Builds a step for the tween tests without a creature in between. The direction comes in as an
// int and is cast, so the MOVE_DIRECTION constants can be passed as they are. State 1 is what a
// creature's tween reports once its move is confirmed.
TCreatureStep creatureMovementStep(qint64 Start, qint64 End, const TWorldMapCoordinate& Source, int Direction)
{
    TCreatureStep Step;
    Step.startTime = Start;
    Step.endTime = End;
    Step.source = Source;
    Step.moveDirection = static_cast<zarno::creatures::ECreatureMoveDirection>(Direction);
    Step.state = 1;
    return Step;
}

} // namespace

TEST(CreatureMovementSpeed, StepDurationsRoundUpToTheBeat)
{
    TCreatureMovementSpeedCalculator Calculator;
    // A factor of 0 removes the logarithm's share, so the speed is trunc(0 + 220 + 0.5) = 220
    // whatever the creature's own speed is. The offset of 1 still matters: at speed 0 it gives
    // ln(1) = 0, whereas ln(0) is minus infinity, and 0 times that is not a number.
    Calculator.setSpeedConstants(0.0, 1.0, 220.0);
    Calculator.setStepGranularity(50);
    TCreature Creature;
    EXPECT_EQ(Calculator.getMovementSpeed(0), 220);
    // floor(150 · 1000 / 220) = 681, and the next multiple of 50 is 700. A straight step gets the
    // same result from both methods.
    EXPECT_EQ(Calculator.getStepDuration(Creature, TWorldMapExtent(1, 0, 0), 150), 700);
    EXPECT_EQ(Calculator.getStepDurationWithDiagonalFactor(Creature, TWorldMapExtent(0, -1, 0), 150), 700);
    // floor(150 · 3 · 1000 / 220) = 2045, rounded up to 2050 on the diagonal only when the player asks for it.
    EXPECT_EQ(Calculator.getStepDuration(Creature, TWorldMapExtent(1, 1, 0), 150), 700);
    EXPECT_EQ(Calculator.getStepDurationWithDiagonalFactor(Creature, TWorldMapExtent(1, 1, 0), 150), 2050);
    // A beat of 1 leaves the 681 unrounded.
    Calculator.setStepGranularity(1);
    EXPECT_EQ(Calculator.getStepDuration(Creature, TWorldMapExtent(1, 0, 0), 150), 681);

    // The logarithmic formula itself: trunc(2 · ln(220 + 0) + 10 + 0.5).
    Calculator.setSpeedConstants(2.0, 0.0, 10.0);
    EXPECT_EQ(Calculator.getMovementSpeed(220), static_cast<qint32>(2.0 * std::log(220.0) + 10.5));

    // Caught by hand because the text counts as well as the type: it has to name the extent that
    // was refused.
    try {
        Calculator.getStepDuration(Creature, TWorldMapExtent(2, 0, 0), 150);
        ADD_FAILURE() << "a jump has no step duration";
    } catch (const std::invalid_argument& Error) {
        EXPECT_STREQ(Error.what(), "2,0,0 cannot be mapped to a single step!");
    }
}

// When the formula gives no finite, positive speed, the step lasts 0 ms. With c = 0.2 the speed is
// trunc(0.2 + 0.5) = 0, which could not serve as a divisor. The last row is the contrast: its
// speed is usable, and a granularity of 0 rounds like 1, which leaves 681.
TEST(CreatureMovementSpeed, WithoutAUsableSpeedTheStepIsImmediate)
{
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    const double Infinity = std::numeric_limits<double>::infinity();
    const struct
    {
        const char* name;
        double a, b, c;
        quint16 granularity;
        qint64 duration;
    } Cases[] = {
        { "no constants yet", 0.0, 0.0, 0.0, 1, 0 },
        { "speed rounds to 0", 0.0, 1.0, 0.2, 50, 0 },
        { "not a number", NaN, 1.0, 0.0, 50, 0 },
        { "infinite", 0.0, 1.0, Infinity, 50, 0 },
        { "logarithm of 0", 1.0, 0.0, 0.0, 50, 0 },
        { "no beat counts as 1 ms", 0.0, 1.0, 220.0, 0, 681 },
    };
    TCreature Creature;
    for (const auto& Case : Cases) {
        TCreatureMovementSpeedCalculator Calculator;
        Calculator.setSpeedConstants(Case.a, Case.b, Case.c);
        Calculator.setStepGranularity(Case.granularity);
        EXPECT_EQ(Calculator.getStepDuration(Creature, TWorldMapExtent(0, 1, 0), 150), Case.duration) << Case.name;
    }
}

// Single steps count clockwise from north, 0 to 7, and 8 means no horizontal change. Longer moves
// are jumps, 9 to 12 for north, east, south and west, where a sideways part wins: (103, 90) lies 3
// east and 10 north, yet gives 10. A change of floor makes even one field a jump, so (101, 100, 6)
// gives 10 and not 2.
TEST(CreatureMoveDirection, StepsJumpsAndStandingStill)
{
    const TWorldMapCoordinate From(100, 100, 7);
    const struct
    {
        TWorldMapCoordinate to;
        int direction;
    } Cases[] = {
        { { 100, 99, 7 }, 0 }, { { 101, 99, 7 }, 1 }, { { 101, 100, 7 }, 2 }, { { 101, 101, 7 }, 3 },
        { { 100, 101, 7 }, 4 }, { { 99, 101, 7 }, 5 }, { { 99, 100, 7 }, 6 }, { { 99, 99, 7 }, 7 },
        { { 100, 100, 7 }, 8 }, { { 100, 90, 7 }, 9 }, { { 103, 90, 7 }, 10 }, { { 100, 103, 7 }, 11 },
        { { 98, 110, 7 }, 12 }, { { 100, 100, 6 }, 8 }, { { 101, 100, 6 }, 10 },
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(zarno::creatures::getMoveDirection(From, Case.to), Case.direction) << testing::PrintToString(Case.to);
}

// A step that begins at the running step's destination, before that one ends, adds the undrawn
// rest to its own length. Starting at 700 of 1000 leaves 0.3, so the length is 1.3; starting at
// 200 leaves 0.8, which is cut to 0.5.
TEST(CreatureMovementTween, ChainedStepsCarryTheUndrawnRestAtMostHalfAField)
{
    const TWorldMapCoordinate Start(100, 100, 7);
    const struct
    {
        qint64 secondStart;
        TWorldMapCoordinate secondSource;
        double length;
    } Cases[] = {
        { 700, { 101, 100, 7 }, 1.3 }, // 70 % done
        { 200, { 101, 100, 7 }, 1.5 }, // 20 % done: capped
        { 700, { 105, 100, 7 }, 1.0 }, // not from the destination: no chain
        { 1200, { 101, 100, 7 }, 1.0 }, // the first is over
    };
    for (const auto& Case : Cases) {
        TCreatureMovementTween Tween;
        Tween.startStep(creatureMovementStep(0, 1000, Start, zarno::creatures::MOVE_DIRECTION_EAST));
        // In the rows that start before 1000 the tween was last updated at 0, so a length of 1.3
        // shows that the rest is measured at the new step's start, not at the last update.
        Tween.update(Case.secondStart < 1000 ? 0 : Case.secondStart);
        Tween.startStep(creatureMovementStep(
            Case.secondStart, Case.secondStart + 1000, Case.secondSource, zarno::creatures::MOVE_DIRECTION_EAST));
        EXPECT_NEAR(Tween.getStepLength(), Case.length, 1e-9) << Case.secondStart;
    }
}

TEST(CreatureMovementTween, TheDrawFieldSwitchesAtHalfwayWhileThePixelsRunOn)
{
    TCreatureMovementTween Tween;
    EXPECT_TRUE(Tween.isFinished());
    Tween.startStep(creatureMovementStep(0, 1000, { 100, 100, 7 }, zarno::creatures::MOVE_DIRECTION_EAST));
    EXPECT_EQ(Tween.getDestination(), TWorldMapCoordinate(101, 100, 7));

    Tween.update(490);
    EXPECT_FALSE(Tween.isPastHalfway());
    EXPECT_EQ(Tween.getFieldExtent(), TWorldMapExtent(-1, 0, 0)); // drawn from the source
    EXPECT_EQ(Tween.getOffset(), TWorldMapSubfieldExtent(16, 0, 0)); // 32 − trunc(32 · 0.51)
    // Halfway itself already counts as past. The remaining 32 · 0.5 = 16 pixels are now measured
    // back from the destination, hence the change of sign.
    Tween.update(500);
    EXPECT_TRUE(Tween.isPastHalfway());
    EXPECT_EQ(Tween.getFieldExtent(), TWorldMapExtent(0, 0, 0)); // drawn from the destination
    EXPECT_EQ(Tween.getOffset(), TWorldMapSubfieldExtent(-16, 0, 0));
    // Source field −32 + 16 and destination field −16 are the same pixel.

    EXPECT_TRUE(Tween.update(1000));
    EXPECT_EQ(Tween.getOffset(), TWorldMapSubfieldExtent(0, 0, 0));
}

// The pause runs from the end of one step to the start of the next, and the limit is inclusive:
// 1000 ms carries the walk on, 1001 ms restarts it.
TEST(Creature, AStepAfterMoreThanASecondOfRestRestartsTheWalk)
{
    const struct
    {
        qint64 pause;
        bool restart;
    } Cases[] = { { 1000, false }, { 1001, true } };
    for (const auto& Case : Cases) {
        const auto pCreature = TCreature::create(3);
        const auto pOutfit = std::make_shared<TRecordingOutfit>();
        pCreature->setOutfitInstance(pOutfit);
        // Standing on the destination before startStep is the order of a move that has already
        // been confirmed.
        pCreature->setPosition({ 101, 100, 7 });
        pCreature->startStep(0, 500, { 100, 100, 7 }, zarno::creatures::MOVE_DIRECTION_EAST, 0, 0);
        pCreature->animate(500);
        pCreature->setPosition({ 102, 100, 7 });
        // Drops the calls made up to here, so the one entry checked below belongs to the second
        // step.
        pOutfit->restarts.clear();
        const qint64 Start = 500 + Case.pause;
        pCreature->startStep(Start, Start + 500, { 101, 100, 7 }, zarno::creatures::MOVE_DIRECTION_EAST, 0, 0);
        ASSERT_EQ(pOutfit->restarts.size(), 1U);
        EXPECT_EQ(pOutfit->restarts.front(), Case.restart) << Case.pause;
        EXPECT_EQ(pOutfit->paces.back(), 500);
        EXPECT_EQ(pCreature->getLookDirection(), zarno::creatures::ECreatureLookDirection::EAST);
    }
}

TEST(Creature, AStepStartedAheadOfTheServerIsConfirmedWithoutRestartingIt)
{
    const auto pCreature = TCreature::create(3);
    const auto pOutfit = std::make_shared<TRecordingOutfit>();
    pCreature->setOutfitInstance(pOutfit);
    pCreature->setPosition({ 100, 100, 7 });
    // The client starts the step while the creature still stands on the source.
    pCreature->startStep(0, 500, { 100, 100, 7 }, zarno::creatures::MOVE_DIRECTION_SOUTH, 0, 0);
    EXPECT_EQ(pCreature->getMovementTween()->getState(), 0);
    EXPECT_TRUE(pCreature->isMoving());
    EXPECT_EQ(pCreature->getLookDirection(), zarno::creatures::ECreatureLookDirection::SOUTH);
    // The server's move arrives: the creature stands on the destination now.
    pCreature->setPosition({ 100, 101, 7 });
    // Counted after setPosition, so the comparison below covers startStep alone.
    const auto Restarts = pOutfit->restarts.size();
    // Source and direction match the running step, so this call confirms it: the state goes from 0
    // to 1, while the later start of 100 is dropped and 0 stays. Taking over the new time would
    // throw the drawn walk back.
    pCreature->startStep(100, 600, { 100, 100, 7 }, zarno::creatures::MOVE_DIRECTION_SOUTH, 0, 0);
    EXPECT_EQ(pCreature->getMovementTween()->getState(), 1);
    EXPECT_EQ(pCreature->getMovementTween()->getStartTime(), 0);
    EXPECT_EQ(pOutfit->restarts.size(), Restarts);
}

TEST(Creature, ChangingTheFloorEndsTheStepButTheSamePositionIsStillAnnounced)
{
    const auto pCreature = TCreature::create(3);
    int Announced = 0;
    QObject::connect(pCreature.get(), &TCreature::positionWasUpdated, [&](TWorldMapCoordinate) { ++Announced; });
    pCreature->setPosition({ 101, 100, 7 });
    pCreature->startStep(0, 500, { 100, 100, 7 }, zarno::creatures::MOVE_DIRECTION_EAST, 0, 0);
    EXPECT_TRUE(pCreature->isMoving());
    // Setting the present position again leaves the step running but still emits, which takes the
    // count from 2 to 3.
    pCreature->setPosition({ 101, 100, 7 });
    EXPECT_TRUE(pCreature->isMoving());
    EXPECT_EQ(Announced, 3); // the first from floor 0 to 7 counts twice
    pCreature->setPosition({ 101, 100, 6 });
    EXPECT_FALSE(pCreature->isMoving());
    EXPECT_EQ(Announced, 5); // the reset announces the old position, then the new one follows
    // With the step ended no pixel offset is left over, so the subfield position is exactly the
    // field times 32.
    EXPECT_EQ(pCreature->getSubfieldPosition(), zarno::worldmap::TWorldMapSubfieldCoordinate(101 * 32, 100 * 32, 6));
}
