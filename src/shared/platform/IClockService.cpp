#include "shared/platform/IClockService.h"

#include <QDateTime>

namespace shared {

namespace {

std::shared_ptr<IClockService>& processWideClock()
{
    static std::shared_ptr<IClockService> Instance;
    return Instance;
}

} // namespace

IClockService::~IClockService() = default;

std::shared_ptr<IClockService> IClockService::instance()
{
    return processWideClock();
}

void IClockService::setInstance(std::shared_ptr<IClockService> pInstance)
{
    processWideClock() = std::move(pInstance);
}

qint64 IClockService::currentMilliseconds() const
{
    return currentNanoseconds() / 1000000;
}

qint64 IClockService::currentMicroseconds() const
{
    return currentNanoseconds() / 1000;
}

} // namespace shared
