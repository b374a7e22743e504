/*
 * Checks the controller behind the frame rate and latency indicator: how a latency maps to a
 * state, which values signal a change, and how visibility and the indicator item are tracked. The
 * first test calls a static function and needs no controller; the other two build a controller on
 * an options object and watch its signals through spies. The spies are attached after
 * construction, so they count what the test itself triggers.
 */
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "gamewindow/window/TFPSLatencyIndicatorController.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>

namespace {

using zarno::gamewindow::TFPSLatencyIndicatorController;

TEST(FPSLatencyIndicatorController, LatencyStatesAtTheirBounds)
{
    struct Case
    {
        qint64 latency;
        bool measured;
        const char* state;
    };
    // Each bound is tried on both sides: 199 is still low and 200 is medium, 499 is medium and 500
    // is high. In the last row the latency is unmeasured, so the state is "measuring", although a
    // measured 50 would be low.
    const std::vector<Case> Cases = {
        { 0, true, "low" },
        { 199, true, "low" },
        { 200, true, "medium" },
        { 499, true, "medium" },
        { 500, true, "high" },
        { 50, false, "measuring" },
    };
    for (const Case& Row : Cases) {
        SCOPED_TRACE(Row.latency);
        EXPECT_EQ(TFPSLatencyIndicatorController::latencyState(Row.latency, Row.measured), Row.state);
    }
}

TEST(FPSLatencyIndicatorController, EachValueAnnouncesItselfOnlyWhenItChanged)
{
    TFPSLatencyIndicatorController Controller(std::make_shared<zarno::config::TClientOptions>());
    QSignalSpy Rate(&Controller, &TFPSLatencyIndicatorController::currentFrameRateChanged);
    QSignalSpy Latency(&Controller, &TFPSLatencyIndicatorController::currentLatencyChanged);
    QSignalSpy State(&Controller, &TFPSLatencyIndicatorController::currentLatencyStateChanged);
    QSignalSpy Optimized(&Controller, &TFPSLatencyIndicatorController::optimizedConnectionStabilityChanged);
    QSignalSpy Count(&Controller, &TFPSLatencyIndicatorController::currentFrameCountChanged);

    Controller.updateWithFrame(59.5, 10, 120, true, true);
    // Apart from the frame count this repeats the call before, so the rate and the latency must
    // not signal a second time.
    Controller.updateWithFrame(59.5, 11, 120, true, true);

    EXPECT_EQ(Rate.count(), 1);
    EXPECT_EQ(Latency.count(), 1);
    // "low" is where it starts.
    EXPECT_EQ(State.count(), 0);
    EXPECT_EQ(Optimized.count(), 1);
    // The frame count is stored without a word.
    EXPECT_EQ(Count.count(), 0);
    EXPECT_EQ(Controller.currentFrameCount(), "11");
    EXPECT_EQ(Controller.currentFrameRate(), "59.50");

    // The first flag turns false while the latency stays 120: the state signals, the latency does
    // not.
    Controller.updateWithFrame(59.5, 12, 120, false, true);
    EXPECT_EQ(State.count(), 1);
    EXPECT_EQ(Controller.currentLatencyState(), "measuring");
    EXPECT_EQ(Latency.count(), 1);
}

TEST(FPSLatencyIndicatorController, VisibleWithTheOptionAndTheItemIsForgottenWhenDestroyed)
{
    const auto pOptions = std::make_shared<zarno::config::TClientOptions>();
    pOptions->setBoolOption(zarno::config::EClientOption::showFpsLagIndicator, false);
    TFPSLatencyIndicatorController Controller(pOptions);
    QSignalSpy Visibility(&Controller, &TFPSLatencyIndicatorController::visibilityChanged);
    EXPECT_FALSE(Controller.isVisible());

    pOptions->setBoolOption(zarno::config::EClientOption::showFpsLagIndicator, true);
    EXPECT_TRUE(Controller.isVisible());
    // The options announce their groups on the next pass of the event loop.
    EXPECT_TRUE(Visibility.wait(1000));

    auto pItem = std::make_unique<QObject>();
    // The property exists beforehand as a null QObject pointer, so the value read back is the one
    // the controller wrote.
    pItem->setProperty("controller", QVariant::fromValue<QObject*>(nullptr));
    Controller.setIndicatorItem(pItem.get());
    EXPECT_EQ(pItem->property("controller").value<QObject*>(), &Controller);
    // The controller does not own the item; once the item is gone it must hold null, not a
    // dangling pointer.
    pItem.reset();
    EXPECT_EQ(Controller.indicatorItem(), nullptr);

    // Letting go of a live item clears its reference to the controller.
    QObject Other;
    Controller.setIndicatorItem(&Other);
    Controller.setIndicatorItem(nullptr);
    EXPECT_EQ(Other.property("controller").value<QObject*>(), nullptr);
    EXPECT_EQ(Controller.indicatorItem(), nullptr);
}

} // namespace
