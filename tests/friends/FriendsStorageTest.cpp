/*
 * Exercises the friends storages and the friend list directly with hand-built values, without any
 * protocol message. The setters replace the whole content and announce it with one signal, while
 * the getters add rules of their own, such as default settings or the main character's place.
 * Every test builds its own objects, so the tests can run in any order.
 */
#include "friends/TFriendList.h"
#include "friends/TFriendsAccountSearchStorage.h"
#include "friends/TFriendsFriendListStorage.h"
#include "friends/TFriendsInviteStorage.h"
#include "friends/TFriendsStorage.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>
#include <vector>

namespace {

using namespace zarno::friends;

// Fills only what the list tests compare. Names go through fromLatin1, so the literals have to
// stay within Latin-1.
TFriendList::TFriendEntry friendOf(quint32 AccountId, const char* pName, EFriendGroup Group)
{
    TFriendList::TFriendEntry Entry;
    Entry.mainCharacter.accountID = AccountId;
    Entry.mainCharacter.characterName = QString::fromLatin1(pName);
    Entry.friendGroup = Group;
    return Entry;
}

TAccountCharacterListEntry characterOf(const char* pName, bool IsMain)
{
    TAccountCharacterListEntry Character;
    Character.characterName = QString::fromLatin1(pName);
    Character.isMainCharacter = IsMain;
    return Character;
}

std::shared_ptr<TFriendsStorage> makeFriendsStorage()
{
    return std::make_shared<TFriendsStorage>(std::make_shared<TFriendsFriendListStorage>(),
        std::make_shared<TFriendsAccountSearchStorage>(), std::make_shared<TFriendsInviteStorage>());
}

// A failed ASSERT leaves only this helper, not the test that called it. Callers wrap it in
// ASSERT_NO_FATAL_FAILURE so that they stop as well.
void expectFourDefaultSettings(const std::vector<TVisibilitySetting>& Settings)
{
    ASSERT_EQ(Settings.size(), 4u);
    const EFriendGroup Groups[] = { NoFriend, Contact, Friend, CloseFriend };
    for (size_t Index = 0; Index < 4; ++Index) {
        EXPECT_EQ(Settings[Index].friendGroup, Groups[Index]);
        // The combined value is false only when all three flags are, so one check covers them.
        EXPECT_FALSE(Settings[Index].showCharacterInfo || Settings[Index].showAccountInfo
            || Settings[Index].allowInspect);
    }
}

} // namespace

TEST(FriendsStorage, VisibilitySettingsFallBackToFourClosedGroupsWhileNoneAreStored)
{
    const auto pStorage = makeFriendsStorage();
    ASSERT_NO_FATAL_FAILURE(expectFourDefaultSettings(pStorage->visibilitySettings()));

    pStorage->setVisibilitySettings({ { Friend, true, true, true } });
    // One stored setting is returned alone; the defaults are not merged in for the other three
    // groups.
    ASSERT_EQ(pStorage->visibilitySettings().size(), 1u);
    EXPECT_TRUE(pStorage->visibilitySettings()[0].allowInspect);

    QSignalSpy Changed(pStorage.get(), &TFriendsStorage::visibilitySettingsChanged);
    pStorage->setVisibilitySettings({});
    // Clearing counts as a change and is signalled, although the getter then answers with
    // defaults.
    EXPECT_EQ(Changed.count(), 1);
    ASSERT_NO_FATAL_FAILURE(expectFourDefaultSettings(pStorage->visibilitySettings()));
}

