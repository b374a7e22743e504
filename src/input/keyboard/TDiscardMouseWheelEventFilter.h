#pragma once

#include <QObject>

namespace zarno::input {

// Swallows the mouse wheel while a tutorial overlay blocks the input, so nothing scrolls behind it.
class TDiscardMouseWheelEventFilter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
};

} // namespace zarno::input
