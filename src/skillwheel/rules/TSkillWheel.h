#pragma once

#include "skillwheel/TInventoryGem.h"
#include "skillwheel/rules/TGemSlots.h"
#include "skillwheel/rules/TGridConfiguration.h"
#include "skillwheel/rules/TSkillGrid.h"

#include <array>
#include <cstdint>
#include <vector>

namespace skillwheel {

using TVesselLevels = std::array<int32_t, 4>;

// What a wheel adds up to, as the summary lists show it.
struct TWheelSummary
{
    struct TBasicModifierTotal
    {
        int32_t key;
        double total;
    };
    struct TGenericSupremeTotal
    {
        int32_t modifier;
        double total;
    };
    struct TSpellAugmentation
    {
        int32_t supremeModifier;
        int32_t spellId;
        int32_t kind;
        int32_t value;
        int32_t count;
    };
    struct TRevelationMastery
    {
        int32_t largePerk;
        int32_t bonus;
        int32_t supremeModifier;
    };

    std::vector<TBasicModifierTotal> basicModifierTotals;
    std::vector<TGenericSupremeTotal> genericSupremeTotals;
    std::vector<TSpellAugmentation> spellAugmentations;
    std::vector<TRevelationMastery> revelationMasteries;
    int32_t vesselMatchBonus = 0;
};

// One character's wheel: vocation (0..3), points of the 36 tiles and the gems of the four vessels. A plain value;
// every changing operation works on a copy and changes the wheel only when the result obeys the path rule.
class TSkillWheel
{
public:
    explicit TSkillWheel(int32_t Vocation, const TGridConfiguration& Configuration = TGridConfiguration::instance());

    const TGridConfiguration& configuration() const { return *m_Configuration; }
    int32_t getVocation() const { return m_Vocation; }
    const TSkillGrid& grid() const { return m_Grid; }
    TSkillGrid& grid() { return m_Grid; }
    const gems::TGemSlots& gems() const { return m_Gems; }
    gems::TGemSlots& gems() { return m_Gems; }
    int32_t getTilePoints(unsigned Tile) const { return m_Grid.getPoints(Tile); }

    int getSpentPoints() const;
    bool isValid() const;
    bool changeTilePoints(unsigned Tile, int32_t Amount);
    bool canIncreaseTile(unsigned Tile) const;
    bool canDecreaseTile(unsigned Tile) const;
    // Gives points back until no more than Limit are spent, keeping the path rule: partly filled tiles first,
    // centre first; then the first full tile that can shrink.
    bool limitSpentPoints(int Limit);
    void clearPoints();

    int32_t getVesselLevel(int32_t Quarter) const;
    TVesselLevels getVesselLevels() const;
    int32_t countFullTilesWithMediumPerk(int32_t MediumPerk) const;
    int32_t sumPointsWithSmallPerk(ESmallPerkType SmallPerk) const;
    double getBasicModifierTotal(int32_t DisplayKind) const;
    int32_t getRevelationMasteryBonus(int32_t LargePerk) const;
    int32_t getLargePerkPoints(int32_t Quarter, int32_t Bonus) const;
    int32_t getLargePerkStage(int32_t LargePerk, int32_t Bonus) const;
    int32_t getDamageAndHealingBonus() const;
    TWheelSummary getSummary() const;

    bool operator==(const TSkillWheel& Other) const;
    bool operator!=(const TSkillWheel& Other) const { return !(*this == Other); }

private:
    bool reduceStep(TSkillGrid& Grid, int Limit, int Phase) const noexcept;

    const TGridConfiguration* m_Configuration;
    int32_t m_Vocation;
    TSkillGrid m_Grid;
    gems::TGemSlots m_Gems;
};

namespace gems {

// The gem in slot Quarter when it belongs there (affinity equal to the quarter).
std::optional<TInventoryGem> activeGem(const TSkillWheel& Wheel, int32_t Quarter);
double gemBasicModifierValue(const TSkillWheel& Wheel, int32_t Quarter, int32_t Key);
double sumBasicModifier(const TSkillWheel& Wheel, int32_t Key);
double sumGenericSupremeModifier(const TSkillWheel& Wheel, int32_t Number);
std::vector<int32_t> collectBasicModifierKeys(const TSkillWheel& Wheel);
int32_t vesselMatchBonus(const TSkillWheel& Wheel, int32_t Quarter);

} // namespace gems

} // namespace skillwheel
