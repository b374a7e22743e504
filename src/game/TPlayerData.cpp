/*
 * Plain storage for the character's level, vocation and promotion. Setters check no range and emit
 * no signal, so a reader that needs the current value has to ask again.
 */
#include "game/TPlayerData.h"

namespace zarno::game {

TPlayerData::TPlayerData() = default;

TPlayerData::~TPlayerData() = default;

int32_t TPlayerData::getLevel() const
{
    return m_Level;
}

void TPlayerData::setLevel(int32_t Level)
{
    m_Level = Level;
}

uint8_t TPlayerData::getVocation() const
{
    return m_Vocation;
}

void TPlayerData::setVocation(uint8_t Vocation)
{
    m_Vocation = Vocation;
}

bool TPlayerData::isPromoted() const
{
    return m_Promoted;
}

// Kept apart from the vocation: a promoted knight is still vocation 1, with this flag set.
void TPlayerData::setPromoted(bool Promoted)
{
    m_Promoted = Promoted;
}

} // namespace zarno::game
