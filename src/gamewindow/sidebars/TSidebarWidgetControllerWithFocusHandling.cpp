#include "gamewindow/sidebars/TSidebarWidgetControllerWithFocusHandling.h"

#include "gamewindow/shell/TClickedOutsideEventFilter.h"
#include "input/keyboard/TEventFilterManager.h"

#include <QCoreApplication>
#include <QQuickItem>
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
    if (m_pEventFilterManager) {
        connect(m_pEventFilterManager.get(), &zarno::input::TEventFilterManager::releaseDialogFocus, this,
            &TSidebarWidgetControllerWithFocusHandling::onDialogFocusReleased);
    }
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
    m_KeyboardAfterDialogs = false;
    releaseFocus();
    TSidebarWidgetControllerBase::hideWidget();
}

void TSidebarWidgetControllerWithFocusHandling::showWidget()
{
    TSidebarWidgetControllerBase::showWidget();
    takeFocus();
    // One turn of the event loop lets the item become visible before its text field asks for the focus.
    QTimer::singleShot(0, this, &TSidebarWidgetControllerWithFocusHandling::askFieldToTakeKeyboard);
}

void TSidebarWidgetControllerWithFocusHandling::takeFocus()
{
    if (m_HasFocus) {
        return;
    }
    if (dialogHoldsKeyboard()) {
        // Behind a dialog's shield the field would take the keys the dialog is waiting for.
        m_KeyboardAfterDialogs = true;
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
                &TSidebarWidgetControllerWithFocusHandling::onKeyboardTakenElsewhere);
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

void TSidebarWidgetControllerWithFocusHandling::onKeyboardTakenElsewhere()
{
    if (!m_HasFocus) {
        return;
    }
    // Announcing a release here would give the keyboard to the chat, away from whoever just asked for it.
    m_KeyboardAfterDialogs = dialogHoldsKeyboard();
    onFocusTakenByEventFilterManager();
}

void TSidebarWidgetControllerWithFocusHandling::onDialogFocusReleased()
{
    if (m_KeyboardAfterDialogs && !dialogHoldsKeyboard()) {
        // After the game window has given the keyboard back to the chat, which the field then takes from it.
        QTimer::singleShot(0, this, &TSidebarWidgetControllerWithFocusHandling::takeKeyboardBackAfterDialogs);
    }
}

void TSidebarWidgetControllerWithFocusHandling::takeKeyboardBackAfterDialogs()
{
    if (!m_KeyboardAfterDialogs || dialogHoldsKeyboard()) {
        return;
    }
    m_KeyboardAfterDialogs = false;
    if (widgetQuickItem() == nullptr || !widgetQuickItem()->isVisible()) {
        return;
    }
    takeFocusIntoField();
}

void TSidebarWidgetControllerWithFocusHandling::takeFocusIntoField()
{
    takeFocus();
    askFieldToTakeKeyboard();
}

void TSidebarWidgetControllerWithFocusHandling::askFieldToTakeKeyboard()
{
    // A dialog may have opened since the widget took the keyboard: then it waits for the dialog to close.
    if (m_HasFocus) {
        Q_EMIT requestWidgetControlToTakeFocus();
    }
}

bool TSidebarWidgetControllerWithFocusHandling::dialogHoldsKeyboard() const
{
    return m_pEventFilterManager && m_pEventFilterManager->hasDialogFocus();
}

void TSidebarWidgetControllerWithFocusHandling::setHasFocus(bool HasFocus)
{
    m_HasFocus = HasFocus;
    Q_EMIT focusChanged();
}

} // namespace zarno::gamewindow
