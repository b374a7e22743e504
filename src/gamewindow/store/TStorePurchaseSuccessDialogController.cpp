/*
 * Shows the text of a successful store purchase and swaps it when another success comes in. A
 * success enters through showDialog, which stores the message, tells an already existing view to
 * start again, and then has the base class show the dialog.
 */
#include "gamewindow/store/TStorePurchaseSuccessDialogController.h"

#include "gamewindow/GamewindowLogging.h"

#include <QUrl>

#include <exception>

namespace zarno::gamewindow {

TStorePurchaseSuccessDialogController::TStorePurchaseSuccessDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
{
}

TStorePurchaseSuccessDialogController::~TStorePurchaseSuccessDialogController() = default;

void TStorePurchaseSuccessDialogController::setMessage(const QString& Message)
{
    if (Message != m_Message) {
        m_Message = Message;
        Q_EMIT messageChanged();
    }
}

void TStorePurchaseSuccessDialogController::requestClose()
{
    closeDialog();
}

void TStorePurchaseSuccessDialogController::showDialog(const QString& Message)
{
    try {
        // Set before the dialog is shown, so that a newly made view reads the new text from the
        // start.
        setMessage(Message);
        if (dialogItem() != nullptr) {
            Q_EMIT shownAgain();
        }
        showDialogWithView();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The purchase success could not be shown:" << Error.what();
    }
}

void TStorePurchaseSuccessDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/StorePurchaseSuccessDialog.qml")));
}

} // namespace zarno::gamewindow
