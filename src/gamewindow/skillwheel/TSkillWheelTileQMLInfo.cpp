/*
 * Moves one tile's prepared values into the object; from then on they can only be read.
 */
#include "gamewindow/skillwheel/TSkillWheelTileQMLInfo.h"

#include <utility>

namespace zarno::gamewindow {

TSkillWheelTileQMLInfo::TSkillWheelTileQMLInfo(TValues Values)
    : m_Values(std::move(Values))
{
}

TSkillWheelTileQMLInfo::~TSkillWheelTileQMLInfo() = default;

} // namespace zarno::gamewindow

#include "moc_TSkillWheelTileQMLInfo.cpp"
