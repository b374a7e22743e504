/*
 * Checks the list model that shows one chat channel: its rows mirror the lines the channel holds,
 * newest at row 0, and its roles give a line's rich text, selected range and size hint. The tests
 * build a channel with makeChannel(), hand it to the fixture's View with setChannel() and read the
 * model back as a list would. Lines added later reach the model as row removals and insertions.
 * Selections are character positions in a line's plain text.
 */
#include "gameactions/chat/TChannelIDChatChannelIdentifier.h"
#include "chat/channels/TChatChannel.h"
#include "chat/channels/TChatEntry.h"
#include "gamewindow/chat/TChatChannelController.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTextDocument>

#include <memory>

namespace {

using zarno::chat::TChatChannel;
using zarno::chat::TChatEntry;
using zarno::gamewindow::TChatChannelController;

// Minute and second have one digit, so the expected 14:05:09 also shows that the prefix pads with
// zeros.
const QDateTime ChatLineTime(QDate(2026, 12, 13), QTime(14, 5, 9));

// Resolves tags and entities as a text display would; selection positions in these tests count
// characters of this plain text.
QString chatPlainText(const QString& Rich)
{
    QTextDocument Document;
    Document.setHtml(Rich);
    return Document.toPlainText();
}

class ChatChannelControllerTest : public ::testing::Test
{
protected:
    std::shared_ptr<TChatChannel> makeChannel(int Backlog, int Lines)
    {
        auto pChannel = std::make_shared<TChatChannel>(
            Backlog, std::make_shared<zarno::chat::TChannelIDChatChannelIdentifier>(5, QStringLiteral("Trade")));
        for (int Line = 0; Line < Lines; ++Line)
            pChannel->addEntry(TChatEntry::plain(ChatLineTime, Qt::white, QStringLiteral("line %1").arg(Line)));
        return pChannel;
    }
    std::vector<quint32> rowTexts() const
    {
        std::vector<quint32> Numbers;
        for (int Row = 0; Row < View.rowCount(); ++Row) {
            const auto Text = chatPlainText(View.data(View.index(Row), TChatChannelController::ChatTextRole).toString());
            Numbers.push_back(Text.section(' ', 1).toUInt());
        }
        return Numbers;
    }
    QString plainOfRow(int Row) const
    {
        return chatPlainText(View.data(View.index(Row), TChatChannelController::ChatTextRole).toString());
    }
    std::pair<int, int> selectionOf(int Row) const
    {
        return {View.data(View.index(Row), TChatChannelController::SelectionStartIndexRole).toInt(),
            View.data(View.index(Row), TChatChannelController::SelectionEndIndexRole).toInt()};
    }

