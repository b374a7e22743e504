/*
 * Checks how the tutorial marker overlay turns game actions into marker items on a real QML
 * engine. Each test feeds add or remove actions to the controller and reads back its items, which
 * are children of the overlay item. A camera with a fixed matrix makes the expected positions
 * simple arithmetic: field to world pixel, minus the camera's corner, times the zoom. Without a
 * camera no items appear, so most tests set one first.
 */
#include "TOverlayQmlEngine.h"

#include "gameactions/actions/client/TGameActionAddGUITutorialMarker.h"
#include "gameactions/actions/client/TGameActionRemoveAllTutorialMarkers.h"
#include "gameactions/contexts/TLocationInventoryGameActionContext.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateContext.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "tutorial/TTutorialMarkerQuickItem.h"
#include "renderer/TWorldMapCamera.h"
#include "worldmap/overlays/TWorldMapTutorialMarkerOverlayController.h"
#include "worldmap/TWorldMapViewport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQuickItem>

using zarno::worldmap::TWorldMapCoordinate;
using zarno::worldmap::TWorldMapTutorialMarkerOverlayController;

namespace {

// A camera with a chosen zoom, showing world pixel (1000, 2000) at the view's top-left corner.
class TFixedMarkerCamera : public zarno::renderer::TWorldMapCamera
{
public:
    explicit TFixedMarkerCamera(float Scale)
        : m_Scale(Scale)
    {
    }
    QMatrix4x4 matrix() const override
    {
        QMatrix4x4 Matrix;
        // QMatrix4x4 multiplies each new step on the right, so a point is translated first and
        // scaled second. World pixel 1344 at scale 2 becomes (1344 − 1000) × 2 = 688; with the
        // calls swapped the corner would no longer be at (1000, 2000).
        Matrix.scale(m_Scale, m_Scale);
        Matrix.translate(-1000, -2000);
        return Matrix;
    }
    float scaleFactor() const override { return m_Scale; }

private:
    float m_Scale;
};

std::shared_ptr<zarno::input::IGameAction> markerAt(
    zarno::tutorial::TTutorialMarkerID MarkerID, std::shared_ptr<zarno::input::IGameActionContext> pContext)
{
    return std::make_shared<zarno::input::TGameActionAddGUITutorialMarker>(std::move(pContext), nullptr, MarkerID);
}

std::shared_ptr<zarno::input::IGameAction> markerOnField(
    zarno::tutorial::TTutorialMarkerID MarkerID, const TWorldMapCoordinate& Field)
{
    return markerAt(MarkerID, std::make_shared<zarno::input::TLocationWorldMapCoordinateContext>(Field));
}

class TutorialMarkerOverlay : public ::testing::Test
{
protected:
    TutorialMarkerOverlay()
    {
        // The view is 15 by 11 fields of 32 pixels. The item is made from text, so it exists
        // before any overlay document is loaded.
        pOverlayItem.reset(Qml.createItem(QStringLiteral("import QtQuick 2.5\nItem { width: 480; height: 352 }")));
        pController = std::make_unique<TWorldMapTutorialMarkerOverlayController>(pOverlayItem.get());
    }
    ~TutorialMarkerOverlay() override
    {
        // The controller works on the overlay item through a plain pointer, so it goes first; the
        // engine, declared above both, outlives them.
        pController.reset();
        pOverlayItem.reset();
    }

    void showOnCamera(float Scale)
    {
        // The viewport is a new one with no centre set; the positions expected here follow from
        // the camera alone.
        pController->setSources(
            std::make_shared<zarno::worldmap::TWorldMapViewport>(), std::make_shared<TFixedMarkerCamera>(Scale));
    }
    // Identifier, position and size of every marker item, in the controller's order.
    std::vector<std::tuple<int, QPointF, QSizeF>> placedMarkers() const
    {
        std::vector<std::tuple<int, QPointF, QSizeF>> Placed;
        for (const auto& [MarkerID, pItem] : pController->markerItems()) {
            // Checks on the way that the item carries the number it is filed under and hangs below
            // the overlay item.
            EXPECT_EQ(pItem->markerID(), MarkerID);
            EXPECT_EQ(pItem->parentItem(), pOverlayItem.get());
            Placed.emplace_back(MarkerID, pItem->position(), pItem->size());
        }
        return Placed;
    }

