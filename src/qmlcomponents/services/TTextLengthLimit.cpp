#include "qmlcomponents/services/TTextLengthLimit.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QQuickTextDocument>
#include <QScopedValueRollback>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <utility>

namespace zarno::qmlcomponents {

namespace {

// How many characters the key brings into a text edit, as the edit itself inserts them: a line break, or the key's
// text when it is printable or a Tab. With Control alone, or Control and Shift, the edit inserts nothing: a key carries
// its letter as text on some systems, and the edit takes it for a shortcut such as undo.
int typedLengthOfKey(int Key, Qt::KeyboardModifiers Modifiers, const QString& Text)
{
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        return 1;
    }
    if (Modifiers == Qt::ControlModifier || Modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
        return 0;
    }
    const bool Inserted = !Text.isEmpty() && (Text.at(0).isPrint() || Text.at(0) == QLatin1Char('\t'));
    return Inserted ? Text.size() : 0;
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
    disconnect(m_ChangeConnection);
    m_NewEditPending = false;
    m_RemovedByChange = 0;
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
        // Announced before the change itself: how much of the text before it the change replaced.
        m_ChangeConnection = connect(m_pDocument, &QTextDocument::contentsChange, this,
            [this](int, int Removed, int) { m_RemovedByChange = Removed; });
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
    const int Removed = std::exchange(m_RemovedByChange, 0);
    const bool NewEdit = std::exchange(m_NewEditPending, false);
    // The change that takes the excess back is part of the edit it limits, which records the length left.
    if (!m_pTarget || !m_pDocument || m_TakingBack) {
        return;
    }
    const int Length = textLength();
    // Only a new edit of the player is limited, and each one adds a step to undo before its change is announced. A
    // text set from outside adds none and is shown whole; an undo adds none either, and brings back a text that was
    // there before, which may be a longer one the server sent.
    const bool PlayersEdit = NewEdit && !m_pTarget->property("readOnly").toBool();
    const int Ceiling = ceilingKeeping(std::max(0, m_AcceptedLength - Removed));
    if (m_MaximumLength >= 0 && PlayersEdit && Length > Ceiling) {
        takeBackBeforeCursor(Length - Ceiling);
    }
    m_AcceptedLength = textLength();
}

int TTextLengthLimit::ceilingKeeping(int Kept) const
{
    return Kept > 0 ? std::max(m_MaximumLength, m_AcceptedLength) : m_MaximumLength;
}

int TTextLengthLimit::room() const
{
    const int Selected = m_pTarget->property("selectionEnd").toInt() - m_pTarget->property("selectionStart").toInt();
    const int Kept = textLength() - Selected;
    return ceilingKeeping(Kept) - Kept;
}

int TTextLengthLimit::textLength() const
{
    return m_pDocument ? m_pDocument->characterCount() - 1 : 0;
}

// What went in last ends at the cursor; taking it back there leaves the text after the cursor whole.
void TTextLengthLimit::takeBackBeforeCursor(int Count)
{
    const int End = m_pTarget->property("cursorPosition").toInt();
    if (End <= 0) {
        return;
    }
    const QScopedValueRollback<bool> TakingBack(m_TakingBack, true);
    QTextCursor Cursor(m_pDocument);
    Cursor.joinPreviousEditBlock();
    Cursor.setPosition(std::max(0, End - Count));
    Cursor.setPosition(End, QTextCursor::KeepAnchor);
    Cursor.removeSelectedText();
    Cursor.endEditBlock();
}

} // namespace zarno::qmlcomponents
