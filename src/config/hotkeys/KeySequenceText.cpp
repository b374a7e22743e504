/*
 * Converts key sequences to and from text through Qt's own formats and orders them for display.
 */
#include "config/hotkeys/KeySequenceText.h"

#include "config/hotkeys/NormalizeBacktabKeyText.h"

namespace zarno::config {

QString keySequenceToStoredText(const QKeySequence& KeySequence)
{
    return KeySequence.toString(QKeySequence::PortableText);
}

QKeySequence keySequenceFromStoredText(const QString& Text)
{
    return QKeySequence::fromString(Text, QKeySequence::NativeText);
}

QString keySequenceDisplayText(const QKeySequence& KeySequence)
{
    return zarno::input::normalizeBacktabKeyText(KeySequence.toString(QKeySequence::NativeText));
}

// F5 comes before "Ctrl+A, B", since one combination is fewer than two. Equal sequences give false
// in both directions, as a sort's comparison must.
bool customHotkeyKeySequenceLess(const QKeySequence& Left, const QKeySequence& Right)
{
    if (Left.count() != Right.count()) {
        return Left.count() < Right.count();
    }
    for (int Index = 0; Index < Left.count(); ++Index) {
        if (Left[static_cast<uint>(Index)] != Right[static_cast<uint>(Index)]) {
            return Left[static_cast<uint>(Index)] < Right[static_cast<uint>(Index)];
        }
    }
    return false;
}

} // namespace zarno::config
