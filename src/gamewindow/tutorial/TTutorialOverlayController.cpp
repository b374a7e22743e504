/*
 * Keeps the tutorial layer in step with the marker items on screen: a hint item for each marker,
 * mouse filters over the area no marker uncovers, and a mouse trail between two markers. Game
 * actions enter through handleGameAction, which stores hints and trail data or switches the mode,
 * and updateOverlay rebuilds the layer from that state. Outside tutorial mode updateOverlay
 * returns at once, so hints that arrive early wait in m_Hints. The keyboard hold depends on both
 * m_TutorialMode and m_ReplayShown.
 */
#include "gamewindow/tutorial/TTutorialOverlayController.h"

#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/pointer/TMouseCursorController.h"
#include "gamewindow/tutorial/TTutorialOverlayMouseFilterController.h"
#include "gamewindow/tutorial/TTutorialOverlayMouseTrailAnimationController.h"
#include "gameactions/actions/client/TGameActionAddHintAtTutorialMarker.h"
#include "gameactions/actions/client/TGameActionAddMouseTrailHintAtTutorialMarker.h"
#include "gameactions/actions/client/TGameActionChangeTutorialModeEnabled.h"
#include "gameactions/actions/client/TGameActionRemoveAllTutorialMarkers.h"
#include "input/keyboard/TEventFilterManager.h"
#include "qmlcomponents/ComponentCreation.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "tutorial/TTutorialMarkerQuickItem.h"

#include <QUrl>
#include <QtMath>

#include <set>

