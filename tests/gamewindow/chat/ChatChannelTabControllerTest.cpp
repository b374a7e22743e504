/*
 * Checks the model behind the chat tab bar: a row per open channel with its name and highlight,
 * and which row is current. The fixture connects a real channel storage to the controller, so
 * opening channels and adding lines there drives rows and highlights, while the tests remove, move
 * and choose tabs on the controller directly. A line in a background tab first flashes and then
 * leaves an unread mark, and tabs scrolled out of sight pass their marks to the scroll buttons.
 */
#include "chat/channels/TChatChannel.h"
#include "chat/channels/TChatChannelStorage.h"
#include "chat/channels/TClientChatEntryFactory.h"
#include "gamewindow/chat/TChatChannelTabController.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <algorithm>
#include <memory>

namespace {

using zarno::chat::TChatChannelStorage;
using zarno::gamewindow::TChatChannelTabController;
namespace gw = zarno::gamewindow;

// A session's storage holds the local chat and the server log; the fixture opens A, B and C behind them.
class ChatChannelTabControllerTest : public ::testing::Test
{
protected:
    ChatChannelTabControllerTest()
    {
        Storage = std::make_shared<TChatChannelStorage>(20, std::make_shared<zarno::chat::TClientChatEntryFactory>(Clock));
        Tabs.setChannelStorage(Storage);
    }

    // Ids 5, 6 and 7 become A, B and C ('A' + 6 - 5 is 'B') and take rows 2, 3 and 4 behind the
    // fixed tabs.
    void openABC()
    {
        for (quint16 Id = 5; Id <= 7; ++Id)
            Storage->openChannelById(Id, QString(QChar('A' + Id - 5)), false, {}, {}, Clock->dateTime);
    }
    // Leaves the tabs A, B and C: the tab model follows the removal signal whatever the storage keeps.
    void dropFixedTabs()
    {
        // Row 0 goes twice because the second fixed tab moves up. A failed ASSERT here ends only
        // this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop too.
        Tabs.onChatChannelRemoved(Tabs.identifierOfRow(0));
        Tabs.onChatChannelRemoved(Tabs.identifierOfRow(0));
        ASSERT_EQ(names(), QStringList({"A", "B", "C"}));
    }
    QStringList names() const
    {
        QStringList Names;
        for (int Row = 0; Row < Tabs.rowCount(); ++Row)
            Names << Tabs.data(Tabs.index(Row), TChatChannelTabController::ChannelNameRole).toString();
        return Names;
    }
    unsigned highlight(int Row) const
    {
        return Tabs.data(Tabs.index(Row), TChatChannelTabController::TabHighlightRole).toUInt();
    }
    void addLine(quint16 ChannelId)
    {
        Storage->addChannelEntry(Clock->dateTime, Qt::white, ChannelId, QStringLiteral("line"));
    }
    // Runs the timer's slot by name instead of waiting for the timer. A name that matches no slot
    // would only return false and leave the flash running.
    void endFlash(int Row) { QMetaObject::invokeMethod(Tabs.tabOfRow(Row).get(), "onFlashTimerTimeout"); }

