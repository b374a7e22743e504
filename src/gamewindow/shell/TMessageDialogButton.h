#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

namespace zarno::gamewindow {

// One button of a message dialog: what it answers, its text and the keys that trigger it.
class TMessageDialogButton : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(EMessageDialogButtonIdentifier identifier READ identifier CONSTANT)

public:
    enum EMessageDialogButtonIdentifier { OK = 0, CANCEL = 1, YES = 2, NO = 3, USER_DEFINED = 4 };
    Q_ENUM(EMessageDialogButtonIdentifier)

    // Key flags: 1 binds Return and Enter, 2 binds Esc.
    enum EKeyFlag { RETURN_AND_ENTER_KEYS = 1, ESCAPE_KEY = 2 };

    TMessageDialogButton(EMessageDialogButtonIdentifier Identifier, const QString& Label, int KeyFlags = 0);
    TMessageDialogButton(
        EMessageDialogButtonIdentifier Identifier, const QString& Label, const QList<QKeySequence>& Shortcuts);
    TMessageDialogButton(const TMessageDialogButton& Other);
    TMessageDialogButton& operator=(const TMessageDialogButton& Other);

    EMessageDialogButtonIdentifier identifier() const { return m_Identifier; }
    QString label() const { return m_Label; }
    const QList<QKeySequence>& shortcuts() const { return m_Shortcuts; }

private:
    EMessageDialogButtonIdentifier m_Identifier;
    QString m_Label;
    QList<QKeySequence> m_Shortcuts;
};

} // namespace zarno::gamewindow
