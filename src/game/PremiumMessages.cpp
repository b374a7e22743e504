/*
 * Builds the premium advertisements from a fixed table, translating each text while the map is
 * built. Messages already built keep their wording, so a change of language needs a new call.
 */
#include "game/PremiumMessages.h"

#include "game/TPremiumMessage.h"

namespace zarno::game {

std::map<quint8, std::shared_ptr<TPremiumMessage>> createPremiumMessages(int Context)
{
    std::map<quint8, std::shared_ptr<TPremiumMessage>> Messages;
    // Any other context is no error: the caller gets an empty map.
    if (Context != 1) {
        return Messages;
    }
    const struct
    {
        quint8 Feature;
        const char* pTextId;
        const char* pImageUrl;
    } Features[] = {
        { 0, "premium_feature_areas", "/images/premium/feature-areas.png" },
        { 1, "premium_feature_offline_training", "/images/premium/feature-offline-training.png" },
        { 2, "premium_feature_spells", "/images/premium/feature-spells.png" },
        { 3, "premium_feature_travel", "/images/premium/feature-travel.png" },
        { 5, "premium_feature_outfits", "/images/premium/feature-outfits.png" },
        { 6, "premium_feature_experience_boost", "/images/premium/feature-experience-boost.png" },
        { 32, "premium_feature_quick_loot", "/images/premium/feature-quick-loot.png" },
        { 34, "premium_feature_stash", "/images/premium/feature-stash.png" },
    };
    // The map is keyed by the identifier and not by the row: the fifth row is found under 5, and 4
    // has no entry.
    for (const auto& Feature : Features) {
        Messages[Feature.Feature]
            = std::make_shared<TPremiumMessage>(qtTrId(Feature.pTextId), QString::fromLatin1(Feature.pImageUrl));
    }
    return Messages;
}

} // namespace zarno::game
