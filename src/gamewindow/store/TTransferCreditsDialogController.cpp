/*
 * Opens a dialog for giving coins away and turns the user's confirmation into a transferRequested
 * signal. showDialog stores the two amounts that the view reads as properties, and requestTransfer
 * or requestCancel ends the dialog.
 */
#include "gamewindow/store/TTransferCreditsDialogController.h"

#include "gamewindow/GamewindowLogging.h"

#include <QLocale>
#include <QUrl>

#include <exception>

namespace zarno::gamewindow {

TTransferCreditsDialogController::TTransferCreditsDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
}

TTransferCreditsDialogController::~TTransferCreditsDialogController() = default;

void TTransferCreditsDialogController::showDialog(qint64 TransferableCredits, qint64 CreditPacketSize)
{
    try {
        // The amounts are constant properties, which an open view would not read again. So the old
        // view is closed before they change, and the dialog is shown only once both are set.
        closeDialog();
        m_TransferableCredits = TransferableCredits;
        m_CreditPacketSize = CreditPacketSize;
        showDialogWithView();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The coin transfer dialog could not be shown:" << Error.what();
    }
}

void TTransferCreditsDialogController::requestTransfer(const QString& Receipient, int TransferAmount)
{
    closeDialog();
    Q_EMIT transferRequested(Receipient, static_cast<qint64>(TransferAmount));
}

void TTransferCreditsDialogController::requestCancel()
{
    closeDialog();
}

QString TTransferCreditsDialogController::formatCreditNumber(int Value) const
{
    // The fixed locale keeps the grouping the same whatever the system language: 20000 gives
    // "20,000".
    return QLocale(QLocale::English, QLocale::AnyCountry).toString(Value);
}

void TTransferCreditsDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/TransferCreditsDialog.qml")));
}

} // namespace zarno::gamewindow
