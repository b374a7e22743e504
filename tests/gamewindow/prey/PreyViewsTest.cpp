#include "ClientStageDir.h"
#include "TWidgetTestSession.h"

#include "gameactions/EGameActionType.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "support/TManualClock.h"

#include "config/TClientOptions.h"
#include "config/widgets/TSidebarOptions.h"
#include "cyclopedia/RaceTables.h"
#include "gamewindow/prey/TPreyBestiarySelectionSortProxyModel.h"
#include "gamewindow/prey/TPreyDialogController.h"
#include "gamewindow/prey/TPreyHuntingTaskRaceInfoSortProxyModel.h"
#include "gamewindow/prey/TPreyHuntingTasksPageController.h"
#include "gamewindow/prey/TPreyPreyPageController.h"
#include "gamewindow/prey/TPreyRenderInfo.h"
#include "gamewindow/prey/TPreyWidgetController.h"
#include "gamewindow/prey/TSinglePreyHuntingTaskController.h"
#include "gamewindow/shell/TDialogStackController.h"
#include "gamewindow/shell/TMessageDialogButton.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/client/TGameActionSetStatusLine.h"
#include "gameactions/actions/features/TGameActionChangeAutoPreyExtendType.h"
#include "gameactions/actions/features/TGameActionOpenPreyDialog.h"
#include "gameactions/actions/features/TGameActionRequestResourceBalance.h"
#include "player/TPlayerData.h"
#include "prey/TPreyData.h"
#include "prey/TPreyHuntingTaskData.h"
#include "prey/TPreyHuntingTaskStorage.h"
#include "prey/TPreyProtocolMessageHandler.h"
#include "prey/TPreyStorage.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/protocol_feature_enums.pb.h"
#include "client/RegisterQmlTypes.h"
#include "config/EClientOption.h"
#include "support/AppearanceRendererFilters.h"
#include "support/TStagedViewTest.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QJSValue>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>
#include <QSignalSpy>
#include <QTranslator>

#include <stdexcept>

namespace {

using namespace zarno::gamewindow;
using zarno::prey::EPreyBonusType;
using zarno::prey::TPreyMonsterInformation;
using EButton = TMessageDialogButton::EMessageDialogButtonIdentifier;

constexpr zarno::cyclopedia::TMonsterRaceID Rat = 21;
constexpr zarno::cyclopedia::TMonsterRaceID Dragon = 34;
constexpr zarno::cyclopedia::TMonsterRaceID CaveRat = 56;

// The session the prey views read: both storages, their handler, the player's gold and a settable wall clock.
class TPreySession : public gamewindowtest::TWidgetTestSession
{
public:
    TPreySession()
        : TWidgetTestSession(std::make_shared<testsupport::TManualClock>())
    {
        giveCharacterConfiguration();
        pPlayerData->setRewardWallAccessFlag(true);
    }

    std::shared_ptr<zarno::prey::TPreyStorage> getPreyStorage() const override { return pPrey; }
    std::shared_ptr<zarno::prey::TPreyHuntingTaskStorage> getPreyHuntingTaskStorage() const override { return pTasks; }
    std::shared_ptr<zarno::prey::TPreyProtocolMessageHandler> getPreyProtocolMessageHandler() const override
    {
        return pHandler;
    }
    testsupport::TManualClock& clock() const { return static_cast<testsupport::TManualClock&>(*getClockService()); }
    qint64 now() const { return clock().dateTime.toSecsSinceEpoch(); }

