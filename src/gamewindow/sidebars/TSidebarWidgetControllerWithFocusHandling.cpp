#include "gamewindow/sidebars/TSidebarWidgetControllerWithFocusHandling.h"

#include "gamewindow/shell/TClickedOutsideEventFilter.h"
#include "input/keyboard/TEventFilterManager.h"

#include <QCoreApplication>
#include <QTimer>

namespace zarno::gamewindow {

TSidebarWidgetControllerWithFocusHandling::TSidebarWidgetControllerWithFocusHandling(const QUrl& QmlUrl,
    QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine,
    std::shared_ptr<zarno::input::TEventFilterManager> pEventFilterManager)
    : TSidebarWidgetControllerBase(QmlUrl, pGameWindowQuickItem, pQmlEngine)
    , m_pClickedOutsideEventFilter(new TClickedOutsideEventFilter(this))
    , m_pEventFilterManager(std::move(pEventFilterManager))
{
    m_pClickedOutsideEventFilter->m_pWatchedItem = widgetQuickItem();
    connect(m_pClickedOutsideEventFilter, &TClickedOutsideEventFilter::clickedOutside, this,
        &TSidebarWidgetControllerWithFocusHandling::onClickedOutsideOfWidget);
}

TSidebarWidgetControllerWithFocusHandling::~TSidebarWidgetControllerWithFocusHandling()
{
    if (m_HasFocus) {
        releaseFocus();
    }
    // Whatever the manager did, the application must not keep a filter of a widget that is gone.
    if (m_HasFocus) {
        onFocusTakenByEventFilterManager();
    }
}

void TSidebarWidgetControllerWithFocusHandling::hideWidget()
{
    releaseFocus();
    TSidebarWidgetControllerBase::hideWidget();
}

void TSidebarWidgetControllerWithFocusHandling::showWidget()
{
    TSidebarWidgetControllerBase::showWidget();
    takeFocus();
    // One turn of the event loop lets the item become visible before its text field asks for the focus.
    QTimer::singleShot(0, this, &TSidebarWidgetControllerWithFocusHandling::requestWidgetControlToTakeFocus);
}

void TSidebarWidgetControllerWithFocusHandling::takeFocus()
{
    if (m_HasFocus) {
        return;
    }
    setHasFocus(true);
    if (m_pEventFilterManager) {
        // The manager announces the request before the widget listens, so the widget does not hear its own.
        m_pEventFilterManager->setWidgetFocus(true);
    }
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->installEventFilter(m_pClickedOutsideEventFilter);
    }
    if (m_pEventFilterManager) {
        m_RequestDialogFocusConnection
            = connect(m_pEventFilterManager.get(), &zarno::input::TEventFilterManager::requestDialogFocus, this,
                &TSidebarWidgetControllerWithFocusHandling::onClickedOutsideOfWidget);
        m_ReleaseDialogFocusConnection
            = connect(m_pEventFilterManager.get(), &zarno::input::TEventFilterManager::releaseDialogFocus, this,
                &TSidebarWidgetControllerWithFocusHandling::onFocusTakenByEventFilterManager);
    }
}

void TSidebarWidgetControllerWithFocusHandling::releaseFocus()
{
    if (!m_HasFocus) {
        return;
    }
    if (m_pEventFilterManager) {
        // The manager's releaseDialogFocus finishes the release in onFocusTakenByEventFilterManager.
        m_pEventFilterManager->setWidgetFocus(false);
    } else {
        onFocusTakenByEventFilterManager();
    }
}

void TSidebarWidgetControllerWithFocusHandling::onClickedOutsideOfWidget()
{
    releaseFocus();
}

void TSidebarWidgetControllerWithFocusHandling::onFocusTakenByEventFilterManager()
{
    if (!m_HasFocus) {
        return;
    }
    disconnect(m_RequestDialogFocusConnection);
    disconnect(m_ReleaseDialogFocusConnection);
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeEventFilter(m_pClickedOutsideEventFilter);
    }
    setHasFocus(false);
}

void TSidebarWidgetControllerWithFocusHandling::setHasFocus(bool HasFocus)
{
    m_HasFocus = HasFocus;
    Q_EMIT focusChanged();
}

} // namespace zarno::gamewindow
