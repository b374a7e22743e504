/*
 * Tests the boss tracker from its model up to the QML widget, with time and session under the
 * test's control. Boss entries go into the session's storage, the widget controller takes them
 * over when it connects, and a proxy sorts and filters the rows for the view. The model is also
 * driven alone to pin down when a cooldown ends and which rows report a change. Cooldown ends are
 * in seconds but the clock and the model's time are in milliseconds, and the expected values of
 * the cooldown tests rest on that difference.
 */
#include "MenuEntries.h"
#include "support/TManualClock.h"
#include "TWidgetTestSession.h"
#include "WheelScrolling.h"
#include "bossbestiary/TBossTrackerStorage.h"
#include "config/widgets/TSidebarOptions.h"
#include "gamewindow/analysers/TBossTrackerModel.h"
#include "gamewindow/analysers/TBossTrackerSortProxyModel.h"
#include "gamewindow/analysers/TBossTrackerWidgetController.h"
#include "bossbestiary/TOutfitQmlModel.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gameactions/actions/features/TGameActionOpenCyclopedia.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "client/RegisterQmlTypes.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using zarno::gamewindow::TBossTrackerModel;
using zarno::gamewindow::TBossTrackerSortProxyModel;
using zarno::gamewindow::TBossTrackerWidgetController;

// The widget session with the boss tracker storage the widget reads.
class TBossTrackerTestSession : public gamewindowtest::TWidgetTestSession
{
public:
    using TWidgetTestSession::TWidgetTestSession;

    std::shared_ptr<zarno::bossbestiary::TBossTrackerStorage> getBossTrackerStorage() const override { return pBosses; }

    // Exists from construction, so a test can store its bosses before the widget connects.
    std::shared_ptr<zarno::bossbestiary::TBossTrackerStorage> pBosses
        = std::make_shared<zarno::bossbestiary::TBossTrackerStorage>();
};

// The outfit id is derived from the race, 110 for race 10, so that a test can tell whose outfit a
// row returns. CooldownEnd is in seconds, with 0 for a boss that has no cooldown.
zarno::bossbestiary::TBossTrackingEntry trackedBoss(quint16 Race, const QString& Name, quint32 CooldownEnd)
{
    zarno::bossbestiary::TBossTrackingEntry Entry;
    Entry.raceId = Race;
    Entry.name = Name;
    Entry.cooldownEnd = CooldownEnd;
    Entry.outfit()->setOutfitID(100U + Race);
    return Entry;
}

// Walks the proxy's own rows, so the list shows both the order and the selection the view would
// get after sorting and filtering.
QStringList namesInOrder(const QAbstractItemModel& Proxy)
{
    QStringList Names;
    for (int Row = 0; Row < Proxy.rowCount(); ++Row) {
        Names.append(Proxy.index(Row, 0).data(TBossTrackerModel::NameRole).toString());
    }
    return Names;
}

class BossTrackerWidgetTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }
    void SetUp() override
    {
        // The widget reads its stored options while connecting, so the configuration has to be
        // there before a test connects one.
        m_pSession->giveCharacterConfiguration();
        // The menu controller is a shared static instance. TearDown takes this one out again, or
        // the next test could find a menu left over from this one.
        zarno::gamewindow::TContextMenuController::setInstance(m_pMenu);
    }
    void TearDown() override { zarno::gamewindow::TContextMenuController::setInstance(nullptr); }

    // Looks the entry up by its displayed text. Without a loaded translation qtTrId returns the id
    // itself, so the lookup works either way as long as the widget uses the same id.
    zarno::gamewindow::TContextMenuEntryItem* menuEntry(const char* pTextId) const
    {
        return gamewindowtest::menuEntryReading(*m_pMenu, qtTrId(pTextId));
    }

    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    // Must stay below m_pClock, which its constructor receives.
    std::shared_ptr<TBossTrackerTestSession> m_pSession = std::make_shared<TBossTrackerTestSession>(m_pClock);
    std::shared_ptr<zarno::gamewindow::TContextMenuController> m_pMenu
        = std::make_shared<zarno::gamewindow::TContextMenuController>();
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
};

