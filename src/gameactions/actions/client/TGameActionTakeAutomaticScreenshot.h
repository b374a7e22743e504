#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// Take a screenshot on an event of the game.
class TGameActionTakeAutomaticScreenshot : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 263;

    explicit TGameActionTakeAutomaticScreenshot(qint32 Reason)
        : gameactions::TGameActionSimple(Type)
        , m_Reason(Reason)
    {
    }

    qint32 reason() const { return m_Reason; }

private:
    qint32 m_Reason;
};

} // namespace zarno::input
