#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"

#include <QKeySequence>
#include <QList>
#include <QString>

#include <memory>
#include <set>

namespace zarno::input {
class TEventFilterManager;
}

namespace zarno::gamewindow {

// Records the next key combination for an action while the event filters report keys instead of acting on them;
// warns when the combination is reserved or already taken and hands the result back.
class TRecordKeyboardShortcutDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString keySequence READ keySequenceText NOTIFY keySequenceChanged)
    Q_PROPERTY(bool keySequenceOccupied READ keySequenceOccupied NOTIFY keySequenceChanged)
    Q_PROPERTY(bool keySequenceHardcoded READ keySequenceHardcoded NOTIFY keySequenceChanged)
    Q_PROPERTY(QString actionDescription READ actionDescription CONSTANT)
    Q_PROPERTY(bool chatModeOn READ chatModeOn CONSTANT)
    Q_PROPERTY(bool onlySingleKey READ onlySingleKey CONSTANT)

public:
    TRecordKeyboardShortcutDialogController(std::shared_ptr<zarno::input::TEventFilterManager> pEventFilterManager,
        QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TRecordKeyboardShortcutDialogController() override;

    QString keySequenceText() const;
    bool keySequenceOccupied() const;
    bool keySequenceHardcoded() const;
    QString actionDescription() const { return m_ActionDescription; }
    bool chatModeOn() const { return m_ChatModeOn; }
    bool onlySingleKey() const { return m_OnlySingleKey; }

    QKeySequence keySequence() const { return m_KeySequence; }
    // The sequence the dialog was opened with.
    QKeySequence currentKeySequence() const { return m_OpeningKeySequence; }
    const std::set<QKeySequence>& occupiedKeys() const { return m_OccupiedKeys; }

    Q_INVOKABLE void requestClose();
    // Every close ends the recording, also one from outside (a new session closes all dialogs).
    void closeDialog() override;

public Q_SLOTS:
    void showDialog(bool ChatModeOn, bool OnlySingleKey, QKeySequence CurrentKeySequence, QString ActionDescription,
        std::set<QKeySequence> OccupiedKeys);
    void onKeySequenceEntered(QKeySequence NewKeySequence);
    void onOkButtonClicked();
    void onClearButtonClicked();
    void onCancelButtonClicked();

Q_SIGNALS:
    void keySequenceChanged(QKeySequence NewKeySequence);
    void keySequenceSelected(QKeySequence NewKeySequence);

protected:
    void createDialogItem() override;

private:
    using TDialogControllerBase::showDialog;
    void setRecording(bool Recording);
    // Records while the dialog is open and on top of the dialog stack.
    void followStack();
    void finish(const QKeySequence* pSelected);

    QList<QKeySequence> m_ReservedKeySequences;
    QList<QKeySequence> m_RefusedKeySequences;
    bool m_ChatModeOn = false;
    bool m_OnlySingleKey = false;
    QKeySequence m_KeySequence;
    QKeySequence m_OpeningKeySequence;
    QString m_ActionDescription;
    std::set<QKeySequence> m_OccupiedKeys;
    std::shared_ptr<zarno::input::TEventFilterManager> m_pEventFilterManager;
    bool m_Recording = false;
    // Shown through showDialog and not yet closed.
    bool m_Open = false;
    QMetaObject::Connection m_StackConnection;
};

} // namespace zarno::gamewindow
