/*
 * Applies the server's player messages to the client and sends the character's movement to the
 * server. The handle methods convert a record and write it to the shared player data, cooldown
 * storage or outfit dialog storage, or emit a signal that opens a dialog or publishes a game
 * action. Enumerated values are often read as raw numbers, so that an undeclared one is noticed
 * and not taken for a default. The forward methods wrap a step, turn, stop or path in a client
 * message and emit it. Until a movement intent handler is set, snap-back and stop act directly on
 * the own creature.
 */
#include "game/player/TPlayerProtocolMessageHandler.h"

#include "actionhandlers/movement/TPlayerMovementIntentHandler.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "enumconversion/TEnumConversionTable.h"
#include "game/dialogs/TConfigureCreaturePodiumData.h"
#include "game/player/PlayerProtocolConversions.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/client/TGameActionTryToSwitchHotkeySet.h"
#include "player/TCooldownStorage.h"
#include "player/TPlayerData.h"
#include "player/dialogs/TOutfitDialogStorage.h"
#include "player/dialogs/TSelectOutfitDialogData.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/gameclient_chat_combat_metatypes.h"
#include "protobuf/gameclient_session_metatypes.h"
#include "protobuf/gameserver_cyclopedia_rewards_metatypes.h"
#include "protobuf/gameserver_features_metatypes.h"
#include "protobuf/gameserver_map_metatypes.h"
#include "protobuf/gameserver_player_chat_metatypes.h"
#include "protobuf/gameserver_progression_metatypes.h"
#include "protobuf/gameserver_session_metatypes.h"
#include "protobuf/payload_character_info.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "protocol/ProtocolEnumConverters.h"
#include "shared/platform/IClockService.h"

#include <stdexcept>

