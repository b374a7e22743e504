/*
 * Gives a dialog button value semantics although it is a QObject, so buttons can be held in a
 * std::vector, and turns key flags into the shortcut list that the delegated-to constructor
 * stores.
 */
#include "gamewindow/shell/TMessageDialogButton.h"

namespace zarno::gamewindow {

namespace {

void registerIdentifierType()
{
    qRegisterMetaType<TMessageDialogButton::EMessageDialogButtonIdentifier>("EMessageDialogButtonIdentifier");
}

// Return and Enter are separate keys in Qt, so flag 1 yields two sequences; flags 3 yield three,
// and 0 leaves the button without a shortcut.
QList<QKeySequence> shortcutsOfKeyFlags(int KeyFlags)
{
    QList<QKeySequence> Shortcuts;
    if ((KeyFlags & TMessageDialogButton::RETURN_AND_ENTER_KEYS) != 0) {
        Shortcuts << QKeySequence(QStringLiteral("Return")) << QKeySequence(QStringLiteral("Enter"));
    }
    if ((KeyFlags & TMessageDialogButton::ESCAPE_KEY) != 0) {
        Shortcuts << QKeySequence(QStringLiteral("Esc"));
    }
    return Shortcuts;
}

} // namespace

TMessageDialogButton::TMessageDialogButton(
    EMessageDialogButtonIdentifier Identifier, const QString& Label, int KeyFlags)
    : TMessageDialogButton(Identifier, Label, shortcutsOfKeyFlags(KeyFlags))
{
}

TMessageDialogButton::TMessageDialogButton(
    EMessageDialogButtonIdentifier Identifier, const QString& Label, const QList<QKeySequence>& Shortcuts)
    : m_Identifier(Identifier)
    , m_Label(Label)
    , m_Shortcuts(Shortcuts)
{
    registerIdentifierType();
}

// QObject cannot be copied, so a fresh one is made under the same parent; signal connections do
// not carry over.
TMessageDialogButton::TMessageDialogButton(const TMessageDialogButton& Other)
    : QObject(Other.parent())
    , m_Identifier(Other.m_Identifier)
    , m_Label(Other.m_Label)
    , m_Shortcuts(Other.m_Shortcuts)
{
    registerIdentifierType();
}

// The target keeps its own parent and connections.
TMessageDialogButton& TMessageDialogButton::operator=(const TMessageDialogButton& Other)
{
    m_Identifier = Other.m_Identifier;
    m_Label = Other.m_Label;
    m_Shortcuts = Other.m_Shortcuts;
    return *this;
}

} // namespace zarno::gamewindow
