#pragma once

#include <QtGlobal>

#include <memory>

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

    // The client's clock for code that is handed none; empty until the client core sets it.
    static std::shared_ptr<IClockService> instance();
    static void setInstance(std::shared_ptr<IClockService> pInstance);
};

} // namespace shared
