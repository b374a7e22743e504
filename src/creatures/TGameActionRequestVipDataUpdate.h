#pragma once

#include "creatures/TVipData.h"
#include "gameactions/IGameAction.h"

namespace zarno::input {

// Store one VIP entry as the VIP widget edited it.
class TGameActionRequestVipDataUpdate : public IGameAction
{
public:
    static constexpr int Type = 126;

    explicit TGameActionRequestVipDataUpdate(const zarno::creatures::TVipData& VipData)
        : m_VipData(VipData)
    {
    }

    int type() const override { return Type; }
    const zarno::creatures::TVipData& vipData() const { return m_VipData; }

private:
    zarno::creatures::TVipData m_VipData;
};

} // namespace zarno::input
