/*
 * Gives QML access to a camera viewport held by value. Calls are unwrapped from QML coordinate
 * objects into plain coordinates, passed to the viewport, and the results wrapped again. Setters
 * emit nothing themselves: the viewport's own signal is relayed by onViewportChanged, which makes
 * QML read the properties again. Null coordinate objects are caught here, so the viewport does not
 * see them.
 */
#include "qmlcomponents/appearance/TWorldMapCameraViewportQmlType.h"

#include "qmlcomponents/appearance/TWorldMapCoordinateQmlType.h"
#include "qmlcomponents/appearance/TWorldMapCuboidQmlType.h"
#include "qmlcomponents/appearance/TWorldMapSubfieldCoordinateQmlType.h"
#include "shared/geometry/TWorldMapCuboid.h"

#include <QQmlEngine>

namespace zarno::qmlcomponents {

TWorldMapCameraViewportQmlType::TWorldMapCameraViewportQmlType(QObject* pParent)
    : QObject(pParent)
{
    connect(&m_Viewport, &zarno::renderer::TWorldMapCameraViewport::viewportChanged, this,
        &TWorldMapCameraViewportQmlType::onViewportChanged);
}

TWorldMapCameraViewportQmlType::~TWorldMapCameraViewportQmlType() = default;

void TWorldMapCameraViewportQmlType::onViewportChanged()
{
    Q_EMIT viewportChanged();
}

TWorldMapSubfieldCoordinateQmlType* TWorldMapCameraViewportQmlType::centerSubfieldCoordinate() const
{
    // Wraps the centre as it is now. Nothing connects the returned object back to the viewport, so
    // to move the view QML has to assign the property.
    return TWorldMapSubfieldCoordinateQmlType::create(m_Viewport.center());
}

void TWorldMapCameraViewportQmlType::setCenterSubfieldCoordinate(TWorldMapSubfieldCoordinateQmlType* pCenter)
{
    // Assigning null keeps the present centre.
    if (!pCenter)
        return;
    const zarno::worldmap::TWorldMapSubfieldCoordinate& Center = pCenter->coordinate();
    m_Viewport.setCenter(Center.x, Center.y, Center.z);
}

TWorldMapSubfieldCoordinateQmlType* TWorldMapCameraViewportQmlType::centerLayerTopLeftSubfieldCoordinate() const
{
    return TWorldMapSubfieldCoordinateQmlType::create(m_Viewport.centerLayerTopLeftSubfieldCoordinate());
}

TWorldMapSubfieldCoordinateQmlType* TWorldMapCameraViewportQmlType::centerLayerBottomRightSubfieldCoordinate() const
{
    return TWorldMapSubfieldCoordinateQmlType::create(m_Viewport.centerLayerBottomRightSubfieldCoordinate());
}

TWorldMapCuboidQmlType* TWorldMapCameraViewportQmlType::volume() const
{
    // Allocates a new object on each read, so two reads give different objects with possibly equal
    // content.
    auto* pVolume = new TWorldMapCuboidQmlType(m_Viewport.volume());
    // The object has no parent, and Qt does not hand over ownership by itself for a property read,
    // so without this line the garbage collector would not free it.
    QQmlEngine::setObjectOwnership(pVolume, QQmlEngine::JavaScriptOwnership);
    return pVolume;
}

void TWorldMapCameraViewportQmlType::setTopLayer(int Layer)
{
    // The viewport takes both layers together, so the other one is read back and passed along.
    // With both at 7, setting the top to 3 calls setLayers(3, 7).
    m_Viewport.setLayers(Layer, m_Viewport.bottomLayer());
}

void TWorldMapCameraViewportQmlType::setBottomLayer(int Layer)
{
    m_Viewport.setLayers(m_Viewport.topLayer(), Layer);
}

TWorldMapSubfieldCoordinateQmlType* TWorldMapCameraViewportQmlType::convertToWorldMapSubfieldCoordinate(
    const QPoint& StretchedPixelCoordinate) const
{
    return TWorldMapSubfieldCoordinateQmlType::create(
        m_Viewport.convertToWorldMapSubfieldCoordinate(StretchedPixelCoordinate));
}

QPoint TWorldMapCameraViewportQmlType::convertCoordinateToStretchedPixelCoordinate(
    TWorldMapCoordinateQmlType* pWorldMapCoordinate) const
{
    // QML may pass null; the fixed point is returned instead of reading through the pointer.
    if (!pWorldMapCoordinate)
        return QPoint(-1, -1);
    return m_Viewport.convertCoordinateToStretchedPixelCoordinate(pWorldMapCoordinate->coordinate());
}

QPoint TWorldMapCameraViewportQmlType::convertSubfieldCoordinateToStretchedPixelCoordinate(
    TWorldMapSubfieldCoordinateQmlType* pWorldMapSubfieldCoordinate) const
{
    if (!pWorldMapSubfieldCoordinate)
        return QPoint(-1, -1);
    return m_Viewport.convertSubfieldCoordinateToStretchedPixelCoordinate(pWorldMapSubfieldCoordinate->coordinate());
}

void TWorldMapCameraViewportQmlType::zoomAtPoint(float ScaleFactor, const QPoint& StretchedPixelCoordinate)
{
    m_Viewport.zoomAtPoint(ScaleFactor, StretchedPixelCoordinate);
}

void TWorldMapCameraViewportQmlType::moveWorldMapSubfieldCoordinateToStretchedPixelCoordinate(
    TWorldMapSubfieldCoordinateQmlType* pWorldMapSubfieldCoordinate, const QPoint& StretchedPixelCoordinate)
{
    // There is no result to report through, so a null coordinate simply leaves the view where it
    // is.
    if (!pWorldMapSubfieldCoordinate)
        return;
    m_Viewport.moveWorldMapSubfieldCoordinateToStretchedPixelCoordinate(
        pWorldMapSubfieldCoordinate->coordinate(), StretchedPixelCoordinate);
}

void TWorldMapCameraViewportQmlType::translateToLayer(int NewLayer)
{
    m_Viewport.translateToLayer(NewLayer);
}

void TWorldMapCameraViewportQmlType::setAdditionalColumnsAndRows(
    int AdditionalColumsLeft, int AdditionalColumsRight, int AdditionalRowsTop, int AdditionalRowsBottom)
{
    // Columns come before rows, left before right and top before bottom. Being four plain ints,
    // swapped arguments would still compile.
    m_Viewport.setAdditionalColumnsAndRows(
        AdditionalColumsLeft, AdditionalColumsRight, AdditionalRowsTop, AdditionalRowsBottom);
}

} // namespace zarno::qmlcomponents
