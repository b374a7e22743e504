/*
 * Checks how the tutorial overlay blocks the window except for holes at its markers, which items
 * and input filters it keeps while tutorial mode is on, and where a hint's bubble lands. The
 * fixture puts the overlay and the markers into one 800 by 600 window; tests steer the overlay
 * with game actions and call updateOverlay when it has to notice changed markers. The mode decides
 * which items and filters exist, while hints are stored apart from the items and so outlive them.
 * Expected rectangles follow from the marker rectangles and can be worked out by hand.
 */
#include "gamewindow/tutorial/TTutorialOverlayController.h"
#include "gamewindow/tutorial/TTutorialOverlayItemController.h"
#include "gamewindow/tutorial/TTutorialOverlayMouseFilterController.h"
#include "gamewindow/tutorial/TTutorialOverlayMouseTrailAnimationController.h"
#include "gameactions/actions/client/TGameActionAddHintAtTutorialMarker.h"
#include "gameactions/actions/client/TGameActionAddMouseTrailHintAtTutorialMarker.h"
#include "gameactions/actions/client/TGameActionChangeTutorialModeEnabled.h"
#include "gameactions/actions/client/TGameActionRemoveAllTutorialMarkers.h"
#include "input/keyboard/TEventFilterManager.h"
#include "client/RegisterQmlTypes.h"
#include "tutorial/TTutorialMarkerQuickItem.h"
#include "support/EventLoop.h"
#include "support/TLogCapture.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>
#include <vector>

using zarno::gamewindow::TTutorialOverlayController;

namespace {

class TutorialOverlayTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    void SetUp() override
    {
        m_Window.resize(800, 600);
        // Set by hand because the window is never shown; the item sizes must not depend on a
        // resize event.
        m_Window.contentItem()->setSize(QSizeF(800, 600));
        // The content item is the QObject parent and owns this item, hence the plain pointer
        // without a delete.
        m_pOverlayParent = new QQuickItem(m_Window.contentItem());
        m_pOverlayParent->setSize(QSizeF(800, 600));
        m_pOverlay = std::make_unique<TTutorialOverlayController>(
            &m_Engine, m_pOverlayParent, m_Window.contentItem(), nullptr);
    }

    // The fixture owns the marker, and the returned pointer dies when m_Markers is cleared, which
    // is how a test takes markers away. Nothing here tells the overlay about it; the overlay
    // notices the marker when it next updates.
    zarno::qmlcomponents::TTutorialMarkerQuickItem* addMarker(int MarkerId, const QRectF& Rect)
    {
        auto pMarker = std::make_unique<zarno::qmlcomponents::TTutorialMarkerQuickItem>(m_Window.contentItem());
        pMarker->setMarkerID(MarkerId);
        pMarker->setPosition(Rect.topLeft());
        pMarker->setSize(Rect.size());
        m_Markers.push_back(std::move(pMarker));
        return m_Markers.back().get();
    }

    void act(std::shared_ptr<zarno::input::IGameAction> pAction) { m_pOverlay->handleGameAction(std::move(pAction)); }
    void setMode(bool Enabled) { act(std::make_shared<zarno::input::TGameActionChangeTutorialModeEnabled>(Enabled)); }

    // Copies the rectangles in list order, so a comparison checks the order of the filters as well
    // as their geometry.
    std::vector<QRectF> filterRects() const
    {
        std::vector<QRectF> Rects;
        for (const auto& pFilter : m_pOverlay->mouseFilters())
            Rects.emplace_back(pFilter->item()->position(), pFilter->item()->size());
        return Rects;
    }

    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    QQuickItem* m_pOverlayParent = nullptr;
    // Must stay between the window and the overlay. Destruction runs backwards: the overlay goes
    // first, then the markers, then the window. If the window went first, its content item would
    // delete the markers as its children and the unique_ptrs would delete them a second time.
    std::vector<std::unique_ptr<zarno::qmlcomponents::TTutorialMarkerQuickItem>> m_Markers;
    std::unique_ptr<TTutorialOverlayController> m_pOverlay;
};

} // namespace