    TChatChannelController View{nullptr, nullptr, 0};
    // Has to follow View, whose address it takes; a broken model contract then aborts the run.
    QAbstractItemModelTester Tester{&View, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(ChatChannelControllerTest, RowsFollowTheChannelsRangeNewestFirst)
{
    const auto pChannel = makeChannel(5, 8);
    ASSERT_EQ(pChannel->firstId(), 3u);
    QSignalSpy Scroll(&View, &TChatChannelController::scrollViewToEnd);
    View.setChannel(pChannel);
    EXPECT_EQ(rowTexts(), (std::vector<quint32>{7, 6, 5, 4, 3}));
    EXPECT_EQ(Scroll.count(), 1);

    QSignalSpy Removed(&View, &QAbstractItemModel::rowsRemoved);
    QSignalSpy Inserted(&View, &QAbstractItemModel::rowsInserted);
    pChannel->addEntry(TChatEntry::plain(ChatLineTime, Qt::white, QStringLiteral("line 8")));
    EXPECT_EQ(rowTexts(), (std::vector<quint32>{8, 7, 6, 5, 4}));
    ASSERT_EQ(Removed.count(), 1);
    EXPECT_EQ(Removed.at(0).at(1).toInt(), 4);
    ASSERT_EQ(Inserted.count(), 1);
    EXPECT_EQ(Inserted.at(0).at(1).toInt(), 0);

    pChannel->clear();
    EXPECT_EQ(View.rowCount(), 0);
    View.setChannel(nullptr);
    EXPECT_EQ(View.channelName(), QString());
    EXPECT_TRUE(View.writesToLocalChat());
}

TEST_F(ChatChannelControllerTest, LinesCarryTheirPrefixLinksAndLiteralServerText)
{
    auto pChannel = makeChannel(10, 0);
    pChannel->addEntry(TChatEntry::talk(ChatLineTime, Qt::white, QStringLiteral("Bob"), 120, true,
        QStringLiteral("hello"), 3));
    pChannel->addEntry(TChatEntry::withSpeaker(ChatLineTime, Qt::white, QStringLiteral("Mira"),
        QStringLiteral("Say {hi} {bye}")));
    pChannel->addEntry(TChatEntry::plain(ChatLineTime, Qt::white, QStringLiteral("<b>x</b> &amp;")));
    // All flags on adds the time and the speaker's level; all off removes both, while the traded
    // mark stays.
    View.onEntryFormatChanged(true, true, true);
    View.setChannel(pChannel);

    EXPECT_EQ(plainOfRow(2), QStringLiteral("14:05:09 Bob (Traded) [120]: hello"));
    const QString Npc = View.data(View.index(1), TChatChannelController::ChatTextRole).toString();
    // The two neighbouring keywords share one link whose target holds both words.
    EXPECT_EQ(Npc.count(QStringLiteral("<a href")), 1);
    EXPECT_TRUE(Npc.contains(QStringLiteral("href=\"hi bye\""))) << Npc.toStdString();
    // Put into the rich text unescaped, this server line would come back as "x &".
    EXPECT_EQ(plainOfRow(0), QStringLiteral("14:05:09 <b>x</b> &amp;"));

    View.onEntryFormatChanged(false, false, false);
    EXPECT_EQ(plainOfRow(2), QStringLiteral("Bob (Traded): hello"));
}

TEST_F(ChatChannelControllerTest, DraggingSelectsAcrossLinesAndBack)
{
    const auto pChannel = makeChannel(10, 6);
    View.setChannel(pChannel);
    const int Length = plainOfRow(4).length();
    View.startNewSelection(5, 3);
    View.updateSelection(3, 2);
    EXPECT_EQ(selectionOf(5), std::make_pair(3, plainOfRow(5).length()));
    EXPECT_EQ(selectionOf(4), std::make_pair(0, Length));
    EXPECT_EQ(selectionOf(3), std::make_pair(0, 2));
    EXPECT_EQ(View.selectedText(), QStringLiteral("e 0\nline 1\nli"));

    // Pulling back frees row 3 again and shrinks row 4 from the whole line to its first character.
    View.updateSelection(4, 1);
    EXPECT_EQ(selectionOf(3), std::make_pair(0, 0));
    EXPECT_EQ(selectionOf(4), std::make_pair(0, 1));
    EXPECT_FALSE(View.isSelectionEmpty());

    View.startNewSelection(0, 2);
    EXPECT_TRUE(View.isSelectionEmpty());
    EXPECT_EQ(selectionOf(5), std::make_pair(0, 0));
    View.selectAll();
    // The whole text has one character more at its end than the selection of all lines.
    EXPECT_EQ(View.selectedText(), View.wholeText().chopped(1));
}

// New lines push a selection down with its lines: it still copies its words, and the next selection clears it.
TEST_F(ChatChannelControllerTest, ASelectionStaysWithItsLinesAsNewLinesArrive)
{
    // Nine lines in the end fit the backlog of 10, so no selected line drops out.
    const auto pChannel = makeChannel(10, 6);
    View.setChannel(pChannel);
    View.startNewSelection(4, 2);
    View.updateSelection(3, 4);
    const QString Selected = View.selectedText();
    for (int Line = 6; Line < 9; ++Line)
        pChannel->addEntry(TChatEntry::plain(ChatLineTime, Qt::white, QStringLiteral("line %1").arg(Line)));

    // Three lines entered at row 0, which moves the ranges from rows 4 and 3 to rows 7 and 6.
    EXPECT_EQ(selectionOf(7).first, 2);
    EXPECT_EQ(selectionOf(6), std::make_pair(0, 4));
    EXPECT_EQ(View.selectedText(), Selected);
    // The old ranges must be cleared where they are now, not at the rows where they were set;
    // hence the loop over every row.
    View.startNewSelection(1, 0);
    View.updateSelection(1, 3);
    for (int Row = 0; Row < View.rowCount(); ++Row)
        EXPECT_EQ(selectionOf(Row), Row == 1 ? std::make_pair(0, 3) : std::make_pair(0, 0)) << "row " << Row;
    EXPECT_EQ(View.selectedText(), QStringLiteral("lin"));
}

TEST_F(ChatChannelControllerTest, SizeHintsAreCachedUntilTheWidthChanges)
{
    View.setChannel(makeChannel(10, 3));
    View.setChatWidth(300);
    const auto Hint = View.data(View.index(0), Qt::SizeHintRole).toSize();
    EXPECT_GT(Hint.height(), 0);
    QSignalSpy Changed(&View, &QAbstractItemModel::dataChanged);
    // Setting the same width again must announce nothing, while a new one announces the size hint
    // role alone.
    View.setChatWidth(300);
    EXPECT_EQ(Changed.count(), 0);
    View.setChatWidth(301);
    ASSERT_EQ(Changed.count(), 1);
    EXPECT_EQ(Changed.at(0).at(2).value<QVector<int>>(), QVector<int>({Qt::SizeHintRole}));
}

TEST_F(ChatChannelControllerTest, ButtonsFollowTheChannelsKindAndState)
{
    const auto pChannel = makeChannel(10, 0);
    View.setChannel(pChannel);
    EXPECT_TRUE(View.canBeClosed());
    EXPECT_FALSE(View.writesToLocalChat());
    QSignalSpy Close(&View, &TChatChannelController::requestCloseChannel);
    View.closeChannel();
    EXPECT_EQ(Close.count(), 1);
    // The same channel is still set, but once closed it no longer takes the input, which goes to
    // the local chat.
    pChannel->setClosed(true);
    EXPECT_TRUE(View.writesToLocalChat());
    View.onChannelClicked(0, Qt::RightButton, 0);
}

} // namespace
