#include "gamewindow/options/TRecordKeyboardShortcutDialogController.h"

#include <QUrl>

namespace zarno::gamewindow {

TRecordKeyboardShortcutDialogController::TRecordKeyboardShortcutDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
}

void TRecordKeyboardShortcutDialogController::showDialog(bool ChatModeOn, bool OnlySingleKey,
    QKeySequence CurrentKeySequence, QString ActionDescription, std::set<QKeySequence> OccupiedKeys)
{
    m_ChatModeOn = ChatModeOn;
    m_OnlySingleKey = OnlySingleKey;
    m_CurrentKeySequence = CurrentKeySequence;
    m_ActionDescription = ActionDescription;
    m_OccupiedKeys = std::move(OccupiedKeys);
    showDialogWithView();
}

void TRecordKeyboardShortcutDialogController::selectKeySequence(const QKeySequence& NewKeySequence)
{
    hideDialog();
    Q_EMIT keySequenceSelected(NewKeySequence);
}

void TRecordKeyboardShortcutDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/RecordKeyboardShortcutDialog.qml")));
}

} // namespace zarno::gamewindow
