#pragma once

#include "gameactions/contexts/TLocationDepotSearchGameActionContext.h"

namespace zarno::input {

// An entry of the depot list of the depot search.
class TLocationDepotSearchDepotItemGameActionContext : public TLocationDepotSearchGameActionContext
{
public:
    static constexpr int ContextType = 12;

    using TLocationDepotSearchGameActionContext::TLocationDepotSearchGameActionContext;

    int contextType() const override { return ContextType; }
};

} // namespace zarno::input
