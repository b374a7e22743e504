#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// Skip the replay to a time stamp, in milliseconds.
class TGameActionSessiondumpSkipTo : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 210;

    explicit TGameActionSessiondumpSkipTo(qint64 Timestamp)
        : gameactions::TGameActionSimple(Type)
        , m_Timestamp(Timestamp)
    {
    }

    qint64 timestamp() const { return m_Timestamp; }

private:
    qint64 m_Timestamp;
};

} // namespace zarno::input
