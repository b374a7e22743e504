/*
 * Tests the forge's page controllers, its dialog, the result dialog and the balance helper against
 * an idle session whose data the tests write themselves. A test puts groups, costs and balances
 * into the session's storage, connects a page or dialog to it, drives that through controller
 * calls, game actions or pointer moves, and then reads the list models, the published actions or
 * the properties of QML items. The fixture owns the shared engine, window, dialog stack, session
 * and options, so a page or dialog created inside a test dies before them. QML warnings raised on
 * the shared engine are gathered through the whole test and fail it at the end. Entries of a group
 * are written as type, tier and count, and cost rows with the amount first.
 */
#include "ClientStageDir.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TUpgradeableObjectAppearanceInstance.h"
#include "assetgen/TAppearancesFileBuilder.h"
#include "client/RegisterQmlTypes.h"
#include "config/EClientOption.h"
#include "config/QtRenderer.h"
#include "config/TClientOptions.h"
#include "exaltation/TExaltationProtocolMessageHandler.h"
#include "exaltation/TExaltationStorage.h"
#include "exaltation/TGameActionShowExaltationResultDialog.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/client/TGameActionShowMessageDialog.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/features/TGameActionExaltationForgeConvergenceFusion.h"
#include "gameactions/actions/features/TGameActionExaltationForgeFusion.h"
#include "gameactions/actions/features/TGameActionExaltationForgeTransfer.h"
#include "gameactions/actions/features/TGameActionRequestResourceBalance.h"
#include "gamewindow/container/AppearanceInstanceRoleData.h"
#include "gamewindow/forge/TExaltationForgeConversionPageController.h"
#include "gamewindow/forge/TExaltationForgeDialogController.h"
#include "gamewindow/forge/TExaltationForgeFusionPageController.h"
#include "gamewindow/forge/TExaltationForgeHistoryPageController.h"
#include "gamewindow/forge/TExaltationForgeTransferPageController.h"
#include "gamewindow/forge/TExaltationResultDialogController.h"
#include "gamewindow/forge/TUpgradeableObjectModel.h"
#include "gamewindow/shell/TDialogStackController.h"
#include "gamewindow/store/TStoreAndResourceBalanceHelperController.h"
#include "player/TPlayerData.h"
#include "protobuf/gameclient_progression.pb.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "shared/images/ImageStrips.h"
#include "support/AppearanceRendererFilters.h"
#include "support/PointerMoves.h"
#include "support/TIdleGameSession.h"
#include "support/TScopedActiveRenderer.h"
#include "support/TScopedClientLocale.h"
#include "support/TStagedViewTest.h"
#include "support/TSteppedAnimationDriver.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QDateTime>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <string>
#include <vector>

namespace {

using zarno::exaltation::TExaltationStorage;
using Entries = std::vector<TExaltationStorage::TGroupEntry>;

// Objects of the forge: rings of classification 4 and 2, an amulet of classification 4, a plain object without one.
constexpr quint16 RingOfDawn = 3100;
// Its type id lies between the other two while its classification is the lowest, so the sorting
// test can tell an order by classification from one by type id.
constexpr quint16 RingOfDusk = 3101;
constexpr quint16 AmuletOfTides = 3102;
// The standard appearances already contain this object, so the factory below adds nothing for it,
// and it has no upgrade classification from there.
constexpr quint16 Unclassified = assetgen::TAppearancesFileBuilder::PlainObject;

// A fusion of the ring from tier 1 to tier 2 that succeeded.
zarno::exaltation::TExaltationResultInfo successfulRingFusion()
{
    zarno::exaltation::TExaltationResultInfo Success;
    Success.isFusion = true;
    Success.wasSuccessful = true;
    Success.inputObjectTypeId = RingOfDawn;
    // Input and result tier must differ, or the animation tests could not see the moment at which
    // the result object changes from 1 to 2.
    Success.inputObjectUpgradeTier = 1;
    Success.resultObjectTypeId = RingOfDawn;
    Success.resultObjectUpgradeTier = 2;
    return Success;
}

// Builds the object types the tests work with: the standard appearances plus three classified
// objects, loaded into a factory. Controllers ask this factory for names and classifications, so a
// type used in a group has to exist here or in the standard set.
std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> forgeObjectFactory()
{
    auto Builder = assetgen::TAppearancesFileBuilder::standard();
    const std::pair<quint16, quint32> Classified[] = { { RingOfDawn, 4 }, { RingOfDusk, 2 }, { AmuletOfTides, 4 } };
    for (const auto& Object : Classified) {
        auto& Appearance = Builder.addObject(Object.first);
        // All three share one name. The transfer test and the help text test expect exactly this
        // text, so a change here has to be made there too.
        Appearance.set_name("forge object");
        // The classification picks the row of the fusion gold table: rows in the tests that end in
        // 4 apply to the ring of dawn and the amulet, not to the ring of dusk with its 2.
        Appearance.mutable_flags()->mutable_upgradeclassification()->set_upgrade_classification(Object.second);
        Builder.addFrameGroup(Appearance, zarno::protobuf::appearances::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, 1, 1);
    }
    return std::make_shared<zarno::appearances::TAppearanceInstanceFactory>(Builder.load());
}

// The session the forge reads: its storage, handler, objects and the player's gold.
class TForgeSession : public testsupport::TIdleGameSession
{
public:
    // The getters hand out the same objects each time, so a test that changes pForge or pPlayer
    // changes what a connected controller reads.
    std::shared_ptr<TExaltationStorage> getExaltationStorage() const override { return pForge; }
    std::shared_ptr<zarno::exaltation::TExaltationProtocolMessageHandler>
    getExaltationProtocolMessageHandler() const override
    {
        return pHandler;
    }
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const override
    {
        return pFactory;
    }
    std::shared_ptr<zarno::game::TPlayerData> getPlayerData() const override { return pPlayer; }

    // Has to stay above pHandler: members are initialised in the order of their declaration, and
    // the handler's initialiser takes this storage. Swapped, the handler would be given a pointer
    // that is not constructed yet.
    std::shared_ptr<TExaltationStorage> pForge = std::make_shared<TExaltationStorage>();
    std::shared_ptr<zarno::exaltation::TExaltationProtocolMessageHandler> pHandler
        = std::make_shared<zarno::exaltation::TExaltationProtocolMessageHandler>(pForge);
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pFactory = forgeObjectFactory();
    // Holds the bank gold only. Dust, slivers and cores are kept in the forge storage, which is
    // why giveBalances writes to both objects.
    std::shared_ptr<zarno::game::TPlayerData> pPlayer = std::make_shared<zarno::game::TPlayerData>();
};

// Reads a model through its roles into pairs of type id and tier, in row order. One comparison
// with an expected vector thus checks the content, the order and the number of rows together.
std::vector<std::pair<int, int>> rowsOf(const QAbstractItemModel& Model)
{
    using zarno::gamewindow::EAppearanceInstanceListModelRole;
    std::vector<std::pair<int, int>> Rows;
    for (int Row = 0; Row < Model.rowCount(); ++Row) {
        const QModelIndex Index = Model.index(Row, 0);
        Rows.emplace_back(Index.data(zarno::gamewindow::roleNumberOf(EAppearanceInstanceListModelRole::TypeID)).toInt(),
            Index.data(zarno::gamewindow::roleNumberOf(EAppearanceInstanceListModelRole::UpgradeTier)).toInt());
    }
    return Rows;
}

// Shared stage of the tests. Tests that need only a controller use the session and options; those
// that open a dialog also need the engine and the window, whose content item becomes the dialog's
// parent.
class ExaltationForgeTest : public testsupport::TStagedViewTest
{
protected:
    void SetUp() override
    {
        // Makes the fixture's own stack the current one, so that a question put to the player
        // would show up in m_pStack. The tests that expect no question look there.
        zarno::gamewindow::TDialogStackController::setInstance(m_pStack);
        zarno::shared::registerImageProviders(m_Engine);
        // Comes before a test loads its first dialog, so warnings from loading are caught as well
        // as those raised later.
        collectWarnings(m_Engine, m_Warnings);
        // Context properties have to be known before the QML that reads them is created; set
        // later, bindings would first evaluate against an undefined name and raise a warning. The
        // engine does not take ownership, since m_Balance is a plain member.
        m_Engine.rootContext()->setContextProperty(QStringLiteral("storeAndResourceBalanceHelper"), &m_Balance);
        m_Balance.connectToGameSession(m_pSession);
        // A fixed size keeps the layout and the pointer positions the same from test to test. The
        // corner used to park the pointer is computed from it: 798, 698.
        m_Window.resize(800, 700);
    }

    // Takes the stage down in the order in which parts depend on each other. The warnings are
    // checked last, so that those raised while items are being destroyed still count.
    void TearDown() override
    {
        m_Balance.connectToGameSession(nullptr);
        // Objects given to deleteLater are destroyed only when their event is delivered, and no
        // event loop runs at this point. Sending these events by hand destroys them while the
        // engine and the window still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The instance is reset although m_pStack lives a little longer, so the next test does not
        // start with the stack of this one.
        zarno::gamewindow::TDialogStackController::setInstance(nullptr);
        EXPECT_TRUE(m_Warnings.isEmpty()) << m_Warnings.join('\n').toStdString();
    }

