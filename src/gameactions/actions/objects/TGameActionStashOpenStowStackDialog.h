/*
 * Holds a stow-stack action under type 267 while the amount is being chosen; the dialog request
 * adds no data of its own.
 */
#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/objects/TGameActionStashStowStack.h"

#include <memory>

namespace zarno::input {

// Ask for the amount before the stow-stack action it holds is performed.
class TGameActionStashOpenStowStackDialog : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 267;

    explicit TGameActionStashOpenStowStackDialog(const std::shared_ptr<TGameActionStashStowStack>& StowStackAction)
        : gameactions::TGameActionSimple(Type)
        , m_StowStackAction(StowStackAction)
    {
    }

    const std::shared_ptr<TGameActionStashStowStack>& stowStackAction() const { return m_StowStackAction; }

private:
    // Shared ownership keeps the held action alive until this request is gone; copying the request
    // copies the pointer, so both copies refer to one action.
    std::shared_ptr<TGameActionStashStowStack> m_StowStackAction;
};

} // namespace zarno::input
