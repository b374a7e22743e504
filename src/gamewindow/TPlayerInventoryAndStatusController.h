#pragma once

#include "gamewindow/TSidebarPanelControllerBase.h"

namespace zarno::gamewindow {

// The inventory and status panel of the sidebar. Native code makes it and hands it to QML, which reads its
// enumerations.
class TPlayerInventoryAndStatusController : public TSidebarPanelControllerBase
{
    Q_OBJECT

public:
    explicit TPlayerInventoryAndStatusController(QObject* pParent = nullptr);
    ~TPlayerInventoryAndStatusController() override;
};

} // namespace zarno::gamewindow
