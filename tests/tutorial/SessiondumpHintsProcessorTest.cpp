/*
 * Drives TSessiondumpHintsProcessor step by step, as a replay would, and checks which actions come
 * out and where the replay has to stop. A test fills the harness with hints, calls start(), then
 * alternates publishDueHints(time) with player actions given to handleGameAction. Published
 * actions are recorded and fed straight back to the processor, so effects that depend on its own
 * actions take place within the same step. The last test covers
 * TTutorialSessiondumpGameActionHandler alone, with its signal connected to a plain list.
 */
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionActionButtonTriggered.h"
#include "gameactions/actions/client/TGameActionChangeTutorialModeEnabled.h"
#include "gameactions/actions/client/TGameActionFinishedTutorialForCharacter.h"
#include "gameactions/actions/client/TGameActionSessiondumpSkipTo.h"
#include "gameactions/actions/client/TGameActionTutorialProgress.h"
#include "tutorial/TSessiondumpHintBase.h"
#include "tutorial/TSessiondumpHintCondition.h"
#include "tutorial/TSessiondumpHintSkipTo.h"
#include "tutorial/TSessiondumpHintTutorialProgress.h"
#include "tutorial/TSessiondumpHints.h"
#include "tutorial/TSessiondumpHintsProcessor.h"
#include "tutorial/TTutorialSessiondumpGameActionHandler.h"

#include <gtest/gtest.h>

#include <QJsonObject>

#include <limits>
#include <vector>

namespace {

using zarno::input::IGameAction;
using zarno::tutorial::TSessiondumpHints;
using zarno::tutorial::TSessiondumpHintsProcessor;
using ActionPointer = std::shared_ptr<IGameAction>;

// The session's router in small: what the processor publishes comes back to it, as in a session.
class TProcessorHarness
{
public:
    TProcessorHarness()
        : pHints(std::make_shared<TSessiondumpHints>(zarno::tutorial::TSessiondumpOutfit {},
            zarno::tutorial::TSessiondumpOutfit {}))
    {
    }

    // Must run before anything that uses pProcessor, which is null until then. The tests add their
    // hints first, so the processor starts with the complete list.
    void start()
    {
        pProcessor = std::make_unique<TSessiondumpHintsProcessor>(pHints);
        // The lambda keeps this, so the harness must stay where it is once started. With no
        // receiver object the call is direct: the processor is re-entered while it is still
        // publishing.
        QObject::connect(pProcessor.get(), &TSessiondumpHintsProcessor::publishGameAction,
            [this](ActionPointer pAction) {
                // Recorded before it is handed back, so an action published in response lands
                // behind the one that caused it.
                published.push_back(pAction);
                pProcessor->handleGameAction(pAction);
            });
    }

    std::shared_ptr<zarno::tutorial::TSessiondumpHintBase> add(
        std::shared_ptr<zarno::tutorial::TSessiondumpHintBase> pHint, qint64 Timestamp)
    {
        // The time is set before the hint joins the list, because the list's order goes by time.
        pHint->setTimestamp(Timestamp);
        pHints->addHint(pHint);
        return pHint;
    }

    void addProgress(const char* Text, qint64 Timestamp)
    {
        add(std::make_shared<zarno::tutorial::TSessiondumpHintTutorialProgress>(
                QJsonObject { { "tutorialprogress", Text } }),
            Timestamp);
    }

    // The condition waits for a button press with the values 1 and 2; a press counts as a match
    // when it carries the same pair.
    std::shared_ptr<zarno::tutorial::TSessiondumpHintCondition> addButtonCondition(qint64 Timestamp)
    {
        auto pCondition = std::make_shared<zarno::tutorial::TSessiondumpHintCondition>(
            std::make_shared<zarno::input::TGameActionActionButtonTriggered>(1, 2));
        add(pCondition, Timestamp);
        return pCondition;
    }

    // The session's stop time for the next step.
    qint64 stopTime() const
    {
        // With no current hint the largest qint64 is returned, a time no replay reaches, so
        // nothing holds it. A hint that is due but still waiting keeps its own time and so holds
        // the replay there.
        const auto pHint = pProcessor->getCurrentHint();
        return pHint ? pHint->getTimestamp() : std::numeric_limits<qint64>::max();
    }

