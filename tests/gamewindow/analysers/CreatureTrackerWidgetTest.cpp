/*
 * Tests the creature tracker widget in its bestiary and bosstiary modes, from the models up to the
 * drawn figures. Tracked lists are put into a storage and announced by its signals, the controller
 * takes the list of its own mode into its model, and a proxy sorts the rows; boss cooldowns come
 * from a second storage and are matched by race. Choices in the menu travel the other way, into
 * the sidebar options or out as a message of the session's handler. The later tests place the QML
 * widget in a window to check tooltip, row heights, scrolling and the walk animation.
 */
#include "MenuEntries.h"
#include "ShownWidget.h"
#include "TWidgetTestSession.h"
#include "WheelScrolling.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TAppearanceInstanceGenericStoragesManager.h"
#include "assetgen/TAppearancesFileBuilder.h"
#include "bossbestiary/TBossTrackerStorage.h"
#include "client/RegisterQmlTypes.h"
#include "config/widgets/TSidebarOptions.h"
#include "cyclopedia/RaceTables.h"
#include "cyclopedia/analysers/TBestiaryTrackerProtocolMessageHandler.h"
#include "cyclopedia/analysers/TCreatureTrackerStorage.h"
#include "gameactions/actions/features/TGameActionOpenCyclopedia.h"
#include "gamewindow/analysers/TCreatureTrackerModel.h"
#include "gamewindow/analysers/TCreatureTrackerSortProxyModel.h"
#include "gamewindow/analysers/TCreatureTrackerWidgetController.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "protobuf/gameclient_features_metatypes.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "qmlcomponents/appearance/TAppearanceInstanceRendererBase.h"
#include "qmlcomponents/services/TTooltipAreaQuickItem.h"
#include "renderer/TCameraScenegraphDrawCommand.h"
#include "renderer/TSpriteScenegraphDrawCommand.h"
#include "sprites/ISpriteIdentifier.h"
#include "support/TManualClock.h"
#include "support/TScopedContextProperty.h"
#include "support/TScopedRaceTables.h"

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <typeinfo>
#include <vector>

using namespace zarno::gamewindow;
using zarno::cyclopedia::TCreatureTrackerEntry;

namespace {

// The widget session with the creature and boss trackers the widget reads.
class TCreatureTrackerTestSession : public gamewindowtest::TWidgetTestSession
{
public:
    using TWidgetTestSession::TWidgetTestSession;

    std::shared_ptr<zarno::cyclopedia::TCreatureTrackerStorage> getCreatureTrackerStorage() const override
    {
        return pCreatures;
    }
    std::shared_ptr<zarno::bossbestiary::TBossTrackerStorage> getBossTrackerStorage() const override { return pBosses; }
    std::shared_ptr<zarno::cyclopedia::TBestiaryTrackerProtocolMessageHandler>
    getBestiaryTrackerProtocolMessageHandler() const override
    {
        return pTracker;
    }

