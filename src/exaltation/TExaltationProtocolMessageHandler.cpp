/*
 * Stands between the forge and the server in both directions. The request methods each fill one
 * protocol message and emit it as a signal, without touching the storage. The handle methods take
 * incoming messages apart: balances, costs, object groups and history go into the storage, while
 * results, errors and the server's closing of the dialog are published as game actions. A dialog
 * refresh does both, storing first and publishing afterwards. The helpers at the top translate
 * protocol records into the client's types and keep no state.
 */
#include "exaltation/TExaltationProtocolMessageHandler.h"

#include "exaltation/TExaltationResultInfo.h"
#include "exaltation/TExaltationStorage.h"
#include "exaltation/TGameActionShowExaltationResultDialog.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionShowMessageDialog.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/gameclient_progression_metatypes.h"
#include "protobuf/gameserver_cyclopedia_rewards_metatypes.h"
#include "protobuf/gameserver_progression_metatypes.h"
#include "protobuf/payload_objects.pb.h"
#include "protobuf/payload_trade_progression.pb.h"
#include "protobuf/protocol_enums.pb.h"
#include "protobuf/protocol_feature_enums.pb.h"

#include <QString>

#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace zarno::exaltation {

namespace {

using namespace zarno::protobuf::protocol;
using EFusionBonusEffect = TExaltationResultInfo::EFusionBonusEffect;

// The protocol's fusion bonuses as the client's; built before the program starts.
const std::map<int, EFusionBonusEffect> FusionBonusFromProtocol {
    { EXALTATION_FUSION_BONUS_NONE, EFusionBonusEffect::FusionBonusEffectNone },
    { EXALTATION_FUSION_BONUS_NO_DUST_COST, EFusionBonusEffect::FusionBonusEffectNoDustCost },
    { EXALTATION_FUSION_BONUS_NO_CORE_COST, EFusionBonusEffect::FusionBonusEffectNoCoreCost },
    { EXALTATION_FUSION_BONUS_NO_GOLD_COST, EFusionBonusEffect::FusionBonusEffectNoGoldCost },
    { EXALTATION_FUSION_BONUS_DOWNGRADE_RESOURCE_OBJECT, EFusionBonusEffect::FusionBonusEffectDowngradeResourceObject },
    { EXALTATION_FUSION_BONUS_KEEP_RESOURCE_OBJECT, EFusionBonusEffect::FusionBonusEffectKeepResourceObject },
    { EXALTATION_FUSION_BONUS_UPGRADE_RESOURCE_OBJECT, EFusionBonusEffect::FusionBonusEffectUpgradeResourceObject },
    { EXALTATION_FUSION_BONUS_DOUBLE_UPGRADE, EFusionBonusEffect::FusionBonusEffectDoubleUpgrade },
    { EXALTATION_FUSION_BONUS_TIER_LOSS_PREVENTION_TRIGGERED,
        EFusionBonusEffect::FusionBonusEffectTierLossPreventionTriggered },
    { EXALTATION_FUSION_BONUS_BACKFILL_DUST, EFusionBonusEffect::FusionBonusEffectBackfillDust },
};

// Looks for the exact number and throws when the table has no pair for it, so an unlisted bonus is
// never shown as "none".
EFusionBonusEffect convertFusionBonus(int ProtocolValue)
{
    const auto Found = FusionBonusFromProtocol.find(ProtocolValue);
    if (Found == FusionBonusFromProtocol.end()) {
        throw std::runtime_error("unhandled enum value");
    }
    return Found->second;
}

// Shared by fusion groups and transfer sources. The casts keep only the low 16 bits of the type
// and the low 8 of the tier, so a tier of 256 would become 0. If the record has no object,
// protobuf hands out the default instance and its default values are copied.
TExaltationStorage::TGroupEntry forgeGroupEntry(const UpgradeableAppearanceTypeAndCount& Record)
{
    TExaltationStorage::TGroupEntry Entry;
    Entry.typeId = quint16(Record.object().type_id());
    Entry.upgradeTier = quint8(Record.object().upgrade_tier());
    Entry.count = Record.count();
    return Entry;
}

// Makes one group for each record, in the order sent. A record without objects still gives an
// empty group, so group positions match those in the message.
std::vector<TExaltationStorage::TFusionGroup> forgeFusionGroups(
    const google::protobuf::RepeatedPtrField<ExaltationFusionGroup>& Records)
{
    std::vector<TExaltationStorage::TFusionGroup> Groups;
    for (const ExaltationFusionGroup& Record : Records) {
        TExaltationStorage::TFusionGroup Group;
        for (const UpgradeableAppearanceTypeAndCount& Object : Record.objects()) {
            Group.entries.push_back(forgeGroupEntry(Object));
        }
        Groups.push_back(std::move(Group));
    }
    return Groups;
}

// Serves both ordinary and convergence transfers. Sources and targets are kept apart within each
// group because their records differ: a source comes with an upgrade tier, a target with just a
// type and a count.
std::vector<TExaltationStorage::TTransferGroup> forgeTransferGroups(
    const google::protobuf::RepeatedPtrField<ExaltationTransferGroup>& Records)
{
    std::vector<TExaltationStorage::TTransferGroup> Groups;
    for (const ExaltationTransferGroup& Record : Records) {
        TExaltationStorage::TTransferGroup Group;
        for (const UpgradeableAppearanceTypeAndCount& Source : Record.source_objects()) {
            Group.sources.push_back(forgeGroupEntry(Source));
        }
        // A target receives a tier, so it has none yet.
        for (const AppearanceTypeAndCount& Target : Record.target_objects()) {
            TExaltationStorage::TGroupEntry Entry;
            Entry.typeId = quint16(Target.type_id());
            Entry.count = Target.count();
            Group.targets.push_back(Entry);
        }
        Groups.push_back(std::move(Group));
    }
    return Groups;
}

// Kinds 3 and 4 are the convergence forms of fusion (0) and transfer (1). Unlike a fusion bonus,
// an unlisted kind does not throw: kind 5 gets the "unknown" text, so one such entry does not cost
// the player the whole history page.
QString forgeHistoryActionText(quint32 ActionKind)
{
    switch (ActionKind) {
    case 0:
        return qtTrId("exaltation_forge_fusion_tab_caption");
    case 1:
        return qtTrId("exaltation_forge_transfer_tab_caption");
    case 2:
        return qtTrId("exaltation_forge_conversion_tab_caption");
    case 3:
        return qtTrId("exaltation_forge_convergence_fusion_action_history_caption");
    case 4:
        return qtTrId("exaltation_forge_convergence_transfer_action_history_caption");
    default:
        return qtTrId("dummy_unknown");
    }
}

} // namespace

