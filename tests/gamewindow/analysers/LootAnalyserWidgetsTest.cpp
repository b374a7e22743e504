/*
 * Builds loot, waste and loot tracker widget controllers over a session with real analyser stores
 * and checks what they show, store and publish. Data goes in through the stores, as looted or
 * wasted items, kill drops or premium time, and comes back out through the controllers' getters,
 * item models and rendered items. User input goes in through context menu entries and the dialogs'
 * textEntered signal. Session, tracker and drops take their time from one manual clock, while the
 * gain and waste storage learns it through update(). Item models and drop lists are waited for,
 * since they may follow a change late.
 */
#include "MenuEntries.h"
#include "TStatusTextTranslator.h"
#include "TWidgetTestSession.h"

#include "support/EventLoop.h"
#include "support/TManualClock.h"
#include "support/TScopedClientLocale.h"

#include "appearances/ECreatureLookDirection.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "assetgen/TAppearancesFileBuilder.h"
#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "config/widgets/TSidebarOptions.h"
#include "cyclopedia/analysers/TAnalyserItemHistory.h"
#include "cyclopedia/analysers/TDroppedLoot.h"
#include "cyclopedia/analysers/TGainWasteStorage.h"
#include "cyclopedia/analysers/TItemPriceStorage.h"
#include "cyclopedia/analysers/TItemTrackingStorage.h"
#include "gamewindow/analysers/TLootAndWasteWidgetController.h"
#include "gamewindow/analysers/TLootTrackingWidgetController.h"
#include "gamewindow/analysers/TQmlDroppedLoot.h"
#include "gamewindow/analysers/TQmlTrackedItem.h"
#include "shared/text/NumberSearchTexts.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gamewindow/shell/TGenericEnterTextDialogController.h"
#include "client/RegisterQmlTypes.h"
#include "gameactions/actions/features/TGameActionOpenCyclopedia.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QUuid>
#include <QVector2D>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

using namespace zarno::gamewindow;
using assetgen::TAppearancesFileBuilder;

namespace {

// In milliseconds, as the clock and the stores' update() take it; minutes are added as Minute *
// 60000, and code that wants seconds divides by 1000.
constexpr qint64 LootAnalyserStart = 1765000000000;

// A session whose character has the analyser stores: gain and waste, item prices and item tracking over the
// standard appearances (the gold coin is worth 1, the platinum coin 100), with a premium state of its own.
class TLootAnalyserSession : public gamewindowtest::TWidgetTestSession
{
public:
    // Builds the stores in the order of their dependencies: prices need the appearances and the
    // premium state, gain and waste needs the prices, and tracking needs the factory, premium
    // state, prices and clock. Moving a line up would hand an empty pointer to the next store.
    explicit TLootAnalyserSession(const std::shared_ptr<testsupport::TManualClock>& pClock)
        : TWidgetTestSession(pClock)
        , pClock(pClock)
    {
        pPremium = std::make_shared<zarno::game::TPremiumTimeStorage>(pClock);
        pAppearances = TAppearancesFileBuilder::standard().load();
        pFactory = std::make_shared<zarno::appearances::TAppearanceInstanceFactory>(pAppearances);
        pPrices = std::make_shared<zarno::cyclopedia::TItemPriceStorage>(pAppearances, pPremium);
        pGainWaste = std::make_shared<zarno::cyclopedia::TGainWasteStorage>(pPrices, nullptr);
        pTracking = std::make_shared<zarno::cyclopedia::TItemTrackingStorage>(
            pFactory, pPremium, nullptr, nullptr, nullptr, pPrices, pClock);
        pSidebarOptions = std::make_shared<zarno::config::TSidebarOptions>();
        // The manager gets the very stores the tests write to, and null for the parts these
        // widgets don't use here.
        pCharacterConfigurationManager = std::make_shared<zarno::config::TCharacterConfigurationManager>(nullptr,
            pPrices, pTracking, nullptr, pGainWaste, nullptr, nullptr, nullptr, nullptr, nullptr, pSidebarOptions,
            nullptr, nullptr, nullptr, nullptr, nullptr);
        // As read from a file without options: gauges and graphs off.
        pGainWaste->fromJson(QJsonObject());
        // No file to read: the stores keep what the test gives them.
        pCharacterConfigurationManager->loadConfigurationForCharacter(0);
    }

    // Count is a quint8, so one pile holds at most 255 coins. Larger amounts take several calls,
    // as 300 platinum coins are made of 255 and 45.
    zarno::cyclopedia::TAnalyserItemHistory coins(quint16 Type, quint8 Count) const
    {
        return zarno::cyclopedia::TAnalyserItemHistory(pFactory->createCumulativeObject(Type, Count, {}), QString());
    }