TEST_F(BossTrackerWidgetTest, BossesWithoutCooldownComeFirstByLowerCaseNameOrAllByLowerCaseName)
{
    // At second 50 the end at 20 has passed and 0 is none, while the end at 400 is still running.
    // Alpha and beta therefore form the first group and Ash Priestess follows, although her name
    // sorts before beta.
    m_pClock->setMilliseconds(50'000);
    TBossTrackerWidgetController Widget(m_Window.contentItem(), &m_Engine, nullptr);
    m_pSession->pBosses->setBossEntries({ trackedBoss(3, QStringLiteral("Ash Priestess"), 400),
        trackedBoss(1, QStringLiteral("beta"), 20), trackedBoss(2, QStringLiteral("Alpha"), 0) });
    Widget.connectToGameSession(m_pSession);
    EXPECT_TRUE(Widget.hasUnlockedAnyBosses());

    auto& Proxy = Widget.bossTrackerProxy();
    EXPECT_EQ(namesInOrder(Proxy), (QStringList { "Alpha", "beta", "Ash Priestess" }));
    Proxy.setSortKey(TBossTrackerSortProxyModel::Name);
    EXPECT_EQ(namesInOrder(Proxy), (QStringList { "Alpha", "Ash Priestess", "beta" }));

    // The filter ignores case as the name sort does, and an empty text brings back the full list.
    Widget.requestFilterByBossName(QStringLiteral("ASH"));
    EXPECT_EQ(namesInOrder(Proxy), (QStringList { "Ash Priestess" }));
    Widget.requestFilterByBossName(QString());
    EXPECT_EQ(Proxy.rowCount(), 3);
}

TEST_F(BossTrackerWidgetTest, ACooldownEndingThisSecondIsOverAndRowsRefreshOncePerNewSecond)
{
    TBossTrackerModel Model;
    Model.setItems({ trackedBoss(1, QStringLiteral("Gloom Warden"), 12), trackedBoss(2, QStringLiteral("Reed"), 5) });
    // Starts in second 9: the cooldown ending at 12 is running and the one ending at 5 is over.
    // The spy is created afterwards so that this first update is not counted.
    Model.setCurrentTime(9'500);
    QSignalSpy Changed(&Model, &QAbstractItemModel::dataChanged);

    Model.setCurrentTime(10'200);
    // Only the running cooldown counts down; the ended one stays untouched.
    ASSERT_EQ(Changed.count(), 1);
    EXPECT_EQ(Changed.at(0).at(0).toModelIndex().row(), 0);
    // 10'900 lies in the same second as 10'200, so the model drops the update entirely and even
    // keeps its old time.
    Model.setCurrentTime(10'900);
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(Model.currentTimeMs(), 10'200);
    Model.setCurrentTime(11'000);
    EXPECT_EQ(Changed.count(), 2);

    // An end of 12 counts as reached in second 12, not after it. This update still reports the row
    // because it was running in second 11; with seconds 10 and 11 that makes the three changes
    // expected below.
    Model.setCurrentTime(12'400);
    const QModelIndex Warden = Model.index(0);
    EXPECT_FALSE(Warden.data(TBossTrackerModel::HasCooldownRole).toBool());
    Model.setCurrentTime(13'000);
    EXPECT_EQ(Changed.count(), 3) << "a cooldown that ended before the last update is left alone";
    EXPECT_TRUE(Model.index(1).data(TBossTrackerModel::CooldownEndStringRole).isValid());
    // The stored end stays readable after the cooldown is over; what changes is the flag, not the
    // value.
    EXPECT_EQ(Warden.data(TBossTrackerModel::CooldownEndRole).toUInt(), 12U);
}

TEST_F(BossTrackerWidgetTest, ANewListKeepsTheRowsOfBossesThatStay)
{
    TBossTrackerModel Model;
    Model.setItems({ trackedBoss(10, QStringLiteral("Ten"), 0), trackedBoss(12, QStringLiteral("Twelve"), 0) });
    QSignalSpy Removed(&Model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy Changed(&Model, &QAbstractItemModel::dataChanged);
    // Copies with equal looks are equal rows: only the changed cooldown is reported.
    Model.setItems({ trackedBoss(10, QStringLiteral("Ten"), 30), trackedBoss(12, QStringLiteral("Twelve"), 0) });
    // The new list is matched with the old rows instead of replacing them, so a view can keep its
    // delegates and scroll position. Race 10 goes from end 0 to 30 and is reported once; race 12
    // is unchanged and silent.
    EXPECT_EQ(Removed.count(), 0);
    ASSERT_EQ(Changed.count(), 1);
    EXPECT_EQ(Changed.at(0).at(0).toModelIndex().row(), 0);
    EXPECT_EQ(Model.index(0).data(TBossTrackerModel::CooldownEndRole).toUInt(), 30U);
    auto* pOutfit = Model.index(0).data(TBossTrackerModel::OutfitRole).value<QObject*>();
    ASSERT_NE(pOutfit, nullptr);
    // 100 plus race 10, so the kept row still returns the outfit of its own boss.
    EXPECT_EQ(pOutfit->property("outfitID").toUInt(), 110U);
}

TEST_F(BossTrackerWidgetTest, AStoredHeightOfZeroIsLeftAloneButTheSortKeyIsTakenAndSaved)
{
    auto Options = m_pSession->pSidebarOptions->getBossTrackerWidgetOptions();
    // A stored height of zero is no usable size; taking it over would fold the widget to nothing,
    // so the height from before the connection has to survive.
    Options.contentHeight = 0;
    Options.sortKey = TBossTrackerSortProxyModel::Name;
    m_pSession->pSidebarOptions->setBossTrackerWidgetOptions(Options);
    TBossTrackerWidgetController Widget(m_Window.contentItem(), &m_Engine, nullptr);
    const int HeightBefore = Widget.maximizedContentHeight();

    Widget.connectToGameSession(m_pSession);
    EXPECT_EQ(Widget.bossTrackerProxy().sortKey(), TBossTrackerSortProxyModel::Name);
    EXPECT_EQ(Widget.maximizedContentHeight(), HeightBefore);

    // The key is set on the proxy and not through the menu, which shows that saving reads the
    // proxy's current key and not a copy made while connecting.
    Widget.bossTrackerProxy().setSortKey(TBossTrackerSortProxyModel::RemainingCooldown);
    Widget.saveWidgetOptions();
    EXPECT_EQ(m_pSession->pSidebarOptions->getBossTrackerWidgetOptions().sortKey,
        TBossTrackerSortProxyModel::RemainingCooldown);
}

TEST_F(BossTrackerWidgetTest, AtItsFirstHeightTheWidgetShowsTheSearchFieldAndTwoWholeRows)
{
    m_pSession->pBosses->setBossEntries({ trackedBoss(1, QStringLiteral("Reed Hag"), 0),
        trackedBoss(2, QStringLiteral("Gloom Warden"), 0), trackedBoss(3, QStringLiteral("Orchid Maw"), 0) });
    TBossTrackerWidgetController Widget(m_Window.contentItem(), &m_Engine, nullptr);
    Widget.connectToGameSession(m_pSession);
    QQuickItem* pWidget = Widget.widgetQuickItem();
    ASSERT_NE(pWidget, nullptr);
    pWidget->setParentItem(m_Window.contentItem());
    pWidget->setWidth(170);
    // No sidebar lays the widget out here, so the test gives it a parent, a width and the height
    // that the document itself proposes.
    pWidget->setProperty("widgetHeight", pWidget->property("initialHeight"));
    QQuickItem* pList = zarno::qmlcomponents::findDescendantItem(pWidget, QStringLiteral("trackedBosses"));
    ASSERT_NE(pList, nullptr);
    // A list view creates its rows during layout, which would otherwise wait for a frame; the row
    // lookups below need them now.
    QMetaObject::invokeMethod(pList, "forceLayout");

    const QRectF Shown = pWidget->mapRectToScene(QRectF(0, 0, pWidget->width(), pWidget->height()));
    for (const char* pRow : { "trackedBoss0", "trackedBoss1" }) {
        QQuickItem* pRowItem = zarno::qmlcomponents::findDescendantItem(pWidget, QString::fromLatin1(pRow));
        ASSERT_NE(pRowItem, nullptr) << pRow;
        QQuickItem* pCooldown = zarno::qmlcomponents::findDescendantItem(pRowItem, QStringLiteral("bossCooldown"));
        ASSERT_NE(pCooldown, nullptr) << pRow;
        // The line and the widget are both mapped to scene coordinates, since their own
        // coordinates start at different origins and could not be compared.
        const QRectF Line = pCooldown->mapRectToScene(QRectF(0, 0, pCooldown->width(), pCooldown->height()));
        EXPECT_TRUE(Shown.contains(Line)) << pRow << ": its cooldown line is cut off by the widget's first height";
    }
}

// Rows past the widget's first height show a bar beside them and the wheel reaches them.
TEST_F(BossTrackerWidgetTest, RowsPastTheWidgetsEdgeShowABarAndScrollWithTheWheel)
{
    std::vector<zarno::bossbestiary::TBossTrackingEntry> Bosses;
    // Twelve rows are well past the two that the first height is meant to show, so there is
    // something to scroll.
    for (quint16 Race = 1; Race <= 12; ++Race) {
        Bosses.push_back(trackedBoss(Race, QStringLiteral("Mire Tyrant %1").arg(Race), 0));
    }
    m_pSession->pBosses->setBossEntries(Bosses);
    TBossTrackerWidgetController Widget(m_Window.contentItem(), &m_Engine, nullptr);
    Widget.connectToGameSession(m_pSession);
    // A fatal failure inside the helper merely returns from the helper, so the macro is needed to
    // stop this test as well.
    ASSERT_NO_FATAL_FAILURE(gamewindowtest::expectRowsPastTheEdgeAtTheFirstHeightToScroll(
        m_Window, Widget.widgetQuickItem(), QStringLiteral("trackedBosses"), QStringLiteral("trackedBoss0")));
}

TEST_F(BossTrackerWidgetTest, TheMenuChoosesTheSortKeyOnlyWithASessionAndARowOpensTheBosstiary)
{
    TBossTrackerWidgetController Widget(m_Window.contentItem(), &m_Engine, nullptr);
    Widget.requestWidgetConfigurationMenu();
    EXPECT_FALSE(m_pMenu->hasEntries());

    m_pSession->pBosses->setBossEntries({ trackedBoss(1, QStringLiteral("Orchid Maw"), 0) });
    Widget.connectToGameSession(m_pSession);
    Widget.requestWidgetConfigurationMenu();
    auto* pByCooldown = menuEntry("bosstracker_sort_remaining_cooldown");
    auto* pByName = menuEntry("bosstracker_sort_name");
    ASSERT_NE(pByCooldown, nullptr);
    ASSERT_NE(pByName, nullptr);
    // With no stored choice the remaining cooldown is the active key, so its entry carries the
    // check mark.
    EXPECT_TRUE(pByCooldown->checked());
    EXPECT_FALSE(pByName->checked());

    // With a single boss the row order cannot show whether a sort took place, so the spy watches
    // for the proxy's layout signal instead.
    QSignalSpy Relaid(&Widget.bossTrackerProxy(), &QAbstractItemModel::layoutChanged);
    Q_EMIT pByCooldown->triggered();
    EXPECT_EQ(Relaid.count(), 0) << "the active key sorts nothing anew";
    Q_EMIT pByName->triggered();
    EXPECT_EQ(Widget.bossTrackerProxy().sortKey(), TBossTrackerSortProxyModel::Name);

    std::vector<std::shared_ptr<zarno::input::IGameAction>> Published;
    QObject::connect(&Widget, &TBossTrackerWidgetController::publishGameAction,
        [&Published](std::shared_ptr<zarno::input::IGameAction> pAction) { Published.push_back(pAction); });
    Widget.requestOpenBosstiary(70001);
    ASSERT_EQ(Published.size(), 1U);
    const auto pOpen = std::dynamic_pointer_cast<zarno::input::TGameActionOpenCyclopedia>(Published[0]);
    ASSERT_NE(pOpen, nullptr);
    EXPECT_EQ(pOpen->tab(), 6);
    // The race is cut to 16 bits on its way into the action: 70001 - 65536 = 4465.
    EXPECT_EQ(pOpen->race(), 4465);

    Widget.requestFilterByBossName(QStringLiteral("ORC"));
    EXPECT_EQ(Widget.bossTrackerProxy().rowCount(), 1);
}

} // namespace
