/*
 * Remembers which map field each tutorial marker belongs to and keeps a QML item over that field.
 * Game actions change the stored markers, and update turns them into items, creating each one when
 * it is first placed. Markers and items are kept in separate maps under the same marker number, so
 * a marker can be stored while there is no camera or viewport to place it with. The first
 * exception during placing switches the overlay off for the rest of the controller's life.
 */
#include "worldmap/overlays/TWorldMapTutorialMarkerOverlayController.h"

#include "gameactions/IGameAction.h"
#include "gameactions/actions/client/TGameActionAddGUITutorialMarker.h"
#include "gameactions/actions/client/TGameActionRemoveAllTutorialMarkers.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateContext.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "qmlcomponents/ComponentCreation.h"
#include "tutorial/TTutorialMarkerQuickItem.h"
#include "renderer/TWorldMapCamera.h"
#include "sessioninterface/IGameSession.h"
#include "worldmap/TWorldMapViewport.h"
#include "worldmap/WorldMapLogging.h"

#include <QQmlEngine>
#include <QQuickItem>

#include <stdexcept>

namespace zarno::worldmap {

namespace {

const QUrl TutorialMarkerDocument(QStringLiteral("qrc:/qmlcomponents/ZarnoTutorialMarkerTemplate.qml"));
constexpr float TutorialMarkerFieldPixels = 32.0F;

// The coordinate of a map-field context; empty for every other kind of place.
bool tutorialMarkerCoordinateOf(const zarno::input::IGameActionContext* pContext, TWorldMapCoordinate& Coordinate)
{
    // A null context fails both casts and ends in false, with Coordinate left untouched.
    if (const auto* pField = dynamic_cast<const zarno::input::TLocationWorldMapCoordinateContext*>(pContext)) {
        Coordinate = pField->coordinate();
        return true;
    }
    if (const auto* pObject
        = dynamic_cast<const zarno::input::TLocationWorldMapCoordinateWithStackPositionContext*>(pContext)) {
        Coordinate = pObject->coordinate();
        return true;
    }
    return false;
}

} // namespace

TWorldMapTutorialMarkerOverlayController::TWorldMapTutorialMarkerOverlayController(QQuickItem* pOverlayItem)
    : m_pOverlayItem(pOverlayItem)
{
}

TWorldMapTutorialMarkerOverlayController::~TWorldMapTutorialMarkerOverlayController() = default;

void TWorldMapTutorialMarkerOverlayController::setGameSession(
    const std::shared_ptr<zarno::game::IGameSession>& pSession)
{
    if (!pSession) {
        setSources(nullptr, nullptr);
        // With the sources gone this returns before placing anything; stored markers and existing
        // items are kept for a later session.
        update();
        return;
    }
    setSources(pSession->getWorldMapViewport(), pSession->getWorldMapCamera());
}

void TWorldMapTutorialMarkerOverlayController::setSources(
    std::shared_ptr<TWorldMapViewport> pViewport, std::shared_ptr<zarno::renderer::TWorldMapCamera> pCamera)
{
    m_pViewport = std::move(pViewport);
    m_pCamera = std::move(pCamera);
}

void TWorldMapTutorialMarkerOverlayController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // Actions of other types are ignored, so the whole stream of game actions can be passed in.
    if (!pGameAction)
        return;
    switch (pGameAction->type()) {
    case zarno::input::TGameActionAddGUITutorialMarker::Type: {
        const auto* pAdd = dynamic_cast<const zarno::input::TGameActionAddGUITutorialMarker*>(pGameAction.get());
        if (!pAdd)
            return;
        TWorldMapCoordinate Coordinate;
        // A number that is already known gets the new field, and its existing item moves there on
        // the next placing. A context without a map field changes nothing stored.
        if (tutorialMarkerCoordinateOf(pAdd->context().get(), Coordinate))
            m_Markers[pAdd->markerID()] = Coordinate;
        update();
        break;
    }
    case zarno::input::TGameActionRemoveAllTutorialMarkers::Type:
        removeAllMarkers();
        break;
    default:
        break;
    }
}

