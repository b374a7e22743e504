/*
 * Checks which menu entries a provider offers for a chat channel, for a secondary area without a
 * channel, and for a single chat line. Most tests compare the whole list of action types, so the
 * order of the entries matters as much as their presence. The provider shares the channel storage
 * and the options with the fixture, and a change to either shows in the next menu requested. Where
 * a type says too little, the action is cast to its concrete class and the data it carries is
 * checked.
 */
#include "chat/channels/TChatChannel.h"
#include "chat/channels/TChatChannelStorage.h"
#include "chat/channels/TChatEntry.h"
#include "chat/TChatGameActionProvider.h"
#include "chat/channels/TClientChatEntryFactory.h"
#include "config/TClientOptions.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/chat/TGameActionChatChannel.h"
#include "gameactions/actions/chat/TGameActionVisibleChatChannel.h"
#include "gameactions/actions/player/TGameActionReportStatement.h"
#include "chat/TGenericChatGameActionProvider.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using zarno::chat::TChatEntry;
using zarno::chat::TChatGameActionProvider;

// Reduces a menu to its type numbers in menu order. The action pointers are followed unchecked, so
// a menu must not contain null.
std::vector<int> chatActionTypes(const std::vector<std::shared_ptr<zarno::input::IGameAction>>& Actions)
{
    std::vector<int> Types;
    for (const auto& pAction : Actions)
        Types.push_back(pAction->type());
    return Types;
}

class ChatGameActionProviderTest : public ::testing::Test
{
protected:
    ChatGameActionProviderTest()
    {
        // Storage and Options have to exist before Provider is made. The generic provider inside
        // it gets the same storage, so both see the same channels.
        Storage = std::make_shared<zarno::chat::TChatChannelStorage>(
            20, std::make_shared<zarno::chat::TClientChatEntryFactory>(Clock));
        Options = std::make_shared<zarno::config::TClientOptions>();
        Provider = std::make_unique<TChatGameActionProvider>(Storage,
            std::make_shared<zarno::input::TGenericChatGameActionProvider>(Storage, nullptr), Options);
    }

    // Opens the channel and asks for its menu in one step. The test below calls it twice with id
    // 20005, so opening an id that is already held has to give back a usable channel.
    std::vector<int> forChannel(quint16 Id, const QString& Name, bool Own)
    {
        return chatActionTypes(Provider->gameActionsForChatChannel(
            Storage->openChannelById(Id, Name, Own, {}, {}, Clock->dateTime)->identifier()));
    }

    std::shared_ptr<testsupport::TManualClock> Clock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<zarno::chat::TChatChannelStorage> Storage;
    std::shared_ptr<zarno::config::TClientOptions> Options;
    std::unique_ptr<TChatGameActionProvider> Provider;
};

TEST_F(ChatGameActionProviderTest, ChannelMenusOfferWhatEachKindOfChannelAllows)
{
    const auto local = chatActionTypes(Provider->gameActionsForChatChannel(Storage->localChatChannel()->identifier()));
    EXPECT_EQ(local,
        (std::vector<int> { zarno::input::GAMEACTION_ContextMenu, zarno::input::GAMEACTION_ClearChatChannel,
            zarno::input::GAMEACTION_SaveChatChannel, zarno::input::GAMEACTION_ShowAsSecondaryChat,
            zarno::input::GAMEACTION_MuteChatChannel }))
        << "no close, no server-message entry";
    const auto serverLog
        = chatActionTypes(Provider->gameActionsForChatChannel(Storage->serverLogChannel()->identifier()));
    EXPECT_EQ(serverLog,
        (std::vector<int> { zarno::input::GAMEACTION_ContextMenu, zarno::input::GAMEACTION_ClearChatChannel,
            zarno::input::GAMEACTION_SaveChatChannel, zarno::input::GAMEACTION_ShowAsSecondaryChat }))
        << "no close, no mute";

    // With the option off the menu offers to show these messages: the entry names the change it
    // would make, not the present state.
    Options->setBoolOption(zarno::config::EClientOption::consoleShowJoinLeaveMessages, false);
    // Being the player's own channel brings invite and exclude. The guild message and join/leave
    // entries do not come from ownership, since channel 44 in the next test is also owned and has
    // neither.
    EXPECT_EQ(forChannel(10005, QStringLiteral("Lantern Guild"), true),
        (std::vector<int> { zarno::input::GAMEACTION_ContextMenu, zarno::input::GAMEACTION_ClearChatChannel,
            zarno::input::GAMEACTION_SaveChatChannel, zarno::input::GAMEACTION_CloseChatChannel,
            zarno::input::GAMEACTION_ShowServerMessages, zarno::input::GAMEACTION_InviteToVisibleChatChannel,
            zarno::input::GAMEACTION_ExcludeFromVisibleChatChannel, zarno::input::GAMEACTION_GetGuildMessage,
            zarno::input::GAMEACTION_ShowJoinLeaveMessages, zarno::input::GAMEACTION_ShowAsSecondaryChat,
            zarno::input::GAMEACTION_MuteChatChannel }));
    // Not owned, so invite and exclude are missing, and there is no guild message, while the
    // join/leave entry remains.
    EXPECT_EQ(forChannel(20005, QStringLiteral("Party"), false),
        (std::vector<int> { zarno::input::GAMEACTION_ContextMenu, zarno::input::GAMEACTION_ClearChatChannel,
            zarno::input::GAMEACTION_SaveChatChannel, zarno::input::GAMEACTION_CloseChatChannel,
            zarno::input::GAMEACTION_ShowServerMessages, zarno::input::GAMEACTION_ShowJoinLeaveMessages,
            zarno::input::GAMEACTION_ShowAsSecondaryChat, zarno::input::GAMEACTION_MuteChatChannel }));
    Options->setBoolOption(zarno::config::EClientOption::consoleShowJoinLeaveMessages, true);
    // Same channel as before with only the option changed: the entry flips from show to hide and
    // keeps its place in the menu.
    EXPECT_EQ(forChannel(20005, QStringLiteral("Party"), false),
        (std::vector<int> { zarno::input::GAMEACTION_ContextMenu, zarno::input::GAMEACTION_ClearChatChannel,
            zarno::input::GAMEACTION_SaveChatChannel, zarno::input::GAMEACTION_CloseChatChannel,
            zarno::input::GAMEACTION_ShowServerMessages, zarno::input::GAMEACTION_HideJoinLeaveMessages,
            zarno::input::GAMEACTION_ShowAsSecondaryChat, zarno::input::GAMEACTION_MuteChatChannel }));
}

