/*
 * Tests the sidebar's button bar from its list model up to the QML panel. Clicks on the controller
 * become published game actions, which the fixture records, while premium time, skill points, dust
 * and widget reports set the states that the buttons show. Options reach the bar from two places:
 * the client options name the enabled buttons, and the session's sidebar options keep the dropdown
 * choice of each character. The bar must stop following a storage or session once it is replaced,
 * which several tests check by changing the old one. The last tests load the real panel and look
 * at its items and their layout.
 */
#include "bossbestiary/TBossBestiaryProtocolMessageHandler.h"
#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "config/widgets/TButtonBarOptions.h"
#include "config/TClientOptions.h"
#include "config/widgets/TSidebarOptions.h"
#include "exaltation/TExaltationStorage.h"
#include "gamewindow/shell/TDialogStackController.h"
#include "gamewindow/pointer/TLenshelpManager.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionOpenOptionsMenuDialog.h"
#include "gameactions/actions/client/TGameActionQuitGame.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/client/TGameActionToggleWidget.h"
#include "gameactions/actions/features/TGameActionOpenCyclopedia.h"
#include "gameactions/actions/features/TGameActionOpenPreyDialog.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "gamewindow/sidebars/TButtonBarController.h"
#include "gamewindow/sidebars/TButtonBarModel.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "qmlcomponents/ComponentCreation.h"
#include "client/RegisterQmlTypes.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "skillwheel/TSkillWheelStorage.h"
#include "support/PointerMoves.h"
#include "support/TIdleGameSession.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

using zarno::gamewindow::EButtonBarAction;
using zarno::gamewindow::EWidgetType;
using zarno::gamewindow::TButtonBarController;
using zarno::gamewindow::TButtonBarModel;
using zarno::gamewindow::TMessageDialogButton;

namespace {

// A character's session: its own sidebar options and skill wheel, the forge balances and the boss-bestiary
// handler, as the button bar reads them.
class TButtonBarTestSession : public testsupport::TIdleGameSession
{
public:
    // The configuration manager gets the same sidebar options and skill wheel that the tests
    // change through the members, so the bar sees those changes. The null arguments are parts that
    // these tests do not use.
    TButtonBarTestSession()
        : pSidebarOptions(std::make_shared<zarno::config::TSidebarOptions>())
        , pSkillWheelStorage(std::make_shared<zarno::skillwheel::TSkillWheelStorage>())
        , pConfiguration(std::make_shared<zarno::config::TCharacterConfigurationManager>(nullptr, nullptr, nullptr,
              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, pSidebarOptions, nullptr, nullptr, nullptr,
              nullptr, pSkillWheelStorage))
    {
    }

    std::shared_ptr<zarno::config::TCharacterConfigurationManager> getCharacterConfigurationManager() const override
    {
        return pConfiguration;
    }
    std::shared_ptr<zarno::exaltation::TExaltationStorage> getExaltationStorage() const override
    {
        return pExaltationStorage;
    }
    std::shared_ptr<zarno::bossbestiary::TBossBestiaryProtocolMessageHandler>
    getBossBestiaryProtocolMessageHandler() const override
    {
        return pBossBestiaryHandler;
    }

    // This and the next member have to be declared before pConfiguration, which is built from
    // them: members are initialised in the order of their declaration.
    std::shared_ptr<zarno::config::TSidebarOptions> pSidebarOptions;
    std::shared_ptr<zarno::skillwheel::TSkillWheelStorage> pSkillWheelStorage;
    std::shared_ptr<zarno::config::TCharacterConfigurationManager> pConfiguration;
    std::shared_ptr<zarno::exaltation::TExaltationStorage> pExaltationStorage
        = std::make_shared<zarno::exaltation::TExaltationStorage>();
    std::shared_ptr<zarno::bossbestiary::TBossBestiaryProtocolMessageHandler> pBossBestiaryHandler
        = std::make_shared<zarno::bossbestiary::TBossBestiaryProtocolMessageHandler>(nullptr, nullptr, nullptr);
};

// Lets the tests write buttons as plain numbers, the form in which the options and the model's
// role give them.
std::vector<EButtonBarAction> buttonList(std::initializer_list<int> Values)
{
    std::vector<EButtonBarAction> Buttons;
    for (const int Value : Values) {
        Buttons.push_back(static_cast<EButtonBarAction>(Value));
    }
    return Buttons;
}

class ButtonBarControllerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    void SetUp() override
    {
        // Large enough for the point at 790, 590, which the lens-help test uses to rest the
        // pointer away from the buttons.
        m_Window.resize(800, 600);
        // Set before the bar is created, so that the logout question finds a dialog stack when it
        // opens.
        zarno::gamewindow::TDialogStackController::setInstance(m_pStack);
        m_pBar
            = std::make_unique<TButtonBarController>(&m_Engine, m_Window.contentItem(), nullptr, m_pOptions, nullptr);
        QObject::connect(m_pBar.get(), &TButtonBarController::publishGameAction,
            [this](std::shared_ptr<zarno::input::IGameAction> pAction) { m_Published.push_back(pAction); });
    }

    void TearDown() override
    {
        // The bar goes before the shared dialog stack is withdrawn, so a dialog it still has open
        // can leave the stack. Clearing the instance also keeps this stack from reaching the next
        // test.
        m_pBar.reset();
        zarno::gamewindow::TDialogStackController::setInstance(nullptr);
    }

