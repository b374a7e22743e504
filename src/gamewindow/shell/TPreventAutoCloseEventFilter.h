#pragma once

#include <QObject>

namespace zarno::gamewindow {

// Watches the application's input: every key, wheel and mouse button event says the user is still there.
// Never consumes an event.
class TPreventAutoCloseEventFilter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

Q_SIGNALS:
    void preventAutoClose();
};

} // namespace zarno::gamewindow
