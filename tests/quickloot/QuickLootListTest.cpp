/*
 * Checks a storage that keeps a blacklist and a whitelist of 16-bit object type ids, together with
 * a mode that selects the active one. Adding, looking up and clearing work on the active list, so
 * the tests switch the mode to reach the other. Writing to JSON and reading back carry both lists
 * and the mode, and a signal spy counts the changes reported. The storages are local to the tests,
 * so no test depends on another.
 */
#include "quickloot/TQuickLootBlackWhitelistStorage.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>

#include <set>

using zarno::quickloot::TQuickLootBlackWhitelistStorage;

namespace {

// Copying into an ordered set makes the comparisons independent of the order in which the list
// yields its ids.
std::set<quint16> sorted(const TQuickLootBlackWhitelistStorage::TObjectTypeIds& List)
{
    return { List.begin(), List.end() };
}

// The range ends at First + Count - 1: numbersFrom(301, 300) gives 301 to 600, and a Count of 0
// gives an empty array.
QJsonArray numbersFrom(int First, int Count)
{
    QJsonArray Array;
    for (int Number = First; Number < First + Count; ++Number) {
        Array.append(Number);
    }
    return Array;
}

} // namespace

TEST(QuickLootList, TheFiveHundredthTypeIsTakenTheNextAndARepeatAreRefusedSilently)
{
    TQuickLootBlackWhitelistStorage List;
    QSignalSpy Changed(&List, &TQuickLootBlackWhitelistStorage::configurationChangedFromUserInput);
    // The loop adds 499 ids, so the next add takes the last free place. One signal per accepted
    // add makes up the 500 counted below.
    for (quint16 Id = 1; Id < 500; ++Id) {
        ASSERT_TRUE(List.add(Id));
    }
    EXPECT_TRUE(List.add(3000)) << "the 500th";
    EXPECT_EQ(Changed.count(), 500);

    EXPECT_FALSE(List.add(3001)) << "the 501st";
    EXPECT_FALSE(List.contains(3001));
    List.remove(4000);
    EXPECT_EQ(Changed.count(), 500) << "a refused add and removing an absent type tell nobody";

    // Removing an id frees its place, so 3002 is accepted where 3001 was refused. Both steps emit
    // a signal: 500, 501, 502.
    List.remove(3000);
    EXPECT_EQ(Changed.count(), 501);
    EXPECT_TRUE(List.add(3002));
    EXPECT_FALSE(List.add(3002)) << "already listed";
    EXPECT_EQ(Changed.count(), 502);
}

TEST(QuickLootList, SwitchingTheModeAnswersForTheOtherListAndKeepsBoth)
{
    TQuickLootBlackWhitelistStorage List;
    // A new storage starts in blacklist mode, so 5 goes to the blacklist without a call to
    // setListMode.
    List.add(5);
    List.setListMode(TQuickLootBlackWhitelistStorage::Whitelist);
    EXPECT_FALSE(List.contains(5));
    List.add(9);
    EXPECT_TRUE(List.contains(9));

    List.setListMode(TQuickLootBlackWhitelistStorage::Blacklist);
    EXPECT_TRUE(List.contains(5));
    EXPECT_EQ(sorted(List.whitelist()), (std::set<quint16> { 9 }));

    List.clearActiveList();
    EXPECT_TRUE(List.blacklist().empty());
    EXPECT_EQ(List.whitelist().size(), 1U);
}

TEST(QuickLootList, WritesBothListsAndReadsThemBack)
{
    TQuickLootBlackWhitelistStorage Written;
    Written.add(300);
    Written.add(7);
    Written.setListMode(TQuickLootBlackWhitelistStorage::Whitelist);
    // 65535 is the largest value of a quint16, so the top of the id range is shown to survive the
    // way through JSON numbers.
    Written.add(65535);
    const auto Object = Written.toJson();
    EXPECT_EQ(Object.value("listType").toString(), "whitelist");
    EXPECT_EQ(Object.value("blacklistTypes").toArray().size(), 2);

    TQuickLootBlackWhitelistStorage Read;
    // Read starts in blacklist mode with empty lists, so what is checked below can come only from
    // the object.
    Read.fromJson(Object);
    EXPECT_EQ(Read.listMode(), TQuickLootBlackWhitelistStorage::Whitelist);
    EXPECT_EQ(sorted(Read.blacklist()), (std::set<quint16> { 7, 300 }));
    EXPECT_EQ(sorted(Read.whitelist()), (std::set<quint16> { 65535 }));
}

