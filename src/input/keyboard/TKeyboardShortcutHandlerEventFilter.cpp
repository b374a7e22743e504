#include "input/keyboard/TKeyboardShortcutHandlerEventFilter.h"

#include "input/keyboard/TKeyboardShortcutHandler.h"

#include <QKeyEvent>

namespace zarno::input {

TKeyboardShortcutHandlerEventFilter::TKeyboardShortcutHandlerEventFilter(TKeyboardShortcutHandler* pHandler)
    : m_pHandler(pHandler)
{
}

TKeyboardShortcutHandlerEventFilter::~TKeyboardShortcutHandlerEventFilter() = default;

bool TKeyboardShortcutHandlerEventFilter::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() != QEvent::KeyPress || m_BoundKeySequences.empty() || m_pHandler == nullptr) {
        return QObject::eventFilter(pWatched, pEvent);
    }
    const auto* pKeyEvent = static_cast<QKeyEvent*>(pEvent);
    const int Key = pKeyEvent->key();
    // A modifier on its own is never a hotkey, whatever the options hold.
    if (Key == Qt::Key_Shift || Key == Qt::Key_Control || Key == Qt::Key_Meta || Key == Qt::Key_Alt) {
        return QObject::eventFilter(pWatched, pEvent);
    }
    // The keypad modifier stays in: a keypad key and the same key of the main block are different hotkeys.
    const QKeySequence KeySequence(Key | static_cast<int>(pKeyEvent->modifiers()));
    if (m_BoundKeySequences.count(KeySequence) == 0) {
        return QObject::eventFilter(pWatched, pEvent);
    }
    return m_pHandler->onShortcutPressed(KeySequence, pKeyEvent->isAutoRepeat());
}

} // namespace zarno::input
