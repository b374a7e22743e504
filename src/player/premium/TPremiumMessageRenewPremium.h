#pragma once

#include "player/premium/TPremiumMessage.h"

namespace zarno::game {

// The renew-premium entry of the premium panel: its text counts the remaining premium days.
class TPremiumMessageRenewPremium : public TPremiumMessage
{
    Q_OBJECT

public:
    explicit TPremiumMessageRenewPremium(bool LargeIcons);
    ~TPremiumMessageRenewPremium() override;

    QString message() const override;
    qint32 remainingDays() const;
    void setRemainingDays(qint32 Days);

private:
    qint32 m_RemainingDays = 0;
};

} // namespace zarno::game