    std::shared_ptr<testsupport::TManualClock> pClock;
    std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremium;
    std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearances;
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pFactory;
    std::shared_ptr<zarno::cyclopedia::TItemPriceStorage> pPrices;
    std::shared_ptr<zarno::cyclopedia::TGainWasteStorage> pGainWaste;
    std::shared_ptr<zarno::cyclopedia::TItemTrackingStorage> pTracking;
};

// Every text of a widget's scrolled content ends at least Gap pixels left of the handle of its vertical scroll bar,
// which must be in sight: a figure right-aligned against the handle reads as a part of it.
void expectTextsClearOfTheScrollHandle(QQuickItem* pWidget, qreal Gap)
{
    // The ASSERT macros here leave only this function, not the calling test, so callers wrap the
    // call in ASSERT_NO_FATAL_FAILURE. Exactly one bar is required, because the texts are searched
    // next to that bar.
    const QList<QQuickItem*> Bars = zarno::qmlcomponents::findDescendantItemsOfClass(pWidget, { "QQuickScrollBar" });
    ASSERT_EQ(Bars.size(), 1) << "the widget shows no scroll bar";
    const QQuickItem* pBar = Bars.first();
    ASSERT_TRUE(pBar->isVisible() && pBar->opacity() > 0) << "the scroll bar is not in sight";
    const auto* pHandle = pBar->property("contentItem").value<QQuickItem*>();
    ASSERT_NE(pHandle, nullptr);
    // Handle and texts have different parents, so both are mapped to scene coordinates before they
    // are compared.
    const qreal HandleLeft = pHandle->mapToScene(QPointF(0, 0)).x();
    // The search starts at the bar's parent, which limits it to the content that scrolls with this
    // bar and leaves out the widget's other texts.
    QQuickItem* pContent = pBar->parentItem();
    int Texts = 0;
    for (const QQuickItem* pText : zarno::qmlcomponents::findDescendantItemsOfClass(pContent, { "QQuickText" })) {
        // Hidden or empty texts draw nothing, so where they end doesn't matter.
        if (!pText->isVisible() || pText->property("text").toString().isEmpty()) {
            continue;
        }
        ++Texts;
        // The right edge is that of the item, not of the painted glyphs. With a gap of 2 and a
        // handle at 170, a text ending at 168 passes and one ending at 169 fails.
        const qreal Right = pText->mapToScene(QPointF(pText->width(), 0)).x();
        EXPECT_LE(Right + Gap, HandleLeft) << "\"" << qPrintable(pText->property("text").toString()) << "\" ends at "
                                           << Right << ", the handle starts at " << HandleLeft;
    }
    // Without this count a widget that shows no texts at all would pass, as the loop would have
    // nothing to compare.
    EXPECT_GT(Texts, 0) << "no text to measure";
}

// Fixture that owns everything a controller needs: clock, session, menu, QML engine and window.
// Controllers are locals of the tests, so they are gone before these members are destroyed.
class LootAnalyserWidgetsTest : public ::testing::Test
{
protected:
    // Runs once per test suite, and so again for the loot tracker's suite, which inherits it. The
    // types must be registered before a controller loads its QML.
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }
    void SetUp() override
    {
        // The session is a member and was built before this line runs, but it shares the clock
        // object and so sees the new time.
        m_pClock->setMilliseconds(LootAnalyserStart);
        TContextMenuController::setInstance(m_pMenu);
    }
    // The instance is global to the process; clearing it keeps this test's menu from being found
    // by the next one.
    void TearDown() override { TContextMenuController::setInstance(nullptr); }

    QStringList menuTexts() const { return gamewindowtest::menuEntryTexts(*m_pMenu); }
    TContextMenuEntryItem* menuEntry(const QString& Text) const
    {
        return gamewindowtest::menuEntryReading(*m_pMenu, Text);
    }
    // Appends each action the widget publishes to m_Published. The vector belongs to the fixture
    // and isn't cleared here, so recording two widgets would mix their actions in order of
    // arrival.
    template <typename TWidget> std::vector<std::shared_ptr<zarno::input::IGameAction>>* recordActions(TWidget& Widget)
    {
        // No context object is given, so the connection lasts as long as the widget. Capturing
        // this is fine because the fixture outlives the test's local widgets.
        QObject::connect(&Widget, &TSidebarWidgetControllerBase::publishGameAction,
            [this](std::shared_ptr<zarno::input::IGameAction> pAction) { m_Published.push_back(pAction); });
        return &m_Published;
    }

    // Must stay ahead of m_pSession: members are initialised in order of declaration, and the
    // session's initialiser reads this clock.
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<TLootAnalyserSession> m_pSession = std::make_shared<TLootAnalyserSession>(m_pClock);
    std::shared_ptr<TContextMenuController> m_pMenu = std::make_shared<TContextMenuController>();
    std::vector<std::shared_ptr<zarno::input::IGameAction>> m_Published;
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
};

// --- Loot and waste ---

TEST_F(LootAnalyserWidgetsTest, AFreePlayerSeesNoGaugeAndTheTogglesOpenTheStoreWithoutChangingOptions)
{
    // Both options are stored as on, so that a hidden gauge or graph can only come from the
    // missing premium time.
    m_pSession->pGainWaste->fromJson(QJsonObject { { "gainGaugeVisible", true }, { "gainGraphVisible", true } });
    TLootAndWasteWidgetController Widget(TLootAndWasteWidgetController::Loot, m_Window.contentItem(), &m_Engine);
    Widget.connectToGameSession(m_pSession);
    Widget.setPremiumTimeStorage(m_pSession->pPremium);
    EXPECT_FALSE(Widget.isGaugeVisible());
    EXPECT_FALSE(Widget.isGraphVisible());
    recordActions(Widget);
    // Created after the options were loaded, so it counts only changes made through the menu.
    QSignalSpy Configuration(
        m_pSession->pGainWaste.get(), &zarno::cyclopedia::TGainWasteStorage::configurationChangedFromUserInput);

    Widget.requestConfigurationContextMenu();
    // The gauge target is missing from this menu; it appears only with premium time, as the next
    // test shows.
    EXPECT_EQ(menuTexts(), (QStringList { "loot_reset", "-", "loot_show_gauge", "loot_show_graph" }));
    for (const char* pToggle : { "loot_show_gauge", "loot_show_graph" }) {
        auto* pEntry = menuEntry(QString::fromLatin1(pToggle));
        ASSERT_NE(pEntry, nullptr);
        EXPECT_EQ(pEntry->shortcutString(), "context_premium_feature");
        // The tick shows the stored option, not what is in sight: the gauge is hidden, yet its
        // entry is checked.
        EXPECT_TRUE(pEntry->checked());
        // Would switch the option off for a premium player. Here each of the two entries publishes
        // a store action instead, which gives the two actions expected below.
        pEntry->toggleAndTrigger(false);
    }
    ASSERT_EQ(m_Published.size(), 2u);
    zarno::store::TStoreOpenParameters Expected;
    Expected.kind = 1;
    Expected.categoryKind = 0;
    Expected.serviceKind = -1;
    // Both toggles must lead to the same place in the store, so both actions are compared with one
    // set of parameters.
    for (const auto& pAction : m_Published) {
        const auto pStore = std::dynamic_pointer_cast<zarno::input::TGameActionOpenStore>(pAction);
        ASSERT_TRUE(pStore);
        EXPECT_EQ(pStore->parameters(), Expected);
    }
    // The entries were toggled to false, so values that are still true prove that the clicks never
    // reached the storage.
    EXPECT_TRUE(m_pSession->pGainWaste->gainGaugeVisible);
    EXPECT_TRUE(m_pSession->pGainWaste->gainGraphVisible);
    EXPECT_EQ(Configuration.count(), 0);
}

