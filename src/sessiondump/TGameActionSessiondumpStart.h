#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"
#include "sessiondump/TSessiondumpDescription.h"

namespace zarno::input {

// Replay a recorded session; a description with mode 1 replays it as the tutorial.
class TGameActionSessiondumpStart : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 207;

    explicit TGameActionSessiondumpStart(zarno::sessiondump::TSessiondumpDescription Description)
        : gameactions::TGameActionSimple(Type)
        , m_Description(std::move(Description))
    {
    }

    const zarno::sessiondump::TSessiondumpDescription& description() const { return m_Description; }

private:
    zarno::sessiondump::TSessiondumpDescription m_Description;
};

} // namespace zarno::input
