/*
 * Changes a wheel's points under the path rule and derives its totals from full tiles, points and
 * gems. The changing methods try the new points on a copy of the grid and take it over only if it
 * is valid. The derived values are computed afresh on every call, so nothing has to be refreshed
 * after a change. Vessel levels come from full tiles and decide how many modifiers of a gem count;
 * those in turn feed the mastery bonus, the large perk stages and the summary.
 */
#include "skillwheel/rules/TSkillWheel.h"

#include "skillwheel/rules/GemModifiers.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace skillwheel {

namespace {

// Upper end of the clamp on large perk points, and the third threshold that unlockLargePerkInfo
// prints.
constexpr int32_t MaxLargePerkPoints = 1000;
// Counted once per vessel; REVELATION_MASTERY_BONUS in the gem texts repeats the number for
// display and has to change with it.
constexpr int32_t RevelationMasteryPoints = 150;

int32_t clampLargePerkPoints(int32_t Points)
{
    return std::clamp(Points, 0, MaxLargePerkPoints);
}

// The supreme modifier works only in a fully opened vessel and only beside a second basic modifier.
std::optional<int32_t> workingSupremeModifier(const TSkillWheel& Wheel, int32_t Quarter)
{
    const auto Gem = gems::activeGem(Wheel, Quarter);
    if (!Gem || Wheel.getVesselLevel(Quarter) != 3 || !Gem->secondBasicModifier) {
        return std::nullopt;
    }
    return Gem->supremeModifier;
}

} // namespace

// The wheel and its grid share one configuration by pointer, so the configuration has to outlive
// both.
TSkillWheel::TSkillWheel(int32_t Vocation, const TGridConfiguration& Configuration)
    : m_Configuration(&Configuration)
    , m_Vocation(Vocation)
    , m_Grid(Configuration)
{
}

// The configuration is left out of the comparison: vocation, points and gems alone decide.
bool TSkillWheel::operator==(const TSkillWheel& Other) const
{
    return m_Vocation == Other.m_Vocation && m_Grid == Other.m_Grid && m_Gems == Other.m_Gems;
}

int TSkillWheel::getSpentPoints() const
{
    return m_Grid.getTotalPoints();
}

bool TSkillWheel::isValid() const
{
    if (!m_Grid.isValid()) {
        return false;
    }
    for (int32_t Quarter = 0; Quarter < 4; ++Quarter) {
        const auto Gem = m_Gems.getSlot(Quarter);
        // A gem has to lie in the quarter of its affinity, and a supreme modifier needs a second
        // basic modifier beside it. An empty slot passes.
        if (Gem && (Gem->affinity != Quarter || (Gem->supremeModifier && !Gem->secondBasicModifier))) {
            return false;
        }
    }
    return true;
}

// Amount is a difference, not a new value. The result is held between 0 and the tile's maximum: 40
// points plus 20 on a tile with maximum 50 give 50. False means that nothing changed, either
// because the tile was already at that end or because the path rule forbids the new points.
bool TSkillWheel::changeTilePoints(unsigned Tile, int32_t Amount)
{
    const int32_t Old = m_Grid.getPoints(Tile);
    const int32_t Maximum = m_Configuration->getMaxPoints(Tile);
    // The sum is formed in 64 bits, so a very large Amount cannot overflow before it is clamped.
    const int64_t Wanted = std::max<int64_t>(0, static_cast<int64_t>(Old) + Amount);
    const int32_t New = static_cast<int32_t>(std::min<int64_t>(Wanted, Maximum));
    if (New == Old) {
        return false;
    }
    TSkillGrid Copy = m_Grid;
    Copy.setPoints(Tile, New);
    if (!Copy.isValid()) {
        return false;
    }
    m_Grid = Copy;
    return true;
}

// Tries the tile at its maximum on a copy and leaves the wheel as it is.
bool TSkillWheel::canIncreaseTile(unsigned Tile) const
{
    const int32_t Maximum = m_Configuration->getMaxPoints(Tile);
    if (m_Grid.getPoints(Tile) == Maximum) {
        return false;
    }
    TSkillGrid Copy = m_Grid;
    Copy.setPoints(Tile, Maximum);
    return Copy.isValid();
}

bool TSkillWheel::canDecreaseTile(unsigned Tile) const
{
    // Only full tiles carry a chain to the centre, so points in a partly filled tile can go
    // without cutting off another tile.
    if (!m_Grid.isFull(Tile)) {
        return m_Grid.getPoints(Tile) > 0;
    }
    // Emptying a full tile breaks the same chains as lowering it by one point.
    TSkillGrid Copy = m_Grid;
    Copy.setPoints(Tile, 0);
    return Copy.isValid();
}