TEST_F(LootAnalyserWidgetsTest, EndingPremiumHidesGaugeAndGraphAtOnceAndKeepsTheOptions)
{
    // The flag alone decides: with a time of 0 the player still counts as premium, which the
    // assertion below confirms before anything relies on it.
    m_pSession->pPremium->setPremiumTime(true, 0);
    TLootAndWasteWidgetController Widget(TLootAndWasteWidgetController::Loot, m_Window.contentItem(), &m_Engine);
    Widget.connectToGameSession(m_pSession);
    Widget.setPremiumTimeStorage(m_pSession->pPremium);
    // The options change after the widget was connected, so this also checks that it follows the
    // storage instead of keeping what it read at connection.
    m_pSession->pGainWaste->setGainGaugeVisible(true);
    m_pSession->pGainWaste->setGainGraphVisible(true);
    ASSERT_TRUE(m_pSession->pPremium->isPremium());
    EXPECT_TRUE(Widget.isGaugeVisible());
    EXPECT_TRUE(Widget.isGraphVisible());
    // findChild looks the item up by its objectName, so renaming it in the QML breaks this line.
    ASSERT_NE(Widget.widgetQuickItem()->findChild<QQuickItem*>("gauge"), nullptr);

    // The premium menu offers the target and switches the options themselves.
    Widget.requestConfigurationContextMenu();
    EXPECT_EQ(menuTexts(),
        (QStringList { "loot_reset", "-", "loot_set_gauge_target", "loot_show_gauge", "loot_show_graph" }));
    // The premium hint that a free player sees in the shortcut column must be gone.
    EXPECT_TRUE(menuEntry("loot_show_gauge")->shortcutString().isEmpty());

    // Created only now, so that the signals from switching the options on above aren't counted.
    QSignalSpy Options(&Widget, &TLootAndWasteWidgetController::characterBasedWidgetOptionsChanged);
    m_pSession->pPremium->resetPremiumTime();
    EXPECT_GE(Options.count(), 1);
    EXPECT_FALSE(Widget.isGaugeVisible());
    EXPECT_FALSE(Widget.isGraphVisible());
    // Only the display depends on premium time. The stored wishes stay untouched, in contrast to
    // the two getters just checked.
    EXPECT_TRUE(m_pSession->pGainWaste->gainGaugeVisible);
    EXPECT_TRUE(m_pSession->pGainWaste->gainGraphVisible);
}

TEST_F(LootAnalyserWidgetsTest, TheGaugeTargetTakesNumbersWithinTheStoredRange)
{
    TLootAndWasteWidgetController Widget(TLootAndWasteWidgetController::Loot, m_Window.contentItem(), &m_Engine);
    Widget.connectToGameSession(m_pSession);
    EXPECT_EQ(Widget.gaugeTargetDialog()->maxInputLength(), 9u);
    struct TCase
    {
        const char* entered;
        double stored;
    };
    // The cases run in order and build on each other: "abc" and the empty text expect 1500 because
    // the first case stored it and input that is no number changes nothing. "-5" is raised to 0
    // and "99999999999" lowered to 2147483647, the largest signed 32-bit value. "nan" is not
    // ignored like "abc": it turns the previous 2147483647 into 0.
    const std::vector<TCase> Cases = {
        { "1500", 1500.0 },
        { "abc", 1500.0 },
        { "", 1500.0 },
        { "-5", 0.0 },
        { "250.5", 250.5 },
        { "99999999999", 2147483647.0 },
        { "nan", 0.0 },
    };
    for (const TCase& Case : Cases) {
        // Emitting the signal directly goes past the dialog's limit of 9 characters, which lets
        // the 11 digits of the largest case reach the range check.
        Q_EMIT Widget.gaugeTargetDialog()->textEntered(QString::fromLatin1(Case.entered));
        EXPECT_DOUBLE_EQ(m_pSession->pGainWaste->gainGaugeTarget, Case.stored) << Case.entered;
        EXPECT_DOUBLE_EQ(Widget.gaugeTargetValue(), Case.stored) << Case.entered;
    }
    // The last case left 0, so a target is entered once more before its text is compared.
    Q_EMIT Widget.gaugeTargetDialog()->textEntered(QStringLiteral("1500"));
    EXPECT_EQ(Widget.gaugeTargetValueString(), makeNumberSearchTextU64(1500));
    // The waste widget keeps a target of its own.
    EXPECT_DOUBLE_EQ(m_pSession->pGainWaste->wasteGaugeTarget, 0.0);
}

