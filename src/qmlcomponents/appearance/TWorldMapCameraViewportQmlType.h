/*
 * Declares a QML type that owns its viewport, unlike a wrapper around a shared camera. Simple
 * values are read straight from the viewport, while coordinates and the volume are wrapped in QML
 * objects on request. The properties share viewportChanged, so one change to the viewport
 * refreshes scale, size, centre, corners, volume and layers together. Native code can reach the
 * same viewport through viewport(), and its signal informs QML in that case as well.
 */
#pragma once

#include "renderer/TWorldMapCameraViewport.h"

#include <QObject>
#include <QPoint>
#include <QSize>

namespace zarno::qmlcomponents {

// Declarations are enough because the types appear here as pointers; the source file includes the
// full definitions.
class TWorldMapCoordinateQmlType;
class TWorldMapCuboidQmlType;
class TWorldMapSubfieldCoordinateQmlType;

// "WorldMapCameraViewport": a camera viewport declared in QML (the houses view), centred on a map point.
class TWorldMapCameraViewportQmlType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(float scaleFactor READ scaleFactor WRITE setScaleFactor NOTIFY viewportChanged)
    Q_PROPERTY(QSize size READ size WRITE setSize NOTIFY viewportChanged)
    Q_PROPERTY(zarno::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* centerSubfieldCoordinate READ
            centerSubfieldCoordinate WRITE setCenterSubfieldCoordinate NOTIFY viewportChanged)
    Q_PROPERTY(zarno::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* centerLayerTopLeftSubfieldCoordinate READ
            centerLayerTopLeftSubfieldCoordinate NOTIFY viewportChanged)
    Q_PROPERTY(zarno::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* centerLayerBottomRightSubfieldCoordinate READ
            centerLayerBottomRightSubfieldCoordinate NOTIFY viewportChanged)
    Q_PROPERTY(zarno::qmlcomponents::TWorldMapCuboidQmlType* volume READ volume NOTIFY viewportChanged)
    Q_PROPERTY(int topLayer READ topLayer WRITE setTopLayer NOTIFY viewportChanged)
    Q_PROPERTY(int bottomLayer READ bottomLayer WRITE setBottomLayer NOTIFY viewportChanged)

public:
    explicit TWorldMapCameraViewportQmlType(QObject* pParent = nullptr);
    ~TWorldMapCameraViewportQmlType() override;

    float scaleFactor() const { return m_Viewport.scaleFactor(); }
    // Keeps no copy of the value and emits nothing here; what QML reads back is what the viewport
    // stored.
    void setScaleFactor(float Factor) { m_Viewport.setScaleFactor(Factor); }
    QSize size() const { return m_Viewport.size(); }
    void setSize(const QSize& Size) { m_Viewport.setSize(Size); }
    TWorldMapSubfieldCoordinateQmlType* centerSubfieldCoordinate() const;
    void setCenterSubfieldCoordinate(TWorldMapSubfieldCoordinateQmlType* pCenter);
    // The two corners have no setter; they follow from the viewport's state.
    TWorldMapSubfieldCoordinateQmlType* centerLayerTopLeftSubfieldCoordinate() const;
    TWorldMapSubfieldCoordinateQmlType* centerLayerBottomRightSubfieldCoordinate() const;
    // The result belongs to the QML engine, so native callers should not keep the pointer.
    TWorldMapCuboidQmlType* volume() const;
    int topLayer() const { return m_Viewport.topLayer(); }
    void setTopLayer(int Layer);
    int bottomLayer() const { return m_Viewport.bottomLayer(); }
    void setBottomLayer(int Layer);

    Q_INVOKABLE zarno::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* convertToWorldMapSubfieldCoordinate(
        const QPoint& StretchedPixelCoordinate) const;
    // (-1, -1) for no coordinate.
    Q_INVOKABLE QPoint convertCoordinateToStretchedPixelCoordinate(
        zarno::qmlcomponents::TWorldMapCoordinateQmlType* pWorldMapCoordinate) const;
    // Uses the same (-1, -1) fallback for null as the method above.
    Q_INVOKABLE QPoint convertSubfieldCoordinateToStretchedPixelCoordinate(
        zarno::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* pWorldMapSubfieldCoordinate) const;
    Q_INVOKABLE void zoomAtPoint(float ScaleFactor, const QPoint& StretchedPixelCoordinate);
    // Does nothing for a null coordinate.
    Q_INVOKABLE void moveWorldMapSubfieldCoordinateToStretchedPixelCoordinate(
        zarno::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* pWorldMapSubfieldCoordinate,
        const QPoint& StretchedPixelCoordinate);
    Q_INVOKABLE void translateToLayer(int NewLayer);
    Q_INVOKABLE void setAdditionalColumnsAndRows(
        int AdditionalColumsLeft, int AdditionalColumsRight, int AdditionalRowsTop, int AdditionalRowsBottom);

    // Changes made through this reference reach QML too, since the viewport's signal is connected
    // in the constructor.
    zarno::renderer::TWorldMapCameraViewport& viewport() { return m_Viewport; }
    const zarno::renderer::TWorldMapCameraViewport& viewport() const { return m_Viewport; }

Q_SIGNALS:
    void viewportChanged();

protected Q_SLOTS:
    // Connected to the viewport's signal in the constructor; emits the signal above.
    void onViewportChanged();

private:
    // Held by value, so it lives exactly as long as this object; references from viewport() must
    // not outlast it.
    zarno::renderer::TWorldMapCameraViewport m_Viewport;
};

} // namespace zarno::qmlcomponents
