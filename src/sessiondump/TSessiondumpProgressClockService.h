#pragma once

#include "shared/TMilliseconds.h"
#include "shared/platform/TTimeLapseClockService.h"

#include <limits>

namespace zarno::sessiondump {

// The replay's clock: a time-lapse clock with a stop watch of the progress through the recording. The progress
// stands still at 0 until startProgress.
class TSessiondumpProgressClockService : public ::shared::TTimeLapseClockService
{
public:
    // The value of no time.
    static constexpr ::shared::TMilliseconds NoTime = std::numeric_limits<::shared::TMilliseconds>::max();

    explicit TSessiondumpProgressClockService(std::shared_ptr<::shared::IClockService> pBaseClock);
    ~TSessiondumpProgressClockService() override;

    virtual void startProgress();
    virtual ::shared::TMilliseconds progress() const;
    virtual void pauseProgress();
    virtual void resumeProgress();
    virtual bool isProgressRunning() const;
    virtual void setProgress(::shared::TMilliseconds Progress);

private:
    ::shared::TMilliseconds m_ProgressStart = 0;
    // NoTime while the progress runs.
    ::shared::TMilliseconds m_FrozenProgress = 0;
};

} // namespace zarno::sessiondump
