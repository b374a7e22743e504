#include "renderer/TWorldMapCamera.h"

namespace zarno::renderer {

TWorldMapCamera::TWorldMapCamera() = default;

TWorldMapCamera::~TWorldMapCamera() = default;

void TWorldMapCamera::updateMatrices()
{
    const qint32 FloorShift = zarno::worldmap::TWorldMapSubfieldCoordinate::SubfieldsPerField * m_TopLeft.z;
    QMatrix4x4 Translation;
    Translation.translate(
        static_cast<float>(-(m_TopLeft.x + FloorShift)), static_cast<float>(-(m_TopLeft.y + FloorShift)));
    QMatrix4x4 Matrix;
    if (m_ScaleFactor != 1.0F)
        Matrix.scale(m_ScaleFactor);
    Matrix *= Translation;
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

} // namespace zarno::renderer
