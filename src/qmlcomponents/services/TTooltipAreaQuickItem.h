#pragma once

#include "qmlcomponents/services/TManualTooltipAreaQuickItem.h"

#include <QTimer>

namespace zarno::qmlcomponents {

// A tooltip area that opens by itself once the mouse has rested over it for delayInMs, and closes on any
// movement, click, key, wheel turn or when the mouse leaves. Showing or closing one closes every other.
class TTooltipAreaQuickItem : public TManualTooltipAreaQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int delayInMs READ delayInMs WRITE setDelayInMs NOTIFY showTooltipDelayMsChanged)
    Q_PROPERTY(bool autoShow READ autoShow WRITE setAutoShow NOTIFY autoShowChanged)

public:
    explicit TTooltipAreaQuickItem(QQuickItem* pParent = nullptr);
    ~TTooltipAreaQuickItem() override;

    Q_INVOKABLE void showTooltip() override;

    int delayInMs() const { return m_DelayTimer.interval(); }
    void setDelayInMs(int Delay);
    bool autoShow() const { return m_AutoShow; }
    // Without autoShow the area ignores hover until QML calls showTooltip.
    void setAutoShow(bool AutoShow);

    bool isDelayTimerActive() const { return m_DelayTimer.isActive(); }

Q_SIGNALS:
    void hoverEnter();
    void hoverLeave();
    void autoShowChanged();
    void autoHideChanged();

protected:
    bool event(QEvent* pEvent) override;
    void hoverEnterEvent(QHoverEvent* pEvent) override;
    void hoverMoveEvent(QHoverEvent* pEvent) override;
    void hoverLeaveEvent(QHoverEvent* pEvent) override;

    // While set the area shows nothing.
    bool m_NoContent = false;

private Q_SLOTS:
    void onHideTooltipThroughSignal();
    void internalHideTooltip(bool ThroughGlobalSignal);

private:
    void acceptEventsOfTooltipArea(bool Accept);

    ::shared::TQtConnectionManager m_Connections;
    QTimer m_DelayTimer;
    bool m_AutoShow = true;
};

} // namespace zarno::qmlcomponents
