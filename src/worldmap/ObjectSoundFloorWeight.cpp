/*
 * Stores one process-wide number; the last value set, taken as given, is returned until the next
 * call.
 */
#include "worldmap/ObjectSoundFloorWeight.h"

namespace zarno::worldmap {

namespace {

qint32 ObjectSoundFloorWeightValue = 1;

} // namespace

qint32 objectSoundFloorWeight()
{
    return ObjectSoundFloorWeightValue;
}

void setObjectSoundFloorWeight(qint32 Weight)
{
    ObjectSoundFloorWeightValue = Weight;
}

} // namespace zarno::worldmap
