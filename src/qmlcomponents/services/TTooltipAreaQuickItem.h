#pragma once

#include "qmlcomponents/services/TManualTooltipAreaQuickItem.h"
#include "qmlcomponents/services/TPointerOverWatcher.h"

#include <QTimer>

class QQuickWindow;

namespace zarno::qmlcomponents {

// A tooltip area that opens by itself once the mouse has rested over it for delayInMs, and closes on any
// movement, click, key, wheel turn or when the mouse leaves. Showing or closing one closes every other. While it
// waits or shows it also watches its window: key presses go to the focus item and never reach the area, and a
// click or wheel turn elsewhere ends the tooltip as well.
class TTooltipAreaQuickItem : public TManualTooltipAreaQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int delayInMs READ delayInMs WRITE setDelayInMs NOTIFY showTooltipDelayMsChanged)
    Q_PROPERTY(bool autoShow READ autoShow WRITE setAutoShow NOTIFY autoShowChanged)
    Q_PROPERTY(bool showWhileDisabled READ showWhileDisabled WRITE setShowWhileDisabled NOTIFY showWhileDisabledChanged)
    Q_PROPERTY(bool pointerOverWhileDisabled READ pointerOverWhileDisabled NOTIFY pointerOverWhileDisabledChanged)

public:
    explicit TTooltipAreaQuickItem(QQuickItem* pParent = nullptr);
    ~TTooltipAreaQuickItem() override;

    Q_INVOKABLE void showTooltip() override;

    int delayInMs() const { return m_DelayTimer.interval(); }
    void setDelayInMs(int Delay);
    bool autoShow() const { return m_AutoShow; }
    // Without autoShow the area ignores hover until QML calls showTooltip.
    void setAutoShow(bool AutoShow);

    // A disabled item gets no hover: with this set, the area follows the pointer through its window instead.
    bool showWhileDisabled() const { return m_ShowWhileDisabled; }
    void setShowWhileDisabled(bool ShowWhileDisabled);
    // Whether the pointer rests over the area while it is disabled and shows its tooltip anyway: the control that
    // holds the area reads it instead of watching the pointer a second time.
    bool pointerOverWhileDisabled() const { return m_DisabledPointer.active() && m_DisabledPointer.pointerOver(); }

    bool isDelayTimerActive() const { return m_DelayTimer.isActive(); }

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

Q_SIGNALS:
    void hoverEnter();
    void hoverLeave();
    void autoShowChanged();
    void autoHideChanged();
    void showWhileDisabledChanged();
    void pointerOverWhileDisabledChanged();

protected:
    bool event(QEvent* pEvent) override;
    void hoverEnterEvent(QHoverEvent* pEvent) override;
    void hoverMoveEvent(QHoverEvent* pEvent) override;
    void hoverLeaveEvent(QHoverEvent* pEvent) override;
    void itemChange(ItemChange Change, const ItemChangeData& Value) override;

    // While set the area shows nothing.
    bool m_NoContent = false;

private Q_SLOTS:
    void onHideTooltipThroughSignal();
    void internalHideTooltip(bool ThroughGlobalSignal);

private:
    void acceptEventsOfTooltipArea(bool Accept);
    void restartWaiting();
    void stopWaitingAndHide();
    void onDisabledPointerOverChanged();
    void updateDisabledPointerWatch();
    // The window is watched only while the area waits or shows, so idle areas cost nothing.
    void updateWindowWatch();

    ::shared::TQtConnectionManager m_Connections;
    QTimer m_DelayTimer;
    bool m_AutoShow = true;
    TPointerOverWatcher m_DisabledPointer;
    // A plain pointer: the area lets go of the window when it leaves the window's scene, which happens before the
    // window goes; a guarded pointer taken while the window is being destroyed would upset its reference count.
    QQuickWindow* m_pWatchedWindow = nullptr;
};

} // namespace zarno::qmlcomponents
