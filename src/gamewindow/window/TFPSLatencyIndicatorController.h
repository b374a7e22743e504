#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace zarno::config {
class TClientOptions;
}

namespace zarno::gamewindow {

// The values of the small overlay that shows the frame rate and the latency to the game server. The client core
// feeds it once per rendered frame; each value announces itself only when it changed.
class TFPSLatencyIndicatorController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentFrameRate READ currentFrameRate NOTIFY currentFrameRateChanged)
    Q_PROPERTY(QString currentFrameCount READ currentFrameCount NOTIFY currentFrameCountChanged)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibilityChanged)
    Q_PROPERTY(int currentLatency READ currentLatency NOTIFY currentLatencyChanged)
    Q_PROPERTY(QString currentLatencyState READ currentLatencyState NOTIFY currentLatencyStateChanged)
    Q_PROPERTY(bool optimizedConnectionStability READ optimizedConnectionStability NOTIFY
            optimizedConnectionStabilityChanged)

public:
    explicit TFPSLatencyIndicatorController(std::shared_ptr<zarno::config::TClientOptions> pClientOptions);
    ~TFPSLatencyIndicatorController() override;

    // The overlay item that shows the values; null only lets go of the current one.
    void setIndicatorItem(QObject* pItem);
    QObject* indicatorItem() const { return m_pIndicatorItem; }

    // Once per frame: the live frame rate, the session's frame count, its latency measurement (Measured false while
    // nothing was measured) and whether the connection-stability optimisation is on.
    void updateWithFrame(double FrameRate, int FrameCount, qint64 Latency, bool Measured, bool OptimizedStability);

    QString currentFrameRate() const;
    QString currentFrameCount() const;
    bool isVisible() const;
    int currentLatency() const { return static_cast<int>(m_CurrentLatency); }
    QString currentLatencyState() const { return m_CurrentLatencyState; }
    bool optimizedConnectionStability() const { return m_OptimizedConnectionStability; }

    // "measuring" without a measurement, else "low" below 200 ms, "medium" below 500 ms and "high" from there.
    static QString latencyState(qint64 Latency, bool Measured);

Q_SIGNALS:
    void currentFrameRateChanged();
    void currentFrameCountChanged();
    void visibilityChanged();
    void currentLatencyChanged();
    void currentLatencyStateChanged();
    void optimizedConnectionStabilityChanged();

private Q_SLOTS:
    void onWidgetQuickItemDestroyed();

private:
    void releaseIndicatorItem();

    QObject* m_pIndicatorItem = nullptr;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    double m_CurrentFrameRate = 0;
    qint64 m_CurrentLatency = 0;
    QString m_CurrentLatencyState = QStringLiteral("low");
    int m_CurrentFrameCount = 0;
    bool m_OptimizedConnectionStability = false;
};

} // namespace zarno::gamewindow
