#pragma once

#include "gameactions/IGameAction.h"

#include <QString>

namespace zarno::input {

// Take a name off the ignore list.
class TGameActionUnignoreName : public IGameAction
{
public:
    static constexpr int Type = 161;

    explicit TGameActionUnignoreName(const QString& Name)
        : m_Name(Name)
    {
    }

    int type() const override { return Type; }
    const QString& name() const { return m_Name; }

private:
    QString m_Name;
};

} // namespace zarno::input
