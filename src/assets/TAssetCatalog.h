#pragma once

#include "assets/TAsset.h"

#include <vector>

class QJsonDocument;
class QJsonObject;

namespace zarno::assets {

// A catalogue file: a JSON array of entries, each naming one asset. One object per document read.
class TAssetCatalog
{
public:
    TAssetCatalog();
    virtual ~TAssetCatalog();

    // Reads every element even after a bad one; any bad entry, an empty array or a first element that is no
    // object leaves the catalogue invalid. Raises what handleEntry raises.
    bool loadFromJson(const QJsonDocument& Document);

    std::vector<TAsset> entries;
    bool valid = false;

protected:
    // Called for every entry that was read correctly.
    virtual void handleEntry(const TAsset& Asset, const QJsonObject& Entry);
};

} // namespace zarno::assets
