#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// Show or hide a group of action bars: bottom (0), left (1), right (2).
class TGameActionToggleActionBars : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 229;

    explicit TGameActionToggleActionBars(qint32 BarGroup)
        : gameactions::TGameActionSimple(Type)
        , m_BarGroup(BarGroup)
    {
    }

    qint32 barGroup() const { return m_BarGroup; }

private:
    qint32 m_BarGroup;
};

} // namespace zarno::input
