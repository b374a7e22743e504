/*
 * Carries a list of 16-bit quest ids under type number 244; the vector is copied at construction,
 * so later changes to the caller's list don't reach the action.
 */
#pragma once

#include "input/actions/client/TGameActionSimple.h"

#include <vector>

namespace zarno::input {

// Choose the quests the quest tracker follows.
class TGameActionChangeTrackedQuestflags : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 244;

    explicit TGameActionChangeTrackedQuestflags(const std::vector<quint16>& QuestIds)
        : gameactions::TGameActionSimple(Type)
        , m_QuestIds(QuestIds)
    {
    }

    const std::vector<quint16>& questIds() const { return m_QuestIds; }

private:
    std::vector<quint16> m_QuestIds;
};

} // namespace zarno::input
