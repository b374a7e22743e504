/*
 * Checks the minimap's controller by driving its slots directly and reading the result from the
 * visible area, the QML map item and its signals. Most tests attach the panel first, since the map
 * item exists only with it; playAt adds tiles, a session and a player. Scrolling, zooming,
 * changing the floor and following the player all move the one visible area, and
 * currentLayerChanged counts as the sign of a refresh. Clicks go through the mouse mapper and end
 * in a published action or in the context menu. Menu, dialog stack and cursor are process-wide and
 * are removed after a test.
 */
#include "MenuEntries.h"
#include "TStatusTestSession.h"

#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TDialogControllerBase.h"
#include "gamewindow/shell/TDialogStackController.h"
#include "gamewindow/pointer/TMouseCursorController.h"
#include "gamewindow/status/TMinimapController.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/features/TGameActionOpenCyclopedia.h"
#include "input/keyboard/TMouseInputToGameActionMapper.h"
#include "gamewindow/status/TMinimapMarkerOverlayController.h"
#include "minimap/TMinimapMarkerQmlRenderInfo.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "gamewindow/status/TMinimapQuickItem.h"
#include "minimap/TMinimapTile.h"
#include "minimap/TMinimapTileStorage.h"
#include "minimap/TMinimapVisibleArea.h"
#include "qmlcomponents/ComponentCreation.h"
#include "client/RegisterQmlTypes.h"
#include "support/EventLoop.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <cmath>
#include <memory>

using zarno::gamewindow::TMinimapController;
using zarno::worldmap::TWorldMapCoordinate;

namespace {

// A session whose player creature the test places.
class TMinimapTestSession : public gamewindowtest::TStatusTestSession
{
public:
    // The session owns the creature and hands out a weak pointer. While pPlayer is null, that
    // pointer is empty and the session has no player.
    std::weak_ptr<zarno::creatures::TCreature> getPlayerCreature() const override { return pPlayer; }
    std::shared_ptr<zarno::creatures::TCreature> pPlayer;
};

// A dialog that is only ever on the stack.
class TOpenTestDialog : public zarno::gamewindow::TDialogControllerBase
{
public:
    // The stack test needs only the address of a dialog, so the base gets null for all it asks,
    // and creating the item does nothing.
    TOpenTestDialog()
        : TDialogControllerBase(nullptr, nullptr, nullptr)
    {
    }
    void createDialogItem() override { }
};

// The controller starts with neither panel, tiles nor session, because several tests check what it
// does while one of them is absent.
class MinimapControllerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    // The controller was built with the mapper before this runs. Both share the one object, so the
    // scheme registered here reaches it.
    void SetUp() override
    {
        // Left click walks, right click opens the context menu, in the minimap's context.
        m_pMouseInputToGameActionMapper->registerControlScheme(1,
            { { 6, Qt::LeftButton, 0, { zarno::input::GAMEACTION_PlayerMovementIntent } },
                { 6, Qt::RightButton, 0, { zarno::input::GAMEACTION_ContextMenu } } });
    }
    // The process-wide controllers a test gives the minimap are gone again, also when a failed assertion ends it early.
    void TearDown() override
    {
        // The instances are process-wide, so one left behind would change how the minimap behaves
        // in the next test.
        zarno::gamewindow::TContextMenuController::setInstance(nullptr);
        zarno::gamewindow::TDialogStackController::setInstance(nullptr);
        zarno::gamewindow::TMouseCursorController::setInstance(nullptr);
    }

    QQuickItem* attachPanelItem()
    {
        QQuickItem* pItem = zarno::qmlcomponents::createQuickItemFromUrl(
            QUrl(QStringLiteral("qrc:/qml/MinimapPanel.qml")), &m_Engine, m_Window.contentItem(), nullptr);
        m_Controller.setPanelQuickItem(pItem);
        return pItem;
    }

    // The panel with storages and a session whose player stands at the position.
    void playAt(const TWorldMapCoordinate& Position)
    {
        // The order matters: the panel comes first so that there is a map item to update, and the
        // creature is in place before the controller gets the session. Centring comes last, as it
        // needs a player.
        attachPanelItem();
        m_Controller.setMinimapStorages(m_pTiles, nullptr, nullptr);
        m_pSession->pPlayer = std::make_shared<zarno::creatures::TCreature>(1);
        m_pSession->pPlayer->setPosition(Position);
        m_Controller.setGameSession(m_pSession);
        m_Controller.onCenterButtonClicked();
    }

