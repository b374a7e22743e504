/*
 * Keeps the values of one wheel corner as given at construction and maps its domain number to a
 * position for QML.
 */
#include "gamewindow/skillwheel/TSkillWheelCornerQMLInfo.h"

#include <stdexcept>
#include <utility>

namespace zarno::gamewindow {

TSkillWheelCornerQMLInfo::TSkillWheelCornerQMLInfo(TValues Values)
    : m_Values(std::move(Values))
{
}

TSkillWheelCornerQMLInfo::~TSkillWheelCornerQMLInfo() = default;

TSkillWheelCornerQMLInfo::EPosition TSkillWheelCornerQMLInfo::id() const
{
    // Domains run row by row, top first: 1 is top right, 2 is bottom left.
    switch (m_Values.domain) {
    case 0:
        return EPosition::TopLeft;
    case 1:
        return EPosition::TopRight;
    case 2:
        return EPosition::BottomLeft;
    case 3:
        return EPosition::BottomRight;
    default:
        throw std::runtime_error("unhandled enum value");
    }
}

} // namespace zarno::gamewindow

#include "moc_TSkillWheelCornerQMLInfo.cpp"
