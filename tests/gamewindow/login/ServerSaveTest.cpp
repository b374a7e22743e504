#include "gamewindow/login/ServerSave.h"

#include <gtest/gtest.h>

#include <QTimeZone>

namespace {

TEST(ServerSave, TheLastSaveIsTodayAtTenBerlinTimeOnceTenHasStruck)
{
    const QTimeZone Berlin("Europe/Berlin");
    const QDate Today(2026, 7, 14);
    const QDateTime Before(Today, QTime(9, 59), Berlin);
    const QDateTime AtTen(Today, QTime(10, 0), Berlin);
    EXPECT_EQ(zarno::gamewindow::lastServerSaveDateTime(Before), QDateTime(Today.addDays(-1), QTime(10, 0), Berlin));
    EXPECT_EQ(zarno::gamewindow::lastServerSaveDateTime(AtTen), AtTen);
    // The caller's own zone does not matter: 08:30 UTC in summer is 10:30 in Berlin.
    EXPECT_EQ(zarno::gamewindow::lastServerSaveDateTime(QDateTime(Today, QTime(8, 30), Qt::UTC)), AtTen);
}

} // namespace
