#include "qmlcomponents/services/TTextLengthLimit.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QQuickTextDocument>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <utility>

namespace zarno::qmlcomponents {

namespace {

// How many characters the key brings into a text edit: a line break, or the key's text when it is printable and the
// key is no shortcut (what the edit itself inserts). With Control, or Control and Shift, a key carries its letter
// as text on some systems, and the edit takes it for a shortcut such as undo. Tabs are left to the edit, which may
// hand them to the focus chain instead.
int typedLengthOfKey(int Key, Qt::KeyboardModifiers Modifiers, const QString& Text)
{
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        return 1;
    }
    const Qt::KeyboardModifiers Held = Modifiers & ~Qt::KeypadModifier;
    if (Held == Qt::ControlModifier || Held == (Qt::ControlModifier | Qt::ShiftModifier)) {
        return 0;
    }
    return !Text.isEmpty() && Text.at(0).isPrint() ? Text.size() : 0;
}

} // namespace

TTextLengthLimit::TTextLengthLimit(QObject* pParent)
    : QObject(pParent)
{
}

TTextLengthLimit::~TTextLengthLimit() = default;

void TTextLengthLimit::setTarget(QQuickItem* pTarget)
{
    if (m_pTarget == pTarget) {
        return;
    }
    disconnect(m_DocumentConnection);
    disconnect(m_UndoStepConnection);
    m_NewEditPending = false;
    m_pTarget = pTarget;
    m_pDocument = nullptr;
    if (m_pTarget) {
        if (auto* pQuickDocument
            = qobject_cast<QQuickTextDocument*>(m_pTarget->property("textDocument").value<QObject*>())) {
            m_pDocument = pQuickDocument->textDocument();
        }
    }
    if (m_pDocument) {
        m_DocumentConnection
            = connect(m_pDocument, &QTextDocument::contentsChanged, this, &TTextLengthLimit::onContentsChanged);
        m_UndoStepConnection
            = connect(m_pDocument, &QTextDocument::undoCommandAdded, this, [this] { m_NewEditPending = true; });
    }
    m_AcceptedLength = textLength();
    Q_EMIT targetChanged();
}

void TTextLengthLimit::setMaximumLength(int MaximumLength)
{
    if (m_MaximumLength != MaximumLength) {
        m_MaximumLength = MaximumLength;
        Q_EMIT maximumLengthChanged();
    }
}

bool TTextLengthLimit::refusesKey(int Key, int Modifiers, const QString& Text) const
{
    if (m_MaximumLength < 0 || !m_pTarget || m_pTarget->property("readOnly").toBool()) {
        return false;
    }
    const auto Held = static_cast<Qt::KeyboardModifiers>(Modifiers);
    const QKeyEvent Event(QEvent::KeyPress, Key, Held, Text);
    if (Event.matches(QKeySequence::Paste)) {
        return room() <= 0;
    }
    const int Typed = typedLengthOfKey(Key, Held, Text);
    return Typed > 0 && Typed > room();
}

void TTextLengthLimit::onContentsChanged()
{
    if (!m_pTarget || !m_pDocument) {
        return;
    }
    const int Length = textLength();
    // Only a new edit of the player is limited, and each one adds a step to undo before its change is announced. A
    // text set from outside adds none and is shown whole; an undo adds none either, and brings back a text that was
    // there before, which may be a longer one the server sent.
    const bool PlayersEdit = std::exchange(m_NewEditPending, false) && !m_pTarget->property("readOnly").toBool();
    const int Ceiling = std::max(m_MaximumLength, m_AcceptedLength);
    // The change that takes the excess back records the length it leaves.
    if (m_MaximumLength < 0 || !PlayersEdit || Length <= Ceiling || !takeBackBeforeCursor(Length - Ceiling)) {
        m_AcceptedLength = Length;
    }
}

int TTextLengthLimit::room() const
{
    const int Selected = m_pTarget->property("selectionEnd").toInt() - m_pTarget->property("selectionStart").toInt();
    return std::max(m_MaximumLength, m_AcceptedLength) - (textLength() - Selected);
}

int TTextLengthLimit::textLength() const
{
    return m_pDocument ? m_pDocument->characterCount() - 1 : 0;
}

// What went in last ends at the cursor; taking it back there leaves the text after the cursor whole.
bool TTextLengthLimit::takeBackBeforeCursor(int Count)
{
    const int End = m_pTarget->property("cursorPosition").toInt();
    if (End <= 0) {
        return false;
    }
    QTextCursor Cursor(m_pDocument);
    Cursor.joinPreviousEditBlock();
    Cursor.setPosition(std::max(0, End - Count));
    Cursor.setPosition(End, QTextCursor::KeepAnchor);
    Cursor.removeSelectedText();
    Cursor.endEditBlock();
    return true;
}

} // namespace zarno::qmlcomponents
