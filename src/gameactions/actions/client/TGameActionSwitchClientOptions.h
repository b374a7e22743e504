#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// Switch between the user's own options (mode 0) and the tutorial's options (mode 1).
class TGameActionSwitchClientOptions : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 206;

    explicit TGameActionSwitchClientOptions(qint32 OptionsMode)
        : gameactions::TGameActionSimple(Type)
        , m_OptionsMode(OptionsMode)
    {
    }

    qint32 optionsMode() const { return m_OptionsMode; }

private:
    qint32 m_OptionsMode;
};

} // namespace zarno::input
