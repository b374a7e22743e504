/*
 * Sits between the protobuf messages and the two prey storages, in both directions. Outgoing, each
 * send method fills one action record and emits it as a signal. Incoming, a handler converts the
 * record and writes it to a storage, except that dialog texts leave as a signal. Slot and base
 * data run inside guardPreyMessage, so a standard exception ends that message and does not reach
 * the caller. Prey slots and hunting tasks mark each other's races, so updateCrossReferences has
 * to follow either kind of slot data. Hunting-task rows copy rewards from the base data tables,
 * which must therefore be stored first.
 */
#include "prey/TPreyProtocolMessageHandler.h"

#include "appearances/ECreatureLookDirection.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "cyclopedia/RaceTables.h"
#include "prey/PreyLogging.h"
#include "prey/TPreyHuntingTaskStorage.h"
#include "prey/TPreyStorage.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameclient_progression.pb.h"
#include "protobuf/gameclient_progression_metatypes.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/gameserver_cyclopedia_rewards_metatypes.h"
#include "protobuf/payload_cyclopedia.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "protobuf/protocol_enums.pb.h"
#include "protobuf/protocol_feature_enums.pb.h"
#include "protocol/ProtocolEnumConverters.h"
#include "shared/text/WordCapitalization.h"

#include <exception>
#include <unordered_map>
#include <utility>

