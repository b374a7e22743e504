#pragma once

#include "shared/platform/IClockService.h"

#include <QDateTime>

namespace testsupport {

// A clock that stands still until the test moves it; the date-time is kept apart from the monotonic reading so
// tests can check which of the two a class follows.
class TManualClock : public ::shared::IClockService
{
public:
    qint64 currentNanoseconds() const override { return nanoseconds; }
    QDateTime currentDateTime() const override { return dateTime; }

    void setMilliseconds(qint64 Milliseconds) { nanoseconds = Milliseconds * 1000000; }
    void advanceMilliseconds(qint64 Milliseconds) { nanoseconds += Milliseconds * 1000000; }

    qint64 nanoseconds = 0;
    QDateTime dateTime = QDateTime(QDate(2026, 12, 13), QTime(15, 4, 5, 67));
};

} // namespace testsupport
