/*
 * Looks the clock up anew on each call and caches nothing; the result is in whole seconds, without
 * the fraction.
 */
#include "prey/PreyClock.h"

#include "shared/platform/IClockService.h"

#include <QDateTime>

namespace zarno::prey {

qint64 preyNowSeconds(const std::shared_ptr<::shared::IClockService>& pClockService)
{
    const auto pClock = pClockService ? pClockService : ::shared::IClockService::instance();
    return pClock ? pClock->currentDateTime().toSecsSinceEpoch() : QDateTime::currentSecsSinceEpoch();
}

} // namespace zarno::prey