TEST(TutorialOverlayCut, AHoleSplitsOnlyTheRectanglesItMeetsIntoNonEmptyStrips)
{
    const QRectF Area(0, 0, 100, 80);
    // Strips come in the order left, right, above, below; the side strips keep the full height and
    // the other two are only as wide as the hole. For the hole at (20, 30) of 10 by 5 the left
    // strip is 20 wide, the right one starts at 20 + 10 = 30 and is 70 wide, the upper one is 30
    // high, and the lower one starts at 30 + 5 = 35 and is 45 high.
    const struct
    {
        const char* name;
        QRectF hole;
        std::vector<QRectF> strips;
    } Cases[] = {
        { "inside", QRectF(20, 30, 10, 5),
            { QRectF(0, 0, 20, 80), QRectF(30, 0, 70, 80), QRectF(20, 0, 10, 30), QRectF(20, 35, 10, 45) } },
        { "touching the left edge", QRectF(0, 30, 10, 5),
            { QRectF(10, 0, 90, 80), QRectF(0, 0, 10, 30), QRectF(0, 35, 10, 45) } },
        { "outside", QRectF(200, 30, 10, 5), { Area } },
        { "covering it all", QRectF(-5, -5, 200, 200), {} },
    };
    // The whole list is compared, so a strip of zero width, as the left one would be for a hole on
    // the left edge, may not appear at all.
    for (const auto& Case : Cases) {
        EXPECT_EQ(TTutorialOverlayController::cutOut({ Area }, Case.hole), Case.strips) << Case.name;
    }

    // A second, overlapping hole is cut from the strips the first one left, and no strip is empty.
    const auto Twice = TTutorialOverlayController::cutOut(
        TTutorialOverlayController::cutOut({ Area }, QRectF(20, 30, 10, 5)), QRectF(25, 20, 20, 10));
    // The second hole covers x 25 to 45 and y 20 to 30, so it meets only the right and the upper
    // strip. The left strip keeps 1600 and the lower one 450; the right one drops from 5600 to
    // 5450 and the upper one from 300 to 250. Together that is 7750, the sum expected below.
    double BlockedArea = 0;
    for (const QRectF& Strip : Twice) {
        EXPECT_GT(Strip.width(), 0);
        EXPECT_GT(Strip.height(), 0);
        // Strips share edges with the holes, which is allowed: intersects is false for rectangles
        // that only touch.
        EXPECT_FALSE(Strip.intersects(QRectF(20, 30, 10, 5)));
        EXPECT_FALSE(Strip.intersects(QRectF(25, 20, 20, 10)));
        BlockedArea += Strip.width() * Strip.height();
    }
    // Everything but the two holes (50 + 200; they touch along a line but do not overlap) stays blocked.
    EXPECT_DOUBLE_EQ(BlockedArea, 100 * 80 - 250);
}

