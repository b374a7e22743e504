/*
 * Checks how the main window's position, size and state are restored from the client options and
 * written back to them. The first tests call the static rules directly with plain rectangles and
 * states, without a window. The fixture then joins real options, a real window and a placement
 * object: attachWindow applies the stored record, window changes are stored after a delay, and a
 * record changed in the options is applied to the window again. Some tests call the delayed
 * handler themselves instead of waiting for it.
 */
#include "client/TClientWindowPlacement.h"
#include "config/TClientOptions.h"
#include "support/EventLoop.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>

using zarno::client::TClientWindowPlacement;
using zarno::config::TClientWindowOptions;

namespace {

TEST(ClientWindowPlacement, StoredGeometryOutsideTheScreensMovesTo20x20)
{
    const QRect Available(0, 0, 1920, 1080);
    EXPECT_EQ(TClientWindowPlacement::placedGeometry(QRect(100, 50, 800, 600), Available), QRect(100, 50, 800, 600));
    // The window covers x from 1900 and y from 1000, so a corner of 20 by 80 pixels still overlaps
    // the 1920 by 1080 area. That is enough to leave it where it is.
    EXPECT_EQ(
        TClientWindowPlacement::placedGeometry(QRect(1900, 1000, 800, 600), Available), QRect(1900, 1000, 800, 600))
        << "partly visible stays";
    EXPECT_EQ(TClientWindowPlacement::placedGeometry(QRect(2000, 100, 800, 600), Available), QRect(20, 20, 800, 600))
        << "on an unplugged second monitor";
    // The right edge ends 100 pixels left of the area and the bottom edge 100 pixels above it, so
    // nothing overlaps. Only the position is replaced; the size of 800 by 600 is kept.
    EXPECT_EQ(TClientWindowPlacement::placedGeometry(QRect(-900, -700, 800, 600), Available), QRect(20, 20, 800, 600));
}

TEST(ClientWindowPlacement, RecordByWindowState)
{
    TClientWindowOptions Stored;
    Stored.screenName = "old";
    Stored.geometry = QRect(10, 20, 1100, 800);
    Stored.isBorderless = true;
    const QRect Now(50, 60, 1200, 900);

    // The result is optional: an empty one means that this window state must not change the stored
    // record.
    const auto Normal = TClientWindowPlacement::recordForWindowState(Stored, Qt::WindowNoState, Now, "new");
    ASSERT_TRUE(Normal);
    EXPECT_EQ(Normal->geometry, Now);
    EXPECT_EQ(Normal->screenName, "new");
    EXPECT_FALSE(Normal->isMaximized);
    EXPECT_TRUE(Normal->isBorderless) << "the full-screen flag is never changed here";

    const auto Maximised = TClientWindowPlacement::recordForWindowState(Stored, Qt::WindowMaximized, Now, "new");
    ASSERT_TRUE(Maximised);
    EXPECT_TRUE(Maximised->isMaximized);
    EXPECT_EQ(Maximised->geometry, Stored.geometry) << "the normal geometry survives maximising";

    EXPECT_FALSE(TClientWindowPlacement::recordForWindowState(Stored, Qt::WindowMinimized, Now, "new"));
    EXPECT_FALSE(TClientWindowPlacement::recordForWindowState(Stored, Qt::WindowFullScreen, Now, "new"));
    // An empty screen name does not overwrite the stored one, so the last known screen is kept.
    EXPECT_EQ(
        TClientWindowPlacement::recordForWindowState(Stored, Qt::WindowNoState, Now, QString())->screenName, "old");
}

class ClientWindowPlacementWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Window.setMinimumSize(QSize(200, 150));
        m_Window.setGeometry(QRect(40, 30, 300, 200));
        m_Window.show();
    }

    // The member order matters: the placement is built from the options, and being declared last
    // it is destroyed before the window it was attached to.
    std::shared_ptr<zarno::config::TClientOptions> m_pOptions = std::make_shared<zarno::config::TClientOptions>();
    QQuickWindow m_Window;
    TClientWindowPlacement m_Placement { m_pOptions };
};

TEST_F(ClientWindowPlacementWindowTest, FirstStartKeepsTheDocumentsSizeAndScreen)
{
    QScreen* pScreen = m_Window.screen();
    m_Placement.attachWindow(&m_Window);
    // The options hold no stored record yet, so attaching must leave the geometry set in SetUp
    // alone.
    EXPECT_EQ(m_Window.geometry(), QRect(40, 30, 300, 200));
    EXPECT_EQ(m_Window.screen(), pScreen);
    EXPECT_EQ(m_Window.windowState(), Qt::WindowNoState);
}

