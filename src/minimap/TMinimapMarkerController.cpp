#include "minimap/TMinimapMarkerController.h"

#include "minimap/TMinimapMarkerQmlRenderInfo.h"
#include "qmlcomponents/TQmlIncubatorWithCallbackOnReady.h"

#include <QQuickItem>
#include <QTimer>
#include <QVariant>

namespace zarno::minimap {

namespace {

// The symbol is 11 pixels wide: its middle, 5.5 pixels in, sits on the marker's point.
constexpr int MinimapMarkerItemOffset = 6;

} // namespace

TMinimapMarkerController::TMinimapMarkerController(
    std::shared_ptr<zarno::qmlcomponents::TQmlIncubatorWithCallbackOnReady> pIncubator, QQuickItem* pParentItem)
    : m_pIncubator(std::move(pIncubator))
    , m_pParentItem(pParentItem)
    , m_pInfo(std::make_shared<TMinimapMarkerQmlRenderInfo>())
{
    if (m_pIncubator->isReady()) {
        updateItem();
    } else {
        m_pIncubator->m_CallbackOnReady = [this]() { updateItem(); };
    }
}

TMinimapMarkerController::~TMinimapMarkerController()
{
    if (m_pIncubator) {
        m_pIncubator->m_CallbackOnReady = []() {};
        m_pIncubator->clear();
        m_pIncubator.reset();
    }
    if (m_pItem) {
        m_pItem->setVisible(false);
        m_pItem->deleteLater();
    }
}

void TMinimapMarkerController::setScreenPosition(int X, int Y)
{
    m_ScreenX = X;
    m_ScreenY = Y;
}

void TMinimapMarkerController::updateItem()
{
    if (!m_pItem && m_pIncubator && m_pIncubator->isReady()) {
        m_pItem = qobject_cast<QQuickItem*>(m_pIncubator->object());
        // This may run inside the incubator's own status report: the incubator goes on a later pass of the event
        // loop, not while the engine still calls it.
        QTimer::singleShot(0, [pIncubator = std::move(m_pIncubator)]() { Q_UNUSED(pIncubator) });
        if (m_pItem) {
            m_pItem->setProperty("minimapMarkerInfo", QVariant::fromValue<QObject*>(m_pInfo.get()));
            m_pItem->setParentItem(m_pParentItem.data());
        }
    }
    if (!m_pItem) {
        return;
    }
    const QPointF Position(m_ScreenX - MinimapMarkerItemOffset, m_ScreenY - MinimapMarkerItemOffset);
    if (m_pItem->position() != Position) {
        m_pItem->setPosition(Position);
    }
}

} // namespace zarno::minimap
