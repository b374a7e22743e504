/*
 * Takes over a caption label that QML builds asynchronously and keeps it at the rectangle and
 * opacity held in the members. The constructor either takes a finished label at once or leaves a
 * callback on the incubator; both ways lead to updateCaptionItem, which later calls use just to
 * move the label.
 */
#include "gamewindow/map/TAreaCaptionController.h"

#include "qmlcomponents/TQmlIncubatorWithCallbackOnReady.h"
#include "worldmap/overlays/IncubatedItemRelease.h"

#include <QQuickItem>
#include <QVariant>

namespace zarno::qmlcomponents {

TAreaCaptionController::TAreaCaptionController(
    const std::shared_ptr<TQmlIncubatorWithCallbackOnReady>& pIncubator, QQuickItem* pParentItem)
    : QObject(pParentItem)
    , m_pIncubator(pIncubator)
    , m_pParentItem(pParentItem)
{
    qRegisterMetaType<zarno::cyclopedia::TAreaData>();
    if (m_pIncubator && m_pIncubator->isReady()) {
        updateCaptionItem();
    } else if (m_pIncubator) {
        // The callback holds a bare this, so the destructor clears it: the incubator is shared and
        // may outlive the controller.
        m_pIncubator->m_CallbackOnReady = [this]() { updateCaptionItem(); };
    }
}

TAreaCaptionController::~TAreaCaptionController()
{
    if (m_pIncubator) {
        m_pIncubator->m_CallbackOnReady = nullptr;
    }
    zarno::worldmap::releaseIncubatedItem(m_pIncubator.get(), m_pLabelItem);
    m_pIncubator.reset();
    m_pLabelItem = nullptr;
}

void TAreaCaptionController::onClicked()
{
    Q_EMIT clicked(m_AreaData);
}

void TAreaCaptionController::updateCaptionItem()
{
    if (m_pLabelItem == nullptr && m_pIncubator && m_pIncubator->isReady()) {
        // Moving the pointer out empties m_pIncubator, so the takeover runs once at most, even if
        // the object turns out not to be an item.
        const std::shared_ptr<TQmlIncubatorWithCallbackOnReady> pTaken = std::move(m_pIncubator);
        QObject* pObject = pTaken->object();
        m_pLabelItem = qobject_cast<QQuickItem*>(pObject);
        if (m_pLabelItem == nullptr) {
            // Not an item: nothing to show, and nothing may be left behind.
            delete pObject;
        }
        // We may be inside the incubator's own announcement of readiness: it goes once that call is over.
        QMetaObject::invokeMethod(
            this, [pTaken]() { pTaken->m_CallbackOnReady = nullptr; }, Qt::QueuedConnection);
        if (m_pLabelItem != nullptr) {
            m_pLabelItem->setParent(this);
            m_pLabelItem->setProperty("controller", QVariant::fromValue(static_cast<QObject*>(this)));
            m_pLabelItem->setParentItem(m_pParentItem);
        }
    }
    if (m_pLabelItem != nullptr) {
        m_pLabelItem->setPosition(QPointF(m_Rect.left(), m_Rect.top()));
        // QRect counts its right and bottom edges as inside, hence the + 1: left 10 and right 19
        // make a width of 10.
        m_pLabelItem->setSize(QSizeF(m_Rect.right() - m_Rect.left() + 1, m_Rect.bottom() - m_Rect.top() + 1));
        m_pLabelItem->setOpacity(m_Opacity);
    }
}

} // namespace zarno::qmlcomponents
