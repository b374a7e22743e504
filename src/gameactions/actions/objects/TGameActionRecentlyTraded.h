#pragma once

#include "gameactions/IGameAction.h"

#include <QString>

namespace zarno::input {

// Mark a name as a recent trade partner.
class TGameActionRecentlyTraded : public IGameAction
{
public:
    static constexpr int Type = 162;

    explicit TGameActionRecentlyTraded(const QString& Name)
        : m_Name(Name)
    {
    }

    int type() const override { return Type; }
    const QString& name() const { return m_Name; }

private:
    QString m_Name;
};

} // namespace zarno::input
