/*
 * Times intervals between start and stop in nanoseconds and averages the stored ones. The samples
 * sit in a ring buffer of fixed capacity, so a new one pushes out the oldest once it is full. With
 * capacity 0 nothing is stored and the average stays 0.
 */
#include "shared/TRingBufferStopWatch.h"

#include "shared/platform/IClockService.h"

#include <boost/circular_buffer.hpp>

namespace shared {

struct TRingBufferStopWatch::TState
{
    boost::circular_buffer<qint64> samples;
    std::shared_ptr<IClockService> pClock;
    bool running = false;
    qint64 startTime = 0;
};

TRingBufferStopWatch::TRingBufferStopWatch(std::size_t Capacity, std::shared_ptr<IClockService> pClock)
    : m_pState(std::make_unique<TState>())
{
    m_pState->samples.set_capacity(Capacity);
    m_pState->pClock = std::move(pClock);
}

TRingBufferStopWatch::~TRingBufferStopWatch() = default;

void TRingBufferStopWatch::start()
{
    // Starting again while running discards the interval begun before.
    m_pState->startTime = m_pState->pClock->currentNanoseconds();
    m_pState->running = true;
}

void TRingBufferStopWatch::stop()
{
    if (!m_pState->running) {
        return;
    }
    const qint64 Duration = m_pState->pClock->currentNanoseconds() - m_pState->startTime;
    if (m_pState->samples.capacity() > 0) {
        m_pState->samples.push_back(Duration);
    }
    m_pState->running = false;
}

qint64 TRingBufferStopWatch::averageMicroseconds() const
{
    if (m_pState->samples.empty()) {
        return 0;
    }
    qint64 Sum = 0;
    for (const qint64 Sample : m_pState->samples) {
        Sum += Sample;
    }
    // The cast keeps the division signed. Samples of 1500 and 2600 ns give 4100 / 2 = 2050, then 2
    // microseconds.
    return Sum / static_cast<qint64>(m_pState->samples.size()) / 1000;
}

} // namespace shared
