/*
 * Swallows a watched object's Close event and emits preventedClose while m_PreventClose is set;
 * everything else goes to QObject's own filter.
 */
#include "client/TPreventCloseEventFilter.h"

#include <QEvent>

namespace zarno::client {

TPreventCloseEventFilter::TPreventCloseEventFilter(QObject* pParent)
    : QObject(pParent)
{
}

bool TPreventCloseEventFilter::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::Close && m_PreventClose) {
        Q_EMIT preventedClose();
        return true;
    }
    return QObject::eventFilter(pWatched, pEvent);
}

} // namespace zarno::client
