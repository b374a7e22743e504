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
        m_Window.contentItem()->setSize(QSizeF(800, 600));
        m_pOverlayParent = new QQuickItem(m_Window.contentItem());
        m_pOverlayParent->setSize(QSizeF(800, 600));
        m_pOverlay = std::make_unique<TTutorialOverlayController>(
            &m_Engine, m_pOverlayParent, m_Window.contentItem(), nullptr);
    }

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
    std::vector<std::unique_ptr<zarno::qmlcomponents::TTutorialMarkerQuickItem>> m_Markers;
    std::unique_ptr<TTutorialOverlayController> m_pOverlay;
};

} // namespace

TEST(TutorialOverlayCut, AHoleSplitsOnlyTheRectanglesItMeetsIntoNonEmptyStrips)
{
    const QRectF Area(0, 0, 100, 80);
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
    for (const auto& Case : Cases) {
        EXPECT_EQ(TTutorialOverlayController::cutOut({ Area }, Case.hole), Case.strips) << Case.name;
    }

    // A second, overlapping hole is cut from the strips the first one left, and no strip is empty.
    const auto Twice = TTutorialOverlayController::cutOut(
        TTutorialOverlayController::cutOut({ Area }, QRectF(20, 30, 10, 5)), QRectF(25, 20, 20, 10));
    double BlockedArea = 0;
    for (const QRectF& Strip : Twice) {
        EXPECT_GT(Strip.width(), 0);
        EXPECT_GT(Strip.height(), 0);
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
    m_pOverlay->updateOverlay();
    EXPECT_TRUE(m_pOverlay->mouseFilters().empty());

    setMode(true);
    ASSERT_TRUE(m_pOverlay->mouseTrail());
    m_pOverlay->updateOverlay();
    EXPECT_TRUE(m_pOverlay->itemControllers().empty());
    EXPECT_EQ(filterRects(), (std::vector<QRectF> { QRectF(0, 0, 800, 600) }));

    addMarker(7, QRectF(100.6, 50.2, 40.5, 20.5));
    m_pOverlay->updateOverlay();
    ASSERT_EQ(m_pOverlay->itemControllers().count(7), 1u);
    // The item sits on whole units; the hole uses the marker's own size.
    EXPECT_EQ(m_pOverlay->itemControllers().at(7)->itemRect(), QRectF(100, 50, 40, 20));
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

    setMode(false);
    EXPECT_FALSE(m_pOverlay->mouseTrail());
    EXPECT_TRUE(m_pOverlay->mouseFilters().empty());
    EXPECT_TRUE(Log.messages().filter(QStringLiteral("qml"), Qt::CaseInsensitive).isEmpty())
        << Log.messages().join('\n').toStdString();
}

// While tutorial mode is on and its replay shows, the keyboard and the wheel belong to the overlay: the filters that
// swallow them sit on the application exactly as long as both last. Before the replay shows (the connecting box
// stands while the recording loads) they are not there, and a repeated switch changes nothing.
TEST_F(TutorialOverlayTest, TutorialModeHoldsTheKeyboardAndWheelFiltersWhileItsReplayShows)
{
    const auto pFilters = std::make_shared<zarno::input::TEventFilterManager>(nullptr, nullptr, nullptr);
    TTutorialOverlayController Overlay(&m_Engine, m_pOverlayParent, m_Window.contentItem(), pFilters);
    const auto installed = [&] {
        return std::make_pair(pFilters->isKeyboardDiscardFilterInstalled(), pFilters->isWheelDiscardFilterInstalled());
    };
    EXPECT_EQ(installed(), std::make_pair(false, false));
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
    act(std::make_shared<zarno::input::TGameActionAddMouseTrailHintAtTutorialMarker>(1, 2, 1));

    QQuickItem* pItem = m_pOverlay->itemControllers().at(2)->item();
    EXPECT_EQ(pItem->property("htmlText").toString(), QStringLiteral("Drop the <b>lantern</b> here"));
    EXPECT_EQ(pItem->property("textAnchor").toString(), QStringLiteral("rightCenter"));
    EXPECT_TRUE(pItem->property("showBorder").toBool());
    EXPECT_FALSE(pItem->property("caption").toString().isEmpty());
    QQuickItem* pTrail = m_pOverlay->mouseTrail()->item();
    ASSERT_NE(pTrail, nullptr);
    EXPECT_EQ(pTrail->property("animationType").toString(), QStringLiteral("draganddrop"));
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
    pItem = m_pOverlay->itemControllers().at(2)->item();
    EXPECT_EQ(pItem->property("htmlText").toString(), QStringLiteral("Drop the <b>lantern</b> here"));

    // Removing all markers clears the hints and stops the trail where it stood.
    pTrail = m_pOverlay->mouseTrail()->item();
    act(std::make_shared<zarno::input::TGameActionRemoveAllTutorialMarkers>());
    EXPECT_EQ(pItem->property("htmlText").toString(), QString());
    EXPECT_FALSE(pItem->property("showBorder").toBool());
    EXPECT_EQ(pTrail->property("animationType").toString(), QStringLiteral("none"));
    EXPECT_EQ(pTrail->property("sourcePoint").toPointF(), QPointF(20, 20));
}