    std::shared_ptr<zarno::prey::TPreyStorage> pPrey = std::make_shared<zarno::prey::TPreyStorage>(getClockService());
    std::shared_ptr<zarno::prey::TPreyHuntingTaskStorage> pTasks
        = std::make_shared<zarno::prey::TPreyHuntingTaskStorage>(getClockService());
    std::shared_ptr<zarno::prey::TPreyProtocolMessageHandler> pHandler
        = std::make_shared<zarno::prey::TPreyProtocolMessageHandler>(pPrey, pTasks, nullptr);
};

zarno::prey::TPreyHuntingTaskRaceInfo taskRace(
    zarno::cyclopedia::TMonsterRaceID Id, const QString& Name, bool PreySelected = false, bool WithRewards = true)
{
    zarno::prey::TPreyHuntingTaskRaceInfo Race;
    Race.id = Id;
    Race.name = Name;
    Race.isPreySelected = PreySelected;
    if (WithRewards) {
        for (quint8 Rating = 1; Rating <= 5; ++Rating) {
            Race.rewards[Rating] = { 2, Rating, 100, quint16(Rating * 10), 200, quint16(Rating * 30) };
        }
    }
    return Race;
}

QStringList namesOf(const QAbstractItemModel& Model, int NameRole)
{
    QStringList Names;
    for (int Row = 0; Row < Model.rowCount(); ++Row) {
        Names << Model.index(Row, 0).data(NameRole).toString();
    }
    return Names;
}

class PreyViewsTest : public testsupport::TStagedViewTest
{
protected:
    void SetUp() override
    {
        TDialogStackController::setInstance(m_pStack);
        zarno::cyclopedia::setRaceTables({ { Rat, QStringLiteral("rat") }, { Dragon, QStringLiteral("dragon") },
                                             { CaveRat, QStringLiteral("cave rat") } },
            {});
        collectWarnings(m_Engine, m_Warnings);
        m_Window.resize(900, 700);
    }

    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TDialogStackController::setInstance(nullptr);
        zarno::cyclopedia::setRaceTables({}, {});
        EXPECT_TRUE(m_Warnings.isEmpty()) << m_Warnings.join('\n').toStdString();
    }

    template <typename TSource> void recordActions(TSource& Source)
    {
        QObject::connect(&Source, &TSource::publishGameAction,
            [this](const std::shared_ptr<zarno::input::IGameAction>& pAction) { m_Published.push_back(pAction); });
    }
    std::vector<int> publishedKinds() const
    {
        std::vector<int> Kinds;
        for (const auto& pAction : m_Published) {
            Kinds.push_back(pAction->type());
        }
        return Kinds;
    }
    static QString message(const TMessageDialogController& Dialog)
    {
        return Dialog.dialogItem() ? Dialog.dialogItem()->property("message").toString() : QString();
    }
    static std::vector<int> buttonsOf(const TMessageDialogController& Dialog)
    {
        std::vector<int> Ids;
        if (Dialog.dialogItem()) {
            // The view keeps the list as a script value; walk it as a sequence.
            QVariant Buttons = Dialog.dialogItem()->property("buttons");
            if (Buttons.userType() == qMetaTypeId<QJSValue>()) {
                Buttons = Buttons.value<QJSValue>().toVariant();
            }
            for (const QVariant& Button : Buttons.value<QSequentialIterable>()) {
                if (const QObject* pButton = Button.value<QObject*>()) {
                    Ids.push_back(pButton->property("identifier").toInt());
                }
            }
        }
        return Ids;
    }
    void fillAllSlots()
    {
        for (zarno::prey::TPreyId Slot = 0; Slot < 3; ++Slot) {
            m_pSession->pPrey->setInactive(Slot);
        }
    }

    QStringList m_Warnings;
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::shared_ptr<TDialogStackController> m_pStack = std::make_shared<TDialogStackController>(nullptr);
    std::shared_ptr<TPreySession> m_pSession = std::make_shared<TPreySession>();
    std::shared_ptr<zarno::config::TClientOptions> m_pOptions = std::make_shared<zarno::config::TClientOptions>();
    std::vector<std::shared_ptr<zarno::input::IGameAction>> m_Published;
};

} // namespace

