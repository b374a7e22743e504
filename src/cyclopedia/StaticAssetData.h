#pragma once

#include "cyclopedia/TStaticContentInformation.h"
#include "cyclopedia/map/TStaticMapData.h"

#include <memory>

namespace zarno::cyclopedia {

// The static data of the asset files, kept process-wide once the asset handler has read them; empty until then.
// Safe from any thread.
void setStaticContentInformation(TStaticContentInformation Information);
std::shared_ptr<const TStaticContentInformation> staticContentInformation();
void setStaticMapData(TStaticMapData MapData);
std::shared_ptr<const TStaticMapData> staticMapData();

} // namespace zarno::cyclopedia