// A target asked for in one game goes with it: the next character's target stays as it is.
TEST_F(LootAnalyserWidgetsTest, TheGaugeTargetDialogClosesWithItsSession)
{
    TLootAndWasteWidgetController Widget(TLootAndWasteWidgetController::Loot, m_Window.contentItem(), &m_Engine);
    Widget.connectToGameSession(m_pSession);
    // The gauge's own menu offers the target here without a premium-time storage having been set
    // on the widget, unlike the configuration menu, which stays empty in that case.
    Widget.requestGaugeContextMenu();
    auto* pEntry = menuEntry(QStringLiteral("loot_set_gauge_target"));
    ASSERT_NE(pEntry, nullptr);
    Q_EMIT pEntry->triggered();
    ASSERT_NE(Widget.gaugeTargetDialog()->dialogItem(), nullptr);
    // The second session has stores of its own and shares only the clock. Were the dialog left
    // open, a number typed for the first character would end up in the second one's storage.
    Widget.connectToGameSession(std::make_shared<TLootAnalyserSession>(m_pClock));
    EXPECT_EQ(Widget.gaugeTargetDialog()->dialogItem(), nullptr);
}

TEST_F(LootAnalyserWidgetsTest, TheGraphMaximumFollowsTheValuesAndAResetStartsItAgain)
{
    TLootAndWasteWidgetController Widget(TLootAndWasteWidgetController::Loot, m_Window.contentItem(), &m_Engine);
    Widget.connectToGameSession(m_pSession);
    // An empty graph has a maximum of 1, not 0, so the axis keeps a height.
    EXPECT_DOUBLE_EQ(Widget.gainWasteGraphMaxY(), 1.0);
    EXPECT_EQ(Widget.gainWasteValueString(), "0");
    // This storage was given no clock, so update() is how it learns the time. It comes before the
    // loot so that the coins fall into the minute that starts the test.
    m_pSession->pGainWaste->update(LootAnalyserStart);

    // 100 platinum coins in the running minute: 10,000 gold, 600,000 per hour in that minute, weighted 30/240.
    m_pSession->pGainWaste->addLootedItem(m_pSession->coins(TAppearancesFileBuilder::PlatinumCoin, 100));
    const QVariantList History = Widget.gainWasteHistory();
    // One point per minute of the last hour, oldest first: x runs from -60 to -1, and the running
    // minute is the last point.
    ASSERT_EQ(History.size(), 60);
    EXPECT_FLOAT_EQ(History.front().value<QVector2D>().x(), -60.0F);
    EXPECT_FLOAT_EQ(History.back().value<QVector2D>().x(), -1.0F);
    EXPECT_FLOAT_EQ(History.back().value<QVector2D>().y(), 75000.0F);
    // The maximum leaves a fifth of headroom above the highest value: 75,000 * 1.2 = 90,000.
    EXPECT_DOUBLE_EQ(Widget.gainWasteGraphMaxY(), 90000.0);
    EXPECT_EQ(Widget.gainWasteValueString(), makeNumberSearchTextU64(10000));
    EXPECT_DOUBLE_EQ(Widget.gainWastePerHour(), 75000.0);
    EXPECT_EQ(Widget.gainWastePerHourString(), makeNumberSearchTextU64(75000));

    // A value within the band from maximum / 1.4 to the maximum keeps it.
    m_pSession->pGainWaste->addLootedItem(m_pSession->coins(TAppearancesFileBuilder::PlatinumCoin, 10));
    // Now 11,000 gold in the minute: 660,000 per hour * 30/240 = 82,500. The band reaches from
    // 90,000 / 1.4, about 64,286, to 90,000, so the axis stays put instead of jumping with every
    // item.
    EXPECT_FLOAT_EQ(Widget.gainWasteHistory().back().value<QVector2D>().y(), 82500.0F);
    EXPECT_DOUBLE_EQ(Widget.gainWasteGraphMaxY(), 90000.0);

    Widget.requestConfigurationContextMenu();
    EXPECT_TRUE(m_pMenu->entries().empty()) << "without a premium-time storage the menu stays shut";
    Widget.setPremiumTimeStorage(m_pSession->pPremium);
    Widget.requestConfigurationContextMenu();
    // The reset must clear the graph's maximum along with the values. A maximum left at 90,000
    // would flatten the small figures that follow.
    menuEntry("loot_reset")->trigger();
    EXPECT_DOUBLE_EQ(Widget.gainWasteGraphMaxY(), 1.0);
    EXPECT_EQ(Widget.gainWasteValueString(), "0");
    m_pSession->pGainWaste->addLootedItem(m_pSession->coins(TAppearancesFileBuilder::GoldCoin, 8));
    // 8 gold in the running minute: 480 per hour weighted 30/240 is 60, and the maximum grows to 72.
    EXPECT_DOUBLE_EQ(Widget.gainWasteGraphMaxY(), 72.0);
}