    std::shared_ptr<zarno::cyclopedia::TCreatureTrackerStorage> pCreatures
        = std::make_shared<zarno::cyclopedia::TCreatureTrackerStorage>();
    std::shared_ptr<zarno::bossbestiary::TBossTrackerStorage> pBosses
        = std::make_shared<zarno::bossbestiary::TBossTrackerStorage>();
    // Built from pCreatures, which therefore has to stay declared above it.
    std::shared_ptr<zarno::cyclopedia::TBestiaryTrackerProtocolMessageHandler> pTracker
        = std::make_shared<zarno::cyclopedia::TBestiaryTrackerProtocolMessageHandler>(pCreatures);
};

// The two lower thresholds are a quarter and a half of the full one in whole numbers, so 50 gives
// 12, 25 and 50. A FullUnlock of 0 makes all three zero, which is the case of a creature without a
// threshold.
TCreatureTrackerEntry trackedCreature(quint16 Race, const QString& Name, quint32 Kills, quint16 FullUnlock)
{
    TCreatureTrackerEntry Entry;
    Entry.raceID = Race;
    Entry.name = Name;
    Entry.currentKills = Kills;
    Entry.killsForDetails1 = FullUnlock / 4;
    Entry.killsForDetails2 = FullUnlock / 2;
    Entry.killsForDetails3 = FullUnlock;
    return Entry;
}

// Race and end are enough here, because the widget takes the name from the tracked creature and
// uses this entry for the cooldown. End is in seconds.
zarno::bossbestiary::TBossTrackingEntry bossCooldown(quint16 Race, quint32 End)
{
    zarno::bossbestiary::TBossTrackingEntry Entry;
    Entry.raceId = Race;
    Entry.cooldownEnd = End;
    return Entry;
}

// The sprites a renderer draws, in their order: its figure as the player sees it at this moment.
std::vector<std::unique_ptr<zarno::sprites::ISpriteIdentifier>> drawnFigure(const QQuickItem* pItem)
{
    std::vector<std::unique_ptr<zarno::sprites::ISpriteIdentifier>> Sprites;
    // A null item, an item that is no renderer and a renderer whose root command is no camera all
    // lead to an empty result, so callers have to check for emptiness before comparing figures.
    const auto* pRenderer = qobject_cast<const zarno::qmlcomponents::TAppearanceInstanceRendererBase*>(pItem);
    const auto* pCamera = pRenderer != nullptr
        ? dynamic_cast<const zarno::renderer::TCameraScenegraphDrawCommand*>(pRenderer->rootDrawCommand().get())
        : nullptr;
    if (pCamera == nullptr) {
        return Sprites;
    }
    for (const auto& pChild : pCamera->childs()) {
        const auto* pSprite = dynamic_cast<const zarno::renderer::TSpriteScenegraphDrawCommand*>(pChild.get());
        if (pSprite != nullptr && pSprite->sprite() != nullptr) {
            // The sprite is cloned because the draw commands belong to the renderer and may change
            // with the next frame, while the caller keeps this picture to compare with later ones.
            Sprites.push_back(pSprite->sprite()->clone());
        }
    }
    return Sprites;
}

bool sameFigure(const std::vector<std::unique_ptr<zarno::sprites::ISpriteIdentifier>>& First,
    const std::vector<std::unique_ptr<zarno::sprites::ISpriteIdentifier>>& Second)
{
    // Passing both end iterators makes figures with different numbers of sprites unequal instead
    // of reading past the shorter one. Order matters too, since it is the order of drawing.
    return std::equal(First.begin(), First.end(), Second.begin(), Second.end(), [](const auto& pA, const auto& pB) {
        // Kind and dynamic type are compared first, so equals() is reached only for two sprites of
        // the same class.
        return pA->kind() == pB->kind() && typeid(*pA) == typeid(*pB) && pA->equals(*pB);
    });
}

class CreatureTrackerWidgetTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }
    void SetUp() override
    {
        m_pSession->giveCharacterConfiguration();
        // The widget under test finds its menu through this shared instance; TearDown removes it
        // so that no test sees the entries of another.
        TContextMenuController::setInstance(m_pMenu);
    }
    void TearDown() override { TContextMenuController::setInstance(nullptr); }

    TContextMenuEntryItem* menuEntry(const QString& Text) const
    {
        return gamewindowtest::menuEntryReading(*m_pMenu, Text);
    }
    static QStringList namesInOrder(const QAbstractItemModel& Proxy)
    {
        QStringList Names;
        for (int Row = 0; Row < Proxy.rowCount(); ++Row) {
            Names.append(Proxy.index(Row, 0).data(TCreatureTrackerModel::NameRole).toString());
        }
        return Names;
    }
    // Writing the public list tells nobody, so the change signal is emitted by hand. A connected
    // widget updates at once; one that connects later reads the list from the storage.
    void trackBosses(std::vector<TCreatureTrackerEntry> Bosses)
    {
        m_pSession->pCreatures->trackedBosses = std::move(Bosses);
        Q_EMIT m_pSession->pCreatures->trackedBossesChanged();
    }

    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    // Takes m_pClock in its initialiser and so must stay below it.
    std::shared_ptr<TCreatureTrackerTestSession> m_pSession = std::make_shared<TCreatureTrackerTestSession>(m_pClock);
    std::shared_ptr<TContextMenuController> m_pMenu = std::make_shared<TContextMenuController>();
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
};

