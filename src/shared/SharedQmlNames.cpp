/*
 * Builds strings from the header's pattern and slot table; the result depends on the arguments
 * alone.
 */
#include "shared/SharedQmlNames.h"

namespace zarno::shared {

QString imageProviderUrl(const QString& ProviderId, const QString& ImageId)
{
    // Both values go in with one arg call, so a "%2" inside ProviderId is not taken for a
    // placeholder.
    return IMAGE_PROVIDER_URL_PATTERN.arg(ProviderId, ImageId);
}

QString inventorySlotImagePath(int Slot)
{
    // Uses find because operator[] is not available on a const map; slot 5 gives
    // "/images/inventory-right-hand.png".
    const auto Found = INVENTORY_SLOT_NAMES.find(Slot);
    if (Found == INVENTORY_SLOT_NAMES.end()) {
        return {};
    }
    return QStringLiteral("/images/inventory-%1.png").arg(Found->second);
}

} // namespace zarno::shared
