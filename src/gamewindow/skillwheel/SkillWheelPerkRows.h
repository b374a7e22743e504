#pragma once

#include "gamewindow/skillwheel/TPerkInfo.h"

#include <QStringList>

#include <vector>

namespace skillwheel {
class TSkillWheel;
struct TWheelSummary;
} // namespace skillwheel

// The rows of the summary lists beside the skill wheel, one group of perks at a time; the lists choose, order and
// join the groups.
namespace zarno::gamewindow {

using TPerkInfoRows = std::vector<TPerkInfo>;

// The medium perks 10-14, 18-22, 24-27, 29-33 and 36.
bool isSpellAugmentationPerk(int MediumPerk);
// Puts the active or inactive label of the two augmentation stages before the first two lines: the first stage works
// from one full tile, the second from two.
void prefixAugmentationStates(QStringList& Lines, int FullTiles);
// Points a large perk needs for a stage 0 to 3: 0, 250, 500, 1000.
int revelationThreshold(int Stage);

TPerkInfoRows buildLargePerkRows(const ::skillwheel::TSkillWheel& Wheel);
TPerkInfoRows buildPassivePerkRows(const ::skillwheel::TSkillWheel& Wheel);
TPerkInfoRows buildVesselResonanceRows(const ::skillwheel::TSkillWheel& Wheel);
TPerkInfoRows buildLeechPerkRows(const ::skillwheel::TSkillWheel& Wheel);
TPerkInfoRows buildAugmentationPerkRows(const ::skillwheel::TSkillWheel& Wheel);
TPerkInfoRows buildSpellAugmentationRows(const ::skillwheel::TWheelSummary& Summary);
TPerkInfoRows buildRevelationMasteryRows(const ::skillwheel::TWheelSummary& Summary);
// Appends the group, after a separator when both already hold rows.
void appendSummarySection(TPerkInfoRows& Target, const TPerkInfoRows& Group);

} // namespace zarno::gamewindow
