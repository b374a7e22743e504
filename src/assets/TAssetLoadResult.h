#pragma once

#include "assets/TAsset.h"

#include <memory>
#include <string>

namespace shared {
class TReadOnlyMemoryBlob;
}

namespace zarno::assets {

// One finished load: the blob on success, the error text on failure.
struct TAssetLoadResult
{
    TAsset asset;
    std::shared_ptr<::shared::TReadOnlyMemoryBlob> data;
    std::string errorText;
};

} // namespace zarno::assets