TEST_F(ClientWindowPlacementWindowTest, StoredGeometryFromAnUnpluggedScreenOpensAt20x20)
{
    TClientWindowOptions Record;
    Record.screenName = "unplugged";
    // Moving the rectangle 5000 pixels to the right puts its left edge beyond any desktop up to
    // 5000 pixels wide. The following setSize keeps that corner and replaces the size, which must
    // survive the move to 20, 20.
    Record.geometry = m_Window.screen()->availableVirtualGeometry().translated(5000, 0).adjusted(0, 0, -10, -10);
    Record.geometry.setSize(QSize(320, 240));
    m_pOptions->setClientWindowOptions(Record);
    m_Placement.attachWindow(&m_Window);
    EXPECT_EQ(m_Window.geometry(), QRect(20, 20, 320, 240));
}

TEST_F(ClientWindowPlacementWindowTest, BurstOfMovesIsStoredOnceAfterTheLastMove)
{
    m_Placement.attachWindow(&m_Window);
    QElapsedTimer Clock;
    // Stores and moves are stamped by the same clock, so their times can be compared below.
    Clock.start();
    std::vector<qint64> Stores;
    QObject::connect(m_pOptions.get(), &zarno::config::TClientOptions::clientWindowOptionsChanged,
        [&] { Stores.push_back(Clock.elapsed()); });
    std::vector<qint64> Moves;
    for (int Step = 0; Step < 30; ++Step) {
        m_Window.setPosition(60 + Step, 70 + Step);
        // Five milliseconds of events between moves is far less than the reaction delay, so at
        // normal speed the delay never runs out during the drag.
        testsupport::processEventsFor(5);
        Moves.push_back(Clock.elapsed());
    }
    EXPECT_TRUE(testsupport::waitUntil([&] { return !Stores.empty(); }));
    // Waits well past the delay again, so that a surplus store after the first would be counted.
    testsupport::processEventsFor(200);

    // A store only ever follows a quiet spell of 50 ms; a busy machine may pause the drag long enough for an
    // extra one, but a drag at normal speed is written once.
    int QuietSpells = 1;
    for (size_t Index = 1; Index < Moves.size(); ++Index) {
        // The count starts at 1 for the quiet time after the last move, and a gap as long as the
        // delay allows one more store. Moves at 0, 5 and 70 ms have gaps of 5 and 65 ms, so up to
        // two stores are accepted.
        QuietSpells += Moves[Index] - Moves[Index - 1] >= TClientWindowPlacement::ChangeReactionDelayMs ? 1 : 0;
    }
    EXPECT_GE(Stores.size(), 1u);
    EXPECT_LE(Stores.size(), size_t(QuietSpells));
    EXPECT_GE(Stores.back(), Moves.back());
    // The last step is 29, so the final position is 60 + 29 = 89 and 70 + 29 = 99.
    EXPECT_EQ(m_pOptions->getClientWindowOptions().geometry, QRect(89, 99, 300, 200));
    EXPECT_EQ(m_Window.geometry(), QRect(89, 99, 300, 200)) << "storing does not re-apply the record";
}

TEST_F(ClientWindowPlacementWindowTest, MaximisingStoresOnlyTheFlagAndRestoringReturnsToTheGeometry)
{
    m_Placement.attachWindow(&m_Window);
    m_Window.setGeometry(QRect(50, 50, 310, 210));
    // Calling the handler directly stores the normal geometry now. It has to be in the record
    // before maximising, because the maximised state changes only the flag.
    m_Placement.onDelayedCliendWindowChanged();
    m_Window.showMaximized();
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_Window.windowState() == Qt::WindowMaximized; }));
    m_Placement.onDelayedCliendWindowChanged();
    EXPECT_TRUE(m_pOptions->getClientWindowOptions().isMaximized);
    EXPECT_EQ(m_pOptions->getClientWindowOptions().geometry, QRect(50, 50, 310, 210));

    // A changed record is applied at once: the window returns to the normal geometry.
    TClientWindowOptions Restored = m_pOptions->getClientWindowOptions();
    Restored.isMaximized = false;
    m_pOptions->setClientWindowOptions(Restored);
    // No events are processed after the options change, so the state must already have been set
    // inside that call.
    EXPECT_EQ(m_Window.windowState(), Qt::WindowNoState);
    EXPECT_EQ(m_Window.geometry(), QRect(50, 50, 310, 210));
}

TEST_F(ClientWindowPlacementWindowTest, MinimisedAndFullScreenStoreNothing)
{
    m_Placement.attachWindow(&m_Window);
    // The spy starts after attaching, so only what the state changes cause is counted.
    QSignalSpy Changed(m_pOptions.get(), &zarno::config::TClientOptions::clientWindowOptionsChanged);
    for (Qt::WindowState State : { Qt::WindowMinimized, Qt::WindowFullScreen }) {
        m_Window.setWindowState(State);
        // This outlasts the reaction delay, so a store by the timer would be noticed as well as
        // one by the direct call that follows.
        testsupport::processEventsFor(100);
        m_Placement.onDelayedCliendWindowChanged();
    }
    EXPECT_EQ(Changed.count(), 0);
}

} // namespace
