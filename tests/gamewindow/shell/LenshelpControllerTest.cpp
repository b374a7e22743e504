/*
 * Checks where the help box lands beside its target, first through the placement function alone
 * and then through the controller that moves a real item. The fixture gives the controller a plain
 * QQuickItem as its popup, so no QML engine is needed. Expected positions follow from a frame
 * whose usable area runs from 5 to 995 across and from 5 to 795 down.
 */
#include "gamewindow/pointer/TLenshelpController.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QSignalSpy>

#include <memory>

using zarno::gamewindow::placeLenshelpPopup;
using zarno::gamewindow::TLenshelpController;

namespace {

// A frame of 1000 × 800 at the scene's origin, shrunk by 5 on every side.
const QRectF FRAME_BOUNDS(5, 5, 990, 790);

TEST(LenshelpPlacementTest, TheBoxGoesBesideTheTargetInsideTheFrame)
{
    // With a box 440 wide, a target ending at 440 leaves 555 up to 995, so the box goes right, to
    // x 440. A target starting at 900 leaves only 55 there, so the box goes left, to 900 - 440 =
    // 460. A top at 700 would end at 900, below 795, so the bottoms align at 795 - 200 = 595.
    const struct
    {
        const char* name;
        QSizeF box;
        QRectF target;
        QPointF expected;
    } Rows[] = {
        { "middle: right, top-aligned", { 440, 200 }, { 400, 300, 40, 40 }, { 440, 300 } },
        { "right edge: left, top-aligned", { 440, 200 }, { 900, 300, 40, 40 }, { 460, 300 } },
        { "top-right corner: left, top-aligned", { 440, 200 }, { 950, 5, 40, 40 }, { 510, 5 } },
        { "bottom edge: right, bottom-aligned", { 440, 200 }, { 400, 700, 40, 95 }, { 440, 595 } },
        { "wide target: above, left-aligned", { 440, 200 }, { 200, 500, 700, 40 }, { 200, 300 } },
        { "wide target at the top: below, left-aligned", { 440, 200 }, { 200, 5, 700, 40 }, { 200, 45 } },
        { "too high beside: right of the target at the frame's top", { 440, 780 }, { 300, 300, 40, 40 }, { 340, 5 } },
        { "too high and no room right: left at the frame's top", { 440, 780 }, { 700, 300, 40, 40 }, { 260, 5 } },
        { "larger than every free area: frame's corner", { 2000, 2000 }, { 400, 300, 40, 40 }, { 5, 5 } },
        { "partly outside: clipped first", { 440, 200 }, { -100, 300, 200, 40 }, { 100, 300 } },
        { "rounded to whole pixels", { 440, 200 }, { 400.4, 300.6, 40, 40 }, { 440, 301 } },
    };
    for (const auto& Row : Rows) {
        EXPECT_EQ(placeLenshelpPopup(Row.box, Row.target, FRAME_BOUNDS), Row.expected) << Row.name;
    }
}

class LenshelpControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Frame.setSize(QSizeF(1000, 800));
        m_pBox = new QQuickItem(&m_Frame);
        m_pBox->setSize(QSizeF(440, 200));
        m_pController = std::make_unique<TLenshelpController>(nullptr, &m_Frame);
        // The constructor made m_Frame both visual and QObject parent. This hands only the
        // ownership to the controller; the box is still positioned within the frame.
        m_pBox->setParent(m_pController.get());
        m_pController->m_pPopupItem = m_pBox;
    }

    QQuickItem m_Frame;
    QQuickItem* m_pBox = nullptr;
    std::unique_ptr<TLenshelpController> m_pController;
};

TEST_F(LenshelpControllerTest, ShowingPlacesTheBoxAndNewTextsDoNotToggleTheVisibility)
{
    QSignalSpy Visibility(m_pController.get(), &TLenshelpController::lenshelpVisibleChanged);
    QSignalSpy Content(m_pController.get(), &TLenshelpController::contentChanged);
    m_pController->show("Stairs", "Walk onto them.", QRectF(400, 300, 40, 40));
    EXPECT_EQ(m_pBox->position(), QPointF(440, 300));
    EXPECT_TRUE(m_pController->lenshelpVisible());
    m_pController->show("Lever", "Use it.", QRectF(900, 300, 40, 40));
    EXPECT_EQ(m_pBox->position(), QPointF(460, 300));
    EXPECT_EQ(Visibility.count(), 1);
    EXPECT_EQ(Content.count(), 2);
    EXPECT_EQ(m_pController->caption(), QStringLiteral("Lever"));

    // The box grows too high for any side: left of the target, at the frame's top.
    m_pBox->setHeight(780);
    m_pController->reposition();
    EXPECT_EQ(m_pBox->position(), QPointF(460, 5));

    m_pController->hide();
    // Hiding twice must not signal the visibility twice: it ends at 2, one show and one hide. The
    // count of 4 for contentChanged fits one signal for each show and each hide.
    m_pController->hide();
    EXPECT_FALSE(m_pController->lenshelpVisible());
    EXPECT_TRUE(m_pController->caption().isEmpty());
    EXPECT_TRUE(m_pController->content().isEmpty());
    EXPECT_EQ(Visibility.count(), 2);
    EXPECT_EQ(Content.count(), 4);
}

TEST_F(LenshelpControllerTest, PositionsAreInTheFramesCoordinates)
{
    QQuickItem Scene;
    Scene.setSize(QSizeF(1200, 900));
    m_Frame.setParentItem(&Scene);
    // The target is given in scene coordinates: 500 - 100 = 400 and 350 - 50 = 300 in the frame,
    // which puts the box at 400 + 40 = 440.
    m_Frame.setPosition(QPointF(100, 50));
    m_pController->show("Stairs", "Walk onto them.", QRectF(500, 350, 40, 40));
    EXPECT_EQ(m_pBox->position(), QPointF(440, 300));
    // Scene ends with this test body while m_Frame belongs to the fixture, so the frame is
    // detached first.
    m_Frame.setParentItem(nullptr);
}

TEST(LenshelpControllerWithoutBoxTest, RepositioningWithoutABoxDoesNothing)
{
    TLenshelpController Controller(nullptr, nullptr);
    Controller.show("Stairs", "Walk onto them.", QRectF(1, 2, 3, 4));
    EXPECT_EQ(Controller.m_TargetRect, QRectF(1, 2, 3, 4));
    EXPECT_TRUE(Controller.lenshelpVisible());
}

} // namespace
