/*
 * Turns the shared frame counter's running values into a growing list of timestamped samples. Each
 * sampling call stores one entry and then restarts the counter, so consecutive entries cover
 * separate periods.
 */
#include "systemsurvey/TFPSHistory.h"

#include "shared/platform/IClockService.h"
#include "systemsurvey/TFPSCounter.h"

namespace systemsurvey {

TFPSHistory::TFPSHistory(
    std::shared_ptr<TFPSCounter> pFPSCounter, std::shared_ptr<::shared::IClockService> pClock, QObject* pParent)
    : QObject(pParent)
    , m_pFPSCounter(std::move(pFPSCounter))
    , m_pClock(std::move(pClock))
{
}

TFPSHistory::~TFPSHistory() = default;

void TFPSHistory::addSample(const QDateTime& TimeStamp)
{
    m_Entries.push_back(
        { m_pFPSCounter->getMaxFPS(), m_pFPSCounter->getMinFPS(), m_pFPSCounter->getAverageFPS(), TimeStamp });
}

void TFPSHistory::clear()
{
    m_Entries.clear();
}

std::size_t TFPSHistory::getEntryCount() const
{
    return m_Entries.size();
}

// The reference shows later samples too, but iterators into it may break when one is added or the
// list is cleared.
const std::vector<TFPSHistoryEntry>& TFPSHistory::getEntries() const
{
    return m_Entries;
}

std::shared_ptr<TFPSCounter> TFPSHistory::getFPSCounter() const
{
    return m_pFPSCounter;
}

void TFPSHistory::sampleCurrentFPSInformationAndClearFPSCounter()
{
    // Must come before the reset, which wipes the values being sampled.
    addSample(m_pClock->currentDateTime());
    m_pFPSCounter->reset();
}

} // namespace systemsurvey
