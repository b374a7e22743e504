#pragma once

#include <QObject>

namespace zarno::gamewindow {

// Base of the controllers of the sidebar's fixed panels.
class TSidebarPanelControllerBase : public QObject
{
    Q_OBJECT

public:
    explicit TSidebarPanelControllerBase(QObject* pParent = nullptr);
    ~TSidebarPanelControllerBase() override;
};

} // namespace zarno::gamewindow