    std::shared_ptr<testsupport::TManualClock> Clock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<TChatChannelStorage> Storage;
    TChatChannelTabController Tabs;
    QAbstractItemModelTester Tester{&Tabs, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(ChatChannelTabControllerTest, RemovingTheCurrentTabMakesItsRightNeighbourThenItsLeftOneCurrent)
{
    openABC();
    ASSERT_NO_FATAL_FAILURE(dropFixedTabs());
    // With B gone, C slides into row 1, so the row number stays while the channel changes.
    // Removing C leaves no right neighbour, and A takes over.
    Tabs.onMakeChannelWithRowIdCurrent(1);

    QSignalSpy Current(&Tabs, &TChatChannelTabController::currentChatChannelChanged);
    Tabs.onChatChannelRemoved(Tabs.identifierOfRow(1));
    EXPECT_EQ(names(), QStringList({"A", "C"}));
    EXPECT_EQ(Tabs.currentRowId(), 1);
    EXPECT_EQ(highlight(1), gw::CURRENT);
    Tabs.onChatChannelRemoved(Tabs.identifierOfRow(1));
    EXPECT_EQ(Tabs.currentRowId(), 0);
    EXPECT_EQ(highlight(0), gw::CURRENT);
    Tabs.onChatChannelRemoved(Tabs.identifierOfRow(0));
    EXPECT_EQ(Tabs.currentRowId(), -1);
    // One signal per removal; choosing B came before the spy. The last one carries no identifier,
    // as no tab is left.
    ASSERT_EQ(Current.count(), 3);
    EXPECT_EQ(Current.last().at(0).value<std::shared_ptr<zarno::chat::TChatChannelIdentifierBase>>(), nullptr);
}

TEST_F(ChatChannelTabControllerTest, RemovingATabLeftOfTheCurrentOneKeepsTheSameTabCurrent)
{
    openABC();
    Tabs.onMakeChannelWithRowIdCurrent(4);
    QSignalSpy Row(&Tabs, &TChatChannelTabController::currentRowIdChanged);
    // A leaves row 2, so C slides from row 4 to 3 and the current row must drop by one to keep
    // naming it.
    Tabs.onChatChannelRemoved(Tabs.identifierOfRow(2));
    EXPECT_EQ(Tabs.currentRowId(), 3);
    EXPECT_EQ(Tabs.identifierOfRow(3)->displayName(), "C");
    EXPECT_EQ(Row.count(), 1);
}

TEST_F(ChatChannelTabControllerTest, ABackgroundLineFlashesAtOnceAndLeavesTheUnreadMarkAfterItsLastLine)
{
    openABC();
    ASSERT_EQ(Tabs.currentRowId(), 0) << "new tabs take no focus before the console allows it";
    addLine(5);
    EXPECT_EQ(highlight(2), gw::FLASH_NEW_ENTRY);
    EXPECT_TRUE(Tabs.tabOfRow(2)->flashTimer().isActive());
    EXPECT_EQ(Tabs.tabOfRow(2)->flashTimer().interval(), 1000);
    endFlash(2);
    EXPECT_EQ(highlight(2), gw::NEW_ENTRY);

    addLine(6);
    Storage->channelById(7)->setShownInSecondaryView(true);
    addLine(7);
    EXPECT_EQ(highlight(4), gw::NONE) << "a channel in the secondary view never highlights its tab";
    // B already had a line in the background. Neither another line nor the end of the flash may
    // replace the current mark with the unread one.
    Tabs.onMakeChannelWithRowIdCurrent(3);
    addLine(6);
    endFlash(3);
    EXPECT_EQ(highlight(3), gw::CURRENT);
}

TEST_F(ChatChannelTabControllerTest, MovesRotateTheTabsAndMakeTheTargetCurrent)
{
    openABC();
    ASSERT_NO_FATAL_FAILURE(dropFixedTabs());
    ASSERT_EQ(names(), QStringList({"A", "B", "C"}));
    Tabs.onMakeChannelWithRowIdCurrent(1);

    // A rotation, not a swap, which would give C, B, A. The moved tab becomes current although B
    // was.
    Tabs.moveTab(0, 2);
    EXPECT_EQ(names(), QStringList({"B", "C", "A"}));
    EXPECT_EQ(Tabs.currentRowId(), 2);
    EXPECT_EQ(highlight(0), gw::NONE) << "only the moved tab stays marked current";
    Tabs.moveTab(2, 0);
    EXPECT_EQ(names(), QStringList({"A", "B", "C"}));
    EXPECT_EQ(Tabs.currentRowId(), 0);
}

TEST_F(ChatChannelTabControllerTest, NextAndPreviousWrapAround)
{
    openABC();
    Tabs.onMakeChannelWithRowIdCurrent(4);
    Tabs.onMakeNextChannelCurrent();
    EXPECT_EQ(Tabs.currentRowId(), 0);
    Tabs.onMakePreviousChannelCurrent();
    EXPECT_EQ(Tabs.currentRowId(), 4);
}

TEST_F(ChatChannelTabControllerTest, ScrollButtonsLightForFlashingAndUnreadHiddenTabs)
{
    // Ten tabs; the bar's own arithmetic for content x 100, width 400, content width 960.
    for (quint16 Id = 20; Id < 28; ++Id)
        Storage->openChannelById(Id, QString::number(Id), false, {}, {}, Clock->dateTime);
    // A tab is 96 wide and counts as hidden once half of it, 48, is out of view; the cast drops
    // the fraction.
    const auto hiddenLeft = [](double ContentX) { return static_cast<uint>((ContentX + 48) / 96); };
    // The lower bound of 0 matters when all tabs fit: converting a double of -1 or less to an
    // unsigned type is undefined.
    const auto hiddenRight = [](double ContentWidth, double ContentX, double Width) {
        return static_cast<uint>(std::max(0.0, ContentWidth - ContentX - (Width - 48)) / 96);
    };
    // Left: 148 / 96 is 1.54, so 1. Right: (960 - 100 - 352) / 96 is 5.29, so 5. Row 0 and rows 5
    // to 9 are hidden.
    EXPECT_EQ(hiddenLeft(100), 1u);
    EXPECT_EQ(hiddenRight(960, 100, 400), 5u);
    Tabs.setNumberOfHiddenTabs(hiddenLeft(100), hiddenRight(960, 100, 400));
    Tabs.onMakeChannelWithRowIdCurrent(3);

    QSignalSpy Left(&Tabs, &TChatChannelTabController::leftButtonHighlightChanged);
    Storage->addLocalChatEntry(Clock->dateTime, Qt::white, QStringLiteral("hi"), QStringLiteral("Orrin"), 8, false, 1);
    // The button reads 2 while the hidden tab flashes, 3 once it is merely unread and 0 after it
    // became current: three changes, three signals.
    EXPECT_EQ(Tabs.leftButtonHighlight(), 2u);
    endFlash(0);
    EXPECT_EQ(Tabs.leftButtonHighlight(), 3u);
    Tabs.onMakeChannelWithRowIdCurrent(0);
    EXPECT_EQ(Tabs.leftButtonHighlight(), 0u);
    EXPECT_EQ(Left.count(), 3);

    // Id 27 was opened last, so its tab is row 9, hidden on the right.
    addLine(27);
    EXPECT_EQ(Tabs.rightButtonHighlight(), 2u);
}

TEST_F(ChatChannelTabControllerTest, NewTabsTakeTheFocusOnlyOnceAllowed)
{
    Tabs.setFocusNewTabs(true);
    Storage->openChannelById(5, QStringLiteral("Trade"), false, {}, {}, Clock->dateTime);
    EXPECT_EQ(Tabs.currentRowId(), 2);
    // Without a storage the rows go, and the current row must not keep pointing at one of them.
    Tabs.setChannelStorage(nullptr);
    EXPECT_EQ(Tabs.rowCount(), 0);
    EXPECT_EQ(Tabs.currentRowId(), -1);
}

} // namespace
