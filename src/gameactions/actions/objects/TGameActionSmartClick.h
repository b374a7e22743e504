#pragma once

#include "gameactions/IGameAction.h"

#include <memory>

namespace zarno::input {

// A click that performs the default action of the thing clicked.
class TGameActionSmartClick : public IGameAction
{
public:
    static constexpr int Type = 194;

    explicit TGameActionSmartClick(const std::shared_ptr<IGameAction>& DefaultAction)
        : m_DefaultAction(DefaultAction)
    {
    }

    int type() const override { return Type; }
    const std::shared_ptr<IGameAction>& defaultAction() const { return m_DefaultAction; }

private:
    std::shared_ptr<IGameAction> m_DefaultAction;
};

} // namespace zarno::input
