#include "dailyreward/TDailyRewardProtocolMessageHandler.h"

#include "appearances/TAppearanceType.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "container/TObjectAppearanceInstanceInfoStorage.h"
#include "dailyreward/TDailyRewardStorage.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionShowMessageDialog.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/gameclient_market_store_metatypes.h"
#include "protobuf/gameserver_cyclopedia_rewards_metatypes.h"
#include "protobuf/gameserver_player_chat_metatypes.h"
#include "protobuf/map_base.pb.h"
#include "protobuf/payload_store.pb.h"
#include "protobuf/protocol_feature_enums.pb.h"

#include <stdexcept>
#include <utility>

namespace zarno::dailyreward {

using namespace zarno::protobuf::protocol;

namespace {

constexpr int DailyRewardsDisabledDialogType = 40;
constexpr int InstantRewardAccessResource = 20;
constexpr int DailyRewardJokersResource = 21;

EDailyRewardCollectability convertCollectability(int Value)
{
    switch (Value) {
    case 0:
        return DAILY_REWARD_FULLY_COLLECTABLE;
    case 1:
        return DAILY_REWARD_PARTIAL_COLLECTABLE;
    case 2:
        return DAILY_REWARD_NOT_COLLECTABLE;
    default:
        throw std::invalid_argument("invalid enum value");
    }
}

EDailyRewardHistoryKind convertHistoryKind(int Value)
{
    switch (Value) {
    case 0:
        return DAILY_REWARD_HISTORY_COLLECTION;
    case 1:
        return DAILY_REWARD_HISTORY_SUPPORTTOOL;
    case 2:
        return DAILY_REWARD_HISTORY_GAINJOKER;
    default:
        throw std::invalid_argument("invalid enum value");
    }
}

// A state the client does not know counts as frozen.
EDailyRewardStreakState convertStreakState(int Value)
{
    switch (Value) {
    case 0:
        return EDailyRewardStreakState::AlreadyCollected;
    case 1:
        return EDailyRewardStreakState::Expired;
    case 2:
        return EDailyRewardStreakState::Running;
    case 4:
        return EDailyRewardStreakState::NeverCollected;
    default:
        return EDailyRewardStreakState::Frozen;
    }
}

} // namespace

TDailyRewardProtocolMessageHandler::TDailyRewardProtocolMessageHandler(
    std::shared_ptr<TDailyRewardStorage> pDailyRewardStorage,
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<zarno::container::TObjectAppearanceInstanceInfoStorage> pObjectInfoStorage)
    : m_pDailyRewardStorage(std::move(pDailyRewardStorage))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pObjectInfoStorage(std::move(pObjectInfoStorage))
{
    qRegisterMetaType<TDailyRewardItemWithCountList>("zarno::dailyreward::TDailyRewardItemWithCountList");
}

TDailyRewardProtocolMessageHandler::~TDailyRewardProtocolMessageHandler() = default;

void TDailyRewardProtocolMessageHandler::requestOpenRewardWall()
{
    Q_EMIT sendOpenRewardWall(GameclientMessageOpenRewardWall());
}

void TDailyRewardProtocolMessageHandler::requestDailyRewardHistory()
{
    Q_EMIT sendDailyRewardHistory(GameclientMessageDailyRewardHistory());
}

void TDailyRewardProtocolMessageHandler::collectFixedItemsDailyReward(bool UseInstantRewardAccess)
{
    collectDailyReward(UseInstantRewardAccess, {});
}

void TDailyRewardProtocolMessageHandler::collectDailyReward(
    bool UseInstantRewardAccess, TDailyRewardItemWithCountList PickedItems)
{
    GameclientMessageCollectDailyReward Message;
    Message.set_use_instant_access(UseInstantRewardAccess);
    for (const TDailyRewardItemWithCount& Picked : PickedItems) {
        DailyRewardObjectInfo& Object = *Message.add_objects();
        Object.mutable_object()->set_id(Picked.item.typeId);
        Object.set_amount(Picked.count);
    }
    Q_EMIT sendCollectDailyReward(Message);
}

void TDailyRewardProtocolMessageHandler::handleRestingAreaStateMessage(GameserverMessageRestingAreaState Message)
{
    Q_EMIT restingAreaStateChanged(
        Message.in_resting_area(), Message.has_bonus(), QString::fromStdString(Message.bonus_text()));
}

void TDailyRewardProtocolMessageHandler::handleOpenRewardWallMessage(GameserverMessageOpenRewardWall Message)
{
    TDailyRewardStorage& Storage = *m_pDailyRewardStorage;
    Storage.setNextDailyRewardPosition(static_cast<quint8>(Message.next_reward_position()));
    Storage.setNextDailyRewardUnlockTime(Message.next_reward_time());
    Storage.setIsUsingRewardShrine(Message.opened_at_shrine());
    Storage.setDailyRewardCollectability(
        convertCollectability(zarno::protobuf::protocol::rawEnumValue(Message, Message.has_collectable_state(),
            Message.collectable_state(), Message.kCollectableStateFieldNumber)),
        QString::fromStdString(Message.not_collectable_text()));

    const EDailyRewardStreakState State = convertStreakState(zarno::protobuf::protocol::rawEnumValue(
        Message, Message.has_streak_state(), Message.streak_state(), Message.kStreakStateFieldNumber));
    const bool Running = State == EDailyRewardStreakState::Running;
    const bool UsesJokers = Running || State == EDailyRewardStreakState::Expired;
    Storage.setDailyRewardStreakState(State);
    Storage.setRewardStreakExpiryTime(Running ? Message.streak_end_time() : 0);
    Storage.setJokersNeededForCollecting(UsesJokers ? static_cast<quint16>(Message.jokers_needed()) : 0);
    Storage.setRewardStreakLength(static_cast<quint16>(Message.streak_length()));
    publishSimpleGameAction(zarno::input::GAMEACTION_RewardWallOpened);
}

void TDailyRewardProtocolMessageHandler::handleCloseRewardWallMessage(GameserverMessageCloseRewardWall)
{
    publishSimpleGameAction(zarno::input::GAMEACTION_RewardWallClosed);
}

void TDailyRewardProtocolMessageHandler::handleResourceBalanceMessage(GameserverMessageResourceBalance Message)
{
    if (Message.resource_type() == InstantRewardAccessResource) {
        m_pDailyRewardStorage->setInstantRewardAccessAmount(static_cast<quint32>(Message.amount()));
    } else if (Message.resource_type() == DailyRewardJokersResource) {
        m_pDailyRewardStorage->setDailyRewardJokerAmount(static_cast<quint16>(Message.amount()));
    }
}

void TDailyRewardProtocolMessageHandler::handleDailyRewardBasicMessage(GameserverMessageDailyRewardBasic Message)
{
    TDailyRewardStorage& Storage = *m_pDailyRewardStorage;
    Storage.clearRestingAreaBonuses();
    for (const RestingAreaBonusEntry& Bonus : Message.resting_area_bonuses()) {
        Storage.addRestingAreaBonus(
            static_cast<quint16>(Bonus.required_streak()), QString::fromStdString(Bonus.name()));
    }
    Storage.setMaxFreeRewardStreakLength(static_cast<quint16>(Message.max_free_bonus_streak()));
    Storage.clearDailyRewards();
    for (const DailyRewardSet& Set : Message.reward_sets()) {
        Storage.beginAddReward();
        // A missing reward reads as an empty one, which has no type: the set then fails below.
        addDailyReward(Set.free_reward(), false);
        addDailyReward(Set.premium_reward(), true);
        Storage.finishAddReward();
    }
}

void TDailyRewardProtocolMessageHandler::handleDailyRewardHistoryMessage(GameserverMessageDailyRewardHistory Message)
{
    std::vector<TDailyRewardHistoryEntry> History;
    History.reserve(static_cast<std::size_t>(Message.entries_size()));
    for (const DailyRewardHistoryEntry& Entry : Message.entries()) {
        History.push_back({ Entry.time(),
            convertHistoryKind(zarno::protobuf::protocol::rawEnumValue(
                Entry, Entry.has_event(), Entry.event(), Entry.kEventFieldNumber)),
            QString::fromStdString(Entry.description()), static_cast<quint16>(Entry.new_streak_length()) });
    }
    m_pDailyRewardStorage->setDailyRewardHistory(History);
}

void TDailyRewardProtocolMessageHandler::handleDailyRewardCollectionStateMessage(
    GameserverMessageDailyRewardCollectionState Message)
{
    // The button bar hears of it before the storage changes.
    const bool Ready = Message.collectable();
    publishSimpleGameAction(Ready ? zarno::input::GAMEACTION_HighlightRewardWallButton
                                  : zarno::input::GAMEACTION_StopHighlightingRewardWallButton);
    m_pDailyRewardStorage->setDailyRewardReadyToPickUp(Ready);
}

void TDailyRewardProtocolMessageHandler::handleShowMessageDialogMessage(GameserverMessageShowMessageDialog Message)
{
    if (Message.dialog_type() != DailyRewardsDisabledDialogType) {
        return;
    }
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionShowMessageDialog>(
        zarno::input::GAMEACTION_ShowRewardWallMessageDialog, QString::fromStdString(Message.message())));
}

