#pragma once

#include "shared/TQtConnectionManager.h"

#include <QJSValue>
#include <QPointer>
#include <QQuickItem>

class QQmlComponent;

namespace zarno::qmlcomponents {

// Shows a tooltip built from any QML component, only when QML asks. The tooltip lies over the whole window's
// content at the cursor, or where the position callback (global coordinates) says, and is rebuilt for every
// showing.
class TManualTooltipAreaQuickItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(bool tooltipVisible READ tooltipVisible NOTIFY tooltipVisibleChanged)
    Q_PROPERTY(QQmlComponent* delegate READ delegate WRITE setDelegate NOTIFY delegateChanged)
    Q_PROPERTY(QJSValue positionCallback READ positionCallback WRITE setPositionCallback NOTIFY positionCallbackChanged)
    Q_PROPERTY(bool showAbovePosition READ showAbovePosition WRITE setShowAbovePosition NOTIFY showAbovePositionChanged)

public:
    explicit TManualTooltipAreaQuickItem(QQuickItem* pParent = nullptr);
    ~TManualTooltipAreaQuickItem() override;

    Q_INVOKABLE virtual void showTooltip();
    Q_INVOKABLE virtual void hideTooltip();
    Q_INVOKABLE virtual void recalculateTooltipPosition();

    bool tooltipVisible() const { return m_pTooltipItem != nullptr; }
    QQmlComponent* delegate() const { return m_pDelegate; }
    // Another component hides a shown tooltip first.
    void setDelegate(QQmlComponent* pDelegate);
    QJSValue positionCallback() const { return m_PositionCallback; }
    void setPositionCallback(const QJSValue& Callback);
    bool showAbovePosition() const { return m_ShowAbovePosition; }
    void setShowAbovePosition(bool ShowAbove);

    QQuickItem* tooltipItem() const { return m_pTooltipItem; }

Q_SIGNALS:
    void showTooltipDelayMsChanged();
    void tooltipVisibleChanged();
    void delegateChanged();
    void positionCallbackChanged();
    void showAbovePositionChanged();
    // Before every showing, while the tooltip item can still take its initial properties.
    void beforeTooltipShow();

protected Q_SLOTS:
    // Places the tooltip; answers whether it lies over the anchor point.
    bool calculateTooltipPositionAndReturnsIfItContainsCursor();

private Q_SLOTS:
    void onTimerTimeout();
    void internalHideTooltip();
    void onTooltipComponentResized();

protected:
    QQuickItem* m_pTooltipItem = nullptr;
    bool m_MouseGrabbed = false;
    // Lets a disabled area show its tooltip: a disabled button tells there why it cannot be pressed.
    bool m_ShowWhileDisabled = false;

private:
    QPoint tooltipAnchorInWindow();

    bool m_ShowAbovePosition = true;
    QPointer<QQmlComponent> m_pDelegate;
    QJSValue m_PositionCallback;
    ::shared::TQtConnectionManager m_TooltipConnections;
};

} // namespace zarno::qmlcomponents
