/*
 * Checks how the premium time storage turns a flag and an end time into a status, a number of
 * whole days and a change signal. Each report is measured against a manual clock at the moment it
 * arrives, and the getters answer from that result until the next report or a reset. The first
 * test runs a table of reports through fresh storages; the second keeps one storage and moves its
 * clock.
 */
#include "player/premium/TPremiumTimeStorage.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QSignalSpy>

using zarno::game::TPremiumTimeStorage;

namespace {

// The moment of every update in these tests: 2026-03-01 12:00:00 UTC.
constexpr quint32 PremiumUpdateSeconds = 1772366400u;

// Handed out as a shared pointer so that a test can keep it and move the time on after the storage
// has been built with it.
std::shared_ptr<testsupport::TManualClock> premiumClock()
{
    auto pClock = std::make_shared<testsupport::TManualClock>();
    pClock->dateTime = QDateTime::fromSecsSinceEpoch(PremiumUpdateSeconds, Qt::UTC);
    return pClock;
}

} // namespace

TEST(PremiumTimeStorage, StatusAndRemainingDays)
{
    const struct
    {
        const char* pName;
        bool IsPremium;
        // Seconds since the epoch, where 0 stands for no end at all: with the flag it means
        // premium without expiry, without the flag no premium time.
        quint32 PremiumUntil;
        // 2 is premium without an end, 1 premium with an end, and 0 a report without the flag,
        // even if that report names an end.
        int Status;
        bool WithoutExpiry;
        bool HasPremiumTime;
        // Whole days, rounded down: 172799 seconds are one second short of two days and count as
        // 1. An end one second in the past must give 0; subtracted as unsigned 32-bit numbers it
        // would wrap round to 49710 days.
        int Days;
    } Cases[] = {
        { "flag with end 0: without expiry", true, 0, 2, true, true, 0 },
        { "flag and an end in 30 days", true, PremiumUpdateSeconds + 30 * 86400, 1, false, true, 30 },
        { "no flag but an end: time without status", false, PremiumUpdateSeconds + 2 * 86400, 0, false, true, 2 },
        { "end at the update", true, PremiumUpdateSeconds, 1, false, true, 0 },
        { "end before the update", true, PremiumUpdateSeconds - 1, 1, false, true, 0 },
        { "86,399 seconds left", true, PremiumUpdateSeconds + 86399, 1, false, true, 0 },
        { "86,400 seconds left", true, PremiumUpdateSeconds + 86400, 1, false, true, 1 },
        { "172,799 seconds left", true, PremiumUpdateSeconds + 172799, 1, false, true, 1 },
        { "nothing", false, 0, 0, false, false, 0 },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        // A new storage for each row, so no status or end is carried over from the row before.
        TPremiumTimeStorage Storage(premiumClock());
        Storage.setPremiumTime(Case.IsPremium, Case.PremiumUntil);
        EXPECT_EQ(Storage.getPremiumStatus(), Case.Status);
        EXPECT_EQ(Storage.hasNoPremium(), Case.Status == 0);
        EXPECT_EQ(Storage.isPremiumWithoutExpiry(), Case.WithoutExpiry);
        EXPECT_EQ(Storage.hasPremiumTime(), Case.HasPremiumTime);
        EXPECT_EQ(Storage.getRemainingPremiumDays(), Case.Days);
        // The flag alone decides this, so a report with the flag and an end already past still
        // counts as premium.
        EXPECT_EQ(Storage.isPremium(), Case.IsPremium);
    }
}

TEST(PremiumTimeStorage, DaysCountFromTheLastReportAndEveryReportIsAChange)
{
    auto pClock = premiumClock();
    TPremiumTimeStorage Storage(pClock);
    // Before the first report a storage answers like one told of no premium.
    EXPECT_EQ(Storage.getPremiumStatus(), 0);
    EXPECT_EQ(Storage.getRemainingPremiumDays(), 0);
    QSignalSpy Changes(&Storage, &TPremiumTimeStorage::premiumTimeChanged);

    Storage.setPremiumTime(true, PremiumUpdateSeconds + 3 * 86400);
    // The same report again: it changes no value but is still signalled, so listeners cannot take
    // the signal as proof of a difference.
    Storage.setPremiumTime(true, PremiumUpdateSeconds + 3 * 86400);
    EXPECT_EQ(Changes.count(), 2);
    // Two days pass without a report. Computed on each call the answer would now be 1, but it was
    // fixed when the report arrived.
    pClock->dateTime = pClock->dateTime.addDays(2);
    EXPECT_EQ(Storage.getRemainingPremiumDays(), 3) << "the figure stays until the next report";

    Storage.resetPremiumTime();
    EXPECT_EQ(Changes.count(), 3);
    EXPECT_EQ(Storage.getPremiumStatus(), 0);
    EXPECT_FALSE(Storage.hasPremiumTime());

    // The storage answers as a premium status provider to anything that only knows QObject.
    Storage.setPremiumTime(true, 0);
    // The cast goes through Qt's meta-object data, so it succeeds only while the class declares
    // the interface to Qt; plain C++ inheritance is not enough and would give a null pointer here.
    auto* pProvider = qobject_cast<zarno::game::IPremiumStatusProvider*>(static_cast<QObject*>(&Storage));
    ASSERT_NE(pProvider, nullptr);
    EXPECT_TRUE(pProvider->isPremium());
}