// The storage must be non-null, since the handlers write to it without a check.
TExaltationProtocolMessageHandler::TExaltationProtocolMessageHandler(
    std::shared_ptr<TExaltationStorage> pExaltationStorage)
    : QObject(nullptr)
    , m_pExaltationStorage(std::move(pExaltationStorage))
{
}

TExaltationProtocolMessageHandler::~TExaltationProtocolMessageHandler() = default;

// The conversions and the limit increase send only the action; no object field is set.
void TExaltationProtocolMessageHandler::requestDustConversion()
{
    GameclientMessageExaltationAction Message;
    Message.set_action(EXALTATION_ACTION_CREATE_SLIVERS);
    Q_EMIT sendExaltationAction(Message);
}

void TExaltationProtocolMessageHandler::requestSliverConversion()
{
    GameclientMessageExaltationAction Message;
    Message.set_action(EXALTATION_ACTION_CREATE_CORE);
    Q_EMIT sendExaltationAction(Message);
}

void TExaltationProtocolMessageHandler::requestDustLimitIncrease()
{
    GameclientMessageExaltationAction Message;
    Message.set_action(EXALTATION_ACTION_INCREASE_DUST_LIMIT);
    Q_EMIT sendExaltationAction(Message);
}

// Ordinary and convergence fusion send the same action and differ in the convergence flag, so the
// flag must be right in both methods. The two options exist only in this form.
void TExaltationProtocolMessageHandler::requestFusion(quint16 TypeId, quint8 UpgradeTier, quint16 ResourceTypeId,
    bool SuccessChanceIncreased, bool TierLossImproved)
{
    GameclientMessageExaltationAction Message;
    Message.set_action(EXALTATION_ACTION_FUSE);
    Message.set_object_type_id(TypeId);
    Message.set_upgrade_tier(UpgradeTier);
    Message.set_second_object_type_id(ResourceTypeId);
    Message.set_increase_success_chance(SuccessChanceIncreased);
    Message.set_improve_tier_loss(TierLossImproved);
    Message.set_convergence(false);
    Q_EMIT sendExaltationAction(Message);
}

