/*
 * Creates the premium messages, keyed by feature number, so iterating over the map visits them in
 * enum order.
 */
#include "player/premium/PremiumMessages.h"

#include "player/premium/EPremiumFeature.h"
#include "player/premium/TPremiumMessage.h"

namespace zarno::game {

std::map<quint8, std::shared_ptr<TPremiumMessage>> createPremiumMessages(bool LargeIcons)
{
    std::map<quint8, std::shared_ptr<TPremiumMessage>> Messages;
    for (quint8 Feature = 0; Feature <= LAST_PREMIUM_FEATURE; ++Feature) {
        // Key 14 is left out entirely, so find() fails there, while operator[] would insert a null
        // pointer.
        if (Feature != static_cast<quint8>(EPremiumFeature::RENEW_PREMIUM)) {
            Messages[Feature] = std::make_shared<TPremiumMessage>(Feature, LargeIcons);
        }
    }
    return Messages;
}

} // namespace zarno::game
