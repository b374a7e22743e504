/*
 * Checks the imbuement tracker from its time classes up to its drawn widget. Reports of imbued
 * objects go into a row model that counts their slots down, a proxy filters the rows by the
 * sidebar options, and the widget controller connects both to a session and opens context menus.
 * The session here hands out a real durations storage and a provider with a fixed list of actions,
 * so a test can report objects and see which inventory slots were asked for. The last test lays
 * the widget out in a window and measures the remaining times.
 */
#include "support/TManualClock.h"
#include "MenuEntries.h"
#include "ShownWidget.h"
#include "TWidgetTestSession.h"
#include "config/widgets/TImbuementTrackerWidgetOptions.h"
#include "config/widgets/TSidebarOptions.h"
#include "container/TContainerGameActionProvider.h"
#include "gamewindow/imbuing/ImbuementTimeTexts.h"
#include "gamewindow/imbuing/TImbuedObjectsModel.h"
#include "gamewindow/imbuing/TImbuedObjectsSortFilterProxyModel.h"
#include "gamewindow/imbuing/TImbuementTrackerWidgetController.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "imbuing/TImbuementDurationsStorage.h"
#include "client/RegisterQmlTypes.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "support/TStagedViewTest.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace zarno::gamewindow;
using zarno::imbuing::TImbuedObjectInformation;
using zarno::imbuing::TImbuementSlotInformation;
using EVisualization = zarno::qmlcomponents::TZarnoEnumsQmlType::EVisualizationType;

namespace {

// In milliseconds, like the remaining times: 60 * 60 * 1000.
constexpr qint64 Hour = 3'600'000;

// Makes a used slot. A slot left at its defaults stands for a free one, as the filter test uses
// it.
TImbuementSlotInformation imbuement(quint64 RemainingMs, bool Running = true)
{
    TImbuementSlotInformation Slot;
    Slot.isUsed = true;
    Slot.name = QStringLiteral("Ember Ward");
    Slot.iconId = 7;
    Slot.remainingTimeMs = RemainingMs;
    Slot.running = Running;
    return Slot;
}

// The position identifies the object in the inventory and is independent of its row; the slots
// keep the order in which they are given.
TImbuedObjectInformation imbuedObject(quint32 Position, QList<TImbuementSlotInformation> Slots)
{
    TImbuedObjectInformation Object;
    Object.inventoryPosition = Position;
    Object.imbuements = std::move(Slots);
    return Object;
}

// Offers a fixed list of actions for every inventory slot and counts the slots asked for.
class TFixedActionsProvider : public zarno::container::TContainerGameActionProvider
{
public:
    // All six dependencies are null because the override below answers by itself.
    TFixedActionsProvider()
        : TContainerGameActionProvider(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)
    {
    }
    TActions inventorySlotActions(quint32 InventorySlot) const override
    {
        askedSlots.push_back(InventorySlot);
        TActions Actions;
        // Eight types are offered, but the menu made from them is expected to hold four entries,
        // so the widget's own choice among the actions is under test, too.
        for (const int Type : { 2, 3, 246, 9, 1, 242, 26, 11 }) {
            Actions.push_back(std::make_shared<zarno::input::gameactions::TGameActionSimple>(Type));
        }
        return Actions;
    }
    // Mutable because the overridden method is const and still has to record its calls.
    mutable std::vector<quint32> askedSlots;
};

// Overrides the two getters the tracker needs, and leaves both objects public so that a test can
// report through the one and question the other.
class TImbuementTestSession : public gamewindowtest::TWidgetTestSession
{
public:
    using TWidgetTestSession::TWidgetTestSession;

    std::shared_ptr<zarno::imbuing::TImbuementDurationsStorage> getImbuementDurationsStorage() const override
    {
        return pDurations;
    }
    std::shared_ptr<zarno::container::TContainerGameActionProvider> getContainerGameActionProvider() const override
    {
        return pProvider;
    }

