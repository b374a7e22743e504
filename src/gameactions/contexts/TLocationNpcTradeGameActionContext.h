#pragma once

#include "gameactions/contexts/IGameActionContext.h"

#include <memory>

namespace zarno::appearances {
class TAppearanceInstance;
}

namespace zarno::input {

// An object offered in the NPC trade window, held as the offered object's appearance instance.
class TLocationNpcTradeGameActionContext : public IGameActionContext
{
public:
    static constexpr int ContextType = 4;

    explicit TLocationNpcTradeGameActionContext(std::shared_ptr<zarno::appearances::TAppearanceInstance> pObject)
        : m_pObject(std::move(pObject))
    {
    }

    int contextType() const override { return ContextType; }
    const std::shared_ptr<zarno::appearances::TAppearanceInstance>& object() const { return m_pObject; }

private:
    std::shared_ptr<zarno::appearances::TAppearanceInstance> m_pObject;
};

} // namespace zarno::input
