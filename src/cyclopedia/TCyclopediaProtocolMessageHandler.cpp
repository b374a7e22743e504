/*
 * Turns the server's cyclopedia messages into plain values for the analyser, monster, map,
 * character and house storages, and turns the client's wishes into outgoing records that leave
 * through send signals. Enum fields are read as raw numbers and mostly go through conversion
 * tables that can throw, so handlers tend to convert a whole message before they write to a
 * storage. Character pages need extra state: each request is queued, and the answer takes its
 * character from that queue. The storages are shared and keep the results; apart from the queue
 * and the house listener, the handler keeps no message data of its own.
 */
#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"

#include "appearances/ECreatureLookDirection.h"
#include "appearances/OutfitColors.h"
#include "appearances/TAppearanceType.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "cyclopedia/RaceTables.h"
#include "cyclopedia/THousesStorage.h"
#include "cyclopedia/TMonsterBonusEffectStorage.h"
#include "cyclopedia/TMonsterRaceStorage.h"
#include "cyclopedia/analysers/TAnalyserItemHistory.h"
#include "cyclopedia/analysers/TDamageInputStorage.h"
#include "cyclopedia/analysers/TDroppedLoot.h"
#include "cyclopedia/analysers/TGainWasteStorage.h"
#include "cyclopedia/analysers/THuntingSessionStorage.h"
#include "cyclopedia/analysers/TImpactStorage.h"
#include "cyclopedia/analysers/TItemPriceStorage.h"
#include "cyclopedia/analysers/TItemTrackingStorage.h"
#include "cyclopedia/analysers/TPartyHuntStorage.h"
#include "cyclopedia/analysers/TProgressStorage.h"
#include "cyclopedia/characterinfo/TCharacterInfoStorage.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/map/TCyclopediaMapStorage.h"
#include "enumconversion/InventorySlotConversion.h"
#include "enumconversion/TEnumConversionTable.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/gameclient_features_metatypes.h"
#include "protobuf/gameclient_objects_trade.pb.h"
#include "protobuf/gameclient_progression_metatypes.h"
#include "protobuf/gameserver_cyclopedia_rewards_metatypes.h"
#include "protobuf/gameserver_features_metatypes.h"
#include "protobuf/gameserver_player_chat_metatypes.h"
#include "protobuf/gameserver_session_metatypes.h"
#include "protobuf/payload_character_info.pb.h"
#include "protobuf/payload_cyclopedia.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "protobuf/payload_party_hunt.pb.h"
#include "protobuf/payload_social.pb.h"
#include "protobuf/payload_store.pb.h"
#include "protocol/ProtocolEnumConverters.h"
#include "shared/platform/IClockService.h"

#include <QDateTime>
#include <QUuid>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <tuple>

