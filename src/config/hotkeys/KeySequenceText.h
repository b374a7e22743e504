#pragma once

#include <QKeySequence>
#include <QString>

namespace zarno::config {

// clientoptions.json stores key sequences in Qt's portable text ("Ctrl+Shift+F1") and reads them back with
// the native-text parser.
QString keySequenceToStoredText(const QKeySequence& KeySequence);
QKeySequence keySequenceFromStoredText(const QString& Text);

// What the user sees: the native text, with "Backtab" shown as "Tab" (Qt reports Shift+Tab as Shift+Backtab).
QString keySequenceDisplayText(const QKeySequence& KeySequence);

// The order of the custom hotkeys on the hotkeys page: fewer key combinations first, then combination by
// combination as integers (key code with modifier bits).
bool customHotkeyKeySequenceLess(const QKeySequence& Left, const QKeySequence& Right);

} // namespace zarno::config
