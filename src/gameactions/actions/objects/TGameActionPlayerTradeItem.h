#pragma once

#include "gameactions/actions/objects/TGameActionUseOnCreature.h"

namespace zarno::input {

// Offer a thing in trade; the creature is the trade partner.
class TGameActionPlayerTradeItem : public TGameActionUseOnCreature
{
public:
    static constexpr int Type = 144;

    TGameActionPlayerTradeItem(const std::shared_ptr<IGameActionContext>& LocationContext,
        const std::shared_ptr<IGameActionContext>& ObjectContext, qint32 CreatureId)
        : TGameActionUseOnCreature(LocationContext, ObjectContext, CreatureId)
    {
    }

    int type() const override { return Type; }
};

} // namespace zarno::input