TEST_F(LootAnalyserWidgetsTest, TheItemGridCountsTheLastHourInPlace)
{
    TLootAndWasteWidgetController Widget(TLootAndWasteWidgetController::Loot, m_Window.contentItem(), &m_Engine);
    // Follows the model's signals from before the first row on and aborts the run when they
    // contradict its rows. It is declared after the widget, so it is destroyed before the model it
    // watches.
    QAbstractItemModelTester Tester(
        Widget.displayedItems() ? static_cast<QAbstractItemModel*>(Widget.displayedItems()) : nullptr,
        QAbstractItemModelTester::FailureReportingMode::Fatal);
    Widget.connectToGameSession(m_pSession);
    auto& Storage = *m_pSession->pGainWaste;
    Storage.update(LootAnalyserStart);
    Storage.addLootedItem(m_pSession->coins(TAppearancesFileBuilder::PlatinumCoin, 255));
    Storage.addLootedItem(m_pSession->coins(TAppearancesFileBuilder::PlatinumCoin, 45));
    Storage.addLootedItem(m_pSession->coins(TAppearancesFileBuilder::GoldCoin, 3));
    // Three additions make two rows, because both piles of platinum coins share one. The rows are
    // waited for, as the model need not follow the storage at once.
    ASSERT_TRUE(testsupport::waitUntil([&Widget] { return Widget.itemModel().rowCount() == 2; }));

    const auto& Model = Widget.itemModel();
    const auto Roles = Model.roleNames();
    // Looks a role up by its name. For an unknown name QHash::key() returns a default int, 0,
    // which is Qt::DisplayRole, so "noSuchRole" below in fact checks that this role yields
    // nothing.
    auto value = [&Model, &Roles](int Row, const char* pRole) {
        return Model.data(Model.index(Row), Roles.key(pRole));
    };
    EXPECT_EQ(value(0, "appearanceId").toInt(), TAppearancesFileBuilder::GoldCoin);
    EXPECT_EQ(value(1, "appearanceId").toInt(), TAppearancesFileBuilder::PlatinumCoin);
    EXPECT_EQ(value(1, "itemCountString").toString(), makeCountSearchText(300));
    // The number stops at 255 although 300 coins were looted; the full count is found in the text
    // and in the total of 300 * 100 = 30,000.
    EXPECT_EQ(value(1, "itemCount").toInt(), 255);
    EXPECT_EQ(value(1, "itemValueString").toString(), "100");
    EXPECT_EQ(value(1, "itemValueForCountString").toString(), "30,000");
    // With two rows, row 2 is one past the end; the model has to answer with an invalid value
    // instead of reading beyond its rows.
    EXPECT_FALSE(Model.data(Model.index(2, 0), Roles.key("itemName")).isValid());
    EXPECT_FALSE(value(0, "noSuchRole").isValid());
    // A list has no children, so asking for the rows below a row must give 0, not the size of the
    // list.
    EXPECT_EQ(Model.rowCount(Model.index(0)), 0);

    // An hour of minutes later, with new gold in between, the platinum has left the window.
    QSignalSpy Removed(&Model, &QAbstractItemModel::rowsRemoved);
    // The storage is moved on minute by minute, as in a running game. What was added in minute 0
    // has left the hour at minute 60, while the coin from minute 50 is still inside it.
    for (int Minute = 1; Minute <= 60; ++Minute) {
        Storage.update(LootAnalyserStart + Minute * 60000);
        if (Minute == 50) {
            Storage.addLootedItem(m_pSession->coins(TAppearancesFileBuilder::GoldCoin, 1));
        }
    }
    ASSERT_TRUE(testsupport::waitUntil([&Model] { return Model.rowCount() == 1; }));
    EXPECT_EQ(value(0, "appearanceId").toInt(), TAppearancesFileBuilder::GoldCoin);
    // One coin, not four: the three gold coins of minute 0 left together with the platinum, though
    // the row itself stayed.
    EXPECT_EQ(value(0, "itemCountString").toString(), makeCountSearchText(1));

    // Once nothing is left, every row goes in one removal.
    Storage.addLootedItem(m_pSession->coins(TAppearancesFileBuilder::PlatinumCoin, 1));
    ASSERT_TRUE(testsupport::waitUntil([&Model] { return Model.rowCount() == 2; }));
    // Forgets the removal of the platinum row above, so that the count below covers only the
    // emptying.
    Removed.clear();
    // The gold dates from minute 50 and the platinum from minute 60, so at minute 121 both are
    // more than an hour old. The loop doesn't wait between the minutes, and the two rows are
    // expected to go in a single rowsRemoved signal.
    for (int Minute = 61; Minute <= 121; ++Minute) {
        Storage.update(LootAnalyserStart + Minute * 60000);
    }
    ASSERT_TRUE(testsupport::waitUntil([&Model] { return Model.rowCount() == 0; }));
    EXPECT_EQ(Removed.count(), 1);
}

// A count stands on its object's picture: outlined, as in every other object slot, it reads on light and dark objects
// alike.
TEST_F(LootAnalyserWidgetsTest, TheItemCountsAreOutlinedOnTheirObjects)
{
    // The storage is filled before any widget exists, so each widget has to pick up what is
    // already there when it is connected. One item on each side gives each kind exactly one row.
    auto& Storage = *m_pSession->pGainWaste;
    Storage.update(LootAnalyserStart);
    Storage.addLootedItem(m_pSession->coins(TAppearancesFileBuilder::PlatinumCoin, 45));
    Storage.addWastedItem(m_pSession->coins(TAppearancesFileBuilder::GoldCoin, 7));
    for (const auto Kind : { TLootAndWasteWidgetController::Loot, TLootAndWasteWidgetController::Waste }) {
        TLootAndWasteWidgetController Widget(Kind, m_Window.contentItem(), &m_Engine);
        Widget.connectToGameSession(m_pSession);
        ASSERT_TRUE(testsupport::waitUntil([&Widget] { return Widget.itemModel().rowCount() == 1; })) << Kind;
        const QString Count
            = Widget.itemModel()
                  .data(Widget.itemModel().index(0), Widget.itemModel().roleNames().key("itemCountString"))
                  .toString();
        // Shown in a sidebar's width, as the sidebar would show it, so that the grid lays its slots out.
        Widget.widgetQuickItem()->setParentItem(m_Window.contentItem());
        Widget.widgetQuickItem()->setSize(QSizeF(180, 160));
        // Called for its side effect: rendering the window polishes the items and lays them out.
        // The image is thrown away.
        m_Window.grabWindow();
        const auto* pGrid = Widget.widgetQuickItem()->findChild<QQuickItem*>("itemGrid");
        ASSERT_NE(pGrid, nullptr) << Kind;
        // The grid's rows are items of its content, not its children as objects.
        std::vector<const QQuickItem*> CountTexts;
        // A std::function because the lambda calls itself. It walks childItems(), the visual tree,
        // where the grid's delegates are found.
        std::function<void(const QQuickItem*)> collect = [&](const QQuickItem* pItem) {
            if (pItem->inherits("QQuickText") && pItem->property("text").toString() == Count) {
                CountTexts.push_back(pItem);
            }
            for (const QQuickItem* pChild : pItem->childItems()) {
                collect(pChild);
            }
        };
        collect(pGrid);
        // Finding the text twice would mean that something else shows the same number, and the
        // style below might then be read from the wrong item.
        ASSERT_EQ(CountTexts.size(), 1U) << Kind << ": the count " << qPrintable(Count) << " is not shown once";
        constexpr int OutlinedTextStyle = 1; // Text.Outline
        EXPECT_EQ(CountTexts.front()->property("style").toInt(), OutlinedTextStyle) << Kind;
    }
}