namespace zarno::game {

namespace {

// The protocol numbers its step directions counter-clockwise from east, the client clockwise from north.
zarno::protobuf::protocol::EStepDirection playerHandlerStepDirection(zarno::creatures::ECreatureMoveDirection Direction)
{
    using namespace zarno::protobuf::protocol;
    // Mapped case by case, as a plain cast between the two numberings would send a different step.
    switch (Direction) {
    case zarno::creatures::MOVE_DIRECTION_NORTH:
        return STEP_DIRECTION_NORTH;
    case zarno::creatures::MOVE_DIRECTION_NORTH_EAST:
        return STEP_DIRECTION_NORTHEAST;
    case zarno::creatures::MOVE_DIRECTION_EAST:
        return STEP_DIRECTION_EAST;
    case zarno::creatures::MOVE_DIRECTION_SOUTH_EAST:
        return STEP_DIRECTION_SOUTHEAST;
    case zarno::creatures::MOVE_DIRECTION_SOUTH:
        return STEP_DIRECTION_SOUTH;
    case zarno::creatures::MOVE_DIRECTION_SOUTH_WEST:
        return STEP_DIRECTION_SOUTHWEST;
    case zarno::creatures::MOVE_DIRECTION_WEST:
        return STEP_DIRECTION_WEST;
    case zarno::creatures::MOVE_DIRECTION_NORTH_WEST:
        return STEP_DIRECTION_NORTHWEST;
    default: // no change and jumps are no steps
        break;
    }
    // Reached for values without a step, so a path that contains one cannot be sent at all.
    throw std::invalid_argument("Invalid direction");
}

} // namespace

// Player data, cooldown storage, dialog storage and clock must not be null, as the handlers
// dereference them. The creature storage may be null; messages that need the own creature then
// have no effect on it.
TPlayerProtocolMessageHandler::TPlayerProtocolMessageHandler(std::shared_ptr<TPlayerData> pPlayerData,
    std::shared_ptr<zarno::creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<TCooldownStorage> pCooldownStorage, std::shared_ptr<TOutfitDialogStorage> pOutfitDialogStorage,
    std::shared_ptr<::shared::IClockService> pClockService, bool WorldEntryFlag)
    : m_pPlayerData(std::move(pPlayerData))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pCooldownStorage(std::move(pCooldownStorage))
    , m_pOutfitDialogStorage(std::move(pOutfitDialogStorage))
    , m_pClockService(std::move(pClockService))
    , m_WorldEntryFlag(WorldEntryFlag)
{
    // The outfit record may travel through queued connections to the dialog.
    qRegisterMetaType<std::shared_ptr<TSelectOutfitDialogData>>(
        "std::shared_ptr<zarno::game::TSelectOutfitDialogData>");
}

TPlayerProtocolMessageHandler::~TPlayerProtocolMessageHandler() = default;

void TPlayerProtocolMessageHandler::handlePlayerDataBasicMessage(
    zarno::protobuf::protocol::GameserverMessagePlayerDataBasic Message)
{
    // The raw number is taken from the message, so a vocation the generated enumeration does not
    // declare reaches the converter as sent and not as the field's default.
    m_pPlayerData->setVocation(static_cast<quint8>(zarno::protocol::fromProtobuf(
        static_cast<zarno::protobuf::protocol::EVocation>(zarno::protobuf::protocol::rawEnumValue(
            Message, Message.has_vocation(), Message.vocation(), Message.kVocationFieldNumber)))));
    m_pPlayerData->setPromoted(Message.promoted());
    m_pPlayerData->setRewardWallAccessFlag(Message.player_flag());
    m_pPlayerData->setCapacityWarningFlag(Message.player_flag());
    m_pPlayerData->setShowMagicShield(Message.show_mana_shield());
    // The message's list is treated as complete. Without emptying the old one first, spells that
    // are no longer learned would stay known.
    m_pPlayerData->clearKnownSpells();
    for (const quint32 Spell : Message.learned_spells())
        m_pPlayerData->addKnownSpell(static_cast<quint16>(Spell));
}

void TPlayerProtocolMessageHandler::handlePlayerDataCurrentMessage(
    zarno::protobuf::protocol::GameserverMessagePlayerDataCurrent Message)
{
    // The message is treated as a full snapshot: no field is tested for presence, so an absent one
    // is stored as its protobuf default.
    TPlayerData& Data = *m_pPlayerData;
    Data.setHitpoints(static_cast<qint32>(Message.hit_points()));
    Data.setMaxHitpoints(static_cast<qint32>(Message.max_hit_points()));
    Data.setFreeCapacity(static_cast<qint32>(Message.capacity()));
    Data.setExperience(static_cast<qint64>(Message.experience()));
    Data.setLevel(static_cast<quint16>(Message.level()));
    Data.setLevelPercent(static_cast<quint8>(Message.level_percent()));
    // The factors arrive in hundredths, so 150 becomes 1.5. Dividing by 100.0 keeps the fraction
    // that an integer division would drop.
    Data.setExperienceGainFactors(Message.xp_gain_base() / 100.0, Message.xp_gain_low_level_bonus() / 100.0,
        Message.xp_gain_store_boost() / 100.0, Message.xp_gain_hunting_factor() / 100.0);
    Data.setMana(static_cast<qint32>(Message.mana()));
    Data.setMaxMana(static_cast<qint32>(Message.max_mana()));
    Data.setSoulpoints(static_cast<quint8>(Message.soul_points()));
    Data.setBaseSpeed(static_cast<quint16>(Message.base_speed()));
    Data.setStaminaMinutes(static_cast<qint32>(Message.stamina_minutes()));
    Data.setFoodSeconds(static_cast<qint64>(Message.food_seconds()));
    Data.setOfflineTrainingMinutes(static_cast<qint32>(Message.offline_training_minutes()));
    Data.setStoreXpBoostSeconds(static_cast<qint64>(Message.store_boost_seconds()));
    Data.setXpBoostButtonFlag(Message.xp_boost_button());
    Data.setMagicShield(static_cast<qint32>(Message.mana_shield()));
    Data.setMaxMagicShield(static_cast<qint32>(Message.max_mana_shield()));
}

void TPlayerProtocolMessageHandler::handlePlayerStateMessage(
    zarno::protobuf::protocol::GameserverMessagePlayerState Message)
{
    // A fresh list is built for each message and handed over in one call, so an empty message
    // hands over an empty list.
    std::vector<quint32> States;
    for (const int State : Message.states())
        States.push_back(static_cast<quint32>(State));
    m_pPlayerData->setPlayerStates(States);
}

void TPlayerProtocolMessageHandler::handleCreatureSpeedMessage(
    zarno::protobuf::protocol::GameserverMessageCreatureSpeed Message)
{
    const auto pPlayer = m_pCreatureStorage ? m_pCreatureStorage->getPlayer() : nullptr;
    // The message names a creature by id, and only the own one's speed belongs in the player data.
    // The id is cast to unsigned so that both sides compare in the same form. Without an own
    // creature the message is ignored.
    if (!pPlayer || Message.creature_data().id() != static_cast<quint32>(pPlayer->getID()))
        return;
    m_pPlayerData->setSpeed(
        static_cast<quint16>(Message.creature_data().speed()), static_cast<quint16>(Message.base_speed()));
}

void TPlayerProtocolMessageHandler::handleSnapBackMessage(zarno::protobuf::protocol::GameserverMessageSnapBack Message)
{
    // Read once for both paths below: the intent handler takes precedence, and the creature is
    // changed directly only when none is set.
    const auto Direction = static_cast<quint8>(Message.direction());
    if (m_pMovementIntentHandler) {
        m_pMovementIntentHandler->onSnapBack(Direction);
        return;
    }
    if (const auto pPlayer = m_pCreatureStorage ? m_pCreatureStorage->getPlayer() : nullptr) {
        // Movement is reset before the turn, so the server's direction is the last one written.
        pPlayer->resetMovement();
        pPlayer->setLookDirection(static_cast<zarno::creatures::ECreatureLookDirection>(Direction));
    }
}

void TPlayerProtocolMessageHandler::handleStopMessage(zarno::protobuf::protocol::GameserverMessageStop)
{
    // With an intent handler the stop clears its walk, and the return keeps the creature from
    // being reset here as well.
    if (m_pMovementIntentHandler) {
        m_pMovementIntentHandler->clearWalk();
        return;
    }
    if (const auto pPlayer = m_pCreatureStorage ? m_pCreatureStorage->getPlayer() : nullptr)
        pPlayer->resetMovement();
}

void TPlayerProtocolMessageHandler::handleSetTacticsMessage(
    zarno::protobuf::protocol::GameserverMessageSetTactics Message)
{
    // Both checked before anything is set.
    const quint32 AttackMode = convertAttackMode(zarno::protobuf::protocol::rawEnumValue(
        Message, Message.has_attack_mode(), Message.attack_mode(), Message.kAttackModeFieldNumber));
    // Read raw, so an undeclared mode reaches the range check and throws instead of appearing as
    // the field's default.
    const quint32 PvpMode = convertPvpMode(zarno::protobuf::protocol::rawEnumValue(
        Message, Message.has_pvp_mode(), Message.pvp_mode(), Message.kPvpModeFieldNumber));
    // Both modes have passed by now; one outside its range leaves all four settings as they were.
    m_pPlayerData->setAttackMode(AttackMode);
    m_pPlayerData->setChaseMode(Message.chase_opponent());
    m_pPlayerData->setSecureMode(Message.secure_mode());
    m_pPlayerData->setPvpMode(PvpMode);
}

// The server's message is only a trigger: which permission is published depends on the flag given
// at construction.
void TPlayerProtocolMessageHandler::handleWorldEnteredMessage(zarno::protobuf::protocol::GameserverMessageWorldEntered)
{
    // 18 lets everyone inspect the character, 19 takes that back.
    Q_EMIT publishGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(m_WorldEntryFlag ? 18 : 19));
    // Emitted after the inspection action, so with direct connections that action is handled
    // before listeners react to the entry.
    Q_EMIT worldEntered();
}

