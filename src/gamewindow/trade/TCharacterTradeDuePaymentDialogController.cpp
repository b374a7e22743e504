/*
 * Closing the due payment reminder writes one number to the client options: the time before which
 * it should stay quiet, or 0 for no delay. The clock is a replaceable function, so that time
 * follows whichever source was set last.
 */
#include "gamewindow/trade/TCharacterTradeDuePaymentDialogController.h"

#include "config/TClientOptions.h"

#include <QDateTime>
#include <QUrl>

namespace zarno::gamewindow {

TCharacterTradeDuePaymentDialogController::TCharacterTradeDuePaymentDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, std::shared_ptr<zarno::config::TClientOptions> pClientOptions)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pClientOptions(std::move(pClientOptions))
    , m_CurrentTime([] { return static_cast<quint32>(QDateTime::currentSecsSinceEpoch()); })
{
}

void TCharacterTradeDuePaymentDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/CharacterTradeDuePaymentDialog.qml")));
}

void TCharacterTradeDuePaymentDialogController::onClosePressed(bool DoNotShowAgain)
{
    // With the clock at 1000000, a ticked box stores 1000000 + 86400 = 1086400. An unticked one
    // stores 0, which also overwrites a time saved earlier.
    const quint32 RemindAgain = DoNotShowAgain ? m_CurrentTime() + RemindAgainDelaySeconds : 0;
    m_pClientOptions->setIntOption(
        zarno::config::EClientOption::charTradePaymentRemindAgain, static_cast<int>(RemindAgain));
    closeDialog();
}

} // namespace zarno::gamewindow