// Both maps have to go: with m_Markers left, the next update would create the items again. It does
// not turn a switched-off overlay on again.
void TWorldMapTutorialMarkerOverlayController::removeAllMarkers()
{
    for (const auto& Entry : m_MarkerItems) {
        // The pointer is null when the item was destroyed elsewhere or its creation failed.
        // deleteLater leaves the deletion to the event loop, so an item is not destroyed in the
        // middle of its own event handling.
        if (Entry.second)
            Entry.second->deleteLater();
    }
    m_MarkerItems.clear();
    m_Markers.clear();
}

void TWorldMapTutorialMarkerOverlayController::update()
{
    // Nothing sets the flag back to true, so a broken marker document is logged once instead of on
    // every frame.
    if (!m_Enabled)
        return;
    try {
        placeMarkers();
    } catch (const std::exception& Error) {
        // The map goes on without tutorial markers rather than failing every frame.
        qCCritical(lcWorldMap) << "Tutorial markers on the map are switched off:" << Error.what();
        m_Enabled = false;
    }
}

void TWorldMapTutorialMarkerOverlayController::placeMarkers()
{
    if (!m_pViewport || !m_pCamera)
        return;
    // The items are not scaled by the matrix, so their size follows the zoom here: at a scale
    // factor of 1.5 a marker is 48 pixels wide and high.
    const float MarkerSize = TutorialMarkerFieldPixels * m_pCamera->scaleFactor();
    const QMatrix4x4 Matrix = m_pCamera->matrix();
    for (const auto& [MarkerID, Coordinate] : m_Markers) {
        // The field's top-left world pixel, with its floor's shift.
        const QPointF WorldPixel((Coordinate.x + Coordinate.z) * TutorialMarkerFieldPixels,
            (Coordinate.y + Coordinate.z) * TutorialMarkerFieldPixels);
        // The field (10, 20) on floor 1 has its world pixel at (352, 672): each floor shifts it by
        // one field to the right and down. The matrix turns that into a point in the view.
        const QPointF ViewPoint = Matrix.map(WorldPixel);
        // Adds an empty entry for a new number. Being a reference, it also stores the item created
        // below, and a null pointer covers both a new marker and one whose item has been
        // destroyed.
        auto& pItem = m_MarkerItems[MarkerID];
        if (!pItem)
            pItem = createMarkerItem(MarkerID);
        pItem->setPosition(ViewPoint);
        pItem->setSize(QSizeF(MarkerSize, MarkerSize));
    }
}

// Returns a marker or throws, never null; placeMarkers uses the result without a check.
zarno::qmlcomponents::TTutorialMarkerQuickItem* TWorldMapTutorialMarkerOverlayController::createMarkerItem(
    zarno::tutorial::TTutorialMarkerID MarkerID)
{
    QQmlEngine* pEngine = m_pOverlayItem ? qmlEngine(m_pOverlayItem) : nullptr;
    if (!pEngine)
        throw std::runtime_error("The tutorial marker overlay has no QML engine");
    QQuickItem* pItem
        = zarno::qmlcomponents::createQuickItemFromUrl(TutorialMarkerDocument, pEngine, m_pOverlayItem, this);
    auto* pMarker = qobject_cast<zarno::qmlcomponents::TTutorialMarkerQuickItem*>(pItem);
    if (!pMarker) {
        // The item has no further use here and would otherwise stay behind in the overlay.
        // Deleting null does nothing, so a missing item ends in the same exception.
        delete pItem;
        throw std::runtime_error("The tutorial marker document does not hold a tutorial marker");
    }
    pMarker->setMarkerID(MarkerID);
    // The controller becomes the QObject parent and so deletes the marker when it goes itself.
    // This is separate from the visual parent, which decides where the item is drawn.
    pMarker->setParent(this);
    return pMarker;
}

} // namespace zarno::worldmap