namespace zarno::prey {

namespace {

using namespace zarno::protobuf::protocol;

constexpr int PreyResourceWildcards = RESOURCE_PREY_WILDCARDS;
constexpr int PreyResourceHuntingTaskTokens = RESOURCE_PREY_HUNTING_TASK_TOKENS;

EPreyUnlockOption preyUnlockOptionOf(EPreyOnlockOption Value)
{
    return zarno::protocol::fromProtobuf(Value) ? EPreyUnlockOption::StoreOnly : EPreyUnlockOption::PremiumOrStore;
}

// Runs one message's work; a value the client cannot convert drops the rest of the message with a log line that
// names the message and the error, never the server's bytes.
template <typename TWork> void guardPreyMessage(const char* MessageName, TWork&& Work)
{
    // Nothing is rolled back: whatever Work wrote before the exception stays, so a method that
    // must leave its slot untouched on failure has to convert before it writes.
    try {
        Work();
    } catch (const std::exception& Error) {
        qCWarning(lcPrey) << MessageName << "message dropped:" << Error.what();
    }
}

} // namespace

// Both storages must be non-null by the time a server message arrives, since the handlers use them
// untested. The appearance factory may be null.
TPreyProtocolMessageHandler::TPreyProtocolMessageHandler(std::shared_ptr<TPreyStorage> pPreyStorage,
    std::shared_ptr<TPreyHuntingTaskStorage> pHuntingTaskStorage,
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory)
    : m_pPreyStorage(std::move(pPreyStorage))
    , m_pHuntingTaskStorage(std::move(pHuntingTaskStorage))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
{
}

TPreyProtocolMessageHandler::~TPreyProtocolMessageHandler() = default;

// For actions that need only a slot; those with a further field fill the record themselves. Action
// is cast without a check, so callers pass an EPreyAction constant.
void TPreyProtocolMessageHandler::emitPreyAction(TPreyId PreyId, int Action)
{
    GameclientMessagePreyAction Message;
    Message.set_slot(PreyId);
    Message.set_action(static_cast<EPreyAction>(Action));
    Q_EMIT sendPreyAction(Message);
}

// Serves the requests that carry only a slot; starting a task also needs a race and an amount and
// builds its own record.
void TPreyProtocolMessageHandler::emitHuntingTaskAction(TPreyHuntingTaskID TaskId, int Action)
{
    GameclientMessagePreyHuntingTaskAction Message;
    Message.set_slot(TaskId);
    Message.set_action(static_cast<EPreyHuntingTaskAction>(Action));
    Q_EMIT sendPreyHuntingTaskAction(Message);
}

void TPreyProtocolMessageHandler::sendBonusReroll(TPreyId PreyId)
{
    emitPreyAction(PreyId, PREY_BONUS_REROLL);
}

void TPreyProtocolMessageHandler::sendListReroll(TPreyId PreyId)
{
    emitPreyAction(PreyId, PREY_LIST_REROLL);
}

// The choice goes out as a position, since a TPreyMonsterInformation holds a name and an outfit
// but no race id. Choosing index 4 in slot 1 gives a record with slot 1, the list action and list
// index 4.
void TPreyProtocolMessageHandler::sendSelectMonsterFromList(TPreyId PreyId, quint8 Index)
{
    GameclientMessagePreyAction Message;
    Message.set_slot(PreyId);
    Message.set_action(PREY_SELECT_MONSTER_FROM_LIST);
    Message.set_list_index(Index);
    Q_EMIT sendPreyAction(Message);
}

void TPreyProtocolMessageHandler::sendFreezeAndShowBestiaryMonsters(TPreyId PreyId)
{
    emitPreyAction(PreyId, PREY_FREEZE_AND_SHOW_BESTIARY_MONSTER);
}

// Bestiary selections arrive as race ids, so the choice is sent as one and needs no position.
void TPreyProtocolMessageHandler::sendSelectBestiaryMonster(TPreyId PreyId, zarno::cyclopedia::TMonsterRaceID RaceId)
{
    GameclientMessagePreyAction Message;
    Message.set_slot(PreyId);
    Message.set_action(PREY_SELECT_BESTIARY_MONSTER);
    Message.set_race_id(RaceId);
    Q_EMIT sendPreyAction(Message);
}

void TPreyProtocolMessageHandler::sendSetAutomaticExtendType(TPreyId PreyId, EPreyAutomaticExtendType Type)
{
    GameclientMessagePreyAction Message;
    Message.set_slot(PreyId);
    Message.set_action(PREY_SET_AUTO_PREY_EXTEND_TYPE);
    // Converted before the signal: if this throws, no record goes out.
    Message.set_auto_extend(zarno::protocol::toProtobuf(Type));
    Q_EMIT sendPreyAction(Message);
}

void TPreyProtocolMessageHandler::sendHuntingTaskListReroll(TPreyHuntingTaskID TaskId)
{
    emitHuntingTaskAction(TaskId, PREY_HUNTING_TASK_LIST_REROLL);
}

void TPreyProtocolMessageHandler::sendHuntingTaskEnableRaceSelection(TPreyHuntingTaskID TaskId)
{
    emitHuntingTaskAction(TaskId, PREY_HUNTING_TASK_ENABLE_RACE_SELECTION);
}

void TPreyProtocolMessageHandler::sendHuntingTaskStart(
    TPreyHuntingTaskID TaskId, zarno::cyclopedia::TMonsterRaceID RaceId, bool BigHuntAmountSelected)
{
    GameclientMessagePreyHuntingTaskAction Message;
    Message.set_slot(TaskId);
    Message.set_action(PREY_HUNTING_TASK_START_TASK);
    Message.set_big_amount(BigHuntAmountSelected);
    Message.set_race_id(RaceId);
    Q_EMIT sendPreyHuntingTaskAction(Message);
}

void TPreyProtocolMessageHandler::sendHuntingTaskCancel(TPreyHuntingTaskID TaskId)
{
    emitHuntingTaskAction(TaskId, PREY_HUNTING_TASK_CANCEL_TASK);
}

void TPreyProtocolMessageHandler::sendHuntingTaskRewardReroll(TPreyHuntingTaskID TaskId)
{
    emitHuntingTaskAction(TaskId, PREY_HUNTING_TASK_REWARD_REROLL);
}

void TPreyProtocolMessageHandler::sendHuntingTaskClaimReward(TPreyHuntingTaskID TaskId)
{
    emitHuntingTaskAction(TaskId, PREY_HUNTING_TASK_CLAIM_REWARD);
}

TPreyMonsterInformation TPreyProtocolMessageHandler::makePreyMonsterInformation(const NameAndOutfit& Record) const
{
    TPreyMonsterInformation Information;
    Information.name = QString::fromStdString(Record.name());
    // Without a factory the outfit stays null and only the name is filled in. Outfits compare by
    // pointer, so a newly built one makes the same creature count as changed.
    if (m_pAppearanceInstanceFactory) {
        Information.outfit = m_pAppearanceInstanceFactory->createOutfitFromRecord(
            Record.outfit(), zarno::creatures::ECreatureLookDirection::SOUTH);
    }
    return Information;
}

void TPreyProtocolMessageHandler::handlePreyTimeLeftMessage(GameserverMessagePreyTimeLeft PreyTimeLeftMessage)
{
    m_pPreyStorage->setTimeLeft(static_cast<TPreyId>(PreyTimeLeftMessage.slot()), PreyTimeLeftMessage.time_left());
}

void TPreyProtocolMessageHandler::handlePreyDataMessage(GameserverMessagePreyData PreyDataMessage)
{
    guardPreyMessage("prey data", [&] { applyPreyData(PreyDataMessage); });
}

void TPreyProtocolMessageHandler::applyPreyData(const GameserverMessagePreyData& Message)
{
    // Every conversion first: an unknown value leaves the slot as it was.
    const auto PreyId = static_cast<TPreyId>(Message.slot());
    // rawEnumValue gets the field number along with the getter's result because a generated getter
    // can report an undeclared enum value as the default. Taken from the getter alone, an unknown
    // type would pass for a known one instead of reaching the converter.
    const EPreyAutomaticExtendType ExtendType
        = zarno::protocol::fromProtobuf(static_cast<EPreyAutoExtend>(zarno::protobuf::protocol::rawEnumValue(Message,
            Message.has_automatic_extension(), Message.automatic_extension(), Message.kAutomaticExtensionFieldNumber)));
    // The protobuf enum is spelled out in full because plain EPreyState means the client's enum in
    // this namespace.
    const EPreyState State = zarno::protocol::fromProtobuf(
        static_cast<zarno::protobuf::protocol::EPreyState>(zarno::protobuf::protocol::rawEnumValue(
            Message, Message.has_state(), Message.state(), Message.kStateFieldNumber)));
    // The bonus type is converted in these three states only. For another state, such as Inactive,
    // it becomes None without a call to the converter, so a bonus field left unset there cannot
    // make the message fail.
    const bool HasBonus = State == EPreyState::Active || State == EPreyState::GridSelectionChangeMonster
        || State == EPreyState::BestiarySelectionChangeMonster;
    const EPreyBonusType BonusType = HasBonus
        ? zarno::protocol::fromProtobuf(static_cast<EPreyBonus>(zarno::protobuf::protocol::rawEnumValue(
            Message, Message.has_bonus_type(), Message.bonus_type(), Message.kBonusTypeFieldNumber)))
        : EPreyBonusType::None;
    const EPreyUnlockOption UnlockOption = State == EPreyState::Locked
        ? preyUnlockOptionOf(static_cast<EPreyOnlockOption>(zarno::protobuf::protocol::rawEnumValue(
            Message, Message.has_unlock_option(), Message.unlock_option(), Message.kUnlockOptionFieldNumber)))
        : EPreyUnlockOption::None;
    const auto BonusValue = static_cast<quint16>(Message.bonus_value());
    const auto BonusGrade = static_cast<quint8>(Message.bonus_grade());
    std::vector<TPreyMonsterInformation> Monsters;
    for (const NameAndOutfit& Record : Message.monsters()) {
        Monsters.push_back(makePreyMonsterInformation(Record));
    }
    std::vector<zarno::cyclopedia::TMonsterRaceID> Races;
    for (const quint32 Race : Message.selectable_races()) {
        Races.push_back(static_cast<zarno::cyclopedia::TMonsterRaceID>(Race));
    }

    // Writing starts here, with the enum conversions done. Each state hands on just the values its
    // setter takes, so selectable races sent with an Active slot, for instance, are dropped.
    switch (State) {
    case EPreyState::Locked:
        m_pPreyStorage->setLocked(PreyId, UnlockOption);
        break;
    case EPreyState::Inactive:
        m_pPreyStorage->setInactive(PreyId);
        break;
    case EPreyState::Active:
        // A record without monsters still activates the slot, with an empty name and no outfit; of
        // several monsters the first counts.
        m_pPreyStorage->setActive(
            PreyId, BonusType, BonusValue, BonusGrade, Monsters.empty() ? TPreyMonsterInformation() : Monsters.front());
        m_pPreyStorage->setTimeLeft(PreyId, Message.time_left());
        break;
    case EPreyState::GridSelection:
        m_pPreyStorage->setGridSelection(PreyId, Monsters);
        break;
    case EPreyState::GridSelectionChangeMonster:
        m_pPreyStorage->setGridSelectionChangeMonster(PreyId, BonusType, BonusValue, BonusGrade, Monsters);
        break;
    case EPreyState::BestiarySelection:
        m_pPreyStorage->setBestiarySelection(PreyId, Races);
        break;
    case EPreyState::BestiarySelectionChangeMonster:
        m_pPreyStorage->setBestiarySelectionChangeMonster(PreyId, BonusType, BonusValue, BonusGrade, Races);
        break;
    }
    // These two apply in every state, a locked slot included.
    m_pPreyStorage->setTimeUntilFreeListReroll(PreyId, Message.time_until_free_list_reroll());
    m_pPreyStorage->setAutomaticExtendType(PreyId, ExtendType);
    updateCrossReferences();
}

// Each storage is given the races the other has in use. If activePreyRaces returns 35, every
// hunting-task row with id 35 gets isPreySelected and the other rows lose it, while the running
// tasks' races go to the prey storage. It works on what is stored, so it must follow the slot
// write. setPreySelectedRaces announces every task, so a single prey message also signals all
// hunting tasks.
void TPreyProtocolMessageHandler::updateCrossReferences()
{
    m_pPreyStorage->setHuntingTaskRaces(m_pHuntingTaskStorage->runningTaskRaces());
    m_pHuntingTaskStorage->setPreySelectedRaces(m_pPreyStorage->activePreyRaces());
}

void TPreyProtocolMessageHandler::handlePreyPricesMessage(GameserverMessagePreyPrices PreyPricesMessage)
{
    m_pPreyStorage->setListRerollPrice(PreyPricesMessage.list_reroll_price());
    m_pPreyStorage->setBonusRerollPrice(PreyPricesMessage.bonus_reroll_price());
    m_pPreyStorage->setChoosePreyPrice(PreyPricesMessage.select_prey_price());
    // Four prices of one integer type in a row: the order has to match setPrices, as the compiler
    // would accept any other.
    m_pHuntingTaskStorage->setPrices(PreyPricesMessage.task_list_reroll_price(),
        PreyPricesMessage.task_race_selection_price(), PreyPricesMessage.task_cancel_price(),
        PreyPricesMessage.task_reward_reroll_price());
}

void TPreyProtocolMessageHandler::handleResourceBalanceMessage(GameserverMessageResourceBalance ResourceBalanceMessage)
{
    const auto Balance = static_cast<quint32>(ResourceBalanceMessage.amount());
    switch (static_cast<int>(ResourceBalanceMessage.resource_type())) {
    case PreyResourceWildcards:
        m_pPreyStorage->setPreyWildcardAmount(Balance);
        break;
    case PreyResourceHuntingTaskTokens:
        m_pHuntingTaskStorage->setPreyHuntingTaskTokensAmount(static_cast<int>(Balance));
        break;
    default:
        break;
    }
}

void TPreyProtocolMessageHandler::handleShowMessageDialogMessage(
    GameserverMessageShowMessageDialog ShowMessageDialogMessage)
{
    const auto Type = ShowMessageDialogMessage.dialog_type();
    if (Type == MESSAGE_PREY_MESSAGE || Type == MESSAGE_PREY_ERROR) {
        Q_EMIT requestShowMessageDialog(QString::fromStdString(ShowMessageDialogMessage.message()));
    }
}

// Rows are snapshots: name, difficulty and rewards are looked up now, and base data stored later
// does not reach them. isPreySelected stays false until updateCrossReferences sets it.
std::vector<TPreyHuntingTaskRaceInfo> TPreyProtocolMessageHandler::buildHuntingTaskRaceInfos(
    const google::protobuf::RepeatedPtrField<PreyHuntingTaskRaceAndUnlockState>& Records) const
{
    std::vector<TPreyHuntingTaskRaceInfo> Rows;
    for (const PreyHuntingTaskRaceAndUnlockState& Record : Records) {
        TPreyHuntingTaskRaceInfo Row;
        Row.id = static_cast<zarno::cyclopedia::TMonsterRaceID>(Record.race_id());
        Row.name = zarno::shared::capitalizeWords(zarno::cyclopedia::getMonsterRaceInfo(Row.id).name);
        Row.bigHuntAmountUnlocked = Record.big_hunt_unlocked();
        const int Difficulty = m_pHuntingTaskStorage->raceDifficulty(Row.id);
        // All five keys are filled whatever the table holds. If a difficulty has rows for ratings
        // 1 to 3 only, keys 4 and 5 get the default row, with amounts of 0 and a rewardRating of
        // 0, not 4 or 5.
        for (quint8 Rating = 1; Rating <= 5; ++Rating) {
            Row.rewards[Rating] = m_pHuntingTaskStorage->rewardInfo(Difficulty, Rating);
        }
        Rows.push_back(std::move(Row));
    }
    return Rows;
}

void TPreyProtocolMessageHandler::handlePreyHuntingTaskDataMessage(
    GameserverMessagePreyHuntingTaskData PreyHuntingTaskDataMessage)
{
    guardPreyMessage("hunting-task data", [&] { applyHuntingTaskData(PreyHuntingTaskDataMessage); });
}

void TPreyProtocolMessageHandler::applyHuntingTaskData(const GameserverMessagePreyHuntingTaskData& Message)
{
    const auto TaskId = static_cast<TPreyHuntingTaskID>(Message.slot());
    // As sent: an undeclared state changes nothing rather than reading as the first one.
    const int State = zarno::protobuf::protocol::rawEnumValue(
        Message, Message.has_state(), Message.state(), Message.kStateFieldNumber);
    switch (State) {
    case PREY_HUNTING_TASK_STATE_LOCKED:
        // The option is converted while the arguments are evaluated, so a throw leaves the slot as
        // it was and also skips the two calls after the switch.
        m_pHuntingTaskStorage->setLocked(TaskId,
            preyUnlockOptionOf(static_cast<EPreyOnlockOption>(zarno::protobuf::protocol::rawEnumValue(
                Message, Message.has_unlock_option(), Message.unlock_option(), Message.kUnlockOptionFieldNumber))));
        break;
    case PREY_HUNTING_TASK_STATE_EXHAUSTED:
        m_pHuntingTaskStorage->setExhausted(TaskId);
        break;
    case PREY_HUNTING_TASK_STATE_SELECTION_GRID:
    case PREY_HUNTING_TASK_STATE_SELECTION_ALL:
        m_pHuntingTaskStorage->setSelection(
            TaskId, buildHuntingTaskRaceInfos(Message.races()), State == PREY_HUNTING_TASK_STATE_SELECTION_GRID);
        break;
    case PREY_HUNTING_TASK_STATE_RUNNING:
    case PREY_HUNTING_TASK_STATE_FINISHED: {
        const auto Rows = buildHuntingTaskRaceInfos(Message.races());
        // The slot takes exactly one race: extra rows are ignored, and without rows a default one
        // with id 0 and no rewards is stored.
        m_pHuntingTaskStorage->setTask(TaskId, Rows.empty() ? TPreyHuntingTaskRaceInfo() : Rows.front(),
            Message.big_hunt_amount(), static_cast<quint16>(Message.amount_to_hunt()),
            static_cast<quint16>(Message.amount_hunted()), static_cast<quint8>(Message.reward_rating()),
            State == PREY_HUNTING_TASK_STATE_FINISHED);
        break;
    }
    default:
        // A state the client does not know changes the slot's contents not at all.
        break;
    }
    // setSelection and setTask have already announced rows whose isPreySelected is false; this
    // call sets the flags and announces again. It also runs after an unknown state, as does the
    // reroll time below.
    updateCrossReferences();
    m_pHuntingTaskStorage->setTimeUntilFreeListReroll(TaskId, Message.time_until_free_list_reroll());
}

void TPreyProtocolMessageHandler::handlePreyHuntingTaskBaseDataMessage(
    GameserverMessagePreyHuntingTaskBaseData PreyHuntingTaskBaseDataMessage)
{
    guardPreyMessage("hunting-task base data", [&] { applyHuntingTaskBaseData(PreyHuntingTaskBaseDataMessage); });
}

void TPreyProtocolMessageHandler::applyHuntingTaskBaseData(const GameserverMessagePreyHuntingTaskBaseData& Message)
{
    TPreyHuntingTaskStorage::TRaceDifficulties Difficulties;
    // emplace ignores a key it already has. If race 12 comes with difficulty 1 and then 3, it
    // keeps 1, whereas rewardInfo lets the last matching row win.
    for (const PreyHuntingTaskRaceAndDifficulty& Race : Message.races()) {
        // The first rating of a race stays.
        Difficulties.emplace(static_cast<zarno::cyclopedia::TMonsterRaceID>(Race.race_id()),
            zarno::protocol::convertMonsterDifficulty(
                static_cast<EMonsterDifficulty>(zarno::protobuf::protocol::rawEnumValue(
                    Race, Race.has_difficulty(), Race.difficulty(), Race.kDifficultyFieldNumber))));
    }
    // The two tables are replaced one after the other: if a reward row below fails to convert,
    // these difficulties stay beside the reward rows stored earlier.
    m_pHuntingTaskStorage->setRaceDifficulties(std::move(Difficulties));

    std::vector<TPreyHuntingTaskRewardInfo> Rewards;
    for (const PreyHuntingTaskDifficultyRewardRating& Record : Message.reward_ratings()) {
        // Duplicates are kept in the order sent, which rewardInfo needs to pick the last one.
        TPreyHuntingTaskRewardInfo Row;
        Row.difficulty = zarno::protocol::convertMonsterDifficulty(
            static_cast<EMonsterDifficulty>(zarno::protobuf::protocol::rawEnumValue(
                Record, Record.has_difficulty(), Record.difficulty(), Record.kDifficultyFieldNumber)));
        Row.rewardRating = static_cast<quint8>(Record.reward_rating());
        Row.smallHuntAmount = static_cast<quint16>(Record.small_hunt().amount());
        Row.smallHuntReward = static_cast<quint16>(Record.small_hunt().reward_tokens());
        Row.bigHuntAmount = static_cast<quint16>(Record.big_hunt().amount());
        Row.bigHuntReward = static_cast<quint16>(Record.big_hunt().reward_tokens());
        Rewards.push_back(Row);
    }
    m_pHuntingTaskStorage->setRewardInfos(std::move(Rewards));
}

} // namespace zarno::prey

// The generated meta-object code passes the records by value, so it is compiled here where they are complete.
#include "moc_TPreyProtocolMessageHandler.cpp"
