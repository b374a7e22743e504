/*
 * Keeps a movable, zoomable rectangle of map fields and converts between those fields and pixels.
 * The state is the top-left field, the extent in fields, the scale and a matrix derived from them.
 * Zoom and viewport changes recompute the extent around the unchanged centre, while scrolling,
 * floor changes and recentring move the corner directly. Each of these paths ends in rebuilding
 * the matrix, so the coordinate conversions can rely on it being current.
 */
#include "minimap/TMinimapVisibleArea.h"

#include "config/widgets/TSidebarOptions.h"
#include "minimap/TMinimapTile.h"
#include "sessioninterface/IGameSession.h"

#include <QPointF>

#include <algorithm>
#include <cmath>

namespace zarno::minimap {

namespace {

constexpr int MinimapTileSide = 256;
constexpr int MaximumMapCoordinate = 65535;
constexpr int HighestFloor = 15;
// Pixels per field are two to the power of the level, so these limits mean 4 pixels per field and
// half a pixel per field.
constexpr float ClosestZoomLevel = 2.0F;
constexpr float FarthestZoomLevel = -1.0F;
constexpr int NearVisibilityMargin = 5;

} // namespace

TMinimapVisibleArea::TMinimapVisibleArea() = default;

TMinimapVisibleArea::~TMinimapVisibleArea() = default;

void TMinimapVisibleArea::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession,
    std::shared_ptr<zarno::config::TSidebarOptions> pSidebarOptions)
{
    // The old options must stop reporting before they are replaced, or their changes would still
    // alter this zoom. A null session leaves no options held, even if some were passed, and the
    // current zoom stays in use.
    m_Connections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession) {
        return;
    }
    m_pSidebarOptions = std::move(pSidebarOptions);
    if (m_pSidebarOptions) {
        m_Connections.add(connect(m_pSidebarOptions.get(), &zarno::config::TSidebarOptions::sidebarPanelsOptionsChanged,
            this, &TMinimapVisibleArea::restoreZoomLevelFromOptions));
        restoreZoomLevelFromOptions();
    }
}

zarno::worldmap::TWorldMapCoordinate TMinimapVisibleArea::getTopLeftCoordinate() const
{
    return m_TopLeft;
}

zarno::worldmap::TWorldMapExtent TMinimapVisibleArea::getExtent() const
{
    return m_Extent;
}

void TMinimapVisibleArea::setCenterCoordinate(const zarno::worldmap::TWorldMapCoordinate& Center)
{
    // Uses the same integer halving as getCenterCoordinate, so a centre set here reads back
    // exactly: with an extent of 27, centre 1000 gives corner 987, and 987 + 13 is 1000 again.
    m_TopLeft = zarno::worldmap::TWorldMapCoordinate(Center.x - m_Extent.x / 2, Center.y - m_Extent.y / 2, Center.z);
    rebuildMatrix();
}

zarno::worldmap::TWorldMapCoordinate TMinimapVisibleArea::getCenterCoordinate() const
{
    return zarno::worldmap::TWorldMapCoordinate(m_TopLeft.x + m_Extent.x / 2, m_TopLeft.y + m_Extent.y / 2, m_TopLeft.z);
}

zarno::worldmap::TWorldMapCoordinate TMinimapVisibleArea::getOriginCoordinate() const
{
    return m_TopLeft;
}

zarno::worldmap::TWorldMapCoordinate TMinimapVisibleArea::getBottomRightCoordinate() const
{
    return zarno::worldmap::TWorldMapCoordinate(m_TopLeft.x + m_Extent.x, m_TopLeft.y + m_Extent.y, m_TopLeft.z);
}

void TMinimapVisibleArea::setViewportSize(int Width, int Height)
{
    m_ViewportWidth = Width;
    m_ViewportHeight = Height;
    recomputeExtent();
}

bool TMinimapVisibleArea::isMinimapTileVisible(const TMinimapTile& Tile) const
{
    const auto Origin = Tile.getCoordinate();
    // Strict comparisons make tiles that merely touch the edge invisible: a tile starting at 256
    // ends before 512, so it is out when the corner is at 512.
    return Origin.z == m_TopLeft.z && m_TopLeft.x < Origin.x + MinimapTileSide && Origin.x < m_TopLeft.x + m_Extent.x
        && m_TopLeft.y < Origin.y + MinimapTileSide && Origin.y < m_TopLeft.y + m_Extent.y;
}

bool TMinimapVisibleArea::isCoordinateNearlyVisible(const zarno::worldmap::TWorldMapCoordinate& Coordinate) const
{
    return Coordinate.z == m_TopLeft.z && m_TopLeft.x <= Coordinate.x + NearVisibilityMargin
        && Coordinate.x - NearVisibilityMargin <= m_TopLeft.x + m_Extent.x
        && m_TopLeft.y <= Coordinate.y + NearVisibilityMargin
        && Coordinate.y - NearVisibilityMargin <= m_TopLeft.y + m_Extent.y;
}