TEST_F(TutorialOverlayTest, FollowsTheMarkersAndBlocksTheRestOnlyWhileTutorialModeIsOn)
{
    testsupport::TLogCapture Log;
    // Tutorial mode is off at the start, so even an explicit update must build no filter.
    m_pOverlay->updateOverlay();
    EXPECT_TRUE(m_pOverlay->mouseFilters().empty());

    setMode(true);
    // The trail exists as soon as the mode is on, before the first update.
    ASSERT_TRUE(m_pOverlay->mouseTrail());
    m_pOverlay->updateOverlay();
    EXPECT_TRUE(m_pOverlay->itemControllers().empty());
    // Without a marker there is no hole, and a single filter covers the whole overlay.
    EXPECT_EQ(filterRects(), (std::vector<QRectF> { QRectF(0, 0, 800, 600) }));

    // The fractions tell the two uses of the rectangle apart: the item drops all of them, while
    // the hole drops them from the position but keeps them in the size.
    addMarker(7, QRectF(100.6, 50.2, 40.5, 20.5));
    m_pOverlay->updateOverlay();
    ASSERT_EQ(m_pOverlay->itemControllers().count(7), 1u);
    // The item sits on whole units; the hole uses the marker's own size.
    EXPECT_EQ(m_pOverlay->itemControllers().at(7)->itemRect(), QRectF(100, 50, 40, 20));
    // The hole is (100, 50) with 40.5 by 20.5. The right strip starts at 140.5 and is 800 - 140.5
    // = 659.5 wide; the lower one starts at 70.5 and is 600 - 70.5 = 529.5 high.
    EXPECT_EQ(filterRects(),
        (std::vector<QRectF> { QRectF(0, 0, 100, 600), QRectF(140.5, 0, 659.5, 600), QRectF(100, 0, 40.5, 50),
            QRectF(100, 70.5, 40.5, 529.5) }));
    // A marker without a hint: empty text, no border.
    QQuickItem* pItem = m_pOverlay->itemControllers().at(7)->item();
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->property("htmlText").toString(), QString());
    EXPECT_FALSE(pItem->property("showBorder").toBool());

    // The marker goes: its item goes, and the surplus filters go from the end of the list.
    const auto* pFirstFilter = m_pOverlay->mouseFilters().front().get();
    m_Markers.clear();
    m_pOverlay->updateOverlay();
    EXPECT_TRUE(m_pOverlay->itemControllers().empty());
    EXPECT_EQ(filterRects(), (std::vector<QRectF> { QRectF(0, 0, 800, 600) }));
    EXPECT_EQ(m_pOverlay->mouseFilters().front().get(), pFirstFilter);

    // Switching off clears the trail and the filters at once; no update follows.
    setMode(false);
    EXPECT_FALSE(m_pOverlay->mouseTrail());
    EXPECT_TRUE(m_pOverlay->mouseFilters().empty());
    // Only messages that mention qml, in any letter case, fail the test; other log output is let
    // through.
    EXPECT_TRUE(Log.messages().filter(QStringLiteral("qml"), Qt::CaseInsensitive).isEmpty())
        << Log.messages().join('\n').toStdString();
}

// While tutorial mode is on and its replay shows, the keyboard and the wheel belong to the overlay: the filters that
// swallow them sit on the application exactly as long as both last. Before the replay shows (the connecting box
// stands while the recording loads) they are not there, and a repeated switch changes nothing.
TEST_F(TutorialOverlayTest, TutorialModeHoldsTheKeyboardAndWheelFiltersWhileItsReplayShows)
{
    const auto pFilters = std::make_shared<zarno::input::TEventFilterManager>(nullptr, nullptr, nullptr);
    // A second overlay, because the fixture's own was built with a null filter manager.
    TTutorialOverlayController Overlay(&m_Engine, m_pOverlayParent, m_Window.contentItem(), pFilters);
    const auto installed = [&] {
        return std::make_pair(pFilters->isKeyboardDiscardFilterInstalled(), pFilters->isWheelDiscardFilterInstalled());
    };
    EXPECT_EQ(installed(), std::make_pair(false, false));
    // In each row the filters are expected exactly when mode and replayShown are both true. The
    // rows run on one overlay, so their order matters: "on again" repeats the state the row before
    // it left, and "on after off" needs the two switched-off rows ahead of it.
    const struct
    {
        const char* name;
        bool mode;
        bool replayShown;
        bool filtersInstalled;
    } Steps[] = { { "on while the recording loads", true, false, false }, { "the replay shows", true, true, true },
        { "on again", true, true, true }, { "off", false, true, false }, { "off again", false, true, false },
        { "on after off", true, true, true }, { "back to the start screen", true, false, false },
        { "shown again", true, true, true }, { "the start screen, then off", false, false, false },
        { "the game screen without the tutorial", false, true, false } };
    for (const auto& Step : Steps) {
        Overlay.handleGameAction(std::make_shared<zarno::input::TGameActionChangeTutorialModeEnabled>(Step.mode));
        // The mode is set first and the replay second, and the filters are read only after both,
        // so the state between the two calls is not checked.
        Overlay.setReplayShown(Step.replayShown);
        EXPECT_EQ(installed(), std::make_pair(Step.filtersInstalled, Step.filtersInstalled)) << Step.name;
    }
}

