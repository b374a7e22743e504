/*
 * Checks who gets through the name filter of TWhiteBlacklist and how its two lists are kept and
 * stored. The filter tests use a table: each row sets up a new list, asks one of the three filter
 * methods and compares both the answer and the signal for a dropped message. The list tests work
 * on a fixture whose list shares a TClientOptions object with the test, so what was saved can be
 * read back there. Permanent names are written to the options, temporary ones live in the list
 * alone, and loading writes nothing back.
 */
#include "chat/TWhiteBlacklist.h"
#include "config/TClientOptions.h"
#include "creatures/TVipData.h"
#include "creatures/TVipStorage.h"
#include "support/TIdleGameSession.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace zarno::chat;

// A session whose VIP list is the given storage.
class TVipListSession : public testsupport::TIdleGameSession
{
public:
    // The filter reaches the VIPs through the session, so giving out this storage is all a test
    // needs to make a name a VIP.
    std::shared_ptr<zarno::creatures::TVipStorage> getVipStorage() const override { return pVips; }
    std::shared_ptr<zarno::creatures::TVipStorage> pVips = std::make_shared<zarno::creatures::TVipStorage>();
};

// Keeps the order of the entries, since the tests compare the sorting as well as the names.
std::vector<QString> listNames(const std::vector<TWhiteBlacklistEntry>& Entries)
{
    std::vector<QString> Names;
    for (const auto& Entry : Entries) {
        Names.push_back(Entry.name);
    }
    return Names;
}

class WhiteBlacklistTest : public ::testing::Test
{
protected:
    // Comes before List, which is built with it. The tests watch and read this same object.
    std::shared_ptr<zarno::config::TClientOptions> Options = std::make_shared<zarno::config::TClientOptions>();
    TWhiteBlacklist List { Options };
};

TEST_F(WhiteBlacklistTest, FiltersFollowTheListsAndSwitches)
{
    const QString Ignored = QStringLiteral("Garm Holloway");
    const QString Friend = QStringLiteral("Maren Vost");
    const QString Vip = QStringLiteral("Tessaly Rook");
    auto pSession = std::make_shared<TVipListSession>();
    zarno::creatures::TVipData VipEntry;
    VipEntry.CharacterID = 12;
    VipEntry.Name = Vip;
    // One VIP, who is also put on the black list below, so the VIP rule alone decides whether the
    // name passes.
    pSession->pVips->setVipData(VipEntry);

    // Selects which of the three filter methods a row calls.
    enum EFilter { Name, Yell, Private };
    struct TCase
    {
        const char* name;
        std::function<void(TWhiteBlacklist&)> setUp;
        EFilter filter;
        QString speaker;
        bool dropped;
    };
    // Rows with this run on a new list's own settings: both lists are in force, and yells and
    // private messages are heard.
    const auto none = [](TWhiteBlacklist&) {};
    // The black list switch is the main one: with it off, even ignored yells pass. With it on, a
    // white-listed name passes although it is also black-listed. A black-listed VIP passes when
    // VIPs are allowed and a session is set; the last three rows leave out one condition at a
    // time.
    const TCase Cases[] = {
        { "a black-listed name in another case", none, Name, QStringLiteral("gARM hOLLOWAY"), true },
        { "a name that begins with a black-listed one", none, Name, QStringLiteral("Garm Holloway Jr"), false },
        { "an unlisted name", none, Name, QStringLiteral("Jorrit"), false },
        { "black list off", [](auto& L) { L.setBlacklistActive(false); }, Name, Ignored, false },
        { "black list off, even yells",
            [](auto& L) {
                L.setBlacklistActive(false);
                L.setIgnoreYelling(true);
            },
            Yell, QStringLiteral("Jorrit"), false },
        { "yells ignored", [](auto& L) { L.setIgnoreYelling(true); }, Yell, QStringLiteral("Jorrit"), true },
        { "yells ignored, but a friend's", [](auto& L) { L.setIgnoreYelling(true); }, Yell, Friend, false },
        { "yells heard", none, Yell, QStringLiteral("Jorrit"), false },
        { "private ignored, friend passes", [](auto& L) { L.setIgnorePrivateMessages(true); }, Private, Friend, false },
        { "private ignored, others dropped", [](auto& L) { L.setIgnorePrivateMessages(true); }, Private,
            QStringLiteral("Jorrit"), true },
        { "on both lists", [&](auto& L) { L.addWhitelistEntry(Ignored, false); }, Name, Ignored, false },
        { "on both lists, white list off",
            [&](auto& L) {
                L.addWhitelistEntry(Ignored, false);
                L.setWhitelistActive(false);
            },
            Name, Ignored, true },
        { "a black-listed VIP while VIPs are allowed",
            [&](auto& L) {
                L.setAllowVips(true);
                L.setGameSession(pSession);
            },
            Name, Vip.toUpper(), false },
        { "a black-listed VIP without a session", [](auto& L) { L.setAllowVips(true); }, Name, Vip, true },
        { "a black-listed VIP while VIPs are not allowed", [&](auto& L) { L.setGameSession(pSession); }, Name, Vip,
            true },
    };
    for (const auto& Case : Cases) {
        // A new list for each row, because a switch set by one row would change the next. It has
        // no options to save to, and its entries are temporary.
        TWhiteBlacklist Fresh(nullptr);
        Fresh.addBlacklistEntry(Ignored, false);
        Fresh.addBlacklistEntry(Vip, false);
        Fresh.addWhitelistEntry(Friend, false);
        Case.setUp(Fresh);
        // Attached after the set-up, so it counts what the one filter call below emits.
        QSignalSpy Filtered(&Fresh, &TWhiteBlacklist::messageFiltered);
        const bool Dropped = Case.filter == Name ? Fresh.isNameFiltered(Case.speaker)
            : Case.filter == Yell                ? Fresh.isYellFiltered(Case.speaker)
                                                 : Fresh.isPrivateMessageFiltered(Case.speaker);
        EXPECT_EQ(Dropped, Case.dropped) << Case.name;
        // Asking the filter is also what reports the message: one signal for a dropped one and
        // none for one that passes.
        EXPECT_EQ(Filtered.count(), Case.dropped ? 1 : 0) << Case.name;
    }
}

