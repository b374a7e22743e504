/*
 * Shows a translated welcome text in a dialog that its continue button closes.
 */
#include "gamewindow/rewards/TReturnerRewardDialogController.h"

#include <QUrl>

namespace zarno::gamewindow {

TReturnerRewardDialogController::TReturnerRewardDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, std::shared_ptr<zarno::config::TClientOptions> pClientOptions)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pClientOptions(std::move(pClientOptions))
{
}

QString TReturnerRewardDialogController::dialogText() const
{
    // Looked up when the property is read. It is declared CONSTANT, so no signal tells a view that
    // has already read it about another language.
    return qtTrId("returner_reward_notification_text");
}

void TReturnerRewardDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/ReturnerRewardNotificationDialog.qml")));
}

void TReturnerRewardDialogController::onContinueClicked()
{
    closeDialog();
}

} // namespace zarno::gamewindow
