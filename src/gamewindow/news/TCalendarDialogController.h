#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"

#include <memory>

namespace shared {
class IClockService;
}

namespace zarno::input {
class IGameAction;
}

namespace zarno::news {
class TEventsStorage;
}

namespace zarno::gamewindow {

// The calendar of the events storage; closed by the client on every session switch.
class TCalendarDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    TCalendarDialogController(std::shared_ptr<::shared::IClockService> pClockService,
        std::shared_ptr<zarno::news::TEventsStorage> pEventsStorage, QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TCalendarDialogController() override;

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

protected:
    void createDialogItem() override;

private:
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<zarno::news::TEventsStorage> m_pEventsStorage;
};

} // namespace zarno::gamewindow
