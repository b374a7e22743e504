#pragma once

#include "shared/geometry/TWorldMapSubfieldCoordinate.h"

#include <QMatrix4x4>
#include <QObject>
#include <QPoint>
#include <QRect>

namespace zarno::worldmap {
class TWorldMapCoordinate;
class TWorldMapCuboid;
} // namespace zarno::worldmap

namespace zarno::renderer {

// Maps world pixels to view pixels, anchored at the subfield coordinate shown at the view's top-left corner.
// A floor above is drawn one field up and to the left per floor, so the floor enters the translation.
class TWorldMapCamera : public QObject
{
    Q_OBJECT

public:
    TWorldMapCamera();
    ~TWorldMapCamera() override;

    // Rebuilds both matrices; announces a change only when they differ from the stored ones.
    virtual void updateMatrices();
    // Stores a corner that differs in x, y or z and rebuilds the matrices; the same corner changes nothing.
    virtual void setTopLeft(const zarno::worldmap::TWorldMapSubfieldCoordinate& TopLeft);
    // Zooms so that the map point under the reference point stays under it.
    virtual void setScaleFactorAroundViewPoint(float Factor);
    virtual zarno::worldmap::TWorldMapSubfieldCoordinate subfieldCoordinateAtViewPoint(const QPoint& ViewPoint) const;
    virtual void moveSubfieldCoordinateToViewPoint(
        const zarno::worldmap::TWorldMapSubfieldCoordinate& Coordinate, const QPoint& ViewPoint);
    virtual void centerAtSubfieldCoordinate(const zarno::worldmap::TWorldMapSubfieldCoordinate& Coordinate);
    // Remembers the view point a zoom or drag keeps fixed and the map point under it now.
    virtual void setReferencePoint(const QPoint& ViewPoint);
    // Keeps the map point grabbed at the reference point under the pointer that moved by Distance.
    virtual void moveDistanceRelativeToReferencePoint(const QPoint& Distance);
    // Shows another floor on the same screen area; always announces a change.
    virtual void changeLayerWithIsometricProjection(int NewLayer);
    virtual zarno::worldmap::TWorldMapCoordinate coordinateAtViewPoint(const QPoint& ViewPoint) const;
    virtual zarno::worldmap::TWorldMapCuboid visibleCuboid() const;
    // The visible area of the camera's floor projected onto the surface floor.
    virtual zarno::worldmap::TWorldMapCuboid groundLevelCuboid() const;
    // Called by the owning item with its size on every geometry change.
    virtual void setGeometry(int Width, int Height);

    virtual zarno::worldmap::TWorldMapSubfieldCoordinate topLeft() const;
    virtual QMatrix4x4 matrix() const;
    virtual QMatrix4x4 translationMatrix() const;
    virtual float scaleFactor() const;
    virtual QPoint referencePoint() const;
    int width() const { return m_Width; }
    int height() const { return m_Height; }
    bool isGeometryInitialized() const { return m_GeometryInitialized; }

Q_SIGNALS:
    void cameraViewportChanged();
    void geometryIntialized();

private:
    // The world pixel under a view point, through the inverse of the current matrix.
    QPoint worldPixelAtViewPoint(const QPoint& ViewPoint) const;
    qint32 floorShift() const;

    QMatrix4x4 m_Matrix;
    QMatrix4x4 m_TranslationMatrix;
    zarno::worldmap::TWorldMapSubfieldCoordinate m_TopLeft;
    QPoint m_ReferencePoint;
    zarno::worldmap::TWorldMapSubfieldCoordinate m_ReferenceSubfieldCoordinate;
    float m_ScaleFactor = 1.0F;
    qint32 m_Width = -1;
    qint32 m_Height = -1;
    bool m_GeometryInitialized = false;
};

// The view rectangle that a cuboid's highest top-left and lowest bottom-right corners span.
QRect mapCuboidToViewRect(const zarno::worldmap::TWorldMapCuboid& Cuboid, const TWorldMapCamera& Camera);

} // namespace zarno::renderer
