#pragma once

#include <QObject>
#include <QPoint>

#include <memory>

namespace zarno::renderer {
class TWorldMapCamera;
}

namespace zarno::qmlcomponents {

class TWorldMapCoordinateQmlType;
class TWorldMapSubfieldCoordinateQmlType;

// QML's handle on a camera that native code owns (the minimap renderer's): position, zoom, dragging and floors.
class TWorldMapCameraQmlType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(zarno::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* topLeftSubfieldCoordinate READ
            topLeftSubfieldCoordinate WRITE setTopLeftSubfieldCoordinate NOTIFY cameraViewportChanged)
    Q_PROPERTY(float scaleFactor READ scaleFactor WRITE setScaleFactor NOTIFY cameraViewportChanged)
    Q_PROPERTY(QPoint referencePoint READ referencePoint WRITE setReferencePoint NOTIFY cameraViewportChanged)

public:
    explicit TWorldMapCameraQmlType(
        std::shared_ptr<zarno::renderer::TWorldMapCamera> pCamera, QObject* pParent = nullptr);
    ~TWorldMapCameraQmlType() override;

    // Mirrors the camera's top-left in the object this wrapper owns.
    TWorldMapSubfieldCoordinateQmlType* topLeftSubfieldCoordinate();
    void setTopLeftSubfieldCoordinate(TWorldMapSubfieldCoordinateQmlType* pCoordinate);
    float scaleFactor() const;
    void setScaleFactor(float Factor);
    QPoint referencePoint() const;
    void setReferencePoint(const QPoint& Point);

    Q_INVOKABLE zarno::qmlcomponents::TWorldMapCoordinateQmlType* coordinateAtPoint(const QPoint& Value) const;
    Q_INVOKABLE void changeLayerWithIsometricProjection(int NewLayer);
    Q_INVOKABLE void moveDistanceRelativeToReferencePoint(const QPoint& Distance);
    // Runs on the next turn of the event loop, once the view knows its size.
    Q_INVOKABLE void centerAtSubfieldCoordinateDelayed(
        zarno::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* pSubfieldCoordinate);

    const std::shared_ptr<zarno::renderer::TWorldMapCamera>& camera() const { return m_pCamera; }

Q_SIGNALS:
    void cameraViewportChanged();

protected Q_SLOTS:
    void onTopLeftCoordinateChanged();

private:
    std::shared_ptr<zarno::renderer::TWorldMapCamera> m_pCamera;
    TWorldMapSubfieldCoordinateQmlType* m_pTopLeft = nullptr;
};

} // namespace zarno::qmlcomponents
