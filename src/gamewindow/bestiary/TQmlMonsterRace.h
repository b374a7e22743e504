/*
 * Declares the object that stands between a race record and the views. It keeps its own copy of
 * the record and of the effects on offer, and builds loot sections and sensitivity gauges from
 * them once, so views can hold on to these children for as long as the object lives. Most rules
 * hang on two things: the unlock stage, a number derived from the record, and whether an optional
 * part of the record is present. The owner supplies the affordability of removing an effect later
 * through a setter, because it depends on something outside the record.
 */
#pragma once

#include "cyclopedia/TMonsterBonusEffect.h"
#include "cyclopedia/TMonsterRace.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

namespace zarno::gamewindow {

// This header only handles pointers to the sections, so the name is enough; code that deletes them
// or converts them to QObject needs the full header.
class TQmlLootOfRarity;

// A bestiary race for the views: a cell of the race list, or the race page with its loot by rarity, its combat
// values, its eight sensitivities and its bonus effect. Everything but the unassignment flag is fixed at construction.
class TQmlMonsterRace : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint raceID READ raceID CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(bool hasAppearanceInstance READ hasAppearanceInstance CONSTANT)
    Q_PROPERTY(bool graphicEffectsSupported READ graphicEffectsSupported CONSTANT)
    Q_PROPERTY(QString unlockState READ unlockState CONSTANT)
    Q_PROPERTY(bool isUnknown READ isUnknown CONSTANT)
    Q_PROPERTY(bool hasDetails1 READ hasDetails1 CONSTANT)
    Q_PROPERTY(bool isFullyUnlocked READ isFullyUnlocked CONSTANT)
    Q_PROPERTY(uint totalKills READ totalKills CONSTANT)
    Q_PROPERTY(uint details1Kills READ details1Kills CONSTANT)
    Q_PROPERTY(uint details2Kills READ details2Kills CONSTANT)
    Q_PROPERTY(uint details3Kills READ details3Kills CONSTANT)
    Q_PROPERTY(int monsterDifficulty READ monsterDifficulty CONSTANT)
    Q_PROPERTY(QString monsterDifficultyString READ monsterDifficultyString CONSTANT)
    Q_PROPERTY(int monsterRarity READ monsterRarity CONSTANT)
    Q_PROPERTY(QString monsterRarityString READ monsterRarityString CONSTANT)
    Q_PROPERTY(bool isVeryRare READ isVeryRare CONSTANT)
    Q_PROPERTY(QList<QObject*> monsterLoot READ monsterLoot CONSTANT)
    Q_PROPERTY(bool isMeleeAttacker READ isMeleeAttacker CONSTANT)
    Q_PROPERTY(bool isRangedAttacker READ isRangedAttacker CONSTANT)
    Q_PROPERTY(bool isSpellcaster READ isSpellcaster CONSTANT)
    Q_PROPERTY(bool doesNotAttack READ doesNotAttack CONSTANT)
    Q_PROPERTY(QString hitpointsString READ hitpointsString CONSTANT)
    Q_PROPERTY(QString experienceString READ experienceString CONSTANT)
    Q_PROPERTY(QString speedString READ speedString CONSTANT)
    Q_PROPERTY(QString armorString READ armorString CONSTANT)
    Q_PROPERTY(QString mitigationString READ mitigationString CONSTANT)
    Q_PROPERTY(QString bonusPointsOnUnlockString READ bonusPointsOnUnlockString CONSTANT)
    Q_PROPERTY(QList<QObject*> monsterSensitivities READ monsterSensitivities CONSTANT)
    Q_PROPERTY(QString monsterLocations READ monsterLocations CONSTANT)
    Q_PROPERTY(QString bonusEffectName READ bonusEffectName CONSTANT)
    Q_PROPERTY(QString bonusEffectDescription READ bonusEffectDescription CONSTANT)
    Q_PROPERTY(QString bonusEffectIcon READ bonusEffectIcon CONSTANT)
    Q_PROPERTY(QStringList availableBonusEffects READ availableBonusEffects CONSTANT)
    Q_PROPERTY(bool bonusEffectSelectionEnabled READ bonusEffectSelectionEnabled CONSTANT)
    Q_PROPERTY(bool bonusEffectAssigned READ bonusEffectAssigned CONSTANT)
    Q_PROPERTY(QString unassignCostString READ unassignCostString CONSTANT)
    Q_PROPERTY(bool canAffordCurrentlySelectedEffectUnassignment READ canAffordCurrentlySelectedEffectUnassignment
            NOTIFY canAffordCurrentlySelectedEffectUnassignmentChanged)
    Q_PROPERTY(bool canAssignAnotherEffect READ canAssignAnotherEffect CONSTANT)
    Q_PROPERTY(uint creatureOutfitId READ creatureOutfitId CONSTANT)
    Q_PROPERTY(QColor creatureHeadColor READ creatureHeadColor CONSTANT)
    Q_PROPERTY(QColor creatureTorsoColor READ creatureTorsoColor CONSTANT)
    Q_PROPERTY(QColor creatureLegsColor READ creatureLegsColor CONSTANT)
    Q_PROPERTY(QColor creatureDetailColor READ creatureDetailColor CONSTANT)
    Q_PROPERTY(bool creatureFirstAddOn READ creatureFirstAddOn CONSTANT)
    Q_PROPERTY(bool creatureSecondAddOn READ creatureSecondAddOn CONSTANT)

public:
    // The available effects are offered for assignment on the race page; the list cells get none.
    TQmlMonsterRace(zarno::cyclopedia::TMonsterRace Race,
        std::vector<zarno::cyclopedia::TMonsterBonusEffect> AvailableBonusEffects);
    // Deletes the loot sections and gauges, so pointers obtained from lootSections, monsterLoot or
    // monsterSensitivities end with this object.
    ~TQmlMonsterRace() override;

