#pragma once

#include "shared/geometry/TWorldMapSubfieldCoordinate.h"

#include <QMatrix4x4>
#include <QObject>
#include <QPoint>
#include <QSize>

namespace zarno::worldmap {
class TWorldMapCoordinate;
class TWorldMapCuboid;
} // namespace zarno::worldmap

namespace zarno::renderer {

// Maps world pixels to view pixels, anchored at the subfield coordinate shown at the view's centre, with the
// floors shown and the extra fields to load around the view.
class TWorldMapCameraViewport : public QObject
{
    Q_OBJECT

public:
    TWorldMapCameraViewport();
    ~TWorldMapCameraViewport() override;

    virtual void updateMatrix();
    // The floor is kept within the shown layers.
    virtual void setCenter(int X, int Y, int Z);
    virtual void setLayers(int Top, int Bottom);
    virtual void setScaleFactor(float Factor);
    // Takes effect with the next change of scale, centre or layers; announces nothing itself.
    virtual void setSize(const QSize& Size);
    // Zooms so that the map point under ViewPoint stays under it.
    virtual void zoomAtPoint(float Factor, const QPoint& ViewPoint);
    // Every field of the shown floors that the view covers, with the extra columns and rows.
    virtual zarno::worldmap::TWorldMapCuboid volume() const;
    virtual zarno::worldmap::TWorldMapSubfieldCoordinate centerLayerTopLeftSubfieldCoordinate() const;
    virtual zarno::worldmap::TWorldMapSubfieldCoordinate centerLayerBottomRightSubfieldCoordinate() const;
    virtual zarno::worldmap::TWorldMapSubfieldCoordinate convertToWorldMapSubfieldCoordinate(
        const QPoint& ViewPoint) const;
    virtual QPoint convertCoordinateToStretchedPixelCoordinate(const zarno::worldmap::TWorldMapCoordinate& Field) const;
    virtual QPoint convertSubfieldCoordinateToStretchedPixelCoordinate(
        const zarno::worldmap::TWorldMapSubfieldCoordinate& Coordinate) const;
    virtual void moveWorldMapSubfieldCoordinateToStretchedPixelCoordinate(
        const zarno::worldmap::TWorldMapSubfieldCoordinate& Coordinate, const QPoint& ViewPoint);
    // Shows another floor on the same screen area.
    virtual void translateToLayer(int NewLayer);
    virtual void setAdditionalColumnsAndRows(int Left, int Right, int Top, int Bottom);

    float scaleFactor() const { return m_ScaleFactor; }
    QSize size() const { return QSize(m_Width, m_Height); }
    QMatrix4x4 matrix() const { return m_Matrix; }
    zarno::worldmap::TWorldMapSubfieldCoordinate center() const { return m_Center; }
    int topLayer() const { return m_TopLayer; }
    int bottomLayer() const { return m_BottomLayer; }
    int additionalColumnsLeft() const { return m_AdditionalColumnsLeft; }
    int additionalColumnsRight() const { return m_AdditionalColumnsRight; }
    int additionalRowsTop() const { return m_AdditionalRowsTop; }
    int additionalRowsBottom() const { return m_AdditionalRowsBottom; }

Q_SIGNALS:
    void viewportChanged();

private:
    QPoint worldPixelAtViewPoint(const QPoint& ViewPoint) const;

    float m_ScaleFactor = 1.0F;
    qint32 m_Width = -1;
    qint32 m_Height = -1;
    QMatrix4x4 m_Matrix;
    zarno::worldmap::TWorldMapSubfieldCoordinate m_Center;
    qint32 m_TopLayer = 0;
    qint32 m_BottomLayer = 15;
    qint32 m_AdditionalColumnsLeft = 0;
    qint32 m_AdditionalColumnsRight = 0;
    qint32 m_AdditionalRowsTop = 0;
    qint32 m_AdditionalRowsBottom = 0;
};

} // namespace zarno::renderer
