/*
 * Copies the store purchase message into Qt values when constructed, with the hireling job numbers
 * already turned into translated texts. Nothing is computed later, so the object shows the state
 * and the language of the moment it was built.
 */
#include "cyclopedia/characterinfo/TStorePurchasesStorage.h"

#include "protobuf/payload_character_info.pb.h"

namespace zarno::cyclopedia {

namespace {

// qtTrId looks the text up at the time of the call, so after a language change the storage has to
// be built again to show the new texts.
QString storePurchasesHirelingJobText(int Job)
{
    switch (Job) {
    case 0:
        return qtTrId("charinfo_hireling_job_banker");
    case 1:
        return qtTrId("charinfo_hireling_job_trader");
    case 2:
        return qtTrId("charinfo_hireling_job_cook");
    case 3:
        return qtTrId("charinfo_hireling_job_steward");
    default:
        return QString();
    }
}

} // namespace

TStorePurchasesStorage::TStorePurchasesStorage(const zarno::protobuf::protocol::CharacterInfoStorePurchases& Record)
    : remainingStoreXpBoost(Record.remaining_store_xp_boost())
    , remainingDailyRewardXpBoost(Record.remaining_daily_reward_xp_boost())
    , preySlots(static_cast<quint8>(Record.prey_slots()))
    , preyWildcards(static_cast<quint8>(Record.prey_wildcards()))
    , collectionTokens(static_cast<quint8>(Record.collection_tokens()))
    , hirelings(static_cast<quint8>(Record.hirelings()))
    , hasCharmExpansion(Record.has_charm_expansion())
{
    // Each job adds exactly one text, so positions match the message: jobs 0, 7, 2 become the
    // banker text, an empty text and the cook text.
    for (const int Job : Record.hireling_jobs()) {
        hirelingJobs.push_back(storePurchasesHirelingJobText(Job));
    }
    for (const auto& Outfit : Record.hireling_outfits()) {
        hirelingOutfits.push_back({ QString::fromStdString(Outfit.name()), static_cast<int>(Outfit.count()) });
    }
    for (const auto& Blessing : Record.store_blessings()) {
        storeBlessings.push_back({ QString::fromStdString(Blessing.name()), static_cast<int>(Blessing.count()) });
    }
    for (const auto& Item : Record.house_items()) {
        // Filled by position: the braces must follow the member order of THouseItem.
        houseItems.push_back({ static_cast<quint16>(Item.appearance_type_id()), QString::fromStdString(Item.name()),
            static_cast<int>(Item.count()) });
    }
}

} // namespace zarno::cyclopedia
