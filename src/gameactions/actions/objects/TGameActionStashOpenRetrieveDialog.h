/*
 * Holds a retrieve action under type 269 while the amount is being chosen, so that the same action
 * can go on afterwards.
 */
#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/objects/TGameActionStashRetrieve.h"

#include <memory>

namespace zarno::input {

// Ask for the amount before the retrieve action it holds is performed.
class TGameActionStashOpenRetrieveDialog : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 269;

    explicit TGameActionStashOpenRetrieveDialog(const std::shared_ptr<TGameActionStashRetrieve>& RetrieveAction)
        : gameactions::TGameActionSimple(Type)
        , m_RetrieveAction(RetrieveAction)
    {
    }

    const std::shared_ptr<TGameActionStashRetrieve>& retrieveAction() const { return m_RetrieveAction; }

private:
    // Shared and not const: setAmount() called through it changes the held action itself, while
    // its object type and source stay as they were.
    std::shared_ptr<TGameActionStashRetrieve> m_RetrieveAction;
};

} // namespace zarno::input
