#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// Ask the server for the outfits to choose from: the player's own (0) or a hireling's (2).
class TGameActionRequestOutfitsFromServer : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 102;

    TGameActionRequestOutfitsFromServer(qint32 OutfitWindow = 0, qint32 Value = 0, qint32 CreatureId = 0)
        : gameactions::TGameActionSimple(Type)
        , m_OutfitWindow(OutfitWindow)
        , m_Value(Value)
        , m_CreatureId(CreatureId)
    {
    }

    qint32 outfitWindow() const { return m_OutfitWindow; }
    qint32 value() const { return m_Value; }
    qint32 creatureId() const { return m_CreatureId; }

private:
    qint32 m_OutfitWindow;
    qint32 m_Value;
    qint32 m_CreatureId;
};

} // namespace zarno::input