    // Every published action of a page or dialog, by kind.
    template <typename TSource> void recordActions(TSource& Source)
    {
        // The connection has no context object and lasts as long as Source. That holds because
        // sources are locals of a test and so are gone before the fixture and its m_Published.
        // Keeping the shared pointer lets a test inspect the action after the controller has let
        // go of it.
        QObject::connect(&Source, &TSource::publishGameAction,
            [this](const std::shared_ptr<zarno::input::IGameAction>& pAction) { m_Published.push_back(pAction); });
    }
    // Gives the types of the recorded actions in the order of publishing. Tests compare the whole
    // list, so an extra action fails them just as a missing one does.
    std::vector<int> publishedKinds() const
    {
        std::vector<int> Kinds;
        for (const auto& pAction : m_Published) {
            Kinds.push_back(pAction->type());
        }
        return Kinds;
    }
    // The page the forge dialog shows now.
    static QQuickItem* shownPage(const zarno::gamewindow::TExaltationForgeDialogController& Dialog)
    {
        // The dialog has to be open, because its item is used without a check. The loader's item
        // property holds the page it has created; the result is null when there is no loader or
        // the loader is empty.
        auto* pLoader = Dialog.dialogItem()->findChild<QQuickItem*>(QStringLiteral("pageLoader"));
        return pLoader ? qvariant_cast<QQuickItem*>(pLoader->property("item")) : nullptr;
    }
    // Onto the window's corner, off every page.
    void movePointerAway()
    {
        // Two pixels inside the edge, so the point still belongs to the window and the items the
        // pointer was on see it leave.
        testsupport::movePointerTo(m_Window, QPoint(m_Window.width() - 2, m_Window.height() - 2));
    }
    // Sets all four balances at once, so no value from an earlier case in the same test remains.
    // The dust limit is not among them and has to be set separately.
    void giveBalances(quint16 Dust, quint16 Slivers, quint16 Cores, qint64 Gold)
    {
        m_pSession->pForge->setDustBalance(Dust);
        m_pSession->pForge->setSliverCount(Slivers);
        m_pSession->pForge->setExaltedCoreCount(Cores);
        m_pSession->pPlayer->setBankGoldBalance(Gold);
    }

    // Declared before the engine and therefore destroyed after it: the engine may still report a
    // warning while it is taken down, and the list it is written to has to exist then.
    QStringList m_Warnings;
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::shared_ptr<zarno::gamewindow::TDialogStackController> m_pStack
        = std::make_shared<zarno::gamewindow::TDialogStackController>(nullptr);
    // The tests write to its members directly, which stands for what the server would send.
    std::shared_ptr<TForgeSession> m_pSession = std::make_shared<TForgeSession>();
    std::shared_ptr<zarno::config::TClientOptions> m_pOptions = std::make_shared<zarno::config::TClientOptions>();
    zarno::gamewindow::TStoreAndResourceBalanceHelperController m_Balance { nullptr };
    // Grows over the whole test and is not emptied between steps. A test that wants only the later
    // actions clears it itself.
    std::vector<std::shared_ptr<zarno::input::IGameAction>> m_Published;
};

} // namespace

