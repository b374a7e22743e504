/*
 * Converts between view pixels and map positions for a camera anchored at its top-left corner. A
 * map position becomes a world pixel by adding the floor shift, and a view pixel by then
 * subtracting the shifted corner and multiplying by the scale. The methods that change corner or
 * scale store the new value and then call updateMatrices. Queries and moves work through the
 * inverse of the stored matrix, so a changed corner or scale must reach the matrix before the next
 * of them runs.
 */
#include "renderer/TWorldMapCamera.h"

#include "shared/geometry/TWorldMapCoordinate.h"
#include "shared/geometry/TWorldMapCuboid.h"

#include <algorithm>

namespace zarno::renderer {

namespace {

constexpr qint32 CameraSubfields = zarno::worldmap::TWorldMapSubfieldCoordinate::SubfieldsPerField;
// Floor numbers grow downwards. Only changeLayerWithIsometricProjection clamps to this range; the
// other methods that set the corner store its floor as given.
constexpr int CameraHighestFloor = 0;
constexpr int CameraLowestFloor = 15;

} // namespace

TWorldMapCamera::TWorldMapCamera() = default;

TWorldMapCamera::~TWorldMapCamera() = default;

qint32 TWorldMapCamera::floorShift() const
{
    return CameraSubfields * m_TopLeft.z;
}

QPoint TWorldMapCamera::worldPixelAtViewPoint(const QPoint& ViewPoint) const
{
    // Mapping a QPoint rounds to whole pixels, so above scale 1 neighbouring view points can share
    // one world pixel.
    return m_Matrix.inverted().map(ViewPoint);
}

void TWorldMapCamera::updateMatrices()
{
    QMatrix4x4 Translation;
    Translation.translate(
        static_cast<float>(-(m_TopLeft.x + floorShift())), static_cast<float>(-(m_TopLeft.y + floorShift())));
    QMatrix4x4 Matrix;
    if (m_ScaleFactor != 1.0F)
        Matrix.scale(m_ScaleFactor);
    // The translation stands on the right and so acts first: the corner is subtracted in world
    // pixels and the rest is scaled. The other order would leave the offset unscaled.
    Matrix *= Translation;
    // The floor enters only through the sum of corner and floor shift, so corners on different
    // floors can give equal matrices. That case ends here without a signal.
    if (Matrix == m_Matrix && Translation == m_TranslationMatrix)
        return;
    m_Matrix = Matrix;
    m_TranslationMatrix = Translation;
    Q_EMIT cameraViewportChanged();
}

void TWorldMapCamera::setTopLeft(const zarno::worldmap::TWorldMapSubfieldCoordinate& TopLeft)
{
    if (TopLeft == m_TopLeft)
        return;
    m_TopLeft = TopLeft;
    updateMatrices();
}

void TWorldMapCamera::setScaleFactorAroundViewPoint(float Factor)
{
    if (Factor == m_ScaleFactor)
        return;
    // The anchor must be read while the matrix still has the old scale. With corner x 1000 and
    // reference x 100, going from scale 1 to 2 gives anchor 1100, and the move below sets the
    // corner to 1100 - 50 = 1050. Both steps can emit the signal.
    const zarno::worldmap::TWorldMapSubfieldCoordinate Anchor = subfieldCoordinateAtViewPoint(m_ReferencePoint);
    m_ScaleFactor = Factor;
    updateMatrices();
    moveSubfieldCoordinateToViewPoint(Anchor, m_ReferencePoint);
}

zarno::worldmap::TWorldMapSubfieldCoordinate TWorldMapCamera::subfieldCoordinateAtViewPoint(
    const QPoint& ViewPoint) const
{
    const QPoint World = worldPixelAtViewPoint(ViewPoint);
    return zarno::worldmap::TWorldMapSubfieldCoordinate(
        World.x() - floorShift(), World.y() - floorShift(), m_TopLeft.z);
}

void TWorldMapCamera::moveSubfieldCoordinateToViewPoint(
    const zarno::worldmap::TWorldMapSubfieldCoordinate& Coordinate, const QPoint& ViewPoint)
{
    const QPoint World = worldPixelAtViewPoint(ViewPoint);
    // World holds the old corner, the old floor shift and ViewPoint divided by the scale, so the
    // first two cancel and Coordinate minus the scaled view offset remains. At scale 2, putting x
    // 1050 at view x 100 gives corner 1000. The cancelling also lets Coordinate lie on another
    // floor.
    const zarno::worldmap::TWorldMapSubfieldCoordinate NewTopLeft(Coordinate.x + m_TopLeft.x + floorShift() - World.x(),
        Coordinate.y + m_TopLeft.y + floorShift() - World.y(), Coordinate.z);
    if (NewTopLeft == m_TopLeft)
        return;
    m_TopLeft = NewTopLeft;
    updateMatrices();
}

void TWorldMapCamera::centerAtSubfieldCoordinate(const zarno::worldmap::TWorldMapSubfieldCoordinate& Coordinate)
{
    // An unknown size (-1) centres on the origin: half of -1 rounds to 0.
    moveSubfieldCoordinateToViewPoint(
        Coordinate, QPoint(qRound(double(m_Width) * 0.5), qRound(double(m_Height) * 0.5)));
}

void TWorldMapCamera::setReferencePoint(const QPoint& ViewPoint)
{
    m_ReferencePoint = ViewPoint;
    // Both halves are stored together because a drag measures from this pair, however far the
    // corner has moved since.
    m_ReferenceSubfieldCoordinate = subfieldCoordinateAtViewPoint(ViewPoint);
}

void TWorldMapCamera::moveDistanceRelativeToReferencePoint(const QPoint& Distance)
{
    const QPoint World = worldPixelAtViewPoint(Distance);
    // Subtracting corner and floor shift leaves Distance divided by the scale. At scale 2 a
    // Distance of 20 puts the point 10 subfields right of the grabbed one at the reference point,
    // so the map slides 20 view pixels left. The stored reference is not advanced, so Distance is
    // the total since setReferencePoint, not a step.
    const zarno::worldmap::TWorldMapSubfieldCoordinate Target(
        World.x() + m_ReferenceSubfieldCoordinate.x - m_TopLeft.x - floorShift(),
        World.y() + m_ReferenceSubfieldCoordinate.y - m_TopLeft.y - floorShift(), m_ReferenceSubfieldCoordinate.z);
    moveSubfieldCoordinateToViewPoint(Target, m_ReferencePoint);
}

void TWorldMapCamera::changeLayerWithIsometricProjection(int NewLayer)
{
    const int Layer = std::clamp(NewLayer, CameraHighestFloor, CameraLowestFloor);
    // Going from floor 7 to 6 adds one field to x and y while the floor shift drops by one field.
    // The sums stay equal, so updateMatrices finds nothing new and stays silent.
    const qint32 Shift = CameraSubfields * (m_TopLeft.z - Layer);
    const zarno::worldmap::TWorldMapSubfieldCoordinate NewTopLeft(m_TopLeft.x + Shift, m_TopLeft.y + Shift, Layer);
    if (NewTopLeft != m_TopLeft) {
        m_TopLeft = NewTopLeft;
        updateMatrices();
    }
    // Listeners that follow the floor need the signal even when the matrices stayed the same.
    Q_EMIT cameraViewportChanged();
}

zarno::worldmap::TWorldMapCoordinate TWorldMapCamera::coordinateAtViewPoint(const QPoint& ViewPoint) const
{
    const QPoint World = worldPixelAtViewPoint(ViewPoint);
    return zarno::worldmap::TWorldMapCoordinate(
        (World.x() - floorShift()) / CameraSubfields, (World.y() - floorShift()) / CameraSubfields, m_TopLeft.z);
}

zarno::worldmap::TWorldMapCuboid TWorldMapCamera::visibleCuboid() const
{
    // Both edges are cut down to whole fields and the extent is their difference: a corner at
    // field 2.5 with a view 10 fields wide gives left 2, right 12 and extent 10.
    const QPoint World = worldPixelAtViewPoint(QPoint(m_Width, m_Height));
    const qint32 Left = m_TopLeft.x / CameraSubfields;
    const qint32 Top = m_TopLeft.y / CameraSubfields;
    const qint32 RightX = (World.x() - floorShift()) / CameraSubfields;
    const qint32 BottomY = (World.y() - floorShift()) / CameraSubfields;
    return zarno::worldmap::TWorldMapCuboid(Left, Top, m_TopLeft.z, RightX - Left, BottomY - Top, 1);
}

zarno::worldmap::TWorldMapCuboid TWorldMapCamera::groundLevelCuboid() const
{
    constexpr qint32 SurfaceFloor = 7;
    const zarno::worldmap::TWorldMapCuboid Visible = visibleCuboid();
    const zarno::worldmap::TWorldMapCoordinate& TopLeft = Visible.highestTopLeftCoordinate;
    // Fields share a screen position when x + z and y + z agree, so x 100 on floor 5 becomes 98 on
    // floor 7. The extent needs no change.
    return zarno::worldmap::TWorldMapCuboid(TopLeft.x + TopLeft.z - SurfaceFloor, TopLeft.y + TopLeft.z - SurfaceFloor,
        SurfaceFloor, Visible.extent.x, Visible.extent.y, 1);
}

void TWorldMapCamera::setGeometry(int Width, int Height)
{
    m_Width = Width;
    m_Height = Height;
    // The matrices hang on the top-left corner and do not depend on the size, so nothing is
    // rebuilt. Only the first call emits the signal; later sizes are just stored.
    if (m_GeometryInitialized)
        return;
    m_GeometryInitialized = true;
    Q_EMIT geometryIntialized();
}

zarno::worldmap::TWorldMapSubfieldCoordinate TWorldMapCamera::topLeft() const
{
    return m_TopLeft;
}

QMatrix4x4 TWorldMapCamera::matrix() const
{
    return m_Matrix;
}

QMatrix4x4 TWorldMapCamera::translationMatrix() const
{
    return m_TranslationMatrix;
}

float TWorldMapCamera::scaleFactor() const
{
    return m_ScaleFactor;
}

QPoint TWorldMapCamera::referencePoint() const
{
    return m_ReferencePoint;
}

QRect mapCuboidToViewRect(const zarno::worldmap::TWorldMapCuboid& Cuboid, const TWorldMapCamera& Camera)
{
    const zarno::worldmap::TWorldMapCoordinate& From = Cuboid.highestTopLeftCoordinate;
    const zarno::worldmap::TWorldMapCoordinate& To = Cuboid.lowestBottomRightCoordinate;
    const QMatrix4x4 Matrix = Camera.matrix();
    const QPoint First = Matrix.map(QPoint(CameraSubfields * (From.x + From.z), CameraSubfields * (From.y + From.z)));
    const QPoint Second = Matrix.map(QPoint(CameraSubfields * (To.x + To.z), CameraSubfields * (To.y + To.z)));
    // The size is passed as a difference because a QRect built from two points counts the second
    // one as inside and would be one pixel wider and higher.
    return QRect(First, QSize(Second.x() - First.x(), Second.y() - First.y()));
}

} // namespace zarno::renderer