// Leaves the success chance and tier loss fields unset, where requestFusion() fills them from the
// player's choice.
void TExaltationProtocolMessageHandler::requestConvergenceFusion(
    quint16 TypeId, quint8 UpgradeTier, quint16 ResourceTypeId)
{
    GameclientMessageExaltationAction Message;
    Message.set_action(EXALTATION_ACTION_FUSE);
    Message.set_object_type_id(TypeId);
    Message.set_upgrade_tier(UpgradeTier);
    Message.set_second_object_type_id(ResourceTypeId);
    Message.set_convergence(true);
    Q_EMIT sendExaltationAction(Message);
}

// Reuses the fusion's fields: the first object is the source that gives its tier, and the second
// id, which holds the resource in a fusion, is the target here. Both kinds of transfer go through
// this method, told apart by the flag.
void TExaltationProtocolMessageHandler::requestTransfer(
    quint16 SourceTypeId, quint8 SourceUpgradeTier, quint16 TargetTypeId, bool Convergence)
{
    GameclientMessageExaltationAction Message;
    Message.set_action(EXALTATION_ACTION_TRANSFER);
    Message.set_object_type_id(SourceTypeId);
    Message.set_upgrade_tier(SourceUpgradeTier);
    Message.set_second_object_type_id(TargetTypeId);
    Message.set_convergence(Convergence);
    Q_EMIT sendExaltationAction(Message);
}

void TExaltationProtocolMessageHandler::requestHistoryPage(quint16 Page)
{
    GameclientMessageOpenExaltationHistory Message;
    Message.set_page(Page);
    // A page number means the same entries only while the page size stays the same. All history
    // requests pass through this method, so opening and paging agree on 9.
    Message.set_entries_per_page(9);
    Q_EMIT sendOpenExaltationHistory(Message);
}

void TExaltationProtocolMessageHandler::handleResourceBalanceMessage(GameserverMessageResourceBalance Message)
{
    // The amount is narrowed before the resource is known; for resources the forge does not use,
    // the value is simply dropped in the default branch.
    const quint16 Amount = quint16(Message.amount());
    switch (Message.resource_type()) {
    case RESOURCE_EXALTED_DUST:
        m_pExaltationStorage->setDustBalance(Amount);
        break;
    case RESOURCE_EXALTED_SLIVERS:
        m_pExaltationStorage->setSliverCount(Amount);
        break;
    case RESOURCE_EXALTED_CORES:
        m_pExaltationStorage->setExaltedCoreCount(Amount);
        break;
    default:
        break;
    }
}

