#pragma once

#include "bossbestiary/TBosstiaryRecords.h"

#include <QObject>
#include <QString>

namespace zarno::gamewindow {

// One boss slot as the boss slots view reads it. The object keeps its identity and is overwritten in place; its
// properties are constant, the tab's dataChanged tells the view to read them again. Values of a slot without a boss
// read as 0, false or empty.
class TBossSlotQMLInformation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int raceID READ raceID CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(bool unlocked READ unlocked CONSTANT)
    Q_PROPERTY(int numberOfKills READ numberOfKills CONSTANT)
    Q_PROPERTY(int currentLootBonus READ currentLootBonus CONSTANT)
    Q_PROPERTY(int killBonus READ killBonus CONSTANT)
    Q_PROPERTY(QString priceForReset READ priceForReset CONSTANT)
    Q_PROPERTY(int resetPriceNumber READ resetPriceNumber CONSTANT)
    Q_PROPERTY(QString bossRaritySource READ bossRaritySource CONSTANT)
    Q_PROPERTY(QString bossRarityTooltip READ bossRarityTooltip CONSTANT)
    Q_PROPERTY(int killsForProwess READ killsForProwess CONSTANT)
    Q_PROPERTY(int killsForExpertise READ killsForExpertise CONSTANT)
    Q_PROPERTY(int killsForMastery READ killsForMastery CONSTANT)
    Q_PROPERTY(int unlockBosspoints READ unlockBosspoints CONSTANT)
    Q_PROPERTY(bool isInBoostedSlot READ isInBoostedSlot CONSTANT)

public:
    explicit TBossSlotQMLInformation(QObject* pParent = nullptr);
    ~TBossSlotQMLInformation() override;

    void assign(const zarno::bossbestiary::TBossSlot& Slot,
        const zarno::bossbestiary::TBosstiaryTable& UnlockKillRequirements,
        const zarno::bossbestiary::TBosstiaryTable& BossPointsGranted);

    int raceID() const { return m_Slot.raceId; }
    QString name() const { return m_Slot.name; }
    bool unlocked() const { return m_Slot.unlocked; }
    int numberOfKills() const;
    int currentLootBonus() const;
    int killBonus() const;
    QString priceForReset() const;
    int resetPriceNumber() const;
    QString bossRaritySource() const;
    QString bossRarityTooltip() const;
    int killsForProwess() const;
    int killsForExpertise() const;
    int killsForMastery() const;
    int unlockBosspoints() const { return m_Slot.unlockBosspoints; }
    bool isInBoostedSlot() const;

private:
    // The kill requirements of the placed boss's rarity; null without a boss.
    const zarno::bossbestiary::TBosstiaryGradeValues* requirements() const;

    zarno::bossbestiary::TBossSlot m_Slot;
    zarno::bossbestiary::TBosstiaryTable m_UnlockKillRequirements {};
    zarno::bossbestiary::TBosstiaryTable m_BossPointsGranted {};
};

} // namespace zarno::gamewindow
