/*
 * Keeps the QML marker items in step with the markers that the render provider reports as visible.
 * Both slots run the same refresh, which matches markers to controllers by world coordinate,
 * creates those lacking, repositions each visible one and drops the rest. The constructor loads
 * the QML component that refresh later creates items from, and throws if it cannot.
 */
#include "gamewindow/status/TMinimapMarkerOverlayController.h"

#include "minimap/TMinimapMarkerController.h"
#include "minimap/TMinimapMarkerQmlRenderInfo.h"
#include "minimap/TMinimapMarkerRenderProvider.h"
#include "minimap/TMinimapVisibleArea.h"
#include "qmlcomponents/TQmlIncubatorWithCallbackOnReady.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace zarno::minimap {

TMinimapMarkerOverlayController::TMinimapMarkerOverlayController(QQuickItem* pOverlayItem,
    std::shared_ptr<TMinimapMarkerRenderProvider> pMarkerRenderProvider,
    std::shared_ptr<TMinimapVisibleArea> pVisibleArea)
    : m_pOverlayItem(pOverlayItem)
    , m_pMarkerRenderProvider(std::move(pMarkerRenderProvider))
    , m_pVisibleArea(std::move(pVisibleArea))
{
    QQmlEngine* pEngine = pOverlayItem != nullptr ? qmlEngine(pOverlayItem) : nullptr;
    if (pEngine == nullptr) {
        throw std::runtime_error("The minimap marker overlay has no QML engine.");
    }
    // A component from the resource system loads synchronously here, so the error check that
    // follows already sees the final result.
    m_pComponent = std::make_shared<QQmlComponent>(
        pEngine, QUrl(QStringLiteral("qrc:/qmlcomponents/MinimapMarker.qml")), QQmlComponent::PreferSynchronous);
    if (m_pComponent->isError()) {
        throw std::runtime_error(m_pComponent->errorString().toStdString());
    }
}

TMinimapMarkerOverlayController::~TMinimapMarkerOverlayController()
{
    // The marker controllers, with the incubators they were given, go before the component that
    // started those incubations.
    m_MarkerControllers.clear();
    m_pComponent.reset();
}

void TMinimapMarkerOverlayController::refreshMinimapMarkers()
{
    refresh();
}

void TMinimapMarkerOverlayController::update()
{
    refresh();
}

void TMinimapMarkerOverlayController::refresh()
{
    if (!m_pMarkerRenderProvider || !m_pVisibleArea) {
        m_MarkerControllers.clear();
        return;
    }
    const auto Markers = m_pMarkerRenderProvider->getVisibleMarkers();
    // Every known coordinate starts out as stale and each visible marker strikes its own off the
    // list. With A and B known and B and C visible, B keeps its item, C gets one and A is erased
    // at the end.
    std::vector<zarno::worldmap::TWorldMapCoordinate> StaleKeys;
    StaleKeys.reserve(m_MarkerControllers.size());
    for (const auto& Entry : m_MarkerControllers) {
        StaleKeys.push_back(Entry.first);
    }
    for (const auto& pMarker : Markers) {
        std::shared_ptr<TMinimapMarkerController> pController;
        const auto Found = m_MarkerControllers.find(pMarker->coordinate);
        if (Found != m_MarkerControllers.end()) {
            pController = Found->second;
            StaleKeys.erase(std::remove(StaleKeys.begin(), StaleKeys.end(), pMarker->coordinate), StaleKeys.end());
        } else {
            auto pIncubator = std::make_shared<zarno::qmlcomponents::TQmlIncubatorWithCallbackOnReady>();
            m_pComponent->create(*pIncubator);
            pController = std::make_shared<TMinimapMarkerController>(pIncubator, m_pOverlayItem.data());
            m_MarkerControllers.emplace(pMarker->coordinate, pController);
        }
        // Runs for reused and new controllers alike, so a scrolled view or an edited marker
        // reaches existing items too.
        pController->info()->setMarker(*pMarker);
        const QPoint Point = m_pVisibleArea->worldToScreenPosition(pMarker->coordinate.x, pMarker->coordinate.y);
        pController->setScreenPosition(Point.x(), Point.y());
        pController->updateItem();
    }
    for (const auto& Key : StaleKeys) {
        m_MarkerControllers.erase(Key);
    }
}

} // namespace zarno::minimap
