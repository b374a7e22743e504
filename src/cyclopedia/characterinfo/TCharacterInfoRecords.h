#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>
#include <utility>
#include <vector>

namespace zarno::appearances {
class TAppearanceInstance;
}

namespace zarno::cyclopedia {

// The records of the cyclopedia's character information, as the character information storage keeps them.

struct TCharacterBaseInfo
{
    QString name;
    QString title;
    QString vocation;
    quint16 level = 0;
    quint16 outfitId = 0;
    quint8 headColor = 0;
    quint8 torsoColor = 0;
    quint8 legsColor = 0;
    quint8 detailColor = 0;
    bool firstAddOn = false;
    bool secondAddOn = false;
    bool isOwnCharacter = false;
};

struct TCharacterDeath
{
    // Seconds since the epoch.
    quint32 time = 0;
    QString cause;
};

struct TCharacterKill
{
    quint32 time = 0;
    QString description;
    // 0 justified, 1 unjustified, 2 guild war, 3 assisted, 4 arena.
    int status = 0;
};

// One object type (and tier) of the character's item summary with its amounts per place.
struct TItemInformation
{
    quint16 objectTypeId = 0;
    bool hasTier = false;
    quint8 tier = 0;
    QString name;
    // The loot value tier, 0 to 5.
    qint32 valueTier = 0;
    quint32 inventoryAmount = 0;
    quint32 depotAmount = 0;
    quint32 stashAmount = 0;
    quint32 inboxAmount = 0;
    quint32 storeInboxAmount = 0;
};

// One inspected object of the character's equipment, or the character itself.
struct TInspectedObject
{
    // The slot it is worn in; 99 without one.
    static constexpr int NoSlot = 99;

    QString name;
    int slot = NoSlot;
    std::vector<std::pair<QString, QString>> details;
    std::shared_ptr<zarno::appearances::TAppearanceInstance> appearance;
    // The count of a cumulative object above 1, else empty.
    QString amountText;
    std::vector<quint32> imbuementValues;
};

struct TAchievement
{
    quint16 achievementId = 0;
    // Seconds since the epoch.
    quint32 unlockTime = 0;
    bool isSecret = false;
    // Filled from the static achievement table for an achievement that is not secret.
    QString name;
    QString description;
    quint8 grade = 0;
};

// A name with a count: a store blessing or a hireling outfit of the store purchase summary.
struct TNameAndCount
{
    QString name;
    int count = 0;
};

// An object placed in a house, from the store purchase summary.
struct THouseItem
{
    quint16 appearanceTypeId = 0;
    QString name;
    int count = 0;
};

// One title a character can hold.
struct TCharacterTitle
{
    quint8 id = 0;
    QString name;
    QString description;
    bool isPermanent = false;
    bool isUnlocked = false;
};

} // namespace zarno::cyclopedia
