/*
 * Checks with real mouse events on a shown window that a minimap marker takes the pointer on its
 * symbol and leaves the fields beside it to the map. SetUp wires the QML panel, the minimap
 * controller, the marker storage and the mouse mapper together and stores one marker. A simulated
 * right click then travels from the window through the panel to the context menu controller, whose
 * entries are read back as texts. The fixture depends on its order: pictures and image providers
 * come before the panel, and the marker's item must be finished before the window is shown and
 * clicked.
 */
#include "MenuEntries.h"

#include "ClientStageDir.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/status/TMinimapController.h"
#include "input/keyboard/MouseControlSchemes.h"
#include "input/keyboard/TMouseInputToGameActionMapper.h"
#include "minimap/TMinimapMarkerController.h"
#include "gamewindow/status/TMinimapMarkerOverlayController.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "gamewindow/status/TMinimapQuickItem.h"
#include "minimap/TMinimapVisibleArea.h"
#include "qmlcomponents/ComponentCreation.h"
#include "client/RegisterQmlTypes.h"
#include "shared/images/ImageStrips.h"
#include "support/EventLoop.h"
#include "support/PointerMoves.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>
#include <QTest>

#include <cmath>
#include <memory>

using zarno::worldmap::TWorldMapCoordinate;

namespace {

// Finishes the asynchronous marker items when the test asks.
class TMarkerMouseIncubation : public QQmlIncubationController
{
public:
    // The limit of 100 rounds ends the loop even when an item never becomes ready, so a stuck item
    // shows up as a failed check and not as a hanging run.
    void incubateAll()
    {
        // incubateFor returns early once nothing is left to build, so the 1000 milliseconds are an
        // upper limit for a round and not a delay.
        for (int Round = 0; Round < 100 && incubatingObjectCount() > 0; ++Round)
            incubateFor(1000);
    }
};

// The minimap panel in a shown window under a real mouse, with the built-in mouse bindings and the marker symbols.
class MinimapMarkerMouseTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    // A failed assertion here skips the test body, but TearDown still runs, so whatever TearDown
    // undoes must cope with a setup that stopped halfway.
    void SetUp() override
    {
        ASSERT_TRUE(m_PicturesRegistered);
        zarno::shared::registerImageProviders(m_Engine);
        // Set before the panel is created, so that marker items built asynchronously are driven by
        // m_Incubation.
        m_Engine.setIncubationController(&m_Incubation);
        m_pMouse->registerControlScheme(1, zarno::input::classicMouseControlScheme());
        // The menu is reached through a static instance; installing the fixture's own object lets
        // rightClickAt read the entries that a click produced.
        zarno::gamewindow::TContextMenuController::setInstance(m_pMenu);
        m_Window.resize(200, 160);
        m_pPanel = zarno::qmlcomponents::createQuickItemFromUrl(
            QUrl(QStringLiteral("qrc:/qml/MinimapPanel.qml")), &m_Engine, m_Window.contentItem(), nullptr);
        ASSERT_NE(m_pPanel, nullptr);
        m_pPanel->setWidth(180);
        m_Controller.setPanelQuickItem(m_pPanel);
        m_Controller.visibleArea()->setCenterCoordinate(TWorldMapCoordinate(1000, 2000, 7));
        // As close as the minimap goes, so that a few fields lie between the marker's symbol and a field beside it.
        for (int Step = 0; Step < 4; ++Step)
            m_Controller.visibleArea()->zoomIn();
        // Handing over the storage before the marker is stored lets setMarker below reach the
        // panel as a change.
        m_Controller.setMinimapStorages(nullptr, m_pMarkers, nullptr);
        // Sixty seconds of age put the marker past the fifteen seconds in which a fresh one
        // blinks.
        m_pMarkers->setMarker({ Ford, 2, QStringLiteral("ford"), QDateTime::currentDateTime().addSecs(-60) });
        // The item has to exist before the refresh on the next line, which works on finished
        // items.
        m_Incubation.incubateAll();
        m_Controller.onMinimapDataChanged();
        m_Window.show();
        // Mouse events need an exposed window to be delivered to, so the test body waits for it
        // here.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    }
    // The instance is cleared first because it is static and would otherwise carry this test's
    // menu into the next one.
    void TearDown() override
    {
        zarno::gamewindow::TContextMenuController::setInstance(nullptr);
        if (m_PicturesRegistered)
            QResource::unregisterResource(m_PicturesPath);
    }

    // The point of a field on the minimap, in the window.
    QPoint fieldPoint(int X, int Y) const
    {
        // The visible area answers in the minimap item's own coordinates, whereas mouse events
        // take window coordinates; mapToScene adds the item's place within the panel.
        const QPoint Point = m_Controller.visibleArea()->worldToScreenPosition(X, Y);
        return m_Controller.minimapItem()->mapToScene(QPointF(Point)).toPoint();
    }
    QQuickItem* overlay() const { return m_pPanel->findChild<QQuickItem*>(QStringLiteral("minimapMarkerOverlay")); }
    // The overlay keeps the hovered marker's info in this property, and a null value means that
    // the pointer is on no marker.
    bool markerHovered() const { return !overlay()->property("infoOfCurrentlyHoveredMinimapMarker").isNull(); }
    QStringList rightClickAt(QPoint Point)
    {
        // The move comes before the click so that the hover state is settled at the new point.
        // Clearing the entries afterwards keeps the previous row's menu out of the result.
        QTest::mouseMove(&m_Window, Point);
        QCoreApplication::processEvents();
        m_pMenu->clearEntries();
        testsupport::heldClick(&m_Window, Qt::RightButton, Qt::NoModifier, Point);
        return gamewindowtest::menuEntryTexts(*m_pMenu);
    }

    // Two fields east and one south of the view's centre (1000, 2000), on the same floor, so the
    // marker lies well inside the view.
    const TWorldMapCoordinate Ford { 1002, 2001, 7 };
    const QString m_PicturesPath = QStringLiteral(CLIENT_STAGE_DIR "/bin/graphics_resources.rcc");
    // Initialised from m_PicturesPath, which therefore has to stay declared above it. The result
    // is kept because TearDown may only unregister what was registered.
    const bool m_PicturesRegistered = QResource::registerResource(m_PicturesPath);
    TMarkerMouseIncubation m_Incubation;
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    QQuickItem* m_pPanel = nullptr;
    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> m_pMouse = std::make_shared<zarno::input::TMouseInputToGameActionMapper>();
    std::shared_ptr<zarno::gamewindow::TContextMenuController> m_pMenu
        = std::make_shared<zarno::gamewindow::TContextMenuController>();
    std::shared_ptr<zarno::minimap::TMinimapMarkerStorage> m_pMarkers
        = std::make_shared<zarno::minimap::TMinimapMarkerStorage>();
    // Declared last, so it is destroyed first, while the window, the engine and the storage it
    // works with still exist.
    zarno::gamewindow::TMinimapController m_Controller { m_pMouse };
};

// The marker's symbol takes the pointer: a right click there offers editing and then deleting that marker; on the
// nearest field off the symbol only a new marker.
TEST_F(MinimapMarkerMouseTest, ARightClickOnAMarkerOffersEditThenDeleteAndBesideItOnlyANewMarker)
{
    const auto pMarker = m_Controller.markerOverlayController()->markerControllers().at(Ford);
    ASSERT_NE(pMarker->item(), nullptr);
    ASSERT_GT(pMarker->item()->width(), 0) << "the symbol picture did not load";

    struct TRow
    {
        const char* pName;
        QPoint point;
        bool onMarker;
        QStringList menu;
    };
    // The nearest field whose point lies outside the symbol, which reaches six pixels from the marker's point.
    const int Beside = static_cast<int>(std::ceil(8.0 / m_Controller.visibleArea()->getScaleFactor()));
    // The distance is rounded up to whole fields: at a scale factor of 4, ceil(8.0 / 4) gives 2
    // fields. The points are computed once, so the view must not move between rows. The last row
    // returns to the marker to show that leaving it does not end its hovering for good.
    const TRow Rows[] = {
        { "on the marker", fieldPoint(Ford.x, Ford.y), true, { "context_edit_mark", "context_delete_mark" } },
        { "beside it to the east", fieldPoint(Ford.x + Beside, Ford.y), false, { "context_create_mark" } },
        { "beside it to the north", fieldPoint(Ford.x, Ford.y - Beside), false, { "context_create_mark" } },
        { "back on the marker", fieldPoint(Ford.x, Ford.y), true, { "context_edit_mark", "context_delete_mark" } },
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.pName);
        EXPECT_EQ(rightClickAt(Row.point), Row.menu);
        // Read after the click while the pointer still rests on the row's point, so it also shows
        // that opening the menu did not disturb the hover state.
        EXPECT_EQ(markerHovered(), Row.onMarker);
    }
}

} // namespace
