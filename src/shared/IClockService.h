#pragma once

#include <QtGlobal>

class QDateTime;

namespace shared {

// The clock of the client; replays substitute their own. An implementation defines the clock by
// `currentNanoseconds` and `currentDateTime`; the other two are truncating conversions of the first.
class IClockService
{
public:
    virtual ~IClockService();
    virtual qint64 currentMilliseconds() const;
    virtual qint64 currentNanoseconds() const = 0;
    virtual qint64 currentMicroseconds() const;
    virtual QDateTime currentDateTime() const = 0;
};

} // namespace shared
