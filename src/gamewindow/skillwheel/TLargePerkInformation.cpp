/*
 * Turns one quarter of a skill wheel into the numbers and texts of a panel. Filling finds the perk
 * from quarter and vocation, then its bonus and stage, from which the other values follow. Filling
 * and clearing both write every member before the one changed signal, so a binding never reads a
 * mix of two perks.
 */
#include "gamewindow/skillwheel/TLargePerkInformation.h"

#include "gamewindow/skillwheel/SkillWheelPerkRows.h"
#include "skillwheel/rules/TSkillWheel.h"
#include "skillwheel/texts/PerkTexts.h"

#include <algorithm>

namespace zarno::gamewindow {

TLargePerkInformation::TLargePerkInformation(QObject* pParent)
    : QObject(pParent)
{
}

TLargePerkInformation::~TLargePerkInformation() = default;

void TLargePerkInformation::fillLargePerkInformation(const ::skillwheel::TSkillWheel& Wheel, int Quarter)
{
    using namespace zarno::skillwheel;
    const int Perk = Wheel.configuration().getLargePerk(
        static_cast<unsigned>(Quarter), static_cast<unsigned>(Wheel.getVocation()));
    const int Bonus = Wheel.getRevelationMasteryBonus(Perk);
    const int Level = Wheel.getLargePerkStage(Perk, Bonus);
    const auto LargePerk = static_cast<ELargePerkType>(Perk);
    m_CurrentSkillPoints = Wheel.getLargePerkPoints(Quarter, Bonus);
    // The next stage's threshold, capped at stage 3: level 1 asks for revelationThreshold(2),
    // level 3 for revelationThreshold(3) again.
    m_NextSkillPointThreshold = revelationThreshold(std::min(Level + 1, 3));
    m_CurrentLevel = Level;
    m_CurrentLevelName = perkLevelName(Level);
    m_PerkName = largePerkName(LargePerk);
    m_ShortInformation = largePerkShortDescription(LargePerk);
    m_DetailedInformation = largePerkDescription(LargePerk, Level);
    m_LargePerkHover = unlockLargePerkInfo();
    Q_EMIT changed();
}

void TLargePerkInformation::clearLargePerkInformation()
{
    m_CurrentSkillPoints = 0;
    m_NextSkillPointThreshold = 0;
    m_CurrentLevel = 0;
    // The loop runs over pointers so that it clears the members themselves and not copies.
    for (QString* pText :
        { &m_CurrentLevelName, &m_PerkName, &m_ShortInformation, &m_DetailedInformation, &m_LargePerkHover }) {
        pText->clear();
    }
    Q_EMIT changed();
}

} // namespace zarno::gamewindow

#include "moc_TLargePerkInformation.cpp"