// Returns true only when points were taken away. An invalid grid is refused and one within the
// limit is left alone. The steps work on a copy, so a search that gets stuck leaves the wheel
// unchanged.
bool TSkillWheel::limitSpentPoints(int Limit)
{
    if (!m_Grid.isValid() || m_Grid.getTotalPoints() <= Limit) {
        return false;
    }
    if (Limit <= 0) {
        clearPoints();
        return true;
    }
    TSkillGrid Copy = m_Grid;
    while (Copy.getTotalPoints() > Limit) {
        // Phase 1 takes from partly filled tiles. Phase 2, on full tiles, runs only when phase 1
        // could not reach the limit, and the loop then starts again with phase 1.
        if (!reduceStep(Copy, Limit, 1) && !reduceStep(Copy, Limit, 2)) {
            return false;
        }
    }
    m_Grid = Copy;
    return true;
}

// Phase 1 looks at partly filled tiles, phase 2 at full ones, both in the configuration's tile
// order. True means that a step succeeded, not that the limit is reached. After a false from phase
// 1 the tiles it emptied stay empty, and phase 2 goes on from there.
bool TSkillWheel::reduceStep(TSkillGrid& Grid, int Limit, int Phase) const noexcept
{
    for (const uint32_t Tile : m_Configuration->getTileOrder()) {
        const int32_t Old = Grid.getPoints(Tile);
        if (Old <= 0) {
            continue;
        }
        const int32_t Maximum = m_Configuration->getMaxPoints(Tile);
        const bool Full = Old == Maximum;
        if ((Phase == 1 && Full) || (Phase == 2 && !Full)) {
            continue;
        }
        // The tile gives only what is still too much: with 30 points and an excess of 20 it keeps
        // 10, with an excess of 45 it drops to 0 and leaves 15 for others.
        const int32_t Excess = Grid.getTotalPoints() - Limit;
        Grid.setPoints(Tile, std::min(std::max(0, Old - Excess), Maximum));
        if (Phase == 1 && Grid.getTotalPoints() != Limit) {
            continue; // the tile gave all it had; the next one gives the rest
        }
        if (Grid.isValid()) {
            return true;
        }
        // Taking these points broke a chain, so the tile gets them back before the next one is
        // tried.
        Grid.setPoints(Tile, Old);
    }
    return false;
}

void TSkillWheel::clearPoints()
{
    // The new grid is built on the wheel's own configuration, not on the default one. The gems
    // stay in their slots.
    m_Grid = TSkillGrid(*m_Configuration);
}

int32_t TSkillWheel::getVesselLevel(int32_t Quarter) const
{
    // Medium perks 37 to 40 are the vessels of quarters 0 to 3, so quarter 2 looks for perk 39. A
    // quarter outside that range is counted as quarter 0.
    const int32_t VesselPerk = 37 + ((Quarter >= 0 && Quarter < 4) ? Quarter : 0);
    int32_t Level = 0;
    for (unsigned Tile = 0; Tile < TileCount; ++Tile) {
        // The vessel tiles are the same for every vocation.
        if (m_Configuration->getMediumPerk(Tile, 0) == VesselPerk && m_Grid.isFull(Tile)) {
            ++Level;
        }
    }
    return Level;
}

TVesselLevels TSkillWheel::getVesselLevels() const
{
    return { getVesselLevel(0), getVesselLevel(1), getVesselLevel(2), getVesselLevel(3) };
}

int32_t TSkillWheel::countFullTilesWithMediumPerk(int32_t MediumPerk) const
{
    int32_t Count = 0;
    for (unsigned Tile = 0; Tile < TileCount; ++Tile) {
        if (m_Configuration->getMediumPerk(Tile, m_Vocation) == MediumPerk && m_Grid.isFull(Tile)) {
            ++Count;
        }
    }
    return Count;
}

// Partly filled tiles count here too, unlike for medium perks. The perk has to match exactly, so
// points on HealthAndMana tiles are not part of the HitPoints or Mana sum.
int32_t TSkillWheel::sumPointsWithSmallPerk(ESmallPerkType SmallPerk) const
{
    int32_t Sum = 0;
    for (unsigned Tile = 0; Tile < TileCount; ++Tile) {
        if (m_Configuration->getSmallPerk(Tile, m_Vocation) == SmallPerk) {
            Sum += m_Grid.getPoints(Tile);
        }
    }
    return Sum;
}

double TSkillWheel::getBasicModifierTotal(int32_t DisplayKind) const
{
    if (DisplayKind < 0 || DisplayKind > 8) {
        return 0.0;
    }
    return gems::sumBasicModifier(*this, basicModifierDisplayKeys[DisplayKind]);
}