    zarno::minimap::TMinimapVisibleArea& area() { return *m_Controller.visibleArea(); }
    // Goes one step at a time until the level is reached. The level must lie within the area's
    // limits, as the loops have no other end.
    void zoomTo(int Level)
    {
        while (area().getZoomLevel() < Level)
            area().zoomIn();
        while (area().getZoomLevel() > Level)
            area().zoomOut();
    }
    // Needs an attached panel, because without one minimapItem() is null.
    QVariant minimapProperty(const char* pName) { return m_Controller.minimapItem()->property(pName); }

    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> m_pMouseInputToGameActionMapper
        = std::make_shared<zarno::input::TMouseInputToGameActionMapper>();
    std::shared_ptr<zarno::minimap::TMinimapTileStorage> m_pTiles
        = std::make_shared<zarno::minimap::TMinimapTileStorage>();
    std::shared_ptr<TMinimapTestSession> m_pSession = std::make_shared<TMinimapTestSession>();
    // The last member, so it is destroyed first, while engine, window and tiles still exist.
    TMinimapController m_Controller { m_pMouseInputToGameActionMapper };
};

TEST_F(MinimapControllerTest, ThePanelHoldsTheMapInItsFrameAndTheViewFillsIt)
{
    QQuickItem* pItem = attachPanelItem();

    ASSERT_NE(m_Controller.minimapItem(), nullptr);
    EXPECT_EQ(pItem->property("panelController").value<QObject*>(), &m_Controller);
    EXPECT_EQ(m_Controller.minimapItem()->width(), 106.0);
    EXPECT_EQ(m_Controller.minimapItem()->height(), 109.0);
    // The visible area takes its extent in pixels from the map item, so both must show the same
    // 106 by 109.
    EXPECT_EQ(area().getExtent().x, 106);
    EXPECT_EQ(area().getExtent().y, 109);
    // No session is set, so this is the position the view has before it knows a player.
    EXPECT_EQ(area().getCenterCoordinate(), TWorldMapCoordinate(32369, 32215, 7));
    // The parts are found by object name, so renaming one in the QML breaks this check.
    for (const char* pName : { "minimapMarkerOverlay", "minimapRose", "minimapZoomOutButton", "minimapZoomInButton",
             "minimapCyclopediaMapButton", "minimapLayersSlider", "minimapCrosshair", "timedisplay" }) {
        EXPECT_NE(pItem->findChild<QQuickItem*>(QString::fromLatin1(pName)), nullptr) << pName;
    }
}

TEST_F(MinimapControllerTest, TheMapItemIsForgottenWhenThePanelItemGoesEitherWay)
{
    // The QPointer becomes null when the item is deleted. It is checked right after the call, so
    // the item must be gone at once and not in a later turn of the event loop.
    QPointer<QQuickItem> pItem = attachPanelItem();
    m_Controller.destroyPanelItem();
    EXPECT_TRUE(pItem.isNull());
    EXPECT_EQ(m_Controller.minimapItem(), nullptr);

    // The other way: the item is deleted from outside, and the controller has to notice it and
    // drop both pointers. The two calls that follow must cope with having no item.
    delete attachPanelItem();
    EXPECT_EQ(m_Controller.minimapItem(), nullptr);
    EXPECT_EQ(m_Controller.panelQuickItem(), nullptr);
    m_Controller.onMinimapDataChanged();
    m_Controller.destroyPanelItem();
}

TEST_F(MinimapControllerTest, TheRoseScrollsTwelvePixelsWorthOfFields)
{
    attachPanelItem();
    // A field is 2 to the power of the zoom level pixels wide, so 12 pixels are 12 / 0.5 = 24
    // fields at level -1 and 12 / 4 = 3 fields at level 2.
    const struct
    {
        int zoom;
        int fields;
    } Rows[] = { { -1, 24 }, { 0, 12 }, { 1, 6 }, { 2, 3 } };
    for (const auto& Row : Rows) {
        zoomTo(Row.zoom);
        const auto Before = area().getTopLeftCoordinate();
        m_Controller.onMinimapRoseButtonClicked(0, -1);
        EXPECT_EQ(area().getTopLeftCoordinate().y, Before.y - Row.fields) << "zoom " << Row.zoom;
        // The diagonal click takes back the step up and adds one to the right, so y is at its
        // start again and only x has moved.
        m_Controller.onMinimapRoseButtonClicked(1, 1);
        EXPECT_EQ(area().getTopLeftCoordinate().x, Before.x + Row.fields) << "zoom " << Row.zoom;
        EXPECT_EQ(area().getTopLeftCoordinate().y, Before.y) << "zoom " << Row.zoom;
    }
}

