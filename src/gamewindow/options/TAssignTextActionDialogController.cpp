#include "gamewindow/options/TAssignTextActionDialogController.h"

#include <QUrl>

namespace zarno::gamewindow {

TAssignTextActionDialogController::TAssignTextActionDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : TAssignActionDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
}

void TAssignTextActionDialogController::showEmpty(TActionButtonID ButtonId)
{
    showWithText(ButtonId, QString(), false);
}

void TAssignTextActionDialogController::showWithText(
    TActionButtonID ButtonId, const QString& Text, bool SendAutomatically)
{
    m_ButtonId = ButtonId;
    m_Text = Text;
    m_SendAutomatically = SendAutomatically;
    showDialogWithView();
}

void TAssignTextActionDialogController::onAssignClicked(const QString& Text, bool SendAutomatically)
{
    hideDialog();
    Q_EMIT requestAssignText(m_ButtonId, Text, SendAutomatically);
}

void TAssignTextActionDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/AssignTextActionDialog.qml")));
}

} // namespace zarno::gamewindow
