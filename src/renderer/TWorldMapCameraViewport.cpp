/*
 * Converts between view pixels and map positions for a viewport anchored at its centre, and works
 * out which block of fields the view needs. Size, scale and centre feed one matrix; conversions to
 * the map use its inverse, conversions to the view use it directly. Moves, floor changes and zooms
 * end in setCenter, which keeps the floor within the layers, rebuilds the matrix and emits the
 * signal. The layers and the additional columns and rows shape the volume without entering the
 * matrix themselves.
 */
#include "renderer/TWorldMapCameraViewport.h"

#include "shared/geometry/TWorldMapCoordinate.h"
#include "shared/geometry/TWorldMapCuboid.h"

#include <algorithm>

namespace zarno::renderer {

namespace {

constexpr qint32 ViewportSubfields = zarno::worldmap::TWorldMapSubfieldCoordinate::SubfieldsPerField;
constexpr int ViewportHighestFloor = 0;
constexpr int ViewportLowestFloor = 15;

// The field index of a world-pixel distance, rounded up when it leaves a part of a field.
qint32 viewportFieldsCovering(qint32 Pixels)
{
    // Division truncates towards zero, which already rounds a negative distance up, so only a
    // positive remainder adds a field: one pixel past a full field gives 2, exactly two fields
    // give 2, and -1 gives 0.
    return Pixels / ViewportSubfields + (Pixels % ViewportSubfields > 0 ? 1 : 0);
}

} // namespace

TWorldMapCameraViewport::TWorldMapCameraViewport() = default;

TWorldMapCameraViewport::~TWorldMapCameraViewport() = default;

QPoint TWorldMapCameraViewport::worldPixelAtViewPoint(const QPoint& ViewPoint) const
{
    return m_Matrix.inverted().map(ViewPoint);
}

void TWorldMapCameraViewport::updateMatrix()
{
    const float Shift = float(ViewportSubfields * m_Center.z);
    QMatrix4x4 Matrix;
    if (m_ScaleFactor != 1.0F)
        Matrix.scale(m_ScaleFactor);
    // The scale is applied after this translation, so half the view size is divided by it first. A
    // width of 800 at scale 2 contributes 200 world pixels, which become the 400 view pixels to
    // the middle.
    Matrix.translate(float(m_Width) / (2.0F * m_ScaleFactor) - (float(m_Center.x) + Shift),
        float(m_Height) / (2.0F * m_ScaleFactor) - (float(m_Center.y) + Shift));
    m_Matrix = Matrix;
}

void TWorldMapCameraViewport::setCenter(int X, int Y, int Z)
{
    // This relies on m_TopLayer never exceeding m_BottomLayer, which setLayers ensures.
    const int Floor = std::min(std::max(Z, m_TopLayer), m_BottomLayer);
    const zarno::worldmap::TWorldMapSubfieldCoordinate NewCenter(X, Y, Floor);
    // The test compares centres, not matrices, so a floor change that leaves the picture in place
    // still emits the signal.
    if (NewCenter == m_Center)
        return;
    m_Center = NewCenter;
    updateMatrix();
    Q_EMIT viewportChanged();
}

void TWorldMapCameraViewport::setLayers(int Top, int Bottom)
{
    m_TopLayer = std::clamp(Top, ViewportHighestFloor, ViewportLowestFloor);
    // The bottom is raised to the top when the two are given in reverse: setLayers(9, 4) shows
    // floor 9 alone.
    m_BottomLayer = std::max(m_TopLayer, std::clamp(Bottom, ViewportHighestFloor, ViewportLowestFloor));
    // Pulls the centre's floor into the new range. setCenter is silent if the floor already fits,
    // hence the signal below; if the floor moves, listeners get two.
    setCenter(m_Center.x, m_Center.y, m_Center.z);
    Q_EMIT viewportChanged();
}

void TWorldMapCameraViewport::setScaleFactor(float Factor)
{
    if (Factor == m_ScaleFactor)
        return;
    m_ScaleFactor = Factor;
    updateMatrix();
    Q_EMIT viewportChanged();
}

void TWorldMapCameraViewport::setSize(const QSize& Size)
{
    // One side of zero or less empties both, so 800 by 0 is stored as 0 by 0. The matrix keeps the
    // old half size until updateMatrix runs.
    const QSize Usable = Size.width() > 0 && Size.height() > 0 ? Size : QSize(0, 0);
    m_Width = Usable.width();
    m_Height = Usable.height();
}

void TWorldMapCameraViewport::zoomAtPoint(float Factor, const QPoint& ViewPoint)
{
    // Must be read before the scale changes, since it is the point to hold in place. With width
    // 800, centre x 1000 on floor 0 and scale 1, view x 600 is world x 1200.
    const QPoint World = worldPixelAtViewPoint(ViewPoint);
    if (Factor != m_ScaleFactor) {
        m_ScaleFactor = Factor;
        updateMatrix();
        Q_EMIT viewportChanged();
    }
    // At scale 2 that point lands at view x 800, which is 200 too far right. Divided by the scale
    // this moves the centre by 100 to 1100, and the point is back at 600.
    const QPoint Moved = m_Matrix.map(World);
    const double Scale = double(Factor);
    setCenter(m_Center.x + qRound(double(Moved.x() - ViewPoint.x()) / Scale),
        m_Center.y + qRound(double(Moved.y() - ViewPoint.y()) / Scale), m_Center.z);
}

zarno::worldmap::TWorldMapCuboid TWorldMapCameraViewport::volume() const
{
    // Columns and rows are counted on the top layer, so its shift is removed here, not that of the
    // centre's floor.
    const qint32 Shift = ViewportSubfields * m_TopLayer;
    const QPoint TopLeft = worldPixelAtViewPoint(QPoint(0, 0));
    const QPoint BottomRight = worldPixelAtViewPoint(QPoint(m_Width, m_Height));
    const qint32 Left = (TopLeft.x() - Shift) / ViewportSubfields - m_AdditionalColumnsLeft;
    const qint32 Top = (TopLeft.y() - Shift) / ViewportSubfields - m_AdditionalRowsTop;
    // The right and bottom edges are rounded up, so a field that is only partly in view counts.
    // They are exclusive ends: the extent is their plain difference.
    const qint32 Right = viewportFieldsCovering(BottomRight.x() - Shift) + m_AdditionalColumnsRight;
    const qint32 Bottom = viewportFieldsCovering(BottomRight.y() - Shift) + m_AdditionalRowsBottom;
    // Both end layers count, so layers 0 to 7 give a depth of 8.
    const zarno::worldmap::TWorldMapCuboid Volume(
        Left, Top, m_TopLayer, Right - Left, Bottom - Top, m_BottomLayer - m_TopLayer + 1);
    return Volume.isValid() ? Volume : zarno::worldmap::TWorldMapCuboid();
}

zarno::worldmap::TWorldMapSubfieldCoordinate TWorldMapCameraViewport::centerLayerTopLeftSubfieldCoordinate() const
{
    return convertToWorldMapSubfieldCoordinate(QPoint(0, 0));
}

zarno::worldmap::TWorldMapSubfieldCoordinate TWorldMapCameraViewport::centerLayerBottomRightSubfieldCoordinate() const
{
    return convertToWorldMapSubfieldCoordinate(QPoint(m_Width, m_Height));
}

zarno::worldmap::TWorldMapSubfieldCoordinate TWorldMapCameraViewport::convertToWorldMapSubfieldCoordinate(
    const QPoint& ViewPoint) const
{
    const QPoint World = worldPixelAtViewPoint(ViewPoint);
    // The result lies on the centre's floor, whichever layers are shown.
    const qint32 Shift = ViewportSubfields * m_Center.z;
    return zarno::worldmap::TWorldMapSubfieldCoordinate(World.x() - Shift, World.y() - Shift, m_Center.z);
}

QPoint TWorldMapCameraViewport::convertCoordinateToStretchedPixelCoordinate(
    const zarno::worldmap::TWorldMapCoordinate& Field) const
{
    // The shift comes from the field's own floor, so fields on floors other than the centre's can
    // be mapped too. The result is the field's upper-left corner.
    return m_Matrix.map(QPoint(ViewportSubfields * (Field.x + Field.z), ViewportSubfields * (Field.y + Field.z)));
}

QPoint TWorldMapCameraViewport::convertSubfieldCoordinateToStretchedPixelCoordinate(
    const zarno::worldmap::TWorldMapSubfieldCoordinate& Coordinate) const
{
    return m_Matrix.map(
        QPoint(Coordinate.x + ViewportSubfields * Coordinate.z, Coordinate.y + ViewportSubfields * Coordinate.z));
}

void TWorldMapCameraViewport::moveWorldMapSubfieldCoordinateToStretchedPixelCoordinate(
    const zarno::worldmap::TWorldMapSubfieldCoordinate& Coordinate, const QPoint& ViewPoint)
{
    const QPoint World = worldPixelAtViewPoint(ViewPoint);
    const qint32 Shift = ViewportSubfields * m_Center.z;
    // Old centre and floor shift cancel against World, leaving Coordinate minus the scaled
    // distance from the view's middle. With width 800 and scale 2, putting x 1100 at view x 600
    // gives centre 1100 - 100 = 1000.
    setCenter(
        m_Center.x + Coordinate.x + Shift - World.x(), m_Center.y + Coordinate.y + Shift - World.y(), Coordinate.z);
}

void TWorldMapCameraViewport::translateToLayer(int NewLayer)
{
    // One floor up adds one field to x and y, which offsets the smaller floor shift and keeps the
    // same world pixel in the middle. The shift is taken from NewLayer as given, so it should lie
    // within the shown layers.
    const qint32 Shift = ViewportSubfields * (m_Center.z - NewLayer);
    setCenter(m_Center.x + Shift, m_Center.y + Shift, NewLayer);
}

void TWorldMapCameraViewport::setAdditionalColumnsAndRows(int Left, int Right, int Top, int Bottom)
{
    m_AdditionalColumnsLeft = Left;
    m_AdditionalColumnsRight = Right;
    m_AdditionalRowsTop = Top;
    m_AdditionalRowsBottom = Bottom;
    // These values are read by volume() alone, so the matrix stays as it is. The signal is emitted
    // even when the values are unchanged.
    Q_EMIT viewportChanged();
}

} // namespace zarno::renderer
