#pragma once

#include "systemsurvey/TFPSHistoryEntry.h"

#include <QObject>

#include <memory>
#include <vector>

namespace shared {
class IClockService;
}

namespace systemsurvey {

class TFPSCounter;

// Samples of the highest, lowest and average frame rate, one per sampling period.
class TFPSHistory : public QObject
{
    Q_OBJECT

public:
    TFPSHistory(std::shared_ptr<TFPSCounter> pFPSCounter, std::shared_ptr<::shared::IClockService> pClock,
        QObject* pParent = nullptr);
    ~TFPSHistory() override;

    // Takes the counter's values as they stand.
    virtual void addSample(const QDateTime& TimeStamp);
    virtual void clear();
    virtual std::size_t getEntryCount() const;
    virtual const std::vector<TFPSHistoryEntry>& getEntries() const;
    virtual std::shared_ptr<TFPSCounter> getFPSCounter() const;

public Q_SLOTS:
    void sampleCurrentFPSInformationAndClearFPSCounter();

private:
    std::vector<TFPSHistoryEntry> m_Entries;
    std::shared_ptr<TFPSCounter> m_pFPSCounter;
    std::shared_ptr<::shared::IClockService> m_pClock;
};

} // namespace systemsurvey
