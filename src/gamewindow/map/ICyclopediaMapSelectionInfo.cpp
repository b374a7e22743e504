/*
 * Gives the abstract selection info its virtual destructor, defined out of line.
 */
#include "gamewindow/map/ICyclopediaMapSelectionInfo.h"

namespace zarno::gamewindow {

ICyclopediaMapSelectionInfo::~ICyclopediaMapSelectionInfo() = default;

} // namespace zarno::gamewindow
