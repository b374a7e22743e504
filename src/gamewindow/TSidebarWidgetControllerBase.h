#pragma once

#include <QObject>

namespace zarno::gamewindow {

// Base of the controllers of the sidebar's movable widgets.
class TSidebarWidgetControllerBase : public QObject
{
    Q_OBJECT

public:
    explicit TSidebarWidgetControllerBase(QObject* pParent = nullptr);
    ~TSidebarWidgetControllerBase() override;
};

} // namespace zarno::gamewindow