// A widget lower than its figures shows its scroll bar; the right-aligned figures keep a gap to its handle.
TEST_F(LootAnalyserWidgetsTest, TheFiguresKeepAGapToTheScrollHandle)
{
    auto& Storage = *m_pSession->pGainWaste;
    Storage.update(LootAnalyserStart);
    Storage.addLootedItem(m_pSession->coins(TAppearancesFileBuilder::PlatinumCoin, 45));
    Storage.addWastedItem(m_pSession->coins(TAppearancesFileBuilder::GoldCoin, 7));
    m_Window.resize(300, 300);
    for (const auto Kind : { TLootAndWasteWidgetController::Loot, TLootAndWasteWidgetController::Waste }) {
        SCOPED_TRACE(Kind);
        TLootAndWasteWidgetController Widget(Kind, m_Window.contentItem(), &m_Engine);
        Widget.connectToGameSession(m_pSession);
        ASSERT_TRUE(testsupport::waitUntil([&Widget] { return Widget.itemModel().rowCount() == 1; }));
        Widget.widgetQuickItem()->setParentItem(m_Window.contentItem());
        // 70 pixels are too low for the figures, which brings the scroll bar into sight; with
        // enough height the helper would fail for want of a bar.
        Widget.widgetQuickItem()->setSize(QSizeF(180, 70));
        m_Window.grabWindow();
        ASSERT_NO_FATAL_FAILURE(expectTextsClearOfTheScrollHandle(Widget.widgetQuickItem(), 2));
    }
}

TEST_F(LootAnalyserWidgetsTest, TheWasteWidgetUsesItsOwnTextsOptionsAndAMirroredGauge)
{
    // Both kinds are alive at once and share the session later on, so a value that leaks from one
    // side to the other shows up.
    TLootAndWasteWidgetController Waste(TLootAndWasteWidgetController::Waste, m_Window.contentItem(), &m_Engine);
    TLootAndWasteWidgetController Loot(TLootAndWasteWidgetController::Loot, m_Window.contentItem(), &m_Engine);
    EXPECT_EQ(Waste.translationPrefix(), "waste_");
    EXPECT_EQ(Waste.imagePrefix(), "waste");
    EXPECT_TRUE(Waste.isGaugeMirrored());
    EXPECT_EQ(Loot.translationPrefix(), "loot_");
    EXPECT_EQ(Loot.imagePrefix(), "loot");
    EXPECT_FALSE(Loot.isGaugeMirrored());
    EXPECT_EQ(Waste.gaugeTargetDialog()->caption(), "waste_gaugetarget_caption");

    Waste.connectToGameSession(m_pSession);
    Waste.setPremiumTimeStorage(m_pSession->pPremium);
    // Premium time starts after the storage was handed to the widget, so the menu has to look at
    // its current state when it opens.
    m_pSession->pPremium->setPremiumTime(true, 0);
    Waste.requestGaugeContextMenu();
    EXPECT_EQ(menuTexts(), (QStringList { "waste_set_gauge_target", "waste_show_gauge" }));
    // Toggling the waste gauge must write the waste option alone. The loot option beside it is
    // checked to catch a mix-up of the two.
    menuEntry("waste_show_gauge")->toggleAndTrigger(true);
    EXPECT_TRUE(m_pSession->pGainWaste->wasteGaugeVisible);
    EXPECT_FALSE(m_pSession->pGainWaste->gainGaugeVisible);
    Waste.requestGraphContextMenu();
    EXPECT_EQ(menuTexts(), QStringList { "waste_show_graph" });

    // Used-up items show on the waste side only.
    Loot.connectToGameSession(m_pSession);
    m_pSession->pGainWaste->update(LootAnalyserStart);
    m_pSession->pGainWaste->addWastedItem(m_pSession->coins(TAppearancesFileBuilder::GoldCoin, 40));
    ASSERT_TRUE(testsupport::waitUntil([&Waste] { return Waste.itemModel().rowCount() == 1; }));
    EXPECT_EQ(Waste.itemModel().rows().front().count, 40u);
    // Read only after the waste widget has its row, by which time the loot widget, on the same
    // storage, has seen the change too.
    EXPECT_EQ(Loot.itemModel().rowCount(), 0);

    // Without a session the widget falls back to neutral values.
    Waste.connectToGameSession(nullptr);
    EXPECT_EQ(Waste.gainWasteValueString(), "0");
    EXPECT_FALSE(Waste.isGaugeVisible());
    EXPECT_EQ(Waste.itemModel().rowCount(), 0);
    Waste.requestGaugeContextMenu();
    EXPECT_TRUE(m_pMenu->entries().empty());
}

