/*
 * Drives the intent handler through whole walks on a drawn map with a clock that moves only when
 * the test says so. An intent makes the handler emit send signals; the fixture notes each with its
 * time and queues its steps, and runUntil plays the server by applying those steps to the player's
 * creature before the handler ticks again. The confirmed position is thus what lets the handler go
 * on. Results are read from the recorded signals, the player's position, the status line and the
 * published actions.
 */
#include "TAsciiMapTileStorage.h"

#include "chat/overlaytexts/TTextStorage.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "creatures/TCreatureStorage.h"
#include "actionhandlers/movement/TMovementIntentDirection.h"
#include "actionhandlers/movement/TPlayerMovementIntentHandler.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/player/TGameActionCreature.h"
#include "gameactions/movement/TMovementIntentRotate.h"
#include "gameactions/movement/TMovementIntentStop.h"
#include "gameactions/movement/TMovementIntentTargetCoordinate.h"
#include "player/TPlayerData.h"
#include "player/TPlayerMovementIntentHandlerConfiguration.h"
#include "support/TManualClock.h"
#include "worldmap/TWorldMapStorage.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

using zarno::creatures::ECreatureMoveDirection;
using zarno::input::TPlayerMovementIntentHandler;
using zarno::worldmap::TWorldMapCoordinate;

namespace {

// Every step takes the time the test chose.
class TFixedStepSpeedCalculator : public zarno::creatures::TCreatureMovementSpeedCalculator
{
public:
    // Straight and diagonal steps both take the same fixed time here, so the expected times in the
    // tests need no account of ground or direction.
    qint64 getStepDuration(
        const zarno::creatures::TCreature&, const zarno::worldmap::TWorldMapExtent&, quint16) const override
    {
        return StepDuration;
    }
    qint64 getStepDurationWithDiagonalFactor(
        const zarno::creatures::TCreature&, const zarno::worldmap::TWorldMapExtent&, quint16) const override
    {
        return StepDuration;
    }
    // In milliseconds. It is shorter than the 50 ms between two repeats of a held key, so a step
    // is confirmed and over before the next one is asked for.
    qint64 StepDuration = 40;
};

// The world map as drawn for the path finder: '#' blocked, any other character free with ground speed 100.
// Fields outside the drawing are unknown and outside the stored area.
class TDrawnWorldMap : public zarno::worldmap::TWorldMapStorage
{
public:
    // Keeps a reference to the drawing and no copy, so the drawing must outlive this map.
    TDrawnWorldMap(std::shared_ptr<zarno::creatures::TCreatureMovementSpeedCalculator> pCalculator,
        std::shared_ptr<::shared::IClockService> pClock, const TAsciiMapTileStorage& Drawing)
        : zarno::worldmap::TWorldMapStorage(std::move(pCalculator), std::move(pClock))
        , m_Drawing(Drawing)
    {
    }