void TPlayerProtocolMessageHandler::handleOutfitMessage(zarno::protobuf::protocol::GameserverMessageOutfit Message)
{
    // The record is stored before the signal goes out, because the signal carries no data and its
    // receiver has to find the record in the storage.
    m_pOutfitDialogStorage->setSelectOutfitDialogData(
        std::make_shared<TSelectOutfitDialogData>(TSelectOutfitDialogData::fromMessage(Message)));
    Q_EMIT showSelectOutfitDialog();
}

void TPlayerProtocolMessageHandler::handleConfigureCreaturePodiumMessage(
    zarno::protobuf::protocol::GameserverMessageConfigureCreaturePodium Message)
{
    // Same order as for the outfit dialog. fromMessage completes the entries from the race tables
    // first, so the stored record is finished when the signal is emitted.
    m_pOutfitDialogStorage->setConfigureCreaturePodiumData(
        std::make_shared<TConfigureCreaturePodiumData>(TConfigureCreaturePodiumData::fromMessage(Message)));
    Q_EMIT showConfigureCreaturePodiumDialog();
}

void TPlayerProtocolMessageHandler::handlePlayerSkillsMessage(
    zarno::protobuf::protocol::GameserverMessagePlayerSkills Message)
{
    TPlayerData& Data = *m_pPlayerData;
    // The lambda captures Data by reference and must not outlive this method.
    const auto setSkillInfo = [&Data](int SkillType, const zarno::protobuf::protocol::SkillInfo& Info) {
        Data.setSkill(SkillType, Info.value(), Info.base_value(), Info.loyalty_value(), Info.progress());
    };
    setSkillInfo(TPlayerData::SKILL_MAGIC_LEVEL, Message.magic_level());
    setSkillInfo(TPlayerData::SKILL_AXE, Message.axe_fighting());
    setSkillInfo(TPlayerData::SKILL_CLUB, Message.club_fighting());
    setSkillInfo(TPlayerData::SKILL_DISTANCE, Message.distance_fighting());
    setSkillInfo(TPlayerData::SKILL_FIST, Message.fist_fighting());
    setSkillInfo(TPlayerData::SKILL_SHIELDING, Message.shielding());
    setSkillInfo(TPlayerData::SKILL_SWORD, Message.sword_fighting());
    setSkillInfo(TPlayerData::SKILL_FISHING, Message.fishing());

    // Only value and base value are read from these records; the base value fills the third place
    // too, and progress is 0.0. A value of 12 with base 10 becomes { 12, 10, 10, 0.0 }.
    const auto fraction = [](const zarno::protobuf::protocol::PercentSkillInfo& Info) {
        return TSkillValue { Info.value(), Info.base_value(), Info.base_value(), 0.0 };
    };
    // The list holds pointers, which avoids copying the records. They stay valid because Message
    // lives until the method returns.
    for (const auto& [SkillType, Info] :
        { std::make_pair(TPlayerData::SKILL_CRITICAL_HIT_CHANCE, &Message.critical_hit_chance()),
            std::make_pair(TPlayerData::SKILL_CRITICAL_EXTRA_DAMAGE, &Message.critical_extra_damage()),
            std::make_pair(TPlayerData::SKILL_LIFE_LEECH, &Message.life_leech()),
            std::make_pair(TPlayerData::SKILL_MANA_LEECH, &Message.mana_leech()) }) {
        const TSkillValue Skill = fraction(*Info);
        Data.setSkill(SkillType, Skill.Value, Skill.BaseValue, Skill.LoyaltyValue, Skill.Progress);
    }
    Data.setOnslaught(fraction(Message.onslaught()));
    Data.setRuse(fraction(Message.ruse()));
    Data.setMomentum(fraction(Message.momentum()));
    Data.setTranscendence(fraction(Message.transcendence()));
    // Capacity arrives in the form of a skill: its value is the total and its base value the base
    // capacity.
    Data.setTotalCapacity(static_cast<qint32>(Message.capacity().value()));
    Data.setBaseCapacity(static_cast<qint32>(Message.capacity().base_value()));

    // Collected first and handed over in one call. The table turns the raw protocol number of the
    // damage type into the client's own, and a type sent twice is entered twice.
    IPlayerDataProvider::TDamageTypeValues Values;
    for (const auto& Boost : Message.magic_skill_boosts())
        Values.emplace_back(zarno::protocol::damageTypeTable().toInternal(zarno::protobuf::protocol::rawEnumValue(
                                Boost, Boost.has_damage_type(), Boost.damage_type(), Boost.kDamageTypeFieldNumber)),
            Boost.boost());
    Data.setDamageTypeValues(Values);
}

