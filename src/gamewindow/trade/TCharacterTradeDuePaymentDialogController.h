#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"
#include "gamewindow/trade/TDuePaymentModel.h"

#include <functional>
#include <memory>

namespace zarno::config {
class TClientOptions;
}

namespace zarno::gamewindow {

// Reminds the player during the login of payments due in the account's character trades; the reminder can be
// silenced for one day.
class TCharacterTradeDuePaymentDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* duePayments READ duePayments CONSTANT)

public:
    static constexpr quint32 RemindAgainDelaySeconds = 86400;

    TCharacterTradeDuePaymentDialogController(
        QQmlEngine* pQmlEngine, QQuickItem* pParentItem, std::shared_ptr<zarno::config::TClientOptions> pClientOptions);

    QObject* duePayments() { return &m_DuePaymentModel; }
    TDuePaymentModel& duePaymentModel() { return m_DuePaymentModel; }
    // Seconds since the epoch (the wall clock unless set).
    void setCurrentTimeSource(std::function<quint32()> CurrentTime) { m_CurrentTime = std::move(CurrentTime); }

    void createDialogItem() override;

public Q_SLOTS:
    void onClosePressed(bool DoNotShowAgain);

private:
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    TDuePaymentModel m_DuePaymentModel;
    std::function<quint32()> m_CurrentTime;
};

} // namespace zarno::gamewindow
