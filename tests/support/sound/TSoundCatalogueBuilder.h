#pragma once

#include "assetgen/TSoundCatalogueBuilder.h"

namespace testsupport {

// The sound tests build their catalogues with the same builder as the starter asset set.
using TSoundCatalogueBuilder = assetgen::TSoundCatalogueBuilder;

} // namespace testsupport