void TPlayerProtocolMessageHandler::handleSpellDelayMessage(
    zarno::protobuf::protocol::GameserverMessageSpellDelay Message)
{
    // Cooldown ends are points in time on the session's clock, so the delay is added to the
    // current time: at 5000 a delay of 2000 gives an end of 7000.
    const qint64 Now = m_pClockService->currentMilliseconds();
    const auto Spell = static_cast<quint16>(Message.spell_id());
    // A delay of 0 ends the cooldown now through the set call, while other delays go through the
    // update call. These are two separate storage operations, so check both there before merging
    // the branches.
    if (Message.delay_ms() == 0) {
        m_pCooldownStorage->setSpellCooldownEnd(Spell, Now);
    } else {
        m_pCooldownStorage->updateSpellCooldownEnd(Spell, Now + static_cast<qint64>(Message.delay_ms()));
    }
}

void TPlayerProtocolMessageHandler::handleSpellGroupDelayMessage(
    zarno::protobuf::protocol::GameserverMessageSpellGroupDelay Message)
{
    // Start and end come from one clock reading, so their difference is exactly the delay sent.
    const qint64 Now = m_pClockService->currentMilliseconds();
    m_pCooldownStorage->setGroupCooldown(
        static_cast<quint8>(Message.spell_group()), Now, Now + static_cast<qint64>(Message.delay_ms()));
}

