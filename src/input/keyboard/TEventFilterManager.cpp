/*
 * Keeps flags for what the user interface is doing and turns them into event filters on the
 * application object. Each setter stores its flag and calls updateEventFilters, which works out
 * the wanted state of every filter and passes it to applyFilter. That installs or removes a filter
 * only where the wanted state differs from the recorded one. The two focus setters also emit a
 * request or release signal once the filters are settled.
 */
#include "input/keyboard/TEventFilterManager.h"

#include "input/keyboard/TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter.h"
#include "input/keyboard/TDiscardMouseWheelEventFilter.h"
#include "input/keyboard/TDiscardUnhandledMouseButtonsEventFilter.h"
#include "input/keyboard/TKeyEventHandler.h"
#include "input/keyboard/TKeyboardShortcutHandler.h"
#include "input/keyboard/TKeyboardShortcutHandlerEventFilter.h"
#include "input/keyboard/TKeyboardStatusStorage.h"
#include "input/keyboard/TRecordKeyboardShortcutHandler.h"

#include <QCoreApplication>

namespace zarno::input {

// The discard filters are children of the manager and die with it, whereas the handlers are shared
// and may be null, which is why later uses check them.
TEventFilterManager::TEventFilterManager(std::shared_ptr<TKeyboardShortcutHandler> pKeyboardShortcutHandler,
    std::shared_ptr<TKeyEventHandler> pKeyEventHandler,
    std::shared_ptr<TRecordKeyboardShortcutHandler> pRecordKeyboardShortcutHandler)
    : m_pKeyboardShortcutHandler(std::move(pKeyboardShortcutHandler))
    , m_pKeyEventHandler(std::move(pKeyEventHandler))
    , m_pRecordKeyboardShortcutHandler(std::move(pRecordKeyboardShortcutHandler))
    , m_pDiscardKeyboardFilter(new TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter(this))
    , m_pDiscardMouseButtonsFilter(new TDiscardUnhandledMouseButtonsEventFilter(this))
    , m_pDiscardMouseWheelFilter(new TDiscardMouseWheelEventFilter(this))
{
    if (m_pRecordKeyboardShortcutHandler) {
        connect(m_pRecordKeyboardShortcutHandler.get(), &TRecordKeyboardShortcutHandler::shortcutPressed, this,
            &TEventFilterManager::keyboardShortcutRecorded);
    }
}

TEventFilterManager::~TEventFilterManager()
{
    // The shared handlers may outlive the manager: none of them may stay on the application.
    if (QCoreApplication* pApplication = QCoreApplication::instance()) {
        if (m_ShortcutFilterInstalled && m_pKeyboardShortcutHandler) {
            pApplication->removeEventFilter(m_pKeyboardShortcutHandler->keyboardEventFilter());
        }
        if (m_KeyEventHandlerInstalled && m_pKeyEventHandler) {
            pApplication->removeEventFilter(m_pKeyEventHandler.get());
        }
        if (m_RecorderInstalled && m_pRecordKeyboardShortcutHandler) {
            pApplication->removeEventFilter(m_pRecordKeyboardShortcutHandler.get());
        }
    }
}

void TEventFilterManager::setKeyboardShortcutsEnabled(bool Enabled)
{
    m_KeyboardShortcutsEnabled = Enabled;
    updateEventFilters();
}

void TEventFilterManager::setKeyEventHandlingEnabled(bool Enabled)
{
    m_KeyEventHandlingEnabled = Enabled;
    updateEventFilters();
}

void TEventFilterManager::setRecordingKeyboardShortcut(bool Recording)
{
    m_RecordingKeyboardShortcut = Recording;
    updateEventFilters();
}

void TEventFilterManager::setContextMenuShown(bool Shown)
{
    m_ContextMenuShown = Shown;
    updateEventFilters();
}

void TEventFilterManager::setTutorialOverlayShown(bool Shown)
{
    m_TutorialOverlayShown = Shown;
    updateEventFilters();
}

void TEventFilterManager::setGameWindowShown(bool Shown)
{
    m_GameWindowShown = Shown;
    updateEventFilters();
}

void TEventFilterManager::setDialogFocus(bool HasFocus)
{
    m_DialogFocus = HasFocus;
    if (!HasFocus) {
        // releaseDialogFocus below makes a widget holding the keyboard let go of it: its hold ends here as well.
        m_WidgetFocus = false;
    }
    // The filters change before the signal goes out, so a directly connected slot already finds
    // the new state.
    updateEventFilters();
    if (HasFocus) {
        Q_EMIT requestDialogFocus();
    } else {
        Q_EMIT releaseDialogFocus();
    }
}

// Leaves m_DialogFocus alone: if a dialog is still open when the widget lets go, FocusTaken stays
// true and the key event handler stays off, though releaseDialogFocus is still emitted.
void TEventFilterManager::setWidgetFocus(bool HasFocus)
{
    m_WidgetFocus = HasFocus;
    updateEventFilters();
    if (HasFocus) {
        Q_EMIT requestDialogFocus();
    } else {
        Q_EMIT releaseDialogFocus();
    }
}

void TEventFilterManager::applyFilter(QObject* pFilter, bool Wanted, bool& Installed)
{
    QCoreApplication* pApplication = QCoreApplication::instance();
    // Skipping an unchanged filter also protects the order, because Qt moves a filter that is
    // installed again to the front. Without an application the flag keeps its value, so a later
    // update tries again.
    if (pFilter == nullptr || pApplication == nullptr || Wanted == Installed) {
        return;
    }
    if (Wanted) {
        pApplication->installEventFilter(pFilter);
    } else {
        pApplication->removeEventFilter(pFilter);
    }
    Installed = Wanted;
}

void TEventFilterManager::updateEventFilters()
{
    // The order matters: Qt asks the filter installed last first, so the key event handler, installed after the
    // shortcut filter, sees every key before a hotkey can consume it.
    const bool KeyboardTaken = m_ContextMenuShown || m_TutorialOverlayShown;
    const bool FocusTaken = m_DialogFocus || m_WidgetFocus;
    // Lost focus does not remove this filter; the handler is only suspended below, so that actions
    // which bypass the suspension still work from a dialog.
    applyFilter(m_pKeyboardShortcutHandler ? m_pKeyboardShortcutHandler->keyboardEventFilter() : nullptr,
        m_KeyboardShortcutsEnabled && !KeyboardTaken && !m_RecordingKeyboardShortcut, m_ShortcutFilterInstalled);
    if (m_pKeyboardShortcutHandler) {
        m_pKeyboardShortcutHandler->setSuspended(FocusTaken);
    }
    const bool KeyEventHandlerWasInstalled = m_KeyEventHandlerInstalled;
    // Unlike the shortcut filter, this one comes off when a dialog or widget has the focus, and
    // goes back on in front of it afterwards.
    applyFilter(m_pKeyEventHandler.get(),
        m_KeyEventHandlingEnabled && !FocusTaken && !KeyboardTaken && !m_RecordingKeyboardShortcut,
        m_KeyEventHandlerInstalled);
    // Comparing with the state before applyFilter limits the release to the moment of removal;
    // updates that find the handler already off do not repeat it.
    if (KeyEventHandlerWasInstalled && !m_KeyEventHandlerInstalled && m_pKeyEventHandler
        && m_pKeyEventHandler->keyboardStatusStorage()) {
        // Whatever takes the keyboard stops the walking: the releases will not reach the storage.
        m_pKeyEventHandler->keyboardStatusStorage()->releaseKeys(false);
    }
    applyFilter(
        m_pRecordKeyboardShortcutHandler.get(), m_RecordingKeyboardShortcut && !KeyboardTaken, m_RecorderInstalled);
    applyFilter(
        m_pDiscardKeyboardFilter, KeyboardTaken && !m_RecordingKeyboardShortcut, m_KeyboardDiscardFilterInstalled);
    applyFilter(m_pDiscardMouseButtonsFilter, m_GameWindowShown, m_MouseButtonDiscardFilterInstalled);
    // Only the overlay blocks the wheel; a context menu alone leaves it working.
    applyFilter(m_pDiscardMouseWheelFilter, m_TutorialOverlayShown, m_WheelDiscardFilterInstalled);
}

} // namespace zarno::input
