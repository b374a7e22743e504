/*
 * Turns a JSON array into a list of assets in the same order and offers each good entry to
 * handleEntry for further reading.
 */
#include "assets/TAssetCatalog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace zarno::assets {

TAssetCatalog::TAssetCatalog() = default;

TAssetCatalog::~TAssetCatalog() = default;

bool TAssetCatalog::loadFromJson(const QJsonDocument& Document)
{
    // A document that holds an object gives an empty array here and is refused below.
    const QJsonArray Elements = Document.array();
    if (Elements.isEmpty() || !Elements.first().isObject()) {
        return false;
    }
    valid = true;
    entries.reserve(entries.size() + static_cast<size_t>(Elements.size()));
    for (const QJsonValue& Element : Elements) {
        const QJsonObject Entry = Element.toObject();
        TAsset Asset;
        if (Asset.fromJson(Entry)) {
            handleEntry(Asset, Entry);
        }
        // Once false it stays false; the bad entry is stored all the same.
        valid = valid && Asset.valid;
        entries.push_back(Asset);
    }
    return valid;
}

void TAssetCatalog::handleEntry(const TAsset& Asset, const QJsonObject& Entry)
{
    Q_UNUSED(Asset)
    Q_UNUSED(Entry)
}

} // namespace zarno::assets
