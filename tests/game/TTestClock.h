#pragma once

#include "shared/platform/IClockService.h"

#include <QDateTime>

namespace gametest {

// A clock that stands still until the test moves it.
class TTestClock : public shared::IClockService
{
public:
    explicit TTestClock(const QDateTime& Now)
        : now(Now)
    {
    }

    qint64 currentNanoseconds() const override { return now.toMSecsSinceEpoch() * 1000000; }
    QDateTime currentDateTime() const override { return now; }

    QDateTime now;
};

} // namespace gametest
