/*
 * Registers the item with the lens help manager for its whole lifetime and takes its first enabled
 * and visible state from the mode the manager reports at construction. The setters signal real
 * changes only. A hover enter hands caption, content and a scene rectangle to the current
 * manager's controller, and the leave hides them again; without a current manager both stop after
 * the base class call.
 */
#include "gamewindow/pointer/TLenshelpQuickItem.h"

#include "gamewindow/pointer/TLenshelpManager.h"

namespace zarno::qmlcomponents {

TLenshelpQuickItem::TLenshelpQuickItem(QQuickItem* pParent)
    : QQuickItem(pParent)
{
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::AllButtons);
    const bool Shown = TLenshelpManager::isLenshelpModeActive();
    setEnabled(Shown);
    setVisible(Shown);
    TLenshelpManager::registerHelpSpot(this);
}

TLenshelpQuickItem::~TLenshelpQuickItem()
{
    TLenshelpManager::unregisterHelpSpot(this);
}

void TLenshelpQuickItem::setCaption(const QString& Caption)
{
    if (Caption != m_Caption) {
        m_Caption = Caption;
        Q_EMIT captionChanged();
    }
}

void TLenshelpQuickItem::setContent(const QString& Content)
{
    if (Content != m_Content) {
        m_Content = Content;
        Q_EMIT contentChanged();
    }
}

void TLenshelpQuickItem::setTriggerRect(const QRectF& TriggerRect)
{
    // The comparison is relative: 100 and 100.00000000001 count as equal, so rounding in a binding
    // sends no signal.
    const bool Same = qFuzzyCompare(TriggerRect.x(), m_TriggerRect.x())
        && qFuzzyCompare(TriggerRect.y(), m_TriggerRect.y())
        && qFuzzyCompare(TriggerRect.width(), m_TriggerRect.width())
        && qFuzzyCompare(TriggerRect.height(), m_TriggerRect.height());
    if (!Same) {
        m_TriggerRect = TriggerRect;
        Q_EMIT triggerRectChanged();
    }
}

void TLenshelpQuickItem::hoverEnterEvent(QHoverEvent* pEvent)
{
    QQuickItem::hoverEnterEvent(pEvent);
    if (TLenshelpManager* pManager = TLenshelpManager::current()) {
        // Both sides must exceed 0, so a 20 by 0 rectangle still falls back to the whole item.
        const bool UseTriggerRect = m_TriggerRect.width() > 0 && m_TriggerRect.height() > 0;
        const QRectF SceneRect = mapRectToScene(UseTriggerRect ? m_TriggerRect : boundingRect());
        pManager->controller().show(m_Caption, m_Content, SceneRect);
    }
}

void TLenshelpQuickItem::hoverLeaveEvent(QHoverEvent* pEvent)
{
    QQuickItem::hoverLeaveEvent(pEvent);
    if (TLenshelpManager* pManager = TLenshelpManager::current()) {
        pManager->controller().hide();
    }
}

} // namespace zarno::qmlcomponents
