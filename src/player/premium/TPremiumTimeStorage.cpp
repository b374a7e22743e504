/*
 * Keeps the last premium report together with the clock time at which it came, and answers each
 * question from those stored values. Both writers store everything before they emit, so a listener
 * that asks back sees one consistent state.
 */
#include "player/premium/TPremiumTimeStorage.h"

#include "shared/platform/IClockService.h"

#include <QDateTime>

namespace zarno::game {

TPremiumTimeStorage::TPremiumTimeStorage(std::shared_ptr<::shared::IClockService> pClockService)
    : m_pClockService(std::move(pClockService))
{
}

TPremiumTimeStorage::~TPremiumTimeStorage() = default;

bool TPremiumTimeStorage::isPremium() const
{
    return m_IsPremium;
}

bool TPremiumTimeStorage::isPremiumWithoutExpiry() const
{
    return m_IsPremium && m_PremiumUntil == 0;
}

bool TPremiumTimeStorage::hasPremiumTime() const
{
    return m_IsPremium || m_PremiumUntil != 0;
}

bool TPremiumTimeStorage::hasNoPremium() const
{
    return getPremiumStatus() == 0;
}

int TPremiumTimeStorage::getRemainingPremiumDays() const
{
    // The values are unsigned, so an end before the report would wrap to a huge count. Premium
    // without an end is stored as 0 and also gives 0 days.
    if (m_PremiumUntil <= m_LastUpdateTime) {
        return 0;
    }
    // Rounds down to whole days: 172799 seconds left give 1.
    return static_cast<int>((m_PremiumUntil - m_LastUpdateTime) / SecondsPerDay);
}

int TPremiumTimeStorage::getPremiumStatus() const
{
    if (isPremiumWithoutExpiry()) {
        return 2;
    }
    return isPremium() ? 1 : 0;
}

void TPremiumTimeStorage::setPremiumTime(bool IsPremium, quint32 PremiumUntil)
{
    m_IsPremium = IsPremium;
    m_PremiumUntil = PremiumUntil;
    const qint64 Seconds = m_pClockService->currentDateTime().toMSecsSinceEpoch() / 1000;
    m_LastUpdateTime = static_cast<quint32>(Seconds & 0xFFFFFFFF);
    Q_EMIT premiumTimeChanged();
}

void TPremiumTimeStorage::resetPremiumTime()
{
    m_PremiumUntil = 0;
    m_IsPremium = false;
    m_LastUpdateTime = 0;
    Q_EMIT premiumTimeChanged();
}

} // namespace zarno::game
