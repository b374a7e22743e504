/*
 * Pairs the world type values with their translated names; the texts are looked up on each call,
 * so a list built after a language change carries the new ones.
 */
#include "highscores/HighscoresWorldTypes.h"

namespace zarno::highscores {

std::vector<TWorldTypeInfo> highscoresWorldTypeOptions()
{
    using T = zarno::qmlcomponents::TZarnoEnumsQmlType;
    return {
        { T::WorldTypeOpenPvP, qtTrId("highscores_world_pvp_open") },
        { T::WorldTypeOptionalPvp, qtTrId("highscores_world_pvp_optional") },
        { T::WorldTypeHardcorePvP, qtTrId("highscores_world_pvp_hardcore") },
        { T::WorldTypeRetroOpenPvP, qtTrId("highscores_world_pvp_retro_open") },
        { T::WorldTypeRetroHardcorePvP, qtTrId("highscores_world_pvp_retro_hardcore") },
    };
}

} // namespace zarno::highscores
