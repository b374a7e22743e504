#pragma once

#include "gamewindow/shell/TMessageDialogButton.h"
#include "gamewindow/shell/TMessageDialogController.h"

#include <QObject>
#include <QString>

#include <memory>

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

// Asks before a link goes to the clipboard; Yes publishes a trusted copy of the very text that was asked about.
class TLinkCopyWarningDialogController : public QObject
{
    Q_OBJECT

public:
    TLinkCopyWarningDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TLinkCopyWarningDialogController() override;

    TMessageDialogController& messageDialog() { return m_MessageDialog; }
    QString pendingText() const { return m_PendingText; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void onButtonClicked(zarno::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier);
    void onYesClicked();
    void onNoClicked();

private:
    TMessageDialogController m_MessageDialog;
    QString m_PendingText;
};

} // namespace zarno::gamewindow