TEST_F(MinimapControllerTest, DragsCarryTheFractionsOfAField)
{
    attachPanelItem();
    zoomTo(2);
    // At level 2 a field is 4 pixels wide, so a drag of 3 pixels is 0.75 fields. The sums 0.75,
    // 1.5, 2.25 and 3 round to 1, 2, 2 and 3, which gives steps of 1, 1, 0 and 1. Without the
    // carried fraction every drag would move one field, four instead of three.
    int Moved[4] = {};
    for (int& Fields : Moved) {
        const int Before = area().getTopLeftCoordinate().x;
        m_Controller.onMinimapDragged(3, 0);
        Fields = area().getTopLeftCoordinate().x - Before;
    }
    EXPECT_EQ(std::vector<int>(std::begin(Moved), std::end(Moved)), (std::vector<int> { 1, 1, 0, 1 }));
}

TEST_F(MinimapControllerTest, ThePlayerIsFollowedAndCrossedOnlyOnItsFloor)
{
    playAt(TWorldMapCoordinate(1000, 2000, 7));
    EXPECT_EQ(area().getCenterCoordinate(), TWorldMapCoordinate(1000, 2000, 7));
    EXPECT_TRUE(minimapProperty("crosshairVisible").toBool());
    // The crosshair has to stand where the visible area puts the player's field on the screen.
    EXPECT_EQ(QPoint(minimapProperty("crosshairX").toInt(), minimapProperty("crosshairY").toInt()),
        area().worldToScreenPosition(1000, 2000));

    // This signal is sent on a refresh of the view, not just for a new floor, so it can show that
    // nothing was redrawn.
    QSignalSpy Refreshes(&m_Controller, &TMinimapController::currentLayerChanged);
    m_Controller.onPlayerPositionChanged(TWorldMapCoordinate(1000, 2000, 7));
    EXPECT_EQ(Refreshes.count(), 0) << "a move to the centre refreshed";

    // A move through the creature arrives queued, also after the user scrolled away.
    m_Controller.onMinimapRoseButtonClicked(1, 0);
    m_pSession->pPlayer->setPosition(TWorldMapCoordinate(1001, 2000, 7));
    // The new position is delivered by the event loop; without this call the view would still be
    // where the user scrolled it.
    QCoreApplication::processEvents();
    EXPECT_EQ(area().getCenterCoordinate(), TWorldMapCoordinate(1001, 2000, 7));

    // The player stays on floor 7, so the view of floor 6 has no crosshair.
    m_Controller.setCurrentLayer(6);
    EXPECT_FALSE(minimapProperty("crosshairVisible").toBool());
    Refreshes.clear();
    m_Controller.setCurrentLayer(6);
    EXPECT_EQ(Refreshes.count(), 0);
    // Floors beyond the last one are limited to 15 and not refused.
    m_Controller.setCurrentLayer(20);
    EXPECT_EQ(m_Controller.currentLayer(), 15);
}

TEST_F(MinimapControllerTest, TheCrosshairIsDarkOnBlueGround)
{
    const TWorldMapCoordinate Player(1000, 2000, 7);
    // The colour is stored before the view is set up, so the first refresh already finds blue
    // under the player.
    m_pTiles->setFieldData(Player, QColor(0, 0, 255), 100, false, false);
    playAt(Player);
    EXPECT_TRUE(minimapProperty("crosshairIsDark").toBool());
    m_pTiles->setFieldData(Player, QColor(0, 255, 0), 100, false, false);
    // The test tells the controller itself that the map data changed, so that it looks at the
    // ground colour again.
    m_Controller.onMinimapDataChanged();
    EXPECT_FALSE(minimapProperty("crosshairIsDark").toBool());
}