    // A blank is what the drawing gives outside its edges and '?' is an unknown field. A wall
    // counts as a field, which matters for groundSpeed below.
    bool hasField(const TWorldMapCoordinate& Coordinate) const override
    {
        const QChar Drawn = m_Drawing.charAt(Coordinate);
        return Drawn != ' ' && Drawn != '?';
    }
    // Returns 0 for a free field and 1 for a blocked one. An unknown field counts as blocked here.
    quint8 walkability(const TWorldMapCoordinate& Coordinate) const override
    {
        return hasField(Coordinate) && m_Drawing.charAt(Coordinate) != '#' ? 0 : 1;
    }
    quint16 groundSpeed(const TWorldMapCoordinate& Coordinate) const override
    {
        return hasField(Coordinate) ? 100 : 255;
    }
    quint8 elevation(const TWorldMapCoordinate&) const override { return 0; }
    // Differs from hasField for '?': such a field lies inside the stored area although nothing is
    // known about it.
    bool isInStoredVolume(const TWorldMapCoordinate& Coordinate) const override
    {
        return m_Drawing.charAt(Coordinate) != ' ';
    }

private:
    const TAsciiMapTileStorage& m_Drawing;
};

struct TSent
{
    qint64 Time;
    std::string What;
    bool operator==(const TSent& Other) const { return Time == Other.Time && What == Other.What; }
};

// A player on a small map with a manual clock. The test server confirms every step it is asked for after one
// step duration, as a game server moves the creature, unless a test stops it.
class PlayerMovementIntentHandler : public ::testing::Test
{
protected:
    // The drawing starts at (100, 100), so the player begins at (101, 101). The second free row, y
    // = 102, lies below and gives room for diagonal steps.
    explicit PlayerMovementIntentHandler(
        const QStringList& Rows = { "#######################", "#S....................#", "#.....................#",
            "#######################" })
        : Drawing(TWorldMapCoordinate(100, 100, 7), Rows)
    {
        Handler.setPathFindingSource(Source);
        Handler.setPlayerCreature(pPlayer);
        pPlayer->setPosition(Drawing.start());
        QObject::connect(&Handler, &TPlayerMovementIntentHandler::sendGoEast, [this] { sent("east", { { 1, 0 } }); });
        QObject::connect(&Handler, &TPlayerMovementIntentHandler::sendGoWest, [this] { sent("west", { { -1, 0 } }); });
        QObject::connect(&Handler, &TPlayerMovementIntentHandler::sendGoNorthEast, [this] {
            sent("northeast", { { 1, -1 } });
        });
        QObject::connect(&Handler, &TPlayerMovementIntentHandler::sendGoSouthEast, [this] {
            sent("southeast", { { 1, 1 } });
        });
        QObject::connect(&Handler, &TPlayerMovementIntentHandler::sendGoPath,
            [this](const std::vector<ECreatureMoveDirection>& Path) {
                // A path arrives as one signal but is queued as single steps, so the server walks
                // it field by field.
                Paths.push_back(Path);
                std::vector<std::pair<int, int>> Steps;
                for (const auto Direction : Path)
                    Steps.push_back(stepOf(Direction));
                sent("path" + std::to_string(Path.size()), Steps);
            });
        // Turning and stopping move nobody, so they are recorded without steps. Steps already
        // queued stay in the queue even after a stop.
        QObject::connect(&Handler, &TPlayerMovementIntentHandler::sendRotateEast, [this] { sent("turn east", {}); });
        QObject::connect(&Handler, &TPlayerMovementIntentHandler::sendStop, [this] { sent("stop", {}); });
        QObject::connect(&Handler, &TPlayerMovementIntentHandler::publishGameAction,
            [this](const std::shared_ptr<zarno::input::IGameAction>& pAction) { Published.push_back(pAction); });
    }

    // The table follows the numeric order of the directions, clockwise from north. North is y - 1,
    // as y grows to the south.
    static std::pair<int, int> stepOf(ECreatureMoveDirection Direction)
    {
        static const std::pair<int, int> Steps[]
            = { { 0, -1 }, { 1, -1 }, { 1, 0 }, { 1, 1 }, { 0, 1 }, { -1, 1 }, { -1, 0 }, { -1, -1 } };
        return Steps[static_cast<int>(Direction)];
    }

    void sent(const std::string& What, const std::vector<std::pair<int, int>>& Steps)
    {
        Sent.push_back({ Clock->nanoseconds / 1000000, What });
        for (const auto& Step : Steps)
            ServerSteps.push_back(Step);
    }

    // One millisecond of the session: the server's due step, the frame's animation, then the handler's tick.
    void runUntil(qint64 End)
    {
        // Moves the clock first, so a call with End equal to the current time does nothing.
        while (now() < End) {
            Clock->advanceMilliseconds(1);
            // At most one step is applied per millisecond. After a pause the due time has already
            // passed, so the first queued step is confirmed in the next millisecond, and the
            // following ones come 40 ms apart.
            if (ServerConfirms && !ServerSteps.empty() && now() >= NextServerStep) {
                const auto Step = ServerSteps.front();
                ServerSteps.pop_front();
                const auto Position = pPlayer->getPosition();
                pPlayer->setPosition(TWorldMapCoordinate(Position.x + Step.first, Position.y + Step.second, 7));
                NextServerStep = now() + Calculator->StepDuration;
            }
            // Animating comes before the tick so that the handler decides on the position and
            // animation of this very millisecond.
            pPlayer->animate(now());
            Handler.tick();
        }
    }

    qint64 now() const { return Clock->nanoseconds / 1000000; }

    std::vector<qint64> timesOf(const std::string& What) const
    {
        std::vector<qint64> Times;
        for (const TSent& Entry : Sent)
            if (Entry.What == What)
                Times.push_back(Entry.Time);
        return Times;
    }

