#pragma once

#include "input/IGameAction.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>

#include <memory>

namespace shared {
class IClockService;
}
namespace zarno::config {
class TClientOptions;
}
namespace zarno::game {
class IGameSession;
}
namespace zarno::shared {
class TZarnoFileSystemHelper;
}

namespace zarno::screenshot {

// Takes the screenshots that game events ask for, one swapped frame after the event. It lives as long as the
// game window and follows the primary session. Grabbing and saving are not built yet, so no event is ever
// waiting.
class TScreenshotManager : public QObject
{
    Q_OBJECT

public:
    TScreenshotManager(std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
        std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper,
        std::shared_ptr<::shared::IClockService> pClockService, QQuickItem* pWindowContentItem,
        QQuickItem* pGameWindowPaneItem);
    ~TScreenshotManager() override;

    // Forgets what the old session asked for and follows the new one (or none).
    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }
    QQuickItem* windowContentItem() const { return m_pWindowContentItem; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    // After a swapped frame: true when a screenshot was taken for a waiting event.
    bool takeScreenshotIfEventIsWainting();

private:
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    QPointer<QQuickItem> m_pWindowContentItem;
    QPointer<QQuickItem> m_pMapWindowItem;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
};

} // namespace zarno::screenshot
