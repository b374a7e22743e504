#pragma once

namespace zarno::creatures {

// A creature's sex as the protocol names it; there is no 0.
enum ECreatureSex : int {
    CREATURE_SEX_MALE = 1,
    CREATURE_SEX_FEMALE = 2,
};

} // namespace zarno::creatures
