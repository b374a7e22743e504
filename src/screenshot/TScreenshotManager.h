#pragma once

#include "gameactions/IGameAction.h"
#include "screenshot/EScreenshotEvent.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QSharedPointer>
#include <QTimer>

#include <deque>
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

class TOutstandingScreenshot;
class TScreenshotActionRelay;

// Takes the screenshots that game events and the hotkey ask for: the waiting event is grabbed after the next
// swapped frame, and the image is saved as a PNG on Qt's global thread pool, with the backlog's last frames
// before it when the backlog is on. It lives as long as the game window and follows the primary session.
class TScreenshotManager : public QObject
{
    Q_OBJECT

public:
    static constexpr EScreenshotEvent BacklogTickEvent = screenshotevents::BacklogTick;
    static constexpr EScreenshotEvent HotkeyEvent = screenshotevents::Hotkey;
    static constexpr int BacklogIntervalMilliseconds = 997;
    static constexpr int BacklogCapacity = 5;

    TScreenshotManager(std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
        std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper,
        std::shared_ptr<::shared::IClockService> pClockService, QQuickItem* pWindowContentItem,
        QQuickItem* pGameWindowPaneItem);
    ~TScreenshotManager() override;

    // Forgets the backlog and a waiting backlog tick and follows the new session (or none).
    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }
    QQuickItem* windowContentItem() const { return m_pWindowContentItem; }
    QQuickItem* mapWindowItem() const { return m_pMapWindowItem; }

    EScreenshotEvent pendingEvent() const { return m_PendingEvent; }
    int backlogSize() const { return static_cast<int>(m_Backlog.size()); }
    // Grabs started and not yet processed.
    int outstandingScreenshotCount() const { return m_OutstandingScreenshots.size(); }
    bool isBacklogTimerActive() const { return m_BacklogTimer.isActive(); }
    // The event's word in file names and messages.
    static QString eventLabel(EScreenshotEvent EventType);
    // A character name from the server made safe to stand in a file name.
    static QString fileNameSafeCharacterName(const QString& Name);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void onScreenshotMangerOptionsChanged();
    // After a swapped frame: true when a waiting event was taken on (its grab started or was dropped).
    bool takeScreenshotIfEventIsWainting();

private Q_SLOTS:
    void processReadyScreenshot(uint ScreenshotId);
    void onBacklockUpdateTriggered();

private:
    bool isScreenshotEventEnabled(EScreenshotEvent EventType) const;
    bool option(int Option) const;
    QString playerCharacterName() const;
    void addToBacklog(const QImage& Image);
    void dropPendingBacklogTick();

    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    QPointer<QQuickItem> m_pWindowContentItem;
    QPointer<QQuickItem> m_pMapWindowItem;
    QSharedPointer<QQuickItemGrabResult> m_pLastGrabResult;
    // Newest first.
    QList<TOutstandingScreenshot*> m_OutstandingScreenshots;
    EScreenshotEvent m_PendingEvent = screenshotevents::None;
    QTimer m_BacklogTimer;
    std::deque<QImage> m_Backlog;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<TScreenshotActionRelay> m_pActionRelay;
};

} // namespace zarno::screenshot
