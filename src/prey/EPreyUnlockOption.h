#pragma once

namespace zarno::prey {

// How a locked prey or hunting-task slot can be unlocked.
enum class EPreyUnlockOption {
    PremiumOrStore = 0,
    StoreOnly = 1,
    None = 2,
};

} // namespace zarno::prey
