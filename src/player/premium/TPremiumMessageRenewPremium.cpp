/*
 * Builds a text that counts premium days; it is put together anew at each read, so
 * setRemainingDays() has to come before message().
 */
#include "player/premium/TPremiumMessageRenewPremium.h"

#include "player/premium/EPremiumFeature.h"

namespace zarno::game {

TPremiumMessageRenewPremium::TPremiumMessageRenewPremium(bool LargeIcons)
    : TPremiumMessage(static_cast<quint8>(EPremiumFeature::RENEW_PREMIUM), LargeIcons)
{
}

TPremiumMessageRenewPremium::~TPremiumMessageRenewPremium() = default;

QString TPremiumMessageRenewPremium::message() const
{
    // Exactly 1 picks the singular text; 0 takes the plural one, just as 5 does.
    const char* pTextId = m_RemainingDays == 1 ? "premium_time_expires" : "premium_time_expires_plural";
    const QString Text = qtTrId(pTextId);
    // An untranslated identifier has no place for the days.
    return Text.contains(QLatin1String("%1")) ? Text.arg(m_RemainingDays) : Text;
}

qint32 TPremiumMessageRenewPremium::remainingDays() const
{
    return m_RemainingDays;
}

void TPremiumMessageRenewPremium::setRemainingDays(qint32 Days)
{
    m_RemainingDays = Days;
}

} // namespace zarno::game
