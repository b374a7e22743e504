/*
 * Maps a liquid to a fixed cell of a colour grid, then folds that cell into the grid the
 * appearance type really has. The constructor does both steps, and the liquid itself stays
 * readable for building an identity.
 */
#include "appearances/instances/TLiquidObjectAppearanceInstance.h"

#include "appearances/TAppearanceType.h"

#include <utility>

namespace zarno::appearances {

namespace {

// Liquids of one colour share a cell: BEER and OIL both give column 3, row 0.
std::pair<quint32, quint32> liquidColumnAndRow(quint8 Liquid)
{
    switch (static_cast<ELiquidType>(Liquid)) {
    case ELiquidType::EMPTY:
        return {0, 0};
    case ELiquidType::WATER:
        return {1, 0};
    case ELiquidType::WINE:
    case ELiquidType::MANAFLUID:
        return {3, 1};
    case ELiquidType::BEER:
    case ELiquidType::MUD:
    case ELiquidType::OIL:
    case ELiquidType::RUM:
    case ELiquidType::MEAD:
    case ELiquidType::TEA:
        return {3, 0};
    case ELiquidType::BLOOD:
    case ELiquidType::LIFEFLUID:
        return {2, 0};
    case ELiquidType::SLIME:
        return {0, 1};
    case ELiquidType::URINE:
    case ELiquidType::LEMONADE:
    case ELiquidType::FRUIT_JUICE:
        return {1, 1};
    case ELiquidType::MILK:
    case ELiquidType::COCONUT_MILK:
        return {2, 1};
    case ELiquidType::INK:
        return {0, 2};
    }
    // Reached by a value that has no case above, as the byte is cast unchecked; it looks like
    // WATER.
    return {1, 0};
}

} // namespace

TLiquidObjectAppearanceInstance::TLiquidObjectAppearanceInstance(
    const TAppearanceType& Type, const ELiquidType& LiquidType, const TAnimationInfo& AnimationInfo)
    : TObjectAppearanceInstance(Type, AnimationInfo)
    , m_LiquidType(static_cast<quint8>(LiquidType))
{
    const TAppearanceTypeSpritesInfo& Group = Type.frameGroupReference(EFrameGroup::OBJECT_INITIAL);
    const auto [Column, Row] = liquidColumnAndRow(m_LiquidType);
    // A smaller grid wraps the cell: WINE at column 3, row 1 lands on column 1, row 1 of a 2 by 2
    // grid.
    setPattern(TSpritePattern{Column % Group.patternWidth, Row % Group.patternHeight, 0});
}

} // namespace zarno::appearances
