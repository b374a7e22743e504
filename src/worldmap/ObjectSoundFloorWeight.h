#pragma once

#include <QtGlobal>

namespace zarno::worldmap {

// How much one floor of difference counts in the distance of a sounding object on the map, process-wide and read on
// the GUI thread by the map's object-sound counting: the sound settings built last set it, 1 before any.
qint32 objectSoundFloorWeight();
void setObjectSoundFloorWeight(qint32 Weight);

} // namespace zarno::worldmap
