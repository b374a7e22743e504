#include "qmlcomponents/services/TTextLengthLimit.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QQuickTextDocument>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace zarno::qmlcomponents {

namespace {

// How many characters the key brings into a text edit: a line break, or the key's text when it is printable (what
// the edit itself inserts). Tabs are left to the edit, which may hand them to the focus chain instead.
int typedLengthOfKey(int Key, const QString& Text)
{
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        return 1;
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
    const QKeyEvent Event(QEvent::KeyPress, Key, static_cast<Qt::KeyboardModifiers>(Modifiers), Text);
    if (Event.matches(QKeySequence::Paste)) {
        return room() <= 0;
    }
    const int Typed = typedLengthOfKey(Key, Text);
    return Typed > 0 && Typed > room();
}

void TTextLengthLimit::onContentsChanged()
{
    if (!m_pTarget || !m_pDocument) {
        return;
    }
    const int Length = textLength();
    // Only a new edit of the player is limited. A text set from outside arrives while the edit keeps no undo steps:
    // it is shown whole. An undo leaves a step to redo, and brings back a text that was there before, which may be
    // a longer one the server sent; a new edit always leaves none.
    const bool PlayersEdit = m_pDocument->isUndoRedoEnabled() && m_pDocument->availableRedoSteps() == 0
        && !m_pTarget->property("readOnly").toBool();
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