    // A reference into this object; copy the record if it has to outlive it.
    const zarno::cyclopedia::TMonsterRace& race() const { return m_Race; }
    // The rarity sections as the tab fills their loot value marks.
    const QList<TQmlLootOfRarity*>& lootSections() const { return m_LootSections; }

    uint raceID() const { return m_Race.raceId; }
    QString name() const { return m_Race.name; }
    // Lets a view find out whether there is a figure to draw before it reads the creature getters,
    // which pass the pointer on without testing it.
    bool hasAppearanceInstance() const { return m_Race.appearance != nullptr; }
    // False for the software scene graph renderer and true for every other one, so views can leave
    // out effects that it cannot draw.
    bool graphicEffectsSupported() const;
    QString unlockState() const;
    // Stage 0 is a race with nothing unlocked; unlockState then gives the unknown-data text
    // instead of a count.
    bool isUnknown() const { return stage() == 0; }
    // Holds from stage 2 on, not just at it: stage 1 gives false, stages 2, 3 and 4 give true.
    bool hasDetails1() const { return stage() >= 2; }
    // Stage 4 is the last one and corresponds to 3 of 3 in unlockState.
    bool isFullyUnlocked() const { return stage() == 4; }
    uint totalKills() const { return m_Race.totalKills; }
    uint details1Kills() const { return m_Race.details1Kills; }
    uint details2Kills() const { return m_Race.details2Kills; }
    uint details3Kills() const { return m_Race.details3Kills; }
    // Falls back to 1 without loot info, so the number alone does not show whether the difficulty
    // is known.
    int monsterDifficulty() const;
    QString monsterDifficultyString() const;
    int monsterRarity() const;
    QString monsterRarityString() const;
    bool isVeryRare() const;
    // Holds a section only for rarities that occur in the loot, and is empty when there is no loot
    // info. A section's position is therefore not its rarity: with only common and rare loot, rare
    // sits at index 1.
    QList<QObject*> monsterLoot() const;
    bool isMeleeAttacker() const;
    bool isRangedAttacker() const;
    bool isSpellcaster() const;
    // True only when combat info is present and says so; it is not the negation of the melee and
    // ranged flags.
    bool doesNotAttack() const;
    QString hitpointsString() const;
    QString experienceString() const;
    QString speedString() const;
    QString armorString() const;
    QString mitigationString() const;
    QString bonusPointsOnUnlockString() const;
    // Can return the member directly because it is already a list of QObject pointers. It has
    // eight entries in a fixed order even when no sensitivity is known.
    QList<QObject*> monsterSensitivities() const { return m_Sensitivities; }
    QString monsterLocations() const;
    QString bonusEffectName() const;
    QString bonusEffectDescription() const;
    QString bonusEffectIcon() const;
    // Text for a selection box; read bonusEffectSelectionEnabled along with it to learn whether
    // the entries can be chosen.
    QStringList availableBonusEffects() const;
    bool bonusEffectSelectionEnabled() const;
    bool bonusEffectAssigned() const;
    // The gold price of clearing the assigned effect, or the unknown-data text while none is
    // assigned.
    QString unassignCostString() const;
    // False until the setter says otherwise, so removal counts as unaffordable at first.
    bool canAffordCurrentlySelectedEffectUnassignment() const { return m_CanAffordUnassignment; }
    // Signals only a change.
    void setCanAffordCurrentlySelectedEffectUnassignment(bool CanAfford);
    bool canAssignAnotherEffect() const;
    uint creatureOutfitId() const;
    QColor creatureHeadColor() const;
    QColor creatureTorsoColor() const;
    QColor creatureLegsColor() const;
    QColor creatureDetailColor() const;
    bool creatureFirstAddOn() const;
    bool creatureSecondAddOn() const;

Q_SIGNALS:
    void canAffordCurrentlySelectedEffectUnassignmentChanged();

private:
    // The unlock state as a number, which lets the flags above compare stages by order; they rely
    // on the enum's values running from 0 to 4.
    int stage() const { return static_cast<int>(m_Race.unlockState); }
    // Null unless bonus effect info is present and marked as assigned; the getters for the
    // effect's name, description, icon and cost all go through it.
    const zarno::cyclopedia::TMonsterBonusEffect* assignedEffect() const;
    void buildLootSections();
    void buildSensitivities();

    // Not changed after construction, which is what allows the CONSTANT properties and the pointer
    // from assignedEffect.
    zarno::cyclopedia::TMonsterRace m_Race;
    std::vector<zarno::cyclopedia::TMonsterBonusEffect> m_AvailableBonusEffects;
    // Kept with the concrete type so that lootSections can offer it to C++ callers; monsterLoot
    // makes the QObject list for the views.
    QList<TQmlLootOfRarity*> m_LootSections;
    QList<QObject*> m_Sensitivities;
    bool m_CanAffordUnassignment = false;
};

} // namespace zarno::gamewindow
