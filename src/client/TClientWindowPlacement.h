#pragma once

#include "config/TClientWindowOptions.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>

#include <memory>
#include <optional>

class QQuickWindow;

namespace zarno::config {
class TClientOptions;
}

namespace zarno::client {

class TGameClient;

// Keeps the main window's screen, geometry and state in step with the client-window record of the options:
// applies the record to the window, and stores the window's placement back 50 ms after the last change,
// so that a drag with hundreds of moves writes the record once.
class TClientWindowPlacement : public QObject
{
    Q_OBJECT

public:
    static constexpr int ChangeReactionDelayMs = 50;

    explicit TClientWindowPlacement(
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QObject* pParent = nullptr);

    // Applies the record, then follows the window's changes and the record's changes.
    void attachWindow(QQuickWindow* pWindow);
    void setGameClient(TGameClient* pGameClient);

    // A stored geometry that lies entirely outside the available area moves to (20, 20), keeping its size.
    static QRect placedGeometry(const QRect& StoredGeometry, const QRect& AvailableVirtualGeometry);
    // The record after the window took a state; empty when nothing is to be stored (minimised, full screen).
    static std::optional<zarno::config::TClientWindowOptions> recordForWindowState(
        zarno::config::TClientWindowOptions Record, Qt::WindowState State, const QRect& Geometry,
        const QString& ScreenName);

public Q_SLOTS:
    void applyClientWindowOptions();
    void startClientWindowChangedReactionTimer();
    void onDelayedCliendWindowChanged();

private:
    void connectRecordChanges();

    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    QPointer<QQuickWindow> m_pWindow;
    QPointer<TGameClient> m_pGameClient;
    QTimer m_WindowChangeTimer;
    QMetaObject::Connection m_RecordChangedConnection;
};

} // namespace zarno::client
