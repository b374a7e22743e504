/*
 * Holds the single instance that loadAppearances fills and postprocessAppearances reads.
 */
#include "appearances/TSpecialMeaningAppearanceIds.h"

namespace zarno::appearances {

TSpecialMeaningAppearanceIds specialMeaningAppearanceIds;

} // namespace zarno::appearances
