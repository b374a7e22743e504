/*
 * Holds the current frame rate, frame count and latency for an overlay item and formats them for
 * display. updateWithFrame compares new values with the stored ones and signals differences, which
 * the item reads back through the getters. The item is not owned: it gets this object as its
 * "controller" property and is let go when it is replaced, destroyed or outlived by the
 * controller.
 */
#include "gamewindow/window/TFPSLatencyIndicatorController.h"

#include "config/EClientOption.h"
#include "config/TClientOptions.h"

#include <QVariant>

namespace zarno::gamewindow {

TFPSLatencyIndicatorController::TFPSLatencyIndicatorController(
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions)
    : QObject(nullptr)
    , m_pClientOptions(std::move(pClientOptions))
{
    if (m_pClientOptions) {
        connect(m_pClientOptions.get(), &zarno::config::TClientOptions::fpsLagIndicatorOptionsChanged, this,
            &TFPSLatencyIndicatorController::visibilityChanged);
    }
    Q_EMIT visibilityChanged();
}

TFPSLatencyIndicatorController::~TFPSLatencyIndicatorController()
{
    releaseIndicatorItem();
}

void TFPSLatencyIndicatorController::setIndicatorItem(QObject* pItem)
{
    // Letting go first also covers setting the same item twice: its old destroyed connection is
    // removed before a new one is made, so the slot stays connected once.
    releaseIndicatorItem();
    if (pItem == nullptr) {
        return;
    }
    m_pIndicatorItem = pItem;
    m_pIndicatorItem->setProperty("controller", QVariant::fromValue<QObject*>(this));
    connect(m_pIndicatorItem, &QObject::destroyed, this, &TFPSLatencyIndicatorController::onWidgetQuickItemDestroyed);
}

void TFPSLatencyIndicatorController::onWidgetQuickItemDestroyed()
{
    // The item is going: neither its property nor its signal may be touched any more.
    m_pIndicatorItem = nullptr;
}

void TFPSLatencyIndicatorController::releaseIndicatorItem()
{
    if (m_pIndicatorItem == nullptr) {
        return;
    }
    disconnect(m_pIndicatorItem, &QObject::destroyed, this, &TFPSLatencyIndicatorController::onWidgetQuickItemDestroyed);
    // The item may live on after this controller, so its pointer back is cleared before the
    // controller forgets it.
    m_pIndicatorItem->setProperty("controller", QVariant::fromValue<QObject*>(nullptr));
    m_pIndicatorItem = nullptr;
}

void TFPSLatencyIndicatorController::updateWithFrame(
    double FrameRate, int FrameCount, qint64 Latency, bool Measured, bool OptimizedStability)
{
    m_CurrentFrameCount = FrameCount;
    if (FrameRate != m_CurrentFrameRate) {
        m_CurrentFrameRate = FrameRate;
        Q_EMIT currentFrameRateChanged();
    }
    if (Latency != m_CurrentLatency) {
        m_CurrentLatency = Latency;
        Q_EMIT currentLatencyChanged();
    }
    // The state is compared apart from the latency because it can change alone: at a steady 0 ms,
    // the first measurement turns "measuring" into "low".
    const QString State = latencyState(Latency, Measured);
    if (State != m_CurrentLatencyState) {
        m_CurrentLatencyState = State;
        Q_EMIT currentLatencyStateChanged();
    }
    if (OptimizedStability != m_OptimizedConnectionStability) {
        m_OptimizedConnectionStability = OptimizedStability;
        Q_EMIT optimizedConnectionStabilityChanged();
    }
}

QString TFPSLatencyIndicatorController::latencyState(qint64 Latency, bool Measured)
{
    if (!Measured) {
        return QStringLiteral("measuring");
    }
    // The limits belong to the upper class: 199 is low, 200 and 499 are medium, 500 is high.
    if (Latency < 200) {
        return QStringLiteral("low");
    }
    return Latency < 500 ? QStringLiteral("medium") : QStringLiteral("high");
}

QString TFPSLatencyIndicatorController::currentFrameRate() const
{
    // Two decimals are kept even for whole rates, so 60 reads "60.00".
    return QString::number(m_CurrentFrameRate, 'f', 2);
}

QString TFPSLatencyIndicatorController::currentFrameCount() const
{
    return QString::number(m_CurrentFrameCount);
}

bool TFPSLatencyIndicatorController::isVisible() const
{
    // Without options the overlay stays hidden.
    return m_pClientOptions && m_pClientOptions->getBoolOption(zarno::config::EClientOption::showFpsLagIndicator);
}

} // namespace zarno::gamewindow