TEST(QuickLootList, WritingAModeThatIsNoListThrows)
{
    TQuickLootBlackWhitelistStorage List;
    // The setter takes 2 without throwing; the failure shows only when the mode has to be written
    // as a text.
    List.setListMode(2);
    EXPECT_THROW(List.toJson(), std::runtime_error);
}

TEST(QuickLootList, ReadingSkipsWrongTypesAndCutsAtFiveHundred)
{
    struct TRow
    {
        const char* Name;
        QJsonObject Object;
        qint32 ExpectedMode;
        std::set<quint16> ExpectedBlacklist;
    };
    std::set<quint16> FirstFiveHundred;
    for (quint16 Id = 1; Id <= 500; ++Id) {
        FirstFiveHundred.insert(Id);
    }
    QJsonArray WithRepeats = numbersFrom(1, 300);
    // The array becomes 1 to 300 twice, then 301 to 600: 900 entries with 600 distinct ids. If the
    // limit counted entries instead of distinct ids, the first 500 would give just 1 to 300.
    for (const auto& Value : numbersFrom(1, 300)) {
        WithRepeats.append(Value);
    }
    for (const auto& Value : numbersFrom(301, 300)) {
        WithRepeats.append(Value);
    }
    const std::vector<TRow> Rows {
        { "600 numbers keep the first 500", { { "blacklistTypes", numbersFrom(1, 600) } }, 0, FirstFiveHundred },
        { "repeats collapse before the limit counts", { { "blacklistTypes", WithRepeats } }, 0, FirstFiveHundred },
        { "a text and a fraction-free double among numbers", { { "blacklistTypes", QJsonArray { 5, "6", 7.0 } } }, 0,
            { 5, 7 } },
        { "a number is cut to 16 bits", { { "blacklistTypes", QJsonArray { 65536 + 12 } } }, 0, { 12 } },
        { "the list is no array", { { "blacklistTypes", "5" } }, 0, {} },
        { "the capital W is no whitelist", { { "listType", "Whitelist" }, { "blacklistTypes", QJsonArray { 4 } } }, 0,
            { 4 } },
        { "the mode is no text", { { "listType", 1 } }, 0, {} },
        { "nothing saved yet", {}, 0, {} },
    };
    // Mode 0 is the blacklist, the fallback for a mode that is absent, misspelt or no text. In the
    // 16-bit row, 65536 + 12 = 65548 keeps its low 16 bits, which are 12.
    for (const auto& Row : Rows) {
        TQuickLootBlackWhitelistStorage List;
        List.fromJson(Row.Object);
        EXPECT_EQ(List.listMode(), Row.ExpectedMode) << Row.Name;
        EXPECT_EQ(sorted(List.blacklist()), Row.ExpectedBlacklist) << Row.Name;
    }
}

TEST(QuickLootList, ReadingEmptiesOnlyTheListOfTheModeRead)
{
    TQuickLootBlackWhitelistStorage List;
    List.add(1);
    List.setListMode(TQuickLootBlackWhitelistStorage::Whitelist);
    List.add(2);
    // The spy is created after the two adds, so their signals are not in the count.
    QSignalSpy Changed(&List, &TQuickLootBlackWhitelistStorage::configurationChangedFromUserInput);

    // The object has no blacklist entry, and id 1 still stays, while id 2 gives way to 3. The
    // whole read reports a single change.
    List.fromJson({ { "listType", "whitelist" }, { "whitelistTypes", QJsonArray { 3 } } });
    EXPECT_EQ(sorted(List.whitelist()), (std::set<quint16> { 3 }));
    EXPECT_EQ(sorted(List.blacklist()), (std::set<quint16> { 1 }));
    EXPECT_EQ(Changed.count(), 1);
}

TEST(QuickLootList, TheHashIsFnv1aOverTheLowByteFirst)
{
    const TQuickLootBlackWhitelistStorage::TObjectTypeIdHash Hash;
    // FNV-1a of the bytes 0x34 0x12 and of 0x00 0x00.
    EXPECT_EQ(Hash(0x1234), std::size_t(0xA7E3B7E3u));
    // Zero bytes are hashed too: each one still multiplies by the prime, so id 0 gives neither 0
    // nor the starting value.
    EXPECT_EQ(Hash(0), std::size_t(0x117697CDu));
}
