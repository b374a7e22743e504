#pragma once

#include "cyclopedia/characterinfo/TCharacterInfoRecords.h"
#include "protobuf/ProtocolForward.h"

#include <QString>
#include <QtGlobal>

#include <vector>

namespace zarno::cyclopedia {

// A character's store purchase summary as the character page shows it.
class TStorePurchasesStorage
{
public:
    // Job texts are resolved here; a job the client does not know becomes an empty text at its place.
    explicit TStorePurchasesStorage(const zarno::protobuf::protocol::CharacterInfoStorePurchases& Record);

    quint32 remainingStoreXpBoost = 0;
    quint32 remainingDailyRewardXpBoost = 0;
    quint8 preySlots = 0;
    quint8 preyWildcards = 0;
    quint8 collectionTokens = 0;
    quint8 hirelings = 0;
    bool hasCharmExpansion = false;
    std::vector<QString> hirelingJobs;
    std::vector<TNameAndCount> hirelingOutfits;
    std::vector<TNameAndCount> storeBlessings;
    std::vector<THouseItem> houseItems;
};

} // namespace zarno::cyclopedia