TEST_F(TutorialOverlayTest, HintsAndTheTrailReachTheMarkersItemsAndSurviveAModeSwitch)
{
    setMode(true);
    addMarker(1, QRectF(10, 10, 20, 20));
    addMarker(2, QRectF(110, 210, 40, 20));
    auto pHint = std::make_shared<zarno::input::TGameActionAddHintAtTutorialMarker>();
    pHint->setMarkerId(2);
    pHint->setText(QStringLiteral("Drop the <b>lantern</b> here"));
    pHint->setTextAnchor(QStringLiteral("rightCenter"));
    pHint->setBorder(true);
    act(pHint);
    // The trail runs from marker 1 to marker 2, and the last argument picks the animation: 1 gives
    // draganddrop, 2 multiuse, and 3 is unknown.
    act(std::make_shared<zarno::input::TGameActionAddMouseTrailHintAtTutorialMarker>(1, 2, 1));

    // No update was called after the markers were added; handling the actions is enough for the
    // items to exist.
    QQuickItem* pItem = m_pOverlay->itemControllers().at(2)->item();
    EXPECT_EQ(pItem->property("htmlText").toString(), QStringLiteral("Drop the <b>lantern</b> here"));
    EXPECT_EQ(pItem->property("textAnchor").toString(), QStringLiteral("rightCenter"));
    EXPECT_TRUE(pItem->property("showBorder").toBool());
    EXPECT_FALSE(pItem->property("caption").toString().isEmpty());
    QQuickItem* pTrail = m_pOverlay->mouseTrail()->item();
    ASSERT_NE(pTrail, nullptr);
    EXPECT_EQ(pTrail->property("animationType").toString(), QStringLiteral("draganddrop"));
    // The end points are the marker centres: 10 + 20 / 2 = 20 both ways for marker 1, and 110 + 40
    // / 2 = 130 by 210 + 20 / 2 = 220 for marker 2.
    EXPECT_EQ(pTrail->property("sourcePoint").toPointF(), QPointF(20, 20));
    EXPECT_EQ(pTrail->property("destinationPoint").toPointF(), QPointF(130, 220));

    // A type the overlay does not know shows nothing.
    act(std::make_shared<zarno::input::TGameActionAddMouseTrailHintAtTutorialMarker>(1, 2, 3));
    EXPECT_EQ(pTrail->property("animationType").toString(), QStringLiteral("none"));
    act(std::make_shared<zarno::input::TGameActionAddMouseTrailHintAtTutorialMarker>(1, 2, 2));
    EXPECT_EQ(pTrail->property("animationType").toString(), QStringLiteral("multiuse"));

    // Off and on again: new items, and the stored hint comes back.
    setMode(false);
    setMode(true);
    m_pOverlay->updateOverlay();
    // Switching the mode replaced the items, so the old pointers must not be read; pTrail is
    // fetched again below for the same reason.
    pItem = m_pOverlay->itemControllers().at(2)->item();
    EXPECT_EQ(pItem->property("htmlText").toString(), QStringLiteral("Drop the <b>lantern</b> here"));

    // Removing all markers clears the hints and stops the trail where it stood.
    pTrail = m_pOverlay->mouseTrail()->item();
    // The marker objects stay in m_Markers and only their hints are dropped, so pItem can still be
    // read afterwards.
    act(std::make_shared<zarno::input::TGameActionRemoveAllTutorialMarkers>());
    EXPECT_EQ(pItem->property("htmlText").toString(), QString());
    EXPECT_FALSE(pItem->property("showBorder").toBool());
    EXPECT_EQ(pTrail->property("animationType").toString(), QStringLiteral("none"));
    EXPECT_EQ(pTrail->property("sourcePoint").toPointF(), QPointF(20, 20));
}