// The expected order rests on three keys: the tier descending, the classification descending, the
// type id ascending. The tier 1 rows check all that is left after the tier: 3100 and 3102, both of
// classification 4, by type id, then 3101 with classification 2, although its id is lower than the
// amulet's.
TEST_F(ExaltationForgeTest, ObjectRowsSortByTierThenClassificationThenTypeAndHideExcludedTypes)
{
    zarno::gamewindow::TUpgradeableObjectModel Model(m_pOptions);
    // Watches the model through each change and aborts the run when a signal or index breaks the
    // item model contract, such as rows that appear without being announced.
    QAbstractItemModelTester Tester(&Model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The factory alone is enough for this model to sort: the instances carry type and tier, and
    // the factory knows the classifications.
    Model.setStorages(nullptr, nullptr, m_pSession->pFactory);
    // The model takes its objects as the base type, hence the cast after creating them with a
    // tier.
    const auto object = [this](quint16 Type, quint8 Tier) {
        return std::static_pointer_cast<zarno::appearances::TObjectAppearanceInstance>(
            m_pSession->pFactory->createUpgradeableObject(Type, Tier, {}));
    };
    // Handed over out of order on purpose: the first row expected below is third here, and the
    // last one is first.
    Model.setAppearanceInstances({ object(RingOfDusk, 1), object(AmuletOfTides, 1), object(RingOfDawn, 3),
        object(RingOfDusk, 3), object(RingOfDawn, 1) });
    // Tier 3 first; among equal tiers the higher classification; then the lower type id.
    EXPECT_EQ(rowsOf(Model), (std::vector<std::pair<int, int>> { { RingOfDawn, 3 }, { RingOfDusk, 3 },
                                 { RingOfDawn, 1 }, { AmuletOfTides, 1 }, { RingOfDusk, 1 } }));
    // An exclusion is by type and so covers every tier: the ring of dawn disappears both at 3 and
    // at 1, five rows become three, and the remaining ones keep their order.
    Model.setExcludedTypeIds({ RingOfDawn });
    EXPECT_EQ(rowsOf(Model),
        (std::vector<std::pair<int, int>> { { RingOfDusk, 3 }, { AmuletOfTides, 1 }, { RingOfDusk, 1 } }));
}

// Groups list only classified objects but count them all; one candidate is the resource at once, two are not.
TEST_F(ExaltationForgeTest, FusionPageListsClassifiedObjectsAndChoosesALoneResource)
{
    zarno::gamewindow::TExaltationForgeFusionPageController Page(m_pOptions);
    QAbstractItemModelTester FusionTester(&Page.fusionObjects(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The resource list is filled and emptied by each selection in the fusion list, so it needs a
    // tester of its own.
    QAbstractItemModelTester ResourceTester(
        &Page.resourceObjects(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    m_pSession->pForge->setFusionGroups({ { Entries { { RingOfDawn, 2, 1 }, { AmuletOfTides, 2, 1 },
                                              { Unclassified, 0, 7 } } },
        { Entries { { RingOfDusk, 1, 2 } } } });
    Page.connectToGameSession(m_pSession);
    Page.showDialogTab();
    // Four entries lie in the two groups; the unclassified one is left out, which makes three
    // rows.
    EXPECT_EQ(Page.fusionObjects().rowCount(), 3);
    // Candidates depend on the chosen object, so the second list stays empty until one is
    // selected.
    EXPECT_EQ(Page.resourceObjects().rowCount(), 0);

    // One ring of dawn at tier 2 in its group: the amulet is the only candidate, the ring itself is not one.
    Page.fusionObjectSelected(RingOfDawn, 2);
    EXPECT_EQ(rowsOf(Page.resourceObjects()), (std::vector<std::pair<int, int>> { { AmuletOfTides, 2 } }));
    // A lone candidate is chosen without a call to resourceObjectSelected.
    EXPECT_EQ(Page.resourceObjectTypeId(), AmuletOfTides);
    EXPECT_EQ(Page.resourceObjectCount(), 1u);

    // Two rings of dusk at tier 1: the ring is its own resource.
    Page.fusionObjectSelected(RingOfDusk, 1);
    EXPECT_EQ(rowsOf(Page.resourceObjects()), (std::vector<std::pair<int, int>> { { RingOfDusk, 1 } }));
    // One of the two rings is the object to fuse, the other remains as candidate. With a count of
    // 1 the list would be empty, as the first ring above shows by not listing itself.
    EXPECT_EQ(Page.resourceObjectTypeId(), RingOfDusk);

    // The unlisted object still counts.
    m_pSession->pForge->setFusionGroups({ { Entries { { RingOfDawn, 2, 2 }, { AmuletOfTides, 2, 1 },
        { Unclassified, 0, 7 } } } });
    // Selected again after the groups were replaced. Two rings now give one spare ring besides the
    // amulet, hence two candidates.
    Page.fusionObjectSelected(RingOfDawn, 2);
    EXPECT_EQ(Page.resourceObjects().rowCount(), 2);
    EXPECT_EQ(Page.resourceObjectTypeId(), 0) << "two candidates leave the choice to the player";
    Page.resourceObjectSelected(Unclassified);
    EXPECT_EQ(Page.resourceObjectCount(), 0u) << "tier 0 objects are not counted at the fusion tier";
}

// With convergence the page reads a list of groups of its own, and a candidate has to have the
// exact tier of the chosen object.
TEST_F(ExaltationForgeTest, ConvergenceFusionListsOnlySameTierCandidates)
{
    zarno::gamewindow::TExaltationForgeFusionPageController Page(m_pOptions);
    m_pSession->pForge->setConvergenceFusionGroups({ { Entries { { RingOfDawn, 2, 1 }, { AmuletOfTides, 2, 1 },
        { AmuletOfTides, 1, 1 } } } });
    Page.connectToGameSession(m_pSession);
    // Switches the page from the normal groups, which are empty here, to the convergence groups;
    // the three rows below come from the latter.
    Page.setConvergenceFusionEnabled(true);
    EXPECT_EQ(Page.fusionObjects().rowCount(), 3);
    // The amulet is in the group at tier 2 and at tier 1. Only the first matches the ring's tier,
    // and the ring has no second piece, so one row is left.
    Page.fusionObjectSelected(RingOfDawn, 2);
    EXPECT_EQ(rowsOf(Page.resourceObjects()), (std::vector<std::pair<int, int>> { { AmuletOfTides, 2 } }));
    EXPECT_EQ(Page.resourceObjectTypeId(), 0) << "convergence never chooses for the player";
    // Comes from the default base data, as this test sets none. A normal fusion costs 100 by
    // default, so the two amounts cannot be confused.
    EXPECT_EQ(Page.dustCostForFusion(), 130);
    // Every opening starts without convergence.
    Page.prepareOpenDialog();
    EXPECT_FALSE(Page.convergenceFusionEnabled());
}

// A fusion goes out at once with both flags, asks nothing and clears the chosen objects; so does a convergence fusion.
TEST_F(ExaltationForgeTest, AFusionIsPublishedAtOnceWithoutAQuestion)
{
    zarno::gamewindow::TExaltationForgeFusionPageController Page(m_pOptions);
    recordActions(Page);
    // One ring and one amulet: the amulet is the lone candidate and is chosen at once, so the
    // normal fusion below needs no call for the resource.
    const Entries Group { { RingOfDawn, 2, 1 }, { AmuletOfTides, 2, 1 } };
    m_pSession->pForge->setFusionGroups({ { Group } });
    m_pSession->pForge->setConvergenceFusionGroups({ { Group } });
    Page.connectToGameSession(m_pSession);
    Page.fusionObjectSelected(RingOfDawn, 2);

    // No gold cost for classification 4, tier 2 yet.
    EXPECT_EQ(Page.fusionGoldCost(), 0u);
    // The number and its text differ on purpose: a missing cost row reads as 0, which must not be
    // shown to the player as a free fusion.
    EXPECT_EQ(Page.fusionGoldCostText(), QStringLiteral("???"));
    // A cost beyond 32 bits against a balance that covers it exactly.
    TExaltationStorage::TBaseData Costs;
    // The row reads amount, tier, classification. The amount does not fit into 32 bits: cut down
    // to them it would become 1,410,065,408, and a narrower type along the way would show as a
    // wrong result.
    Costs.fusionGoldCosts = { { 10'000'000'000ULL, 2, 4 } };
    m_pSession->pForge->setBaseData(Costs);
    // The gold equals the cost to the coin, so the check has to accept a balance that is equal and
    // not only a larger one. The two cores are one for each improvement requested below.
    giveBalances(100, 0, 2, 10'000'000'000LL);
    EXPECT_TRUE(Page.fusionGoldAffordable());

    Page.requestFusion(true, true);
    EXPECT_FALSE(m_pStack->isAnyDialogOpen()) << "a fusion asks no question";
    // An ASSERT, because the next line indexes the list; with nothing published the test has to
    // stop here.
    ASSERT_EQ(publishedKinds(), std::vector<int> { zarno::input::GAMEACTION_ExaltationForgeFusion });
    const auto pFusion = std::dynamic_pointer_cast<zarno::input::TGameActionExaltationForgeFusion>(m_Published[0]);
    ASSERT_NE(pFusion, nullptr);
    EXPECT_EQ(pFusion->typeId(), RingOfDawn);
    EXPECT_EQ(pFusion->upgradeTier(), 2);
    EXPECT_EQ(pFusion->resourceTypeId(), AmuletOfTides);
    EXPECT_TRUE(pFusion->successChanceIncreased() && pFusion->tierLossImproved());
    // The chosen objects are cleared after the action has been built from them; the action above
    // still carries their ids.
    EXPECT_EQ(Page.fusionObjectTypeId(), 0);
    EXPECT_EQ(Page.resourceObjectTypeId(), 0);
    EXPECT_EQ(Page.fusionObjects().rowCount(), 2) << "the lists wait for the server's answer";

    Page.setConvergenceFusionEnabled(true);
    // The selection was cleared by the first fusion and is made anew. The resource follows by
    // hand, because convergence leaves even a lone candidate to the player.
    Page.fusionObjectSelected(RingOfDawn, 2);
    Page.resourceObjectSelected(AmuletOfTides);
    Page.requestConvergenceFusion();
    EXPECT_FALSE(m_pStack->isAnyDialogOpen());
    // The first fusion is still in the record, so the new action is at index 1.
    ASSERT_EQ(publishedKinds(),
        (std::vector<int> { zarno::input::GAMEACTION_ExaltationForgeFusion,
            zarno::input::GAMEACTION_ExaltationForgeConvergenceFusion }));
    const auto pConvergence
        = std::dynamic_pointer_cast<zarno::input::TGameActionExaltationForgeConvergenceFusion>(m_Published[1]);
    ASSERT_NE(pConvergence, nullptr);
    EXPECT_EQ(pConvergence->typeId(), RingOfDawn);
    EXPECT_EQ(pConvergence->resourceTypeId(), AmuletOfTides);
    EXPECT_EQ(Page.fusionObjectTypeId(), 0);
}

// The tier a target receives decides the costs too: the ring at tier 3 passes on 3 - 1 = 2, and
// gold and cores are looked up for tier 2. With convergence the target receives the full 3.
TEST_F(ExaltationForgeTest, TransferTargetsTakeTheSourcesTierLessOneOrTheSameWithConvergence)
{
    zarno::gamewindow::TExaltationForgeTransferPageController Page(m_pOptions);
    QAbstractItemModelTester SourceTester(&Page.sourceObjects(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester TargetTester(&Page.targetObjects(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    recordActions(Page);
    // Each transfer group holds two lists, first the sources, then the possible targets. The ring
    // of dawn is in both, so the test can see that it is dropped as a target of itself.
    const std::vector<TExaltationStorage::TTransferGroup> Groups {
        { Entries { { RingOfDawn, 3, 1 }, { AmuletOfTides, 0, 1 } }, Entries { { RingOfDawn, 0, 1 }, { AmuletOfTides, 0, 2 } } },
    };
    m_pSession->pForge->setTransferGroups(Groups);
    m_pSession->pForge->setConvergenceTransferGroups(Groups);
    TExaltationStorage::TBaseData Costs;
    // There is no gold table for normal transfers here: the fusion row for tier 2 and
    // classification 4 also gives the transfer's 40,000.
    Costs.fusionGoldCosts = { { 40'000, 2, 4 } };
    // The row reads cores, then tier: three cores for a target that receives tier 2.
    Costs.transferCoreCosts = { { 3, 2 } };
    m_pSession->pForge->setBaseData(Costs);
    Page.connectToGameSession(m_pSession);

    Page.sourceSelected(RingOfDawn, 3);
    EXPECT_EQ(Page.targetObjectUpgradeTier(), 2);
    EXPECT_EQ(rowsOf(Page.targetObjects()), (std::vector<std::pair<int, int>> { { AmuletOfTides, 0 } }))
        << "the source's own type never receives its tier";
    EXPECT_EQ(Page.transferGoldCost(), 40'000u);
    EXPECT_EQ(Page.transferCoreCost(), 3);
    EXPECT_EQ(Page.sourceObjectName(), QStringLiteral("forge object"));

    // A tier-0 source has no tier to move: the cost is unavailable instead of a failure.
    Page.sourceSelected(AmuletOfTides, 0);
    EXPECT_EQ(Page.transferGoldCost(), 0u);
    EXPECT_EQ(Page.transferGoldCostText(), QStringLiteral("???"));

    // Gold and cores match the costs exactly, 40,000 and 3, so the request must go through without
    // a surplus.
    giveBalances(100, 0, 3, 40'000);
    // The tier 0 amulet was the source until now, so the ring has to be selected again before a
    // target can be chosen for it.
    Page.sourceSelected(RingOfDawn, 3);
    Page.targetSelected(AmuletOfTides);
    Page.requestTransfer();
    EXPECT_FALSE(m_pStack->isAnyDialogOpen()) << "a transfer asks no question";
    ASSERT_EQ(publishedKinds(), std::vector<int> { zarno::input::GAMEACTION_ExaltationForgeTransfer });
    const auto pTransfer = std::dynamic_pointer_cast<zarno::input::TGameActionExaltationForgeTransfer>(m_Published[0]);
    ASSERT_NE(pTransfer, nullptr);
    EXPECT_EQ(pTransfer->sourceTypeId(), RingOfDawn);
    EXPECT_EQ(pTransfer->sourceUpgradeTier(), 3);
    EXPECT_EQ(pTransfer->targetTypeId(), AmuletOfTides);
    EXPECT_FALSE(pTransfer->convergence());
    // Unlike a fusion, which clears its chosen objects, a transfer leaves them in place after
    // publishing.
    EXPECT_EQ(Page.targetObjectTypeId(), AmuletOfTides) << "the selection stays";

    Page.setConvergenceTransferEnabled(true);
    EXPECT_EQ(Page.sourceObjectTypeId(), 0) << "switching convergence rebuilds the lists";
    // The lists were rebuilt without a source, so it is selected again; only then is there a
    // target tier to read.
    Page.sourceSelected(RingOfDawn, 3);
    EXPECT_EQ(Page.targetObjectUpgradeTier(), 3);
}

// Checks the page in three states: without a session, with the default data, and at the edges of
// the dust limit. The cost of raising the limit is the current limit minus an offset, and it is
// never below 0.
TEST_F(ExaltationForgeTest, ConversionShowsTheBaseDataStepsAndClampsTheDustLimitCost)
{
    zarno::gamewindow::TExaltationForgeConversionPageController Page;
    // Before a session is connected, the page reports the limit as reached and a cost of 0, so no
    // increase is offered.
    EXPECT_TRUE(Page.maxDustLimitReached()) << "without a storage";
    EXPECT_EQ(Page.increaseDustLimitCost(), 0);
    Page.connectToGameSession(m_pSession);
    EXPECT_EQ(Page.convertDustToSliversCost(), 60);
    EXPECT_EQ(Page.convertDustToSliversResult(), 3);
    EXPECT_EQ(Page.convertSliversToCoresCost(), 50);
    EXPECT_EQ(Page.convertSliversToCoresResult(), 1);
    // The default limit is 100 and the default offset 75, so the next step costs 100 - 75 = 25 and
    // leads to 101.
    EXPECT_EQ(Page.increaseDustLimitCost(), 25);
    EXPECT_EQ(Page.increaseDustLimitResult(), 101);

    int Changes = 0;
    QObject::connect(&Page, &zarno::gamewindow::TExaltationForgeConversionPageController::increaseDustLimitValueChanged,
        [&] { ++Changes; });
    // Sends default base data again while the limit stays at 100: the signal is tied to the limit
    // and not to each update of the storage.
    m_pSession->pForge->setBaseData(TExaltationStorage::TBaseData());
    EXPECT_EQ(Changes, 0) << "base data alone changes no limit";
    struct TCase
    {
        quint16 limit;
        bool maximal;
    };
    // Covers both sides of the maximum, 224 and 225, and a value above it. 300 also counts as
    // reached, so the check cannot be a plain comparison for equality.
    for (const TCase& Case : { TCase { 225, true }, TCase { 224, false }, TCase { 300, true } }) {
        m_pSession->pForge->setCurrentDustLimit(Case.limit);
        EXPECT_EQ(Page.maxDustLimitReached(), Case.maximal) << Case.limit;
    }
    // Each of the three limits differs from the one before it, starting from 100, so each one
    // announces a change.
    EXPECT_EQ(Changes, 3);
    // An offset above the limit costs nothing rather than a negative amount.
    TExaltationStorage::TBaseData LargeOffset;
    // The loop has left the limit at 300, so the plain difference would be 300 - 400 = -100.
    LargeOffset.dustLimitIncreaseOffset = 400;
    m_pSession->pForge->setBaseData(LargeOffset);
    EXPECT_EQ(Page.increaseDustLimitCost(), 0);
}

// Each conversion is asked of the server at once, one step each; a dust limit at its maximum asks nothing.
TEST_F(ExaltationForgeTest, ConversionsAreSentAtOnce)
{
    zarno::gamewindow::TExaltationForgeConversionPageController Page;
    Page.connectToGameSession(m_pSession);
    std::vector<int> Sent;
    // Listens where the message leaves the handler, so the test covers the way from the page
    // through the handler and not only the page.
    QObject::connect(m_pSession->pHandler.get(), &zarno::exaltation::TExaltationProtocolMessageHandler::sendExaltationAction,
        [&](const zarno::protobuf::protocol::GameclientMessageExaltationAction& Message) {
            Sent.push_back(int(Message.action()));
        });
    // Just one step of each conversion at the default prices: 60 dust and 50 slivers.
    giveBalances(60, 50, 0, 0);
    Page.convertDust();
    Page.convertSlivers();
    Page.increaseDustLimit();
    EXPECT_FALSE(m_pStack->isAnyDialogOpen()) << "a conversion asks no question";
    // The action numbers in the message follow the calls: 2 for dust, 3 for slivers, 4 for the
    // dust limit.
    EXPECT_EQ(Sent, (std::vector<int> { 2, 3, 4 }));
    m_pSession->pForge->setCurrentDustLimit(225);
    Page.increaseDustLimit();
    // Still three messages: at a limit of 225 the page sends nothing, although the call itself is
    // allowed.
    EXPECT_EQ(Sent.size(), 3u);
}

// The page sorts the entries itself, turns times and actions into display texts, and asks for
// pages by publishing actions instead of changing the page on its own.
TEST_F(ExaltationForgeTest, HistoryShowsTheNewestFirstAndEscapesTheServersTexts)
{
    // Pins the time zone the date text is checked against. Without it the expected hour would
    // depend on the machine that runs the test.
    const testsupport::TScopedClientLocale ClientLocale("Asia/Tokyo");
    zarno::gamewindow::TExaltationForgeHistoryPageController Page;
    QAbstractItemModelTester Tester(&Page.historyModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    recordActions(Page);
    Page.connectToGameSession(m_pSession);
    // The first two arguments are the current page, counted from 0, and the number of pages. The
    // entries come as 100, 300, 200 seconds, so neither keeping nor reversing their order would
    // give 300, 200, 100.
    m_pSession->pForge->setHistory(0, 3,
        { { 100, "Fusion", "first", false }, { 300, "<b>Transfer</b>", "<i>third</i>", true },
            { 200, "Conversion", "second", false } });
    auto& Model = Page.historyModel();
    using TModel = zarno::gamewindow::TExaltationForgeHistoryPageController::THistoryModel;
    ASSERT_EQ(Model.rowCount(), 3);
    EXPECT_EQ(Model.index(0).data(TModel::DetailsStringRole).toString(), QStringLiteral("<i>third</i>"));
    EXPECT_EQ(Model.index(1).data(TModel::DetailsStringRole).toString(), QStringLiteral("second"));
    EXPECT_EQ(Model.index(2).data(TModel::DetailsStringRole).toString(), QStringLiteral("first"));
    // The action text of a marked entry becomes markup, so the server's own brackets are escaped
    // before the colour is put around them. Otherwise its tags would be read as formatting.
    EXPECT_EQ(Model.index(0).data(TModel::ActionStringRole).toString(),
        QStringLiteral("<font color=\"#3fbbca\">&lt;b&gt;Transfer&lt;/b&gt;</font>"));
    EXPECT_EQ(Model.index(1).data(TModel::ActionStringRole).toString(), QStringLiteral("Conversion"));
    // 300 seconds after the epoch are 00:05:00 UTC, and Tokyo is nine hours ahead.
    EXPECT_EQ(Model.index(0).data(TModel::DateStringRole).toString(), QStringLiteral("1970-01-01, 09:05:00"));
    // The model answers its own roles only; a view that relied on the default display text would
    // stay blank.
    EXPECT_FALSE(Model.index(0).data(Qt::DisplayRole).isValid());
    EXPECT_EQ(Page.numberOfPages(), 3);

    // Shown twice to see that each showing asks for the history again instead of relying on the
    // entries already there.
    Page.showDialogTab();
    Page.showDialogTab();
    Page.requestNextPage();
    Page.requestPreviousPage();
    EXPECT_EQ(publishedKinds(),
        (std::vector<int> { zarno::input::GAMEACTION_ShowExaltationForgeHistory,
            zarno::input::GAMEACTION_ShowExaltationForgeHistory,
            zarno::input::GAMEACTION_NextExaltationForgeHistoryPage,
            zarno::input::GAMEACTION_PreviousExaltationForgeHistoryPage }));
    // Hiding empties the list, so the next showing does not start with old entries while the
    // answer is on its way.
    Page.hideDialogTab();
    EXPECT_EQ(Model.rowCount(), 0);
}

// Read-only: the five balances are asked for before anything else and the forge opens on History; for use it asks
// for nothing and opens on Fusion. The server's refresh leaves a read-only forge read-only.
TEST_F(ExaltationForgeTest, TheForgeOpensReadOnlyOnHistoryOrForUseOnFusion)
{
    using TDialog = zarno::gamewindow::TExaltationForgeDialogController;
    // Follows one dialog through its whole life: opened read-only, refreshed, closed by the
    // server, opened for use by a refresh, and closed by the player.
    TDialog Dialog(m_pOptions, &m_Engine, m_Window.contentItem());
    Dialog.setGameSession(m_pSession);
    recordActions(Dialog);
    std::vector<int> Tabs;
    // Records the tab at the moment of each signal, so both needless signals and wrong values
    // show.
    QObject::connect(&Dialog, &TDialog::dialogTabChanged, [&] { Tabs.push_back(Dialog.dialogTab()); });

    // The same refresh action that is sent further below opens a closed forge for use, while this
    // one opens it read-only. The mode thus follows from the action that opens the dialog.
    Dialog.handleGameAction(std::make_shared<zarno::input::gameactions::TGameActionSimple>(
        zarno::input::GAMEACTION_OpenExaltationForgeDialog));
    ASSERT_NE(Dialog.dialogItem(), nullptr);
    EXPECT_TRUE(Dialog.readOnlyMode());
    EXPECT_EQ(Dialog.dialogTab(), TDialog::History);
    // An ASSERT on the whole list, since the loop after it indexes the first five and uses the
    // result of each cast unchecked. The history request comes last because opening on the History
    // tab shows that page.
    ASSERT_EQ(publishedKinds(),
        (std::vector<int> { zarno::input::GAMEACTION_RequestResourceBalance,
            zarno::input::GAMEACTION_RequestResourceBalance, zarno::input::GAMEACTION_RequestResourceBalance,
            zarno::input::GAMEACTION_RequestResourceBalance, zarno::input::GAMEACTION_RequestResourceBalance,
            zarno::input::GAMEACTION_ShowExaltationForgeHistory }));
    std::vector<int> Resources;
    for (int Index = 0; Index < 5; ++Index) {
        Resources.push_back(
            std::dynamic_pointer_cast<zarno::input::TGameActionRequestResourceBalance>(m_Published[size_t(Index)])
                ->resourceType());
    }
    EXPECT_EQ(Resources, (std::vector<int> { 0, 1, 70, 71, 72 }));

    Dialog.handleGameAction(std::make_shared<zarno::input::gameactions::TGameActionSimple>(
        zarno::input::GAMEACTION_RefreshExaltationForgeDialog));
    EXPECT_TRUE(Dialog.readOnlyMode()) << "an open forge stays as it is";

    // A switch to the active tab does nothing; a close by the server publishes nothing.
    Tabs.clear();
    Dialog.requestTabSwitch(TDialog::History);
    EXPECT_TRUE(Tabs.empty());
    Dialog.requestTabSwitch(TDialog::Conversion);
    EXPECT_EQ(Tabs, std::vector<int> { TDialog::Conversion });
    // Emptied before the close, so the check below sees only what the close itself would publish.
    m_Published.clear();
    Dialog.handleGameAction(std::make_shared<zarno::input::gameactions::TGameActionSimple>(
        zarno::input::GAMEACTION_ExaltationForgeClosedByServer));
    EXPECT_EQ(Dialog.dialogItem(), nullptr);
    EXPECT_EQ(Dialog.dialogTab(), TDialog::NoTabInitialState);
    EXPECT_TRUE(m_Published.empty());

    // The dialog is closed now, so this refresh opens it, and for use; the same action changed
    // nothing while it was open.
    Dialog.handleGameAction(std::make_shared<zarno::input::gameactions::TGameActionSimple>(
        zarno::input::GAMEACTION_RefreshExaltationForgeDialog));
    EXPECT_FALSE(Dialog.readOnlyMode());
    EXPECT_EQ(Dialog.dialogTab(), TDialog::Fusion);
    EXPECT_TRUE(m_Published.empty());

    // The player's close closes first, then tells the session.
    QObject::connect(&Dialog, &TDialog::publishGameAction, [&](const std::shared_ptr<zarno::input::IGameAction>&) {
        // Runs during the publishing itself. If the item still existed here, the action would have
        // gone out before the dialog was closed.
        EXPECT_EQ(Dialog.dialogItem(), nullptr);
    });
    Dialog.requestClose();
    EXPECT_EQ(publishedKinds(), std::vector<int> { zarno::input::GAMEACTION_CloseExaltationForgeDialog });
    Dialog.setGameSession(nullptr);
}

// Loading a page is enough to catch broken bindings, because their warnings fail the test at the
// end. The switch back to no session has to close the dialog and also reset the page controllers,
// which outlive the items they are shown in.
TEST_F(ExaltationForgeTest, EveryTabOfTheForgeLoadsWithoutAWarningAndASessionChangeClosesIt)
{
    using TDialog = zarno::gamewindow::TExaltationForgeDialogController;
    TDialog Dialog(m_pOptions, &m_Engine, m_Window.contentItem());
    EXPECT_FALSE(Dialog.smoothTextureFiltering());
    // Only mode 1 asks for smooth filtering: the default and mode 2 both leave it off, so the
    // option cannot be treated as a plain on or off. The dialog follows the option without being
    // created again.
    m_pOptions->setIntOption(zarno::config::EClientOption::antialiasingMode, 1);
    EXPECT_TRUE(Dialog.smoothTextureFiltering());
    m_pOptions->setIntOption(zarno::config::EClientOption::antialiasingMode, 2);
    EXPECT_FALSE(Dialog.smoothTextureFiltering());

    m_pSession->pForge->setFusionGroups({ { Entries { { RingOfDawn, 2, 2 }, { AmuletOfTides, 2, 1 } } } });
    // One entry on page index 0 of 2, which gives the paging buttons something to decide.
    m_pSession->pForge->setHistory(0, 2, { { 100, "Fusion", "Ring of Dawn", true } });
    Dialog.setGameSession(m_pSession);
    Dialog.showDialog(false);
    // History comes last, since the buttons looked up after the loop belong to its page. A page
    // that was switched away is no longer what the loader shows.
    for (const auto Tab : { TDialog::Fusion, TDialog::Transfer, TDialog::Conversion, TDialog::History }) {
        Dialog.requestTabSwitch(Tab);
        auto* pLoader = Dialog.dialogItem()->findChild<QQuickItem*>(QStringLiteral("pageLoader"));
        ASSERT_NE(pLoader, nullptr);
        auto* pPage = qvariant_cast<QQuickItem*>(pLoader->property("item"));
        ASSERT_NE(pPage, nullptr) << Tab;
        // The pages read everything through this property, so a page without a controller would
        // load but stay empty.
        EXPECT_NE(pPage->property("controller").value<QObject*>(), nullptr) << Tab;
    }
    // The history page's paging: page 1 of 2 offers only the next page.
    auto* pNext = Dialog.dialogItem()->findChild<QQuickItem*>(QStringLiteral("nextPageButton"));
    auto* pPrevious = Dialog.dialogItem()->findChild<QQuickItem*>(QStringLiteral("previousPageButton"));
    ASSERT_TRUE(pNext && pPrevious);
    EXPECT_TRUE(pNext->isVisible());
    EXPECT_FALSE(pPrevious->isVisible());

    // Works although the History page is shown, because the fusion controller belongs to the
    // dialog controller and not to the visible page. It leaves a selection for the session change
    // to clear.
    Dialog.fusionPage().fusionObjectSelected(RingOfDawn, 2);
    Dialog.setGameSession(nullptr);
    EXPECT_EQ(Dialog.dialogItem(), nullptr);
    EXPECT_EQ(Dialog.fusionPage().fusionObjectTypeId(), 0);
}

// Without convergence a lone resource candidate is shown as the object itself, several as a grid to choose from;
// with convergence the grid shows even one, a row of candidates without a scroll bar over them. Only the lone
// candidate has an object view of its own.
TEST_F(ExaltationForgeTest, ALoneResourceShowsAsTheObjectAndAGridShowsItsRowWhole)
{
    using TDialog = zarno::gamewindow::TExaltationForgeDialogController;
    TDialog Dialog(m_pOptions, &m_Engine, m_Window.contentItem());
    m_pSession->pForge->setFusionGroups({ { Entries { { RingOfDawn, 2, 2 }, { AmuletOfTides, 2, 1 } } } });
    m_pSession->pForge->setConvergenceFusionGroups({ { Entries { { RingOfDawn, 2, 1 }, { AmuletOfTides, 2, 1 } } } });
    Dialog.setGameSession(m_pSession);
    Dialog.showDialog(false);
    Dialog.requestTabSwitch(TDialog::Fusion);
    auto* pGrid = Dialog.dialogItem()->findChild<QQuickItem*>(QStringLiteral("resourceObjects"));
    auto* pSingle = Dialog.dialogItem()->findChild<QQuickItem*>(QStringLiteral("resourceObject"));
    ASSERT_NE(pGrid, nullptr);
    ASSERT_NE(pSingle, nullptr);
    // Collects the type ids of the object views directly below the single slot. Children without
    // the property give an invalid value and are skipped, so an empty result means that no object
    // view exists, hidden ones included.
    const auto shownTypes = [pSingle] {
        std::vector<int> Types;
        for (const QQuickItem* pChild : pSingle->childItems()) {
            const QVariant Type = pChild->property("objectAppearanceInstanceTypeId");
            if (Type.isValid()) {
                Types.push_back(Type.toInt());
            }
        }
        return Types;
    };

    // The amulet's only candidate is the second ring of dawn.
    Dialog.fusionPage().fusionObjectSelected(AmuletOfTides, 2);
    EXPECT_TRUE(pSingle->isVisible());
    EXPECT_FALSE(pGrid->isVisible());
    EXPECT_EQ(shownTypes(), std::vector<int> { RingOfDawn });

    Dialog.fusionPage().fusionObjectSelected(RingOfDawn, 2);
    // An ASSERT on the row count first: the visibility checks below mean something only if there
    // really are two candidates, the spare ring and the amulet.
    ASSERT_EQ(Dialog.fusionPage().resourceObjects().rowCount(), 2);
    EXPECT_FALSE(pSingle->isVisible()) << "two candidates are a choice";
    EXPECT_TRUE(shownTypes().empty()) << "no hidden object view is made for a choice";
    EXPECT_TRUE(pGrid->isVisible());

    Dialog.fusionPage().setConvergenceFusionEnabled(true);
    Dialog.fusionPage().fusionObjectSelected(RingOfDawn, 2);
    // The convergence group has a single ring, so the amulet is the only candidate. Without
    // convergence this would show the single view, as it did for the amulet above.
    ASSERT_EQ(Dialog.fusionPage().resourceObjects().rowCount(), 1);
    EXPECT_FALSE(pSingle->isVisible());
    EXPECT_TRUE(shownTypes().empty());
    EXPECT_TRUE(pGrid->isVisible());
    const auto* pCells = pGrid->findChild<QQuickItem*>(QStringLiteral("objectGrid"));
    ASSERT_NE(pCells, nullptr);
    // Content that is no taller than the grid cannot scroll, so the row is visible in full without
    // a scroll bar.
    EXPECT_LE(pCells->property("contentHeight").toReal(), pCells->height()) << "the row is cut and scrolls";
    Dialog.setGameSession(nullptr);
}

// Convergence spends no cores: core buttons checked before it was switched on neither count against a player
// without cores nor stay checked for a later fusion.
TEST_F(ExaltationForgeTest, ConvergenceFusionCountsNoCoresOfTheHiddenCoreButtons)
{
    using TDialog = zarno::gamewindow::TExaltationForgeDialogController;
    TDialog Dialog(m_pOptions, &m_Engine, m_Window.contentItem());
    m_pSession->pForge->setFusionGroups({ { Entries { { RingOfDawn, 2, 2 }, { AmuletOfTides, 2, 1 } } } });
    m_pSession->pForge->setConvergenceFusionGroups({ { Entries { { RingOfDawn, 2, 1 }, { AmuletOfTides, 2, 1 } } } });
    TExaltationStorage::TBaseData Costs;
    Costs.fusionGoldCosts = { { 1000, 2, 4 } };
    // Convergence has a gold table of its own whose rows hold only amount and tier, without a
    // classification.
    Costs.convergenceFusionGoldCosts = { { 1000, 2 } };
    m_pSession->pForge->setBaseData(Costs);
    // Dust and gold cover the convergence fusion, 130 of 500 and 1,000 of 10,000, while there are
    // no cores at all. Its button can therefore be enabled only if cores are not counted.
    giveBalances(500, 0, 0, 10'000);
    Dialog.setGameSession(m_pSession);
    Dialog.showDialog(false);
    Dialog.requestTabSwitch(TDialog::Fusion);
    QQuickItem* pFusion = Dialog.dialogItem()->findChild<QQuickItem*>(QStringLiteral("fusionButton"));
    QQuickItem* pSuccess = Dialog.dialogItem()->findChild<QQuickItem*>(QStringLiteral("successChanceButton"));
    QQuickItem* pTierLoss = Dialog.dialogItem()->findChild<QQuickItem*>(QStringLiteral("tierLossButton"));
    ASSERT_TRUE(pFusion != nullptr && pSuccess != nullptr && pTierLoss != nullptr);

    Dialog.fusionPage().fusionObjectSelected(RingOfDawn, 2);
    // Set as properties, since this test is about what the checked state leads to and not about
    // clicking.
    pSuccess->setProperty("checked", true);
    pTierLoss->setProperty("checked", true);
    EXPECT_FALSE(pFusion->isEnabled()) << "two cores asked of a player without any";

    Dialog.fusionPage().setConvergenceFusionEnabled(true);
    Dialog.fusionPage().fusionObjectSelected(RingOfDawn, 2);
    // Convergence does not choose the lone candidate by itself, and without a resource there would
    // be nothing to fuse.
    Dialog.fusionPage().resourceObjectSelected(AmuletOfTides);
    EXPECT_TRUE(pFusion->isEnabled()) << "convergence asks no cores";
    // The buttons are really unchecked and not merely ignored, or they would count again once
    // convergence is switched off.
    EXPECT_FALSE(pSuccess->property("checked").toBool());
    EXPECT_FALSE(pTierLoss->property("checked").toBool());
    Dialog.setGameSession(nullptr);
}

// Each improvement of a fusion shows what it costs: one exalted core, as the core's picture and the amount.
TEST_F(ExaltationForgeTest, EachFusionImprovementShowsItsCoreCostWithTheCore)
{
    using TDialog = zarno::gamewindow::TExaltationForgeDialogController;
    m_pSession->pForge->setFusionGroups({ { Entries { { RingOfDawn, 2, 2 }, { AmuletOfTides, 2, 1 } } } });
    TDialog Dialog(m_pOptions, &m_Engine, m_Window.contentItem());
    Dialog.setGameSession(m_pSession);
    Dialog.showDialog(false);
    Dialog.requestTabSwitch(TDialog::Fusion);
    for (const char* Name : { "successChanceButton", "tierLossButton" }) {
        SCOPED_TRACE(Name);
        auto* pButton = Dialog.dialogItem()->findChild<QQuickItem*>(QString::fromLatin1(Name));
        ASSERT_NE(pButton, nullptr);
        // Searched below the button, so a cost shown elsewhere on the page cannot pass for it.
        QQuickItem* pCost = zarno::qmlcomponents::findDescendantItem(pButton, QStringLiteral("coreCost"));
        ASSERT_NE(pCost, nullptr) << "the button shows no cost of its own";
        EXPECT_TRUE(pCost->isVisible());
        EXPECT_EQ(pCost->property("typeId").toInt(), 37110) << "the exalted core";
        EXPECT_EQ(pCost->property("amount").toString(), QStringLiteral("1"));
    }
    Dialog.setGameSession(nullptr);
}

// Each conversion button explains itself while the pointer is on it, enabled or not: what it does, what is missing,
// or that it offers nothing, the forge being only looked at or the dust limit at its maximum; back on its panel, the
// panel's text returns.
TEST_F(ExaltationForgeTest, AConversionButtonExplainsItselfEnabledOrNot)
{
    using TDialog = zarno::gamewindow::TExaltationForgeDialogController;
    m_Window.show();
    // Hover is delivered only to a window that is on the screen, so the test waits for it and
    // stops if it does not appear.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    // In read-only mode the panel keeps its own text and adds a second line that names the
    // conversion page.
    const QString ReadOnlyPanel = qtTrId("exaltation_forge_conversion_convert_dust_panel_hover") + "\n"
        + qtTrId("exaltation_forge_readonly_mode_hover_area").arg(qtTrId("exaltation_forge_conversion"));
    struct TCase
    {
        bool readOnly;
        const char* panelName;
        quint16 dust;
        quint16 dustLimit;
        bool enabled;
        QString button;
        QString panel;
    };
    // The dust rows lie on both sides of the price: 60 is enough, 59 is one short, and read-only
    // disables the button despite 60. For the limit, 224 costs 224 - 75 = 149 and leads to 225; at
    // 225 no further step exists, so the button is disabled although the dust would suffice.
    const TCase Cases[] = {
        { false, "convertDustPanel", 60, 100, true,
            qtTrId("exaltation_forge_conversion_convert_dust_button_hover").arg(60).arg(3),
            qtTrId("exaltation_forge_conversion_convert_dust_panel_hover") },
        { false, "convertDustPanel", 59, 100, false,
            qtTrId("exaltation_forge_conversion_convert_dust_button_missing_resources_hover"),
            qtTrId("exaltation_forge_conversion_convert_dust_panel_hover") },
        { true, "convertDustPanel", 60, 100, false, qtTrId("exaltation_forge_readonly_mode_hover_button"),
            ReadOnlyPanel },
        { false, "increaseDustLimitPanel", 224, 224, true,
            qtTrId("exaltation_forge_conversion_increase_dust_limit_button_hover").arg(149).arg(224).arg(225),
            qtTrId("exaltation_forge_conversion_increase_dust_limit_panel_hover").arg(224) },
        { false, "increaseDustLimitPanel", 225, 225, false, qtTrId("exaltation_forge_readonly_mode_hover_button"),
            qtTrId("exaltation_forge_conversion_increase_dust_limit_panel_hover").arg(225) },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(QStringLiteral("%1, read-only %2, dust %3 of %4")
                         .arg(Case.panelName)
                         .arg(Case.readOnly)
                         .arg(Case.dust)
                         .arg(Case.dustLimit)
                         .toStdString());
        TDialog Dialog(m_pOptions, &m_Engine, m_Window.contentItem());
        Dialog.setGameSession(m_pSession);
        // Balances and limit are set before the dialog opens, so the page is built with the values
        // of this case and keeps nothing from the previous one.
        giveBalances(Case.dust, 0, 0, 0);
        m_pSession->pForge->setCurrentDustLimit(Case.dustLimit);
        Dialog.showDialog(Case.readOnly);
        Dialog.requestTabSwitch(TDialog::Conversion);
        QQuickItem* pPanel = Dialog.dialogItem()->findChild<QQuickItem*>(QString::fromLatin1(Case.panelName));
        ASSERT_NE(pPanel, nullptr);
        QQuickItem* pButton = pPanel->findChild<QQuickItem*>(QStringLiteral("panelButton"));
        QQuickItem* pCaption = pPanel->findChild<QQuickItem*>(QStringLiteral("panelCaption"));
        // The help text belongs to the page, two levels above the panel in the item tree. A change
        // of that nesting in the QML ends in the ASSERT below and not in a wrong text.
        QQuickItem* pPage = pPanel->parentItem() ? pPanel->parentItem()->parentItem() : nullptr;
        ASSERT_TRUE(pButton != nullptr && pCaption != nullptr && pPage != nullptr);
        EXPECT_EQ(pButton->isEnabled(), Case.enabled);

        // The caption is a part of the panel outside the button, so the pointer is on the panel
        // alone.
        testsupport::movePointerOnto(m_Window, *pCaption);
        EXPECT_EQ(pPage->property("hoverText").toString(), Case.panel);
        testsupport::movePointerOnto(m_Window, *pButton);
        EXPECT_EQ(pPage->property("hoverText").toString(), Case.button);
        testsupport::movePointerOnto(m_Window, *pCaption);
        EXPECT_EQ(pPage->property("hoverText").toString(), Case.panel) << "back on the panel";
        // Parks the pointer before the dialog goes, so in the next case entering the caption is
        // again a real move from outside.
        testsupport::movePointerTo(m_Window, QPoint(m_Window.width() - 2, m_Window.height() - 2));
        Dialog.setGameSession(nullptr);
    }
}

// The conversion page explains the panel or button under the pointer now, also when the pointer goes straight from
// a disabled button of one panel to one of another, and nothing once it has left the panels.
TEST_F(ExaltationForgeTest, TheConversionHelpFollowsThePointerFromPanelToPanel)
{
    using TDialog = zarno::gamewindow::TExaltationForgeDialogController;
    m_Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    // With no dust and no slivers all three buttons are disabled, each with its own text about
    // what is missing.
    giveBalances(0, 0, 0, 0);
    TDialog Dialog(m_pOptions, &m_Engine, m_Window.contentItem());
    Dialog.setGameSession(m_pSession);
    Dialog.showDialog(false);
    Dialog.requestTabSwitch(TDialog::Conversion);
    QQuickItem* pPage = shownPage(Dialog);
    ASSERT_NE(pPage, nullptr);
    // Looks for the part inside its panel, because the panels use the same object names for their
    // parts; a search from the page could return the button of another panel.
    const auto partOf = [pPage](const char* Panel, const char* Part) -> QQuickItem* {
        QQuickItem* pPanel = pPage->findChild<QQuickItem*>(QString::fromLatin1(Panel));
        return pPanel ? pPanel->findChild<QQuickItem*>(QString::fromLatin1(Part)) : nullptr;
    };
    const QString MissingDust = qtTrId("exaltation_forge_conversion_convert_dust_button_missing_resources_hover");
    const QString MissingSlivers = qtTrId("exaltation_forge_conversion_convert_slivers_button_missing_resources_hover");
    const QString MissingLimitDust
        = qtTrId("exaltation_forge_conversion_increase_dust_limit_button_missing_resources_hover");
    // The order is the point of the test. The first three moves go from button to button across
    // panels and back, the fourth stays in the panel and leaves only its button, and the last two
    // enter other panels again. A text kept from the previous stop fails at the next one.
    const struct
    {
        const char* panel;
        const char* part;
        QString help;
    } Steps[] = {
        { "convertDustPanel", "panelButton", MissingDust },
        { "convertSliversPanel", "panelButton", MissingSlivers },
        { "convertDustPanel", "panelButton", MissingDust },
        { "convertDustPanel", "panelCaption", qtTrId("exaltation_forge_conversion_convert_dust_panel_hover") },
        { "increaseDustLimitPanel", "panelButton", MissingLimitDust },
        { "convertSliversPanel", "panelButton", MissingSlivers },
    };
    int Step = 0;
    for (const auto& Move : Steps) {
        QQuickItem* pPart = partOf(Move.panel, Move.part);
        ASSERT_NE(pPart, nullptr) << Step;
        // Buttons have to be disabled, or the expected text would be a different one. The caption
        // is exempt, since the name check fails for it.
        EXPECT_FALSE(pPart->objectName() == QLatin1String("panelButton") && pPart->isEnabled()) << Step;
        testsupport::movePointerOnto(m_Window, *pPart);
        EXPECT_EQ(pPage->property("hoverText").toString(), Move.help) << "step " << Step << " onto " << Move.panel;
        ++Step;
    }
    // From the last button straight to the corner, without a stop on a panel in between.
    movePointerAway();
    EXPECT_EQ(pPage->property("hoverText").toString(), QString()) << "off the panels";
    Dialog.setGameSession(nullptr);
}

// While the pointer rests on a part of a forge page, a change there (a click, a choice elsewhere, a new limit) shows
// the part's new text at once; once the pointer has gone, the help area no longer explains that part.
TEST_F(ExaltationForgeTest, AForgeHelpTextFollowsAChangeUnderTheRestingPointerAndGoesWithIt)
{
    using TDialog = zarno::gamewindow::TExaltationForgeDialogController;
    m_Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    // Two candidates, so the grid is shown with nothing chosen yet, and the click in the first
    // case makes the choice.
    m_pSession->pForge->setFusionGroups({ { Entries { { RingOfDawn, 2, 2 }, { AmuletOfTides, 2, 1 } } } });
    m_pSession->pForge->setTransferGroups(
        { { Entries { { RingOfDawn, 3, 1 } }, Entries { { AmuletOfTides, 0, 1 } } } });
    TDialog Dialog(m_pOptions, &m_Engine, m_Window.contentItem());
    Dialog.setGameSession(m_pSession);
    Dialog.showDialog(false);
    // One row per page: where the pointer rests, what changes meanwhile, and the help text on
    // either side of that change.
    struct TCase
    {
        const char* name;
        TDialog::EDialogTab tab;
        const char* part;
        std::function<void(QQuickItem& Part)> change;
        QString before;
        QString after;
    };
    // The changes reach the page in three ways: a click, a controller call and new storage data.
    // The last row counts on the default limit of 100, which no earlier row touches, so the text
    // goes from 100 to 101.
    const TCase Cases[] = {
        { "a click on a resource", TDialog::Fusion, "resourceObjects",
            [this](QQuickItem& Grid) {
                // Clicks the very point the pointer rests on, 20, 20 in the grid, so the text
                // changes through the choice and not through a pointer move.
                testsupport::heldClick(
                    &m_Window, Qt::LeftButton, Qt::NoModifier, Grid.mapToScene(QPointF(20, 20)).toPoint());
            },
            qtTrId("exaltation_forge_no_item_selected_hover_text"),
            qtTrId("exaltation_forge_fusion_resource_item_hover_text") + "\n"
                + qtTrId("exaltation_forge_fusion_resource_item_tier_loss_hover_text") },
        { "a source chosen", TDialog::Transfer, "sourceObjectArea",
            [&Dialog](QQuickItem&) { Dialog.transferPage().sourceSelected(RingOfDawn, 3); },
            qtTrId("exaltation_forge_no_item_selected_hover_text"),
            qtTrId("exaltation_forge_selected_source_transfer_object_hover_area").arg("forge object") },
        { "a dust limit raised", TDialog::Conversion, "increaseDustLimitPanel",
            [this](QQuickItem&) { m_pSession->pForge->setCurrentDustLimit(101); },
            qtTrId("exaltation_forge_conversion_increase_dust_limit_panel_hover").arg(100),
            qtTrId("exaltation_forge_conversion_increase_dust_limit_panel_hover").arg(101) },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.name);
        giveBalances(60, 0, 0, 0);
        Dialog.requestTabSwitch(Case.tab);
        // The resource grid has candidates only once an object to fuse is selected; without this
        // the part would have nothing to click.
        if (Case.tab == TDialog::Fusion) {
            Dialog.fusionPage().fusionObjectSelected(RingOfDawn, 2);
        }
        QQuickItem* pPage = shownPage(Dialog);
        ASSERT_NE(pPage, nullptr);
        QQuickItem* pPart = pPage->findChild<QQuickItem*>(QString::fromLatin1(Case.part));
        ASSERT_TRUE(pPart != nullptr && pPart->isVisible());

        // Leaves first, so the next move enters the part even if the previous case ended over the
        // same place.
        movePointerAway();
        testsupport::movePointerTo(m_Window, pPart->mapToScene(QPointF(20, 20)).toPoint());
        EXPECT_EQ(pPage->property("hoverText").toString(), Case.before);
        // From here to the next check the pointer does not change its place. A text computed only
        // when the pointer enters would still be the old one.
        Case.change(*pPart);
        EXPECT_EQ(pPage->property("hoverText").toString(), Case.after) << "under the resting pointer";
        movePointerAway();
        EXPECT_EQ(pPage->property("hoverText").toString(), QString()) << "the pointer has gone";
    }
    Dialog.setGameSession(nullptr);
}

// The fusion and transfer buttons explain why they are disabled while the pointer is on them.
TEST_F(ExaltationForgeTest, DisabledFusionAndTransferButtonsExplainThemselves)
{
    using TDialog = zarno::gamewindow::TExaltationForgeDialogController;
    m_Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    // A single ring and a single amulet, so the amulet is chosen at once and the missing dust and
    // gold remain as the reason for the disabled button.
    m_pSession->pForge->setFusionGroups({ { Entries { { RingOfDawn, 2, 1 }, { AmuletOfTides, 2, 1 } } } });
    TExaltationStorage::TBaseData Costs;
    Costs.fusionGoldCosts = { { 1000, 2, 4 } };
    m_pSession->pForge->setBaseData(Costs);
    giveBalances(0, 0, 0, 0);
    struct TCase
    {
        bool readOnly;
        TDialog::EDialogTab tab;
        const char* button;
        QString text;
    };
    // The balances stay at 0 in all rows, so the second one also shows that the read-only text
    // comes before the one about missing resources.
    const TCase Cases[] = {
        { false, TDialog::Fusion, "fusionButton", qtTrId("exaltation_forge_fusion_not_enough_resources_hover_text") },
        { true, TDialog::Fusion, "fusionButton", qtTrId("exaltation_forge_readonly_mode_hover_button") },
        { true, TDialog::Transfer, "transferButton", qtTrId("exaltation_forge_readonly_mode_hover_button") },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.button);
        TDialog Dialog(m_pOptions, &m_Engine, m_Window.contentItem());
        Dialog.setGameSession(m_pSession);
        Dialog.showDialog(Case.readOnly);
        Dialog.requestTabSwitch(Case.tab);
        if (Case.tab == TDialog::Fusion) {
            Dialog.fusionPage().fusionObjectSelected(RingOfDawn, 2);
        }
        QQuickItem* pButton = Dialog.dialogItem()->findChild<QQuickItem*>(QString::fromLatin1(Case.button));
        ASSERT_NE(pButton, nullptr);
        EXPECT_FALSE(pButton->isEnabled());
        testsupport::movePointerTo(m_Window, QPoint(m_Window.width() - 2, m_Window.height() - 2));
        testsupport::movePointerOnto(m_Window, *pButton);
        // Collects the help texts of all visible items of the dialog, so the test does not depend
        // on which item holds the text. Items without the property return an invalid value and are
        // left out.
        QStringList Shown;
        for (QQuickItem* pArea : Dialog.dialogItem()->findChildren<QQuickItem*>()) {
            const QVariant Text = pArea->property("hoverText");
            if (Text.isValid() && pArea->isVisible()) {
                Shown << Text.toString();
            }
        }
        EXPECT_TRUE(Shown.contains(Case.text)) << Shown.join(" | ").toStdString();
        Dialog.setGameSession(nullptr);
    }
}

// The result dialog: the button's text after the animation, the bonus stage and its texts, and a close that forgets
// the result.
TEST_F(ExaltationForgeTest, TheResultDialogNamesTheOutcomeAndTheBonus)
{
    using TInfo = zarno::exaltation::TExaltationResultInfo;
    using EBonus = TInfo::EFusionBonusEffect;
    zarno::gamewindow::TExaltationResultDialogController Result(&m_Engine, m_Window.contentItem(), m_pOptions);
    Result.setGameSession(m_pSession);
    TExaltationStorage::TBaseData Costs;
    // Amount, tier, classification: the result dialog looks the cost up by the input object's
    // tier, 1, and not by the tier it would have reached.
    Costs.fusionGoldCosts = { { 1'234'567, 1, 4 } };
    m_pSession->pForge->setBaseData(Costs);
    // Looks the item up anew on each call and gives null when the dialog is closed. Held pointers
    // would dangle, since a close destroys the items.
    const auto item = [&](const char* pName) {
        return Result.dialogItem() ? Result.dialogItem()->findChild<QQuickItem*>(QString::fromLatin1(pName)) : nullptr;
    };
    // Sets the flag the animation would set at its end, which spares the test several seconds of
    // waiting.
    const auto finishAnimation = [&] { Result.dialogItem()->setProperty("animationDone", true); };

    // Only the fields that matter are filled in; success is off and the bonus is absent by
    // default, which makes this a plain failure.
    TInfo Failed;
    Failed.isFusion = true;
    Failed.inputObjectTypeId = RingOfDawn;
    Failed.inputObjectUpgradeTier = 1;
    Result.showDialog(Failed);
    ASSERT_NE(item("resultButton"), nullptr);
    EXPECT_EQ(item("resultButton")->property("text").toString(), QString()) << "no text while animating";
    finishAnimation();
    EXPECT_EQ(item("resultButton")->property("text").toString(), qtTrId("close"));
    EXPECT_EQ(item("resultText")->property("text").toString(), qtTrId("exaltation_result_fusion_result_fail"));
    EXPECT_EQ(Result.goldCost(), 1'234'567u);
    // The default dust cost of a fusion, since the base data above changes only the gold table.
    EXPECT_EQ(Result.dustCost(), 100);
    // Called by name, as the function belongs to the QML item and has no C++ declaration to call.
    QMetaObject::invokeMethod(Result.dialogItem(), "buttonPressed");
    EXPECT_EQ(Result.dialogItem(), nullptr);
    EXPECT_EQ(Result.inputObjectTypeId(), 0) << "a close forgets the result";

    struct TCase
    {
        quint16 cores;
        QString text;
    };
    // One core and several cores use different texts; only the plural one has a place for the
    // number.
    for (const TCase& Case : { TCase { 1, qtTrId("exaltation_result_bonus_no_core_cost_singular") },
             TCase { 3, qtTrId("exaltation_result_bonus_no_core_cost_plural").arg(3) } }) {
        TInfo Success = Failed;
        Success.wasSuccessful = true;
        Success.fusionBonus = EBonus::FusionBonusEffectNoCoreCost;
        Success.coreCount = Case.cores;
        // The second case, and the transfer after the loop, are shown while the dialog of the
        // previous one still stands in its bonus stage. A new result has to begin at the first
        // stage again, with "next" on the button.
        Result.showDialog(Success);
        finishAnimation();
        EXPECT_EQ(item("resultButton")->property("text").toString(), qtTrId("next"));
        // With a bonus the first press does not close the dialog but moves on to the bonus text,
        // after which the button reads "close".
        QMetaObject::invokeMethod(Result.dialogItem(), "buttonPressed");
        EXPECT_EQ(item("bonusText")->property("text").toString(), Case.text);
        EXPECT_EQ(item("resultButton")->property("text").toString(), qtTrId("close"));
    }

    // A transfer with a bonus value reads "next" but closes without a bonus stage.
    TInfo Transfer;
    Transfer.fusionBonus = EBonus::FusionBonusEffectKeepResourceObject;
    Result.showDialog(Transfer);
    finishAnimation();
    EXPECT_EQ(item("resultButton")->property("text").toString(), qtTrId("next"));
    QMetaObject::invokeMethod(Result.dialogItem(), "buttonPressed");
    EXPECT_EQ(Result.dialogItem(), nullptr);

    // Without a session the costs fall back.
    Result.setGameSession(nullptr);
    // Not the 100 seen earlier with a session: without one the dust cost is a fixed 255 and the
    // gold cost 0.
    EXPECT_EQ(Result.dustCost(), 255);
    EXPECT_EQ(Result.goldCost(), 0u);
}

// The result's animation: a second of waiting, then the input object blinks slowly for 1,600 ms and fast for 800 ms
// while the arrows fill twice, and the result object takes its new tier as the arrows end.
TEST_F(ExaltationForgeTest, TheResultObjectTakesItsTierWhenTheArrowsEnd)
{
    // Created before the dialog, so the animations that showDialog starts already run on this
    // clock. Time then moves only through run, and the test does not depend on the speed of the
    // machine.
    testsupport::TSteppedAnimationDriver Clock;
    zarno::gamewindow::TExaltationResultDialogController Result(&m_Engine, m_Window.contentItem(), m_pOptions);
    Result.showDialog(successfulRingFusion());
    QQuickItem* pInput = Result.dialogItem()->findChild<QQuickItem*>(QStringLiteral("inputObject"));
    QQuickItem* pResult = Result.dialogItem()->findChild<QQuickItem*>(QStringLiteral("resultObject"));
    ASSERT_TRUE(pInput && pResult);

    // A point on the time line, counted from the opening of the dialog, with the cover and the
    // tier expected there.
    struct TMoment
    {
        qint64 at;
        double inputCover;
        int resultTier;
    };
    // Slow blink from 1,000 ms (200 ms lit, 200 ms dark), fast blink from 2,600 ms, the new tier at 3,400 ms.
    const TMoment Moments[] = {
        { 1050, 1.0, 1 },
        { 1250, 0.0, 1 },
        { 2650, 1.0, 1 },
        { 2750, 0.0, 1 },
        { 3350, 0.0, 1 },
        { 3450, 1.0, 2 },
    };
    // run takes a span and the table holds absolute times, so the difference is passed on: 1050,
    // then 200, then 1400 and so forth.
    qint64 Now = 0;
    for (const TMoment& Moment : Moments) {
        Clock.run(Moment.at - Now);
        Now = Moment.at;
        // The moments lie 50 ms past a change or more, so no check falls on the edge of a blink.
        // At 3,350 the fast blink is 750 ms old; with 100 ms lit and 100 ms dark that is 150 ms
        // into a round, hence dark.
        EXPECT_DOUBLE_EQ(pInput->property("coverOpacity").toDouble(), Moment.inputCover) << Moment.at;
        EXPECT_EQ(pResult->property("tier").toInt(), Moment.resultTier) << Moment.at;
    }
    // The new tier at 3,400 ms is not the end: at 3,450 the animation still runs, and 1,200 ms
    // later, at 4,650, it is over.
    EXPECT_FALSE(Result.dialogItem()->property("animationDone").toBool());
    Clock.run(1200);
    EXPECT_TRUE(Result.dialogItem()->property("animationDone").toBool());
}

// While the input object blinks (from 1,000 ms to 3,400 ms) the arrows fill one after another, one every 400 ms,
// empty again and fill a second time; before and after, all three are empty.
TEST_F(ExaltationForgeTest, TheResultArrowsFillOneEvery400Milliseconds)
{
    testsupport::TSteppedAnimationDriver Clock;
    zarno::gamewindow::TExaltationResultDialogController Result(&m_Engine, m_Window.contentItem(), m_pOptions);
    Result.showDialog(successfulRingFusion());
    std::vector<QQuickItem*> Arrows;
    for (int Index = 0; Index < 3; ++Index) {
        // The arrows are numbered from 0, and the vector keeps that order, so the text built below
        // reads from left to right.
        Arrows.push_back(zarno::qmlcomponents::findDescendantItem(
            Result.dialogItem(), QStringLiteral("resultArrow%1").arg(Index)));
        ASSERT_NE(Arrows.back(), nullptr) << Index;
    }
    // The filled arrows, left to right: "#" filled, "-" empty.
    const auto shown = [&Arrows] {
        std::string Row;
        for (const QQuickItem* pArrow : Arrows) {
            Row += pArrow->property("filled").toBool() ? '#' : '-';
        }
        return Row;
    };

    // The six spans between 1,000 and 3,400 ms are two rounds of three arrows at 400 ms each. At
    // 2,200 the row goes from full straight to one arrow, without an empty pause.
    const struct
    {
        qint64 begin;
        qint64 end;
        const char* row;
    } Spans[] = { { 0, 1000, "---" }, { 1000, 1400, "#--" }, { 1400, 1800, "##-" }, { 1800, 2200, "###" },
        { 2200, 2600, "#--" }, { 2600, 3000, "##-" }, { 3000, 3400, "###" }, { 3400, 4000, "---" } };
    qint64 Now = 0;
    for (const auto& Span : Spans) {
        // Looks 20 ms inside both ends of each span, such as 1,020 and 1,380. This pins each
        // change to within 40 ms without depending on the frame that falls on the edge itself.
        for (const qint64 At : { Span.begin + 20, Span.end - 20 }) {
            Clock.run(At - Now);
            Now = At;
            EXPECT_EQ(shown(), Span.row) << "at " << At << " ms";
        }
    }
}

// The covers are the object's own picture in a colour where shaders run, and rounded rectangles on the software
// scene graph, which has none. The choice is read once per engine, as the client reads it once at start-up.
TEST_F(ExaltationForgeTest, TheResultCoversAreColourOverlaysUnlessTheSceneGraphIsSoftware)
{
    using zarno::config::EQtRenderer;
    for (const EQtRenderer Renderer : { EQtRenderer::SoftwareSceneGraph, EQtRenderer::DesktopOpenGL }) {
        const bool Software = Renderer == EQtRenderer::SoftwareSceneGraph;
        // Has to come before the engine, which picks up the renderer when it is first asked for;
        // the scope puts the former choice back at the end of each pass.
        const testsupport::TScopedActiveRenderer Chosen(Renderer);
        // A new engine per pass, because the shared one would keep the choice of its first use and
        // both passes would see the same covers.
        QQmlEngine Engine;
        zarno::gamewindow::TExaltationResultDialogController Result(&Engine, m_Window.contentItem(), m_pOptions);
        zarno::exaltation::TExaltationResultInfo Transfer;
        Transfer.inputObjectTypeId = RingOfDawn;
        Result.showDialog(Transfer);
        auto* pInput = Result.dialogItem()->findChild<QQuickItem*>(QStringLiteral("inputObject"));
        ASSERT_NE(pInput, nullptr);
        auto* pRectangle = pInput->findChild<QQuickItem*>(QStringLiteral("coverRectangle"));
        auto* pOverlay = pInput->findChild<QQuickItem*>(QStringLiteral("coverOverlay"));
        auto* pPicture = pInput->findChild<QQuickItem*>(QStringLiteral("objectPicture"));
        ASSERT_TRUE(pRectangle && pOverlay && pPicture) << Software;
        EXPECT_EQ(pRectangle->isVisible(), Software);
        // The overlay is a loader: on the software scene graph it creates nothing, so its item
        // stays null instead of being a hidden effect.
        auto* pEffect = qvariant_cast<QQuickItem*>(pOverlay->property("item"));
        EXPECT_EQ(pEffect != nullptr, !Software);
        if (pEffect) {
            // Only the start is compared, since the QML engine appends a suffix of its own to the
            // class names of types written in QML.
            EXPECT_TRUE(QByteArray(pEffect->metaObject()->className()).startsWith("ColorOverlay"));
            // The effect has to colour the object's own picture; with another source the cover
            // would not follow the object's outline.
            EXPECT_EQ(qvariant_cast<QQuickItem*>(pEffect->property("source")), pPicture);
        }
        Result.requestClose();
    }
}

// With antialiasing on, every object the forge draws scaled (the result dialog's, the fusion preview, the transfer
// source, the cost and balance icons) is filtered smoothly; the transfer source is drawn at the forge's factor too.
TEST_F(ExaltationForgeTest, WithAntialiasingEveryForgeObjectIsFilteredSmoothly)
{
    using TDialog = zarno::gamewindow::TExaltationForgeDialogController;
    // The option is set before the dialogs are created, so their items are filtered by it from the
    // start.
    m_pOptions->setIntOption(zarno::config::EClientOption::antialiasingMode, 1);
    zarno::gamewindow::TExaltationResultDialogController Result(&m_Engine, m_Window.contentItem(), m_pOptions);
    Result.showDialog({});
    TDialog Forge(m_pOptions, &m_Engine, m_Window.contentItem());
    Forge.setGameSession(m_pSession);
    Forge.showDialog(false);
    const auto page = [&Forge]() -> QQuickItem* {
        auto* pLoader = Forge.dialogItem()->findChild<QQuickItem*>(QStringLiteral("pageLoader"));
        return pLoader ? qvariant_cast<QQuickItem*>(pLoader->property("item")) : nullptr;
    };
    struct TCase
    {
        const char* view;
        std::function<QQuickItem*()> open;
    };
    // Each row brings its view into place and returns the item to search. The last one changes no
    // tab, so the transfer page is still loaded after the loop, and the check of its source relies
    // on that.
    const TCase Cases[] = {
        { "result", [&] { return Result.dialogItem(); } },
        { "fusion",
            [&] {
                Forge.requestTabSwitch(TDialog::Fusion);
                return page();
            } },
        { "transfer",
            [&] {
                Forge.requestTabSwitch(TDialog::Transfer);
                return page();
            } },
        { "balances", [&] { return Forge.dialogItem(); } },
    };
    for (const TCase& Case : Cases) {
        QQuickItem* pView = Case.open();
        ASSERT_NE(pView, nullptr) << Case.view;
        const testsupport::TRendererFilters Filters = testsupport::rendererFiltersOf(pView);
        // Without this a view that draws no objects at all would pass, as its list of unsmoothed
        // ones is empty too.
        EXPECT_GT(Filters.renderers, 0) << Case.view;
        EXPECT_TRUE(Filters.blocky.isEmpty()) << Case.view << ": " << Filters.blocky.join(", ").toStdString();
    }
    auto* pSource = page()->findChild<QQuickItem*>(QStringLiteral("sourceObject"));
    ASSERT_NE(pSource, nullptr);
    EXPECT_EQ(pSource->property("scaleFactor").toFloat(), 2.0F);
}

TEST_F(ExaltationForgeTest, TheBalanceHelperShowsTheForgeBalancesAndFollowsThem)
{
    int Changes = 0;
    // Ends with the test: the helper announces again when the fixture takes the session away.
    QObject Listener;
    // The helper was connected to the session by the fixture, so storage changes reach it already.
    // Listener serves as context object: when it goes at the end of the test, the connection to
    // the local counter goes with it.
    QObject::connect(&m_Balance, &zarno::gamewindow::TStoreAndResourceBalanceHelperController::exaltedCurrencyBalanceChanged,
        &Listener, [&] { ++Changes; });
    giveBalances(140, 12, 3, 0);
    m_pSession->pForge->setCurrentDustLimit(160);
    // Dust, slivers, cores and the limit announce once each; the gold set along with them does not
    // count towards this signal.
    EXPECT_EQ(Changes, 4);
    EXPECT_EQ(m_Balance.exaltedDustBalance(), 140);
    EXPECT_EQ(m_Balance.exaltedDustMaximum(), 160);
    EXPECT_EQ(m_Balance.exaltedSliversCount(), 12);
    EXPECT_EQ(m_Balance.exaltedCoreCount(), 3);
    // The fixture disconnects once more at the end, so a second call with null has to be accepted.
    m_Balance.connectToGameSession(nullptr);
    EXPECT_EQ(m_Balance.exaltedDustMaximum(), 100) << "the forge's default limit without a session";
}