void TMinimapVisibleArea::scrollHorizontally(int Fields)
{
    // With an extent of 100 the corner stops at 65435. The outer maximum wins when the extent
    // exceeds the map, giving 0.
    m_TopLeft.x = std::max(0, std::min(m_TopLeft.x + Fields, MaximumMapCoordinate - m_Extent.x));
    rebuildMatrix();
}

void TMinimapVisibleArea::scrollVertically(int Fields)
{
    m_TopLeft.y = std::max(0, std::min(m_TopLeft.y + Fields, MaximumMapCoordinate - m_Extent.y));
    rebuildMatrix();
}

void TMinimapVisibleArea::changeFloor(int Delta)
{
    setFloor(m_TopLeft.z + Delta);
}

int TMinimapVisibleArea::getFloor() const
{
    return m_TopLeft.z;
}

void TMinimapVisibleArea::setFloor(int Floor)
{
    m_TopLeft.z = std::max(0, std::min(Floor, HighestFloor));
    rebuildMatrix();
}

QMatrix4x4 TMinimapVisibleArea::getTransformationMatrix() const
{
    return m_TransformationMatrix;
}

void TMinimapVisibleArea::zoomIn()
{
    // A restored level above the limit is pulled back here: 5 becomes 2, not 6.
    setZoomLevel(std::min(m_ZoomLevel + 1.0F, ClosestZoomLevel));
    storeZoomLevelInOptions();
}

void TMinimapVisibleArea::zoomOut()
{
    setZoomLevel(std::max(m_ZoomLevel - 1.0F, FarthestZoomLevel));
    storeZoomLevelInOptions();
}

float TMinimapVisibleArea::getScaleFactor() const
{
    return m_ScaleFactor;
}

zarno::worldmap::TWorldMapCoordinate TMinimapVisibleArea::screenToWorldCoordinate(int X, int Y) const
{
    const QPointF World = m_TransformationMatrix.inverted().map(QPointF(X, Y));
    // Rounding down rather than towards zero keeps negative positions in the right field: -0.5
    // belongs to field -1, not 0.
    return zarno::worldmap::TWorldMapCoordinate(
        static_cast<qint32>(std::floor(World.x())), static_cast<qint32>(std::floor(World.y())), m_TopLeft.z);
}

QPoint TMinimapVisibleArea::worldToScreenPosition(const int& X, const int& Y) const
{
    // Adding half a field aims at its middle: at scale 4 with the corner at 100, field 101 maps to
    // pixel 6.
    return m_TransformationMatrix.map(QPointF(X + 0.5, Y + 0.5)).toPoint();
}

void TMinimapVisibleArea::restoreZoomLevelFromOptions()
{
    if (m_pSidebarOptions) {
        setZoomLevel(m_pSidebarOptions->getSidebarPanelsOptions().minimapZoomLevel);
    }
}

void TMinimapVisibleArea::setZoomLevel(float ZoomLevel)
{
    m_ZoomLevel = ZoomLevel;
    m_ScaleFactor = static_cast<float>(std::pow(2.0, static_cast<double>(ZoomLevel)));
    recomputeExtent();
}

void TMinimapVisibleArea::storeZoomLevelInOptions()
{
    if (!m_pSidebarOptions) {
        return;
    }
    // Changing a copy of the whole set keeps the other panel options. Restoring never stores, so a
    // change signal caused by this write cannot loop.
    auto Options = m_pSidebarOptions->getSidebarPanelsOptions();
    Options.minimapZoomLevel = m_ZoomLevel;
    m_pSidebarOptions->setSidebarPanelsOptions(Options);
}

void TMinimapVisibleArea::recomputeExtent()
{
    // Must be read before the extent changes, because the centre is computed from it.
    const auto Center = getCenterCoordinate();
    // Halves round away from zero, as std::lround does.
    m_Extent.x = static_cast<qint32>(std::lround(static_cast<float>(m_ViewportWidth) / m_ScaleFactor));
    m_Extent.y = static_cast<qint32>(std::lround(static_cast<float>(m_ViewportHeight) / m_ScaleFactor));
    setCenterCoordinate(Center);
}

void TMinimapVisibleArea::rebuildMatrix()
{
    // The top-left field starts at a whole pixel at every zoom level.
    const float Scale = m_ScaleFactor;
    m_TransformationMatrix.setToIdentity();
    m_TransformationMatrix.scale(Scale);
    // The translation applies to fields before scaling, hence the division. The resulting shift is
    // a whole number of pixels: at scale 0.5, corner 101 shifts by 50, not 50.5.
    m_TransformationMatrix.translate(-std::floor(Scale * static_cast<float>(m_TopLeft.x)) / Scale,
        -std::floor(Scale * static_cast<float>(m_TopLeft.y)) / Scale);
}

} // namespace zarno::minimap