TEST_F(PreyViewsTest, BestiaryRacesInAHuntingTaskComeFirstAndTheFilterIgnoresCase)
{
    auto pSlot = m_pSession->pPrey->preyDatas()[0];
    TPreyRenderInfo Info(pSlot, m_pSession->getClockService());
    auto& Proxy = *qobject_cast<TPreyBestiarySelectionSortProxyModel*>(Info.bestiarySelectionModel());
    QAbstractItemModelTester SourceTester(
        &Proxy.selectionModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester ProxyTester(&Proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy Rebuilt(&Info, &TPreyRenderInfo::bestiarySelectionDataChanged);

    m_pSession->pPrey->setHuntingTaskRaces({ Rat });
    m_pSession->pPrey->setBestiarySelection(0, { Rat, Dragon, CaveRat });
    const int NameRole = TPreyBestiarySelectionModel::NameRole;
    EXPECT_EQ(namesOf(Proxy, NameRole), (QStringList { "Rat", "Cave Rat", "Dragon" }));

    Info.setMonsterRacesFilter(QStringLiteral("RA"));
    EXPECT_EQ(Proxy.rowCount(), 3);
    Rebuilt.clear();
    Info.setMonsterRacesFilter(QStringLiteral("zz"));
    Info.setMonsterRacesFilter(QStringLiteral("zz"));
    EXPECT_EQ(Rebuilt.count(), 1) << "the same filter twice rebuilds once";
    EXPECT_EQ(Proxy.rowCount(), 0);
    EXPECT_EQ(Proxy.selectionModel().property("count").toInt(), 3);
}

TEST_F(PreyViewsTest, ASlotViewTellsStateTimesBonusAndStars)
{
    auto pSlot = m_pSession->pPrey->preyDatas()[1];
    EXPECT_THROW(TPreyRenderInfo(nullptr, m_pSession->getClockService()), std::invalid_argument);
    TPreyRenderInfo Info(pSlot, m_pSession->getClockService());

    m_pSession->pPrey->setGridSelection(1, { TPreyMonsterInformation { "Rat", nullptr } });
    EXPECT_TRUE(Info.isInactive() && Info.isSelecting() && Info.isGridSelecting());
    EXPECT_FALSE(Info.isActive() || Info.isBestiarySelecting());
    EXPECT_EQ(Info.listRerollData().size(), 1);

    m_pSession->pPrey->setActive(1, EPreyBonusType::DamageBoost, 25, 3, { "Rat", nullptr });
    m_pSession->pPrey->setTimeLeft(1, 3600);
    EXPECT_EQ(Info.timeLeft(), QStringLiteral("01:00"));
    EXPECT_DOUBLE_EQ(Info.timeLeftProgress(), 0.5);
    EXPECT_EQ(Info.bonusGradeText(), QString(3, QChar(0x2605)) + QString(7, QChar(0x2606)));
    EXPECT_EQ(Info.bonusIcon(), QStringLiteral("/images/prey-bonus-damage-boost.png"));
    EXPECT_EQ(Info.bonusValueText(), QStringLiteral("+25%"));
    m_pSession->pPrey->setTimeLeft(1, 45);
    EXPECT_EQ(Info.timeLeft(), qtTrId("time_less_than_one_minute"));

    m_pSession->pPrey->setActive(1, EPreyBonusType::None, 0, 0, {});
    EXPECT_EQ(Info.bonusValueText(), QStringLiteral("+??%"));
    EXPECT_EQ(Info.bonusIconSmall(), QStringLiteral("/images/prey-bonus-none-small.png"));
    EXPECT_EQ(Info.bonusTypeText(), qtTrId("prey_bonus_type_name_none"));
    EXPECT_TRUE(Info.timeLeft().isEmpty());
}

TEST_F(PreyViewsTest, TheFreeRerollTimeCountsFromTheClockAndAPastTimeIsFree)
{
    TPreyRenderInfo Info(m_pSession->pPrey->preyDatas()[2], m_pSession->getClockService());
    const QString LessThanAMinute
        = qtTrId("time_less_than_one_minute") + QChar(0x9c) + qtTrId("time_less_than_one_minute_short");
    const struct
    {
        qint64 secondsAhead;
        QString text;
        bool free;
    } Rows[] = {
        { 60, LessThanAMinute, false },
        { 61, QStringLiteral("00:01"), false },
        { 72000, QStringLiteral("20:00"), false },
    };
    for (const auto& Row : Rows) {
        m_pSession->pPrey->setTimeUntilFreeListReroll(2, Row.secondsAhead);
        EXPECT_EQ(Info.timeToFreeListReroll(), Row.text) << Row.secondsAhead;
        EXPECT_EQ(Info.hasFreeListReroll(), Row.free) << Row.secondsAhead;
    }
    EXPECT_DOUBLE_EQ(Info.timeToFreeListRerollProgress(), 1.0);
    // The clock passes the reroll time: free, not a wrapped-around wait.
    m_pSession->clock().dateTime = m_pSession->clock().dateTime.addSecs(72001);
    EXPECT_TRUE(Info.hasFreeListReroll());
    EXPECT_EQ(Info.secondsUntilFreeListReroll(), 0);
    EXPECT_EQ(Info.timeToFreeListReroll().section(QChar(0x9c), 0, 0), qtTrId("prey_list_reroll_is_free"));
}

TEST_F(PreyViewsTest, WildcardConfirmationsNameTheLastWildcardAndExplainAShortBalance)
{
    TPreyPreyPageController Page(m_pOptions, &m_Engine, m_Window.contentItem());
    recordActions(Page);
    Page.connectToGameSession(m_pSession);
    Page.showDialogTab();
    m_pSession->pPrey->setBonusRerollPrice(10);
    auto& Dialog = Page.confirmationDialog(TPreyPreyPageController::BonusRerollConfirmation);
    const QString Currency = qtTrId("currency_view_preywildcard_tooltip");

    m_pSession->pPrey->setPreyWildcardAmount(10);
    Page.onRequestBonusReroll(1);
    EXPECT_EQ(message(Dialog), qtTrId("prey_confirm_use_prey_wildcard_last").arg("10", Currency));
    m_pSession->pPrey->setPreyWildcardAmount(11);
    Page.onRequestBonusReroll(1);
    EXPECT_EQ(message(Dialog), qtTrId("prey_confirm_use_prey_wildcard").arg("10", "11", Currency));
    Dialog.onDialogButtonClicked(EButton::YES, false);
    ASSERT_EQ(publishedKinds(), std::vector<int> { zarno::input::GAMEACTION_PreyLock });

    m_pSession->pPrey->setPreyWildcardAmount(9);
    Page.onRequestBonusReroll(1);
    EXPECT_EQ(message(Dialog), qtTrId("prey_confirm_use_prey_wildcard_not_possible").arg(Currency));
    EXPECT_EQ(buttonsOf(Dialog), std::vector<int> { EButton::CANCEL });
}

TEST_F(PreyViewsTest, AListRerollTheGoldCannotPayIsExplainedUnlessItIsFree)
{
    TPreyPreyPageController Page(m_pOptions, &m_Engine, m_Window.contentItem());
    Page.connectToGameSession(m_pSession);
    m_pSession->pPrey->setListRerollPrice(1000);
    m_pSession->pPlayerData->setBankGoldBalance(999);
    m_pSession->pPrey->setTimeUntilFreeListReroll(0, 3600);
    Page.showDialogTab();
    auto& Dialog = Page.confirmationDialog(TPreyPreyPageController::ListRerollConfirmation);

    EXPECT_TRUE(Page.listRerollTooExpensive());
    Page.onRequestListReroll(0);
    EXPECT_EQ(message(Dialog), qtTrId("prey_confirm_list_reroll_not_possible").arg("999", "1,000"));
    EXPECT_EQ(buttonsOf(Dialog), std::vector<int> { EButton::CANCEL });

    m_pSession->pPrey->setTimeUntilFreeListReroll(0, 0);
    Page.onRequestListReroll(0);
    EXPECT_EQ(message(Dialog), qtTrId("prey_confirm_list_reroll_free"));
    EXPECT_EQ(buttonsOf(Dialog), (std::vector<int> { EButton::YES, EButton::NO }));
}

// The hover text of the list-reroll button tells what a reroll does to the slot: an inactive slot becomes active
// again, an active one loses its prey.
TEST_F(PreyViewsTest, TheListRerollHoverTellsWhatARerollDoesToTheSlot)
{
    fillAllSlots();
    m_pSession->pPrey->setActive(1, EPreyBonusType::DamageBoost, 25, 3, { "Rat", nullptr });
    TPreyDialogController Dialog(m_pOptions, &m_Engine, m_Window.contentItem());
    Dialog.setGameSession(m_pSession);
    Dialog.handleGameAction(std::make_shared<zarno::input::TGameActionOpenPreyDialog>(0));
    ASSERT_NE(Dialog.dialogItem(), nullptr);

    const std::pair<int, QString> Cases[] = {
        { 0, qtTrId("prey_hover_list_reroll_reactivate") + " " + qtTrId("prey_hover_reactivate") },
        { 1, qtTrId("prey_hover_list_reroll_switch_creature") + " " + qtTrId("prey_hover_refresh") },
    };
    for (const auto& [Slot, Expected] : Cases) {
        SCOPED_TRACE(Slot);
        QQuickItem* pSlotView = zarno::qmlcomponents::findItemOrDescendant(
            Dialog.dialogItem(), QStringLiteral("singlePreyView%1").arg(Slot));
        ASSERT_NE(pSlotView, nullptr);
        QQuickItem* pButton = zarno::qmlcomponents::findItemOrDescendant(pSlotView, QStringLiteral("listRerollButton"));
        ASSERT_NE(pButton, nullptr);
        QQuickItem* pHoverArea = nullptr;
        for (QQuickItem* pChild : pButton->childItems()) {
            if (QByteArray(pChild->metaObject()->className()).startsWith("QQuickMouseArea")) {
                pHoverArea = pChild;
            }
        }
        ASSERT_NE(pHoverArea, nullptr);
        ASSERT_TRUE(QMetaObject::invokeMethod(pHoverArea, "entered"));
        EXPECT_EQ(pSlotView->property("hoverText").toString(), Expected);
    }
}

TEST_F(PreyViewsTest, ThePageRefreshesOnlyWhileShownAndAnnouncesRebuildsOncePerPass)
{
    TPreyPreyPageController Page(m_pOptions, &m_Engine, m_Window.contentItem());
    recordActions(Page);
    QSignalSpy ListChanged(&Page, &TPreyPreyPageController::preyListChanged);
    Page.connectToGameSession(m_pSession);
    Page.showDialogTab();
    Page.showDialogTab();
    QCoreApplication::processEvents();
    EXPECT_EQ(ListChanged.count(), 1);
    EXPECT_EQ(Page.preyList().size(), 3);
    EXPECT_TRUE(Page.freeListRerollRefreshTimer().isActive());
    EXPECT_EQ(Page.freeListRerollRefreshTimer().interval(), 7000);

    auto* pInfo = qobject_cast<TPreyRenderInfo*>(Page.preyList()[0]);
    QSignalSpy Refreshed(pInfo, &TPreyRenderInfo::timeUntilFreeListRerollChanged);
    QMetaObject::invokeMethod(const_cast<QTimer*>(&Page.freeListRerollRefreshTimer()), "timeout");
    EXPECT_EQ(Refreshed.count(), 1);
    Page.hideDialogTab();
    EXPECT_FALSE(Page.freeListRerollRefreshTimer().isActive());

    // Unticking an extension asks nothing; ticking the one already set does nothing.
    m_pSession->pPrey->setAutomaticExtendType(0, zarno::prey::EPreyAutomaticExtendType::LockPrey);
    Page.onRequestChangeAutoExtendType(0, zarno::prey::EPreyAutomaticExtendType::LockPrey);
    EXPECT_TRUE(m_Published.empty());
    Page.onRequestChangeAutoExtendType(0, zarno::prey::EPreyAutomaticExtendType::NotExtending);
    ASSERT_EQ(publishedKinds(), std::vector<int> { zarno::input::GAMEACTION_ChangeAutoPreyExtendType });
    EXPECT_EQ(
        std::static_pointer_cast<zarno::input::TGameActionChangeAutoPreyExtendType>(m_Published[0])->extendType(), 0);
}

TEST_F(PreyViewsTest, HuntingTaskRerollsAreOfferedFreeAndOnlyTheLastQuestionActs)
{
    TPreyHuntingTasksPageController Page(&m_Engine, m_Window.contentItem());
    std::vector<zarno::protobuf::protocol::GameclientMessagePreyHuntingTaskAction> Sent;
    QObject::connect(m_pSession->pHandler.get(), &zarno::prey::TPreyProtocolMessageHandler::sendPreyHuntingTaskAction,
        [&Sent](const auto& Message) { Sent.push_back(Message); });
    m_pSession->pTasks->setPrices(500, 2, 700, 3);
    m_pSession->pPlayerData->setBankGoldBalance(499);
    Page.connectToGameSession(m_pSession);
    Page.showDialogTab();
    auto& Dialog = Page.confirmationDialog();

    auto* pSlot = qobject_cast<TSinglePreyHuntingTaskController*>(Page.slotControllers()[0]);
    ASSERT_NE(pSlot, nullptr);
    pSlot->rerollRaces();
    EXPECT_EQ(message(Dialog), qtTrId("prey_confirm_list_reroll_free")) << "free although the gold is short";

    m_pSession->pTasks->setTimeUntilFreeListReroll(0, 600);
    pSlot->rerollRaces();
    EXPECT_EQ(buttonsOf(Dialog), std::vector<int> { EButton::CANCEL });
    m_pSession->pPlayerData->setBankGoldBalance(500);
    pSlot->rerollRaces();
    EXPECT_EQ(message(Dialog), qtTrId("prey_confirm_list_reroll_normal").arg("500", "500"));

    // A second question replaces the first: only the cancel is sent.
    pSlot->cancelHuntingTask();
    Dialog.onDialogButtonClicked(EButton::YES, false);
    ASSERT_EQ(Sent.size(), 1u);
    EXPECT_EQ(Sent[0].action(), zarno::protobuf::protocol::PREY_HUNTING_TASK_CANCEL_TASK);
    Page.hideDialogTab();
    EXPECT_FALSE(Page.freeListRerollRefreshTimer().isActive());
}

TEST_F(PreyViewsTest, HuntingTaskRacesSortPreyFirstFilterByCaseAndARowWithoutRewardsAnswersNothing)
{
    auto pTask = m_pSession->pTasks->preyHuntingTaskDatas()[1];
    TSinglePreyHuntingTaskController Slot(pTask, m_pSession->getClockService());
    auto& Proxy = Slot.raceProxy();
    QAbstractItemModelTester SourceTester(&Proxy.raceModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester ProxyTester(&Proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const int NameRole = TPreyHuntingTaskRaceInfoModel::NameRole;

    m_pSession->pTasks->setSelection(
        1, { taskRace(Rat, "Rat"), taskRace(Dragon, "Dragon", true), taskRace(CaveRat, "Cave Rat") }, true);
    EXPECT_EQ(namesOf(Proxy, NameRole), (QStringList { "Dragon", "Cave Rat", "Rat" }));
    EXPECT_EQ(Slot.rewardTokens(), 0) << "nothing is earned while selecting";
    Slot.setRacesFilter(QStringLiteral("CAVE"));
    EXPECT_EQ(namesOf(Proxy, NameRole), (QStringList { "Cave Rat" }));
    m_pSession->pTasks->setSelection(1, { taskRace(Rat, "Rat"), taskRace(CaveRat, "Cave Rat") }, false);
    EXPECT_EQ(Proxy.rowCount(), 2) << "a change of the slot clears the filter";

    m_pSession->pTasks->setTask(1, taskRace(Dragon, "Dragon"), true, 300, 20, 4, false);
    EXPECT_EQ(Slot.rewardTokens(), 120);
    m_pSession->pTasks->setTask(1, taskRace(0, QString(), false, false), false, 300, 20, 4, true);
    EXPECT_EQ(Slot.slotState(), TPreyDialogController::Finished);
    EXPECT_EQ(Slot.rewardTokens(), 0);
    ASSERT_EQ(Proxy.raceModel().rowCount(), 1);
    EXPECT_FALSE(Proxy.raceModel().index(0, 0).data(TPreyHuntingTaskRaceInfoModel::IdRole).isValid());
}

TEST_F(PreyViewsTest, TheDialogOpensOnlyWhenAllowedAndRebuildsOnAnotherTarget)
{
    TPreyDialogController Dialog(m_pOptions, &m_Engine, m_Window.contentItem());
    recordActions(Dialog);
    Dialog.setGameSession(m_pSession);

    m_pSession->pPlayerData->setRewardWallAccessFlag(false);
    Dialog.handleGameAction(std::make_shared<zarno::input::TGameActionOpenPreyDialog>(0));
    EXPECT_EQ(message(Dialog.accessDialog()), qtTrId("prey_need_to_reach_main_text"));
    EXPECT_EQ(Dialog.dialogItem(), nullptr);

    m_pSession->pPlayerData->setRewardWallAccessFlag(true);
    Dialog.handleGameAction(std::make_shared<zarno::input::TGameActionOpenPreyDialog>(0));
    ASSERT_EQ(publishedKinds().size(), 1u);
    const auto pStatus = std::dynamic_pointer_cast<zarno::input::TGameActionSetStatusLine>(m_Published[0]);
    ASSERT_NE(pStatus, nullptr) << "the data of every slot has not arrived";
    EXPECT_EQ(Dialog.activeTab(), TPreyDialogController::NoTabInitialState);

    fillAllSlots();
    m_Published.clear();
    Dialog.handleGameAction(std::make_shared<zarno::input::TGameActionOpenPreyDialog>(0));
    ASSERT_NE(Dialog.dialogItem(), nullptr);
    EXPECT_EQ(Dialog.activeTab(), TPreyDialogController::PreyCreatures);
    EXPECT_EQ(publishedKinds(),
        (std::vector<int> { zarno::input::GAMEACTION_RequestResourceBalance,
            zarno::input::GAMEACTION_RequestResourceBalance, zarno::input::GAMEACTION_RequestResourceBalance,
            zarno::input::GAMEACTION_RequestResourceBalance }));

    QSignalSpy Closed(&Dialog, &TDialogControllerBase::dialogClosed);
    Dialog.handleGameAction(std::make_shared<zarno::input::TGameActionOpenPreyDialog>(1));
    EXPECT_EQ(Closed.count(), 1);
    EXPECT_EQ(Dialog.activeTab(), TPreyDialogController::HuntingTasks);
    EXPECT_FALSE(Dialog.preyPage().freeListRerollRefreshTimer().isActive());
    EXPECT_TRUE(Dialog.huntingTasksPage().freeListRerollRefreshTimer().isActive());
    QSignalSpy TabChanged(&Dialog, &TPreyDialogController::activeTabChanged);
    Dialog.requestTabSwitch(TPreyDialogController::HuntingTasks);
    EXPECT_EQ(TabChanged.count(), 0);

    Dialog.requestClose();
    EXPECT_EQ(Closed.count(), 2);
    Dialog.handleGameAction(std::make_shared<zarno::input::TGameActionOpenPreyDialog>(0));
    Dialog.setGameSession(nullptr);
    EXPECT_EQ(Dialog.activeTab(), TPreyDialogController::NoTabInitialState);
    EXPECT_EQ(Dialog.dialogItem(), nullptr);
    EXPECT_EQ(Dialog.preyWildcards(), 0);
}

// The creatures of the prey slots are fitted into their squares; with antialiasing on, the active slot's creature and
// those of a list to choose from are filtered smoothly.
TEST_F(PreyViewsTest, WithAntialiasingThePreyCreaturesAreFilteredSmoothly)
{
    m_pOptions->setIntOption(zarno::config::EClientOption::antialiasingMode, 1);
    TPreyDialogController Dialog(m_pOptions, &m_Engine, m_Window.contentItem());
    Dialog.setGameSession(m_pSession);
    m_pSession->pPlayerData->setRewardWallAccessFlag(true);
    m_pSession->pPrey->setActive(0, EPreyBonusType::DamageBoost, 25, 3, { "Rat", nullptr });
    m_pSession->pPrey->setGridSelection(1, { TPreyMonsterInformation { "Rat", nullptr } });
    m_pSession->pPrey->setInactive(2);
    Dialog.handleGameAction(std::make_shared<zarno::input::TGameActionOpenPreyDialog>(0));
    ASSERT_NE(Dialog.dialogItem(), nullptr);
    auto* pLoader = Dialog.dialogItem()->findChild<QQuickItem*>(QStringLiteral("pageLoader"));
    ASSERT_NE(pLoader, nullptr);
    const testsupport::TRendererFilters Filters
        = testsupport::rendererFiltersOf(qvariant_cast<QQuickItem*>(pLoader->property("item")));
    EXPECT_GE(Filters.renderers, 4) << "one creature and one list row in each of the first two slots";
    EXPECT_TRUE(Filters.blocky.isEmpty()) << Filters.blocky.join(", ").toStdString();
}

TEST_F(PreyViewsTest, ServerPreyTextsShowAsPlainText)
{
    TPreyDialogController Dialog(m_pOptions, &m_Engine, m_Window.contentItem());
    Dialog.setGameSession(m_pSession);
    Q_EMIT m_pSession->pHandler->requestShowMessageDialog(QStringLiteral("<b>Your prey fled.</b>"));

    EXPECT_EQ(message(Dialog.serverMessageDialog()), QStringLiteral("<b>Your prey fled.</b>"));
    EXPECT_EQ(Dialog.serverMessageDialog().messageDialogTextFormat(), TMessageDialogController::PLAIN_TEXT);
}

TEST_F(PreyViewsTest, TheWidgetListsTheSlotsTellsWhatTheWildcardsPayAndSkipsAStoredHeightOfZero)
{
    TPreyWidgetController Widget(m_Window.contentItem(), &m_Engine);
    QSignalSpy PreyList(&Widget, &TPreyWidgetController::preyListChanged);
    QSignalSpy TaskList(&Widget, &TPreyWidgetController::preyHuntingTaskListChanged);
    m_pSession->pPrey->setPreyWildcardAmount(4);
    m_pSession->pPrey->setBonusRerollPrice(5);
    m_pSession->pPrey->setChoosePreyPrice(3);
    auto Options = m_pSession->pSidebarOptions->getPreyWidgetOptions();
    Options.contentHeight = 0;
    Options.contentMaximized = false;
    m_pSession->pSidebarOptions->setPreyWidgetOptions(Options);
    const bool MaximizedBefore = Widget.isMaximized();

    Widget.connectToGameSession(m_pSession);
    EXPECT_EQ(Widget.preyList().size(), 3);
    EXPECT_EQ(Widget.preyHuntingTaskList().size(), 3);
    EXPECT_FALSE(Widget.bonusRerollPossible());
    EXPECT_TRUE(Widget.lockPreyPossible());
    EXPECT_EQ(Widget.isMaximized(), MaximizedBefore) << "a stored height of 0 is not applied";

    PreyList.clear();
    TaskList.clear();
    Widget.connectToGameSession(nullptr);
    EXPECT_TRUE(Widget.preyList().isEmpty() && Widget.preyHuntingTaskList().isEmpty());
    EXPECT_EQ(PreyList.count(), 1);
    EXPECT_EQ(TaskList.count(), 1);
    EXPECT_FALSE(Widget.bonusRerollPossible() || Widget.lockPreyPossible());
}