    // Skips actions of other kinds, so tests can check the texts without listing the marker
    // actions around them.
    std::vector<QString> progressTexts() const
    {
        std::vector<QString> Texts;
        for (const auto& pAction : published) {
            if (const auto* pProgress = dynamic_cast<const zarno::input::TGameActionTutorialProgress*>(pAction.get()))
                Texts.push_back(pProgress->progress());
        }
        return Texts;
    }

    std::shared_ptr<TSessiondumpHints> pHints;
    std::unique_ptr<TSessiondumpHintsProcessor> pProcessor;
    // Grows across steps; a test that wants one step's actions alone has to clear it first.
    std::vector<ActionPointer> published;
};

// Reduces actions to their types, so one comparison covers kind, count and order.
std::vector<int> processorTypesOf(const std::vector<ActionPointer>& Actions)
{
    std::vector<int> Types;
    for (const auto& pAction : Actions)
        Types.push_back(pAction->type());
    return Types;
}

} // namespace

TEST(SessiondumpHintsProcessor, WithoutHintsNothingIsDueAndTheReplayIsNeverHeld)
{
    TProcessorHarness Harness;
    Harness.start();
    EXPECT_EQ(Harness.pProcessor->getCurrentHint(), nullptr);
    EXPECT_EQ(Harness.stopTime(), 9223372036854775807LL);
    // Neither a late time with an empty list nor a null action may publish anything or crash.
    Harness.pProcessor->publishDueHints(1000000);
    Harness.pProcessor->handleGameAction(nullptr);
    EXPECT_TRUE(Harness.published.empty());
}

TEST(SessiondumpHintsProcessor, DuePublishHintsGoOutInOneStepInTheirOrder)
{
    TProcessorHarness Harness;
    // Added out of order on purpose: 1000 has to go out before 1200.
    Harness.addProgress("second", 1200);
    Harness.addProgress("first", 1000);
    Harness.addProgress("later", 1600);
    Harness.start();
    EXPECT_EQ(Harness.stopTime(), 1000);

    // One before the first hint's time nothing is due. The jump to 1500 then passes 1000 and 1200
    // together and both go out in a single call, while 1600 waits.
    Harness.pProcessor->publishDueHints(999);
    EXPECT_TRUE(Harness.published.empty());
    Harness.pProcessor->publishDueHints(1500);
    EXPECT_EQ(Harness.progressTexts(), (std::vector<QString> { "first", "second" }));
    EXPECT_EQ(Harness.stopTime(), 1600);
}

TEST(SessiondumpHintsProcessor, AConditionHoldsTheHintsBehindItUntilThePlayerActs)
{
    TProcessorHarness Harness;
    // Both hints share time 2000, so their order rests on the order of adding: the condition comes
    // first and blocks the text behind it.
    const auto pCondition = Harness.addButtonCondition(2000);
    Harness.addProgress("after", 2000);
    Harness.start();
    const ActionPointer pPress = std::make_shared<zarno::input::TGameActionActionButtonTriggered>(1, 2);

    // Pressing before the condition is shown does not count.
    Harness.pProcessor->handleGameAction(pPress);
    Harness.pProcessor->publishDueHints(2500);
    // State 1 means shown and waiting. The press made before this step left no trace, or the state
    // would already be 2.
    EXPECT_EQ(pCondition->getConditionState(), 1);
    EXPECT_TRUE(Harness.progressTexts().empty());
    // Every later step finds it due and still waiting.
    Harness.pProcessor->publishDueHints(2500);
    EXPECT_EQ(Harness.pProcessor->getCurrentHint(), pCondition);
    EXPECT_EQ(Harness.stopTime(), 2000);

    // Differs from the awaited press in the second value alone, so both values have to match.
    Harness.pProcessor->handleGameAction(std::make_shared<zarno::input::TGameActionActionButtonTriggered>(1, 3));
    EXPECT_EQ(pCondition->getConditionState(), 1);
    // The matching press moves the state to 2 but publishes no text itself; the hint behind is
    // released by the next publishDueHints.
    Harness.pProcessor->handleGameAction(pPress);
    EXPECT_EQ(pCondition->getConditionState(), 2);
    EXPECT_TRUE(Harness.progressTexts().empty());

    // Drops what the earlier steps published, so the exact list below covers this step alone.
    Harness.published.clear();
    Harness.pProcessor->publishDueHints(2500);
    // The markers are removed before the next hint's action goes out; the other way round, the
    // removal would follow the new hint.
    EXPECT_EQ(processorTypesOf(Harness.published),
        (std::vector<int> {
            zarno::input::GAMEACTION_RemoveAllTutorialMarkers, zarno::input::GAMEACTION_TutorialProgress }));
    EXPECT_TRUE(pCondition->isFinished());
    EXPECT_EQ(Harness.pProcessor->getCurrentHint(), nullptr);
}