namespace zarno::gamewindow {

namespace {

const QUrl TutorialOverlayItemDocument(QStringLiteral("qrc:/qmlcomponents/TutorialOverlayTemplate.qml"));
const QUrl TutorialOverlayTrailDocument(QStringLiteral("qrc:/qmlcomponents/TutorialOverlayMouseTrailAnimation.qml"));
// A field of the map at its full size.
constexpr qreal TutorialFieldSize = 32;
const QUrl TutorialOverlayFilterDocument(QStringLiteral("qrc:/qmlcomponents/TutorialOverlayMouseFilterTemplate.qml"));

// Shared by the exit slot and by switching the mode off; it does nothing while there is no cursor
// controller.
void tutorialOverlayLeaveCursorRegion()
{
    if (const auto pCursor = TMouseCursorController::instance()) {
        pCursor->onExitRegion(TMouseCursorController::TutorialOverlay);
        pCursor->updateCursor();
    }
}

} // namespace

TTutorialOverlayController::TTutorialOverlayController(QQmlEngine* pQmlEngine, QQuickItem* pOverlayParentItem,
    QQuickItem* pClientRootItem, std::shared_ptr<zarno::input::TEventFilterManager> pEventFilterManager)
    : TDialogControllerBase(pQmlEngine, pOverlayParentItem, nullptr)
    , m_pOverlayParentItem(pOverlayParentItem)
    , m_pClientRootItem(pClientRootItem)
    , m_pEventFilterManager(std::move(pEventFilterManager))
{
    // Over the blocked areas the pointer says that nothing can be done there.
    if (const auto pCursor = TMouseCursorController::instance())
        pCursor->setRegionCursorType(TMouseCursorController::TutorialOverlay, TMouseCursorController::DefaultReject);
}

TTutorialOverlayController::~TTutorialOverlayController() = default;

// Returns null when the engine or the parent item is gone or the document cannot be built. A
// failure is logged and not thrown, so one broken document does not stop the rest of the overlay;
// callers must expect the null.
QQuickItem* TTutorialOverlayController::createOverlayItem(const QUrl& Document)
{
    if (m_pQmlEngine == nullptr || !m_pOverlayParentItem)
        return nullptr;
    try {
        return zarno::qmlcomponents::createQuickItemFromUrl(Document, m_pQmlEngine, m_pOverlayParentItem, nullptr);
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The tutorial overlay cannot build" << Document.toString() << ":" << Error.what();
        return nullptr;
    }
}

// Subtracts the hole from each rectangle and returns what is left as up to four strips that do not
// overlap. Left and right strips take the full height, top and bottom ones only the hole's width.
// A 100 by 100 rectangle at the origin with a 10 by 10 hole at (20, 30) leaves 20 by 100, 70 by
// 100, 10 by 30 and 10 by 60: 9900 of the 10000 units.
std::vector<QRectF> TTutorialOverlayController::cutOut(const std::vector<QRectF>& Rects, const QRectF& Hole)
{
    std::vector<QRectF> Result;
    const auto keepStrip = [&Result](qreal X, qreal Y, qreal Width, qreal Height) {
        // Drops the empty strips that arise where the hole touches or crosses an edge of the
        // rectangle.
        if (Width > 0 && Height > 0)
            Result.emplace_back(X, Y, Width, Height);
    };
    for (const QRectF& R : Rects) {
        const QRectF I = R.intersected(Hole);
        // Without a real overlap the rectangle stays whole; merely touching edges give a width or
        // height of 0 and count as no overlap.
        if (!(I.width() > 0) || !(I.height() > 0)) {
            Result.push_back(R);
            continue;
        }
        keepStrip(R.x(), R.y(), I.x() - R.x(), R.height());
        keepStrip(I.x() + I.width(), R.y(), R.x() + R.width() - (I.x() + I.width()), R.height());
        keepStrip(I.x(), R.y(), I.width(), I.y() - R.y());
        keepStrip(I.x(), I.y() + I.height(), I.width(), R.y() + R.height() - (I.y() + I.height()));
    }
    return Result;
}

// Brings the whole layer up to date in one pass: match controllers to markers, cut the markers out
// of the blocked area, place the filters, then hand out hints and trail. It can be repeated at any
// time, since existing controllers are reused.
void TTutorialOverlayController::updateOverlay()
{
    if (!m_TutorialMode)
        return;
    // Starts with every known marker id; those still registered are struck out below, and what
    // remains has lost its marker item.
    std::set<int> Stale;
    for (const auto& Entry : m_ItemControllers)
        Stale.insert(Entry.first);
    const std::vector<zarno::qmlcomponents::TTutorialMarkerQuickItem*> Markers
        = zarno::qmlcomponents::tutorialMarkerItemRegistry();

    const std::optional<QRectF> Map = visibleMap();
    // Blocking starts with the whole client area, and each marker then cuts its own hole. Without
    // a client root item nothing is blocked.
    std::vector<QRectF> Blocked;
    if (m_pClientRootItem)
        Blocked.emplace_back(m_pClientRootItem->position(), m_pClientRootItem->boundingRect().size());
    for (auto* pMarker : Markers) {
        const int MarkerId = int(pMarker->markerID());
        // A new id gets an empty pointer here, which is the sign below that its overlay item has
        // yet to be created.
        auto& pController = m_ItemControllers[MarkerId];
        if (pController) {
            Stale.erase(MarkerId);
        } else {
            pController = std::make_shared<TTutorialOverlayItemController>(createOverlayItem(TutorialOverlayItemDocument));
        }
        // Markers sit at different depths of the item tree, so their origin is mapped into the
        // overlay parent, where the overlay items live.
        const QPointF Mapped = m_pOverlayParentItem ? pMarker->mapToItem(m_pOverlayParentItem, QPointF(0, 0))
                                                    : pMarker->position();
        // Rounds the position down to whole pixels, for example 10.7 to 10 and -0.5 to -1; the
        // size is left as it is.
        const QRectF MarkerRect(QPointF(qFloor(Mapped.x()), qFloor(Mapped.y())), pMarker->boundingRect().size());
        pController->setGeometry(MarkerRect);
        pController->setRoom(bubbleRoom(MarkerRect, Map));
        // Cuts from the previous result, so the holes of all markers add up.
        Blocked = cutOut(Blocked, MarkerRect);
    }
    // Must come before the trail lookup, so that the trail cannot be tied to a marker that has
    // gone.
    for (int MarkerId : Stale)
        m_ItemControllers.erase(MarkerId);

    layoutMouseFilters(Blocked);

    std::shared_ptr<TTutorialOverlayItemController> pSource;
    std::shared_ptr<TTutorialOverlayItemController> pDestination;
    for (const auto& Entry : m_ItemControllers) {
        const auto Hint = m_Hints.find(Entry.first);
        // A marker without a stored hint gets an empty one, which replaces a hint shown before the
        // hints were cleared.
        Entry.second->applyHint(Hint != m_Hints.end() ? Hint->second : TTutorialOverlayHint {});
        // Two separate checks, so one marker can be both start and end. An end whose marker is not
        // registered stays null.
        if (Entry.first == m_MouseTrailSourceMarker)
            pSource = Entry.second;
        if (Entry.first == m_MouseTrailDestinationMarker)
            pDestination = Entry.second;
    }
    if (m_pMouseTrail) {
        // The mapped width against the unscaled field gives the map's scale: a field 48 wide on
        // screen means 48 / 32 = 1.5.
        if (const auto Player = playerField())
            m_pMouseTrail->setPlayer(Player->center(), Player->width() / TutorialFieldSize);
        m_pMouseTrail->setTargets(m_MouseTrailAnimationType, pSource, pDestination);
    }
}

QQuickItem* TTutorialOverlayController::worldMapItem()
{
    // The search through the item tree runs only while no map item is known; a failed search is
    // tried again on the next call.
    if (!m_pWorldMapItem && m_pClientRootItem)
        m_pWorldMapItem = zarno::qmlcomponents::findDescendantItem(m_pClientRootItem, QStringLiteral("worldmap"));
    return m_pWorldMapItem;
}

std::optional<QRectF> TTutorialOverlayController::visibleMap()
{
    // worldMapItem() fills m_pWorldMapItem as a side effect, so this check must come before the
    // member is used below.
    if (!worldMapItem() || !m_pOverlayParentItem)
        return std::nullopt;
    return m_pWorldMapItem->mapRectToItem(
        m_pOverlayParentItem, QRectF(0, 0, m_pWorldMapItem->width(), m_pWorldMapItem->height()));
}

// A marker whose centre lies on the map keeps its bubble within the map; for others the whole
// overlay area is available. With no overlay parent the result is an empty rectangle.
QRectF TTutorialOverlayController::bubbleRoom(const QRectF& MarkerRect, const std::optional<QRectF>& Map) const
{
    if (Map && Map->contains(MarkerRect.center()))
        return *Map;
    return m_pOverlayParentItem ? QRectF(0, 0, m_pOverlayParentItem->width(), m_pOverlayParentItem->height())
                                : QRectF();
}

std::optional<QRectF> TTutorialOverlayController::playerField()
{
    if (!worldMapItem() || !m_pOverlayParentItem)
        return std::nullopt;
    // The map keeps the player's figure in the middle of its pane; the pane scales its fields to the window.
    const QPointF Middle(m_pWorldMapItem->width() / 2, m_pWorldMapItem->height() / 2);
    // Half a field is taken off the middle to get the corner: in a pane of 480 by 352 the middle
    // is (240, 176) and the field starts at (224, 160).
    const QRectF Field(
        Middle - QPointF(TutorialFieldSize / 2, TutorialFieldSize / 2), QSizeF(TutorialFieldSize, TutorialFieldSize));
    return m_pWorldMapItem->mapRectToItem(m_pOverlayParentItem, Field);
}

// Reuses the filters by position in the list, so a filter has no lasting tie to an area. Surplus
// ones are dropped first: with five filters and three areas two go, while with three filters and
// five areas two are created.
void TTutorialOverlayController::layoutMouseFilters(const std::vector<QRectF>& BlockedRects)
{
    if (m_MouseFilters.size() > BlockedRects.size())
        m_MouseFilters.resize(BlockedRects.size());
    for (std::size_t Index = 0; Index < BlockedRects.size(); ++Index) {
        if (Index == m_MouseFilters.size()) {
            QQuickItem* pItem = createOverlayItem(TutorialOverlayFilterDocument);
            // A filter whose item could not be built is still stored, so the list keeps one entry
            // for each area, but there is nothing to connect.
            if (pItem != nullptr) {
                // The signals are declared in QML and unknown to the C++ type QQuickItem, so they
                // can only be connected by name at run time; a renamed signal would show as a
                // warning, not as a build error.
                QObject::connect(pItem, SIGNAL(entered()), this, SLOT(onMouseFilterAreaEntered()));
                QObject::connect(pItem, SIGNAL(exited()), this, SLOT(onMouseFilterAreaExited()));
            }
            m_MouseFilters.push_back(std::make_shared<TTutorialOverlayMouseFilterController>(pItem));
        }
        m_MouseFilters[Index]->setRect(BlockedRects[Index]);
    }
}

void TTutorialOverlayController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    using namespace zarno::input;
    if (!pGameAction)
        return;
    // Standard exceptions end here with a log entry, so a failing action does not reach the
    // sender.
    try {
        switch (pGameAction->type()) {
        case TGameActionRemoveAllTutorialMarkers::Type:
            // Clears the hints and the trail but leaves the markers themselves; the update then
            // gives their items empty hints.
            m_Hints.clear();
            m_MouseTrailSourceMarker = 0;
            m_MouseTrailDestinationMarker = 0;
            m_MouseTrailAnimationType = 0;
            updateOverlay();
            break;
        case TGameActionAddHintAtTutorialMarker::Type:
            if (const auto* pHint = dynamic_cast<const TGameActionAddHintAtTutorialMarker*>(pGameAction.get())) {
                // A second hint for the same marker replaces the first.
                m_Hints[pHint->markerId()]
                    = TTutorialOverlayHint { pHint->markerId(), pHint->text(), pHint->textAnchor(), pHint->border() };
                updateOverlay();
            }
            break;
        case TGameActionAddMouseTrailHintAtTutorialMarker::Type:
            if (const auto* pTrail
                = dynamic_cast<const TGameActionAddMouseTrailHintAtTutorialMarker*>(pGameAction.get())) {
                m_MouseTrailSourceMarker = pTrail->startMarkerId();
                m_MouseTrailDestinationMarker = pTrail->endMarkerId();
                m_MouseTrailAnimationType = pTrail->trailKind();
                updateOverlay();
            }
            break;
        case TGameActionChangeTutorialModeEnabled::Type:
            if (const auto* pMode = dynamic_cast<const TGameActionChangeTutorialModeEnabled*>(pGameAction.get())) {
                // Acts only on a real change, so a repeated switch-on does not build a second
                // trail.
                if (pMode->enabled() && !m_TutorialMode)
                    switchTutorialModeOn();
                else if (!pMode->enabled() && m_TutorialMode)
                    switchTutorialModeOff();
            }
            break;
        default:
            break;
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The tutorial overlay failed on game action" << pGameAction->type() << ":"
                                 << Error.what();
    }
}

void TTutorialOverlayController::switchTutorialModeOn()
{
    // Set before updateKeyboardHold, which reads it. Hint items and filters are not created here
    // but by the next updateOverlay.
    m_TutorialMode = true;
    if (m_pOverlayParentItem) {
        m_pMouseTrail = std::make_shared<TTutorialOverlayMouseTrailAnimationController>(
            createOverlayItem(TutorialOverlayTrailDocument));
    }
    updateKeyboardHold();
}

void TTutorialOverlayController::switchTutorialModeOff()
{
    // Cleared first, so the keyboard hold is released below. Stored hints and trail data are kept
    // and apply again if the mode comes back.
    m_TutorialMode = false;
    m_pMouseTrail.reset();
    m_MouseFilters.clear();
    m_ItemControllers.clear();
    updateKeyboardHold();
    // Leaves the region explicitly, because the filter under the pointer has just been dropped and
    // its exited signal cannot be relied on.
    tutorialOverlayLeaveCursorRegion();
}

void TTutorialOverlayController::setReplayShown(bool Shown)
{
    if (m_ReplayShown == Shown)
        return;
    m_ReplayShown = Shown;
    // Outside tutorial mode the flag is only remembered; switchTutorialModeOn takes it into
    // account later.
    if (m_TutorialMode)
        updateKeyboardHold();
}

void TTutorialOverlayController::updateKeyboardHold()
{
    // Holds the keyboard only while both flags are true, so either one turning false releases it.
    if (m_pEventFilterManager)
        m_pEventFilterManager->setTutorialOverlayShown(m_TutorialMode && m_ReplayShown);
}

void TTutorialOverlayController::onMouseFilterAreaEntered()
{
    if (const auto pCursor = TMouseCursorController::instance())
        pCursor->onEnterRegion(TMouseCursorController::TutorialOverlay);
}

void TTutorialOverlayController::onMouseFilterAreaExited()
{
    tutorialOverlayLeaveCursorRegion();
}

// Left empty because the overlay has no single dialog item; its parts are made one by one through
// createOverlayItem.
void TTutorialOverlayController::createDialogItem() { }

} // namespace zarno::gamewindow