    // The bar's panel shown in the window and handed to the controller; null when the document does not load.
    QQuickItem* showPanel()
    {
        m_Window.show();
        QQuickItem* pPanel = zarno::qmlcomponents::createQuickItemFromUrl(
            QUrl(QStringLiteral("qrc:/qml/ButtonBarPanel.qml")), &m_Engine, m_Window.contentItem(), nullptr);
        if (pPanel != nullptr) {
            // The document has to know its controller before the controller takes over the item.
            // The explicit QObject pointer type is what a QML object property accepts.
            pPanel->setProperty("panelController", QVariant::fromValue<QObject*>(m_pBar.get()));
            m_pBar->setPanelQuickItem(pPanel);
        }
        return pPanel;
    }

    // Reads the options, changes one field and writes them back, so the other button bar options
    // keep their values. The bar hears of the change through the options; no test calls the bar
    // for it.
    void setEnabledButtons(std::vector<int> Buttons)
    {
        zarno::config::TButtonBarOptions Options = m_pOptions->getButtonBarOptions();
        Options.enabledButtons = std::move(Buttons);
        m_pOptions->setButtonBarOptions(Options);
    }

    // The cast is not checked, so it is right as long as the controller's model is a
    // TButtonBarModel.
    TButtonBarModel* model() const { return static_cast<TButtonBarModel*>(m_pBar->buttonsModel()); }

    // Reads rows through the role that the panel's grid uses, in grid order.
    std::vector<int> modelButtons() const
    {
        std::vector<int> Buttons;
        for (int Row = 0; Row < model()->rowCount(); ++Row) {
            Buttons.push_back(model()->data(model()->index(Row), TButtonBarModel::ButtonIdRole).toInt());
        }
        return Buttons;
    }

    // The status is set before the storage is connected, so the bar already finds the wanted value
    // when it connects.
    void connectPremium(bool Premium)
    {
        m_pPremium->setPremiumTime(Premium, 0);
        m_pBar->connectToPremiumTimeStorage(m_pPremium);
    }

    // Gives null both when nothing was published and when the last action is of another class. A
    // check against null thus covers both.
    template <typename T> const T* lastPublished() const
    {
        return m_Published.empty() ? nullptr : dynamic_cast<const T*>(m_Published.back().get());
    }

    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::shared_ptr<zarno::gamewindow::TDialogStackController> m_pStack
        = std::make_shared<zarno::gamewindow::TDialogStackController>(nullptr);
    std::shared_ptr<zarno::config::TClientOptions> m_pOptions = std::make_shared<zarno::config::TClientOptions>();
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    // Stays the same object for the whole test, so a test can change it after the bar was
    // connected and watch the bar follow, or not follow once another storage took its place.
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremium
        = std::make_shared<zarno::game::TPremiumTimeStorage>(m_pClock);
    std::unique_ptr<TButtonBarController> m_pBar;
    std::vector<std::shared_ptr<zarno::input::IGameAction>> m_Published;
};