void TPlayerProtocolMessageHandler::handleMultiUseDelayMessage(
    zarno::protobuf::protocol::GameserverMessageMultiUseDelay Message)
{
    // Multi-use has one cooldown for itself, with no spell or group to tell apart.
    const qint64 Now = m_pClockService->currentMilliseconds();
    m_pCooldownStorage->setMultiUseCooldown(Now, Now + static_cast<qint64>(Message.delay_ms()));
}

void TPlayerProtocolMessageHandler::handleBlessingsMessage(
    zarno::protobuf::protocol::GameserverMessageBlessings Message)
{
    // The set drops duplicates, and a message without blessings stores an empty set.
    std::set<quint16> Blessings;
    for (const int Blessing : Message.blessings())
        Blessings.insert(static_cast<quint16>(
            zarno::protocol::fromProtobuf(static_cast<zarno::protobuf::protocol::EBlessing>(Blessing))));
    m_pPlayerData->setBlessings(Blessings);
    // The protocol's 1 to 3 are stored as 0 to 2. An undeclared number reaches the check as sent
    // and throws std::invalid_argument.
    m_pPlayerData->setBlessingCompletion(convertBlessingCompletion(zarno::protobuf::protocol::rawEnumValue(
        Message, Message.has_completion(), Message.completion(), Message.kCompletionFieldNumber)));
}

