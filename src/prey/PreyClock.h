#pragma once

#include <QtGlobal>

#include <memory>

namespace shared {
class IClockService;
}

namespace zarno::prey {

// Seconds since the Unix epoch by the given clock, else by the client's clock, else by the system's.
qint64 preyNowSeconds(const std::shared_ptr<::shared::IClockService>& pClockService);

} // namespace zarno::prey
