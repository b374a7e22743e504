#pragma once

#include "input/TGameActionSimple.h"

#include <QString>

namespace zarno::input {

// Switch to other client options.
class TGameActionSwitchClientOptions : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 206;

    explicit TGameActionSwitchClientOptions(const QString& OptionsName)
        : gameactions::TGameActionSimple(Type)
        , m_OptionsName(OptionsName)
    {
    }

    const QString& optionsName() const { return m_OptionsName; }

private:
    QString m_OptionsName;
};

} // namespace zarno::input
