#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// Whether loot goes to the main backpack when its container is full.
class TGameActionSetLootContainerFallback : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 254;

    explicit TGameActionSetLootContainerFallback(quint8 Fallback)
        : gameactions::TGameActionSimple(Type)
        , m_Fallback(Fallback)
    {
    }

    quint8 fallback() const { return m_Fallback; }

private:
    quint8 m_Fallback;
};

} // namespace zarno::input
