/*
 * Checks the translation between the forge's protobuf messages and the client's own state, in both
 * directions. Incoming server messages are passed straight to the handler, and their effect is
 * read back from the storage it shares with the fixture or from the game actions it publishes.
 * Outgoing requests are called on the handler and caught as the client messages it emits. No event
 * loop takes part: the signals call the fixture's lambdas directly, so the recorded lists are
 * complete when a handler call returns.
 */
#include "exaltation/TExaltationProtocolMessageHandler.h"
#include "exaltation/TExaltationStorage.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionShowMessageDialog.h"
#include "exaltation/TGameActionShowExaltationResultDialog.h"
#include "protobuf/gameclient_progression.pb.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/gameserver_progression.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "protobuf/payload_trade_progression.pb.h"
#include "protobuf/protocol_enums.pb.h"
#include "protobuf/protocol_feature_enums.pb.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace zarno::protobuf::protocol;
using zarno::exaltation::TExaltationProtocolMessageHandler;
using zarno::exaltation::TExaltationStorage;

namespace {

// GoogleTest builds a new fixture for each TEST_F, so nothing carries over between tests. Within
// one test the recordings only grow, so later checks count the earlier calls too.
class ExaltationProtocolMessageHandlerTest : public ::testing::Test
{
protected:
    ExaltationProtocolMessageHandlerTest()
    {
        // Connecting a functor without a context object makes a direct call in the emitting
        // thread. The lambda keeps the shared pointer, so a published action stays alive for
        // inspection after the handler has let go of it.
        QObject::connect(&m_Handler, &TExaltationProtocolMessageHandler::publishGameAction,
            [this](const std::shared_ptr<zarno::input::IGameAction>& pAction) { m_Published.push_back(pAction); });
        QObject::connect(&m_Handler, &TExaltationProtocolMessageHandler::sendExaltationAction,
            [this](const GameclientMessageExaltationAction& Message) { m_Actions.push_back(Message); });
    }

    std::vector<int> publishedTypes() const
    {
        std::vector<int> Types;
        for (const auto& pAction : m_Published) {
            Types.push_back(pAction->type());
        }
        return Types;
    }

    // Must stand before m_Handler: members are initialised in order of declaration, and the
    // handler is constructed from this pointer. Sharing the storage is how the tests see what the
    // handler wrote.
    std::shared_ptr<TExaltationStorage> m_pStorage = std::make_shared<TExaltationStorage>();
    TExaltationProtocolMessageHandler m_Handler { m_pStorage };
    std::vector<std::shared_ptr<zarno::input::IGameAction>> m_Published;
    std::vector<GameclientMessageExaltationAction> m_Actions;
};

// Appends one entry in place; the group owns it, so there is nothing to free. Calling
// mutable_object creates the nested object, which makes it present even when the tier is 0.
void addForgeGroupEntry(ExaltationFusionGroup& Group, quint32 TypeId, quint32 Tier, quint32 Count)
{
    auto& Entry = *Group.add_objects();
    Entry.mutable_object()->set_type_id(TypeId);
    Entry.mutable_object()->set_upgrade_tier(Tier);
    Entry.set_count(Count);
}

} // namespace

TEST_F(ExaltationProtocolMessageHandlerTest, OnlyTheForgeBalancesReachTheStorage)
{
    // The last three columns are the whole expected state after the row, not the change it makes.
    // One storage serves all rows, so their order matters: dust stays at 70 from the first row on,
    // and the last three rows, whose resource types are not the forge's, must leave 70, 12 and 3
    // standing.
    struct TCase
    {
        EResource type;
        quint64 amount;
        quint16 dust;
        quint16 slivers;
        quint16 cores;
    };
    const TCase Cases[] = {
        { RESOURCE_EXALTED_DUST, 70, 70, 0, 0 },
        { RESOURCE_EXALTED_SLIVERS, 12, 70, 12, 0 },
        // The low 16 bits of the amount.
        { RESOURCE_EXALTED_CORES, 0x10003, 70, 12, 3 },
        { RESOURCE_PREY_WILDCARDS, 55, 70, 12, 3 },
        { RESOURCE_BANK_GOLD_BALANCE, 9000, 70, 12, 3 },
        { RESOURCE_UNSPENT_SKILL_POINTS, 1, 70, 12, 3 },
    };
    for (const TCase& Case : Cases) {
        GameserverMessageResourceBalance Message;
        Message.set_resource_type(Case.type);
        Message.set_amount(Case.amount);
        m_Handler.handleResourceBalanceMessage(Message);
        EXPECT_EQ(m_pStorage->dustBalance(), Case.dust) << Case.type;
        EXPECT_EQ(m_pStorage->sliverCount(), Case.slivers) << Case.type;
        EXPECT_EQ(m_pStorage->exaltedCoreCount(), Case.cores) << Case.type;
    }
}