TEST_F(CreatureTrackerWidgetTest, RowsSortByLowerCaseNameAndEqualValuesFallBackToTheNameAscendingInBothOrders)
{
    TCreatureTrackerSortProxyModel Proxy;
    // Completion is 0 for Delta and alpha, 40 / 50 = 0.8 for Carp and 5 / 500 = 0.01 for bream.
    // Remaining kills are 50, 50, 10 and 495. Delta and alpha tie in both, and the mixed case
    // shows whether names are compared in lower case.
    Proxy.creatureTrackerModel().setItems(
        { trackedCreature(1, QStringLiteral("Delta"), 0, 50), trackedCreature(2, QStringLiteral("alpha"), 0, 50),
            trackedCreature(3, QStringLiteral("Carp"), 40, 50), trackedCreature(4, QStringLiteral("bream"), 5, 500) });

    // Criterion 0 is the name, 1 the completion and 2 the remaining kills; order 0 is ascending
    // and 1 descending. In the descending cases alpha still precedes Delta: the direction applies
    // to the value, not to the name that breaks a tie, so reversing the ascending list would give
    // a wrong result.
    const struct
    {
        const char* name;
        qint32 criterion;
        qint32 order;
        QStringList expected;
    } Cases[] = {
        { "name ascending", 0, 0, { "alpha", "bream", "Carp", "Delta" } },
        { "name descending", 0, 1, { "Delta", "Carp", "bream", "alpha" } },
        { "completion ascending", 1, 0, { "alpha", "Delta", "bream", "Carp" } },
        { "completion descending, no kills by name", 1, 1, { "Carp", "bream", "alpha", "Delta" } },
        { "remaining ascending", 2, 0, { "Carp", "alpha", "Delta", "bream" } },
        { "remaining descending", 2, 1, { "bream", "alpha", "Delta", "Carp" } },
    };
    // One proxy runs through the cases in turn, so every change of criterion or order has to sort
    // again from whatever order the last case left.
    for (const auto& Case : Cases) {
        Proxy.setSortCriterion(Case.criterion);
        Proxy.setSortOrder(Case.order);
        EXPECT_EQ(namesInOrder(Proxy), Case.expected) << Case.name;
    }
}

TEST_F(CreatureTrackerWidgetTest, ACreatureWithoutAFullUnlockThresholdCountsItsKillsAsTheFraction)
{
    TCreatureTrackerModel Model;
    // The eel has no threshold to divide by, so its 5 kills stand as the fraction themselves and
    // nothing remains. Mudfin is the ordinary case: 30 / 120 = 0.25 with 90 kills left.
    Model.setItems({ trackedCreature(7, QStringLiteral("Glass Eel"), 5, 0),
        trackedCreature(8, QStringLiteral("Mudfin"), 30, 120) });
    const QModelIndex Eel = Model.index(0);
    EXPECT_FLOAT_EQ(Eel.data(TCreatureTrackerModel::CompletionPercentRole).toFloat(), 5.0F);
    EXPECT_EQ(Eel.data(TCreatureTrackerModel::RemainingKillsRole).toInt(), 0);
    EXPECT_FLOAT_EQ(Model.index(1).data(TCreatureTrackerModel::CompletionPercentRole).toFloat(), 0.25F);
    EXPECT_EQ(Model.index(1).data(TCreatureTrackerModel::RemainingKillsRole).toInt(), 90);
    EXPECT_FALSE(Eel.data(TCreatureTrackerModel::CreatureHasCooldownRole).toBool());
    EXPECT_TRUE(Eel.data(TCreatureTrackerModel::CooldownEndTextRole).toString().isEmpty());
    // The values are offered under the model's own roles, so a plain display request gets an
    // invalid value.
    EXPECT_FALSE(Eel.data(Qt::DisplayRole).isValid());
}

