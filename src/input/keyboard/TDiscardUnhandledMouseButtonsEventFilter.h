#pragma once

#include <QObject>

namespace zarno::input {

// The game knows only the left and the right mouse button: mouse events carrying any other button are posted
// again without it, so a middle click or a side button never reaches the items as something they misread.
class TDiscardUnhandledMouseButtonsEventFilter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
};

} // namespace zarno::input
