#pragma once

#include "gamewindow/skillwheel/SkillWheelPerkRows.h"

namespace skillwheel {
class TSkillWheel;
}

// The five summary lists beside the skill wheel: which groups of rows each shows, in which order, and which are
// sorted (hit points, mana, capacity and mitigation first, then by label).
namespace zarno::gamewindow {

// 0 hit points, 1 mana, 2 capacity, 3 mitigation, 99 any other label.
int summaryEntrySortKey(const QString& Label);
void sortSummaryRows(TPerkInfoRows& Rows);

TPerkInfoRows smallPerkSummaryRows(const ::skillwheel::TSkillWheel& Wheel);
TPerkInfoRows largePerkSummaryRows(const ::skillwheel::TSkillWheel& Wheel);
TPerkInfoRows mediumPerkSummaryRows(const ::skillwheel::TSkillWheel& Wheel);
TPerkInfoRows vesselsSummaryRows(const ::skillwheel::TSkillWheel& Wheel);
TPerkInfoRows fullSummaryRows(const ::skillwheel::TSkillWheel& Wheel);

} // namespace zarno::gamewindow
