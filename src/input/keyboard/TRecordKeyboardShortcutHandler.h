#pragma once

#include <QKeySequence>
#include <QObject>

namespace zarno::input {

// While the player records a new shortcut, turns each key press into the key sequence it stands for and
// consumes it, so no hotkey fires and no text field types it.
class TRecordKeyboardShortcutHandler : public QObject
{
    Q_OBJECT

public:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

Q_SIGNALS:
    void shortcutPressed(QKeySequence KeySequence);
};

} // namespace zarno::input