TEST(SessiondumpHintsProcessor, ASkipPassesOverHintsBeforeItsTimeAndKeepsTheOneAtIt)
{
    TProcessorHarness Harness;
    // The hint is due at 1000 and its action jumps to 10000, past the condition at 5000, which
    // would otherwise hold the replay.
    Harness.add(std::make_shared<zarno::tutorial::TSessiondumpHintSkipTo>(QJsonObject { { "skiptotimestamp", 10000 } }),
        1000);
    const auto pCondition = Harness.addButtonCondition(5000);
    Harness.addProgress("at ten", 10000);
    Harness.start();

    // The skip goes out and the step stops: the hint at the skip time is taken in a later step.
    Harness.pProcessor->publishDueHints(1000);
    EXPECT_EQ(processorTypesOf(Harness.published), (std::vector<int> { zarno::input::GAMEACTION_SessiondumpSkipTo }));
    // Finished while its state is still 0: the condition was passed over without being shown, so
    // no press is needed.
    EXPECT_TRUE(pCondition->isFinished());
    EXPECT_EQ(pCondition->getConditionState(), 0);
    // A hint at exactly the skip time is not before it, so it stays and becomes the next stop.
    EXPECT_EQ(Harness.stopTime(), 10000);

    Harness.pProcessor->publishDueHints(10000);
    EXPECT_EQ(Harness.progressTexts(), (std::vector<QString> { "at ten" }));
}

TEST(TutorialSessiondumpGameActionHandler, AnnouncesTheEndAndOrdersTheModeSwitches)
{
    zarno::tutorial::TTutorialSessiondumpGameActionHandler Handler(nullptr, QStringLiteral("Mira Quell"));
    std::vector<ActionPointer> Published;
    QObject::connect(&Handler, &zarno::tutorial::TTutorialSessiondumpGameActionHandler::publishGameAction,
        [&Published](ActionPointer pAction) { Published.push_back(pAction); });

    // The text is compared with case, so this one is ignored just like the null action after it;
    // "TutorialEnd" is what announces the end.
    Handler.handleGameAction(std::make_shared<zarno::input::TGameActionTutorialProgress>("tutorialend"));
    Handler.handleGameAction(nullptr);
    EXPECT_TRUE(Published.empty());
    Handler.handleGameAction(std::make_shared<zarno::input::TGameActionTutorialProgress>("TutorialEnd"));
    ASSERT_EQ(
        processorTypesOf(Published), (std::vector<int> { zarno::input::GAMEACTION_FinishedTutorialForCharacter }));
    // The static cast relies on the type check just above, which ends the test if the list holds
    // anything else.
    EXPECT_EQ(std::static_pointer_cast<zarno::input::TGameActionFinishedTutorialForCharacter>(Published[0])
                  ->characterName(),
        QStringLiteral("Mira Quell"));

    Published.clear();
    // Switching on sends the client options first and the context menu second; switching off sends
    // the same two kinds in reverse, so the order is part of what is checked.
    Handler.handleGameAction(std::make_shared<zarno::input::TGameActionChangeTutorialModeEnabled>(true));
    EXPECT_EQ(processorTypesOf(Published),
        (std::vector<int> {
            zarno::input::GAMEACTION_SwitchClientOptions, zarno::input::GAMEACTION_ChangeContextMenuEnabled }));
    Published.clear();
    Handler.handleGameAction(std::make_shared<zarno::input::TGameActionChangeTutorialModeEnabled>(false));
    EXPECT_EQ(processorTypesOf(Published),
        (std::vector<int> {
            zarno::input::GAMEACTION_ChangeContextMenuEnabled, zarno::input::GAMEACTION_SwitchClientOptions }));
}