    // Declared first because WorldMap keeps a reference to it and Source points to it: members are
    // destroyed in reverse order, so it outlives both.
    TAsciiMapTileStorage Drawing;
    std::shared_ptr<testsupport::TManualClock> Clock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<TFixedStepSpeedCalculator> Calculator = std::make_shared<TFixedStepSpeedCalculator>();
    std::shared_ptr<TDrawnWorldMap> WorldMap = std::make_shared<TDrawnWorldMap>(Calculator, Clock, Drawing);
    // Shares an empty owner but points to Drawing, so the pointer owns nothing and will not delete
    // the member.
    std::shared_ptr<zarno::minimap::TMinimapTileStorage> Source {
        std::shared_ptr<zarno::minimap::TMinimapTileStorage>(), &Drawing
    };
    std::shared_ptr<zarno::chat::TTextStorage> Texts = std::make_shared<zarno::chat::TTextStorage>(Clock, 10, 9);
    std::shared_ptr<zarno::creatures::TCreatureStorage> Creatures
        = std::make_shared<zarno::creatures::TCreatureStorage>();
    std::shared_ptr<zarno::game::TPlayerData> Data = std::make_shared<zarno::game::TPlayerData>();
    std::shared_ptr<zarno::creatures::TCreature> pPlayer = zarno::creatures::TCreature::create(0x10000001);
    // Comes after the objects it receives. A member it uses that was declared further down would
    // not be built yet.
    TPlayerMovementIntentHandler Handler { std::make_shared<zarno::game::TPlayerMovementIntentHandlerConfiguration>(),
        nullptr, Clock, WorldMap, Texts, Creatures, Calculator, nullptr, Data };
    std::vector<TSent> Sent;
    std::vector<std::vector<ECreatureMoveDirection>> Paths;
    std::vector<std::shared_ptr<zarno::input::IGameAction>> Published;
    std::deque<std::pair<int, int>> ServerSteps;
    qint64 NextServerStep = 0;
    // When false, requested steps are still recorded and queued, but none of them moves the
    // player.
    bool ServerConfirms = true;
};

using zarno::creatures::MOVE_DIRECTION_EAST;
using zarno::creatures::MOVE_DIRECTION_NORTH_EAST;

} // namespace

TEST_F(PlayerMovementIntentHandler, AHeldKeyStepsAtOnceAfterTheKeyDelayAndThenEveryFiftyMilliseconds)
{
    // The first step goes out within this call, at time 0 and before a tick has run.
    Handler.setIntent(std::make_shared<zarno::input::TMovementIntentDirection>(MOVE_DIRECTION_EAST));
    runUntil(360);
    // Each repeat comes with the first tick past its delay.
    EXPECT_EQ(timesOf("east"), (std::vector<qint64> { 0, 251, 302, 353 }));
    // Four requests, four confirmed steps: 101 + 4 = 105. The last one is asked for at 353 and
    // applied at 354, before the run ends at 360.
    EXPECT_EQ(pPlayer->getPosition(), TWorldMapCoordinate(105, 101, 7));
}

TEST_F(PlayerMovementIntentHandler, TurningAndThenWalkingTheSameWayRepeatsAtOnce)
{
    // The turn takes the place of the first press, so the long delay of 250 ms falls away and
    // repeats come at 51 and 102.
    Handler.setIntent(std::make_shared<zarno::input::TMovementIntentRotate>(1));
    Handler.setIntent(std::make_shared<zarno::input::TMovementIntentDirection>(MOVE_DIRECTION_EAST));
    runUntil(110);
    EXPECT_EQ(timesOf("turn east"), (std::vector<qint64> { 0 }));
    EXPECT_EQ(timesOf("east"), (std::vector<qint64> { 0, 51, 102 }));
}

TEST_F(PlayerMovementIntentHandler, ARootedPlayerMovesNowhereAndIsNotTold)
{
    // With state 19 set, neither the held key nor the walk target sends a signal, and the status
    // line stays empty rather than giving a reason.
    Data->setPlayerStates({ 19 });
    Handler.setIntent(std::make_shared<zarno::input::TMovementIntentDirection>(MOVE_DIRECTION_EAST));
    Handler.setIntent(
        std::make_shared<zarno::input::TMovementIntentTargetCoordinate>(TWorldMapCoordinate(110, 101, 7), true));
    runUntil(400);
    EXPECT_TRUE(Sent.empty());
    EXPECT_TRUE(Texts->statusText().isEmpty());
}

