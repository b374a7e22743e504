/*
 * Passes QML's reads and writes on to a shared camera and relays the camera's change signal. The
 * top-left corner is offered as a mirror object: reading the property copies the camera's corner
 * into it, and changing the mirror moves the camera. Comparing both sides before a write ends that
 * circle. A wrapper without a camera is allowed; reads then give defaults and writes do nothing.
 */
#include "qmlcomponents/appearance/TWorldMapCameraQmlType.h"

#include "qmlcomponents/appearance/TWorldMapCoordinateQmlType.h"
#include "qmlcomponents/appearance/TWorldMapSubfieldCoordinateQmlType.h"
#include "renderer/TWorldMapCamera.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include <QTimer>

namespace zarno::qmlcomponents {

namespace {

// Exact comparison in all three axes; the two write paths below use it to skip a move to where the
// camera already is.
bool sameSubfieldCoordinate(
    const zarno::worldmap::TWorldMapSubfieldCoordinate& A, const zarno::worldmap::TWorldMapSubfieldCoordinate& B)
{
    return A.x == B.x && A.y == B.y && A.z == B.z;
}

} // namespace

TWorldMapCameraQmlType::TWorldMapCameraQmlType(
    std::shared_ptr<zarno::renderer::TWorldMapCamera> pCamera, QObject* pParent)
    : QObject(pParent)
    , m_pCamera(std::move(pCamera))
    , m_pTopLeft(new TWorldMapSubfieldCoordinateQmlType())
{
    // Tests the member because the parameter has been moved from and is empty by now.
    if (m_pCamera) {
        connect(m_pCamera.get(), &zarno::renderer::TWorldMapCamera::cameraViewportChanged, this,
            &TWorldMapCameraQmlType::cameraViewportChanged);
    }
    connect(m_pTopLeft, &TWorldMapSubfieldCoordinateQmlType::coordinateChanged, this,
        &TWorldMapCameraQmlType::onTopLeftCoordinateChanged);
}

TWorldMapCameraQmlType::~TWorldMapCameraQmlType()
{
    // The mirror was created without a parent, so it has to be deleted here.
    delete m_pTopLeft;
}

TWorldMapSubfieldCoordinateQmlType* TWorldMapCameraQmlType::topLeftSubfieldCoordinate()
{
    // All three at once: the mirror's change signal moves the camera, and a half-copied corner would move it away.
    if (m_pCamera)
        m_pTopLeft->setCoordinate(m_pCamera->topLeft());
    return m_pTopLeft;
}

void TWorldMapCameraQmlType::setTopLeftSubfieldCoordinate(TWorldMapSubfieldCoordinateQmlType* pCoordinate)
{
    if (!pCoordinate || !m_pCamera || sameSubfieldCoordinate(pCoordinate->coordinate(), m_pCamera->topLeft()))
        return;
    m_pCamera->setTopLeft(pCoordinate->coordinate());
    m_pCamera->updateMatrices();
}

void TWorldMapCameraQmlType::onTopLeftCoordinateChanged()
{
    // Also reached when topLeftSubfieldCoordinate refreshes the mirror. The two corners are equal
    // then, so reading the property neither moves the camera nor emits a signal from here.
    if (!m_pCamera || sameSubfieldCoordinate(m_pTopLeft->coordinate(), m_pCamera->topLeft()))
        return;
    m_pCamera->setTopLeft(m_pTopLeft->coordinate());
    // Follows setTopLeft so that the matrices are computed from the new corner.
    m_pCamera->updateMatrices();
    Q_EMIT cameraViewportChanged();
}

float TWorldMapCameraQmlType::scaleFactor() const
{
    return m_pCamera ? m_pCamera->scaleFactor() : 1.0F;
}

void TWorldMapCameraQmlType::setScaleFactor(float Factor)
{
    if (m_pCamera)
        m_pCamera->setScaleFactorAroundViewPoint(Factor);
}

QPoint TWorldMapCameraQmlType::referencePoint() const
{
    return m_pCamera ? m_pCamera->referencePoint() : QPoint();
}

void TWorldMapCameraQmlType::setReferencePoint(const QPoint& Point)
{
    if (m_pCamera)
        m_pCamera->setReferencePoint(Point);
}

TWorldMapCoordinateQmlType* TWorldMapCameraQmlType::coordinateAtPoint(const QPoint& Value) const
{
    // Without a camera the result is an object for the default coordinate, not null.
    return TWorldMapCoordinateQmlType::create(
        m_pCamera ? m_pCamera->coordinateAtViewPoint(Value) : zarno::worldmap::TWorldMapCoordinate());
}

void TWorldMapCameraQmlType::changeLayerWithIsometricProjection(int NewLayer)
{
    if (m_pCamera)
        m_pCamera->changeLayerWithIsometricProjection(NewLayer);
}

void TWorldMapCameraQmlType::moveDistanceRelativeToReferencePoint(const QPoint& Distance)
{
    if (m_pCamera)
        m_pCamera->moveDistanceRelativeToReferencePoint(Distance);
}

void TWorldMapCameraQmlType::centerAtSubfieldCoordinateDelayed(TWorldMapSubfieldCoordinateQmlType* pSubfieldCoordinate)
{
    if (!pSubfieldCoordinate || !m_pCamera)
        return;
    // Copied now, because the QML object may have changed or been destroyed when the timer fires.
    const zarno::worldmap::TWorldMapSubfieldCoordinate Target = pSubfieldCoordinate->coordinate();
    std::weak_ptr<zarno::renderer::TWorldMapCamera> pWeakCamera = m_pCamera;
    // The camera is the timer's context object, so its destruction cancels the call. The weak
    // pointer keeps the pending call from prolonging the camera's life, and the lock holds it
    // while it is being centred.
    QTimer::singleShot(0, m_pCamera.get(), [pWeakCamera, Target] {
        if (const auto pCamera = pWeakCamera.lock())
            pCamera->centerAtSubfieldCoordinate(Target);
    });
}

} // namespace zarno::qmlcomponents
