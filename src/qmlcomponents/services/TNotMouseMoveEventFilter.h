#pragma once

#include <QObject>

namespace zarno::qmlcomponents {

// Installed on the application while lens help is on: anything but moving the mouse ends it. Clicks and wheel
// turns are swallowed so that the click that ends lens help does nothing else; keys and closing pass on.
class TNotMouseMoveEventFilter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

Q_SIGNALS:
    void notMouseMoveEventHappend();
};

} // namespace zarno::qmlcomponents
