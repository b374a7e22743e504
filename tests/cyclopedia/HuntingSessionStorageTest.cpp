/*
 * Drives a hunting session with plain numbers as time and checks its ticks, kill counts, reset and
 * the one saved setting. The first update() starts the session and announces it; later ones
 * announce again only once the next tick has passed. resetSession() also resets the progress
 * storage if there is one, and the new session starts one second after the last tick.
 */
#include "cyclopedia/analysers/THuntingSessionStorage.h"
#include "cyclopedia/analysers/TProgressStorage.h"

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QSignalSpy>

#include <string>
#include <vector>

using zarno::cyclopedia::THuntingSessionStorage;
using zarno::cyclopedia::TProgressStorage;

TEST(HuntingSessionStorageTest, TheTickAnnouncesEachSecondOnce)
{
    THuntingSessionStorage Storage(std::make_shared<TProgressStorage>());
    QSignalSpy Length(&Storage, &THuntingSessionStorage::sessionLengthChanged);
    QSignalSpy Experience(&Storage, &THuntingSessionStorage::experienceChanged);
    constexpr qint64 T = 1765000000000;
    struct TCase
    {
        qint64 now;
        int announcements;
        qint64 nextTick;
    };
    // The rows run in turn on one storage, so the announcements add up. The tick is due only after
    // its time has passed: at T + 1000 nothing happens, at T + 1001 it fires. The next one is
    // counted from the time given, T + 1001 + 1000, not from the session start.
    const std::vector<TCase> Cases = {
        { T, 1, T + 1000 },
        { T + 999, 1, T + 1000 },
        { T + 1000, 1, T + 1000 },
        { T + 1001, 2, T + 2001 },
        // A frame time from before the tick changes nothing.
        { T + 5, 2, T + 2001 },
    };
    for (const TCase& Case : Cases) {
        Storage.update(Case.now);
        EXPECT_EQ(Length.count(), Case.announcements) << Case.now - T;
        EXPECT_EQ(Experience.count(), Case.announcements) << Case.now - T;
        EXPECT_EQ(Storage.nextTick(), Case.nextTick) << Case.now - T;
        EXPECT_EQ(Storage.sessionStart(), T);
    }
}

TEST(HuntingSessionStorageTest, KillsAreCountedByNameInNameOrderAndAResetStartsAgain)
{
    const auto pProgress = std::make_shared<TProgressStorage>();
    THuntingSessionStorage Storage(pProgress);
    QSignalSpy Killed(&Storage, &THuntingSessionStorage::killedMonstersChanged);
    // Names are compared with their case, so "Ash Hound" and "ash hound" are two entries and upper
    // case comes first. Four kills make three names but four announcements.
    for (const char* pName : { "Reed Crawler", "Ash Hound", "Reed Crawler", "ash hound" }) {
        Storage.countKill(QString::fromLatin1(pName));
    }
    EXPECT_EQ(Killed.count(), 4);
    const THuntingSessionStorage::TKilledMonsters Expected {
        { QStringLiteral("Ash Hound"), 1 }, { QStringLiteral("Reed Crawler"), 2 }, { QStringLiteral("ash hound"), 1 } };
    EXPECT_EQ(Storage.killedMonsters(), Expected);
    EXPECT_EQ(Storage.killedMonsters().begin()->first, QStringLiteral("Ash Hound"));

    Storage.update(1000);
    // The session began at 1000, so 180500 ms have gone by, which is 3 whole minutes.
    Storage.update(181500);
    EXPECT_EQ(Storage.sessionLengthMinutes(), 3);

    std::vector<std::string> Order;
    QObject::connect(pProgress.get(), &TProgressStorage::experienceDataReset, [&Order] { Order.push_back("progress"); });
    QObject::connect(&Storage, &THuntingSessionStorage::experienceChanged, [&Order] { Order.push_back("experience"); });
    QObject::connect(&Storage, &THuntingSessionStorage::sessionLengthChanged, [&Order] { Order.push_back("length"); });
    QObject::connect(&Storage, &THuntingSessionStorage::killedMonstersChanged, [&Order] { Order.push_back("killed"); });
    // The progress storage is reset first, so the session's own signals come after its data has
    // been cleared.
    Storage.resetSession();
    EXPECT_EQ(Order, (std::vector<std::string> { "progress", "experience", "length", "killed" }));
    EXPECT_TRUE(Storage.killedMonsters().empty());
    EXPECT_EQ(Storage.sessionLengthMinutes(), 0);
    // One second after the last update at 181500.
    EXPECT_EQ(Storage.sessionStart(), 182500);
    // The length grows again from the reset on.
    Storage.update(242600);
    EXPECT_EQ(Storage.sessionLengthMinutes(), 1);
}

TEST(HuntingSessionStorageTest, OnlyABoolShowsTheBaseExperience)
{
    THuntingSessionStorage Storage(nullptr);
    EXPECT_EQ(Storage.getConfigurationName(), QStringLiteral("huntingsessionanalyser"));
    struct TCase
    {
        QJsonObject stored;
        bool showBaseXp;
    };
    const std::vector<TCase> Cases = {
        { QJsonObject { { "showBaseXp", true } }, true },
        { QJsonObject {}, false },
        { QJsonObject { { "showBaseXp", 1 } }, false },
        { QJsonObject { { "showBaseXp", "true" } }, false },
    };
    for (const TCase& Case : Cases) {
        // Starts from the opposite value, so a fromJson() that left the setting alone would fail
        // the check.
        Storage.showBaseXp = !Case.showBaseXp;
        Storage.fromJson(Case.stored);
        EXPECT_EQ(Storage.showBaseXp, Case.showBaseXp);
        EXPECT_EQ(Storage.toJson(), (QJsonObject { { "showBaseXp", Case.showBaseXp } }));
    }
    // Without a progress storage a reset still restarts the session.
    EXPECT_NO_THROW(Storage.resetSession());
}
