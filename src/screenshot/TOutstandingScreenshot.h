#pragma once

#include "screenshot/EScreenshotEvent.h"

#include <QObject>
#include <QQuickItemGrabResult>
#include <QSharedPointer>

namespace zarno::screenshot {

// A window grab that was started and whose image has not been processed yet.
class TOutstandingScreenshot : public QObject
{
    Q_OBJECT

public:
    TOutstandingScreenshot(QSharedPointer<QQuickItemGrabResult> pGrabResult, EScreenshotEvent EventType);
    ~TOutstandingScreenshot() override;

    uint id() const { return m_Id; }
    const QSharedPointer<QQuickItemGrabResult>& grabResult() const { return m_pGrabResult; }
    EScreenshotEvent eventType() const { return m_EventType; }

Q_SIGNALS:
    void ready(uint Id);

private:
    uint m_Id;
    QSharedPointer<QQuickItemGrabResult> m_pGrabResult;
    EScreenshotEvent m_EventType;
};

} // namespace zarno::screenshot