// Vessels that strengthen the same large perk add up: two of them give 300.
int32_t TSkillWheel::getRevelationMasteryBonus(int32_t LargePerk) const
{
    int32_t Bonus = 0;
    for (int32_t Quarter = 0; Quarter < 4; ++Quarter) {
        const auto Supreme = workingSupremeModifier(*this, Quarter);
        if (Supreme && gems::revelationMasteryLargePerk(*Supreme) == LargePerk) {
            Bonus += RevelationMasteryPoints;
        }
    }
    return Bonus;
}

int32_t TSkillWheel::getLargePerkPoints(int32_t Quarter, int32_t Bonus) const
{
    checkTableIndex(static_cast<uint32_t>(Quarter), QuarterCount);
    const auto& QuarterTiles = m_Configuration->getQuarterTiles();
    int32_t Points = 0;
    for (int32_t Index = 0; Index < 9; ++Index) {
        // The first four entries of the list are skipped and nine follow for each quarter, so
        // quarter 2 reads entries 22 to 30.
        Points += m_Grid.getPoints(QuarterTiles[4 + Quarter * 9 + Index]);
    }
    // The bonus is added before clamping: 900 points and a bonus of 150 give 1000.
    return clampLargePerkPoints(Points + Bonus);
}

// Finds the quarter that holds this large perk for the wheel's vocation. A perk found in no
// quarter has stage 0.
int32_t TSkillWheel::getLargePerkStage(int32_t LargePerk, int32_t Bonus) const
{
    for (unsigned Quarter = 0; Quarter < QuarterCount; ++Quarter) {
        if (m_Configuration->getLargePerk(Quarter, m_Vocation) == LargePerk) {
            return m_Configuration->getRevelationStage(getLargePerkPoints(Quarter, Bonus));
        }
    }
    return 0;
}

int32_t TSkillWheel::getDamageAndHealingBonus() const
{
    // Each entry is the whole bonus of a stage, not an increase over the one before: stages 1, 2,
    // 0 and 3 give 4 + 9 + 0 + 20 = 33.
    constexpr std::array<int32_t, 4> BonusPerStage{ 0, 4, 9, 20 };
    int32_t Bonus = 0;
    for (unsigned Quarter = 0; Quarter < QuarterCount; ++Quarter) {
        const int32_t LargePerk = m_Configuration->getLargePerk(Quarter, m_Vocation);
        const int32_t Stage = getLargePerkStage(LargePerk, getRevelationMasteryBonus(LargePerk));
        Bonus += BonusPerStage[Stage];
    }
    return Bonus;
}

TWheelSummary TSkillWheel::getSummary() const
{
    TWheelSummary Summary;
    for (const int32_t Key : gems::collectBasicModifierKeys(*this)) {
        const double Total = gems::sumBasicModifier(*this, Key);
        // Keys are collected from all filled slots, even where the vessel is closed, so totals of
        // zero turn up here and are dropped. The tolerance also catches rounding left over when
        // values cancel out.
        if (std::abs(Total) > 0.00001) {
            Summary.basicModifierTotals.push_back({ Key, Total });
        }
    }
    for (int32_t Number = 0; Number < 4; ++Number) {
        const double Total = gems::sumGenericSupremeModifier(*this, Number);
        if (Total != 0.0) {
            Summary.genericSupremeTotals.push_back({ Number, Total });
        }
    }
    std::map<int32_t, TWheelSummary::TSpellAugmentation> Augmentations;
    for (int32_t Quarter = 0; Quarter < 4; ++Quarter) {
        const auto Gem = gems::activeGem(*this, Quarter);
        if (!Gem || !Gem->supremeModifier || getVesselLevel(Quarter) != 3) {
            continue;
        }
        const int32_t Index = *Gem->supremeModifier;
        checkTableIndex(static_cast<uint32_t>(Index), SupremeModifierCount);
        const TSupremeModifierRow& Row = supremeModifierTable[Index];
        if (!Row.defined) {
            continue;
        }
        // Equal supreme modifiers in several vessels share one entry. It starts at 0, so two of
        // them end with twice the row's value and a count of 2.
        auto [It, Inserted] = Augmentations.try_emplace(Index, TWheelSummary::TSpellAugmentation{ Index, Row.spellId,
                                                                   Row.augmentationKind, 0, 0 });
        It->second.value += Row.value;
        It->second.count += 1;
    }
    for (const auto& Entry : Augmentations) {
        Summary.spellAugmentations.push_back(Entry.second);
    }
    for (int32_t Quarter = 0; Quarter < 4; ++Quarter) {
        const auto Gem = gems::activeGem(*this, Quarter);
        if (!Gem || !Gem->supremeModifier || getVesselLevel(Quarter) != 3) {
            continue;
        }
        const auto LargePerk = gems::revelationMasteryLargePerk(*Gem->supremeModifier);
        if (!LargePerk) {
            continue;
        }
        // The bonus already covers all four quarters, so a large perk is listed once, with the
        // supreme modifier of the first quarter that names it.
        const bool Listed = std::any_of(Summary.revelationMasteries.begin(), Summary.revelationMasteries.end(),
            [&](const auto& Mastery) { return Mastery.largePerk == *LargePerk; });
        if (!Listed) {
            Summary.revelationMasteries.push_back(
                { *LargePerk, getRevelationMasteryBonus(*LargePerk), *Gem->supremeModifier });
        }
    }
    for (int32_t Quarter = 0; Quarter < 4; ++Quarter) {
        Summary.vesselMatchBonus += gems::vesselMatchBonus(*this, Quarter);
    }
    return Summary;
}