TEST_F(MinimapControllerTest, HotkeysChangeTheViewAndCentringNeedsAPlayer)
{
    attachPanelItem();
    const auto simple = [](int Type) { return std::make_shared<zarno::input::gameactions::TGameActionSimple>(Type); };
    QSignalSpy Refreshes(&m_Controller, &TMinimapController::currentLayerChanged);
    const auto Start = area().getTopLeftCoordinate();
    // Without a session there is no player to centre on, so the view stays and no refresh is sent.
    m_Controller.handleGameAction(simple(zarno::input::GAMEACTION_MinimapCenter));
    EXPECT_EQ(Refreshes.count(), 0);
    EXPECT_EQ(area().getTopLeftCoordinate(), Start);

    m_Controller.handleGameAction(simple(zarno::input::GAMEACTION_MinimapScrollEast));
    m_Controller.handleGameAction(simple(zarno::input::GAMEACTION_MinimapScrollSouth));
    // At zoom level 0 a pixel is a field, so the 12 pixels of a scroll step are 12 fields on each
    // axis.
    EXPECT_EQ(area().getTopLeftCoordinate(), TWorldMapCoordinate(Start.x + 12, Start.y + 12, 7));
    m_Controller.handleGameAction(simple(zarno::input::GAMEACTION_MinimapFloorUp));
    // Going up lowers the number: from floor 7 to 6.
    EXPECT_EQ(m_Controller.currentLayer(), 6);
    m_Controller.handleGameAction(simple(zarno::input::GAMEACTION_MinimapZoomIn));
    EXPECT_FLOAT_EQ(area().getScaleFactor(), 2.0F);
    m_Controller.handleGameAction(simple(zarno::input::GAMEACTION_UseOnYourself));
    // Two scrolls, one floor and one zoom make four. The centring without a player and the action
    // that is not the minimap's add none.
    EXPECT_EQ(Refreshes.count(), 4);
}

TEST_F(MinimapControllerTest, TheZoomComesFromTheCharactersOptionsAndGoesBackThere)
{
    attachPanelItem();
    // The options are changed in a copy and written back before the session is set, because the
    // controller takes over the zoom at that moment.
    auto Options = m_pSession->pSidebarOptions->getSidebarPanelsOptions();
    Options.minimapZoomLevel = 3.0F;
    m_pSession->pSidebarOptions->setSidebarPanelsOptions(Options);
    m_Controller.setGameSession(m_pSession);
    // What is stored is the level, not the scale: 3 means a scale of 8. Zooming out gives a scale
    // of 4 and stores 2 straight away.
    EXPECT_FLOAT_EQ(area().getScaleFactor(), 8.0F);
    m_Controller.onZoomOutButtonClicked();
    EXPECT_FLOAT_EQ(area().getScaleFactor(), 4.0F);
    EXPECT_FLOAT_EQ(m_pSession->pSidebarOptions->getSidebarPanelsOptions().minimapZoomLevel, 2.0F);
}

