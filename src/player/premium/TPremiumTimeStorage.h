#pragma once

#include "player/premium/IPremiumStatusProvider.h"

#include <QObject>

#include <memory>

namespace shared {
class IClockService;
}

namespace zarno::game {

// The account's premium status as the game server last reported it; one for the whole client, outliving sessions.
// Remaining days are counted from the last report, not from the moment of the question.
class TPremiumTimeStorage : public QObject, public IPremiumStatusProvider
{
    Q_OBJECT
    Q_INTERFACES(zarno::game::IPremiumStatusProvider)

public:
    static constexpr quint32 SecondsPerDay = 86400;

    explicit TPremiumTimeStorage(std::shared_ptr<::shared::IClockService> pClockService);
    ~TPremiumTimeStorage() override;

    bool isPremium() const override;
    virtual bool isPremiumWithoutExpiry() const;
    virtual bool hasPremiumTime() const;
    virtual bool hasNoPremium() const;
    virtual int getRemainingPremiumDays() const;
    // 0 no premium, 1 premium until a known time, 2 premium without an end.
    virtual int getPremiumStatus() const;
    // Always reports a change, also when nothing changed.
    virtual void setPremiumTime(bool IsPremium, quint32 PremiumUntil);
    virtual void resetPremiumTime();

Q_SIGNALS:
    void premiumTimeChanged();

private:
    std::shared_ptr<::shared::IClockService> m_pClockService;
    quint32 m_PremiumUntil = 0;
    bool m_IsPremium = false;
    quint32 m_LastUpdateTime = 0;
};

} // namespace zarno::game
