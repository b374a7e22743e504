#pragma once

#include "appearances/TNpcTradeData.h"

#include <QtGlobal>

#include <memory>
#include <vector>

namespace zarno::appearances {

// The static description of one object type. A plain value; copies share the NPC trade list.
class TAppearanceType
{
public:
    // Adds an NPC's trade entry, or merges it into the entry of the same NPC and currency.
    void addNpcTradeData(const TNpcTradeData& Entry);

    quint16 id = 0;
    // Null when no NPC trades the object.
    std::shared_ptr<std::vector<TNpcTradeData>> npcTradeData;
};

} // namespace zarno::appearances