TEST_F(ButtonBarControllerTest, ModelFollowsTheEnabledButtonsRemovingOrAddingRowsAtTheEnd)
{
    // The tester checks every signal the model sends from here on.
    TButtonBarModel Model;
    QAbstractItemModelTester Tester(&Model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Six rows to start from. The cases below build on each other: the row count goes from 6 to 3,
    // stays at 3, grows to 5 and ends at 0.
    Model.setItems(buttonList({ 0, 1, 4, 3, 22, 6 }));

    struct Case
    {
        const char* name;
        std::vector<EButtonBarAction> buttons;
        // Row ranges with both ends included, as Qt's signals give them; -1 means that the signal
        // must not come. Going from 6 rows to 3 removes rows 3 to 5, and going from 3 to 5 inserts
        // rows 3 and 4.
        int removedFirst, removedLast, insertedFirst, insertedLast;
    };
    const Case Cases[] = {
        { "shorter", buttonList({ 23, 2, 5 }), 3, 5, -1, -1 },
        { "same length", buttonList({ 7, 8, 9 }), -1, -1, -1, -1 },
        { "longer", buttonList({ 7, 8, 9, 10, 11 }), -1, -1, 3, 4 },
        { "empty", {}, 0, 4, -1, -1 },
    };
    for (const Case& Step : Cases) {
        SCOPED_TRACE(Step.name);
        // New spies for each step, so their counts belong to one setItems call.
        QSignalSpy Removed(&Model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy Inserted(&Model, &QAbstractItemModel::rowsInserted);
        QSignalSpy Changed(&Model, &QAbstractItemModel::dataChanged);
        Model.setItems(Step.buttons);

        // One signal for the whole range, not one for each row. This check has to stop the test,
        // since the lines after it read the first signal.
        ASSERT_EQ(Removed.count(), Step.removedFirst < 0 ? 0 : 1);
        if (Step.removedFirst >= 0) {
            // Argument 0 of the signal is the parent index; the first and last row follow as 1 and
            // 2.
            EXPECT_EQ(Removed.at(0).at(1).toInt(), Step.removedFirst);
            EXPECT_EQ(Removed.at(0).at(2).toInt(), Step.removedLast);
        }
        ASSERT_EQ(Inserted.count(), Step.insertedFirst < 0 ? 0 : 1);
        if (Step.insertedFirst >= 0) {
            EXPECT_EQ(Inserted.at(0).at(1).toInt(), Step.insertedFirst);
            EXPECT_EQ(Inserted.at(0).at(2).toInt(), Step.insertedLast);
        }
        // Every remaining row is reported changed, with all roles.
        const int Count = static_cast<int>(Step.buttons.size());
        ASSERT_EQ(Changed.count(), Count > 0 ? 1 : 0);
        if (Count > 0) {
            EXPECT_EQ(Changed.at(0).at(0).toModelIndex().row(), 0);
            EXPECT_EQ(Changed.at(0).at(1).toModelIndex().row(), Count - 1);
            // An empty role list is Qt's way of saying that any role may have changed.
            EXPECT_TRUE(Changed.at(0).at(2).value<QVector<int>>().isEmpty());
        }
        // The signals alone would not show wrong contents. This compares each row with the list
        // that was set, including the rows that were neither inserted nor removed.
        for (int Row = 0; Row < Count; ++Row) {
            EXPECT_EQ(Model.data(Model.index(Row), TButtonBarModel::ButtonIdRole).toInt(),
                static_cast<int>(Step.buttons[static_cast<size_t>(Row)]));
        }
    }
}

TEST_F(ButtonBarControllerTest, ModelAnswersOnlyTheButtonIdRole)
{
    TButtonBarModel Model;
    Model.setItems(buttonList({ 13 }));
    // 257 is Qt::UserRole + 1. The number is written out because QML reaches the role by this
    // name, and a second role or a moved value should be noticed here.
    EXPECT_EQ(Model.roleNames().value(257), QByteArray("buttonId"));
    EXPECT_EQ(Model.roleNames().size(), 1);
    EXPECT_EQ(Model.data(Model.index(0), 257), QVariant(13));
    // Other roles have to give an invalid value, both Qt's own display role and the number next to
    // the known one.
    EXPECT_FALSE(Model.data(Model.index(0), Qt::DisplayRole).isValid());
    EXPECT_FALSE(Model.data(Model.index(0), 258).isValid());
    EXPECT_EQ(Model.rowCount(Model.index(0)), 0) << "a row has no children";
}

TEST_F(ButtonBarControllerTest, GridShowsTheEnabledButtonsOfTheOptionsAndFollowsTheirChanges)
{
    // The default choice, in its order.
    EXPECT_EQ(modelButtons(), (std::vector<int> { 0, 1, 4, 3, 22, 6, 13, 14, 23 }));

    QSignalSpy Removed(model(), &QAbstractItemModel::rowsRemoved);
    // Nine default rows become two, so rows 2 to 8 go at the end and the two remaining ones get
    // new buttons. The grid thus keeps its first cells.
    setEnabledButtons({ 15, 2 });
    EXPECT_EQ(modelButtons(), (std::vector<int> { 15, 2 }));
    ASSERT_EQ(Removed.count(), 1);
    EXPECT_EQ(Removed.at(0).at(1).toInt(), 2);
    EXPECT_EQ(Removed.at(0).at(2).toInt(), 8);
}

TEST_F(ButtonBarControllerTest, EveryButtonPublishesItsAction)
{
    // Without premium the party button opens the store, so its row in the table holds just with
    // this line.
    connectPremium(true);
    using Click = void (TButtonBarController::*)();
    struct Case
    {
        const char* name;
        // A pointer to the handler, so one loop can click each button without going through QML.
        Click click;
        // Action types are written as numbers here, so a change to the enumeration's values shows
        // up as a failure.
        int type;
        // The toggled widget type, the options page, the cyclopedia tab or the prey parameter; -1 for none.
        int value;
    };
    const Case Cases[] = {
        { "skills", &TButtonBarController::onSkillButtonClicked, 72, 0 },
        { "battle list", &TButtonBarController::onBattleListButtonClicked, 72, 1 },
        { "party list with premium", &TButtonBarController::onPartyListButtonClicked, 72, 2 },
        { "vip", &TButtonBarController::onVipWidgetButtonClicked, 72, 3 },
        { "unjustified points", &TButtonBarController::onUnjustifiedPointsButtonClicked, 72, 4 },
        { "prey widget", &TButtonBarController::onPreyWidgetButtonClicked, 72, 5 },
        { "spell list", &TButtonBarController::onSpellListWidgetButtonClicked, 72, 6 },
        { "quest tracker", &TButtonBarController::onQuestTrackerButtonClicked, 72, 10 },
        { "bestiary tracker", &TButtonBarController::onBestiaryTrackerButtonClicked, 72, 11 },
        { "bosstiary tracker", &TButtonBarController::onBosstiaryTrackerButtonClicked, 72, 12 },
        { "analytics selector", &TButtonBarController::onAnalyticsSelectorWidgetButtonClicked, 72, 21 },
        { "imbuement tracker", &TButtonBarController::onImbuementTrackerWidgetClicked, 72, 23 },
        { "quest log", &TButtonBarController::onQuestLogButtonClicked, 147, -1 },
        { "lens help", &TButtonBarController::onLenshelpButtonClicked, 190, -1 },
        { "reward wall", &TButtonBarController::onRewardWallButtonClicked, 232, -1 },
        { "highscores", &TButtonBarController::onHighscoresDialogButtonClicked, 280, -1 },
        { "exaltation forge", &TButtonBarController::onExaltationForgeDialogButtonClicked, 284, -1 },
        { "skill wheel", &TButtonBarController::onSkillWheelDialogButtonClicked, 305, -1 },
        { "prey dialog", &TButtonBarController::onPreyDialogButtonClicked, 82, 0 },
        { "boss slots", &TButtonBarController::onBossSlotsDialogButtonClicked, 242, 7 },
        { "options", &TButtonBarController::onOptionsButtonClicked, 81, 0 },
        { "manage buttons", &TButtonBarController::onConfigureButtonsClicked, 81, 2 },
    };
    for (const Case& Button : Cases) {
        SCOPED_TRACE(Button.name);
        // Cleared for each button, so the size check below finds a click that publishes twice or
        // not at all.
        m_Published.clear();
        (m_pBar.get()->*Button.click)();
        ASSERT_EQ(m_Published.size(), 1U);
        EXPECT_EQ(m_Published.front()->type(), Button.type);
        // The class of the action decides which parameter the table's value is compared with.
        // Options and manage buttons show why it is needed: both have type 81 and differ just in
        // the page, 0 against 2.
        if (const auto* pToggle = lastPublished<zarno::input::TGameActionToggleWidget>()) {
            EXPECT_EQ(pToggle->widgetId(), Button.value);
            // The bar names no sidebar of its own; each toggle carries 255.
            EXPECT_EQ(pToggle->value(), 255);
        } else if (const auto* pOptions = lastPublished<zarno::input::TGameActionOpenOptionsMenuDialog>()) {
            EXPECT_EQ(pOptions->page(), Button.value);
        } else if (const auto* pCyclopedia = lastPublished<zarno::input::TGameActionOpenCyclopedia>()) {
            EXPECT_EQ(pCyclopedia->tab(), Button.value);
        } else if (const auto* pPrey = lastPublished<zarno::input::TGameActionOpenPreyDialog>()) {
            EXPECT_EQ(pPrey->value(), Button.value);
        } else {
            // Reached by actions of any other class. It makes a table row with a value fail when
            // its action cannot carry one, so no value stays unchecked.
            EXPECT_EQ(Button.value, -1);
        }
    }
}

TEST_F(ButtonBarControllerTest, PartyButtonWithoutPremiumOpensTheStoreAtPremiumTime)
{
    // The order matters, because a connected storage stays connected: the case without one has to
    // run first. Both must lead to the store, so a missing storage counts as no premium.
    for (const bool Connected : { false, true }) {
        SCOPED_TRACE(Connected ? "free account" : "no premium storage yet");
        if (Connected) {
            connectPremium(false);
        }
        m_Published.clear();
        m_pBar->onPartyListButtonClicked();

        const auto* pStore = lastPublished<zarno::input::TGameActionOpenStore>();
        ASSERT_NE(pStore, nullptr);
        EXPECT_EQ(pStore->type(), zarno::input::GAMEACTION_OpenStore);
        // Fills in each field that is listed here instead of relying on the defaults, so a changed
        // default cannot hide a changed request.
        zarno::store::TStoreOpenParameters Expected;
        Expected.kind = 1;
        Expected.categoryKind = 0;
        Expected.name = QString();
        Expected.filterTag = QString();
        Expected.serviceKind = -1;
        Expected.offerId = 0;
        Expected.sortOrder = 0;
        Expected.source = 0;
        EXPECT_TRUE(pStore->parameters() == Expected);
    }
}

TEST_F(ButtonBarControllerTest, PremiumStatusFollowsTheStorage)
{
    QSignalSpy Changed(m_pBar.get(), &TButtonBarController::premiumTimeChanged);
    // Before any storage is connected the status is false.
    EXPECT_FALSE(m_pBar->hasPremiumStatus());
    connectPremium(true);
    EXPECT_TRUE(m_pBar->hasPremiumStatus());
    m_pPremium->setPremiumTime(false, 0);
    EXPECT_FALSE(m_pBar->hasPremiumStatus());
    // At least one signal for connecting and one for the loss of premium. The exact number is left
    // open.
    EXPECT_GE(Changed.count(), 2);

    // A replaced storage is no longer followed.
    auto pOther = std::make_shared<zarno::game::TPremiumTimeStorage>(m_pClock);
    m_pBar->connectToPremiumTimeStorage(pOther);
    // Connecting may itself send the signal, so the count starts again before the old storage
    // changes.
    Changed.clear();
    m_pPremium->setPremiumTime(true, 0);
    EXPECT_EQ(Changed.count(), 0);
    // The value now comes from the new storage, which was never given premium time, although the
    // old one has it again.
    EXPECT_FALSE(m_pBar->hasPremiumStatus());
}

TEST_F(ButtonBarControllerTest, DropdownChoiceIsKeptPerCharacter)
{
    auto pFirst = std::make_shared<TButtonBarTestSession>();
    auto pSecond = std::make_shared<TButtonBarTestSession>();
    // Created before the first connection, because that connection is one of the four changes
    // counted below.
    QSignalSpy Changed(m_pBar.get(), &TButtonBarController::controlButtonsVisibleChanged);

    // A character without a stored choice shows the grid.
    m_pBar->connectToGameSession(pFirst);
    EXPECT_TRUE(m_pBar->controlButtonsVisible());
    m_pBar->onDropdownButtonClicked();
    EXPECT_FALSE(m_pBar->controlButtonsVisible());
    // The click has to reach the options of the connected character at once, not just the bar.
    EXPECT_FALSE(pFirst->pSidebarOptions->getSidebarPanelsOptions().controlButtonsVisible);

    m_pBar->connectToGameSession(pSecond);
    EXPECT_TRUE(m_pBar->controlButtonsVisible());
    // The second character must not inherit the choice of the first, neither in the bar nor in its
    // options.
    EXPECT_TRUE(pSecond->pSidebarOptions->getSidebarPanelsOptions().controlButtonsVisible);

    m_pBar->connectToGameSession(pFirst);
    EXPECT_FALSE(m_pBar->controlButtonsVisible());
    // The bar starts hidden, so the changes are: shown for the first character, hidden by the
    // click, shown for the second, hidden again on return to the first.
    EXPECT_EQ(Changed.count(), 4);

    // A loaded configuration is applied as well, without being written back.
    zarno::config::TSidebarPanelsOptions Loaded = pFirst->pSidebarOptions->getSidebarPanelsOptions();
    Loaded.controlButtonsVisible = true;
    // Set on the options, not on the bar: the bar has to follow a change that comes from outside
    // while the character is connected.
    pFirst->pSidebarOptions->setSidebarPanelsOptions(Loaded);
    EXPECT_TRUE(m_pBar->controlButtonsVisible());

    // Without a session the choice stays and is kept nowhere.
    m_pBar->connectToGameSession(nullptr);
    // The first character's stored value is true at this point. Were the bar still tied to it,
    // this false would overwrite it, and the last check would see that.
    m_pBar->setControlButtonsVisible(false);
    EXPECT_FALSE(m_pBar->controlButtonsVisible());
    EXPECT_TRUE(pFirst->pSidebarOptions->getSidebarPanelsOptions().controlButtonsVisible);
}

TEST_F(ButtonBarControllerTest, RewardWallHighlightFollowsActions240And241)
{
    QSignalSpy Changed(m_pBar.get(), &TButtonBarController::highlightRewardWallButtonChanged);
    const auto Action = [](int Type) { return std::make_shared<zarno::input::gameactions::TGameActionSimple>(Type); };

    // Sent twice in a row: the second one changes nothing and must send no signal, so the count is
    // 1.
    m_pBar->handleGameAction(Action(zarno::input::GAMEACTION_HighlightRewardWallButton));
    m_pBar->handleGameAction(Action(zarno::input::GAMEACTION_HighlightRewardWallButton));
    EXPECT_TRUE(m_pBar->highlightRewardWallButton());
    EXPECT_EQ(Changed.count(), 1);

    m_pBar->handleGameAction(Action(zarno::input::GAMEACTION_OpenRewardWall));
    // A null action and an unrelated one have to pass without effect. Opening the reward wall in
    // particular does not end the highlight by itself.
    m_pBar->handleGameAction(nullptr);
    EXPECT_EQ(Changed.count(), 1);

    m_pBar->handleGameAction(Action(zarno::input::GAMEACTION_StopHighlightingRewardWallButton));
    m_pBar->handleGameAction(Action(zarno::input::GAMEACTION_StopHighlightingRewardWallButton));
    EXPECT_FALSE(m_pBar->highlightRewardWallButton());
    EXPECT_EQ(Changed.count(), 2);
}

TEST_F(ButtonBarControllerTest, SkillWheelButtonLightsWhileSkillPointsAreUnspent)
{
    auto pSession = std::make_shared<TButtonBarTestSession>();
    QSignalSpy Changed(m_pBar.get(), &TButtonBarController::highlightSkillWheelButtonChanged);
    // Set before the session is connected. The bar must not know it yet, and then has to read the
    // present value on connecting instead of waiting for the next change.
    pSession->pSkillWheelStorage->setUnspentSkillPoints(2);
    EXPECT_FALSE(m_pBar->highlightSkillWheelButton());

    m_pBar->connectToGameSession(pSession);
    EXPECT_TRUE(m_pBar->highlightSkillWheelButton());
    EXPECT_EQ(Changed.count(), 1);

    for (const int Points : { 1, 0, -1 }) {
        // The light depends on a value above 0, so -1 counts as nothing to spend, just as 0 does.
        pSession->pSkillWheelStorage->setUnspentSkillPoints(Points);
        EXPECT_EQ(m_pBar->highlightSkillWheelButton(), Points > 0) << Points;
    }
    // One signal from connecting and one for each of the three values. The signal also comes when
    // the light stays as it is, for example from 2 to 1 points.
    EXPECT_EQ(Changed.count(), 4);

    pSession->pSkillWheelStorage->setUnspentSkillPoints(5);
    // The wheel still holds 5 unspent points, so the light can go out for one reason alone: the
    // session is gone.
    m_pBar->connectToGameSession(nullptr);
    EXPECT_FALSE(m_pBar->highlightSkillWheelButton());
}

TEST_F(ButtonBarControllerTest, ForgeButtonLightsFromTheDustLimitOn)
{
    auto pSession = std::make_shared<TButtonBarTestSession>();
    // The reference outlives the bar's connection, because pSession keeps the storage. The end of
    // the test needs that to change the dust after the bar has let go.
    auto& Storage = *pSession->pExaltationStorage;
    m_pBar->connectToGameSession(pSession);
    QSignalSpy Changed(m_pBar.get(), &TButtonBarController::highlightExaltationForgeDialogButtonChanged);

    struct Case
    {
        quint16 balance, limit;
        bool lit;
    };
    // The light is on when the balance is at least the limit: 99 of 100 is dark, 100 of 100 and
    // 101 of 100 are lit. Raising the limit to 102 turns it off again at 101. The last pair is the
    // largest value of the 16-bit type on both sides.
    const Case Cases[]
        = { { 99, 100, false }, { 100, 100, true }, { 101, 100, true }, { 101, 102, false }, { 65535, 65535, true } };
    for (const Case& Step : Cases) {
        // Balance and limit arrive one after the other, so the bar sees a mixed pair in between.
        // The check comes after both.
        Storage.setDustBalance(Step.balance);
        Storage.setCurrentDustLimit(Step.limit);
        EXPECT_EQ(m_pBar->highlightExaltationForgeDialogButton(), Step.lit) << Step.balance << "/" << Step.limit;
    }
    // A lower bound, since a step sets two values and may send more than one signal.
    EXPECT_GE(Changed.count(), static_cast<int>(std::size(Cases)));

    m_pBar->connectToGameSession(nullptr);
    EXPECT_FALSE(m_pBar->highlightExaltationForgeDialogButton());
    Changed.clear();
    Storage.setDustBalance(1);
    // A signal here would mean that the bar still listens to the storage of the session it left.
    EXPECT_EQ(Changed.count(), 0);
}

TEST_F(ButtonBarControllerTest, LogoutOnlyOnYes)
{
    m_Window.show();
    using EAnswer = TMessageDialogButton::EMessageDialogButtonIdentifier;
    struct Case
    {
        EAnswer answer;
        bool quits;
    };
    // The three answers run on the same bar, so each has to leave the dialog closed for the next
    // question to open.
    for (const Case& Step : { Case { TMessageDialogButton::YES, true }, Case { TMessageDialogButton::NO, false },
             Case { TMessageDialogButton::CANCEL, false } }) {
        SCOPED_TRACE(Step.answer);
        m_Published.clear();
        m_pBar->onLogoutButtonClicked();
        ASSERT_TRUE(m_pBar->logoutDialog()->isDialogOnStack());
        // The click alone may do nothing but ask; the quit action has to wait for the answer.
        EXPECT_TRUE(m_Published.empty());

        // Answers through the dialog's own handler with the button identifier, as if that button
        // had been clicked.
        m_pBar->logoutDialog()->onDialogButtonClicked(static_cast<int>(Step.answer), false);
        EXPECT_FALSE(m_pBar->logoutDialog()->isDialogOnStack());
        if (Step.quits) {
            const auto* pQuit = lastPublished<zarno::input::TGameActionQuitGame>();
            ASSERT_NE(pQuit, nullptr);
            EXPECT_EQ(pQuit->type(), zarno::input::GAMEACTION_QuitGame);
            // Tells this quit action apart by its logout value, since the type alone says no more
            // than that the game is quit.
            EXPECT_EQ(pQuit->logout(), 1);
            EXPECT_EQ(m_Published.size(), 1U);
        } else {
            EXPECT_TRUE(m_Published.empty());
        }
    }
}

TEST_F(ButtonBarControllerTest, SessionChangeClosesAnOpenLogoutQuestion)
{
    m_Window.show();
    // Two ways lead to the same result: the bare notification in the first pass and the connection
    // of a new session in the second. A question left open would otherwise be answered for another
    // character.
    for (const bool Session : { false, true }) {
        m_pBar->onLogoutButtonClicked();
        ASSERT_TRUE(m_pBar->logoutDialog()->isDialogOnStack());
        if (Session) {
            m_pBar->connectToGameSession(std::make_shared<TButtonBarTestSession>());
        } else {
            m_pBar->onGamesessionChanged();
        }
        EXPECT_FALSE(m_pBar->logoutDialog()->isDialogOnStack());
    }
    // Closing the question is no answer, so no quit action may come from it.
    EXPECT_TRUE(m_Published.empty());
}

TEST_F(ButtonBarControllerTest, WidgetReportsSetTheFlagOfTheirButton)
{
    struct Case
    {
        EWidgetType type;
        // The name under which QML reads the flag. The test uses it as well, so a renamed property
        // fails here and not just in the panel.
        const char* property;
    };
    const Case Cases[] = {
        { EWidgetType::SKILLS, "skillWidgetVisible" },
        { EWidgetType::BATTLE_LIST, "battleListVisible" },
        { EWidgetType::PARTY_BATTLE_LIST, "partyListVisible" },
        { EWidgetType::VIP, "vipWidgetVisible" },
        { EWidgetType::UNJUSTIFIED_POINTS, "unjustifiedWidgetVisible" },
        { EWidgetType::PREY, "preyWidgetVisible" },
        { EWidgetType::SPELL_LIST, "spellListWidgetVisible" },
        { EWidgetType::QUEST_TRACKER, "questTrackerVisible" },
        { EWidgetType::BESTIARY_TRACKER, "bestiaryTrackerVisible" },
        { EWidgetType::BOSSTIARY_TRACKER, "bosstiaryTrackerVisible" },
        { EWidgetType::ANALYTICS_SELECTOR, "analyticsSelectorWidgetVisible" },
        { EWidgetType::IMBUEMENT_TRACKER, "imbuementTrackerVisible" },
    };
    // This flag belongs to no row of the table, so it must stay false throughout. It is listed so
    // that a report setting it by mistake shows up.
    QStringList AllFlags { "leaderboardWidgetVisible" };
    for (const Case& Widget : Cases) {
        AllFlags << Widget.property;
    }
    // Collects the names of the flags that are true, so one comparison proves that the right one
    // is set and the others are not. A name the bar does not have reads as false.
    const auto OpenFlags = [&]() {
        QStringList Open;
        for (const QString& Flag : AllFlags) {
            if (m_pBar->property(Flag.toLatin1().constData()).toBool()) {
                Open << Flag;
            }
        }
        return Open;
    };

    QSignalSpy Changed(m_pBar.get(), &TButtonBarController::buttonDownChanged);
    for (const Case& Widget : Cases) {
        SCOPED_TRACE(Widget.property);
        m_pBar->onWidgetVisible(Widget.type);
        EXPECT_EQ(OpenFlags(), QStringList { Widget.property });
        EXPECT_TRUE(m_pBar->isWidgetVisible(Widget.type));
        // Hiding at the end of each round returns the bar to no open widget, which the exact
        // comparison in the next round needs.
        m_pBar->onWidgetHidden(Widget.type);
        EXPECT_TRUE(OpenFlags().isEmpty());
    }
    // One signal for each report, visible and hidden: 2 times 12 makes 24.
    EXPECT_EQ(Changed.count(), 2 * static_cast<int>(std::size(Cases)));

    // Widgets without a button change no flag, but the view is still told.
    m_pBar->onWidgetVisible(EWidgetType::BATTLE_LIST);
    // The battle list is left open on purpose: a stray report that clears a flag would be as
    // visible as one that sets it. Its own signal must not count below.
    Changed.clear();
    for (const int Type : { 7, 9, 13, 15, 22 }) {
        m_pBar->onWidgetVisible(static_cast<EWidgetType>(Type));
        m_pBar->onWidgetHidden(static_cast<EWidgetType>(Type));
    }
    EXPECT_EQ(OpenFlags(), QStringList { "battleListVisible" });
    // Five types with two reports each; the signal comes although no flag moves.
    EXPECT_EQ(Changed.count(), 10);
}

TEST_F(ButtonBarControllerTest, ButtonControllersReachTheBarsPublicationAndSession)
{
    auto pSession = std::make_shared<TButtonBarTestSession>();
    m_pBar->connectToGameSession(pSession);
    // The property gives a plain QObject, and the cast checks its class as well. It gives null for
    // any other one, which the next check reports.
    auto* pBosstiary
        = qobject_cast<zarno::gamewindow::TBosstiaryButtonController*>(m_pBar->bosstiaryButtonController());
    ASSERT_NE(pBosstiary, nullptr);

    // The server's highlight message travels through the session's handler to the button.
    zarno::protobuf::protocol::GameserverMessageBosstiaryHighlight Message;
    // The value is 65536 + 1234 = 66770, more than 16 bits can hold. The action below is expected
    // to carry 1234, the lower 16 bits.
    Message.set_race_id(0x10000U + 1234U);
    // Goes in at the session's handler, not at the button, so the test covers the connection that
    // connectToGameSession has to make.
    pSession->pBossBestiaryHandler->handleBosstiaryHighlightMessage(Message);
    EXPECT_TRUE(pBosstiary->isHighlighted());

    // Calls the slot by its name, the way QML does. A wrong name would publish nothing and fail at
    // the check after it.
    QMetaObject::invokeMethod(pBosstiary, "onOpenBosstiaryButtonClicked");
    const auto* pOpen = lastPublished<zarno::input::TGameActionOpenCyclopedia>();
    ASSERT_NE(pOpen, nullptr);
    EXPECT_EQ(pOpen->tab(), 6);
    EXPECT_EQ(pOpen->race(), 1234);

    // QML reaches the button controllers by these property names. Each one has to exist and to
    // offer a highlighted property, whatever its value.
    for (const char* pName : { "socialButtonController", "newsButtonController", "storeButtonController",
             "cyclopediaButtonController", "bosstiaryButtonController" }) {
        SCOPED_TRACE(pName);
        QObject* pButton = m_pBar->property(pName).value<QObject*>();
        ASSERT_NE(pButton, nullptr);
        EXPECT_TRUE(pButton->property("highlighted").isValid());
    }
    // The opening of the cyclopedia above is still recorded and would shift the list of types.
    m_Published.clear();
    QMetaObject::invokeMethod(m_pBar->newsButtonController(), "onOpenNewsButtonClicked");
    QMetaObject::invokeMethod(m_pBar->storeButtonController(), "onOpenStoreButtonClicked");
    QMetaObject::invokeMethod(m_pBar->cyclopediaButtonController(), "onCyclopediaButtonClicked");
    QMetaObject::invokeMethod(m_pBar->socialButtonController(), "onSocialButtonClicked");
    std::vector<int> Types;
    for (const auto& pAction : m_Published) {
        Types.push_back(pAction->type());
    }
    // Four clicks give four actions in the order of the calls. The comparison thus shows both that
    // each controller reaches the bar's publication and that none publishes more than once.
    EXPECT_EQ(Types,
        (std::vector<int> { zarno::input::GAMEACTION_OpenNewsDialog, zarno::input::GAMEACTION_OpenStore,
            zarno::input::GAMEACTION_OpenCyclopedia, zarno::input::GAMEACTION_OpenSocialDialog }));
}

TEST_F(ButtonBarControllerTest, PanelShowsTheGridOnlyWhileControlButtonsAreShown)
{
    QQuickItem* pPanel = showPanel();
    ASSERT_NE(pPanel, nullptr);

    // Found by object name, so these names are part of what the document has to keep.
    auto* pControls = pPanel->findChild<QQuickItem*>(QStringLiteral("buttonBarControlButtons"));
    auto* pGrid = pPanel->findChild<QQuickItem*>(QStringLiteral("buttonBarGrid"));
    ASSERT_NE(pControls, nullptr);
    ASSERT_NE(pGrid, nullptr);
    // No session is connected, so the bar still has its initial choice, hidden controls.
    EXPECT_FALSE(pControls->isVisible());

    m_pBar->onDropdownButtonClicked();
    EXPECT_TRUE(pControls->isVisible());
    // The nine buttons enabled by default, the same number the model test lists.
    EXPECT_EQ(pGrid->property("count").toInt(), 9);

    // An identifier the document does not know takes a cell but shows no button.
    setEnabledButtons({ 0, 99 });
    // The count follows the model, so 99 is counted as well even though the document has no button
    // for it.
    EXPECT_EQ(pGrid->property("count").toInt(), 2);
    // Takes the panel down while the window and the engine are still alive.
    m_pBar->destroyPanelItem();
}

// In lens-help mode every button of the grid explains itself under the bar's caption where the pointer rests on it;
// the compendium's news button, which brings its own tooltip, too.
TEST_F(ButtonBarControllerTest, EveryGridButtonHasItsLensHelp)
{
    QQuickItem* pPanel = showPanel();
    ASSERT_NE(pPanel, nullptr);
    // Hover depends on real window geometry, so pointer moves have to wait until the window is on
    // screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    zarno::qmlcomponents::TLenshelpManager Lenshelp(&m_Engine, m_Window.contentItem());
    // A spot near the lower right corner of the 800 by 600 window, away from the buttons.
    const QPoint Away(790, 590);
    // Enables the identifiers 0 to 23, beyond the nine default ones, so that no button escapes the
    // check for lacking a cell.
    std::vector<int> Every;
    for (int Button = 0; Button < 24; ++Button) {
        Every.push_back(Button);
    }
    setEnabledButtons(Every);
    m_pBar->onDropdownButtonClicked();
    // The grid makes its cells when a frame is drawn.
    m_Window.grabWindow();
    // Turned on after the cells exist, so the help spots searched below are already there.
    Lenshelp.enableLenshelp();

    for (const int Button : Every) {
        SCOPED_TRACE(Button);
        QQuickItem* pCell = zarno::qmlcomponents::findItemOrDescendant(pPanel, QStringLiteral("buttonBarButton%1").arg(Button));
        ASSERT_NE(pCell, nullptr);
        // Searched by class name, and there must be exactly one: none would leave the button
        // unexplained, and two would compete for the pointer.
        const QList<QQuickItem*> Helps
            = zarno::qmlcomponents::findDescendantItemsOfClass(pCell, { "zarno::qmlcomponents::TLenshelpQuickItem" });
        ASSERT_EQ(Helps.size(), 1);
        EXPECT_EQ(Helps.front()->property("caption").toString(), qtTrId("buttonbar_lenshelp_caption"));
        // Checks for the common start of the message ids, so a button with an empty or foreign
        // text fails without a list of 24 texts here.
        EXPECT_TRUE(Helps.front()->property("content").toString().startsWith(QStringLiteral("buttonbar_lenshelp_")));
        // Over the whole button.
        EXPECT_EQ(Helps.front()->mapRectToItem(pCell, QRectF(0, 0, Helps.front()->width(), Helps.front()->height())),
            QRectF(0, 0, pCell->width(), pCell->height()));
        // This button brings a tooltip of its own, so its help is compared in full.
        if (Button == 13) {
            EXPECT_EQ(Helps.front()->property("content").toString(), qtTrId("buttonbar_lenshelp_compendium"));
        }

        // Where the pointer rests on the button in lens-help mode, the help shows: nothing of the button above the
        // help spot takes the hover.
        testsupport::movePointerTo(m_Window, Away);
        // Coming from the empty corner makes each button a new entry of the pointer, so help left
        // from the button before cannot pass for this one's.
        testsupport::movePointerOnto(m_Window, *pCell);
        EXPECT_TRUE(Lenshelp.controller().lenshelpVisible());
        EXPECT_EQ(Lenshelp.controller().caption().toStdString(), qtTrId("buttonbar_lenshelp_caption").toStdString());
        // Compared with the content of this cell's own help, so a neighbour's text would fail.
        // Both are turned into std::string, which a failure message prints as readable text.
        EXPECT_EQ(
            Lenshelp.controller().content().toStdString(), Helps.front()->property("content").toString().toStdString());
    }
    m_pBar->destroyPanelItem();
}

// The sidebar is narrow: a full grid row and the options and logout buttons beside it stay within the panel.
TEST_F(ButtonBarControllerTest, PanelHoldsEveryButtonWithinItsWidth)
{
    QQuickItem* pPanel = showPanel();
    ASSERT_NE(pPanel, nullptr);
    // The grid starts hidden, and the buttons searched below need their cells.
    m_pBar->onDropdownButtonClicked();
    // Rows and grids place their items when a frame is drawn.
    m_Window.grabWindow();

    // Buttons 3 and 22 stand fourth and fifth in the default order. The other two are the ones
    // beside the grid.
    for (const QString& Name : { QStringLiteral("buttonBarButton3"), QStringLiteral("buttonBarButton22"),
             QStringLiteral("buttonBarOptionsButton"), QStringLiteral("buttonBarLogoutButton") }) {
        SCOPED_TRACE(Name.toStdString());
        QQuickItem* pButton = zarno::qmlcomponents::findItemOrDescendant(pPanel, Name);
        ASSERT_NE(pButton, nullptr);
        // Brings the button's own rectangle into the panel's coordinates, so the edges can be
        // compared no matter how deeply the button is nested.
        const QRectF Frame = pButton->mapRectToItem(pPanel, QRectF(0, 0, pButton->width(), pButton->height()));
        // An item that was never laid out has no width and would pass both edge checks below.
        EXPECT_GT(Frame.width(), 0);
        EXPECT_GE(Frame.left(), 0);
        EXPECT_LE(Frame.right(), pPanel->width());
    }
    m_pBar->destroyPanelItem();
}

} // namespace