TEST_F(ChatGameActionProviderTest, AChannelInTheSecondaryViewIsSavedAndModeratedFromThatView)
{
    const auto pChannel = Storage->openChannelById(44, QStringLiteral("Orrin's"), true, {}, {}, Clock->dateTime);
    // The three flags are set before the menu is requested, because it reflects the state at that
    // moment. Each one turns its entry into the opposite: hide server messages, hide as secondary
    // chat, unmute.
    pChannel->setShownInSecondaryView(true);
    pChannel->setMuted(true);
    pChannel->setSubscribedToServerLog(true);
    const auto Actions = Provider->gameActionsForChatChannel(pChannel->identifier());
    EXPECT_EQ(chatActionTypes(Actions),
        (std::vector<int> { zarno::input::GAMEACTION_ContextMenu, zarno::input::GAMEACTION_ClearChatChannel,
            zarno::input::GAMEACTION_SaveChatChannel, zarno::input::GAMEACTION_CloseChatChannel,
            zarno::input::GAMEACTION_HideServerMessages, zarno::input::GAMEACTION_InviteToVisibleChatChannel,
            zarno::input::GAMEACTION_ExcludeFromVisibleChatChannel, zarno::input::GAMEACTION_HideAsSecondaryChat,
            zarno::input::GAMEACTION_UnmuteChatChannel }));
    // Positions 2, 5 and 6 in the list above are save, invite and exclude. These carry a flag for
    // the view they act on, and 1 is what a channel shown in the secondary view has to yield.
    for (const size_t Index : {size_t(2), size_t(5), size_t(6)}) {
        const auto pVisible = std::dynamic_pointer_cast<zarno::input::TGameActionVisibleChatChannel>(Actions[Index]);
        // The cast gives null if the provider put another class in this place, so the test stops
        // before the pointer is used.
        ASSERT_TRUE(pVisible);
        EXPECT_EQ(pVisible->flag(), 1) << Index;
    }
}