namespace zarno::cyclopedia {

namespace {

namespace protocol = zarno::protobuf::protocol;
using zarno::protocol::TEnumConversionTable;

// Unlock states, difficulties, rarities and loot rarity classes keep the server's numbers; every table refuses a
// value it does not hold.
const TEnumConversionTable& monsterUnlockStateTable()
{
    // Built on the first call and reused afterwards. The upper end matters: raceOfDetails fills
    // the bonus effect part only at state 4, so 4 has to be convertible.
    static const auto Table = TEnumConversionTable::identity(0, 4);
    return Table;
}

// Used for the details of a single race; the entries of a classification list get a fixed
// difficulty in raceOfClassification instead.
const TEnumConversionTable& monsterDifficultyTable()
{
    static const auto Table = TEnumConversionTable::identity(0, 5);
    return Table;
}

// Shared by raceOfClassification and raceOfDetails, so a race has the same rarity number in the
// list and on its own page.
const TEnumConversionTable& monsterRarityTable()
{
    static const auto Table = TEnumConversionTable::identity(0, 3);
    return Table;
}

// Rates a single loot entry, not the race that drops it; the race's own rarity goes through
// monsterRarityTable, which has a smaller range.
const TEnumConversionTable& lootRarityClassTable()
{
    static const auto Table = TEnumConversionTable::identity(0, 4);
    return Table;
}

const TEnumConversionTable& bonusEffectKindTable()
{
    static const auto Table = TEnumConversionTable::identity(0, 2);
    return Table;
}

// Outfits of creatures are made facing south.
constexpr auto CyclopediaOutfitDirection = zarno::creatures::ECreatureLookDirection::SOUTH;
// The most prices one update record carries. requestPartyHuntLootType cuts the market's types by
// it: 1000 types leave as 400, 400 and 200.
constexpr int PartyLootPricesPerMessage = 400;
// The one resource type handleResourceBalanceMessage acts on; balances of other types pass by
// without effect.
constexpr qint32 BonusPointsResource = 30;
// The loot type for which requestPartyHuntLootType sends this client's prices after the mode
// itself.
constexpr int MarketLootType = 1;

// One conversion for passages, raids and viewpoints, so that the same position on the wire gives
// the same map coordinate in each of them.
zarno::worldmap::TWorldMapCoordinate cyclopediaCoordinate(const protocol::Coordinate& Coordinate)
{
    return zarno::worldmap::TWorldMapCoordinate(
        static_cast<qint32>(Coordinate.x()), static_cast<qint32>(Coordinate.y()), static_cast<qint32>(Coordinate.z()));
}

// Seconds since 1970 from the clock service. The integer division drops the rest: 1700000000999 ms
// gives 1700000000 s.
qint64 currentEpochSeconds(const ::shared::IClockService& Clock)
{
    return Clock.currentDateTime().toMSecsSinceEpoch() / 1000;
}

} // namespace

// The parameters are moved into the members, which leaves them empty; code in the body has to use
// the members, as the connect call does with m_pItemPriceStorage.
TCyclopediaProtocolMessageHandler::TCyclopediaProtocolMessageHandler(
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pFactory,
    std::shared_ptr<::shared::IClockService> pClockService, std::shared_ptr<TItemTrackingStorage> pItemTrackingStorage,
    std::shared_ptr<TItemPriceStorage> pItemPriceStorage, std::shared_ptr<TGainWasteStorage> pGainWasteStorage,
    std::shared_ptr<TImpactStorage> pImpactStorage, std::shared_ptr<TDamageInputStorage> pDamageInputStorage,
    std::shared_ptr<TProgressStorage> pProgressStorage, std::shared_ptr<THuntingSessionStorage> pHuntingSessionStorage,
    std::shared_ptr<TPartyHuntStorage> pPartyHuntStorage, std::shared_ptr<TMonsterRaceStorage> pMonsterRaceStorage,
    std::shared_ptr<TMonsterBonusEffectStorage> pMonsterBonusEffectStorage,
    std::shared_ptr<TCyclopediaMapStorage> pCyclopediaMapStorage,
    std::shared_ptr<TCharacterInfoStorage> pCharacterInfoStorage, std::shared_ptr<THousesStorage> pHousesStorage,
    std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearancesManager)
    : m_pFactory(std::move(pFactory))
    , m_pClockService(std::move(pClockService))
    , m_pItemTrackingStorage(std::move(pItemTrackingStorage))
    , m_pItemPriceStorage(std::move(pItemPriceStorage))
    , m_pGainWasteStorage(std::move(pGainWasteStorage))
    , m_pImpactStorage(std::move(pImpactStorage))
    , m_pDamageInputStorage(std::move(pDamageInputStorage))
    , m_pProgressStorage(std::move(pProgressStorage))
    , m_pHuntingSessionStorage(std::move(pHuntingSessionStorage))
    , m_pPartyHuntStorage(std::move(pPartyHuntStorage))
    , m_pMonsterRaceStorage(std::move(pMonsterRaceStorage))
    , m_pMonsterBonusEffectStorage(std::move(pMonsterBonusEffectStorage))
    , m_pCyclopediaMapStorage(std::move(pCyclopediaMapStorage))
    , m_pCharacterInfoStorage(std::move(pCharacterInfoStorage))
    , m_pHousesStorage(std::move(pHousesStorage))
    , m_pAppearancesManager(std::move(pAppearancesManager))
{
    // Queued signal connections look argument types up by name at run time. The names are
    // registered fully qualified, and before this object can emit any signal that carries them.
    qRegisterMetaType<EHouseAction>("zarno::cyclopedia::EHouseAction");
    qRegisterMetaType<THouseID>("zarno::cyclopedia::THouseID");
    qRegisterMetaType<THouseActionErrorCode>("zarno::cyclopedia::THouseActionErrorCode");
    qRegisterMetaType<TMonsterRaceID>("zarno::cyclopedia::TMonsterRaceID");
    // Whenever the prices want refreshing, the server is asked for its market statistics.
    connect(m_pItemPriceStorage.get(), &TItemPriceStorage::requestMarketStatistics, this,
        &TCyclopediaProtocolMessageHandler::requestMarketStatistics);
}

TCyclopediaProtocolMessageHandler::~TCyclopediaProtocolMessageHandler() = default;

// --- Hunting analysers ---

void TCyclopediaProtocolMessageHandler::handleKillTrackingMessage(protocol::GameserverMessageKillTracking Message)
{
    // One kill becomes a list of drops that share name, outfit, time and identifier. A kill
    // without loot still hands over an empty list and is still counted for the hunting session.
    const QString Name = QString::fromStdString(Message.creature().name());
    // Made once per kill, outside the loop: all drops point to the same outfit instance instead of
    // each building its own.
    const std::shared_ptr<zarno::appearances::TAppearanceInstance> pOutfit
        = m_pFactory->createOutfitFromRecord(Message.creature().outfit(), CyclopediaOutfitDirection);
    const ::shared::TMilliseconds KillTime = m_pClockService->currentMilliseconds();
    // The drop keeps two times: these epoch seconds and the clock service's own milliseconds in
    // KillTime. An unsigned 32-bit count of seconds lasts until the year 2106.
    const auto KillSeconds = static_cast<quint32>(currentEpochSeconds(*m_pClockService));
    // Every drop of this kill carries one identifier.
    const QUuid KillId = QUuid::createUuid();
    std::vector<TDroppedLoot> Drops;
    // The number of drops is known beforehand, so the vector grows once however long the loot list
    // is.
    Drops.reserve(static_cast<std::size_t>(Message.loot_size()));
    for (const protocol::AppearanceInstance& Loot : Message.loot()) {
        const auto pObject = m_pFactory->createFromRecord(
            Loot, zarno::worldmap::TWorldMapCoordinate(), zarno::appearances::TAnimationInfo { KillTime });
        Drops.emplace_back(KillSeconds, Name, KillId, pObject, KillTime, pOutfit);
    }
    // Drops is empty after the move; anything that needs the loot has to come before this line.
    m_pItemTrackingStorage->addKillLoot(std::move(Drops));
    m_pHuntingSessionStorage->countKill(Name);
}

// Sorts an impact by its kind: healing and damage dealt go to the impact storage, damage taken
// goes to the damage input storage. Protobuf accessors can show a field's default when the number
// sent is not declared, which is why rawEnumValue gets the message and the field number besides
// the parsed value.
void TCyclopediaProtocolMessageHandler::handleImpactTrackingMessage(protocol::GameserverMessageImpactTracking Message)
{
    // Read as sent: an undeclared kind must be ignored, not taken for healing.
    switch (zarno::protobuf::protocol::rawEnumValue(
        Message, Message.has_impact_type(), Message.impact_type(), Message.kImpactTypeFieldNumber)) {
    case protocol::IMPACTMESSAGE_HEALING: {
        // The time of arrival on this client is what gets stored with the amount; nothing in the
        // handler reads a time from the message.
        const ::shared::TMilliseconds Now = m_pClockService->currentMilliseconds();
        m_pImpactStorage->addHealingDone(static_cast<quint64>(Message.amount()), Now);
        break;
    }
    case protocol::IMPACTMESSAGE_DAMAGE_DONE: {
        const ::shared::TMilliseconds Now = m_pClockService->currentMilliseconds();
        // The type is converted before the storage is called, so if the table refuses the number,
        // the impact is not recorded with a wrong type.
        const int DamageType = zarno::protocol::damageTypeTable().toInternal(zarno::protobuf::protocol::rawEnumValue(
            Message, Message.has_damage_type(), Message.damage_type(), Message.kDamageTypeFieldNumber));
        m_pImpactStorage->addDamageDealt(static_cast<quint64>(Message.amount()), DamageType, Now);
        break;
    }
    case protocol::IMPACTMESSAGE_DAMAGE_TAKEN: {
        const ::shared::TMilliseconds Now = m_pClockService->currentMilliseconds();
        const int DamageType = zarno::protocol::damageTypeTable().toInternal(zarno::protobuf::protocol::rawEnumValue(
            Message, Message.has_damage_type(), Message.damage_type(), Message.kDamageTypeFieldNumber));
        // Only damage taken carries a source name; the two other kinds are stored without one.
        m_pDamageInputStorage->addDamage(
            Message.amount(), DamageType, QString::fromStdString(Message.source_name()), Now);
        break;
    }
    default:
        break;
    }
}

// Collects the base prices in a fresh map and hands it over in one call, so the price storage
// never sees a half-read message. It is the counterpart of requestMarketStatistics.
void TCyclopediaProtocolMessageHandler::handleMarketStatisticsMessage(
    protocol::GameserverMessageMarketStatistics Message)
{
    TItemPriceStorage::TPriceMap Prices;
    for (const protocol::AverageMarketPrice& Price : Message.prices()) {
        // Prices of other variants of a type are not the type's own.
        if (Price.has_upgrade_tier() && Price.upgrade_tier() != 0) {
            // An entry with no tier and one with tier 0 both count as the type itself. With tier 0
            // at 50 gold and tier 2 at 9000 gold for one type, only the 50 gets into the map.
            continue;
        }
        // If a type comes twice with a base price, the later entry replaces the earlier one.
        Prices[static_cast<quint16>(Price.object_type_id())] = Price.price();
    }
    m_pItemPriceStorage->setMarketPrices(std::move(Prices));
}

void TCyclopediaProtocolMessageHandler::handleItemWastedMessage(protocol::GameserverMessageItemWasted Message)
{
    // The instance is built here from the type id alone, since this message is not read as a full
    // object record the way handleItemLootedMessage reads its own.
    const auto TypeId = static_cast<quint16>(Message.object_type_id());
    const zarno::appearances::TAppearanceType& Type
        = m_pFactory->appearanceType(zarno::appearances::EAppearanceKind::OBJECT, TypeId);
    std::shared_ptr<zarno::appearances::TAppearanceInstance> pInstance;
    // The type decides which factory call fits: cumulative types need a count, other objects are
    // created without one.
    if (Type.cumulative) {
        // A count of 1 because one message stands for one wasted item; ten used items of a stack
        // arrive as ten messages and ten history entries.
        pInstance = m_pFactory->createCumulativeObject(TypeId, 1, zarno::appearances::TAnimationInfo());
    } else {
        pInstance = m_pFactory->createObject(
            TypeId, zarno::worldmap::TWorldMapCoordinate(), zarno::appearances::TAnimationInfo());
    }
    m_pGainWasteStorage->addWastedItem(TAnalyserItemHistory(pInstance, QString()));
}

void TCyclopediaProtocolMessageHandler::handleItemLootedMessage(protocol::GameserverMessageItemLooted Message)
{
    // The loot counterpart of handleItemWastedMessage. The server's record describes the object,
    // and its name is stored with the history entry as the server wrote it.
    const ::shared::TMilliseconds Now = m_pClockService->currentMilliseconds();
    const auto pInstance = m_pFactory->createFromRecord(
        Message.object(), zarno::worldmap::TWorldMapCoordinate(), zarno::appearances::TAnimationInfo { Now });
    m_pGainWasteStorage->addLootedItem(TAnalyserItemHistory(pInstance, QString::fromStdString(Message.object_name())));
}

void TCyclopediaProtocolMessageHandler::handleXpChangedMessage(protocol::GameserverMessageXpChanged Message)
{
    // Base and actual experience are kept apart all the way into the storage, which can then show
    // either; the time is that of arrival.
    const ::shared::TMilliseconds Now = m_pClockService->currentMilliseconds();
    m_pProgressStorage->onExperienceGained(Message.base_experience(), Message.actual_experience(), Now);
}

// --- Bestiary and bonus effects ---

std::shared_ptr<zarno::appearances::TAppearanceInstance> TCyclopediaProtocolMessageHandler::createRaceDisplayInstance(
    TMonsterRaceID RaceID) const
{
    // Shared by the classification list, the race details and both loops of the bonus effect list,
    // so a race looks the same in each. An instance that is not an outfit, or an empty pointer,
    // makes the cast below yield null and is returned as it came.
    auto pInstance = createRaceAppearanceInstance(RaceID, *m_pFactory);
    // A race shown standing still: its outfit's movement is settled once.
    if (const auto pOutfit = std::dynamic_pointer_cast<zarno::appearances::TOutfitAppearanceInstance>(pInstance)) {
        pOutfit->setMovementProgress(1000, 0);
    }
    return pInstance;
}

// Makes a list entry from the short record. The unlock state decides how much the entry tells: an
// unknown race has a placeholder name and no loot info, a known one its real name and its rarity.
TMonsterRace TCyclopediaProtocolMessageHandler::raceOfClassification(
    const protocol::MonsterInClassification& Entry) const
{
    TMonsterRace Race;
    Race.raceId = static_cast<TMonsterRaceID>(Entry.race_id());
    // The table has already limited the number to the declared states, so the cast to the enum
    // cannot produce a value outside them.
    Race.unlockState = static_cast<EMonsterRaceUnlockState>(
        monsterUnlockStateTable().toInternal(zarno::protobuf::protocol::rawEnumValue(
            Entry, Entry.has_unlock_state(), Entry.unlock_state(), Entry.kUnlockStateFieldNumber)));
    if (Race.unlockState != EMonsterRaceUnlockState::Unknown) {
        Race.name = getRaceName(Race.raceId);
        // Created only in this branch; for an unknown race lootInfo stays null, so readers must
        // test the pointer before using it.
        Race.lootInfo = std::make_unique<TMonsterRaceLootInfo>();
        // Fixed for list entries. The difficulty the server states is read in raceOfDetails, when
        // the race itself is asked for.
        Race.lootInfo->difficulty = 1;
        Race.lootInfo->rarity = monsterRarityTable().toInternal(zarno::protobuf::protocol::rawEnumValue(
            Entry, Entry.has_rarity(), Entry.rarity(), Entry.kRarityFieldNumber));
    } else {
        Race.name = qtTrId("monsters_unknown_name");
    }
    // Set for unknown races as well, because the picture depends on the race id alone and not on
    // the unlock state.
    Race.appearance = createRaceDisplayInstance(Race.raceId);
    return Race;
}

// Builds the full page of one race in stages, each adding a part to those before it. At state 2,
// for example, loot and combat info are filled, while sensitivity and bonus effect info stay null.
// A null part therefore means the race is not unlocked that far.
TMonsterRace TCyclopediaProtocolMessageHandler::raceOfDetails(
    const protocol::GameserverMessageMonsterCyclopediaRace& Message) const
{
    TMonsterRace Race;
    Race.raceId = static_cast<TMonsterRaceID>(Message.race_id());
    // The message's name is the classification. The race's own name is looked up by its id further
    // down, and only when the race is known.
    Race.classification = QString::fromStdString(Message.name());
    const int UnlockState = monsterUnlockStateTable().toInternal(zarno::protobuf::protocol::rawEnumValue(
        Message, Message.has_unlock_state(), Message.unlock_state(), Message.kUnlockStateFieldNumber));
    Race.unlockState = static_cast<EMonsterRaceUnlockState>(UnlockState);
    // The same rule as in raceOfClassification, here on the plain number: state 0 hides the name
    // behind the translated placeholder.
    Race.name = UnlockState != 0 ? getRaceName(Race.raceId) : qtTrId("monsters_unknown_name");
    Race.totalKills = Message.total_kills();
    // Kept in 16 bits, so a threshold can be at most 65535; the total above keeps the width of its
    // own field.
    Race.details1Kills = static_cast<quint16>(Message.details1_kills());
    Race.details2Kills = static_cast<quint16>(Message.details2_kills());
    Race.details3Kills = static_cast<quint16>(Message.details3_kills());
    Race.appearance = createRaceDisplayInstance(Race.raceId);
    // First stage: difficulty, rarity and loot. The part is filled through a local pointer and
    // attached to the race once every entry has been converted.
    if (UnlockState >= 1) {
        auto pLoot = std::make_unique<TMonsterRaceLootInfo>();
        pLoot->difficulty = monsterDifficultyTable().toInternal(zarno::protobuf::protocol::rawEnumValue(
            Message, Message.has_difficulty(), Message.difficulty(), Message.kDifficultyFieldNumber));
        pLoot->rarity = monsterRarityTable().toInternal(zarno::protobuf::protocol::rawEnumValue(
            Message, Message.has_rarity(), Message.rarity(), Message.kRarityFieldNumber));
        for (const protocol::MonsterLoot& Loot : Message.loot()) {
            // One entry per loot record, in the server's order; nothing is merged or sorted here.
            TMonsterLoot Entry;
            Entry.appearanceTypeId = static_cast<quint16>(Loot.object_type_id());
            Entry.name = QString::fromStdString(Loot.name());
            // Field 3 is the rarity class, field 4 the loot kind.
            Entry.rarity = lootRarityClassTable().toInternal(zarno::protobuf::protocol::rawEnumValue(
                Loot, Loot.has_drop_count(), Loot.drop_count(), Loot.kDropCountFieldNumber));
            // The names cross here: the record's drop_count feeds rarity above and its rarity
            // feeds dropCount. Pairing the fields by name would swap the two values on the page. A
            // record without the field gets 0 and does not go near the table.
            Entry.dropCount = zarno::protobuf::protocol::hasEnumValue(Loot, Loot.has_rarity(), Loot.kRarityFieldNumber)
                ? zarno::protocol::monsterRaceValuesBTable().toInternal(zarno::protobuf::protocol::rawEnumValue(
                    Loot, Loot.has_rarity(), Loot.rarity(), Loot.kRarityFieldNumber))
                : 0;
            Entry.specialEventOnly = Loot.special_event_only();
            // Type id 0 stands for no object, so nothing is created for it. The entry still joins
            // the list with its name and rarity but has an empty appearance, which whoever draws
            // it must allow for.
            if (Entry.appearanceTypeId != 0) {
                Entry.appearance = m_pFactory->createObject(
                    Entry.appearanceTypeId, zarno::worldmap::TWorldMapCoordinate(), zarno::appearances::TAnimationInfo());
            }
            pLoot->loot.push_back(std::move(Entry));
        }
        Race.lootInfo = std::move(pLoot);
    }
    // Second stage: the fighting values. It is a separate test rather than an else branch, so that
    // a race at state 3 or 4 gets this part too.
    if (UnlockState >= 2) {
        auto pCombat = std::make_unique<TMonsterRaceCombatInfo>();
        pCombat->bonusPointsOnUnlock = static_cast<quint16>(Message.bonus_points_on_unlock());
        // The wire calls the field an attack range; its number is mapped by a table of its own and
        // stored as the attack type.
        pCombat->attackType
            = zarno::protocol::monsterRaceValuesATable().toInternal(zarno::protobuf::protocol::rawEnumValue(
                Message, Message.has_attack_range(), Message.attack_range(), Message.kAttackRangeFieldNumber));
        pCombat->castsSpells = Message.is_spellcaster();
        pCombat->hitpoints = Message.hitpoints();
        pCombat->experience = Message.experience();
        pCombat->speed = static_cast<quint16>(Message.speed());
        pCombat->armor = static_cast<quint16>(Message.armor());
        pCombat->mitigation = Message.mitigation();
        Race.combatInfo = std::move(pCombat);
    }
    // Third stage: resistances and places. Both lists belong to the same part, so they become
    // available together.
    if (UnlockState >= 3) {
        auto pResistances = std::make_unique<TMonsterRaceSensitivityInfo>();
        for (const protocol::CreatureResistance& Resistance : Message.sensitivities()) {
            // The damage types use the same table as the impact messages, so a resistance and a
            // hit of one element carry the same number inside the client. The value is signed.
            pResistances->sensitivities.push_back(
                { zarno::protocol::damageTypeTable().toInternal(zarno::protobuf::protocol::rawEnumValue(Resistance,
                      Resistance.has_damage_type(), Resistance.damage_type(), Resistance.kDamageTypeFieldNumber)),
                    static_cast<qint16>(Resistance.value()) });
        }
        for (const std::string& Location : Message.locations()) {
            pResistances->locations.push_back(QString::fromStdString(Location));
        }
        Race.sensitivityInfo = std::move(pResistances);
    }
    // Last stage. The state table ends at 4, so comparing for equality covers all races that have
    // got this far.
    if (UnlockState == 4) {
        auto pBonus = std::make_unique<TMonsterRaceBonusEffectInfo>();
        // Whether the record is present at all says whether an effect is assigned; no id serves as
        // a mark for none.
        pBonus->isAssigned = Message.has_bonus_effect();
        if (pBonus->isAssigned) {
            // Only the id is taken from the message. The effect itself is what the bonus effect
            // storage holds at this moment, which handleMonsterCyclopediaBonusEffectsMessage
            // fills.
            pBonus->bonusEffect
                = m_pMonsterBonusEffectStorage->getBonusEffect(static_cast<quint8>(Message.bonus_effect().id()));
        } else {
            // Read only when no effect is assigned; otherwise canAssign keeps its default.
            pBonus->canAssign = Message.bonus_effect_flag();
        }
        Race.bonusEffectInfo = std::move(pBonus);
    }
    return Race;
}

void TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaMessage(
    protocol::GameserverMessageMonsterCyclopedia Message)
{
    // One line per classification: its name, how many monsters it has and how many of them are
    // known. The server's order is kept.
    std::vector<TMonsterClassificationSummary> Summary;
    for (const protocol::MonsterClassification& Classification : Message.classifications()) {
        Summary.push_back({ QString::fromStdString(Classification.name()), Classification.total_monsters(),
            Classification.known_monsters() });
    }
    m_pMonsterRaceStorage->setMonsterClassificationSummary(std::move(Summary));
}

void TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaMonstersMessage(
    protocol::GameserverMessageMonsterCyclopediaMonsters Message)
{
    // All entries are converted before the storage is called. If one of them has a state or rarity
    // the tables refuse, the exception leaves the previous list in place.
    std::vector<TMonsterRace> Races;
    for (const protocol::MonsterInClassification& Entry : Message.monsters()) {
        Races.push_back(raceOfClassification(Entry));
    }
    // The list is filed under the name in the answer, not under the one last asked for, so answers
    // that arrive late still land in their own classification.
    m_pMonsterRaceStorage->setMonsterClassificationMonsters(
        QString::fromStdString(Message.classification_name()), std::move(Races));
}

void TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaRaceMessage(
    protocol::GameserverMessageMonsterCyclopediaRace Message)
{
    // raceOfDetails runs to its end before the storage is entered, so a refused enum value leaves
    // the stored details as they were.
    m_pMonsterRaceStorage->setMonsterRaceDetails(raceOfDetails(Message));
}

void TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaNewDetailsMessage(
    protocol::GameserverMessageMonsterCyclopediaNewDetails Message)
{
    // Passes the news on without storing anything; the details themselves come only when the race
    // is requested.
    Q_EMIT monsterCyclopediaNewDetailsForMonster(static_cast<TMonsterRaceID>(Message.race_id()));
}

void TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaBonusEffectsMessage(
    protocol::GameserverMessageMonsterCyclopediaBonusEffects Message)
{
    // Two lists are built side by side: the effects, and the races at the last unlock state. Races
    // that hold an effect come from the effects' assignments, the others from a list of their own.
    // With two assigned effects and five further races the second list has seven entries, the
    // assigned ones first.
    std::vector<TMonsterRace> Races;
    std::vector<TMonsterBonusEffect> Effects;
    for (const protocol::MonsterBonusEffectDetails& Details : Message.bonus_effects()) {
        TMonsterBonusEffect Effect;
        Effect.bonusEffectId = static_cast<quint8>(Details.id());
        Effect.name = QString::fromStdString(Details.name());
        Effect.description = QString::fromStdString(Details.description());
        // A kind the table refuses ends the handler here, before any storage has been written.
        Effect.kind = bonusEffectKindTable().toInternal(zarno::protobuf::protocol::rawEnumValue(
            Details, Details.has_type(), Details.type(), Details.kTypeFieldNumber));
        Effect.unlockPrice = static_cast<quint16>(Details.unlock_cost());
        Effect.unlocked = Details.unlocked();
        // An assignment is recorded twice: on the effect, with the race and the price for clearing
        // it, and as a race entry of its own. Without one, the effect's race id and clear price
        // keep their defaults.
        if (Details.has_assignment()) {
            Effect.assignedRaceId = static_cast<TMonsterRaceID>(Details.assignment().race_id());
            Effect.clearPrice = Details.assignment().gold_cost();
            TMonsterRace Race;
            Race.raceId = Effect.assignedRaceId;
            Race.appearance = createRaceDisplayInstance(Race.raceId);
            // Marks the race as taken. The races added by the second loop have no such part, which
            // is how the two groups can be told apart.
            Race.bonusEffectInfo = std::make_unique<TMonsterRaceBonusEffectInfo>();
            Race.bonusEffectInfo->isAssigned = true;
            Races.push_back(std::move(Race));
        }
        Effects.push_back(std::move(Effect));
    }
    // Races without an effect. They carry just the id and the picture; name, kills and loot are
    // not part of this message.
    for (const quint32 RaceID : Message.fully_unlocked_races()) {
        TMonsterRace Race;
        Race.raceId = static_cast<TMonsterRaceID>(RaceID);
        Race.appearance = createRaceDisplayInstance(Race.raceId);
        Races.push_back(std::move(Race));
    }
    // Up to here nothing has been stored. From here on races, effects, points and the number of
    // assignments left follow each other and together describe one state.
    m_pMonsterRaceStorage->setFullyUnlockedMonsterRaces(std::move(Races));
    m_pMonsterBonusEffectStorage->setBonusEffects(Effects);
    // The same value can also change on its own through handleResourceBalanceMessage; the later of
    // the two messages counts.
    m_pMonsterBonusEffectStorage->setBonusPoints(Message.bonus_points());
    // A field that was not sent means there is no limit. Passing 0 instead would read as no
    // assignments left.
    m_pMonsterBonusEffectStorage->setRemainingNumberOfAssignableBonusEffects(
        Message.has_remaining_assignable_bonus_effects()
            ? static_cast<quint8>(Message.remaining_assignable_bonus_effects())
            : TMonsterBonusEffectStorage::NoAssignmentLimit);
}

void TCyclopediaProtocolMessageHandler::handleResourceBalanceMessage(protocol::GameserverMessageResourceBalance Message)
{
    // Takes the signed amount, and updates the points without the effect list being sent again.
    if (Message.resource_type() == BonusPointsResource) {
        m_pMonsterBonusEffectStorage->setBonusPoints(Message.signed_amount());
    }
}

// --- Cyclopedia map ---

void TCyclopediaProtocolMessageHandler::handleCyclopediaMapMessage(protocol::GameserverMessageCyclopediaMapData Message)
{
    // At most one of area states, a raid change and an imminent raid per message.
    if (Message.has_area_unlock()) {
        // These three exclude each other. The parts further down are tested one by one, and a
        // single message can carry several of them next to one of these.
        handleAreaUnlock(Message.area_unlock());
    } else if (Message.has_raid()) {
        handleRaid(Message.raid());
    } else if (Message.has_imminent_raid()) {
        handleImminentRaid(Message.imminent_raid());
    }
    // The parts are applied in the order written. When a viewpoint's state is refused,
    // handleViewpoints throws, so the passages, monsters, donations and player area of the same
    // message are not applied, while an area part handled above stays.
    if (Message.has_viewpoints()) {
        handleViewpoints(Message.viewpoints());
    }
    // Each passage is added singly, with the subareas it leads to. The list of ids is rebuilt per
    // passage, so no ids carry over from one to the next.
    for (const protocol::CyclopediaMapDataPassage& Passage : Message.passages()) {
        std::vector<quint16> SubareaIds;
        for (const quint32 Id : Passage.reachable_subarea_ids()) {
            SubareaIds.push_back(static_cast<quint16>(Id));
        }
        m_pCyclopediaMapStorage->addPassage(cyclopediaCoordinate(Passage.position()), SubareaIds);
    }
    // Each record names its own subarea, so one message can update several of them.
    for (const protocol::CyclopediaMapDataSubAreaMonsters& SubareaMonsters : Message.subarea_monsters()) {
        handleSubareaMonsters(SubareaMonsters);
    }
    if (Message.has_monster_knowledge()) {
        // Knowledge of a single race, as 1 or 0. handleSubareaMonsters passes its known flag in
        // the same form, so both sources agree.
        m_pCyclopediaMapStorage->setRaceValue(static_cast<quint16>(Message.monster_knowledge().race_id()),
            Message.monster_knowledge().is_known() ? 1 : 0);
    }
    if (Message.has_area_donations()) {
        handleAreaDonations(Message.area_donations());
    }
    if (Message.has_player_area()) {
        m_pCyclopediaMapStorage->setPlayerArea(static_cast<quint16>(Message.player_area().area_id()));
    }
}

void TCyclopediaProtocolMessageHandler::handleAreaUnlock(const protocol::CyclopediaMapDataAreaUnlock& AreaUnlock)
{
    // Every state is converted before the storage changes.
    std::vector<TCyclopediaMapStorage::TAreaStateEntry> Areas;
    // Each area gives its id, its converted state and the explored fraction as sent.
    for (const protocol::CyclopediaMapUnlockedArea& Area : AreaUnlock.unlocked_areas()) {
        const qint32 State
            = zarno::protocol::cyclopediaMapAreaStateTable().toInternal(zarno::protobuf::protocol::rawEnumValue(
                Area, Area.has_explore_grade(), Area.explore_grade(), Area.kExploreGradeFieldNumber));
        Areas.push_back({ static_cast<quint16>(Area.area_id()), State, Area.explored_fraction() });
    }
    // The wire's completed subareas are the storage's explored ones; the unlockable ones follow in
    // a list of their own, because a subarea that can be unlocked is not yet explored.
    std::vector<quint16> Explored;
    for (const quint32 Id : AreaUnlock.completed_subarea_ids()) {
        Explored.push_back(static_cast<quint16>(Id));
    }
    std::vector<quint16> Unlockable;
    for (const quint32 Id : AreaUnlock.unlockable_subarea_ids()) {
        Unlockable.push_back(static_cast<quint16>(Id));
    }
    // The three lists go over in one call, so the storage can treat them as one state. Empty lists
    // are passed as well instead of being skipped.
    m_pCyclopediaMapStorage->setAreaData(Areas, Explored, Unlockable);
}

void TCyclopediaProtocolMessageHandler::handleRaid(const protocol::CyclopediaMapDataRaid& Raid)
{
    // The position is all that identifies a raid: it is removed by the same coordinate under which
    // it was added.
    const auto Coordinate = cyclopediaCoordinate(Raid.position());
    // As sent: an undeclared change is ignored, not taken for an added raid.
    const int Change = zarno::protobuf::protocol::rawEnumValue(
        Raid, Raid.has_raid_change(), Raid.raid_change(), Raid.kRaidChangeFieldNumber);
    if (Change == protocol::RAID_CHANGE_ADD) {
        m_pCyclopediaMapStorage->addActiveRaid(Coordinate);
    } else if (Change == protocol::RAID_CHANGE_REMOVE) {
        m_pCyclopediaMapStorage->removeActiveRaid(Coordinate);
    }
}

// Areas and subareas have separate numbers but share one parameter, so the flag has to say which
// kind of id is meant. A message with subarea 120 gives (120, true, stage); one with only area 7
// gives (7, false, stage).
void TCyclopediaProtocolMessageHandler::handleImminentRaid(const protocol::CyclopediaMapDataImminentRaid& ImminentRaid)
{
    const auto Stage = static_cast<quint8>(ImminentRaid.stage());
    // The subarea goes first: if both ids are there, the narrower place wins and the area is not
    // read.
    if (ImminentRaid.has_subarea_id()) {
        m_pCyclopediaMapStorage->setImminentRaidValue(static_cast<quint16>(ImminentRaid.subarea_id()), true, Stage);
    } else {
        m_pCyclopediaMapStorage->setImminentRaidValue(static_cast<quint16>(ImminentRaid.area_id()), false, Stage);
    }
}

void TCyclopediaProtocolMessageHandler::handleViewpoints(const protocol::CyclopediaMapDataViewpoints& Viewpoints)
{
    std::vector<TCyclopediaMapStorage::TViewpointEntry> Entries;
    // Doubles as the flag that something went wrong. It points to a string literal, so it stays
    // valid after the loop and the catch block have been left.
    const char* pFailure = nullptr;
    for (const protocol::CyclopediaMapDataViewpointFound& Viewpoint : Viewpoints.viewpoints()) {
        qint32 State = 0;
        // Caught inside the loop to put the error off, not to hide it. Of five viewpoints with a
        // refused third, the first two are collected, the other three dropped, and the error is
        // thrown after storing.
        try {
            State = zarno::protocol::cyclopediaMapViewpointStateTable().toInternal(
                zarno::protobuf::protocol::rawEnumValue(Viewpoint, Viewpoint.has_viewpoint_type(),
                    Viewpoint.viewpoint_type(), Viewpoint.kViewpointTypeFieldNumber));
        } catch (const std::runtime_error&) {
            pFailure = "unhandled enum value";
            // Leaves the loop rather than skipping one entry: viewpoints behind the refused one
            // are not stored even when their own state is fine.
            break;
        }
        Entries.push_back({ cyclopediaCoordinate(Viewpoint.position()), State });
    }
    // The viewpoints before a bad one are stored, as they would be one by one.
    m_pCyclopediaMapStorage->setViewpoints(
        static_cast<quint16>(Viewpoints.subarea_id()), static_cast<quint8>(Viewpoints.viewpoint_count()), Entries);
    // Thrown only now, when the collected viewpoints are in the storage, so the caller still
    // learns that the message was refused. The total count was stored as the server sent it.
    if (pFailure) {
        throw std::runtime_error(pFailure);
    }
}

void TCyclopediaProtocolMessageHandler::handleSubareaMonsters(
    const protocol::CyclopediaMapDataSubAreaMonsters& SubareaMonsters)
{
    // The known flag becomes 1 or 0 and the occurrence is passed on as sent. A subarea without
    // races still makes the call, with an empty list.
    std::vector<TCyclopediaMapStorage::TSubareaMonsterEntry> Monsters;
    for (const protocol::CyclopediaMapMonsterRace& Race : SubareaMonsters.monster_races()) {
        Monsters.push_back(
            { static_cast<quint16>(Race.race_id()), static_cast<quint8>(Race.is_known() ? 1 : 0), Race.occurrence() });
    }
    m_pCyclopediaMapStorage->setSubareaMonsters(static_cast<quint16>(SubareaMonsters.subarea_id()), Monsters);
}

void TCyclopediaProtocolMessageHandler::handleAreaDonations(const protocol::CyclopediaMapDataAreaDonations& Donations)
{
    // The threshold is a single value for all areas of the message, so it goes along beside the
    // list and not inside each entry.
    std::vector<TCyclopediaMapStorage::TAreaDonation> Entries;
    for (const protocol::CyclopediaMapAreaDonation& Donation : Donations.area_donations()) {
        Entries.push_back({ static_cast<quint16>(Donation.area_id()), static_cast<quint8>(Donation.value_2() ? 1 : 0),
            Donation.donated_amount() });
    }
    m_pCyclopediaMapStorage->setAreaDonations(Entries, Donations.donation_threshold());
}

// --- Character information ---

void TCyclopediaProtocolMessageHandler::handleCyclopediaCharacterInfoMessage(
    protocol::GameserverMessageCyclopediaCharacterInfo Message)
{
    // Kind and error as sent: an undeclared one is refused, not read as a character page without an error.
    const int RawError = zarno::protobuf::protocol::rawEnumValue(
        Message, Message.has_error(), Message.error(), Message.kErrorFieldNumber);
    // The raw number is kept even when the enum does not declare it. The queue lookup and the
    // error path below both use it, so they speak of the same kind of page.
    const auto RawDataType = static_cast<protocol::ECharacterinfoData>(zarno::protobuf::protocol::rawEnumValue(
        Message, Message.has_data_type(), Message.data_type(), Message.kDataTypeFieldNumber));
    // The answer names no character: it is the one of the request it answers, which the pages check.
    m_pCharacterInfoStorage->setAnsweringCharacter(takeCharacterOfAnswer(static_cast<int>(RawDataType)));
    // The request has already been taken off the queue at this point, so an answer with an error
    // uses up its request like any other. Otherwise the next page of this kind would be credited
    // to the character whose request failed.
    if (RawError != protocol::CHARACTERINFO_ERROR_NO_ERROR) {
        // Error and data type are both converted before the signal goes out, so listeners get the
        // client's own values and never a raw number.
        const auto Error
            = static_cast<ECharacterInfoErrorType>(zarno::protocol::characterInfoErrorTypeTable().toInternal(RawError));
        const auto DataType = zarno::protocol::fromProtobuf(RawDataType);
        // Emitted on the storage and not on this handler, so pages listen to one object for data
        // and errors alike.
        Q_EMIT m_pCharacterInfoStorage->errorReceived(DataType, Error);
        return;
    }
    storeCharacterInfo(Message);
}

void TCyclopediaProtocolMessageHandler::storeCharacterInfo(
    const protocol::GameserverMessageCyclopediaCharacterInfo& Message)
{
    // Exactly one page is stored per message, picked by its data type. The caller has already set
    // the answering character, which has to happen first because the pages check it.
    TCharacterInfoStorage& Storage = *m_pCharacterInfoStorage;
    switch (zarno::protobuf::protocol::rawEnumValue(
        Message, Message.has_data_type(), Message.data_type(), Message.kDataTypeFieldNumber)) {
    case protocol::CHARACTERINFO_DATA_CHARACTER: {
        const protocol::CharacterInfoBaseInformation& Base = Message.base_information();
        const protocol::Outfit& Outfit = Base.outfit();
        const protocol::OutfitColor& Colors = Outfit.colors();
        // The colours sent are normalised before they are stored, so the page works with values
        // that normalizeOutfitColors has passed.
        const auto Normalized = normalizeOutfitColors(Colors.head(), Colors.torso(), Colors.legs(), Colors.detail());
        TCharacterBaseInfo Info;
        Info.name = QString::fromStdString(Base.name());
        Info.title = QString::fromStdString(Base.title());
        Info.vocation = QString::fromStdString(Base.vocation());
        Info.level = static_cast<quint16>(Base.level());
        Info.outfitId = static_cast<quint16>(Outfit.outfit_id());
        // Copies the four colours in the order head, torso, legs, detail; both sides have to list
        // them in that order.
        std::tie(Info.headColor, Info.torsoColor, Info.legsColor, Info.detailColor)
            = std::tie(Normalized[0], Normalized[1], Normalized[2], Normalized[3]);
        // The add-ons share one number, a bit each: 1 is the first, 2 the second, 3 both. A value
        // of 2 therefore sets only secondAddOn.
        Info.firstAddOn = (Outfit.addons() & 1U) != 0;
        Info.secondAddOn = (Outfit.addons() & 2U) != 0;
        Info.isOwnCharacter = Base.is_own_character();
        Storage.setBaseInformation(std::move(Info));
        break;
    }
    case protocol::CHARACTERINFO_DATA_GENERALSTATS:
        // The message is only borrowed here and ends with the handler, so the storage gets a copy
        // that it owns. The combat statistics are handled the same way.
        Storage.setGeneralStatistics(
            std::make_unique<protocol::CharacterInfoGeneralStatistics>(Message.general_statistics()));
        break;
    case protocol::CHARACTERINFO_DATA_COMBATSTATS:
        Storage.setCombatStatistics(
            std::make_unique<protocol::CharacterInfoCombatStatistics>(Message.combat_statistics()));
        break;
    case protocol::CHARACTERINFO_DATA_DEATHS: {
        std::vector<TCharacterDeath> Deaths;
        for (const protocol::CharacterInfoDeath& Death : Message.deaths()) {
            Deaths.push_back({ Death.time(), QString::fromStdString(Death.description()) });
        }
        // Deaths come a page at a time. Page number and page count go along with the entries,
        // matching the page asked for in requestCyclopediaCharacterInfo.
        Storage.setRecentDeaths(
            std::move(Deaths), static_cast<int>(Message.current_page()), static_cast<int>(Message.page_count()));
        break;
    }
    case protocol::CHARACTERINFO_DATA_KILLS: {
        std::vector<TCharacterKill> Kills;
        for (const protocol::CharacterInfoKill& Kill : Message.kills()) {
            const int Status = zarno::protobuf::protocol::rawEnumValue(
                Kill, Kill.has_unjustified_status(), Kill.unjustified_status(), Kill.kUnjustifiedStatusFieldNumber);
            // This status has no conversion table, so its range 0 to 4 is checked by hand. One
            // value outside it discards the whole page, since the kills are stored only after the
            // loop. The exception is a logic_error, which a catch for std::runtime_error does not
            // see.
            if (Status < 0 || Status > 4) {
                throw std::invalid_argument("Invalid enum value");
            }
            Kills.push_back({ Kill.time(), QString::fromStdString(Kill.description()), Status });
        }
        Storage.setRecentPvpKills(
            std::move(Kills), static_cast<int>(Message.current_page()), static_cast<int>(Message.page_count()));
        break;
    }
    case protocol::CHARACTERINFO_DATA_ACHIEVEMENTS:
        // Achievements and the item summary need more than a copy, so each has a method of its
        // own; the pages after them are passed on as received.
        storeAchievements(Message.achievements());
        break;
    case protocol::CHARACTERINFO_DATA_ITEMS:
        storeItemSummary(Message.item_list());
        break;
    case protocol::CHARACTERINFO_DATA_OUTFITSMOUNTSSUMMONS:
        Storage.setOutfitsMountsSummonSkins(Message.outfits_mounts_summon_skins());
        break;
    case protocol::CHARACTERINFO_DATA_STORE_PURCHASES:
        Storage.setStorePurchases(Message.store_purchases());
        break;
    case protocol::CHARACTERINFO_DATA_INSPECT_CHARACTER:
        storeInspection(Message);
        break;
    case protocol::CHARACTERINFO_DATA_ACCOUNTINFOS:
        Storage.setAccountInfos(Message.account_infos());
        break;
    case protocol::CHARACTERINFO_DATA_TITLES:
        Storage.setCharacterTitles(Message.titles());
        break;
    default:
        // The skill wheel's category is answered to the skill wheel.
        break;
    }
}

void TCyclopediaProtocolMessageHandler::storeAchievements(const protocol::CharacterInfoAchievements& Achievements)
{
    // Writes straight into the achievement storage while it reads the message, unlike the pages
    // that are collected first. That is why setAchievementsComplete has to stay behind the loop:
    // it marks the end of the data.
    TAchievementStorage& Storage = *m_pCharacterInfoStorage->achievementStorage();
    Storage.achievementPoints = static_cast<quint16>(Achievements.achievement_points());
    Storage.totalSecretAchievements = static_cast<quint16>(Achievements.total_secret_achievements());
    for (const protocol::AchievementData& Data : Achievements.achievements()) {
        TAchievement Achievement;
        Achievement.achievementId = static_cast<quint16>(Data.achievement_id());
        Achievement.unlockTime = Data.unlock_time();
        Achievement.isSecret = Data.is_secret();
        // Name, description and grade are read from the message only for secret achievements. For
        // the others the entry holds just the id, the unlock time and the flag, and its texts stay
        // empty here.
        if (Achievement.isSecret) {
            Achievement.name = QString::fromStdString(Data.name());
            Achievement.description = QString::fromStdString(Data.description());
            Achievement.grade = static_cast<quint8>(Data.grade());
        }
        Storage.addAchievement(std::move(Achievement));
    }
    m_pCharacterInfoStorage->setAchievementsComplete();
}

void TCyclopediaProtocolMessageHandler::storeItemSummary(const protocol::CharacterInfoItemList& Items)
{
    // Merges five lists of belongings into one entry per object type and tier, with one amount for
    // each place. Five pieces of a type in the inventory and twenty in the depot give a single
    // entry with inventoryAmount 5 and depotAmount 20.
    std::vector<TItemInformation> Summary;
    const auto MergeList
        = [this, &Summary](const google::protobuf::RepeatedPtrField<protocol::CharacterInfoItemDetail>& Details,
              quint32 TItemInformation::*Amount) {
              // Runs once per list; the member pointer Amount picks the column that this list adds
              // to, so one loop serves all five places.
              for (const protocol::CharacterInfoItemDetail& Detail : Details) {
                  const auto TypeId = static_cast<quint16>(Detail.appearance_type_id());
                  const bool HasTier = Detail.has_upgrade_tier();
                  const auto Tier = static_cast<quint8>(Detail.upgrade_tier());
                  // Sorted by type, then tier; a missing tier sorts as 0.
                  const auto Position = std::lower_bound(Summary.begin(), Summary.end(), std::make_pair(TypeId, Tier),
                      [](const TItemInformation& Entry, const std::pair<quint16, quint8>& Key) {
                          // Compares type first and tier second. The insertion below has to keep
                          // exactly this order, because a binary search works on sorted data only.
                          return std::make_pair(Entry.objectTypeId, Entry.tier) < Key;
                      });
                  auto Found = Position;
                  // An entry without a tier and one with tier 0 have the same sort key but are
                  // different items. They stand next to each other, and this loop steps over the
                  // one whose flag does not match.
                  while (Found != Summary.end() && Found->objectTypeId == TypeId && Found->tier == Tier
                      && Found->hasTier != HasTier) {
                      ++Found;
                  }
                  // Type and tier are tested again, because the loop also stops at the end of the
                  // vector or at the next key. A match adds to its column, so a type listed twice
                  // in one place is summed.
                  if (Found != Summary.end() && Found->objectTypeId == TypeId && Found->tier == Tier) {
                      (*Found).*Amount += Detail.amount();
                      continue;
                  }
                  TItemInformation Entry;
                  Entry.objectTypeId = TypeId;
                  Entry.hasTier = HasTier;
                  Entry.tier = Tier;
                  // Name and value tier depend on the type alone, so they are looked up once, when
                  // the entry is made, and not again for later lists.
                  Entry.name = m_pFactory->appearanceType(zarno::appearances::EAppearanceKind::OBJECT, TypeId).name;
                  Entry.valueTier = m_pItemPriceStorage->getLootValueTier(TypeId);
                  Entry.*Amount = Detail.amount();
                  // Found is either the first entry with a greater key or the place behind the
                  // twin with the other tier flag, so the vector stays sorted. Inserting
                  // invalidates iterators; the next round searches afresh.
                  Summary.insert(Found, std::move(Entry));
              }
          };
    // The order of these calls does not change any amount, since each one writes a column of its
    // own.
    MergeList(Items.inventory_items(), &TItemInformation::inventoryAmount);
    MergeList(Items.stash_items(), &TItemInformation::stashAmount);
    MergeList(Items.depot_items(), &TItemInformation::depotAmount);
    MergeList(Items.inbox_items(), &TItemInformation::inboxAmount);
    MergeList(Items.store_inbox_items(), &TItemInformation::storeInboxAmount);
    m_pCharacterInfoStorage->setItemSummary(std::move(Summary));
}

void TCyclopediaProtocolMessageHandler::storeInspection(
    const protocol::GameserverMessageCyclopediaCharacterInfo& Message)
{
    // Makes one entry per inspected thing, either a worn object or the character's outfit, each
    // with its slot, picture, amount and describing details.
    std::vector<TInspectedObject> Objects;
    for (const protocol::InspectObjectInformation& Information : Message.inspect_objects()) {
        TInspectedObject Object;
        // Presence is tested before converting: a record without a position gets NoSlot, where the
        // field's default would have put it into a real slot.
        Object.slot = zarno::protobuf::protocol::hasEnumValue(
                          Information, Information.has_inventory_position(), Information.kInventoryPositionFieldNumber)
            ? static_cast<int>(zarno::protocol::convertInventorySlot(
                zarno::protobuf::protocol::rawEnumValue(Information, Information.has_inventory_position(),
                    Information.inventory_position(), Information.kInventoryPositionFieldNumber)))
            : TInspectedObject::NoSlot;
        // An object with id 0 counts as none, and the outfit is tried next. If there is neither,
        // the appearance stays empty but the entry with its name and details is kept.
        if (Information.has_object() && Information.object().id() != 0) {
            Object.appearance
                = m_pFactory->createFromRecord(Information.object(), zarno::worldmap::TWorldMapCoordinate(),
                    zarno::appearances::TAnimationInfo { m_pClockService->currentMilliseconds() });
        } else if (Information.has_outfit()) {
            Object.appearance = m_pFactory->createOutfitFromRecord(Information.outfit(), CyclopediaOutfitDirection);
        }
        // Outfits, single objects and an empty appearance all fail this cast and get no amount
        // text.
        if (const auto pCumulative
            = std::dynamic_pointer_cast<zarno::appearances::TCumulativeObjectAppearanceInstance>(Object.appearance)) {
            // A stack of 25 shows 25, a single piece shows nothing.
            if (pCumulative->count() > 1) {
                Object.amountText = QString::number(pCumulative->count());
            }
        }
        // A list of pairs rather than a map: the details keep the server's order, and a key may
        // occur more than once.
        for (const protocol::KeyValuePair& Detail : Information.details()) {
            Object.details.emplace_back(QString::fromStdString(Detail.key()), QString::fromStdString(Detail.value()));
        }
        Object.name = QString::fromStdString(Information.name());
        // Copied into the entry's own container, because the message does not outlive the handler.
        Object.imbuementValues.assign(Information.imbuement_icon_ids().begin(), Information.imbuement_icon_ids().end());
        Objects.push_back(std::move(Object));
    }
    m_pCharacterInfoStorage->setInspection(Objects);
}

void TCyclopediaProtocolMessageHandler::handleDeadMessage(protocol::GameserverMessageDead /*Message*/)
{
    // The content of the message plays no part; that it arrived is enough to ask for the dialog to
    // be closed.
    Q_EMIT requestCloseCyclopediaDialog();
}

// --- Houses ---

void TCyclopediaProtocolMessageHandler::handleCyclopediaStaticHouseDataMessage(
    protocol::GameserverMessageCyclopediaStaticHouseData Message)
{
    // Values and limits concern the character as a whole, while the two loops below mark single
    // houses by their id.
    m_pHousesStorage->setCharacterHousesInfo(Message.character_house_value(),
        static_cast<quint8>(Message.character_house_flag_1()), static_cast<quint8>(Message.character_house_flag_2()),
        static_cast<quint8>(Message.character_house_flag_3()));
    m_pHousesStorage->setHousesLimits(static_cast<quint8>(Message.house_limit_1()),
        static_cast<quint8>(Message.house_limit_2()), static_cast<quint8>(Message.house_limit_3()));
    // The mark says which of the two lists a house came from. For an id in both lists, the call
    // with mark 1 is the later one.
    for (const quint32 HouseID : Message.house_ids_marked_0()) {
        m_pHousesStorage->setHouseStaticListMark(HouseID, 0);
    }
    for (const quint32 HouseID : Message.house_ids_marked_1()) {
        m_pHousesStorage->setHouseStaticListMark(HouseID, 1);
    }
    // The listener is optional. It is told last, so that it indexes the houses with their limits
    // and marks already in the storage.
    if (m_pStaticHouseDataListener) {
        m_pStaticHouseDataListener->indexHouses(m_pHousesStorage);
    }
}

void TCyclopediaProtocolMessageHandler::handleCyclopediaCurrentHouseDataMessage(
    protocol::GameserverMessageCyclopediaCurrentHouseData Message)
{
    // Returns before an update is opened, so a message without houses does not touch the storage
    // at all.
    if (Message.houses_size() == 0) {
        return;
    }
    // Brackets the single changes below, letting the storage see them as one update. Each begin
    // needs its end, so a new early exit in between would have to close it too.
    m_pHousesStorage->beginHouseUpdate();
    for (const protocol::HouseData& House : Message.houses()) {
        storeCurrentHouse(House);
    }
    m_pHousesStorage->endHouseUpdate();
}

void TCyclopediaProtocolMessageHandler::storeCurrentHouse(const protocol::HouseData& House)
{
    // Sets the rentable flag first and then the one state the house is in. Values that make sense
    // only for some states are worked out beforehand and are neutral for the rest.
    const THouseID HouseID = House.house_id();
    m_pHousesStorage->setHouseRentable(HouseID, House.available());
    // As sent: a state the record lacks changes nothing beyond the flag, instead of reading as an auction.
    const int State
        = zarno::protobuf::protocol::rawEnumValue(House, House.has_state(), House.state(), House.kStateFieldNumber);
    // A house with a pending transfer or move-out still has its renter, so these two states count
    // as rented as well.
    const bool Rented
        = State == HouseStateRented || State == HouseStateTransferPending || State == HouseStateMoveOutPending;
    const QString RenterName = Rented ? QString::fromStdString(House.renter_name()) : QString();
    const quint32 PaidUntil = Rented ? House.paid_until() : 0;
    const bool IsOwnHouse = Rented && House.is_own_house();
    // The reasons against moving out or transferring matter only to the owner. For a house rented
    // by somebody else, a reason of 3 in the record is passed on as 0.
    const auto MoveOutError = static_cast<quint8>(IsOwnHouse ? House.disable_move_out_reason() : 0);
    const auto TransferError = static_cast<quint8>(IsOwnHouse ? House.disable_transfer_reason() : 0);
    switch (State) {
    case HouseStateAuctioned: {
        // An empty bidder name means nobody has bid: the highest bid is then passed as 0 whatever
        // the record says. The player's own limit is likewise taken only when own_limit_set says
        // there is one.
        const QString Bidder = QString::fromStdString(House.highest_bidder_name());
        m_pHousesStorage->setHouseAuctioned(HouseID, Bidder, House.own_limit_set(),
            static_cast<quint8>(House.disable_bid_reason()), House.auction_end(),
            Bidder.isEmpty() ? 0 : static_cast<qint64>(House.highest_bid()),
            House.own_limit_set() ? static_cast<qint64>(House.own_bid_limit()) : 0);
        break;
    }
    case HouseStateUnoccupied:
        m_pHousesStorage->setHouseUnoccupied(HouseID);
        break;
    case HouseStateRented:
        m_pHousesStorage->setHouseRented(HouseID, RenterName, PaidUntil, IsOwnHouse, MoveOutError, TransferError);
        break;
    case HouseStateTransferPending:
        // The rented state goes in first and the transfer on top of it, so renter and paid-until
        // date are known while the transfer is pending. The order matters, since the first call on
        // its own describes a plainly rented house.
        m_pHousesStorage->setHouseRented(HouseID, RenterName, PaidUntil, IsOwnHouse, MoveOutError, TransferError);
        m_pHousesStorage->setHouseTransferPending(HouseID, House.transfer_timestamp(),
            QString::fromStdString(House.new_owner_name()), House.new_owner_accepted(),
            static_cast<qint64>(House.transfer_price()), House.offered_to_me(),
            static_cast<quint8>(House.disable_accept_transfer_reason()),
            static_cast<quint8>(House.disable_reject_transfer_reason()),
            static_cast<quint8>(House.disable_cancel_transfer_reason()));
        break;
    case HouseStateMoveOutPending:
        // Built up as for a pending transfer: the rented state first, then the move-out with its
        // date.
        m_pHousesStorage->setHouseRented(HouseID, RenterName, PaidUntil, IsOwnHouse, MoveOutError, TransferError);
        m_pHousesStorage->setHouseMoveOutPending(
            HouseID, House.move_out_timestamp(), static_cast<quint8>(House.disable_cancel_move_out_reason()));
        break;
    default:
        break;
    }
}

void TCyclopediaProtocolMessageHandler::handleCyclopediaHouseActionResulMessage(
    protocol::GameserverMessageCyclopediaHouseActionResult Message)
{
    // Reports the result to the dialog and leaves the house storage alone; a changed house is
    // stored through handleCyclopediaCurrentHouseDataMessage.
    Q_EMIT requestHouseActionResultDialog(Message.house_id(), static_cast<EHouseAction>(Message.action()),
        static_cast<THouseActionErrorCode>(Message.error_code()), Message.has_been_outbidden());
}

// --- Party hunt ---

void TCyclopediaProtocolMessageHandler::handlePartyHuntAnalyserMessage(
    protocol::GameserverMessagePartyHuntAnalyser Message)
{
    // The message tells how long the session has lasted, so its start is counted back from now:
    // 1700003600 less 3600 seconds gives 1700000000. The subtraction is done in signed 64 bits and
    // narrowed afterwards.
    const qint64 SessionStart = currentEpochSeconds(*m_pClockService) - static_cast<qint64>(Message.session_seconds());
    m_pPartyHuntStorage->setSessionStart(static_cast<quint32>(SessionStart));
    // As sent: an undeclared price type is ignored like any other, not read as market prices.
    const int LootType = zarno::protobuf::protocol::rawEnumValue(
        Message, Message.has_loot_price_type(), Message.loot_price_type(), Message.kLootPriceTypeFieldNumber);
    // Only the two known loot types are stored; with any other number the earlier setting stays,
    // and the rest of the message is still handled.
    if (LootType == 0 || LootType == 1) {
        m_pPartyHuntStorage->setLootType(LootType);
    }
    m_pPartyHuntStorage->setPartyLeaderId(Message.leader_id());
    std::vector<TPartyHuntMember> Members;
    for (const protocol::PartyMemberStats& Stats : Message.member_stats()) {
        // The name is left empty here, as names come in a list of their own that is keyed by
        // character id.
        Members.push_back({ Stats.character_id(), QString(), Stats.is_in_party(), Stats.gain(), Stats.waste(), 0,
            Stats.damage(), Stats.healing() });
    }
    TPartyHuntStorage::TMemberNames Names;
    for (const protocol::PartyMemberName& Name : Message.member_names()) {
        // The first name of an id stays.
        if (!Names.contains(Name.character_id())) {
            // Inserting into a Qt map replaces the value of a key that is already there, so the
            // test above is what keeps the first name.
            Names.insert(Name.character_id(), QString::fromStdString(Name.name()));
        }
    }
    // Members and names go over together, so the storage can match them by id in a single step.
    m_pPartyHuntStorage->setPartyHuntData(std::move(Members), Names);
}

// --- Requests ---

void TCyclopediaProtocolMessageHandler::setStaticHouseDataListener(
    std::shared_ptr<TCyclopediaMapStaticDataStorage> pListener)
{
    // Replaces the earlier listener; an empty pointer ends the notification. The handler shares
    // ownership, so the listener lives at least as long as it is set here.
    m_pStaticHouseDataListener = std::move(pListener);
}

void TCyclopediaProtocolMessageHandler::requestInspectObjectType(quint16 ObjectTypeId)
{
    protocol::GameclientMessageInspectObject Message;
    // The location tells the server that the request is about a type and not about an object lying
    // somewhere, so the type id is all that is filled in.
    Message.set_location(protocol::LOCATION_IDENTIFIER_ITEMINFO);
    Message.mutable_object()->set_type_id(ObjectTypeId);
    Q_EMIT sendInspectObject(Message);
}

void TCyclopediaProtocolMessageHandler::requestMarketStatistics()
{
    // Also called through the price storage's signal, connected in the constructor. The record has
    // no content; its type alone is the request.
    Q_EMIT sendMarketStatistics(protocol::GameclientMessageMarketStatistics());
}

void TCyclopediaProtocolMessageHandler::requestMonsterCyclopedia()
{
    Q_EMIT sendOpenMonsterCyclopedia(protocol::GameclientMessageOpenMonsterCyclopedia());
}

// Asks for all monsters of one classification. The search type has to match the field that is
// filled: this one goes with the name, the overload below with a list of ids.
void TCyclopediaProtocolMessageHandler::requestMonsterCyclopediaMonsters(const QString& ClassificationName)
{
    protocol::GameclientMessageOpenMonsterCyclopediaMonsters Message;
    Message.set_search_type(protocol::MONSTER_SEARCH_CLASSIFICATION);
    Message.set_classification(ClassificationName.toStdString());
    Q_EMIT sendOpenMonsterCyclopediaMonsters(Message);
}

void TCyclopediaProtocolMessageHandler::requestMonsterCyclopediaMonsters(const std::vector<TMonsterRaceID>& RaceIDs)
{
    protocol::GameclientMessageOpenMonsterCyclopediaMonsters Message;
    Message.set_search_type(protocol::MONSTER_SEARCH_RACEID);
    // The ids are sent in the order given and without removing duplicates; an empty vector still
    // sends a request.
    for (const TMonsterRaceID RaceID : RaceIDs) {
        Message.add_race_ids(RaceID);
    }
    Q_EMIT sendOpenMonsterCyclopediaMonsters(Message);
}

void TCyclopediaProtocolMessageHandler::requestMonsterCyclopediaRace(TMonsterRaceID RaceID)
{
    protocol::GameclientMessageOpenMonsterCyclopediaRace Message;
    Message.set_race_id(RaceID);
    Q_EMIT sendOpenMonsterCyclopediaRace(Message);
}

// Unlocking, assigning and unassigning share one record and differ in the action. None of them
// changes the bonus effect storage; new values come from the server's messages.
void TCyclopediaProtocolMessageHandler::requestUnlockMonsterBonusEffect(quint8 BonusEffect)
{
    protocol::GameclientMessageMonsterBonusEffectAction Message;
    Message.set_bonus_effect_id(BonusEffect);
    Message.set_action(protocol::BONUS_EFFECT_ACTION_UNLOCK);
    Q_EMIT sendMonsterBonusEffectAction(Message);
}

void TCyclopediaProtocolMessageHandler::requestAssignMonsterBonusEffect(quint8 BonusEffect, TMonsterRaceID RaceID)
{
    protocol::GameclientMessageMonsterBonusEffectAction Message;
    Message.set_bonus_effect_id(BonusEffect);
    Message.set_action(protocol::BONUS_EFFECT_ACTION_ASSIGN);
    // Only assigning names a race. Unassigning needs the effect alone, since the assignment
    // already ties it to its race.
    Message.set_race_id(RaceID);
    Q_EMIT sendMonsterBonusEffectAction(Message);
}

void TCyclopediaProtocolMessageHandler::requestUnassignMonsterBonusEffect(quint8 BonusEffect)
{
    protocol::GameclientMessageMonsterBonusEffectAction Message;
    Message.set_bonus_effect_id(BonusEffect);
    Message.set_action(protocol::BONUS_EFFECT_ACTION_UNASSIGN);
    Q_EMIT sendMonsterBonusEffectAction(Message);
}

void TCyclopediaProtocolMessageHandler::requestStartExploring(quint16 SubareaId)
{
    protocol::GameclientMessageCyclopediaMapAction Message;
    // The field is named for an area, but the id that goes in is that of the subarea to explore.
    Message.set_reset_area_id(SubareaId);
    Q_EMIT sendCyclopediaMapAction(Message);
}

void TCyclopediaProtocolMessageHandler::requestDonateMoneyForArea(quint16 AreaId, quint64 Amount)
{
    protocol::GameclientMessageCyclopediaMapAction Message;
    // The same record type as in requestStartExploring; which fields are filled tells the two
    // wishes apart, so the reset field stays unset here.
    Message.set_donation_area_id(AreaId);
    Message.set_donation_amount(Amount);
    Q_EMIT sendCyclopediaMapAction(Message);
}

// The paged request, needed for lists such as deaths and kills. The overload with two arguments
// leaves the page fields unset.
void TCyclopediaProtocolMessageHandler::requestCyclopediaCharacterInfo(
    quint32 CharacterId, ECharacterInfoDataType DataType, quint32 EntriesPerPage, quint32 Page)
{
    protocol::GameclientMessageOpenCyclopediaCharacterInfo Message;
    Message.set_character_id(CharacterId);
    Message.set_data_type(zarno::protocol::toProtobuf(DataType));
    Message.set_entries_per_page(EntriesPerPage);
    Message.set_page(Page);
    // Queued before the signal goes out, so the entry is there whenever the answer is handled. The
    // number is read back from the message because takeCharacterOfAnswer compares the wire's
    // numbers, not the client's enum.
    awaitCharacterInfo(Message.data_type(), CharacterId);
    Q_EMIT sendOpenCyclopediaCharacterInfo(Message);
    // The account information shows on the general statistics page.
    if (DataType == ECharacterInfoDataType::GeneralStats) {
        // Calls the overload with two arguments, which sends one request and no follow-up, so this
        // does not go on. The queue then holds the general statistics first and the account
        // information second, as sent.
        requestCyclopediaCharacterInfo(CharacterId, ECharacterInfoDataType::AccountInfos);
    }
}

// Asking for the general statistics through this overload does not bring the account information
// along; only the paged one does that.
void TCyclopediaProtocolMessageHandler::requestCyclopediaCharacterInfo(
    quint32 CharacterId, ECharacterInfoDataType DataType)
{
    protocol::GameclientMessageOpenCyclopediaCharacterInfo Message;
    Message.set_character_id(CharacterId);
    Message.set_data_type(zarno::protocol::toProtobuf(DataType));
    awaitCharacterInfo(Message.data_type(), CharacterId);
    Q_EMIT sendOpenCyclopediaCharacterInfo(Message);
}

void TCyclopediaProtocolMessageHandler::awaitCharacterInfo(int RawDataType, quint32 CharacterId)
{
    // Requests the server never answers must not pile up for the whole session.
    constexpr std::size_t MaximumAwaited = 64;
    // Testing for equality is enough, since each call adds one entry at most. With 64 requests
    // waiting, the 65th pushes out the oldest one.
    if (m_AwaitedCharacterInfo.size() == MaximumAwaited) {
        m_AwaitedCharacterInfo.pop_front();
    }
    m_AwaitedCharacterInfo.emplace_back(RawDataType, CharacterId);
}

std::optional<quint32> TCyclopediaProtocolMessageHandler::takeCharacterOfAnswer(int RawDataType)
{
    // The server answers in the order asked, one answer per request; a request of another data type before the
    // first one of this type went unanswered and is passed over.
    const auto Answered = std::find_if(m_AwaitedCharacterInfo.begin(), m_AwaitedCharacterInfo.end(),
        [RawDataType](const std::pair<int, quint32>& Awaited) { return Awaited.first == RawDataType; });
    // No request of this kind is waiting. The queue is left as it is, and the caller passes on
    // that the character is not known.
    if (Answered == m_AwaitedCharacterInfo.end()) {
        return std::nullopt;
    }
    // Copied out before the erase, which makes the iterator invalid.
    const quint32 CharacterId = Answered->second;
    // Removes the match and everything before it. With (A, 1), (B, 2), (A, 3) waiting, an answer
    // of type B returns 2 and leaves only (A, 3).
    m_AwaitedCharacterInfo.erase(m_AwaitedCharacterInfo.begin(), std::next(Answered));
    return CharacterId;
}

void TCyclopediaProtocolMessageHandler::requestHousesOfTown(const QString& Town)
{
    protocol::GameclientMessageCyclopediaHouseAction Message;
    Message.set_action(protocol::HOUSE_ACTION_REQUESTHOUSEDATA);
    // The entry for the player's own houses is a translated label and not a town, so it is
    // recognised here and not sent as a town name. Letter case does not matter.
    const bool OwnHouses = Town.compare(qtTrId("houses_my_houses_town_name"), Qt::CaseInsensitive) == 0;
    Message.set_town_name(OwnHouses ? std::string() : Town.toStdString());
    Q_EMIT sendCyclopediaHouseAction(Message);
}

void TCyclopediaProtocolMessageHandler::requestHouseBid(THouseID HouseID, quint64 BidLimit)
{
    protocol::GameclientMessageCyclopediaHouseAction Message;
    Message.set_action(protocol::HOUSE_ACTION_BID);
    Message.set_house_id(HouseID);
    // The amount is the highest price the player is ready to pay. requestHouseTransfer uses the
    // same field for the selling price, so its meaning depends on the action.
    Message.set_amount(BidLimit);
    Q_EMIT sendCyclopediaHouseAction(Message);
}

void TCyclopediaProtocolMessageHandler::requestHouseMoveOut(THouseID HouseID, quint32 Date)
{
    protocol::GameclientMessageCyclopediaHouseAction Message;
    Message.set_action(protocol::HOUSE_ACTION_MOVEOUT);
    Message.set_house_id(HouseID);
    Message.set_date(Date);
    Q_EMIT sendCyclopediaHouseAction(Message);
}

void TCyclopediaProtocolMessageHandler::requestHouseTransfer(
    THouseID HouseID, quint32 Date, const QString& NewOwner, quint64 Price)
{
    // The fullest of the house requests: house, date, new owner and price. The transfer is only
    // asked for here; the house's new state arrives with the server's house data.
    protocol::GameclientMessageCyclopediaHouseAction Message;
    Message.set_action(protocol::HOUSE_ACTION_TRANSFER);
    Message.set_house_id(HouseID);
    Message.set_date(Date);
    Message.set_new_owner(NewOwner.toStdString());
    Message.set_amount(Price);
    Q_EMIT sendCyclopediaHouseAction(Message);
}

namespace {

// For the actions that need nothing but the house: cancelling a move-out, and cancelling,
// accepting or rejecting a transfer. Requests with more fields build their record themselves.
protocol::GameclientMessageCyclopediaHouseAction houseActionMessage(protocol::EHouseAction Action, THouseID HouseID)
{
    protocol::GameclientMessageCyclopediaHouseAction Message;
    Message.set_action(Action);
    Message.set_house_id(HouseID);
    return Message;
}

} // namespace

void TCyclopediaProtocolMessageHandler::requestHouseCancelMoveOut(THouseID HouseID)
{
    Q_EMIT sendCyclopediaHouseAction(houseActionMessage(protocol::HOUSE_ACTION_CANCELMOVEOUT, HouseID));
}

void TCyclopediaProtocolMessageHandler::requestHouseCancelTransfer(THouseID HouseID)
{
    Q_EMIT sendCyclopediaHouseAction(houseActionMessage(protocol::HOUSE_ACTION_CANCELTRANSFER, HouseID));
}

void TCyclopediaProtocolMessageHandler::requestHouseAcceptTransfer(THouseID HouseID)
{
    Q_EMIT sendCyclopediaHouseAction(houseActionMessage(protocol::HOUSE_ACTION_ACCEPTTRANSFER, HouseID));
}

void TCyclopediaProtocolMessageHandler::requestHouseRejectTransfer(THouseID HouseID)
{
    Q_EMIT sendCyclopediaHouseAction(houseActionMessage(protocol::HOUSE_ACTION_REJECTTRANSFER, HouseID));
}

void TCyclopediaProtocolMessageHandler::requestPartyHuntReset()
{
    // Nothing is cleared on this side; the party hunt storage changes when the server's next
    // analyser message arrives.
    protocol::GameclientMessagePartyHuntAnalyser Message;
    Message.set_action(protocol::PARTY_HUNT_ACTION_RESET);
    Q_EMIT sendPartyHuntAnalyser(Message);
}

// Sends the chosen price mode and, for the market mode, this client's prices as well. The mode
// goes out first and the prices follow in batches.
void TCyclopediaProtocolMessageHandler::requestPartyHuntLootType(int LootType)
{
    protocol::GameclientMessagePartyHuntAnalyser Message;
    Message.set_action(protocol::PARTY_HUNT_ACTION_SET_PRICE_MODE);
    // Reduced to the two modes the wire has: 0 stays 0 and anything else becomes 1.
    Message.set_price_mode(static_cast<protocol::PARTY_LOOT_PRICE>(LootType != 0 ? 1 : 0));
    Q_EMIT sendPartyHuntAnalyser(Message);
    if (LootType != MarketLootType) {
        return;
    }
    // One vector serves all batches; its room is reserved up front and used again after each
    // clear.
    std::vector<quint16> Batch;
    Batch.reserve(PartyLootPricesPerMessage);
    for (const zarno::appearances::TAppearanceType& Type : m_pAppearancesManager->marketAppearanceTypes()) {
        Batch.push_back(Type.id);
        // A full batch is sent at once: 850 market types leave as 400 and 400 inside the loop and
        // 50 after it.
        if (static_cast<int>(Batch.size()) == PartyLootPricesPerMessage) {
            sendPartyHuntLootPrices(Batch);
            Batch.clear();
        }
    }
    // Sends what is left over. When the number of types is an exact multiple of the batch size,
    // the batch is empty here and sendPartyHuntLootPrices drops it.
    sendPartyHuntLootPrices(Batch);
}

void TCyclopediaProtocolMessageHandler::sendPartyHuntLootPrices(const std::vector<quint16>& ObjectTypeIDs)
{
    // Keeps a price update without any prices from going out, so callers need not test their
    // batch.
    if (ObjectTypeIDs.empty()) {
        return;
    }
    protocol::GameclientMessagePartyHuntAnalyser Message;
    Message.set_action(protocol::PARTY_HUNT_ACTION_UPDATE_PRICES);
    for (const quint16 TypeId : ObjectTypeIDs) {
        // The new entry belongs to the message; the pointer is only for filling it in and must not
        // be deleted.
        protocol::PartyLootPrice* pPrice = Message.add_prices();
        pPrice->set_appearance_type_id(TypeId);
        // The price is the one the price storage gives at the moment of sending; later changes are
        // not sent from here until the loot type is requested again.
        pPrice->set_price(m_pItemPriceStorage->getLootValue(TypeId));
    }
    Q_EMIT sendPartyHuntAnalyser(Message);
}

} // namespace zarno::cyclopedia

// The generated meta-object code passes the records by value, so it is compiled here, where they are complete.
#include "moc_TCyclopediaProtocolMessageHandler.cpp"
