/*
 * Splits the first chord of a key sequence into modifier bits and key code, writes one letter for
 * each modifier set, and appends the key's portable name, which does not depend on the language.
 */
#include "shared/text/KeySequenceFormatting.h"

#include <QKeySequence>

namespace zarno::shared {

QString formatShortKeySequence(const QKeySequence& KeySequence)
{
    if (KeySequence.isEmpty()) {
        return {};
    }
    const int Chord = KeySequence[0];
    const int Modifiers = Chord & static_cast<int>(Qt::KeyboardModifierMask);
    // The order in which the portable text names the modifiers.
    static const struct
    {
        Qt::KeyboardModifier modifier;
        QChar letter;
    } Letters[] = { { Qt::ControlModifier, QLatin1Char('C') }, { Qt::AltModifier, QLatin1Char('A') },
        { Qt::ShiftModifier, QLatin1Char('S') }, { Qt::MetaModifier, QLatin1Char('M') },
        { Qt::KeypadModifier, QLatin1Char('N') } };
    QString Text;
    for (const auto& Letter : Letters) {
        if ((Modifiers & static_cast<int>(Letter.modifier)) != 0) {
            Text += Letter.letter;
        }
    }
    // With the modifier bits cleared, Qt names the bare key: Ctrl+Shift+F1 gives "CS" and then
    // "F1", not "Ctrl+Shift+F1" again.
    const int Key = Chord & ~static_cast<int>(Qt::KeyboardModifierMask);
    return Text + QKeySequence(Key).toString(QKeySequence::PortableText);
}

} // namespace zarno::shared
