#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"

#include <QString>

namespace zarno::gamewindow {

// Gives transferable store coins to another character: asks for the receiver's name and an amount in steps of the
// credit packet size, and hands the request back to the store, which sends it.
class TTransferCreditsDialogController : public TDialogControllerBase
{
    Q_OBJECT
    // Constant: the view is made anew for every opening.
    Q_PROPERTY(qlonglong transferableCredits READ transferableCredits CONSTANT)
    Q_PROPERTY(qlonglong creditPacketSize READ creditPacketSize CONSTANT)
    Q_PROPERTY(int maximumNameLength READ maximumNameLength CONSTANT)

public:
    // The longest character name the server accepts.
    static constexpr int MaximumNameLength = 29;

    TTransferCreditsDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TTransferCreditsDialogController() override;

    qlonglong transferableCredits() const { return m_TransferableCredits; }
    qlonglong creditPacketSize() const { return m_CreditPacketSize; }
    int maximumNameLength() const { return MaximumNameLength; }

    // Closes the dialog before the signal, so that a handler that opens it again gets a fresh view.
    Q_INVOKABLE void requestTransfer(const QString& Receipient, int TransferAmount);
    Q_INVOKABLE void requestCancel();
    // English digits with group separators: 1250 reads "1,250".
    Q_INVOKABLE QString formatCreditNumber(int Value) const;

Q_SIGNALS:
    void transferRequested(QString Receipient, qint64 TransferAmount);

public Q_SLOTS:
    // Reopens the dialog with these amounts.
    void showDialog(qint64 TransferableCredits, qint64 CreditPacketSize);

protected:
    void createDialogItem() override;

private:
    using TDialogControllerBase::showDialog;

    qint64 m_TransferableCredits = 0;
    qint64 m_CreditPacketSize = 0;
};

} // namespace zarno::gamewindow
