#pragma once

namespace zarno::prey {

// Monster difficulties are 0 (harmless) to 5 (challenging); this one marks a race the difficulty table lacks.
constexpr int UnknownMonsterDifficulty = 6;

} // namespace zarno::prey
