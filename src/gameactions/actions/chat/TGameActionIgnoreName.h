#pragma once

#include "gameactions/IGameAction.h"

#include <QString>

namespace zarno::input {

// Put a name on the ignore list.
class TGameActionIgnoreName : public IGameAction
{
public:
    static constexpr int Type = 160;

    explicit TGameActionIgnoreName(const QString& Name)
        : m_Name(Name)
    {
    }

    int type() const override { return Type; }
    const QString& name() const { return m_Name; }

private:
    QString m_Name;
};

} // namespace zarno::input
