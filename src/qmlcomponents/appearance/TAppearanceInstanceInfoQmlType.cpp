/*
 * Holds what QML asks to have drawn; the setters signal only real changes, so bindings that write
 * the same value back do not run in circles.
 */
#include "qmlcomponents/appearance/TAppearanceInstanceInfoQmlType.h"

#include <algorithm>

namespace zarno::qmlcomponents {

TAppearanceInstanceInfoQmlType::TAppearanceInstanceInfoQmlType(QObject* pParent)
    : QObject(pParent)
{
}

TAppearanceInstanceInfoQmlType::~TAppearanceInstanceInfoQmlType() = default;

void TAppearanceInstanceInfoQmlType::setTypeID(int TypeID)
{
    if (TypeID != m_TypeID) {
        m_TypeID = TypeID;
        Q_EMIT typeIDChanged();
    }
}

void TAppearanceInstanceInfoQmlType::setPosition(const QPoint& Position)
{
    if (Position != m_Position) {
        m_Position = Position;
        Q_EMIT positionChanged();
    }
}

void TAppearanceInstanceInfoQmlType::setCurrentElevation(int Elevation)
{
    if (Elevation != m_CurrentElevation) {
        m_CurrentElevation = Elevation;
        Q_EMIT currentElevationChanged();
    }
}

// Takes the smaller of the two ratios so that neither side overflows: a 64 by 64 sprite with
// visible pixels of 32 by 16 gives min(64 / 16, 64 / 32) = 2. An empty rectangle, as before the
// first drawing, gives 0.
float TAppearanceInstanceInfoQmlType::calculatedScaleFactorForZoom() const
{
    const int Width = m_BoundingRect.width();
    const int Height = m_BoundingRect.height();
    if (Width == 0 || Height == 0) {
        return 0.0F;
    }
    return std::min(static_cast<float>(m_SpriteSize.height()) / static_cast<float>(Height),
        static_cast<float>(m_SpriteSize.width()) / static_cast<float>(Width));
}

} // namespace zarno::qmlcomponents
