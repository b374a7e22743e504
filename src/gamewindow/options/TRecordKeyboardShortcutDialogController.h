#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"

#include <QKeySequence>
#include <QString>

#include <set>

namespace zarno::gamewindow {

// Records a new key sequence for an action, showing beforehand which sequences are taken.
class TRecordKeyboardShortcutDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    TRecordKeyboardShortcutDialogController(
        QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);

    QKeySequence currentKeySequence() const { return m_CurrentKeySequence; }
    bool chatModeOn() const { return m_ChatModeOn; }
    bool onlySingleKey() const { return m_OnlySingleKey; }
    QString actionDescription() const { return m_ActionDescription; }
    const std::set<QKeySequence>& occupiedKeys() const { return m_OccupiedKeys; }

    // The view's answer; an empty sequence clears the key.
    Q_INVOKABLE void selectKeySequence(const QKeySequence& NewKeySequence);

public Q_SLOTS:
    void showDialog(bool ChatModeOn, bool OnlySingleKey, QKeySequence CurrentKeySequence, QString ActionDescription,
        std::set<QKeySequence> OccupiedKeys);

Q_SIGNALS:
    void keySequenceSelected(QKeySequence NewKeySequence);

protected:
    void createDialogItem() override;

private:
    using TDialogControllerBase::showDialog;

    bool m_ChatModeOn = true;
    bool m_OnlySingleKey = false;
    QKeySequence m_CurrentKeySequence;
    QString m_ActionDescription;
    std::set<QKeySequence> m_OccupiedKeys;
};

} // namespace zarno::gamewindow
