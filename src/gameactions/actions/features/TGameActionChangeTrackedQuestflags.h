/*
 * Sends a list of quest ids with one operation for the whole list, so starting some and stopping
 * others takes two actions.
 */
#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <vector>

namespace zarno::input {

// Start or stop tracking quest flags in the quest tracker.
class TGameActionChangeTrackedQuestflags : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 244;
    static constexpr int StartTracking = 0;
    static constexpr int StopTracking = 1;

    // Operation is a plain int, not checked against the two constants; the ids are copied in
    // order, duplicates included.
    TGameActionChangeTrackedQuestflags(const std::vector<quint16>& QuestIds, int Operation)
        : gameactions::TGameActionSimple(Type)
        , m_QuestIds(QuestIds)
        , m_Operation(Operation)
    {
    }

    const std::vector<quint16>& questIds() const { return m_QuestIds; }
    int operation() const { return m_Operation; }

private:
    std::vector<quint16> m_QuestIds;
    int m_Operation;
};

} // namespace zarno::input
