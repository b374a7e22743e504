#pragma once

#include "input/actions/client/TGameActionSimple.h"

#include <vector>

namespace zarno::input {

// Collect a daily reward of picked items: object type and amount of each.
class TGameActionCollectPickItemsDailyReward : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 239;

    explicit TGameActionCollectPickItemsDailyReward(const std::vector<std::pair<quint16, quint8>>& PickedItems)
        : gameactions::TGameActionSimple(Type)
        , m_PickedItems(PickedItems)
    {
    }

    const std::vector<std::pair<quint16, quint8>>& pickedItems() const { return m_PickedItems; }

private:
    std::vector<std::pair<quint16, quint8>> m_PickedItems;
};

} // namespace zarno::input