void TPlayerProtocolMessageHandler::handleSwitchPresetMessage(
    zarno::protobuf::protocol::GameserverMessageSwitchPreset Message)
{
    // An unknown vocation gives an empty preset; no action is published then, so this message
    // leaves the hotkey set alone.
    const QString Preset = hotkeyPresetOfVocation(Message.vocation());
    if (!Preset.isEmpty())
        Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionTryToSwitchHotkeySet>(Preset, true));
}

void TPlayerProtocolMessageHandler::handleLoginSuccessMessage(
    zarno::protobuf::protocol::GameserverMessageLoginSuccess Message)
{
    m_pPlayerData->setExportModeButtonFlag(Message.player_data_flag());
}

void TPlayerProtocolMessageHandler::handleResourceBalanceMessage(
    zarno::protobuf::protocol::GameserverMessageResourceBalance Message)
{
    const auto Amount = static_cast<qint64>(Message.amount());
    // As sent: an undeclared resource is another handler's, not the bank balance.
    switch (zarno::protobuf::protocol::rawEnumValue(
        Message, Message.has_resource_type(), Message.resource_type(), Message.kResourceTypeFieldNumber)) {
    case zarno::protobuf::protocol::RESOURCE_BANK_GOLD_BALANCE:
        m_pPlayerData->setBankGoldBalance(Amount);
        break;
    case zarno::protobuf::protocol::RESOURCE_INVENTORY_GOLD_BALANCE:
        m_pPlayerData->setInventoryGoldBalance(Amount);
        break;
    case zarno::protobuf::protocol::RESOURCE_GUILD_BANK_GOLD_BALANCE:
        m_pPlayerData->setGuildBankGoldBalance(Amount);
        break;
    default: // the other resources are other handlers'
        break;
    }
}

void TPlayerProtocolMessageHandler::handleHirelingNameChangeMessage(
    zarno::protobuf::protocol::GameserverMessageHirelingNameChange Message)
{
    // Nothing is stored: unlike the outfit dialogs, the two ids travel in the signal itself. The
    // reply built by TPlayerGameActionHandler::setHirelingName carries a creature id and an object
    // id again.
    Q_EMIT showHirelingNameChangeConfiguration(Message.creature_id(), Message.object_id());
}

void TPlayerProtocolMessageHandler::handlePassiveAbilityDataMessage(
    zarno::protobuf::protocol::GameserverMessagePassiveAbilityData Message)
{
    const auto Ability = static_cast<quint8>(Message.ability());
    // As sent: an undeclared kind is ignored, not taken for a cooldown.
    switch (zarno::protobuf::protocol::rawEnumValue(
        Message, Message.has_data_type(), Message.data_type(), Message.kDataTypeFieldNumber)) {
    // Seconds become milliseconds, so 30 is stored as 30000. The 32-bit product holds up to
    // 4294967 seconds.
    case 0:
        // Multiplied in 32 bits, as the server's seconds always fit. Stamped on the session's clock, which the
        // frames count the cooldown down with.
        m_pCooldownStorage->setPassiveAbilityCooldown(Ability,
            static_cast<qint64>(static_cast<quint32>(Message.cooldown_seconds_1() * 1000U)),
            static_cast<qint64>(static_cast<quint32>(Message.cooldown_seconds_2() * 1000U)), Message.cooldown_flag(),
            m_pClockService->currentMilliseconds());
        break;
    // A counter is stored as the two numbers sent, without a time stamp.
    case 1:
        m_pCooldownStorage->setPassiveAbilityCounter(
            Ability, static_cast<qint32>(Message.counter_value_1()), static_cast<qint32>(Message.counter_value_2()));
        break;
    default:
        break;
    }
}

void TPlayerProtocolMessageHandler::setMovementIntentHandler(
    std::shared_ptr<zarno::input::TPlayerMovementIntentHandler> pHandler)
{
    // Passing null returns snap-back and stop to direct handling on the creature. The shared
    // pointer keeps the handler alive for as long as it is held here.
    m_pMovementIntentHandler = std::move(pHandler);
}

