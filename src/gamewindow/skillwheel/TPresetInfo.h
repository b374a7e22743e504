#pragma once

#include "skillwheel/rules/TSkillWheel.h"

#include <QString>

namespace zarno::gamewindow {

// One row of the preset table: a stored preset's name and its wheel without the gems.
struct TPresetInfo
{
    QString name;
    ::skillwheel::TSkillWheel wheel;
};

} // namespace zarno::gamewindow
