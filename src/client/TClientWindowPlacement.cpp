/*
 * Applies the stored window record to the window and writes later changes of the window back to
 * it. Changes of position, size, screen or state restart a single-shot timer, and its timeout
 * reads the window once and stores the result. A change of the record leads back to
 * applyClientWindowOptions, so that connection is cut while the class itself stores. The two
 * static functions take the decisions from plain values, without a window.
 */
#include "client/TClientWindowPlacement.h"

#include "client/TGameClient.h"
#include "config/TClientOptions.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

namespace zarno::client {

namespace {

using TSetHasBorderInFullScreen = void (*)(QWindow*, bool);

// The function is looked up by name at run time and is null where the platform lacks it. The cast
// checks nothing, so the alias above must match the real signature.
void keepBorderInFullScreen(QWindow* pWindow)
{
    // Only the Windows platform offers this; elsewhere full-screen windows need no help.
    auto pFunction = reinterpret_cast<TSetHasBorderInFullScreen>(
        QGuiApplication::platformFunction(QByteArrayLiteral("WindowsSetHasBorderInFullScreen")));
    if (pFunction != nullptr) {
        pFunction(pWindow, true);
    }
}

} // namespace

TClientWindowPlacement::TClientWindowPlacement(
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QObject* pParent)
    : QObject(pParent)
    , m_pClientOptions(std::move(pClientOptions))
{
    m_WindowChangeTimer.setSingleShot(true);
    m_WindowChangeTimer.setInterval(ChangeReactionDelayMs);
    connect(&m_WindowChangeTimer, &QTimer::timeout, this, &TClientWindowPlacement::onDelayedCliendWindowChanged);
}

void TClientWindowPlacement::attachWindow(QQuickWindow* pWindow)
{
    m_pWindow = pWindow;
    // Applied before the connections below exist, so this first placement does not start the
    // timer.
    applyClientWindowOptions();
    connectRecordChanges();
    connect(pWindow, &QWindow::xChanged, this, &TClientWindowPlacement::startClientWindowChangedReactionTimer);
    connect(pWindow, &QWindow::yChanged, this, &TClientWindowPlacement::startClientWindowChangedReactionTimer);
    connect(pWindow, &QWindow::widthChanged, this, &TClientWindowPlacement::startClientWindowChangedReactionTimer);
    connect(pWindow, &QWindow::heightChanged, this, &TClientWindowPlacement::startClientWindowChangedReactionTimer);
    connect(pWindow, &QWindow::screenChanged, this, &TClientWindowPlacement::startClientWindowChangedReactionTimer);
    connect(
        pWindow, &QWindow::windowStateChanged, this, &TClientWindowPlacement::startClientWindowChangedReactionTimer);
    if (QScreen* pScreen = pWindow->screen()) {
        connect(pScreen, &QScreen::virtualGeometryChanged, this,
            &TClientWindowPlacement::startClientWindowChangedReactionTimer);
    }
}

void TClientWindowPlacement::setGameClient(TGameClient* pGameClient)
{
    m_pGameClient = pGameClient;
}

QRect TClientWindowPlacement::placedGeometry(const QRect& StoredGeometry, const QRect& AvailableVirtualGeometry)
{
    // One shared pixel is enough to stay. With 1920 x 1080 available at (0, 0), an 800 x 600
    // window at x = 1900 keeps its place, while one at x = 3000 moves.
    if (StoredGeometry.intersects(AvailableVirtualGeometry)) {
        return StoredGeometry;
    }
    QRect Placed = StoredGeometry;
    Placed.moveTopLeft(QPoint(20, 20));
    return Placed;
}

std::optional<zarno::config::TClientWindowOptions> TClientWindowPlacement::recordForWindowState(
    zarno::config::TClientWindowOptions Record, Qt::WindowState State, const QRect& Geometry, const QString& ScreenName)
{
    // A window without a screen gives an empty name; the recorded screen is then kept.
    if (!ScreenName.isEmpty()) {
        Record.screenName = ScreenName;
    }
    switch (State) {
    case Qt::WindowNoState:
        Record.geometry = Geometry;
        Record.isMaximized = false;
        return Record;
    case Qt::WindowMaximized:
        // The normal geometry stays, so that restoring returns to it.
        Record.isMaximized = true;
        return Record;
    case Qt::WindowMinimized:
    case Qt::WindowFullScreen:
        return std::nullopt;
    default:
        return Record;
    }
}

void TClientWindowPlacement::applyClientWindowOptions()
{
    if (!m_pWindow) {
        return;
    }
    keepBorderInFullScreen(m_pWindow);
    const zarno::config::TClientWindowOptions Record = m_pClientOptions->getClientWindowOptions();

    // The screen comes first, because the available area below is read from the window's screen.
    // If no sibling has the recorded name, the window stays where it is.
    if (QScreen* pCurrentScreen = m_pWindow->screen()) {
        for (QScreen* pScreen : pCurrentScreen->virtualSiblings()) {
            if (pScreen->name() == Record.screenName) {
                m_pWindow->setScreen(pScreen);
                break;
            }
        }
    }
    // Off while the window passes through the states below and on again at the end; a return added
    // in between would leave it off.
    if (m_pGameClient) {
        m_pGameClient->setSidebarsTriggerCheckBoundsEnabled(false);
    }
    // Back to the normal state first, so that the geometry set next is the one a maximised window
    // restores to.
    m_pWindow->setWindowState(Qt::WindowNoState);
    if (Record.geometry.width() > 0 && Record.geometry.height() > 0) {
        // Without a screen the geometry is compared with itself and so stays unchanged.
        const QRect Available
            = m_pWindow->screen() != nullptr ? m_pWindow->screen()->availableVirtualGeometry() : Record.geometry;
        m_pWindow->setGeometry(placedGeometry(Record.geometry, Available));
    }
    if (Record.isMaximized) {
        m_pWindow->setWindowState(Qt::WindowMaximized);
    }
    // Comes after maximising, so a record with both flags ends in full screen.
    if (Record.isBorderless) {
        m_pWindow->setWindowState(Qt::WindowFullScreen);
        if (m_pGameClient) {
            m_pGameClient->onFullscreenModeEntered();
        }
    }
    if (m_pGameClient) {
        m_pGameClient->setSidebarsTriggerCheckBoundsEnabled(true);
    }
}

void TClientWindowPlacement::startClientWindowChangedReactionTimer()
{
    // Starting a running timer begins its interval anew: changes at 0, 30 and 60 ms give one
    // timeout at about 110 ms.
    m_WindowChangeTimer.start();
}

void TClientWindowPlacement::onDelayedCliendWindowChanged()
{
    // The window may be destroyed while the timer runs; the QPointer is null then.
    if (!m_pWindow) {
        return;
    }
    const QString ScreenName = m_pWindow->screen() != nullptr ? m_pWindow->screen()->name() : QString();
    const auto Record = recordForWindowState(
        m_pClientOptions->getClientWindowOptions(), m_pWindow->windowState(), m_pWindow->geometry(), ScreenName);
    if (!Record) {
        return;
    }
    // Storing must not apply the record to the window again.
    disconnect(m_RecordChangedConnection);
    m_pClientOptions->setClientWindowOptions(*Record);
    connectRecordChanges();
}

void TClientWindowPlacement::connectRecordChanges()
{
    // The handle is kept for the disconnect before storing. Connecting twice without it would
    // apply each record change twice.
    m_RecordChangedConnection
        = connect(m_pClientOptions.get(), &zarno::config::TClientOptions::clientWindowOptionsChanged, this,
            &TClientWindowPlacement::applyClientWindowOptions);
}

} // namespace zarno::client