TEST_F(MinimapControllerTest, ClicksWalkOrOfferTheContextMenuOfAFieldOrAMarker)
{
    playAt(TWorldMapCoordinate(1000, 2000, 7));
    std::vector<std::shared_ptr<zarno::input::IGameAction>> Published;
    QObject::connect(&m_Controller, &TMinimapController::publishGameAction,
        [&](std::shared_ptr<zarno::input::IGameAction> pAction) { Published.push_back(pAction); });
    const auto pMenu = std::make_shared<zarno::gamewindow::TContextMenuController>();
    zarno::gamewindow::TContextMenuController::setInstance(pMenu);
    const auto menuTexts = [&]() { return gamewindowtest::menuEntryTexts(*pMenu); };

    // The click is given in pixels, so the field three to the east is first turned into its place
    // on the screen.
    const QPoint East = area().worldToScreenPosition(1003, 2000);
    m_Controller.onMinimapClick(East.x(), East.y(), Qt::LeftButton, Qt::NoModifier);
    ASSERT_EQ(Published.size(), 1U);
    EXPECT_EQ(Published[0]->type(), zarno::input::GAMEACTION_PlayerMovementIntent);

    m_Controller.onMinimapClick(East.x(), East.y(), Qt::RightButton, Qt::NoModifier);
    // The right button opens the menu and publishes nothing, so the count of actions stays at one.
    EXPECT_EQ(menuTexts().size(), 1);
    // The scheme in SetUp has no entry for the middle button, so this click must do nothing.
    m_Controller.onMinimapClick(East.x(), East.y(), Qt::MiddleButton, Qt::NoModifier);
    EXPECT_EQ(Published.size(), 1U);

    zarno::minimap::TMinimapMarkerQmlRenderInfo Info;
    // The marker lies on the field clicked before. Its menu has two entries where the bare field
    // had one.
    Info.setMarker({ TWorldMapCoordinate(1003, 2000, 7), 2, QStringLiteral("ford"), QDateTime() });
    m_Controller.onMinimapMarkerClick(&Info, Qt::RightButton, Qt::NoModifier);
    const QStringList MarkerMenu = menuTexts();
    ASSERT_EQ(MarkerMenu.size(), 2);
    EXPECT_NE(MarkerMenu[0], MarkerMenu[1]);
    // The slot takes any QObject. The controller stands for an object that is no marker info,
    // which has to be ignored.
    m_Controller.onMinimapMarkerClick(&m_Controller, Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(Published.size(), 1U) << "a click with something else than a marker's info did something";
    zarno::gamewindow::TContextMenuController::setInstance(nullptr);

    m_Controller.onCyclopediaMapButtonClicked();
    ASSERT_EQ(Published.size(), 2U);
    const auto& Open = static_cast<const zarno::input::TGameActionOpenCyclopedia&>(*Published[1]);
    EXPECT_EQ(Open.tab(), 4);
    // The position handed over is the one the view is centred on, here the player's.
    EXPECT_EQ(Open.coordinate(), TWorldMapCoordinate(1000, 2000, 7));
    EXPECT_FLOAT_EQ(Open.value(), 0.0625F);
}

TEST_F(MinimapControllerTest, AnOpenDialogGivesTheMinimapTheDefaultCursor)
{
    playAt(TWorldMapCoordinate(1000, 2000, 7));
    auto pOptions = std::make_shared<zarno::config::TClientOptions>();
    const auto pCursor = std::make_shared<zarno::gamewindow::TMouseCursorController>(&m_Engine, pOptions);
    zarno::gamewindow::TMouseCursorController::setInstance(pCursor);
    // Tells the cursor controller that the pointer is over the minimap before the first move is
    // reported.
    pCursor->onMinimapEntered();

    m_Controller.onMinimapMouseMoved(10, 10);
    // The expected cursor is worked out from the walk action by the same mapping, so the test need
    // not know which cursor that is. It is the action a left click would have here.
    EXPECT_EQ(pCursor->currentCursorType(),
        zarno::gamewindow::TMouseCursorController::mouseCursorTypeForGameAction(
            std::make_shared<zarno::input::gameactions::TGameActionSimple>(
                zarno::input::GAMEACTION_PlayerMovementIntent)));

    const auto pStack = std::make_shared<zarno::gamewindow::TDialogStackController>(nullptr);
    zarno::gamewindow::TDialogStackController::setInstance(pStack);
    TOpenTestDialog Dialog;
    pStack->moveToTop(&Dialog);
    // Same place, same pointer: only the open dialog differs, so it alone accounts for the default
    // cursor.
    m_Controller.onMinimapMouseMoved(10, 10);
    EXPECT_EQ(pCursor->currentCursorType(), zarno::gamewindow::TMouseCursorController::Default);
    // The stack was given the address of a local object, so the dialog is taken off before it is
    // destroyed.
    pStack->remove(&Dialog);
}

TEST_F(MinimapControllerTest, LeavingTheSessionSavesTheTilesAndForgetsThePlayer)
{
    playAt(TWorldMapCoordinate(1000, 2000, 7));
    // Reported before the session ends, so that the storage knows a tile by the time it is told to
    // save.
    m_pTiles->loadingMinimapTileFailed(TWorldMapCoordinate(768, 1792, 7));
    QSignalSpy Saved(m_pTiles.get(), &zarno::minimap::TMinimapTileStorage::startSavingMinimapTileToDisk);
    m_Controller.setGameSession(nullptr);
    // How many tiles are saved is left open; it matters only that saving starts when the session
    // goes.
    EXPECT_GE(Saved.count(), 1);
    // The fixture's session still owns the creature. The refresh shows that the controller itself
    // has let go of the player and does not bring the crosshair back.
    m_Controller.onMinimapDataChanged();
    EXPECT_FALSE(minimapProperty("crosshairVisible").toBool());
}

} // namespace
