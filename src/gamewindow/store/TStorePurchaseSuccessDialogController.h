#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"

#include <QString>

namespace zarno::gamewindow {

// The server's word that a purchase went through, with an animated confirm button. The store dialog makes it once
// and shows it for every success.
class TStorePurchaseSuccessDialogController : public TDialogControllerBase
{
    Q_OBJECT
    // Announced, so that a success that arrives while the dialog is open replaces the text on display.
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)

public:
    TStorePurchaseSuccessDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TStorePurchaseSuccessDialogController() override;

    QString message() const { return m_Message; }
    // The text without showing the dialog.
    void setMessage(const QString& Message);

Q_SIGNALS:
    void messageChanged();
    // A success shown while the dialog is open: its view starts afresh, idle, so that the new text is read and the
    // confirmation of the one before does not close it.
    void shownAgain();

public Q_SLOTS:
    void requestClose();
    void showDialog(const QString& Message);

protected:
    void createDialogItem() override;

private:
    using TDialogControllerBase::showDialog;

    QString m_Message;
};

} // namespace zarno::gamewindow