// --- Loot tracker ---

class LootTrackerWidgetTest : public LootAnalyserWidgetsTest
{
protected:
    // Tracks the first Count object types of the standard file, the last tracked ending up first.
    void trackObjects(int Count)
    {
        // The ids count up from PlainObject, so twelve objects are 100 to 111. Callers need
        // ASSERT_NO_FATAL_FAILURE, since a failed ASSERT_TRUE leaves only this helper.
        for (int Index = 0; Index < Count; ++Index) {
            ASSERT_TRUE(m_pSession->pTracking->addTrackedItem(
                static_cast<quint16>(TAppearancesFileBuilder::PlainObject + Index), false, false));
        }
    }
    // Keeps the order of the list, so that comparing the result checks both which items are shown
    // and their sequence.
    std::vector<quint16> shownTypes(const TLootTrackingWidgetController& Widget) const
    {
        std::vector<quint16> Types;
        for (QObject* pObject : Widget.trackedItems()) {
            Types.push_back(static_cast<quint16>(pObject->property("objectID").toUInt()));
        }
        return Types;
    }
    // Amount stands for the count of a pile.
    void dropFromKill(quint16 Type, qint32 Amount = 1)
    {
        const auto pObject
            = m_pSession->pFactory->createObject(Type, zarno::worldmap::TWorldMapCoordinate(), {});
        const auto pOutfit = m_pSession->pFactory->createOutfit(TAppearancesFileBuilder::MaskedOutfit,
            zarno::creatures::ECreatureLookDirection::SOUTH, zarno::appearances::TAnimationInfo());
        // The drop carries its time twice, in seconds as the first argument and in milliseconds
        // further on, both from the manual clock. Each call makes a new UUID, so repeated drops
        // stay distinct.
        zarno::cyclopedia::TDroppedLoot Drop(static_cast<quint32>(m_pClock->currentMilliseconds() / 1000),
            QStringLiteral("Vellup Mirefiddler"), QUuid::createUuid(), pObject, m_pClock->currentMilliseconds(),
            pOutfit);
        // Set apart from the object, which is created without a count.
        Drop.amount = Amount;
        m_pSession->pTracking->addKillLoot({ Drop });
    }
};

TEST_F(LootTrackerWidgetTest, AFreePlayerSeesTheFiveNewestOfTwelveTrackedItems)
{
    // Premium time is granted first, so that the full list of twelve is shown before the limit of
    // five applies.
    m_pSession->pPremium->setPremiumTime(true, 0);
    ASSERT_NO_FATAL_FAILURE(trackObjects(12));
    TLootTrackingWidgetController Widget(m_Window.contentItem(), &m_Engine);
    Widget.connectToGameSession(m_pSession);
    EXPECT_EQ(Widget.trackedItems().size(), 12);

    m_pSession->pPremium->resetPremiumTime();
    Widget.connectToGameSession(m_pSession);
    const std::vector<quint16> Newest { 111, 110, 109, 108, 107 };
    EXPECT_EQ(shownTypes(Widget), Newest);

    // Stopping to track one, then all, follows the storage.
    Widget.requestContextMenu(109);
    EXPECT_EQ(menuTexts(), (QStringList { "loottracker_remove_tracked", "loottracker_remove_all_tracked" }));
    menuEntry("loottracker_remove_tracked")->trigger();
    // Item 106 moves up into the free fifth place. The limit thus applies to what is shown, while
    // the storage keeps all items.
    EXPECT_EQ(shownTypes(Widget), (std::vector<quint16> { 111, 110, 108, 107, 106 }));
    QSignalSpy Changed(&Widget, &TLootTrackingWidgetController::trackedItemsChanged);
    Widget.requestContextMenu(111);
    menuEntry("loottracker_remove_all_tracked")->trigger();
    EXPECT_TRUE(Widget.trackedItems().isEmpty());
    EXPECT_GE(Changed.count(), 1);
    // The entry was opened on item 111 but clears everything, including the six items that the
    // limit kept out of sight.
    EXPECT_TRUE(m_pSession->pTracking->trackedItems().empty());
}

TEST_F(LootTrackerWidgetTest, ADropRowGoesAfterAMinuteWhileTheCountStays)
{
    ASSERT_NO_FATAL_FAILURE(trackObjects(1));
    TLootTrackingWidgetController Widget(m_Window.contentItem(), &m_Engine);
    Widget.connectToGameSession(m_pSession);
    ASSERT_EQ(Widget.trackedItems().size(), 1);
    // The pointer is kept while the drop arrives, so the count has to change on the existing item.
    auto* pItem = qobject_cast<TQmlTrackedItem*>(Widget.trackedItems().front());
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->dropCount(), 0);
    EXPECT_TRUE(pItem->lootDrops().isEmpty());
    EXPECT_EQ(pItem->itemName(), "dummy_unknown");

    dropFromKill(TAppearancesFileBuilder::PlainObject);
    EXPECT_EQ(pItem->dropCount(), 1);
    EXPECT_EQ(pItem->dropCountString(), makeNumberSearchTextU32(1));
    ASSERT_TRUE(testsupport::waitUntil([pItem] { return pItem->lootDrops().size() == 1; }));
    auto* pDrop = qobject_cast<TQmlDroppedLoot*>(pItem->lootDrops().front());
    ASSERT_NE(pDrop, nullptr);
    EXPECT_EQ(pDrop->monsterName(), "Vellup Mirefiddler");
    EXPECT_EQ(pDrop->dropCountString(), "1");
    EXPECT_EQ(pDrop->creatureOutfitId(), TAppearancesFileBuilder::MaskedOutfit);
    EXPECT_EQ(pDrop->dropTimestamp(), lootTrackerTimeText(LootAnalyserStart / 1000));

    // One millisecond beyond the minute, so the check doesn't depend on whether the limit itself
    // still counts as inside.
    m_pClock->advanceMilliseconds(60001);
    // Moving the clock alone expires nothing here; the tracking storage is told the new time
    // explicitly.
    m_pSession->pTracking->update(m_pClock->currentMilliseconds());
    // An expired drop may rebuild the list's items, so the item is looked up again rather than kept.
    const auto currentItem = [&Widget] {
        return Widget.trackedItems().size() == 1 ? qobject_cast<TQmlTrackedItem*>(Widget.trackedItems().front())
                                                 : nullptr;
    };
    // The null check comes first, because the list may be without its single item while it is
    // rebuilt.
    ASSERT_TRUE(testsupport::waitUntil([&] { return currentItem() && currentItem()->lootDrops().isEmpty(); }));
    EXPECT_EQ(currentItem()->dropCount(), 1);
}

