/*
 * Converts boss messages from the server into plain local structs and hands them to the tracker or
 * bosstiary storage, or passes them on as a signal. A list or slot set is built completely before
 * its storage is called, so an exception during conversion leaves the stored data as it was. The
 * helpers in the unnamed namespace do the field conversions, so race numbers, names and rarities
 * come out the same way for every message. The bosstiary and boss slots messages take a second
 * step: the slot catches and logs, while its store method does the work and may throw. Requests go
 * the other way, as emitted messages.
 */
#include "bossbestiary/TBossBestiaryProtocolMessageHandler.h"

#include "bossbestiary/BossBestiaryLogging.h"
#include "bossbestiary/TBossTrackerStorage.h"
#include "bossbestiary/TBosstiaryStorage.h"
#include "bossbestiary/TOutfitQmlModel.h"
#include "cyclopedia/RaceTables.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionShowMessageDialog.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/gameclient_features_metatypes.h"
#include "protobuf/gameserver_cyclopedia_rewards_metatypes.h"
#include "protobuf/gameserver_features_metatypes.h"
#include "protobuf/gameserver_progression_metatypes.h"
#include "shared/text/WordCapitalization.h"

#include <QtGlobal>

#include <stdexcept>

namespace zarno::bossbestiary {

namespace {

namespace protocol = zarno::protobuf::protocol;

constexpr int PodiumReceivedDialogType = 60;

// Masks to the low 16 bits before the cast: 0x00010005 becomes 5, and 0x00010000 becomes 0, which
// bossSlot reads as a slot without a boss.
zarno::cyclopedia::TMonsterRaceID bossRaceID(quint32 RaceID)
{
    return static_cast<zarno::cyclopedia::TMonsterRaceID>(RaceID & 0xFFFFU);
}

// The message carries only the race number; the name is looked up in the race table and
// capitalized for display.
QString bossName(zarno::cyclopedia::TMonsterRaceID RaceID)
{
    return zarno::shared::capitalizeWords(zarno::cyclopedia::getBossRaceInfo(RaceID).name);
}

// The category as the server sent it, an undeclared number included, so that it is refused rather than read as Bane.
EBossRarity bossRarity(const protocol::BosstiaryBossDetail& Boss)
{
    switch (protocol::rawEnumValue(
        Boss, Boss.has_rarity(), Boss.rarity(), protocol::BosstiaryBossDetail::kRarityFieldNumber)) {
    case 0:
        return Bane;
    case 1:
        return Archfoe;
    case 2:
        return Nemesis;
    // A code such as 3 ends up here. The exception passes up through bossSlot or the store method
    // to the catch in the calling slot.
    default:
        throw std::runtime_error("unhandled enum value");
    }
}

// Accepts 0 to 3 inclusive, so 4 or -1 throws. bossSlot asks for the code only when the slot is
// unlocked and holds a boss, so the other slots are not checked.
qint32 bossSlotCode(const protocol::BossSlotData& Data)
{
    const int Code = protocol::rawEnumValue(
        Data, Data.has_unlock_grade(), Data.unlock_grade(), protocol::BossSlotData::kUnlockGradeFieldNumber);
    if (Code < 0 || Code > 3) {
        throw std::runtime_error("unhandled enum value");
    }
    return Code;
}

// The general template has no body: only the two row types specialized below can be converted, and
// another row type does not build.
template <typename TRow> TBosstiaryGradeValues levelRow(const TRow& Row);

template <> TBosstiaryGradeValues levelRow(const protocol::BosstiaryUnlockKills& Row)
{
    // The values are matched by position, so the order prowess, expertise, mastery has to stay
    // that of the fields in TBosstiaryGradeValues.
    return { Row.kills_for_prowess(), Row.kills_for_expertise(), Row.kills_for_mastery() };
}

template <> TBosstiaryGradeValues levelRow(const protocol::BosstiaryBossPointsGranted& Row)
{
    return { Row.points_for_prowess(), Row.points_for_expertise(), Row.points_for_mastery() };
}

// Has three outcomes: a locked slot carries just the points needed to unlock it, an unlocked empty
// slot has race 0 and no details, and an occupied slot has a name and full details.
TBossSlot bossSlot(const protocol::BossSlotData& Data)
{
    TBossSlot Slot;
    Slot.unlocked = Data.unlocked();
    // Returns before the boss part is read, so a rarity or slot code sent with a locked slot is
    // neither looked at nor able to reject the message.
    if (!Slot.unlocked) {
        Slot.unlockBosspoints = static_cast<qint32>(Data.unlock_boss_points());
        return Slot;
    }
    Slot.raceId = bossRaceID(Data.boss().race_id());
    // Race 0 means that no boss is assigned. Name and details then keep their defaults, and no
    // race table lookup is made for 0.
    if (Slot.raceId != 0) {
        Slot.name = bossName(Slot.raceId);
        TBossSlotDetails Details;
        Details.rarity = bossRarity(Data.boss());
        Details.numberOfKills = static_cast<qint32>(Data.kills());
        Details.currentLootBonus = static_cast<qint32>(Data.loot_bonus());
        Details.killBonus = static_cast<qint32>(Data.kill_bonus());
        Details.slotCode = bossSlotCode(Data);
        Details.resetPrice = static_cast<qint32>(Data.reset_price());
        Details.isInBoostedSlot = Data.is_boosted();
        Slot.details = Details;
    }
    return Slot;
}

void fillOutfit(zarno::gamewindow::TOutfitQmlModel& Outfit, const zarno::cyclopedia::TRaceInfo& Race)
{
    // Takes the larger of the two numbers, which is the one in use when the other is 0: outfit 0
    // with object type 2500 gives 2500. The object flag set at the end tells a reader which kind
    // of number it is.
    Outfit.setOutfitID(qMax(Race.outfitId, Race.objectTypeId));
    auto* pColors = Outfit.colors();
    pColors->setHeadColorIndex(Race.headColor);
    pColors->setTorsoColorIndex(Race.torsoColor);
    pColors->setLegsColorIndex(Race.legsColor);
    pColors->setDetailColorIndex(Race.detailColor);
    Outfit.setFirstAddOn(Race.firstAddOn);
    Outfit.setSecondAddOn(Race.secondAddOn);
    Outfit.setIsObjectOutfit(Race.objectTypeId != 0);
}

} // namespace

// The tracker and bosstiary storages may be null: the handlers test them before use and then store
// nothing.
TBossBestiaryProtocolMessageHandler::TBossBestiaryProtocolMessageHandler(
    std::shared_ptr<zarno::cyclopedia::TMonsterRaceStorage> pMonsterRaceStorage,
    std::shared_ptr<TBossTrackerStorage> pBossTrackerStorage, std::shared_ptr<TBosstiaryStorage> pBosstiaryStorage)
    : QObject(nullptr)
    , m_pMonsterRaceStorage(std::move(pMonsterRaceStorage))
    , m_pBossTrackerStorage(std::move(pBossTrackerStorage))
    , m_pBosstiaryStorage(std::move(pBosstiaryStorage))
{
    // The race travels under its own name, also through queued connections.
    qRegisterMetaType<zarno::cyclopedia::TMonsterRaceID>("zarno::cyclopedia::TMonsterRaceID");
}

TBossBestiaryProtocolMessageHandler::~TBossBestiaryProtocolMessageHandler() = default;

// Only emits the request and changes no state here; the storage is updated when a bosstiary
// message arrives in handleBosstiaryMessage.
void TBossBestiaryProtocolMessageHandler::openBosstiary()
{
    Q_EMIT sendOpenBosstiary(protocol::GameclientMessageOpenBosstiary());
}

void TBossBestiaryProtocolMessageHandler::openBossSlots()
{
    Q_EMIT sendOpenBossSlots(protocol::GameclientMessageOpenBossSlots());
}

void TBossBestiaryProtocolMessageHandler::handleBossTrackingMessage(
    protocol::GameserverMessageBossTracking BossTrackingMessage)
{
    // The message holds the full list, not a change to it: the new entries replace the stored
    // ones, and a message without entries empties the tracker.
    std::vector<TBossTrackingEntry> Entries;
    Entries.reserve(static_cast<std::size_t>(BossTrackingMessage.entries_size()));
    for (const auto& Tracked : BossTrackingMessage.entries()) {
        TBossTrackingEntry Entry;
        Entry.raceId = bossRaceID(Tracked.race_id());
        Entry.name = bossName(Entry.raceId);
        // Only the low 32 bits of the 64-bit end are kept.
        Entry.cooldownEnd = static_cast<quint32>(Tracked.cooldown_end() & 0xFFFFFFFFU);
        // Writes straight into the look that the entry already owns, so no look has to be created
        // or assigned here.
        fillOutfit(*Entry.outfit(), zarno::cyclopedia::getBossRaceInfo(Entry.raceId));
        // Moving passes the filled look on to the list; a copy would create a second look object
        // and copy the values over.
        Entries.push_back(std::move(Entry));
    }
    if (m_pBossTrackerStorage) {
        m_pBossTrackerStorage->setBossEntries(std::move(Entries));
    }
}

// Nothing is stored for a highlight; the reduced race number goes directly to whoever listens to
// the signal.
void TBossBestiaryProtocolMessageHandler::handleBosstiaryHighlightMessage(
    protocol::GameserverMessageBosstiaryHighlight BosstiaryHighlightMessage)
{
    Q_EMIT requestBosstiaryButtonHighlight(bossRaceID(BosstiaryHighlightMessage.race_id()));
}

void TBossBestiaryProtocolMessageHandler::handleBosstiaryStaticDataMessage(
    protocol::GameserverMessageBosstiaryStaticData BosstiaryStaticDataMessage)
{
    if (!m_pBosstiaryStorage) {
        return;
    }
    const auto& Message = BosstiaryStaticDataMessage;
    // The rows keep their message order 1, 2, 3, and each holds its prowess, expertise and mastery
    // values. Required kills and granted points are set by separate calls, so between the two the
    // storage holds new kills with old points.
    m_pBosstiaryStorage->setUnlockKillRequirements(
        { levelRow(Message.unlock_kills_1()), levelRow(Message.unlock_kills_2()), levelRow(Message.unlock_kills_3()) });
    m_pBosstiaryStorage->setBossPointsGranted(
        { levelRow(Message.boss_points_1()), levelRow(Message.boss_points_2()), levelRow(Message.boss_points_3()) });
}

void TBossBestiaryProtocolMessageHandler::handleBosstiaryMessage(protocol::GameserverMessageBosstiary BosstiaryMessage)
{
    // The store method takes the message by const reference, so the number of entries is still
    // available for the warning after a throw.
    try {
        storeBosstiary(BosstiaryMessage);
    } catch (const std::exception& Exception) {
        qCWarning(lcBossBestiary) << "Bosstiary message of" << BosstiaryMessage.entries_size()
                                  << "entries dropped:" << Exception.what();
    }
}

void TBossBestiaryProtocolMessageHandler::storeBosstiary(const protocol::GameserverMessageBosstiary& BosstiaryMessage)
{
    // Entries are collected locally: if the last of 200 has an unknown rarity, the 199 converted
    // before it are discarded with it.
    std::vector<TBosstiaryEntry> Entries;
    Entries.reserve(static_cast<std::size_t>(BosstiaryMessage.entries_size()));
    for (const auto& Boss : BosstiaryMessage.entries()) {
        TBosstiaryEntry Entry;
        Entry.raceId = bossRaceID(Boss.boss().race_id());
        Entry.rarity = bossRarity(Boss.boss());
        Entry.name = bossName(Entry.raceId);
        Entry.kills = static_cast<qint32>(Boss.kills());
        Entry.tracked = Boss.tracked();
        Entries.push_back(std::move(Entry));
    }
    // The storage is tested only after the conversion, so a bad message is logged even when there
    // is no storage.
    if (m_pBosstiaryStorage) {
        m_pBosstiaryStorage->setBosstiaryEntries(std::move(Entries));
    }
}

void TBossBestiaryProtocolMessageHandler::handleBossSlotsMessage(protocol::GameserverMessageBossSlots BossSlotsMessage)
{
    try {
        storeBossSlots(BossSlotsMessage);
    } catch (const std::exception& Exception) {
        qCWarning(lcBossBestiary) << "Boss slots message of" << BossSlotsMessage.bosses_size()
                                  << "assignable bosses dropped:" << Exception.what();
    }
}

void TBossBestiaryProtocolMessageHandler::storeBossSlots(const protocol::GameserverMessageBossSlots& BossSlotsMessage)
{
    // Slots, points and assignable bosses are gathered in one struct and stored by a single call,
    // so the storage does not receive a mix of two messages.
    TBossSlotsData Slots;
    Slots.currentBosspoints = static_cast<qint32>(BossSlotsMessage.current_bosspoints());
    Slots.maximumBosspoints = static_cast<qint32>(BossSlotsMessage.maximum_bosspoints());
    Slots.currentLootBonus = static_cast<qint32>(BossSlotsMessage.current_loot_bonus());
    Slots.nextLootBonus = static_cast<qint32>(BossSlotsMessage.next_loot_bonus());
    Slots.firstSlot = bossSlot(BossSlotsMessage.first_slot());
    Slots.secondSlot = bossSlot(BossSlotsMessage.second_slot());
    Slots.boostedSlot = bossSlot(BossSlotsMessage.boosted_slot());
    // Derived from the list size: one boss or more gives true, an empty list gives false.
    Slots.hasAssignableBosses = BossSlotsMessage.bosses_size() > 0;
    for (const auto& Boss : BossSlotsMessage.bosses()) {
        TAssignableBoss Assignable;
        Assignable.raceId = bossRaceID(Boss.race_id());
        // The list elements here are the boss details themselves, whereas a bosstiary entry wraps
        // them together with kills and the tracked flag.
        Assignable.rarity = bossRarity(Boss);
        Assignable.name = bossName(Assignable.raceId);
        Slots.assignableBosses.push_back(std::move(Assignable));
    }
    if (m_pBosstiaryStorage) {
        m_pBosstiaryStorage->setBossSlotsData(Slots);
    }
}

void TBossBestiaryProtocolMessageHandler::handleShowMessageDialogMessage(
    protocol::GameserverMessageShowMessageDialog ShowMessageDialogMessage)
{
    // Other dialog types are ignored without a log entry, since they are ordinary messages meant
    // for other receivers.
    if (ShowMessageDialogMessage.dialog_type() != PodiumReceivedDialogType) {
        return;
    }
    // The server's text is read as UTF-8, and the action type selects the bosstiary's own dialog.
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionShowMessageDialog>(
        input::GAMEACTION_ShowBosstiaryMessageDialog, QString::fromStdString(ShowMessageDialogMessage.message())));
}

} // namespace zarno::bossbestiary

#include "moc_TBossBestiaryProtocolMessageHandler.cpp"