TEST_F(PlayerMovementIntentHandler, TargetsOutOfReachAreExplainedInTheStatusLine)
{
    struct TCase
    {
        TWorldMapCoordinate target;
        const char* text;
    };
    // The first target is 111 fields east, one more than the search allows. The last one is the
    // wall directly above the start.
    const TCase Cases[] = {
        { TWorldMapCoordinate(101 + 111, 101, 7), "destination_out_of_range" },
        { TWorldMapCoordinate(103, 101, 6), "first_go_upstairs" },
        { TWorldMapCoordinate(103, 101, 8), "first_go_downstairs" },
        { TWorldMapCoordinate(101, 100, 7), "sorry_not_possible" },
    };
    for (const TCase& Case : Cases) {
        // The answer comes within this call, without a tick. The text is not reset between the
        // cases, so each refusal has to replace the one before it.
        Handler.setIntent(std::make_shared<zarno::input::TMovementIntentTargetCoordinate>(Case.target, true));
        EXPECT_EQ(Texts->statusText(), Case.text);
        EXPECT_EQ(Texts->statusTextColor(), QColor(240, 240, 240)) << Case.text;
        EXPECT_FALSE(Handler.hasWalkTarget()) << Case.text;
    }
    EXPECT_TRUE(Sent.empty());
}

TEST_F(PlayerMovementIntentHandler, AutoWalkSendsOneChunkAndTheNextWhenItIsUsedUp)
{
    Handler.setIntent(
        std::make_shared<zarno::input::TMovementIntentTargetCoordinate>(TWorldMapCoordinate(116, 101, 7), true));
    // Planning happens at once, so the first path is out before time moves. The target is 15 steps
    // away and a chunk has at most 10, so one chunk cannot be enough.
    ASSERT_EQ(Paths.size(), 1U);
    EXPECT_LE(Paths[0].size(), 10U);
    const size_t FirstChunk = Paths[0].size();

    // The second chunk goes out only once the server has walked the whole first one.
    while (Paths.size() == 1 && now() < 2000)
        runUntil(now() + 1);
    ASSERT_EQ(Paths.size(), 2U);
    // Ties the sending of the second chunk to the end of the first one, whatever length the search
    // chose for it.
    EXPECT_EQ(pPlayer->getPosition(), TWorldMapCoordinate(101 + static_cast<qint32>(FirstChunk), 101, 7));

    // 1000 ms is time for 25 steps of 40 ms, more than the rest of the way needs.
    runUntil(now() + 1000);
    EXPECT_EQ(pPlayer->getPosition(), TWorldMapCoordinate(116, 101, 7));
    EXPECT_FALSE(Handler.hasWalkTarget()) << "reaching the target ends the walk";
    EXPECT_EQ(Paths.size(), 2U);
}

TEST_F(PlayerMovementIntentHandler, AnUnconfirmedDiagonalStepPostponesPlanning)
{
    // Keeps the simulated server quiet, so the test alone decides when the diagonal step is
    // confirmed.
    ServerConfirms = false;
    // A diagonal key step needs the row above: the player stands in the lower row.
    pPlayer->setPosition(TWorldMapCoordinate(101, 102, 7));
    Handler.setIntent(std::make_shared<zarno::input::TMovementIntentDirection>(MOVE_DIRECTION_NORTH_EAST));
    // Lets the key go, so that it does not repeat and add further steps during the waiting time.
    Handler.setIntent(std::make_shared<zarno::input::TMovementIntentStop>());
    ASSERT_EQ(timesOf("northeast").size(), 1U);
    runUntil(100);
    Handler.setIntent(
        std::make_shared<zarno::input::TMovementIntentTargetCoordinate>(TWorldMapCoordinate(110, 101, 7), true));
    runUntil(200);
    EXPECT_TRUE(Paths.empty()) << "no route while the diagonal step is unconfirmed";

    // This is the field the step was meant to reach: one east and one north of (101, 102).
    // Planning resumes within the next two ticks.
    pPlayer->setPosition(TWorldMapCoordinate(102, 101, 7));
    runUntil(202);
    EXPECT_EQ(Paths.size(), 1U);
}

