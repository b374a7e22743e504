#pragma once

#include "gamewindow/TSidebarWidgetControllerBase.h"

namespace zarno::gamewindow {

// The bestiary and bosstiary tracker widget. QML names the type and reads its enumerations.
class TCreatureTrackerWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT

public:
    enum EWidgetMode {
        Bestiary = 0,
        Bosstiary = 1,
    };
    Q_ENUM(EWidgetMode)

    TCreatureTrackerWidgetController(const QUrl& QmlUrl, QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TCreatureTrackerWidgetController() override;
};

} // namespace zarno::gamewindow