// Like the other single steps, turns, stop and cancel, this sends a message without content: its
// type alone is the command, and the local creature is not moved here.
void TPlayerProtocolMessageHandler::forwardGoNorth()
{
    Q_EMIT sendGoNorth(zarno::protobuf::protocol::GameclientMessageGoNorth());
}

void TPlayerProtocolMessageHandler::forwardGoEast()
{
    Q_EMIT sendGoEast(zarno::protobuf::protocol::GameclientMessageGoEast());
}

void TPlayerProtocolMessageHandler::forwardGoSouth()
{
    Q_EMIT sendGoSouth(zarno::protobuf::protocol::GameclientMessageGoSouth());
}

void TPlayerProtocolMessageHandler::forwardGoWest()
{
    Q_EMIT sendGoWest(zarno::protobuf::protocol::GameclientMessageGoWest());
}

// The client's own request to stop. It does not clear the local walk; handleStopMessage does that
// when the server's stop arrives.
void TPlayerProtocolMessageHandler::forwardStop()
{
    Q_EMIT sendStop(zarno::protobuf::protocol::GameclientMessageStop());
}

void TPlayerProtocolMessageHandler::forwardCancel()
{
    Q_EMIT sendCancel(zarno::protobuf::protocol::GameclientMessageCancel());
}

void TPlayerProtocolMessageHandler::forwardGoNorthEast()
{
    Q_EMIT sendGoNorthEast(zarno::protobuf::protocol::GameclientMessageGoNorthEast());
}

void TPlayerProtocolMessageHandler::forwardGoSouthEast()
{
    Q_EMIT sendGoSouthEast(zarno::protobuf::protocol::GameclientMessageGoSouthEast());
}

void TPlayerProtocolMessageHandler::forwardGoSouthWest()
{
    Q_EMIT sendGoSouthWest(zarno::protobuf::protocol::GameclientMessageGoSouthWest());
}

void TPlayerProtocolMessageHandler::forwardGoNorthWest()
{
    Q_EMIT sendGoNorthWest(zarno::protobuf::protocol::GameclientMessageGoNorthWest());
}

void TPlayerProtocolMessageHandler::forwardGoPath(const std::vector<zarno::creatures::ECreatureMoveDirection>& Path)
{
    zarno::protobuf::protocol::GameclientMessageGoPath Message;
    // Steps are added in path order. A direction without a protocol counterpart throws here,
    // before the emit, so a path is sent whole or not at all. An empty path goes out as a message
    // without steps.
    for (const auto Direction : Path)
        Message.add_steps(playerHandlerStepDirection(Direction));
    Q_EMIT sendGoPath(Message);
}

// Turning has messages separate from walking, and only for the four straight directions.
void TPlayerProtocolMessageHandler::forwardRotateNorth()
{
    Q_EMIT sendRotateNorth(zarno::protobuf::protocol::GameclientMessageRotateNorth());
}

void TPlayerProtocolMessageHandler::forwardRotateEast()
{
    Q_EMIT sendRotateEast(zarno::protobuf::protocol::GameclientMessageRotateEast());
}

void TPlayerProtocolMessageHandler::forwardRotateSouth()
{
    Q_EMIT sendRotateSouth(zarno::protobuf::protocol::GameclientMessageRotateSouth());
}

void TPlayerProtocolMessageHandler::forwardRotateWest()
{
    Q_EMIT sendRotateWest(zarno::protobuf::protocol::GameclientMessageRotateWest());
}

bool TPlayerProtocolMessageHandler::getWorldEntryFlag() const
{
    return m_WorldEntryFlag;
}

} // namespace zarno::game

// The generated meta-object code passes the records by value, so it is compiled here, where they are complete.
#include "moc_TPlayerProtocolMessageHandler.cpp"