TEST_F(WhiteBlacklistTest, ExemptModes)
{
    std::vector<int> Exempt;
    // Goes through the numbers 0 to 54 and compares the whole result, so a mode that is wrongly
    // exempt fails just like one that is missing.
    for (int Mode = 0; Mode <= 54; ++Mode) {
        if (List.isModeExemptFromFiltering(static_cast<EChatmessageMode>(Mode))) {
            Exempt.push_back(Mode);
        }
    }
    EXPECT_EQ(Exempt, (std::vector<int> { 10, 11, 13, 14, 15, 36, 37, 53 }));
}

TEST_F(WhiteBlacklistTest, ListsStaySortedWithOneEntryPerName)
{
    List.addBlacklistEntry(QStringLiteral("orrin"), true);
    List.addBlacklistEntry(QStringLiteral("Brannock"), true);
    List.addBlacklistEntry(QStringLiteral("cale"), false);
    // Names are compared without regard to case, so this replaces the first entry: the new
    // spelling and the temporary flag take over.
    List.addBlacklistEntry(QStringLiteral("ORRIN"), false);
    const auto Entries = List.blacklistEntries();
    // The order ignores case too. By character codes the capital O would come before the small c,
    // and ORRIN would stand ahead of cale.
    EXPECT_EQ(listNames(Entries),
        (std::vector<QString> { QStringLiteral("Brannock"), QStringLiteral("cale"), QStringLiteral("ORRIN") }));
    EXPECT_FALSE(Entries.back().permanently);
    EXPECT_TRUE(List.isBlacklisted(QStringLiteral("Orrin")));

    List.removeBlacklistEntry(QStringLiteral("CALE"));
    // Removing a name that is not listed changes nothing.
    List.removeBlacklistEntry(QStringLiteral("nobody"));
    EXPECT_EQ(
        listNames(List.blacklistEntries()), (std::vector<QString> { QStringLiteral("Brannock"), QStringLiteral("ORRIN") }));
    EXPECT_FALSE(List.isBlacklisted(QStringLiteral("cale")));
}

TEST_F(WhiteBlacklistTest, OnlyPermanentNamesAreSavedInListOrder)
{
    QSignalSpy Changed(Options.get(), &zarno::config::TClientOptions::whiteBlacklistOptionsChanged);
    // The white list comes first, then the black list. Its last name repeats an earlier one in
    // another spelling, and the later spelling is kept.
    List.setEntries({ { QStringLiteral("Maren"), true }, { QStringLiteral("Ada"), false } },
        { { QStringLiteral("zed"), true }, { QStringLiteral("Brannock"), true }, { QStringLiteral("Cale"), false },
            { QStringLiteral("brannock"), true } });
    const auto& Saved = Options->getWhiteBlacklistOptions();
    EXPECT_EQ(Saved.blacklistedNames, (std::vector<QString> { QStringLiteral("brannock"), QStringLiteral("zed") }));
    EXPECT_EQ(Saved.whitelistedNames, (std::vector<QString> { QStringLiteral("Maren") }));
    // Both lists go to the options in a single save, so listeners hear of one change and not two.
    EXPECT_EQ(Changed.count(), 1);
    // A temporary name changes nothing stored.
    List.addWhitelistEntry(QStringLiteral("Jorrit"), false);
    EXPECT_EQ(Changed.count(), 1);

    // Making a permanent name temporary drops it at the next save.
    List.addBlacklistEntry(QStringLiteral("ZED"), false);
    EXPECT_EQ(
        Options->getWhiteBlacklistOptions().blacklistedNames, (std::vector<QString> { QStringLiteral("brannock") }));
}

TEST_F(WhiteBlacklistTest, LoadSkipsEmptyNamesAndSavesNothing)
{
    zarno::config::TWhiteBlacklistOptions Stored;
    // Unsorted and with an empty name on purpose: the list in memory skips the empty name and
    // sorts the rest, while the stored options keep both as they were.
    Stored.blacklistedNames = { QStringLiteral("Zed"), QString(), QStringLiteral("brannock") };
    Stored.whitelistedNames = { QString(), QStringLiteral("Maren") };
    Options->setWhiteBlacklistOptions(Stored);
    // Created after the options were set, so that their own change signal is not counted.
    QSignalSpy Changed(Options.get(), &zarno::config::TClientOptions::whiteBlacklistOptionsChanged);
    List.loadFromOptions();

    EXPECT_EQ(
        listNames(List.blacklistEntries()), (std::vector<QString> { QStringLiteral("brannock"), QStringLiteral("Zed") }));
    EXPECT_EQ(listNames(List.whitelistEntries()), (std::vector<QString> { QStringLiteral("Maren") }));
    // Names from the options count as permanent. If they were temporary, the next save would drop
    // them.
    EXPECT_TRUE(List.whitelistEntries().front().permanently);
    EXPECT_EQ(Changed.count(), 0);
    // Compares with the raw input, so a quiet clean-up of the stored names would be noticed even
    // without a signal.
    EXPECT_EQ(Options->getWhiteBlacklistOptions(), Stored);
}

} // namespace