    std::shared_ptr<zarno::imbuing::TImbuementDurationsStorage> pDurations
        = std::make_shared<zarno::imbuing::TImbuementDurationsStorage>();
    std::shared_ptr<TFixedActionsProvider> pProvider = std::make_shared<TFixedActionsProvider>();
};

class ImbuementTrackerWidgetTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }
    void SetUp() override
    {
        m_pSession->giveCharacterConfiguration();
        // The context menu is reached through a static instance, so it is set before each test and
        // taken back after it; otherwise the next test could find this one's menu.
        TContextMenuController::setInstance(m_pMenu);
    }
    void TearDown() override { TContextMenuController::setInstance(nullptr); }

    // A row holds the data of its slots under separate roles. This takes the role of the first
    // slot and has it mapped to the wanted one. Slots count from 1: slot 2 of a row is its second
    // imbuement.
    static QVariant roleOf(const QAbstractItemModel& Model, int Row, int Slot, TImbuedObjectsModel::ERole Slot1Role)
    {
        return Model.index(Row, 0).data(TImbuedObjectsModel::imbuementRole(Slot, Slot1Role));
    }

    std::shared_ptr<TImbuementTestSession> m_pSession
        = std::make_shared<TImbuementTestSession>(std::make_shared<testsupport::TManualClock>());
    std::shared_ptr<TContextMenuController> m_pMenu = std::make_shared<TContextMenuController>();
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
};