    worldmaptest::TOverlayQmlEngine Qml;
    std::unique_ptr<QQuickItem> pOverlayItem;
    std::unique_ptr<TWorldMapTutorialMarkerOverlayController> pController;
};

TEST_F(TutorialMarkerOverlay, MarkersArePlacedInNumberOrderAndFollowTheirField)
{
    showOnCamera(1.0F);
    // Number 7 is added before 3, yet the expected list starts with 3. Its place, (40 + 7) × 32 −
    // 1000 = 504 and (70 + 7) × 32 − 2000 = 464, lies outside the 480 × 352 view, and the item is
    // expected all the same.
    pController->handleGameAction(markerOnField(7, TWorldMapCoordinate(40, 70, 7)));
    pController->handleGameAction(markerAt(3,
        std::make_shared<zarno::input::TLocationWorldMapCoordinateWithStackPositionContext>(
            TWorldMapCoordinate(35, 65, 7), 2)));
    // (35 + 7) × 32 − 1000 = 344, (65 + 7) × 32 − 2000 = 304.
    using TPlaced = std::vector<std::tuple<int, QPointF, QSizeF>>;
    EXPECT_EQ(placedMarkers(), (TPlaced { { 3, { 344, 304 }, { 32, 32 } }, { 7, { 504, 464 }, { 32, 32 } } }));
    const auto* pFirstItem = pController->markerItems().at(3).data();

    // The same number on another field (one floor higher) moves the item it has.
    pController->handleGameAction(markerOnField(3, TWorldMapCoordinate(36, 65, 6)));
    // One floor up and one field east leaves x at (36 + 6) × 32 − 1000 = 344, while y falls by one
    // field to (65 + 6) × 32 − 2000 = 272.
    EXPECT_EQ(pController->markerItems().at(3).data(), pFirstItem);
    EXPECT_EQ(std::get<1>(placedMarkers().front()), QPointF(344, 272));
}

TEST_F(TutorialMarkerOverlay, OnlyMapFieldsAreMarked)
{
    showOnCamera(1.0F);
    // An inventory slot has no map field. The camera is already set, so an empty result comes from
    // the location and not from a missing camera.
    pController->handleGameAction(markerAt(4, std::make_shared<zarno::input::TLocationInventoryGameActionContext>(3)));
    EXPECT_TRUE(pController->markerItems().empty());
}

TEST_F(TutorialMarkerOverlay, AfterRemovingAllMarkersANumberGetsANewItem)
{
    showOnCamera(1.0F);
    pController->handleGameAction(markerOnField(3, TWorldMapCoordinate(35, 65, 7)));
    // A QPointer turns null when its object is destroyed, which the last check relies on; a plain
    // pointer would dangle.
    QPointer<zarno::qmlcomponents::TTutorialMarkerQuickItem> pOld = pController->markerItems().at(3);
    pController->handleGameAction(std::make_shared<zarno::input::TGameActionRemoveAllTutorialMarkers>());
    EXPECT_TRUE(pController->markerItems().empty());

    pController->handleGameAction(markerOnField(3, TWorldMapCoordinate(35, 65, 7)));
    ASSERT_EQ(pController->markerItems().size(), 1U);
    // Compare before the deletion below: once pOld is null, this check would pass for any new
    // item.
    EXPECT_NE(pController->markerItems().at(3).data(), pOld.data());
    // No event loop runs in the test, so pending deferred deletions are carried out here by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pOld.isNull());
}

TEST_F(TutorialMarkerOverlay, AtScaleTwoAMarkerCoversTheZoomedField)
{
    showOnCamera(2.0F);
    pController->handleGameAction(markerOnField(1, TWorldMapCoordinate(35, 65, 7)));
    using TPlaced = std::vector<std::tuple<int, QPointF, QSizeF>>;
    // Position and size both scale: (1344 − 1000) × 2 = 688, (2304 − 2000) × 2 = 608, and a field
    // of 32 pixels becomes 64.
    EXPECT_EQ(placedMarkers(), (TPlaced { { 1, { 688, 608 }, { 64, 64 } } }));
}

TEST_F(TutorialMarkerOverlay, WithoutACameraMarkersWaitForOne)
{
    // The action comes before any camera. Neither update() nor a null game session may create an
    // item or drop the waiting marker, since one item is expected once a camera is set.
    pController->handleGameAction(markerOnField(2, TWorldMapCoordinate(35, 65, 7)));
    pController->update();
    EXPECT_TRUE(pController->markerItems().empty());
    pController->setGameSession(nullptr);
    EXPECT_TRUE(pController->markerItems().empty());

    showOnCamera(1.0F);
    pController->update();
    EXPECT_EQ(pController->markerItems().size(), 1U);
}

TEST_F(TutorialMarkerOverlay, ABrokenMarkerDocumentSwitchesTheOverlayOff)
{
    // The fixture has already built the controller, so this works only as long as the template is
    // read later, when a marker needs it.
    Qml.breakDocument(QUrl(QStringLiteral("qrc:/qmlcomponents/ZarnoTutorialMarkerTemplate.qml")));
    showOnCamera(1.0F);
    EXPECT_NO_THROW(pController->handleGameAction(markerOnField(2, TWorldMapCoordinate(35, 65, 7))));
    EXPECT_FALSE(pController->isEnabled());
    // After the failure the overlay stays usable for its callers: further updates do nothing
    // harmful and no half-made child is left behind.
    EXPECT_NO_THROW(pController->update());
    EXPECT_EQ(pOverlayItem->childItems().size(), 0);
}

} // namespace