void TDailyRewardProtocolMessageHandler::addDailyReward(const DailyReward& Reward, bool IsPremium)
{
    std::vector<zarno::appearances::TObjectAppearanceInstanceTypeID> Items;
    std::vector<quint8> Counts;
    const bool PickItems = Reward.has_type() && Reward.type() == DAILY_REWARD_PICK_ITEMS;
    for (const DailyRewardObjectInfo& Object : Reward.objects()) {
        const auto& Type = m_pAppearanceInstanceFactory->appearanceType(
            zarno::appearances::EAppearanceKind::OBJECT, static_cast<quint16>(Object.object().id()));
        // Liquids cannot be handed out as rewards; such an object is left out with its count.
        if (Type.liquidPool || Type.liquidContainer) {
            continue;
        }
        zarno::appearances::TObjectAppearanceInstanceTypeID Identity;
        Identity.typeId = Type.id;
        if (Type.cumulative) {
            Identity.kind = 2;
            Identity.count = 1;
        }
        Items.push_back(Identity);
        m_pObjectInfoStorage->setName(Identity, QString::fromStdString(Object.name()));
        if (PickItems) {
            m_pObjectInfoStorage->setWeight(Identity, static_cast<qint32>(Object.weight()));
        } else {
            Counts.push_back(static_cast<quint8>(Object.amount()));
        }
    }
    if (!Reward.has_type()) {
        return;
    }
    if (Reward.type() == DAILY_REWARD_PICK_ITEMS) {
        m_pDailyRewardStorage->addPickItemsReward(IsPremium, static_cast<quint8>(Reward.pick_count()), Items);
    } else if (Reward.type() == DAILY_REWARD_FIXED_ITEMS) {
        m_pDailyRewardStorage->addFixedItemsReward(
            IsPremium, Reward.prey_wildcards(), Reward.xp_boost(), Items, Counts);
    }
}

void TDailyRewardProtocolMessageHandler::publishSimpleGameAction(int Type)
{
    Q_EMIT publishGameAction(std::make_shared<zarno::input::gameactions::TGameActionSimple>(Type));
}

} // namespace zarno::dailyreward

// The generated meta-object code passes the records by value, so it is compiled here where they are complete.
#include "moc_TDailyRewardProtocolMessageHandler.cpp"
