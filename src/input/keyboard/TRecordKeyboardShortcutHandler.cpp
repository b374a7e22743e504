/*
 * Filters key presses during recording, emitting one key sequence per physical press and leaving
 * other events and unknown keys to the default handling.
 */
#include "input/keyboard/TRecordKeyboardShortcutHandler.h"

#include <QKeyEvent>

namespace zarno::input {

bool TRecordKeyboardShortcutHandler::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() != QEvent::KeyPress) {
        return QObject::eventFilter(pWatched, pEvent);
    }
    const auto* pKeyEvent = static_cast<QKeyEvent*>(pEvent);
    const int Key = pKeyEvent->key();
    if (Key == Qt::Key_unknown) {
        return QObject::eventFilter(pWatched, pEvent);
    }
    // Repeats are swallowed without a signal, so a held key is recorded once.
    if (pKeyEvent->isAutoRepeat()) {
        return true;
    }
    const int Modifiers = static_cast<int>(pKeyEvent->modifiers());
    // For a modifier alone the sequence holds just the modifier flags, not its key code; Ctrl
    // followed by F1 therefore emits twice, the second time as Ctrl+F1.
    const bool ModifierOnly
        = Key == Qt::Key_Shift || Key == Qt::Key_Control || Key == Qt::Key_Meta || Key == Qt::Key_Alt;
    // The keypad modifier stays, so keypad keys record as keypad shortcuts.
    Q_EMIT shortcutPressed(QKeySequence(ModifierOnly ? Modifiers : Key | Modifiers));
    return true;
}

} // namespace zarno::input