TEST_F(ChatGameActionProviderTest, TheEmptySecondaryAreaListsEveryChannelUpperCaseFirst)
{
    // Two names that differ only in letter case, so that the order between them shows how the sort
    // treats capitals.
    Storage->openChannelById(5, QStringLiteral("bazaar"), false, {}, {}, Clock->dateTime);
    Storage->openChannelById(6, QStringLiteral("Bazaar"), false, {}, {}, Clock->dateTime);
    // Null stands for an area without a channel. The menu then has its heading and one entry per
    // held channel: local chat, server log and the two just opened make four.
    const auto Actions = Provider->gameActionsForChatChannel(nullptr);
    // Has to pass before going on, as the static cast below relies on each entry after the first
    // being a channel action.
    ASSERT_EQ(chatActionTypes(Actions),
        (std::vector<int> { zarno::input::GAMEACTION_ContextMenu, zarno::input::GAMEACTION_SelectAsSecondaryChat,
            zarno::input::GAMEACTION_SelectAsSecondaryChat, zarno::input::GAMEACTION_SelectAsSecondaryChat,
            zarno::input::GAMEACTION_SelectAsSecondaryChat }));
    QStringList Names;
    // Starts at 1 because entry 0 is the heading and carries no channel.
    for (size_t Index = 1; Index < Actions.size(); ++Index) {
        Names << std::static_pointer_cast<zarno::input::TGameActionChatChannel>(Actions[Index])
                     ->channel()
                     ->displayName();
    }
    QStringList Sorted = Names;
    // QString compares by character code and not by locale: B is 66 and b is 98, so Bazaar comes
    // before bazaar. A locale-aware sort in the provider could break this.
    std::sort(Sorted.begin(), Sorted.end());
    EXPECT_EQ(Names, Sorted);
    EXPECT_LT(Names.indexOf("Bazaar"), Names.indexOf("bazaar"));
}

TEST_F(ChatGameActionProviderTest, LineMenusDependOnTheKindOfLineAndItsSpeaker)
{
    const QDateTime Time = Clock->dateTime;
    // The speaker has the same name as the player passed in below, which makes this the player's
    // own line. The last argument is the statement id that a report has to carry.
    const auto own = TChatEntry::talk(Time, Qt::white, QStringLiteral("Orrin"), 20, false, QStringLiteral("hi"), 7);
    // Another speaker, and the flag before the text is true; this line ends its menu with the
    // recently traded entry.
    const auto traded = TChatEntry::talk(Time, Qt::white, QStringLiteral("Bob"), 20, true, QStringLiteral("hi"), 8);
    // A loot line has no speaker, so its menu cannot offer to copy a name.
    const auto loot = TChatEntry::loot(Time, Qt::white, QStringLiteral("Loot of a rat: nothing"));
    // Has a speaker but no statement id. Its menu offers a typo report in place of a statement
    // report.
    const auto npc = TChatEntry::withSpeaker(Time, Qt::white, QStringLiteral("Mira"), QStringLiteral("Hello"));

    const auto ownTypes = chatActionTypes(
        Provider->gameActionsForChatEntry("<p>hi</p>", own, QString(), QStringLiteral("Orrin"), 0));
    // On the player's own line the name can be copied, but nothing is offered for reporting it.
    EXPECT_EQ(ownTypes,
        (std::vector<int> { zarno::input::GAMEACTION_ContextMenu, zarno::input::GAMEACTION_SelectAllInChatChannel,
            zarno::input::GAMEACTION_CopyChatEntryToClipboard, zarno::input::GAMEACTION_CopyCreatureNameToClipboard }));
    // The non-empty third argument is the selected text, and it brings the additional entry looked
    // for below.
    const auto Traded
        = Provider->gameActionsForChatEntry("<p>hi</p>", traded, QStringLiteral("h"), QStringLiteral("Orrin"), 1);
    // Only the two ends, the selection entry and the report are fixed for this longer menu, so
    // entries between them may change without failing the test.
    EXPECT_EQ(Traded.front()->type(), zarno::input::GAMEACTION_ContextMenu);
    EXPECT_EQ(Traded.back()->type(), zarno::input::GAMEACTION_RecentlyTraded);
    const auto TradedTypes = chatActionTypes(Traded);
    EXPECT_NE(std::find(TradedTypes.begin(), TradedTypes.end(), 141), TradedTypes.end()) << "the selection";
    // The report stands directly before the recently traded entry, hence the place counted from
    // the end.
    const auto pReport = std::dynamic_pointer_cast<zarno::input::TGameActionReportStatement>(Traded[Traded.size() - 2]);
    ASSERT_TRUE(pReport);
    // Ties the report to the clicked line: 8 is the id given to traded, while own has 7.
    EXPECT_EQ(pReport->statementId(), 8u);
    EXPECT_EQ(chatActionTypes(Provider->gameActionsForChatEntry("x", loot, QString(), "Orrin", 0)),
        (std::vector<int> { zarno::input::GAMEACTION_ContextMenu, zarno::input::GAMEACTION_SelectAllInChatChannel,
            zarno::input::GAMEACTION_CopyChatEntryToClipboard }));
    EXPECT_EQ(chatActionTypes(Provider->gameActionsForChatEntry("x", npc, QString(), "Orrin", 0)),
        (std::vector<int> { zarno::input::GAMEACTION_ContextMenu, zarno::input::GAMEACTION_SelectAllInChatChannel,
            zarno::input::GAMEACTION_CopyChatEntryToClipboard, zarno::input::GAMEACTION_CopyCreatureNameToClipboard,
            zarno::input::GAMEACTION_ReportTypo }));
}

} // namespace
