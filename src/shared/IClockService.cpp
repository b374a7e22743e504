#include "shared/IClockService.h"

#include <QDateTime>

namespace shared {

IClockService::~IClockService() = default;

qint64 IClockService::currentMilliseconds() const
{
    return currentNanoseconds() / 1000000;
}

qint64 IClockService::currentMicroseconds() const
{
    return currentNanoseconds() / 1000;
}

} // namespace shared
