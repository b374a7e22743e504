#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// Greet an NPC.
class TGameActionStartTalkingToNPC : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 70;

    explicit TGameActionStartTalkingToNPC(qint32 CreatureId)
        : gameactions::TGameActionSimple(Type)
        , m_CreatureId(CreatureId)
    {
    }

    virtual qint32 creatureId() const { return m_CreatureId; }

private:
    qint32 m_CreatureId;
};

} // namespace zarno::input
