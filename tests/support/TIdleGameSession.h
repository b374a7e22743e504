#pragma once

#include "game/session/TGameSessionBase.h"

namespace testsupport {

// The real session class with nothing of its own to run: it never connects, plays or prepares frames. Tests derive
// from it and put in the parts the code under test reads.
class TIdleGameSession : public zarno::game::TGameSessionBase
{
public:
    using TGameSessionBase::TGameSessionBase;
    TIdleGameSession()
        : TGameSessionBase(
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)
    {
    }

    void start() override { }
    void stop() override { }
    void update() override { }
    void updateMovementIntent() override { }
    void onPrepareNextFrameToRender(const ::shared::TMilliseconds&) override { }
};

} // namespace testsupport
