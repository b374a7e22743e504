#pragma once

#include "gameactions/contexts/TLocationDepotSearchGameActionContext.h"

namespace zarno::input {

// An entry of the inbox list of the depot search.
class TLocationDepotSearchInboxItemGameActionContext : public TLocationDepotSearchGameActionContext
{
public:
    static constexpr int ContextType = 13;

    using TLocationDepotSearchGameActionContext::TLocationDepotSearchGameActionContext;

    int contextType() const override { return ContextType; }
};

} // namespace zarno::input
