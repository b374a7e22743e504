#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// Switch the chat off (0), on (1) or on for one message (2).
class TGameActionSwitchChatMode : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 226;

    explicit TGameActionSwitchChatMode(qint32 Mode)
        : gameactions::TGameActionSimple(Type)
        , m_Mode(Mode)
    {
    }

    qint32 mode() const { return m_Mode; }

private:
    qint32 m_Mode;
};

} // namespace zarno::input
