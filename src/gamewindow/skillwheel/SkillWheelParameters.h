#pragma once

#include <QList>
#include <QObject>

namespace skillwheel {
class TSkillWheel;
}

// The objects the wheel view draws: 36 tiles (TSkillWheelTileQMLInfo) by ascending tile maximum, and the four
// corners (TSkillWheelCornerQMLInfo) of the domains 0 to 3. The caller owns them.
namespace zarno::gamewindow {

QList<QObject*> buildSkillWheelTileParameters(const ::skillwheel::TSkillWheel& Wheel);
QList<QObject*> buildSkillWheelCornerParameters(const ::skillwheel::TSkillWheel& Wheel);

} // namespace zarno::gamewindow