// The drops of a tracked item name their count in its long form: the elided line would otherwise fall back to a short
// form of the count without its words.
TEST_F(LootTrackerWidgetTest, TheDropsNameTheirCountInItsLongForm)
{
    // Gives the identifier its place for the count; it leaves the application with the test.
    gamewindowtest::TStatusTextTranslator Texts;
    // Installed before the widget is built, so that its texts are already resolved through this
    // translator.
    QCoreApplication::installTranslator(&Texts);
    ASSERT_NO_FATAL_FAILURE(trackObjects(1));
    TLootTrackingWidgetController Widget(m_Window.contentItem(), &m_Engine);
    Widget.connectToGameSession(m_pSession);
    dropFromKill(TAppearancesFileBuilder::PlainObject, 1500);
    // Shown in a sidebar's width, so that the list makes its rows.
    Widget.widgetQuickItem()->setParentItem(m_Window.contentItem());
    Widget.widgetQuickItem()->setSize(QSizeF(180, 160));
    m_Window.grabWindow();
    const QQuickItem* pCount
        = zarno::qmlcomponents::findDescendantItem(Widget.widgetQuickItem(), QStringLiteral("dropCount"));
    ASSERT_NE(pCount, nullptr);
    // The count stands in full with its thousands separator; a shortened form would lose the exact
    // 1500.
    EXPECT_EQ(pCount->property("text").toString(), QStringLiteral("loottracker_drops(1,500)"));
}

// More tracked items than the widget's height holds: the names and counts keep a gap to the scroll bar's handle.
TEST_F(LootTrackerWidgetTest, TheRowsKeepAGapToTheScrollHandle)
{
    m_pSession->pPremium->setPremiumTime(true, 0);
    ASSERT_NO_FATAL_FAILURE(trackObjects(4));
    m_Window.resize(300, 300);
    TLootTrackingWidgetController Widget(m_Window.contentItem(), &m_Engine);
    Widget.connectToGameSession(m_pSession);
    Widget.widgetQuickItem()->setParentItem(m_Window.contentItem());
    Widget.widgetQuickItem()->setSize(QSizeF(180, 160));
    m_Window.grabWindow();
    ASSERT_NO_FATAL_FAILURE(expectTextsClearOfTheScrollHandle(Widget.widgetQuickItem(), 2));
}

TEST_F(LootTrackerWidgetTest, TheAutomaticValueTakesWholeNumbersOfAtMostNineDigits)
{
    TLootTrackingWidgetController Widget(m_Window.contentItem(), &m_Engine);
    Widget.connectToGameSession(m_pSession);
    // The dialog takes whole numbers only, unlike the gauge target, which accepts 250.5.
    const auto pDialog = Widget.valueInputDialog();
    EXPECT_EQ(pDialog->maxInputLength(), 9u);
    EXPECT_TRUE(pDialog->intOnly());
    struct TCase
    {
        const char* entered;
        qint32 stored;
    };
    // The cases share one storage and run in order: "abc" and "12.5" must leave the 5000 of the
    // first case, while "0" is a valid value and replaces it.
    for (const TCase& Case : std::vector<TCase> { { "5000", 5000 }, { "abc", 5000 }, { "12.5", 5000 }, { "0", 0 } }) {
        Q_EMIT pDialog->textEntered(QString::fromLatin1(Case.entered));
        EXPECT_EQ(m_pSession->pTracking->autoTrackAboveValue(), Case.stored) << Case.entered;
    }

    recordActions(Widget);
    Widget.requestOpenItemInfoDialog();
    ASSERT_EQ(m_Published.size(), 1u);
    const auto pOpen = std::dynamic_pointer_cast<zarno::input::TGameActionOpenCyclopedia>(m_Published[0]);
    ASSERT_TRUE(pOpen);
    EXPECT_EQ(pOpen->tab(), 0);
    EXPECT_EQ(pOpen->item(), 0);
}

TEST(LootTrackerTimeTextTest, TimesReadAsLocalDateAndTime)
{
    // Tokyo is nine hours ahead of UTC, so 16:05:09 on 4 July becomes 01:05:09 on 5 July. The
    // crossing of midnight shows that the date is converted along with the time.
    const testsupport::TScopedClientLocale ClientLocale("Asia/Tokyo");
    EXPECT_EQ(lootTrackerTimeText(1625414709), QStringLiteral("2021-07-05, 01:05:09")) << "16:05:09 UTC";
}

} // namespace
