#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>

class QTextDocument;

namespace zarno::qmlcomponents {

// The most characters a player may bring into a multi-line text item (QML "TextLengthLimit", a child of the item it
// limits). Qt's text edit knows no limit, and a limit that takes input back after the change would put its own
// edit on the undo stack: an undo would then bring the refused text back and cut the text elsewhere. So a typed key
// that does not fit is refused before it reaches the text, and what still goes in past the limit (the part of a
// paste that does not fit, an input method's text) is taken back in the same edit, so that an undo and a redo step
// over the whole of it. A text set from outside is never cut: a longer one may be shortened, never lengthened, and
// once an edit has replaced all of it, what is left is the player's own and held to the limit.
class TTextLengthLimit : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem* target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(int maximumLength READ maximumLength WRITE setMaximumLength NOTIFY maximumLengthChanged)

public:
    explicit TTextLengthLimit(QObject* pParent = nullptr);
    ~TTextLengthLimit() override;

    QQuickItem* target() const { return m_pTarget; }
    void setTarget(QQuickItem* pTarget);
    // -1 for no limit.
    int maximumLength() const { return m_MaximumLength; }
    void setMaximumLength(int MaximumLength);

    // For the item's key handler: whether the key would bring in text that does not fit. A paste passes while a
    // part of it fits.
    Q_INVOKABLE bool refusesKey(int Key, int Modifiers, const QString& Text) const;

Q_SIGNALS:
    void targetChanged();
    void maximumLengthChanged();

private:
    void onContentsChanged();
    // The most the text may hold while Kept characters of the text before the edit stay in it.
    int ceilingKeeping(int Kept) const;
    // Room for new characters once the selection is replaced; negative while a longer text is shortened.
    int room() const;
    int textLength() const;
    // Takes back what lies just before the cursor, nothing when nothing lies there.
    void takeBackBeforeCursor(int Count);

    QPointer<QQuickItem> m_pTarget;
    QPointer<QTextDocument> m_pDocument;
    QMetaObject::Connection m_DocumentConnection;
    QMetaObject::Connection m_UndoStepConnection;
    QMetaObject::Connection m_ChangeConnection;
    // Set when the document adds a step to undo: the change it announces next is a new edit.
    bool m_NewEditPending = false;
    // How many characters the change announced next took out of the text.
    int m_RemovedByChange = 0;
    // Set while the limit takes back the excess of an edit, a change of its own.
    bool m_TakingBack = false;
    int m_MaximumLength = -1;
    // The length the last change left, the ceiling of a longer text set from outside.
    int m_AcceptedLength = 0;
};

} // namespace zarno::qmlcomponents
