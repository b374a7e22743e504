#include "TGlowButtonViewTest.h"
#include "gamewindow/news/TNewsButtonController.h"

#include <gtest/gtest.h>

namespace {

using zarno::gamewindow::TNewsButtonController;

// The news button's view over a real controller.
class NewsButtonViewTest : public gamewindowtest::TGlowButtonViewTest<TNewsButtonController>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(showButton(QStringLiteral("qrc:/qml/NewsButton.qml"),
            QStringLiteral("newsButtonController"), QStringLiteral("newsButtonGlow")));
    }
    bool animating() const
    {
        auto* pAnimation = m_pGlow->findChild<QObject*>(QStringLiteral("glowAnimation"));
        return pAnimation != nullptr && pAnimation->property("running").toBool();
    }
};

} // namespace

TEST_F(NewsButtonViewTest, TheLitButtonPlaysThreeSweepsAndAPauseOverAndOver)
{
    EXPECT_EQ(frame(), -1);
    EXPECT_FALSE(animating());
    m_Controller.onShowGameNewsMessage(zarno::news::Regular, true);
    ASSERT_TRUE(m_Controller.isHighlighted());

    // One sweep is 1,320 ms, a cycle three sweeps and 2,000 ms without a picture; each time lies inside its frame.
    const struct
    {
        qint64 time;
        int frame;
    } Timeline[] = { { 500, 0 }, { 1025, 1 }, { 1075, 2 }, { 1125, 3 }, { 1160, 4 }, { 1180, 5 }, { 1200, 6 },
        { 1220, 7 }, { 1240, 8 }, { 1260, 9 }, { 1295, -1 }, { 1320 + 500, 0 }, { 1320 + 1125, 3 },
        { 2 * 1320 + 500, 0 }, { 2 * 1320 + 1260, 9 }, { 3 * 1320 + 30, -1 }, { 3 * 1320 + 1990, -1 },
        { 5960 + 500, 0 }, { 5960 + 1075, 2 } };
    for (const auto& Moment : Timeline) {
        runTo(Moment.time);
        EXPECT_EQ(frame(), Moment.frame) << "at " << Moment.time << " ms";
    }
    EXPECT_TRUE(animating());
}

TEST_F(NewsButtonViewTest, AGlowThatHasBegunRunsToItsEndAfterTheLightGoesOut)
{
    m_Controller.onShowGameNewsMessage(zarno::news::Regular, true);
    runTo(1320 + 1075);
    EXPECT_EQ(frame(), 2);

    // The click ends the light in the second sweep; the cycle still plays its third sweep and its pause.
    m_Controller.onOpenNewsButtonClicked();
    ASSERT_FALSE(m_Controller.isHighlighted());
    runTo(2 * 1320 + 500);
    EXPECT_EQ(frame(), 0);
    runTo(2 * 1320 + 1240);
    EXPECT_EQ(frame(), 8);
    runTo(5960 + 100);
    EXPECT_EQ(frame(), -1);
    EXPECT_FALSE(animating());
    runTo(5960 + 2000);
    EXPECT_EQ(frame(), -1) << "no new cycle without the light";

    // Lit again, the glow starts from the beginning.
    m_Controller.onShowGameNewsMessage(zarno::news::Regular, true);
    m_Now = 0;
    runTo(500);
    EXPECT_EQ(frame(), 0);
    runTo(1125);
    EXPECT_EQ(frame(), 3);
}
