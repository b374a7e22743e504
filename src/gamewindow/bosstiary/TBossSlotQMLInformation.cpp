/*
 * Answers the view's reads from a copy of one slot and of the two rarity tables. The slot's
 * details are there only with a boss, so whatever depends on one tests them first and otherwise
 * gives a neutral value. The tables are looked up by the boss's rarity at read time, which is why
 * slot and tables are replaced together.
 */
#include "gamewindow/bosstiary/TBossSlotQMLInformation.h"

#include "shared/text/NumberSearchTexts.h"

namespace zarno::gamewindow {

TBossSlotQMLInformation::TBossSlotQMLInformation(QObject* pParent)
    : QObject(pParent)
{
}

TBossSlotQMLInformation::~TBossSlotQMLInformation() = default;

void TBossSlotQMLInformation::assign(const zarno::bossbestiary::TBossSlot& Slot,
    const zarno::bossbestiary::TBosstiaryTable& UnlockKillRequirements,
    const zarno::bossbestiary::TBosstiaryTable& BossPointsGranted)
{
    // No signal leaves here: whoever assigns must tell the view afterwards, or it keeps showing
    // the old values.
    m_Slot = Slot;
    m_UnlockKillRequirements = UnlockKillRequirements;
    m_BossPointsGranted = BossPointsGranted;
}

int TBossSlotQMLInformation::numberOfKills() const
{
    return m_Slot.details ? m_Slot.details->numberOfKills : 0;
}

int TBossSlotQMLInformation::currentLootBonus() const
{
    return m_Slot.details ? m_Slot.details->currentLootBonus : 0;
}

int TBossSlotQMLInformation::killBonus() const
{
    return m_Slot.details ? m_Slot.details->killBonus : 0;
}

QString TBossSlotQMLInformation::priceForReset() const
{
    // The grouped text is for display; resetPriceNumber gives the same price as a plain number to
    // calculate with.
    return m_Slot.details ? formatGroupedI32(m_Slot.details->resetPrice) : QStringLiteral("0");
}

int TBossSlotQMLInformation::resetPriceNumber() const
{
    return m_Slot.details ? m_Slot.details->resetPrice : 0;
}

QString TBossSlotQMLInformation::bossRaritySource() const
{
    return m_Slot.details ? zarno::bossbestiary::bossRarityIconPath(m_Slot.details->rarity) : QString();
}

QString TBossSlotQMLInformation::bossRarityTooltip() const
{
    return m_Slot.details ? zarno::bossbestiary::bossRarityTooltip(m_Slot.details->rarity, m_BossPointsGranted)
                          : QString();
}

// Gives the kill getters one shared test for a missing boss. They read the result at once and
// don't keep the pointer, as the next assign overwrites the table and may bring another rarity.
const zarno::bossbestiary::TBosstiaryGradeValues* TBossSlotQMLInformation::requirements() const
{
    return m_Slot.details ? &zarno::bossbestiary::gradeValuesOf(m_UnlockKillRequirements, m_Slot.details->rarity)
                          : nullptr;
}

int TBossSlotQMLInformation::killsForProwess() const
{
    const auto* pGrades = requirements();
    return pGrades ? static_cast<int>(pGrades->prowess) : 0;
}

int TBossSlotQMLInformation::killsForExpertise() const
{
    const auto* pGrades = requirements();
    return pGrades ? static_cast<int>(pGrades->expertise) : 0;
}

int TBossSlotQMLInformation::killsForMastery() const
{
    const auto* pGrades = requirements();
    return pGrades ? static_cast<int>(pGrades->mastery) : 0;
}

bool TBossSlotQMLInformation::isInBoostedSlot() const
{
    return m_Slot.details && m_Slot.details->isInBoostedSlot;
}

} // namespace zarno::gamewindow
