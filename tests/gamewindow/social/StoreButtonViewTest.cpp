#include "TGlowButtonViewTest.h"
#include "gamewindow/store/TStoreButtonController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using zarno::gamewindow::TStoreButtonController;

// The store button's view over a real controller.
class StoreButtonViewTest : public gamewindowtest::TGlowButtonViewTest<TStoreButtonController>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(showButton(QStringLiteral("qrc:/qml/StoreButton.qml"),
            QStringLiteral("storeButtonController"), QStringLiteral("storeButtonGlow")));
    }
};

} // namespace

// Every frame shows for its whole time: soon after it begins and shortly before it ends it is the one shown.
TEST_F(StoreButtonViewTest, EveryFrameOfTheGlowShowsForItsOwnTime)
{
    EXPECT_EQ(frame(), -1);
    m_Controller.onStoreButtonIndicatorsChanged(true, false);
    ASSERT_TRUE(m_Controller.isHighlighted());

    // A sweep: frame 0 for 5000 ms, 1-3 for 50 ms each, 4-9 for 20 ms each, no picture for 50 ms (5320 ms).
    struct TSpan
    {
        qint64 begin;
        qint64 length;
        int frame;
    };
    std::vector<TSpan> Sweep { { 0, 5000, 0 } };
    for (int Frame = 1; Frame <= 9; ++Frame) {
        const TSpan& Previous = Sweep.back();
        Sweep.push_back({ Previous.begin + Previous.length, Frame <= 3 ? 50 : 20, Frame });
    }
    Sweep.push_back({ 5270, 50, -1 });
    constexpr qint64 SweepLength = 5320;
    constexpr qint64 CycleLength = 3 * SweepLength + 30000;

    // Three sweeps, then 30 s without a picture, then the next cycle's first sweep.
    for (const qint64 CycleStart : { qint64(0), CycleLength }) {
        for (int SweepIndex = 0; SweepIndex < (CycleStart == 0 ? 3 : 1); ++SweepIndex) {
            for (const TSpan& Span : Sweep) {
                const qint64 Begin = CycleStart + SweepIndex * SweepLength + Span.begin;
                // Inside the frame also when the animation starts a clock step late.
                for (const qint64 At : { Begin + std::min<qint64>(10, Span.length / 2), Begin + Span.length - 5 }) {
                    runTo(At);
                    EXPECT_EQ(frame(), Span.frame) << "at " << At << " ms";
                }
            }
        }
        if (CycleStart == 0) {
            for (const qint64 At : { 3 * SweepLength + 5, CycleLength - 5 }) {
                runTo(At);
                EXPECT_EQ(frame(), -1) << "at " << At << " ms";
            }
        }
    }

    // The light going out takes the glow with it at once.
    runTo(CycleLength + SweepLength + 2000);
    EXPECT_EQ(frame(), 0);
    m_Controller.onRequestOpenStoreDialog();
    ASSERT_FALSE(m_Controller.isHighlighted());
    EXPECT_EQ(frame(), -1);
}