namespace gems {

std::optional<TInventoryGem> activeGem(const TSkillWheel& Wheel, int32_t Quarter)
{
    auto Gem = Wheel.gems().getSlot(Quarter);
    if (!Gem || Gem->affinity != Quarter) {
        return std::nullopt;
    }
    return Gem;
}

// Level 0 gives nothing, level 1 opens the first basic modifier and level 2 or more adds the
// second, if the gem has one.
double gemBasicModifierValue(const TSkillWheel& Wheel, int32_t Quarter, int32_t Key)
{
    const auto Gem = activeGem(Wheel, Quarter);
    const int32_t Level = Wheel.getVesselLevel(Quarter);
    if (!Gem || Level == 0) {
        return 0.0;
    }
    const int Vocation = Wheel.getVocation();
    const double First = sumGemModifierValue(Key, Vocation, Gem->firstBasicModifier);
    if (Level == 1 || !Gem->secondBasicModifier) {
        return First;
    }
    return First + sumGemModifierValue(Key, Vocation, *Gem->secondBasicModifier);
}

double sumBasicModifier(const TSkillWheel& Wheel, int32_t Key)
{
    double Sum = 0.0;
    for (int32_t Quarter = 0; Quarter < 4; ++Quarter) {
        Sum += gemBasicModifierValue(Wheel, Quarter, Key);
    }
    return Sum;
}

double sumGenericSupremeModifier(const TSkillWheel& Wheel, int32_t Number)
{
    const auto Value = genericSupremeModifierValue(Number);
    double Sum = 0.0;
    // A number without a generic value skips the loop and gives 0.
    for (int32_t Quarter = 0; Quarter < 4 && Value; ++Quarter) {
        // An empty optional equals no number, so quarters without a working supreme modifier drop
        // out.
        if (workingSupremeModifier(Wheel, Quarter) == Number) {
            Sum += *Value;
        }
    }
    return Sum;
}

// Takes every gem in a slot, whatever its affinity or vessel level. The set removes duplicates and
// returns the keys in ascending order.
std::vector<int32_t> collectBasicModifierKeys(const TSkillWheel& Wheel)
{
    std::set<int32_t> Keys;
    for (int32_t Quarter = 0; Quarter < 4; ++Quarter) {
        const auto Gem = Wheel.gems().getSlot(Quarter);
        if (!Gem) {
            continue;
        }
        for (const auto& Entry : getBasicModifierEntries(Gem->firstBasicModifier)) {
            Keys.insert(Entry.key);
        }
        if (Gem->secondBasicModifier) {
            for (const auto& Entry : getBasicModifierEntries(*Gem->secondBasicModifier)) {
                Keys.insert(Entry.key);
            }
        }
    }
    return { Keys.begin(), Keys.end() };
}

// The level has to equal the number of the gem's modifiers: a gem with one basic modifier earns 1
// at level 1 and nothing at level 3.
int32_t vesselMatchBonus(const TSkillWheel& Wheel, int32_t Quarter)
{
    const auto Gem = activeGem(Wheel, Quarter);
    if (!Gem) {
        return 0;
    }
    const int32_t Level = Wheel.getVesselLevel(Quarter);
    if (!Gem->secondBasicModifier) {
        return Level == 1 ? 1 : 0; // lesser
    }
    if (!Gem->supremeModifier) {
        return Level == 2 ? 1 : 0; // regular
    }
    return Level == 3 ? 2 : 0; // greater
}

} // namespace gems

} // namespace skillwheel
