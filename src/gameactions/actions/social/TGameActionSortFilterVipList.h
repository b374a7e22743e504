#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

namespace zarno::input {

// Sort or filter the VIP list (132 to 138).
class TGameActionSortFilterVipList : public gameactions::TGameActionSimple
{
public:
    explicit TGameActionSortFilterVipList(int Type)
        : gameactions::TGameActionSimple(Type)
    {
    }
};

} // namespace zarno::input
