#pragma once

#include <QObject>

#include <limits>
#include <memory>

namespace shared {
class IClockService;
}

namespace systemsurvey {

// Collects the intervals between frames for one sampling period of the frame-rate history.
class TFPSCounter : public QObject
{
    Q_OBJECT

public:
    explicit TFPSCounter(std::shared_ptr<::shared::IClockService> pClock, QObject* pParent = nullptr);
    ~TFPSCounter() override;

    virtual void reset();
    virtual double getMaxFPS() const;
    virtual double getMinFPS() const;
    // 0 with fewer than two frames.
    virtual double getAverageFPS() const;
    virtual quint32 getFrameCount() const;
    // Nanoseconds from the first to the last recorded frame.
    virtual qint64 getElapsedTime() const;
    // 1e9 / Nanoseconds; 0 for a zero duration.
    virtual double toFPS(qint64 Nanoseconds) const;

public Q_SLOTS:
    virtual void startNewFrame();

private:
    std::shared_ptr<::shared::IClockService> m_pClock;
    quint32 m_FrameCount = 0;
    qint64 m_FirstFrameTime = 0;
    qint64 m_LastFrameTime = 0;
    qint64 m_LongestFrameDuration = 0;
    qint64 m_ShortestFrameDuration = std::numeric_limits<qint64>::max();
};

} // namespace systemsurvey