TEST_F(CreatureTrackerWidgetTest, ABossCooldownEndsWithinASecondAndAnUnlistedBossLosesItsCooldown)
{
    // Starts the widget in second 9, one second before the first cooldown ends.
    m_pClock->setMilliseconds(9'000);
    TCreatureTrackerWidgetController Widget(
        m_Window.contentItem(), &m_Engine, TCreatureTrackerWidgetController::Bosstiary);
    Widget.connectToGameSession(m_pSession);
    // The cooldowns are stored before the tracked list arrives, so new rows have to look up their
    // boss by race as they come in.
    m_pSession->pBosses->setBossEntries({ bossCooldown(31, 10), bossCooldown(32, 3600) });
    trackBosses({ trackedCreature(31, QStringLiteral("Gloom Warden"), 1, 5),
        trackedCreature(32, QStringLiteral("Ash Priestess"), 2, 5) });
    auto& Model = Widget.trackerModel();
    // Asks for a new index at each call, so the checks keep reading the right row after the model
    // has changed.
    const auto roleOf = [&Model](int Row, int Role) { return Model.index(Row).data(Role); };
    ASSERT_EQ(Model.rowCount(), 2);
    EXPECT_TRUE(roleOf(0, TCreatureTrackerModel::CreatureHasCooldownRole).toBool());
    EXPECT_FALSE(roleOf(0, TCreatureTrackerModel::CooldownIsExpiredRole).toBool());
    EXPECT_EQ(roleOf(0, TCreatureTrackerModel::CooldownEndRole).toUInt(), 10U);

    QSignalSpy Changed(&Model, &QAbstractItemModel::dataChanged);
    // A frame within the same second changes nothing.
    Model.updateWithTimestamp(9'999);
    EXPECT_EQ(Changed.count(), 0);
    // The first moment of second 10 already ends the cooldown with end 10; it need not be
    // exceeded.
    Model.updateWithTimestamp(10'000);
    EXPECT_TRUE(roleOf(0, TCreatureTrackerModel::CooldownIsExpiredRole).toBool());
    EXPECT_EQ(roleOf(0, TCreatureTrackerModel::CooldownEndTextRole).toString(), qtTrId("bosstracker_no_cooldown"));
    // An expired cooldown answers 0 as its end but still counts as a cooldown. That keeps a boss
    // that is ready again apart from a creature that has no cooldown at all.
    EXPECT_EQ(roleOf(0, TCreatureTrackerModel::CooldownEndRole).toUInt(), 0U);
    EXPECT_TRUE(roleOf(0, TCreatureTrackerModel::CreatureHasCooldownRole).toBool());
    EXPECT_FALSE(roleOf(1, TCreatureTrackerModel::CooldownIsExpiredRole).toBool());
    // Two signals come from this one new second, in which row 0 expires and the time left in row 1
    // shrinks.
    EXPECT_EQ(Changed.count(), 2);

    // The new list leaves out race 32. Its row stays, but must lose both the flag and the text, or
    // it would go on counting down an old value.
    m_pSession->pBosses->setBossEntries({ bossCooldown(31, 10) });
    EXPECT_FALSE(roleOf(1, TCreatureTrackerModel::CreatureHasCooldownRole).toBool());
    EXPECT_TRUE(roleOf(1, TCreatureTrackerModel::CooldownEndTextRole).toString().isEmpty());
}

TEST_F(CreatureTrackerWidgetTest, TheBestiaryTrackerListsMonstersWithoutCooldownsAndOpensTheBestiaryTab)
{
    // The boss has the same race number as the monster tracked below, so a widget that looked up
    // cooldowns in bestiary mode would be caught.
    m_pSession->pBosses->setBossEntries({ bossCooldown(31, 100) });
    TCreatureTrackerWidgetController Widget(
        m_Window.contentItem(), &m_Engine, TCreatureTrackerWidgetController::Bestiary);
    Widget.connectToGameSession(m_pSession);
    m_pSession->pCreatures->trackedMonsters = { trackedCreature(31, QStringLiteral("Reed Crawler"), 3, 10) };
    Q_EMIT m_pSession->pCreatures->trackedMonstersChanged();
    // A change to the boss list must not reach a bestiary widget, hence the single row expected
    // next.
    trackBosses({ trackedCreature(32, QStringLiteral("Gloom Warden"), 1, 5) });
    ASSERT_EQ(Widget.trackerModel().rowCount(), 1);
    EXPECT_FALSE(Widget.trackerModel().index(0).data(TCreatureTrackerModel::CreatureHasCooldownRole).toBool());

    std::vector<std::shared_ptr<zarno::input::TGameActionOpenCyclopedia>> Opened;
    QObject::connect(&Widget, &TSidebarWidgetControllerBase::publishGameAction,
        [&Opened](std::shared_ptr<zarno::input::IGameAction> pAction) {
            // The cast gives null for an action of another type; the null entry is still stored,
            // so the counts below stay true.
            Opened.push_back(std::dynamic_pointer_cast<zarno::input::TGameActionOpenCyclopedia>(pAction));
        });
    Widget.requestOpenBestiary();
    Widget.requestOpenBestiaryEntry(31);
    TCreatureTrackerWidgetController Bosses(
        m_Window.contentItem(), &m_Engine, TCreatureTrackerWidgetController::Bosstiary);
    // The second widget writes into the same list, so Opened holds the actions of both in the
    // order of the calls.
    QObject::connect(&Bosses, &TSidebarWidgetControllerBase::publishGameAction,
        [&Opened](std::shared_ptr<zarno::input::IGameAction> pAction) {
            Opened.push_back(std::dynamic_pointer_cast<zarno::input::TGameActionOpenCyclopedia>(pAction));
        });
    Bosses.requestOpenBestiaryEntry(32);
    ASSERT_EQ(Opened.size(), 3U);
    // Checked before the entries are dereferenced, since the size alone does not prove that the
    // casts succeeded.
    ASSERT_TRUE(Opened[0] && Opened[1] && Opened[2]);
    EXPECT_EQ(Opened[0]->tab(), 1);
    // Race 0 is what the action carries when the tab is opened without a particular creature.
    EXPECT_EQ(Opened[0]->race(), 0);
    EXPECT_EQ(Opened[1]->race(), 31);
    EXPECT_EQ(Opened[2]->tab(), 6);
    EXPECT_EQ(Opened[2]->race(), 32);
}

TEST_F(CreatureTrackerWidgetTest, SortChoicesAreSavedAndTheCheckedChoiceSavesWithoutAChange)
{
    TCreatureTrackerWidgetController Widget(
        m_Window.contentItem(), &m_Engine, TCreatureTrackerWidgetController::Bosstiary);
    Widget.connectToGameSession(m_pSession);
    const auto& pOptions = m_pSession->pSidebarOptions;
    // The widget's own size is stored first, so that only sort choices can change the entry below.
    Widget.saveWidgetOptions();
    // Watches the options object itself, which shows whether a stored entry really changed and not
    // just whether a save was asked for.
    QSignalSpy Saved(pOptions.get(), &zarno::config::TSidebarOptions::bosstiaryTrackerWidgetOptionsChanged);

    Widget.requestWidgetConfigurationMenu();
    auto* pByName = menuEntry(qtTrId("bestiary_tracker_sort_name"));
    ASSERT_NE(pByName, nullptr);
    EXPECT_TRUE(pByName->checked());
    EXPECT_EQ(m_pMenu->entries().size(), 6);
    // The name is already the active key, so the save writes an equal entry and no change is
    // announced.
    pByName->trigger();
    EXPECT_EQ(Saved.count(), 0);

    // The menu is requested again for each choice and its entry looked up anew, so no pointer to
    // an entry of an earlier menu is used.
    Widget.requestWidgetConfigurationMenu();
    menuEntry(qtTrId("bestiary_tracker_sort_remaining"))->trigger();
    Widget.requestWidgetConfigurationMenu();
    menuEntry(qtTrId("bestiary_tracker_sort_descending"))->trigger();
    // One change for the key, from 0 to 2, and one for the order, from 0 to 1.
    EXPECT_EQ(Saved.count(), 2);
    EXPECT_EQ(pOptions->getBosstiaryTrackerWidgetOptions().sortKey, 2);
    EXPECT_EQ(pOptions->getBosstiaryTrackerWidgetOptions().sortOrder, 1);
    // The two modes store their options separately, so the bestiary entry keeps its key.
    EXPECT_EQ(pOptions->getBestiaryTrackerWidgetOptions().sortKey, 0);

    // Options of the other mode's widget are not this widget's; its own entry is applied back.
    auto Options = pOptions->getBosstiaryTrackerWidgetOptions();
    Options.sortKey = 1;
    pOptions->setBosstiaryTrackerWidgetOptions(Options);
    // Nothing was called on the widget: the change signal of the options alone has to bring the
    // new key into the proxy.
    EXPECT_EQ(Widget.proxyModel()->sortCriterion(), 1);
}

TEST_F(CreatureTrackerWidgetTest, StopTrackingSendsTheLowHalfOfTheRaceAndWithoutASessionMenusStayShut)
{
    TCreatureTrackerWidgetController Widget(
        m_Window.contentItem(), &m_Engine, TCreatureTrackerWidgetController::Bestiary);
    // Without a session there is neither a handler to send through nor options to change, so both
    // requests must leave the menu without entries.
    Widget.requestContextMenu(70000, QStringLiteral("Reed Crawler"));
    Widget.requestWidgetConfigurationMenu();
    EXPECT_TRUE(m_pMenu->entries().isEmpty());

    Widget.connectToGameSession(m_pSession);
    std::vector<zarno::protobuf::protocol::GameclientMessageTrackBestiaryRace> Sent;
    // Listens at the handler's own signal, so the check covers the whole way from the menu entry
    // through the session to the finished message.
    QObject::connect(m_pSession->pTracker.get(),
        &zarno::cyclopedia::TBestiaryTrackerProtocolMessageHandler::sendTrackBestiaryRace,
        [&Sent](zarno::protobuf::protocol::GameclientMessageTrackBestiaryRace Message) { Sent.push_back(Message); });
    Widget.requestContextMenu(70000, QStringLiteral("Reed Crawler"));
    ASSERT_EQ(m_pMenu->entries().size(), 1);
    EXPECT_EQ(
        m_pMenu->entries()[0]->text(), qtTrId("bestiary_tracker_stop_tracking").arg(QStringLiteral("Reed Crawler")));
    m_pMenu->entries()[0]->trigger();
    ASSERT_EQ(Sent.size(), 1U);
    const auto& Message = Sent[0];
    // The message carries the race's lower 16 bits: 70000 - 65536 = 4464.
    EXPECT_EQ(Message.race_id(), 4464U);
    // The same message type starts and stops tracking; false asks for the stop.
    EXPECT_FALSE(Message.track());
}

} // namespace

// The time left of a boss's cooldown shows as soon as the pointer is on its icon: the next turn of the event loop
// shows it, without the rest that other tooltips wait for.
TEST_F(CreatureTrackerWidgetTest, ABossCooldownShowsItsTimeLeftAsSoonAsThePointerIsOnItsIcon)
{
    // With the clock at second 9 and an end of 3609 the cooldown has 3600 seconds to run, so the
    // icon has a time to tell.
    m_pClock->setMilliseconds(9'000);
    TCreatureTrackerWidgetController Widget(
        m_Window.contentItem(), &m_Engine, TCreatureTrackerWidgetController::Bosstiary);
    Widget.connectToGameSession(m_pSession);
    m_pSession->pBosses->setBossEntries({ bossCooldown(32, 3609) });
    trackBosses({ trackedCreature(32, QStringLiteral("Gloom Warden"), 1, 5) });
    QQuickItem* pWidget = Widget.widgetQuickItem();
    ASSERT_NO_FATAL_FAILURE(gamewindowtest::showWidgetInWindow(pWidget, m_Window));
    auto* pTooltip = qobject_cast<zarno::qmlcomponents::TTooltipAreaQuickItem*>(
        zarno::qmlcomponents::findDescendantItem(pWidget, QStringLiteral("cooldownTooltip")));
    ASSERT_NE(pTooltip, nullptr);
    // The manual clock stands still, so the text read here is still the right one when the tooltip
    // opens. The check for emptiness keeps a blank tooltip from passing as a match.
    const QString Left = Widget.trackerModel().index(0).data(TCreatureTrackerModel::CooldownEndTextRole).toString();
    ASSERT_FALSE(Left.isEmpty());

    // Parks the pointer away from the icon first, so that the next move enters the tooltip area
    // and does not start inside it.
    QTest::mouseMove(&m_Window, QPoint(290, 290));
    // The centre of the area is mapped to the scene, because the simulated mouse takes window
    // coordinates.
    QTest::mouseMove(&m_Window, pTooltip->mapToScene(QPointF(pTooltip->width() / 2, pTooltip->height() / 2)).toPoint());
    QCoreApplication::processEvents();
    ASSERT_TRUE(pTooltip->tooltipVisible());
    EXPECT_EQ(pTooltip->tooltipItem()->property("text").toString(), Left);
}

// Two tracked bosses: at its first height the widget shows both rows whole, the second not cut in half.
TEST_F(CreatureTrackerWidgetTest, AtItsFirstHeightTheWidgetShowsTwoWholeRows)
{
    TCreatureTrackerWidgetController Widget(
        m_Window.contentItem(), &m_Engine, TCreatureTrackerWidgetController::Bosstiary);
    Widget.connectToGameSession(m_pSession);
    // The third boss makes the list longer than the two rows under test, so their visibility has
    // to come from the widget's height and not from a short list.
    trackBosses({ trackedCreature(32, QStringLiteral("Gloom Warden"), 1, 5),
        trackedCreature(33, QStringLiteral("Reed Hag"), 2, 5),
        trackedCreature(34, QStringLiteral("Orchid Maw"), 3, 5) });
    QQuickItem* pWidget = Widget.widgetQuickItem();
    ASSERT_NE(pWidget, nullptr);
    pWidget->setParentItem(m_Window.contentItem());
    pWidget->setWidth(170);
    // Without a sidebar to size it, the widget takes the first height named by its own document.
    pWidget->setProperty("widgetHeight", pWidget->property("initialHeight"));
    QQuickItem* pList = zarno::qmlcomponents::findDescendantItem(pWidget, QStringLiteral("trackedCreatures"));
    ASSERT_NE(pList, nullptr);
    // Forces the list to create its rows now, since no frame has been rendered that would have
    // done it.
    QMetaObject::invokeMethod(pList, "forceLayout");

    // The rows are measured against the list and not the whole widget, so that space taken up by
    // other parts of the widget does not count as visible.
    const QRectF Shown = pList->mapRectToScene(QRectF(0, 0, pList->width(), pList->height()));
    for (const char* pRow : { "trackedCreature0", "trackedCreature1" }) {
        QQuickItem* pRowItem = zarno::qmlcomponents::findDescendantItem(pWidget, QString::fromLatin1(pRow));
        ASSERT_NE(pRowItem, nullptr) << pRow;
        const QRectF Row = pRowItem->mapRectToScene(QRectF(0, 0, pRowItem->width(), pRowItem->height()));
        EXPECT_TRUE(Shown.contains(Row)) << pRow << ": the widget's first height cuts the row off";
    }
}

// Up to 255 creatures are tracked: rows past the widget's first height show a bar beside them and the wheel reaches
// them, while the rows keep their clicks.
TEST_F(CreatureTrackerWidgetTest, RowsPastTheWidgetsEdgeShowABarAndScrollWithTheWheel)
{
    TCreatureTrackerWidgetController Widget(
        m_Window.contentItem(), &m_Engine, TCreatureTrackerWidgetController::Bosstiary);
    Widget.connectToGameSession(m_pSession);
    std::vector<TCreatureTrackerEntry> Bosses;
    // Twenty rows cannot fit in a first height made for two. The kills equal the race, so the rows
    // also differ in their progress.
    for (quint16 Race = 1; Race <= 20; ++Race) {
        Bosses.push_back(trackedCreature(Race, QStringLiteral("Bog Lurker %1").arg(Race), Race, 50));
    }
    trackBosses(Bosses);
    // The macro ends this test if the helper fails fatally, since such a failure leaves just the
    // helper.
    ASSERT_NO_FATAL_FAILURE(gamewindowtest::expectRowsPastTheEdgeAtTheFirstHeightToScroll(
        m_Window, Widget.widgetQuickItem(), QStringLiteral("trackedCreatures"), QStringLiteral("trackedCreature0")));
}

// Tracked creatures walk on the spot in both trackers: the figure of every row moves and its animation runs, or it
// would stand in its first picture. The walk runs on the client's frame clock, which steps the renderers' storages;
// each row's drawn figure must change as the frames go by.
TEST_F(CreatureTrackerWidgetTest, EveryTrackedCreatureWalksOnTheSpot)
{
    // Both lists are filled before a widget exists, so each widget has to pick up its own while
    // connecting.
    m_pSession->pCreatures->trackedMonsters = { trackedCreature(31, QStringLiteral("Reed Crawler"), 3, 10),
        trackedCreature(35, QStringLiteral("Moss Beetle"), 0, 10) };
    trackBosses({ trackedCreature(32, QStringLiteral("Gloom Warden"), 1, 5),
        trackedCreature(33, QStringLiteral("Reed Hag"), 2, 5) });
    // Every race looks like the standard file's outfit that has a walk of two pictures.
    std::vector<zarno::cyclopedia::TRaceInfo> Monsters;
    std::vector<zarno::cyclopedia::TRaceInfo> Bosses;
    // Races 32 and 33 go into the boss table and 31 and 35 into the monster table, to match the
    // lists above. All four share one outfit, so the same walk is expected in both modes.
    for (const quint16 Race : { 31, 35, 32, 33 }) {
        zarno::cyclopedia::TRaceInfo Info;
        Info.raceId = Race;
        Info.name = QStringLiteral("race %1").arg(Race);
        Info.outfitId = assetgen::TAppearancesFileBuilder::MaskedOutfit;
        (Race == 32 || Race == 33 ? Bosses : Monsters).push_back(Info);
    }
    // Puts the race tables in place for the rest of the test. It is created outside the loop so
    // that it outlives the widgets that look up their figures in it.
    const testsupport::TScopedRaceTables RaceTables(Monsters, Bosses);
    zarno::appearances::TAppearanceInstanceGenericStoragesManager Storages(
        std::make_shared<zarno::appearances::TAppearanceInstanceFactory>(
            assetgen::TAppearancesFileBuilder::standard().load()));
    // Makes the storages known to QML before the first widget is built. Being declared after
    // Storages, it is destroyed first and leaves no property pointing to a dead object.
    const testsupport::TScopedContextProperty Published(
        *m_Engine.rootContext(), QStringLiteral("AppearanceInstanceGenericStorageManager"), &Storages);
    // Lives outside the loop because both modes step the same storages; starting again at 0 would
    // send their clock backwards.
    qint64 FrameTime = 0;
    for (const auto Mode :
        { TCreatureTrackerWidgetController::Bestiary, TCreatureTrackerWidgetController::Bosstiary }) {
        // The row names are the same in both modes, so the trace is what tells a failure in one
        // from a failure in the other.
        SCOPED_TRACE(static_cast<int>(Mode));
        TCreatureTrackerWidgetController Widget(m_Window.contentItem(), &m_Engine, Mode);
        Widget.connectToGameSession(m_pSession);
        QQuickItem* pWidget = Widget.widgetQuickItem();
        ASSERT_NE(pWidget, nullptr);
        pWidget->setParentItem(m_Window.contentItem());
        pWidget->setWidth(170);
        // The height has to take in two rows, because a list view builds rows only in and near its
        // visible part.
        pWidget->setProperty("widgetHeight", 120);
        QQuickItem* pList = zarno::qmlcomponents::findDescendantItem(pWidget, QStringLiteral("trackedCreatures"));
        ASSERT_NE(pList, nullptr);
        QMetaObject::invokeMethod(pList, "forceLayout");

        for (const char* pRow : { "trackedCreature0", "trackedCreature1" }) {
            QQuickItem* pRowItem = zarno::qmlcomponents::findDescendantItem(pWidget, QString::fromLatin1(pRow));
            ASSERT_NE(pRowItem, nullptr) << pRow;
            const QQuickItem* pFigure
                = zarno::qmlcomponents::findDescendantItem(pRowItem, QStringLiteral("raceFigure"));
            ASSERT_NE(pFigure, nullptr) << pRow;
            // These flags point to a wrong setting in the QML document. They do not prove
            // movement, which is why the drawn sprites are compared further down.
            EXPECT_TRUE(pFigure->property("moving").toBool()) << pRow;
            EXPECT_TRUE(pFigure->property("animated").toBool()) << pRow << ": the figure stands still";
        }

        // The grab lays the rows out and draws their first frame.
        m_Window.grabWindow();
        for (const char* pRow : { "trackedCreature0", "trackedCreature1" }) {
            const QQuickItem* pFigure = zarno::qmlcomponents::findDescendantItem(
                zarno::qmlcomponents::findDescendantItem(pWidget, QString::fromLatin1(pRow)),
                QStringLiteral("raceFigure"));
            // The walk may be in either picture at this point, above all for the second row, so
            // the test looks for a change from here and not for a certain picture.
            const auto First = drawnFigure(pFigure);
            // Two empty figures count as equal, so without this check a row that draws nothing
            // would be reported as one that stands still.
            ASSERT_FALSE(First.empty()) << pRow << ": no figure is drawn";
            bool Changed = false;
            // Up to 20 frames of 50 ms give the walk one second of frame time. The loop stops at
            // the first difference, since a walk of two pictures would later come back to the
            // first.
            for (int Frame = 0; Frame < 20 && !Changed; ++Frame) {
                FrameTime += 50;
                Storages.updateAppearanceInstances(FrameTime);
                // Stepping the storages does not redraw by itself; the grab renders a frame, which
                // brings the renderer's draw commands up to date for the comparison.
                m_Window.grabWindow();
                Changed = !sameFigure(First, drawnFigure(pFigure));
            }
            EXPECT_TRUE(Changed) << pRow << ": the drawn figure stands in its first picture";
        }
    }
}