// Collects the server's costs and chances in a fresh local record and hands it to the storage in
// one call, so the storage never holds half of a message. As the lists start empty each time, a
// repeated message does not add its costs to earlier ones here.
void TExaltationProtocolMessageHandler::handleExaltationBaseDataMessage(GameserverMessageExaltationBaseData Message)
{
    TExaltationStorage::TBaseData Data;
    for (const ExaltationActionGoldCost& Cost : Message.gold_costs()) {
        // The values are matched by position: gold cost, tier, classification. Reordering the
        // members of the storage's record would mix them up. The casts are needed because braces
        // refuse a narrowing conversion.
        Data.fusionGoldCosts.push_back({ Cost.gold_cost(), quint8(Cost.tier()), quint8(Cost.classification()) });
    }
    Data.dustPerSliver = quint8(Message.dust_per_sliver());
    Data.sliversPerDustConversion = quint8(Message.slivers_per_conversion());
    Data.sliversPerCore = quint8(Message.slivers_per_core());
    Data.dustLimitIncreaseOffset = quint16(Message.dust_limit_cost_offset());
    Data.maximumDustLimit = quint16(Message.max_dust_limit());
    Data.fusionDustCost = quint8(Message.fusion_dust_cost());
    Data.convergenceFusionDustCost = quint8(Message.convergence_fusion_dust_cost());
    Data.transferDustCost = quint8(Message.transfer_dust_cost());
    Data.convergenceTransferDustCost = quint8(Message.convergence_transfer_dust_cost());
    Data.fusionSuccessChance = quint8(Message.fusion_success_chance());
    Data.fusionSuccessChanceBonus = quint8(Message.fusion_success_chance_bonus());
    Data.improvedTierLoss = quint8(Message.improved_tier_loss());
    for (const ExaltationTransferCoreCost& Cost : Message.transfer_core_costs()) {
        // Again cost first, then tier, but the cost is a number of cores and is cut to 16 bits,
        // while the gold costs are passed on uncast.
        Data.transferCoreCosts.push_back({ quint16(Cost.core_cost()), quint8(Cost.tier()) });
    }
    for (const ExaltationConvergenceActionGoldCost& Cost : Message.convergence_fusion_gold_costs()) {
        Data.convergenceFusionGoldCosts.push_back({ Cost.gold_cost(), quint8(Cost.tier()) });
    }
    for (const ExaltationConvergenceActionGoldCost& Cost : Message.convergence_transfer_gold_costs()) {
        Data.convergenceTransferGoldCosts.push_back({ Cost.gold_cost(), quint8(Cost.tier()) });
    }
    m_pExaltationStorage->setBaseData(Data);
    // The current limit is not part of the base data, since it also arrives with each dialog
    // refresh; both messages use this setter.
    m_pExaltationStorage->setCurrentDustLimit(quint16(Message.current_dust_limit()));
}

// Only announces the closing. The storage keeps its dialog data until the game action handler
// receives the close action and clears it.
void TExaltationProtocolMessageHandler::handleCloseExaltationDialogMessage(GameserverMessageCloseExaltationDialog)
{
    publishSimpleGameAction(zarno::input::GAMEACTION_ExaltationForgeClosedByServer);
}

void TExaltationProtocolMessageHandler::handleExaltationDialogRefreshMessage(
    GameserverMessageExaltationDialogRefresh Message)
{
    // Everything is stored before the refresh action goes out below. That action carries no data,
    // so a receiver called directly by the signal reads the storage at once and would see the
    // previous groups if the order were reversed.
    m_pExaltationStorage->setFusionGroups(forgeFusionGroups(Message.fusion_groups()));
    m_pExaltationStorage->setConvergenceFusionGroups(forgeFusionGroups(Message.convergence_fusion_groups()));
    m_pExaltationStorage->setTransferGroups(forgeTransferGroups(Message.transfer_groups()));
    m_pExaltationStorage->setConvergenceTransferGroups(forgeTransferGroups(Message.convergence_transfer_groups()));
    m_pExaltationStorage->setCurrentDustLimit(quint16(Message.current_dust_limit()));
    publishSimpleGameAction(zarno::input::GAMEACTION_RefreshExaltationForgeDialog);
}

