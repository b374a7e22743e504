#pragma once

#include "assets/TAssetCatalog.h"

namespace zarno::assets {

// "catalog-sound.json" of the sounds directory: the sound metadata and the sound files.
class TSoundCatalog : public TAssetCatalog
{
};

} // namespace zarno::assets