TEST_F(ImbuementTrackerWidgetTest, RemainingTimesFallIntoTheirClassesAtTheHourLimits)
{
    // Both sides of each limit: below one hour is AlmostGone, from exactly one hour Used, from
    // exactly three hours AlmostNew. A negative time counts as almost gone.
    const struct
    {
        qint64 remaining;
        EVisualization expected;
    } Cases[] = {
        { -5, EVisualization::AlmostGone },
        { 0, EVisualization::AlmostGone },
        { Hour - 1, EVisualization::AlmostGone },
        { Hour, EVisualization::Used },
        { 3 * Hour - 1, EVisualization::Used },
        { 3 * Hour, EVisualization::AlmostNew },
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(visualizationOfRemainingTime(Case.remaining), Case.expected) << Case.remaining;
    }
    // The 999 milliseconds are dropped, not rounded up to another minute. The text joins the long
    // and the compact form with U+009C, so that a label can pick the one that fits.
    EXPECT_EQ(formatRemainingTimeText(2 * Hour + 5 * 60'000 + 999),
        qtTrId("time_hours_and_minutes_short").arg(2).arg(5) + QChar(0x9C) + QStringLiteral("2h05"));
}

TEST_F(ImbuementTrackerWidgetTest, SlotsCountDownAWholeSecondAtATimeAndOnlyWhileRunning)
{
    TImbuedObjectsModel Model;
    // Gives the model its starting time; later calls are measured against these 10,000 ms.
    Model.updateRemainingTimes(10'000);
    // One slot with less than a second left, one that is paused and one that runs longer, so a
    // single step covers stopping at zero, standing still and plain counting.
    Model.setRows(
        { imbuedObject(1, { imbuement(800), imbuement(Hour, false) }), imbuedObject(2, { imbuement(5000) }) });
    // Created after the rows are set, so only the countdown is counted.
    QSignalSpy Changed(&Model, &QAbstractItemModel::dataChanged);

    // 400 and then 800 ms after the start: less than a second has passed, so nothing changes and
    // nothing is signalled. The time is not lost, as the next call shows.
    Model.updateRemainingTimes(10'400);
    Model.updateRemainingTimes(10'800);
    EXPECT_EQ(Changed.count(), 0);
    Model.updateRemainingTimes(11'200);
    // 1,200 ms have passed since the start. Each row has exactly one running slot, which makes two
    // changes.
    EXPECT_EQ(Changed.count(), 2);
    // 800 less 1,200 stops at 0 instead of passing below it, and text and class follow the new
    // time.
    EXPECT_EQ(roleOf(Model, 0, 1, TImbuedObjectsModel::Imbuement1RemainingTimeMsRole).toULongLong(), 0U);
    EXPECT_EQ(roleOf(Model, 0, 1, TImbuedObjectsModel::Imbuement1RemainingTimeStringRole).toString(),
        qtTrId("time_second_short").arg(0) + QChar(0x9C) + QStringLiteral("0s"));
    EXPECT_EQ(roleOf(Model, 0, 1, TImbuedObjectsModel::Imbuement1VisualizationRole).value<EVisualization>(),
        EVisualization::AlmostGone);
    // The paused slot of the same row keeps its full hour.
    EXPECT_EQ(roleOf(Model, 0, 2, TImbuedObjectsModel::Imbuement1RemainingTimeMsRole).toULongLong(),
        static_cast<qulonglong>(Hour));
    // 5,000 less the full 1,200 passed, not less one rounded second.
    EXPECT_EQ(roleOf(Model, 1, 1, TImbuedObjectsModel::Imbuement1RemainingTimeMsRole).toULongLong(), 3800U);
    // A slot the row lacks reads as empty.
    EXPECT_EQ(roleOf(Model, 0, 3, TImbuedObjectsModel::Imbuement1IconIDRole).toUInt(), 0U);
    EXPECT_TRUE(roleOf(Model, 0, 3, TImbuedObjectsModel::Imbuement1NameRole).toString().isEmpty());
    EXPECT_EQ(Model.index(0, 0).data(TImbuedObjectsModel::SlotCountRole).toUInt(), 2U);
    EXPECT_EQ(Model.index(1, 0).data(TImbuedObjectsModel::InventoryPositionRole).toInt(), 2);
    // The row answers through its own roles; the standard display role gives an invalid value.
    EXPECT_FALSE(Model.index(0, 0).data(Qt::DisplayRole).isValid());
}

TEST_F(ImbuementTrackerWidgetTest, TheFilterShowsAnObjectWhenOneOfItsSlotsFallsIntoAShownClass)
{
    TImbuedObjectsSortFilterProxyModel Proxy;
    Proxy.setSidebarOptions(m_pSession->pSidebarOptions);
    // One object per case: slots in two classes, a slot in one class, an object without slots and
    // an object with one free slot.
    Proxy.imbuedObjectsModel().setRows(
        { imbuedObject(1, { imbuement(30 * 60'000), imbuement(5 * Hour) }), imbuedObject(2, { imbuement(2 * Hour) }),
            imbuedObject(3, {}), imbuedObject(4, { TImbuementSlotInformation() }) });
    const auto shownPositions = [&Proxy] {
        QList<int> Positions;
        for (int Row = 0; Row < Proxy.rowCount(); ++Row) {
            Positions.append(Proxy.index(Row, 0).data(TImbuedObjectsModel::InventoryPositionRole).toInt());
        }
        return Positions;
    };
    // Object 3 is missing even with the options untouched, as it has no slot that could fall into
    // a class; object 4 is shown for its free slot.
    EXPECT_EQ(shownPositions(), (QList<int> { 1, 2, 4 }));

    // This is a copy, so the changes below take effect only through the setter that writes it
    // back.
    auto Options = m_pSession->pSidebarOptions->getImbuementTrackerWidgetOptions();
    Options.showAlmostGone = false;
    Options.showAlmostNew = false;
    Options.showEmptySlots = false;
    m_pSession->pSidebarOptions->setImbuementTrackerWidgetOptions(Options);
    Proxy.onOptionsChanged();
    // Object 1 has 30 minutes and 5 hours left, both in classes now hidden. Object 2, with 2
    // hours, is in the one still shown.
    EXPECT_EQ(shownPositions(), (QList<int> { 2 }));
}

TEST_F(ImbuementTrackerWidgetTest, ANewWidgetWaitsForTheNextReportAndEveryClickOffersTheSameActions)
{
    // Reported before the widget exists. Connecting does not fetch this report, so the widget is
    // expected to stay empty until the next one.
    m_pSession->pDurations->setImbuedObjects({ imbuedObject(1, { imbuement(Hour) }) });
    TImbuementTrackerWidgetController Widget(m_Window.contentItem(), &m_Engine);
    Widget.connectToGameSession(m_pSession);
    auto* pProxy = Widget.proxyModel();
    EXPECT_EQ(pProxy->rowCount(), 0);
    // Replaces the whole list, so two rows are expected, not three.
    m_pSession->pDurations->setImbuedObjects(
        { imbuedObject(1, { imbuement(Hour) }), imbuedObject(9, { imbuement(Hour) }) });
    EXPECT_EQ(pProxy->rowCount(), 2);

    QStringList FirstMenu;
    for (const int Button : { Qt::LeftButton, Qt::RightButton }) {
        // 9 is the inventory position of the second object, not its row.
        Widget.onObjectClicked(9, Button, 0);
        const QStringList Texts = gamewindowtest::menuEntryTexts(*m_pMenu);
        // The first round only stores the texts; the comparison has its meaning in the second
        // round, with the other button.
        if (FirstMenu.isEmpty()) {
            FirstMenu = Texts;
        }
        EXPECT_EQ(Texts, FirstMenu);
        EXPECT_EQ(m_pMenu->entries().size(), 4);
    }
    // The provider is asked again at each click, and with the inventory position.
    EXPECT_EQ(m_pSession->pProvider->askedSlots, (std::vector<quint32> { 9, 9 }));
}

TEST_F(ImbuementTrackerWidgetTest, EachOptionInvertsItsSwitchAndMarksTheConfigurationChanged)
{
    TImbuementTrackerWidgetController Widget(m_Window.contentItem(), &m_Engine);
    // Without a session there are no options to show, so the menu must stay empty.
    Widget.optionsContextMenu();
    EXPECT_TRUE(m_pMenu->entries().isEmpty());
    Widget.connectToGameSession(m_pSession);
    const auto& pOptions = m_pSession->pSidebarOptions;
    QSignalSpy Changed(pOptions.get(), &zarno::config::TSidebarOptions::configurationChangedFromUserInput);

    // Two rounds, so the switch goes off and on again. The entries are fetched from the menu anew
    // each time, because the menu is opened again and its marks have to follow the option.
    for (int Round = 0; Round < 2; ++Round) {
        Widget.optionsContextMenu();
        ASSERT_EQ(m_pMenu->entries().size(), 4);
        // The numbers in the text are the limits of the class in hours, 1 and 3.
        EXPECT_EQ(m_pMenu->entries()[1]->text(), qtTrId("imbuementtrackerwidget_show_used").arg(1).arg(3));
        EXPECT_EQ(m_pMenu->entries()[1]->checked(), Round == 0);
        m_pMenu->entries()[1]->trigger();
        EXPECT_EQ(pOptions->getImbuementTrackerWidgetOptions().showUsed, Round == 1);
    }
    EXPECT_EQ(Changed.count(), 2);
    // A neighbouring option, to show that the entry changed its own switch and not another.
    EXPECT_TRUE(pOptions->getImbuementTrackerWidgetOptions().showAlmostGone);
}

// The tracker as the player reads it, in English.
class ImbuementTimesViewTest : public testsupport::TStagedViewTest
{
protected:
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
};

// Each remaining time stands inside its own imbuement slot, the long form where it fits and the compact one
// otherwise: none runs into the next slot.
TEST_F(ImbuementTimesViewTest, EachRemainingTimeStaysInsideItsSlot)
{
    constexpr qint64 Minute = 60'000;
    auto* pProxy = new TImbuedObjectsSortFilterProxyModel();
    // The proxy is filled first and handed to the widget, so no session and no report are needed.
    // The six times run from seconds to 51 hours to give texts of different lengths.
    pProxy->imbuedObjectsModel().setRows({
        imbuedObject(1, { imbuement(42'000), imbuement(Hour + 30 * Minute), imbuement(45 * Minute) }),
        imbuedObject(4, { imbuement(12 * Hour + 5 * Minute), imbuement(51 * Hour), imbuement(9 * Minute + 59'000) }),
    });
    TImbuementTrackerWidgetController Widget(m_Window.contentItem(), &m_Engine, pProxy);
    QQuickItem* pWidget = Widget.widgetQuickItem();
    // A fatal failure inside a helper ends only the helper; this macro ends the test as well, so
    // an unshown widget is not measured.
    ASSERT_NO_FATAL_FAILURE(gamewindowtest::showWidgetInWindow(pWidget, m_Window));

    int Checked = 0;
    for (QQuickItem* pTime : zarno::qmlcomponents::findDescendantItems(pWidget, QStringLiteral("remainingTime"))) {
        QQuickItem* pSlot = pTime->parentItem();
        const QString Shown = pSlot->property("remainingTime").toString();
        // The words are centred in their label, so half of the spare width lies on either side: a
        // label 100 wide with words 60 wide starts them at 20.
        const qreal Left = (pTime->width() - pTime->property("contentWidth").toReal()) / 2;
        const QRectF Words = pTime->mapRectToScene(
            QRectF(Left, 0, pTime->property("contentWidth").toReal(), pTime->property("contentHeight").toReal()));
        // Both rectangles are in scene coordinates, as the words were measured in the label and
        // the slot in itself.
        const QRectF Slot = pSlot->mapRectToScene(QRectF(0, 0, pSlot->width(), pSlot->height()));
        EXPECT_TRUE(Slot.contains(Words)) << qPrintable(Shown) << ": words " << Words.left() << " to "
                                          << Words.right() << ", slot " << Slot.left() << " to " << Slot.right();
        ++Checked;
    }
    // Two objects with three slots each. Without this count the test would pass if no label were
    // found.
    EXPECT_EQ(Checked, 6);
}

} // namespace