TEST(FriendsStorage, SearchResultListsTheMainCharacterFirst)
{
    struct TCase
    {
        const char* name;
        std::vector<TAccountCharacterListEntry> characters;
        QStringList expectedOrder;
        bool expectedHasMain;
    };
    const std::vector<TCase> Cases {
        { "main in the middle",
            { characterOf("Wren", false), characterOf("Ansel", true), characterOf("Tamsin", false) },
            { "Ansel", "Wren", "Tamsin" }, true },
        { "no main", { characterOf("Wren", false), characterOf("Tamsin", false) }, { "Wren", "Tamsin" }, false },
        { "no characters", {}, {}, false },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.name);
        TFriendsAccountSearchStorage Storage;
        QSignalSpy Received(&Storage, &TFriendsAccountSearchStorage::receivedAccountSearchResults);
        TAccountSearchResult Result;
        Result.characters = Case.characters;
        // The test never sets hasMainCharacter, so the storage has to work it out from the
        // characters.
        Storage.setSearchResult(Result);

        QStringList Order;
        for (const auto& Character : Storage.searchResult().characters) {
            Order << Character.characterName;
        }
        // Only the main character's place is promised; the others keep theirs here.
        ASSERT_EQ(Order.size(), Case.expectedOrder.size());
        // The case without characters gives an empty list, on which first() must not be called.
        if (!Order.isEmpty()) {
            EXPECT_EQ(Order.first(), Case.expectedOrder.first());
        }
        EXPECT_EQ(Storage.searchResult().hasMainCharacter, Case.expectedHasMain);
        EXPECT_EQ(Received.count(), 1);
    }
}

TEST(FriendsStorage, DefaultSearchResultIsEmptyButNotNull)
{
    const TAccountSearchResult Result;
    // Qt tells a null string from an empty one, so a default result must hold an empty title
    // rather than a plain QString().
    EXPECT_FALSE(Result.loyaltyTitle.isNull());
    EXPECT_TRUE(Result.loyaltyTitle.isEmpty());
    EXPECT_EQ(Result.accountID, 0u);
    EXPECT_FALSE(Result.isOnline || Result.isPremium || Result.isFriendOrInvited || Result.isOnBlacklist
        || Result.showAccountInfo || Result.hasMainCharacter);
}

TEST(FriendsStorage, FriendListEditsActOnTheFirstEntryOfAnAccountOnly)
{
    // Account 7 is listed twice, at index 0 and 2, to show which entry an edit or a lookup picks.
    TFriendList List({ friendOf(7, "Ansel", Contact), friendOf(9, "Wren", Friend), friendOf(7, "Tamsin", Friend) });

    List.setFriendGroup(7, CloseFriend);
    EXPECT_EQ(List.entries()[0].friendGroup, CloseFriend);
    EXPECT_EQ(List.entries()[2].friendGroup, Friend);
    EXPECT_EQ(List.mainCharacterName(7), QStringLiteral("Ansel"));

    List.removeFriend(7);
    ASSERT_EQ(List.entries().size(), 2u);
    EXPECT_EQ(List.entries()[0].mainCharacter.characterName, QStringLiteral("Wren"));
    // With Ansel's entry gone, the lookup finds the second entry of account 7, which moved from
    // index 2 to 1.
    EXPECT_EQ(List.mainCharacterName(7), QStringLiteral("Tamsin"));

    // An account that is not listed changes nothing and has no name.
    List.removeFriend(42);
    List.setFriendGroup(42, Contact);
    EXPECT_EQ(List.entries().size(), 2u);
    EXPECT_EQ(List.entries()[0].friendGroup, Friend);
    // Checks for null, not just empty, so an unlisted account can be told from one whose name is
    // empty.
    EXPECT_TRUE(List.mainCharacterName(42).isNull());
}

TEST(FriendsStorage, ReplacingTheFriendListDropsLocalEdits)
{
    TFriendsFriendListStorage Storage;
    Storage.setFriendList(TFriendList({ friendOf(7, "Ansel", Contact) }));
    Storage.friendList().setFriendGroup(7, CloseFriend);

    QSignalSpy Changed(&Storage, &TFriendsFriendListStorage::friendListChanged);
    // Same account, but with the group it had before the edit. If the storage merged by account,
    // CloseFriend would survive.
    Storage.setFriendList(TFriendList({ friendOf(7, "Ansel", Contact) }));
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(Storage.friendList().friendGroup(7), Contact);
}
