/*
 * Runs the dialog that assigns a chat text to a button: opening stores the button and the starting
 * values, and applying emits requestAssignText with what the view passed in.
 */
#include "gamewindow/options/TAssignTextActionDialogController.h"

#include <QUrl>

namespace zarno::gamewindow {

TAssignTextActionDialogController::TAssignTextActionDialogController(
    quint8 ActionBarId, QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : TAssignActionDialogControllerBase(ActionBarId, pQmlEngine, pParentItem, pParent)
{
}

void TAssignTextActionDialogController::openForButton(TActionButtonID ButtonId)
{
    openWithAction(ButtonId, QString(), true);
}

void TAssignTextActionDialogController::openWithAction(
    TActionButtonID ButtonId, const QString& Text, bool SendAutomatically)
{
    // The open dialog is closed before button and text are replaced, and the view is shown only
    // once all three values are set.
    closeDialog();
    m_ButtonID = ButtonId;
    m_Text = Text;
    m_SendAutomatically = SendAutomatically;
    showDialogWithView();
}

void TAssignTextActionDialogController::onApplyClicked(QString Text, bool SendAutomatically)
{
    // An empty text is not held back here; it is reported like any other.
    m_Text = Text;
    m_SendAutomatically = SendAutomatically;
    Q_EMIT changed();
    Q_EMIT requestAssignText(m_ButtonID, Text, SendAutomatically);
}

void TAssignTextActionDialogController::onOkClicked(QString Text, bool SendAutomatically)
{
    onApplyClicked(Text, SendAutomatically);
    onCloseClicked();
}

void TAssignTextActionDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/AssignTextActionDialog.qml")));
}

} // namespace zarno::gamewindow
