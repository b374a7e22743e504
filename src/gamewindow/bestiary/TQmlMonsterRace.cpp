/*
 * Turns a race record into the texts, flags, loot sections and gauges of the bestiary views. The
 * constructor stores the record first and then builds the child objects from it; the other getters
 * work out their answer on each read. The record's loot, combat, sensitivity and bonus effect
 * parts can each be absent, and the getters test for that before reading. A missing part shows up
 * as the unknown-data text, a false flag or a default level, depending on the getter.
 */
#include "gamewindow/bestiary/TQmlMonsterRace.h"

#include "config/QtRenderer.h"
#include "gamewindow/bestiary/TQmlLootOfRarity.h"
#include "gamewindow/bestiary/TQmlMonsterSensitivity.h"
#include "shared/text/NumberSearchTexts.h"
#include "qmlcomponents/appearance/AppearanceInstanceQmlConversions.h"
#include "shared/net/ImageUrls.h"

#include <QLocale>

#include <algorithm>
#include <array>

namespace zarno::gamewindow {

namespace {

// The index is the difficulty number from the loot info, so the order must not change: 0 is
// harmless, 5 is challenging.
const std::array<const char*, 6> MonsterDifficultyTexts { "monsters_difficulty_harmless", "monsters_difficulty_trivial",
    "monsters_difficulty_easy", "monsters_difficulty_medium", "monsters_difficulty_hard",
    "monsters_difficulty_challenging" };
// Indexed by the race's own rarity, 0 to 3. This scale has no semirare step, unlike the five-step
// rarity of loot entries, so the two numbers must not be mixed.
const std::array<const char*, 4> MonsterRarityTexts { "monsters_rarity_common", "monsters_rarity_uncommon",
    "monsters_rarity_rare", "monsters_rarity_veryrare" };
// The order of the race page's gauges: physical, earth, fire, death, energy, holy, ice, healing.
const std::array<int, 8> SensitivityDamageTypes { 0, 2, 1, 6, 3, 5, 4, 7 };
// Sections exist for rarities 0 to 4, matching the five texts in TQmlLootOfRarity; a loot entry
// with any other rarity appears in no section.
constexpr int LootRarityCount = 5;

// Translates the level's name and inserts it into the translated tooltip. Count is deduced from
// the table, so the range check follows its length: with the four rarities, level 3 is the last
// valid one and 4 gives the unknown text.
template <size_t Count>
QString monsterLevelText(const char* pTooltip, const std::array<const char*, Count>& Levels, int Level)
{
    if (Level < 0 || Level >= static_cast<int>(Count)) {
        return qtTrId("dummy_unknown");
    }
    return qtTrId(pTooltip).arg(qtTrId(Levels[static_cast<size_t>(Level)]));
}

QString monsterUnknownData()
{
    return qtTrId("monsters_unknown_data");
}

} // namespace

// The builders read m_Race, so they run in the body, after the record has been moved in.
TQmlMonsterRace::TQmlMonsterRace(
    zarno::cyclopedia::TMonsterRace Race, std::vector<zarno::cyclopedia::TMonsterBonusEffect> AvailableBonusEffects)
    : m_Race(std::move(Race))
    , m_AvailableBonusEffects(std::move(AvailableBonusEffects))
{
    buildLootSections();
    buildSensitivities();
}

TQmlMonsterRace::~TQmlMonsterRace()
{
    // The sections and gauges belong to this object. Deleting the sections needs the full
    // TQmlLootOfRarity type, which is included above and only forward-declared in the header.
    qDeleteAll(m_LootSections);
    qDeleteAll(m_Sensitivities);
}

void TQmlMonsterRace::buildLootSections()
{
    if (!m_Race.lootInfo) {
        return;
    }
    const auto& Loot = m_Race.lootInfo->loot;
    for (int Rarity = 0; Rarity < LootRarityCount; ++Rarity) {
        // Checked beforehand because TQmlLootOfRarity pads even an empty section to a full row,
        // which would show a blank block for that rarity.
        const bool HasObjects = std::any_of(Loot.begin(), Loot.end(),
            [Rarity](const zarno::cyclopedia::TMonsterLoot& Entry) { return Entry.rarity == Rarity; });
        if (HasObjects) {
            m_LootSections.append(new TQmlLootOfRarity(Rarity, Loot));
        }
    }
}

// Appends one gauge for each of the eight damage types, in table order, even when the value is
// missing. Should a damage type occur twice in the record, the first entry counts.
void TQmlMonsterRace::buildSensitivities()
{
    for (const int DamageType : SensitivityDamageTypes) {
        qint16 Value = 0;
        // Kept apart from the value because 0 is a real reading, meaning immune, and must not be
        // confused with no data.
        bool Known = false;
        if (m_Race.sensitivityInfo) {
            const auto& Sensitivities = m_Race.sensitivityInfo->sensitivities;
            const auto Found = std::find_if(Sensitivities.begin(), Sensitivities.end(),
                [DamageType](const zarno::cyclopedia::TMonsterRaceSensitivity& Entry) {
                    return Entry.damageType == DamageType;
                });
            if (Found != Sensitivities.end()) {
                Value = Found->value;
                Known = true;
            }
        }
        m_Sensitivities.append(new TQmlMonsterSensitivity(DamageType, Value, Known));
    }
}

bool TQmlMonsterRace::graphicEffectsSupported() const
{
    return zarno::config::activeRenderer != static_cast<int32_t>(zarno::config::EQtRenderer::SoftwareSceneGraph);
}

QString TQmlMonsterRace::unlockState() const
{
    if (isUnknown()) {
        return monsterUnknownData();
    }
    // Stages count from 1 and the text counts unlocked steps from 0, so stage 1 reads as 0 of 3
    // and stage 4 as 3 of 3. Stage 0 has returned above and never yields -1.
    return qtTrId("monsters_unlock_state").arg(stage() - 1).arg(3).arg(QString());
}

int TQmlMonsterRace::monsterDifficulty() const
{
    // Without loot info the level is 1, so monsterDifficultyString then names the trivial level
    // rather than reporting unknown data.
    return m_Race.lootInfo ? m_Race.lootInfo->difficulty : 1;
}

QString TQmlMonsterRace::monsterDifficultyString() const
{
    return monsterLevelText("monsters_difficulty_tooltip", MonsterDifficultyTexts, monsterDifficulty());
}

int TQmlMonsterRace::monsterRarity() const
{
    // Falls back to 0, which monsterRarityString shows as common.
    return m_Race.lootInfo ? m_Race.lootInfo->rarity : 0;
}

QString TQmlMonsterRace::monsterRarityString() const
{
    return monsterLevelText("monsters_rarity_tooltip", MonsterRarityTexts, monsterRarity());
}

bool TQmlMonsterRace::isVeryRare() const
{
    // 3 is the last index of MonsterRarityTexts. Missing loot info gives false, in line with the
    // fallback of monsterRarity.
    return m_Race.lootInfo && m_Race.lootInfo->rarity == 3;
}

// Copies the typed pointers into a QObject list, since a QList of a derived pointer type does not
// convert to one. The list is new on each read, but the sections in it stay owned by this object.
QList<QObject*> TQmlMonsterRace::monsterLoot() const
{
    QList<QObject*> Sections;
    for (TQmlLootOfRarity* pSection : m_LootSections) {
        Sections.append(pSection);
    }
    return Sections;
}

// The attack type is 0 for none, 1 for melee and 2 for ranged, so at most one of the three
// matching flags is true.
bool TQmlMonsterRace::isMeleeAttacker() const
{
    return m_Race.combatInfo && m_Race.combatInfo->attackType == 1;
}

bool TQmlMonsterRace::isRangedAttacker() const
{
    return m_Race.combatInfo && m_Race.combatInfo->attackType == 2;
}

bool TQmlMonsterRace::isSpellcaster() const
{
    // Independent of the attack type: a melee, ranged or non-attacking race can also cast spells.
    return m_Race.combatInfo && m_Race.combatInfo->castsSpells;
}

bool TQmlMonsterRace::doesNotAttack() const
{
    // Without combat info this is false like the other attack flags, so false alone does not mean
    // that the race attacks.
    return m_Race.combatInfo && m_Race.combatInfo->attackType == 0;
}

QString TQmlMonsterRace::hitpointsString() const
{
    return m_Race.combatInfo ? formatGroupedU32(m_Race.combatInfo->hitpoints) : monsterUnknownData();
}

QString TQmlMonsterRace::experienceString() const
{
    return m_Race.combatInfo ? formatGroupedU32(m_Race.combatInfo->experience) : monsterUnknownData();
}

QString TQmlMonsterRace::speedString() const
{
    return m_Race.combatInfo ? formatGroupedU16(m_Race.combatInfo->speed) : monsterUnknownData();
}

QString TQmlMonsterRace::armorString() const
{
    return m_Race.combatInfo ? formatGroupedU16(m_Race.combatInfo->armor) : monsterUnknownData();
}

QString TQmlMonsterRace::mitigationString() const
{
    if (!m_Race.combatInfo) {
        return monsterUnknownData();
    }
    const double Mitigation = m_Race.combatInfo->mitigation;
    const QLocale English(QLocale::English);
    // The English locale fixes the point as decimal separator whatever the system's language.
    // Exactly zero drops the decimals, so 0.0 gives 0% and 1.5 gives 1.50%.
    return QStringLiteral("%1%").arg(English.toString(Mitigation, 'f', Mitigation == 0.0 ? 0 : 2));
}

QString TQmlMonsterRace::bonusPointsOnUnlockString() const
{
    return m_Race.combatInfo ? formatGroupedU16(m_Race.combatInfo->bonusPointsOnUnlock) : monsterUnknownData();
}

QString TQmlMonsterRace::monsterLocations() const
{
    // Missing info and an empty location list read the same to the user, instead of the latter
    // giving a blank line.
    if (!m_Race.sensitivityInfo || m_Race.sensitivityInfo->locations.empty()) {
        return monsterUnknownData();
    }
    QStringList Locations;
    for (const QString& Location : m_Race.sensitivityInfo->locations) {
        Locations.append(Location);
    }
    return Locations.join(QStringLiteral(", "));
}

// The one place that decides whether an effect is assigned. The pointer leads into m_Race, so it
// is valid while this object lives, and callers must expect null.
const zarno::cyclopedia::TMonsterBonusEffect* TQmlMonsterRace::assignedEffect() const
{
    return m_Race.bonusEffectInfo && m_Race.bonusEffectInfo->isAssigned ? &m_Race.bonusEffectInfo->bonusEffect
                                                                        : nullptr;
}

QString TQmlMonsterRace::bonusEffectName() const
{
    const auto* pEffect = assignedEffect();
    return pEffect ? pEffect->name : QString();
}

QString TQmlMonsterRace::bonusEffectDescription() const
{
    const auto* pEffect = assignedEffect();
    return pEffect ? pEffect->description : QString();
}

QString TQmlMonsterRace::bonusEffectIcon() const
{
    const auto* pEffect = assignedEffect();
    return pEffect ? zarno::shared::monsterBonusEffectIconUrl(pEffect->bonusEffectId) : QString();
}

// Returns at least one entry in every case, but it may be a message instead of an effect. The
// tests run from no info, to the assigned effect alone, to nothing on offer, and only then to the
// names in the order of m_AvailableBonusEffects, so a position in one list fits the other.
QStringList TQmlMonsterRace::availableBonusEffects() const
{
    if (!m_Race.bonusEffectInfo) {
        return { monsterUnknownData() };
    }
    if (const auto* pEffect = assignedEffect()) {
        return { pEffect->name };
    }
    if (m_AvailableBonusEffects.empty()) {
        return { qtTrId("monsters_no_unlocked_effects") };
    }
    QStringList Names;
    for (const auto& Effect : m_AvailableBonusEffects) {
        Names.append(Effect.name);
    }
    return Names;
}

bool TQmlMonsterRace::bonusEffectSelectionEnabled() const
{
    // True exactly when availableBonusEffects returns real choices; otherwise its entries are a
    // message or the effect already assigned.
    return m_Race.bonusEffectInfo && !m_Race.bonusEffectInfo->isAssigned && !m_AvailableBonusEffects.empty();
}

bool TQmlMonsterRace::bonusEffectAssigned() const
{
    return assignedEffect() != nullptr;
}

QString TQmlMonsterRace::unassignCostString() const
{
    const auto* pEffect = assignedEffect();
    return pEffect ? formatGroupedU32(pEffect->clearPrice) : monsterUnknownData();
}

void TQmlMonsterRace::setCanAffordCurrentlySelectedEffectUnassignment(bool CanAfford)
{
    if (CanAfford != m_CanAffordUnassignment) {
        // Stored before the signal, so a handler that reads the property back gets the new value.
        m_CanAffordUnassignment = CanAfford;
        Q_EMIT canAffordCurrentlySelectedEffectUnassignmentChanged();
    }
}

bool TQmlMonsterRace::canAssignAnotherEffect() const
{
    // Asks the record's canAssign flag where bonusEffectSelectionEnabled asks for a non-empty
    // list, so the two can differ.
    return m_Race.bonusEffectInfo && !m_Race.bonusEffectInfo->isAssigned && m_Race.bonusEffectInfo->canAssign;
}

uint TQmlMonsterRace::creatureOutfitId() const
{
    return zarno::qmlcomponents::getQmlTypeID(m_Race.appearance);
}

QColor TQmlMonsterRace::creatureHeadColor() const
{
    return zarno::qmlcomponents::getQmlHeadColor(m_Race.appearance);
}

QColor TQmlMonsterRace::creatureTorsoColor() const
{
    return zarno::qmlcomponents::getQmlTorsoColor(m_Race.appearance);
}

QColor TQmlMonsterRace::creatureLegsColor() const
{
    return zarno::qmlcomponents::getQmlLegsColor(m_Race.appearance);
}

QColor TQmlMonsterRace::creatureDetailColor() const
{
    return zarno::qmlcomponents::getQmlDetailColor(m_Race.appearance);
}

bool TQmlMonsterRace::creatureFirstAddOn() const
{
    return zarno::qmlcomponents::getQmlFirstAddOn(m_Race.appearance);
}

bool TQmlMonsterRace::creatureSecondAddOn() const
{
    return zarno::qmlcomponents::getQmlSecondAddOn(m_Race.appearance);
}

} // namespace zarno::gamewindow