// Every scalar sent here differs from the default a new storage starts with, for example 25
// against 20 for dust per sliver, so a field the handler failed to copy would be noticed. The four
// cost lists get one entry each.
TEST_F(ExaltationProtocolMessageHandlerTest, BaseDataFillsEveryValueAndTheDustLimitComesLast)
{
    GameserverMessageExaltationBaseData Message;
    auto& Cost = *Message.add_gold_costs();
    Cost.set_classification(3);
    Cost.set_tier(1);
    // Above the 32-bit maximum of 4294967295, so the cost must stay 64 bits wide all the way; cut
    // to 32 bits it would read 705032704.
    Cost.set_gold_cost(5'000'000'000ULL);
    Message.set_dust_per_sliver(25);
    Message.set_slivers_per_conversion(4);
    Message.set_slivers_per_core(60);
    Message.set_dust_limit_cost_offset(70);
    // Needs to differ from the starting limit of 100: the storage stays silent when the limit is
    // set to the value it already has, and the order check below would then miss its second entry.
    Message.set_current_dust_limit(140);
    Message.set_max_dust_limit(250);
    Message.set_fusion_dust_cost(110);
    Message.set_convergence_fusion_dust_cost(140);
    Message.set_transfer_dust_cost(120);
    Message.set_convergence_transfer_dust_cost(170);
    Message.set_fusion_success_chance(45);
    Message.set_fusion_success_chance_bonus(20);
    Message.set_improved_tier_loss(35);
    auto& Cores = *Message.add_transfer_core_costs();
    Cores.set_tier(2);
    Cores.set_core_cost(4);
    auto& Convergence = *Message.add_convergence_fusion_gold_costs();
    Convergence.set_tier(2);
    Convergence.set_gold_cost(80'000);
    auto& ConvergenceTransfer = *Message.add_convergence_transfer_gold_costs();
    ConvergenceTransfer.set_tier(3);
    ConvergenceTransfer.set_gold_cost(90'000);

    // Both lambdas write to the same local list, which gives the relative order of the two
    // signals. The connections outlive this vector, so nothing may change the storage after the
    // test body ends.
    std::vector<std::string> Order;
    QObject::connect(m_pStorage.get(), &TExaltationStorage::baseDataChanged, [&] { Order.push_back("base"); });
    QObject::connect(m_pStorage.get(), &TExaltationStorage::currentDustLimitChanged, [&] { Order.push_back("limit"); });
    m_Handler.handleExaltationBaseDataMessage(Message);

    EXPECT_EQ(Order, (std::vector<std::string> { "base", "limit" }));
    EXPECT_EQ(m_pStorage->fusionGoldCost(3, 1), 5'000'000'000ULL);
    EXPECT_EQ(m_pStorage->dustPerSliver(), 25);
    EXPECT_EQ(m_pStorage->sliversPerDustConversion(), 4);
    EXPECT_EQ(m_pStorage->sliversPerCore(), 60);
    EXPECT_EQ(m_pStorage->dustLimitIncreaseOffset(), 70);
    EXPECT_EQ(m_pStorage->currentDustLimit(), 140);
    EXPECT_EQ(m_pStorage->maximumDustLimit(), 250);
    EXPECT_EQ(m_pStorage->fusionDustCost(), 110);
    EXPECT_EQ(m_pStorage->convergenceFusionDustCost(), 140);
    EXPECT_EQ(m_pStorage->transferDustCost(), 120);
    EXPECT_EQ(m_pStorage->convergenceTransferDustCost(), 170);
    EXPECT_EQ(m_pStorage->fusionSuccessChance(), 45);
    EXPECT_EQ(m_pStorage->fusionSuccessChanceBonus(), 20);
    EXPECT_EQ(m_pStorage->improvedTierLoss(), 35);
    EXPECT_EQ(m_pStorage->transferCoreCost(2), 4);
    EXPECT_EQ(m_pStorage->convergenceFusionGoldCost(2), 80'000u);
    EXPECT_EQ(m_pStorage->convergenceTransferGoldCost(3), 90'000u);
}

// The refresh fills all four lists (transfer targets without a tier) and always opens the forge for use.
TEST_F(ExaltationProtocolMessageHandlerTest, RefreshFillsTheGroupsAndAlwaysOpensTheForge)
{
    // An empty message has no groups at all, yet the dialog action is published. That action stays
    // in m_Published, which is why the second check expects two entries.
    m_Handler.handleExaltationDialogRefreshMessage(GameserverMessageExaltationDialogRefresh());
    EXPECT_EQ(publishedTypes(), std::vector<int> { zarno::input::GAMEACTION_RefreshExaltationForgeDialog });

    GameserverMessageExaltationDialogRefresh Message;
    auto& Fusion = *Message.add_fusion_groups();
    addForgeGroupEntry(Fusion, 3100, 1, 2);
    addForgeGroupEntry(Fusion, 3101, 0, 1);
    addForgeGroupEntry(*Message.add_convergence_fusion_groups(), 3102, 2, 3);
    auto& Transfer = *Message.add_transfer_groups();
    auto& Source = *Transfer.add_source_objects();
    Source.mutable_object()->set_type_id(3200);
    Source.mutable_object()->set_upgrade_tier(3);
    Source.set_count(1);
    auto& Target = *Transfer.add_target_objects();
    // A transfer target is a bare type and count with no nested object, so no tier is in the
    // message; the storage entry for it carries tier 0, seen below as 3300, 0, 2.
    Target.set_type_id(3300);
    Target.set_count(2);
    // Adds a group with one source whose fields are all left unset. The group and the entry still
    // count as elements and must not be skipped.
    Message.add_convergence_transfer_groups()->add_source_objects();
    Message.set_current_dust_limit(160);
    m_Handler.handleExaltationDialogRefreshMessage(Message);

    EXPECT_EQ(publishedTypes(),
        (std::vector<int> { zarno::input::GAMEACTION_RefreshExaltationForgeDialog,
            zarno::input::GAMEACTION_RefreshExaltationForgeDialog }));
    ASSERT_EQ(m_pStorage->fusionGroups().size(), 1U);
    EXPECT_EQ(m_pStorage->fusionGroups()[0].entries,
        (std::vector<TExaltationStorage::TGroupEntry> { { 3100, 1, 2 }, { 3101, 0, 1 } }));
    ASSERT_EQ(m_pStorage->convergenceFusionGroups().size(), 1U);
    EXPECT_EQ(m_pStorage->convergenceFusionGroups()[0].entries[0].typeId, 3102);
    ASSERT_EQ(m_pStorage->transferGroups().size(), 1U);
    EXPECT_EQ(m_pStorage->transferGroups()[0].sources,
        (std::vector<TExaltationStorage::TGroupEntry> { { 3200, 3, 1 } }));
    EXPECT_EQ(m_pStorage->transferGroups()[0].targets,
        (std::vector<TExaltationStorage::TGroupEntry> { { 3300, 0, 2 } }));
    // An entry without its object reads as type 0, tier 0.
    ASSERT_EQ(m_pStorage->convergenceTransferGroups().size(), 1U);
    EXPECT_EQ(m_pStorage->convergenceTransferGroups()[0].sources,
        (std::vector<TExaltationStorage::TGroupEntry> { { 0, 0, 0 } }));
    EXPECT_EQ(m_pStorage->currentDustLimit(), 160);
}

TEST_F(ExaltationProtocolMessageHandlerTest, HistoryEntriesGetTheirActionTexts)
{
    GameserverMessageExaltationHistory Message;
    Message.set_current_page(2);
    Message.set_page_count(4);
    // Kind 0 maps to the fusion caption and 3 to the convergence fusion caption, while 7 has no
    // text of its own and falls back to dummy_unknown. The timestamps become 1000, 1003 and 1007,
    // so the entry with the unknown kind can be seen to keep its other data.
    const quint32 Kinds[] = { 0, 3, 7 };
    for (const quint32 Kind : Kinds) {
        auto& Entry = *Message.add_entries();
        Entry.set_timestamp(1000 + Kind);
        Entry.set_action_type(Kind);
        Entry.set_details("Ring of <b>Dawn</b>");
        Entry.set_highlighted(Kind == 3);
    }
    m_Handler.handleExaltationHistoryMessage(Message);
    EXPECT_EQ(m_pStorage->historyCurrentPage(), 2);
    EXPECT_EQ(m_pStorage->historyPageCount(), 4);
    const auto& Entries = m_pStorage->historyEntries();
    ASSERT_EQ(Entries.size(), 3U);
    EXPECT_EQ(Entries[0].actionText, qtTrId("exaltation_forge_fusion_tab_caption"));
    EXPECT_EQ(Entries[1].actionText, qtTrId("exaltation_forge_convergence_fusion_action_history_caption"));
    EXPECT_TRUE(Entries[1].highlighted);
    EXPECT_EQ(Entries[2].actionText, qtTrId("dummy_unknown"));
    EXPECT_EQ(Entries[2].timestamp, 1007u);
    EXPECT_EQ(Entries[0].detailsText, QStringLiteral("Ring of <b>Dawn</b>"));
}

TEST_F(ExaltationProtocolMessageHandlerTest, ResultCloseAndForgeMessagesBecomeGameActions)
{
    GameserverMessageExaltationResult Result;
    Result.set_action(EXALTATION_ACTION_FUSE);
    Result.set_success(true);
    Result.mutable_input_object()->set_type_id(3100);
    Result.mutable_input_object()->set_upgrade_tier(1);
    Result.mutable_result_object()->set_type_id(3100);
    Result.mutable_result_object()->set_upgrade_tier(2);
    Result.set_bonus(EXALTATION_FUSION_BONUS_NO_CORE_COST);
    // This is 65537, of which the low 16 bits are 1; that is the count expected in the result.
    Result.set_core_count(0x10001);
    Result.set_convergence(true);
    m_Handler.handleExaltationResultMessage(Result);
    m_Handler.handleCloseExaltationDialogMessage(GameserverMessageCloseExaltationDialog());
    GameserverMessageShowMessageDialog Other;
    // A dialog of another type must be ignored here: four handler calls lead to only three
    // actions.
    Other.set_dialog_type(MESSAGE_PREY_MESSAGE);
    Other.set_message("not the forge's");
    m_Handler.handleShowMessageDialogMessage(Other);
    GameserverMessageShowMessageDialog Forge;
    Forge.set_dialog_type(MESSAGE_EXALTATION_ERROR);
    Forge.set_message("Not enough dust.");
    m_Handler.handleShowMessageDialogMessage(Forge);

    ASSERT_EQ(publishedTypes(),
        (std::vector<int> { zarno::input::GAMEACTION_ShowExaltationResultDialog,
            zarno::input::GAMEACTION_ExaltationForgeClosedByServer,
            zarno::input::GAMEACTION_ShowExaltationForgeMessageDialog }));
    const auto pResult = std::dynamic_pointer_cast<zarno::input::TGameActionShowExaltationResultDialog>(m_Published[0]);
    ASSERT_NE(pResult, nullptr);
    const auto& Info = pResult->resultInfo();
    EXPECT_TRUE(Info.isFusion);
    EXPECT_TRUE(Info.isConvergence);
    EXPECT_TRUE(Info.wasSuccessful);
    EXPECT_EQ(Info.inputObjectTypeId, 3100);
    EXPECT_EQ(Info.inputObjectUpgradeTier, 1);
    EXPECT_EQ(Info.resultObjectUpgradeTier, 2);
    EXPECT_EQ(Info.fusionBonus, zarno::exaltation::TExaltationResultInfo::EFusionBonusEffect::FusionBonusEffectNoCoreCost);
    EXPECT_EQ(Info.coreCount, 1);
    // The bonus object is absent: type 0, tier 0.
    EXPECT_EQ(Info.bonusObjectTypeId, 0);
    const auto pMessage = std::dynamic_pointer_cast<zarno::input::TGameActionShowMessageDialog>(m_Published[2]);
    ASSERT_NE(pMessage, nullptr);
    EXPECT_EQ(pMessage->message(), QStringLiteral("Not enough dust."));

    GameserverMessageExaltationResult Transfer;
    // Only the action is set, and the message is still turned into a result dialog. The absent
    // objects do not stop it.
    Transfer.set_action(EXALTATION_ACTION_TRANSFER);
    m_Handler.handleExaltationResultMessage(Transfer);
    const auto pTransfer
        = std::dynamic_pointer_cast<zarno::input::TGameActionShowExaltationResultDialog>(m_Published.back());
    ASSERT_NE(pTransfer, nullptr);
    EXPECT_FALSE(pTransfer->resultInfo().isFusion);
}

// Every request sets exactly its fields: a fusion always states all three flags, a convergence fusion neither
// improvement, the conversions nothing but the kind.
TEST_F(ExaltationProtocolMessageHandlerTest, RequestsSetExactlyTheirFields)
{
    // False is also what an unset protobuf field reads as, so the has_ checks below are what
    // separates a flag sent as false from one never sent.
    m_Handler.requestFusion(3100, 2, 3101, false, false);
    m_Handler.requestConvergenceFusion(3100, 2, 3102);
    m_Handler.requestTransfer(3200, 3, 3300, true);
    m_Handler.requestDustConversion();
    m_Handler.requestSliverConversion();
    m_Handler.requestDustLimitIncrease();
    ASSERT_EQ(m_Actions.size(), 6U);

    const auto& Fusion = m_Actions[0];
    EXPECT_EQ(Fusion.action(), EXALTATION_ACTION_FUSE);
    EXPECT_EQ(Fusion.object_type_id(), 3100u);
    EXPECT_EQ(Fusion.upgrade_tier(), 2u);
    EXPECT_EQ(Fusion.second_object_type_id(), 3101u);
    EXPECT_TRUE(Fusion.has_increase_success_chance() && !Fusion.increase_success_chance());
    EXPECT_TRUE(Fusion.has_improve_tier_loss() && !Fusion.improve_tier_loss());
    EXPECT_TRUE(Fusion.has_convergence() && !Fusion.convergence());

    const auto& Convergence = m_Actions[1];
    EXPECT_EQ(Convergence.action(), EXALTATION_ACTION_FUSE);
    EXPECT_EQ(Convergence.second_object_type_id(), 3102u);
    // A convergence fusion shares the fuse action with the normal one; the convergence flag marks
    // the difference, and the two improvement fields must stay absent rather than false.
    EXPECT_FALSE(Convergence.has_increase_success_chance());
    EXPECT_FALSE(Convergence.has_improve_tier_loss());
    EXPECT_TRUE(Convergence.convergence());

    const auto& Transfer = m_Actions[2];
    EXPECT_EQ(Transfer.action(), EXALTATION_ACTION_TRANSFER);
    EXPECT_EQ(Transfer.object_type_id(), 3200u);
    EXPECT_EQ(Transfer.upgrade_tier(), 3u);
    EXPECT_EQ(Transfer.second_object_type_id(), 3300u);
    EXPECT_FALSE(Transfer.has_increase_success_chance());
    EXPECT_TRUE(Transfer.convergence());

    // In call order: dust conversion makes slivers, sliver conversion makes a core, and the third
    // raises the dust limit. With Index 1, for example, m_Actions[4] must hold the core action.
    const EExaltationAction Conversions[] = { EXALTATION_ACTION_CREATE_SLIVERS, EXALTATION_ACTION_CREATE_CORE,
        EXALTATION_ACTION_INCREASE_DUST_LIMIT };
    for (int Index = 0; Index < 3; ++Index) {
        const auto& Conversion = m_Actions[size_t(3 + Index)];
        EXPECT_EQ(Conversion.action(), Conversions[Index]);
        EXPECT_FALSE(Conversion.has_object_type_id() || Conversion.has_upgrade_tier() || Conversion.has_convergence());
    }

    // History pages travel in a message type of their own with a separate signal, so the fixture's
    // recording does not see them.
    std::vector<GameclientMessageOpenExaltationHistory> Pages;
    QObject::connect(&m_Handler, &TExaltationProtocolMessageHandler::sendOpenExaltationHistory,
        [&](const GameclientMessageOpenExaltationHistory& Message) { Pages.push_back(Message); });
    m_Handler.requestHistoryPage(3);
    ASSERT_EQ(Pages.size(), 1U);
    EXPECT_EQ(Pages[0].page(), 3u);
    // The caller gives only the page; the page size of 9 is supplied by the handler.
    EXPECT_EQ(Pages[0].entries_per_page(), 9u);
}
