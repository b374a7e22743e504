#pragma once

namespace zarno::prey {

// The bonus a prey slot grants, numbered as the server numbers it.
enum class EPreyBonusType {
    DamageBoost = 0,
    DamageReduction = 1,
    ExperienceBonus = 2,
    ImprovedLoot = 3,
    // The client's own: a slot without a bonus. The server never sends it.
    None = 4,
};

} // namespace zarno::prey