TEST_F(PlayerMovementIntentHandler, ADiagonalStepThePlayerAsksForWaitsThreeTimesTheGround)
{
    // Speed 220 on ground 100 in beats of 50 ms: floor(100000 / 220) = 454 gives 500 ms straight, and
    // floor(300000 / 220) = 1363 gives 1400 ms on a diagonal, whose ground counts three times.
    const auto pRealCalculator = std::make_shared<zarno::creatures::TCreatureMovementSpeedCalculator>();
    pRealCalculator->setSpeedConstants(0.0, 1.0, 220.0);
    pRealCalculator->setStepGranularity(50);
    // A second handler with the real calculator, because the fixed one of the fixture gives the
    // same time for straight and diagonal steps.
    TPlayerMovementIntentHandler Walker { std::make_shared<zarno::game::TPlayerMovementIntentHandlerConfiguration>(),
        nullptr, Clock, WorldMap, Texts, Creatures, pRealCalculator, nullptr, Data };
    Walker.setPlayerCreature(pPlayer);
    const TWorldMapCoordinate From(102, 102, 7);
    struct TCase
    {
        const char* name;
        TWorldMapCoordinate to;
        qint64 wait;
    };
    // The field (101, 103) lies in the lower wall, but hasField counts a wall as known, so its
    // ground speed is 100 like that of the other fields.
    const TCase Cases[] = {
        { "east", TWorldMapCoordinate(103, 102, 7), 500 },
        { "north", TWorldMapCoordinate(102, 101, 7), 500 },
        { "north-east", TWorldMapCoordinate(103, 101, 7), 1400 },
        { "south-west", TWorldMapCoordinate(101, 103, 7), 1400 },
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(Walker.stepWaitTime(From, Case.to), Case.wait) << Case.name;
}

TEST_F(PlayerMovementIntentHandler, TheSixteenthSnapBackAtOnePlaceEndsTheWalk)
{
    ServerConfirms = false;
    Handler.setIntent(
        std::make_shared<zarno::input::TMovementIntentTargetCoordinate>(TWorldMapCoordinate(110, 101, 7), true));
    ASSERT_TRUE(Handler.hasWalkTarget());
    // Looks for the StopFollow action with creature id 0. The type is tested before the cast, as
    // the list may hold actions of other classes.
    const auto stopsFollowing = [this] {
        for (const auto& pAction : Published)
            if (pAction->type() == zarno::input::GAMEACTION_StopFollow
                && static_cast<const zarno::input::TGameActionCreature&>(*pAction).creatureId() == 0)
                return true;
        return false;
    };
    // The player never moves and no time passes here, so the snap backs all happen at one place.
    // Fifteen are tolerated; the sixteenth drops the target and publishes the end of following.
    for (int Count = 1; Count <= 15; ++Count)
        Handler.onSnapBack(2);
    EXPECT_TRUE(Handler.hasWalkTarget());
    EXPECT_FALSE(stopsFollowing());
    Handler.onSnapBack(2);
    EXPECT_FALSE(Handler.hasWalkTarget());
    EXPECT_TRUE(stopsFollowing());
}

TEST_F(PlayerMovementIntentHandler, WithoutThePlayersCreatureNothingWalks)
{
    // Set up like the fixture's handler, path source included, except that no player creature is
    // given to it.
    TPlayerMovementIntentHandler Alone(std::make_shared<zarno::game::TPlayerMovementIntentHandlerConfiguration>(),
        nullptr, Clock, WorldMap, Texts, Creatures, Calculator, nullptr, Data);
    Alone.setPathFindingSource(Source);
    int Sends = 0;
    QObject::connect(&Alone, &TPlayerMovementIntentHandler::sendGoPath, [&] { ++Sends; });
    QObject::connect(&Alone, &TPlayerMovementIntentHandler::sendGoEast, [&] { ++Sends; });
    // The request returns 0 and leaves no walk target behind, although the field would be in reach
    // of the fixture's player.
    EXPECT_EQ(Alone.requestWalkTo(105, 101, 7, true, false), 0);
    // A key step and a tick take other ways into the handler than the request above, and they must
    // cope with the missing creature too.
    Alone.setIntent(std::make_shared<zarno::input::TMovementIntentDirection>(MOVE_DIRECTION_EAST));
    Alone.tick();
    EXPECT_EQ(Sends, 0);
    EXPECT_FALSE(Alone.hasWalkTarget());
}