// A bubble stands 10 units from its marker, at the side and edge its anchor names, as wide as its text's widest
// line. On the map, whose fields the demonstrating arrow reaches 8 units beyond, it stays on the visible fields:
// where the room beside the marker is narrow it wraps its text to that room, and where the room ends it moves along
// its side; a marker elsewhere has the whole overlay.
TEST_F(TutorialOverlayTest, ABubbleStandsAtItsAnchorInsideItsRoomClearOfItsMarker)
{
    const QString Text = QStringLiteral("Grab this object:<br>hold the left mouse button on it.");
    const QRectF Map(100, 50, 400, 300);
    // The overlay is never handed this item; the object name is what marks it as the map. As a
    // local it leaves the window's item tree at the end of the test, before the fixture destroys
    // the window.
    QQuickItem WorldMap(m_Window.contentItem());
    WorldMap.setObjectName(QStringLiteral("worldmap"));
    WorldMap.setPosition(Map.topLeft());
    WorldMap.setSize(Map.size());
    // The room on each side is the distance to the map's edge less the gap of 10: west 220 - 100 -
    // 10 = 110, east 500 - 240 - 10 = 250, above 190 - 50 - 10 = 130, below 350 - 210 - 10 = 130.
    const QRectF OnTheMap(220, 190, 20, 20);
    const QRectF Elsewhere(600, 400, 20, 20);
    addMarker(1, OnTheMap);
    addMarker(2, Elsewhere);
    setMode(true);
    m_pOverlay->updateOverlay();

    // Gives the marker a hint with the same text at another anchor, replacing the one before, and
    // returns the bubble's rectangle. The bubble's own position is relative to the items around
    // it, so it is mapped to the overlay's parent, whose origin is that of the window; only then
    // can it be compared with the marker rectangles.
    const auto bubbleAt = [&](int MarkerId, const QString& Anchor) {
        auto pHint = std::make_shared<zarno::input::TGameActionAddHintAtTutorialMarker>();
        pHint->setMarkerId(MarkerId);
        pHint->setText(Text);
        pHint->setTextAnchor(Anchor);
        act(pHint);
        QQuickItem* pItem = m_pOverlay->itemControllers().at(MarkerId)->item();
        auto* pBubble = pItem->findChild<QQuickItem*>(QStringLiteral("bubble"));
        return pBubble->mapRectToItem(m_pOverlayParent, QRectF(0, 0, pBubble->width(), pBubble->height()));
    };
    EXPECT_EQ(m_pOverlay->itemControllers().at(1)->item()->property("room").toRectF(), Map);
    EXPECT_EQ(m_pOverlay->itemControllers().at(2)->item()->property("room").toRectF(), QRectF(0, 0, 800, 600));

    // With room enough: exactly at the anchor, the width of the longer line and not of both lines together.
    const QRectF Unwrapped = bubbleAt(2, QStringLiteral("topLeft"));
    auto* pText = m_pOverlay->itemControllers().at(2)->item()->findChild<QQuickItem*>(QStringLiteral("bubbleText"));
    ASSERT_NE(pText, nullptr);
    // The text has one fixed break, so a third line would mean it was wrapped although there is
    // room.
    EXPECT_EQ(pText->property("lineCount").toInt(), 2);
    // Measured with the item's own font, so the expected width holds whichever font the platform
    // supplies.
    const QFontMetricsF Metrics(pText->property("font").value<QFont>());
    const qreal LongerLine = qMax(Metrics.horizontalAdvance(QStringLiteral("Grab this object:")),
        Metrics.horizontalAdvance(QStringLiteral("hold the left mouse button on it.")));
    EXPECT_NEAR(Unwrapped.width(), LongerLine + 2 * 10, 1.0) << "the bubble is not as wide as its longer line";
    const char* const Anchors[] = { "topLeft", "topCenter", "topRight", "bottomLeft", "bottomCenter", "bottomRight",
        "leftTop", "leftCenter", "leftBottom", "rightTop", "rightCenter", "rightBottom" };
    // The first part of a name is the side of the marker the bubble stands on, the second its
    // alignment along that side. For the marker at (600, 400) of 20 by 20, topLeft puts the
    // bubble's bottom at 390 and its left edge at 600; rightBottom puts its left edge at 630 and
    // its bottom at 420.
    for (const char* pAnchor : Anchors) {
        const QString Anchor = QString::fromLatin1(pAnchor);
        SCOPED_TRACE(pAnchor);
        const QRectF Bubble = bubbleAt(2, Anchor);
        if (Anchor.startsWith(QLatin1String("top")))
            EXPECT_EQ(Bubble.bottom(), Elsewhere.top() - 10);
        if (Anchor.startsWith(QLatin1String("bottom")))
            EXPECT_EQ(Bubble.top(), Elsewhere.bottom() + 10);
        if (Anchor.startsWith(QLatin1String("left")))
            EXPECT_EQ(Bubble.right(), Elsewhere.left() - 10);
        if (Anchor.startsWith(QLatin1String("right")))
            EXPECT_EQ(Bubble.left(), Elsewhere.right() + 10);
        if (Anchor.endsWith(QLatin1String("Left")))
            EXPECT_EQ(Bubble.left(), Elsewhere.left());
        if (Anchor.endsWith(QLatin1String("Right")))
            EXPECT_EQ(Bubble.right(), Elsewhere.right());
        if (Anchor.endsWith(QLatin1String("Top")))
            EXPECT_EQ(Bubble.top(), Elsewhere.top());
        if (Anchor.endsWith(QLatin1String("Bottom")))
            EXPECT_EQ(Bubble.bottom(), Elsewhere.bottom());
        // Centring is measured along x for a bubble above or below the marker and along y for one
        // beside it.
        if (Anchor.endsWith(QLatin1String("Center")))
            EXPECT_NEAR(Anchor.startsWith(QLatin1String("top")) || Anchor.startsWith(QLatin1String("bottom"))
                    ? Bubble.center().x() - Elsewhere.center().x()
                    : Bubble.center().y() - Elsewhere.center().y(),
                0, 0.5);

        // On the map: 110 units west of the marker, 250 east of it, 130 above it and 130 below.
        const QRectF OnMap = bubbleAt(1, Anchor);
        // The exact position is not compared here, because wrapping and moving along the side may
        // both change it.
        EXPECT_TRUE(Map.contains(OnMap)) << "the bubble at " << OnMap.x() << ", " << OnMap.y() << ", " << OnMap.width()
                                         << " x " << OnMap.height() << " leaves the map";
        // Grown by the arrow's 8 units, a bubble at the regular gap of 10 still misses the marker
        // by 2.
        EXPECT_FALSE(OnMap.adjusted(-8, -8, 8, 8).intersects(OnTheMap)) << "the bubble meets its marker";
        auto* pWrapped
            = m_pOverlay->itemControllers().at(1)->item()->findChild<QQuickItem*>(QStringLiteral("bubbleText"));
        EXPECT_LE(pWrapped->property("contentWidth").toReal(), pWrapped->width()) << "the text leaves its bubble";
        if (Anchor.startsWith(QLatin1String("left"))) {
            // The west side is narrower than the unwrapped text needs. Since the text breaks only
            // once by itself, more than two lines can come only from wrapping.
            EXPECT_LE(OnMap.width(), 110);
            EXPECT_GT(pWrapped->property("lineCount").toInt(), 2) << "the text did not wrap to the room";
        }
    }
}
