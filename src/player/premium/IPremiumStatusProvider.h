#pragma once

#include <QtPlugin>

namespace zarno::game {

// Anything that can say whether the account has premium status.
class IPremiumStatusProvider
{
public:
    virtual ~IPremiumStatusProvider() = default;
    virtual bool isPremium() const = 0;
};

} // namespace zarno::game

Q_DECLARE_INTERFACE(zarno::game::IPremiumStatusProvider, "IPremiumStatusProvider")