// Turns one history page into ready display entries. The action text is looked up now and stored
// as a string, so later code does not see the kind number any more.
void TExaltationProtocolMessageHandler::handleExaltationHistoryMessage(GameserverMessageExaltationHistory Message)
{
    std::vector<TExaltationStorage::THistoryEntry> Entries;
    for (const HistoryEntry& Record : Message.entries()) {
        TExaltationStorage::THistoryEntry Entry;
        Entry.timestamp = Record.timestamp();
        Entry.actionText = forgeHistoryActionText(Record.action_type());
        Entry.detailsText = QString::fromStdString(Record.details());
        Entry.highlighted = Record.highlighted();
        Entries.push_back(std::move(Entry));
    }
    // The page number stored here is the one that next and previous count from, so it comes from
    // the server's answer and not from the request. The page count arrives with it and limits how
    // far next can go.
    m_pExaltationStorage->setHistory(quint16(Message.current_page()), quint16(Message.page_count()), Entries);
}

// Copies the outcome of a fusion or transfer into a record that travels inside the published
// action; nothing is written to the storage.
void TExaltationProtocolMessageHandler::handleExaltationResultMessage(GameserverMessageExaltationResult Message)
{
    TExaltationResultInfo Info;
    // As sent: an action the record lacks is no fusion, though its default would read as one.
    Info.isFusion = zarno::protobuf::protocol::rawEnumValue(
                        Message, Message.has_action(), Message.action(), Message.kActionFieldNumber)
        == EXALTATION_ACTION_FUSE;
    Info.isConvergence = Message.convergence();
    Info.wasSuccessful = Message.success();
    // Objects the message lacks read as protobuf's default instance, so no presence check is
    // needed before asking for the type or tier. The same holds for the result and bonus objects
    // below.
    Info.inputObjectTypeId = quint16(Message.input_object().type_id());
    Info.inputObjectUpgradeTier = quint8(Message.input_object().upgrade_tier());
    Info.resultObjectTypeId = quint16(Message.result_object().type_id());
    Info.resultObjectUpgradeTier = quint8(Message.result_object().upgrade_tier());
    // The raw number is looked up, because the default returned by bonus() could hide a value the
    // enumeration does not know. A number without a pair throws here, before the publishing below,
    // so no result dialog is asked for.
    Info.fusionBonus = convertFusionBonus(zarno::protobuf::protocol::rawEnumValue(
        Message, Message.has_bonus(), Message.bonus(), Message.kBonusFieldNumber));
    Info.coreCount = quint16(Message.core_count());
    Info.bonusObjectTypeId = quint16(Message.bonus_object().type_id());
    Info.bonusObjectUpgradeTier = quint8(Message.bonus_object().upgrade_tier());
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionShowExaltationResultDialog>(Info));
}

// The message also serves other kinds of dialog, so all but exaltation errors are left alone here.
// The action type given to the general dialog action marks the text as belonging to the forge.
void TExaltationProtocolMessageHandler::handleShowMessageDialogMessage(GameserverMessageShowMessageDialog Message)
{
    if (Message.dialog_type() != MESSAGE_EXALTATION_ERROR) {
        return;
    }
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionShowMessageDialog>(
        zarno::input::GAMEACTION_ShowExaltationForgeMessageDialog, QString::fromStdString(Message.message())));
}

// For actions that consist of a type alone. Whatever a receiver needs beyond that must already be
// in the storage when this is called.
void TExaltationProtocolMessageHandler::publishSimpleGameAction(int Type)
{
    Q_EMIT publishGameAction(std::make_shared<zarno::input::gameactions::TGameActionSimple>(Type));
}

} // namespace zarno::exaltation

// The generated meta-object code passes the records by value, so it is compiled here where they are complete.
#include "moc_TExaltationProtocolMessageHandler.cpp"
