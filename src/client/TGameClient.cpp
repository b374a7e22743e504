#include "client/TGameClient.h"

#include "client/ClientLogging.h"
#include "client/TFramePacer.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "config/TZarnoConfig.h"
#include "game/IGameSession.h"
#include "qmlcomponents/HighlightPulse.h"
#include "shared/TClockService.h"
#include "shared/TRingBufferStopWatch.h"
#include "shared/TZarnoFileSystemHelper.h"
#include "systemsurvey/TSlidingFPSCounter.h"
#include "worldmap/TNextFrameTimestampPredictor.h"

#include <QMutexLocker>
#include <QThread>

#include <cmath>
#include <exception>
#include <stdexcept>

namespace zarno::client {

TGameClient::TGameClient(QQmlEngine* pQmlEngine, QObject* pPlaceholderItem,
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pZarnoFileSystemHelper,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions, std::shared_ptr<zarno::config::TZarnoConfig> pConfig,
    std::shared_ptr<::shared::TDownloadPool> pDownloadPool)
    : m_pQmlEngine(pQmlEngine)
    , m_pPlaceholderItem(pPlaceholderItem)
    , m_pZarnoFileSystemHelper(std::move(pZarnoFileSystemHelper))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pConfig(std::move(pConfig))
    , m_pDownloadPool(std::move(pDownloadPool))
{
    m_framePacingTimer.setTimerType(Qt::PreciseTimer);
    m_framePacingTimer.setSingleShot(true);
    m_frameWatchdogTimer.setSingleShot(true);
    if (m_pPlaceholderItem != nullptr) {
        m_pPlaceholderItem->setProperty("windowTitle", qtTrId("startscreen_client_title_regular"));
    }
}

TGameClient::~TGameClient() = default;

std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> TGameClient::zarnoFileSystemHelper() const
{
    if (!m_pZarnoFileSystemHelper) {
        throw std::logic_error("m_pZarnoFileSystemHelper was not initialized yet");
    }
    return m_pZarnoFileSystemHelper;
}

void TGameClient::start(int StartMode)
{
    m_startMode = StartMode;
    m_pClockService = createClockService();
    m_pFrameStopWatch = std::make_shared<::shared::TRingBufferStopWatch>(10, m_pClockService);
    m_pNextFrameTimestampPredictor = std::make_shared<zarno::worldmap::TNextFrameTimestampPredictor>(m_pClockService);
    m_pFpsCounter = std::make_shared<::systemsurvey::TSlidingFPSCounter>(1000, m_pClockService);
    m_pFramePacer
        = std::make_unique<TFramePacer>(m_pClockService, [this](qint64 Microseconds) { sleepGuiThread(Microseconds); });
    connect(&m_framePacingTimer, &QTimer::timeout, this, &TGameClient::onBeforeRenderFrameMainThread);
    connect(&m_frameWatchdogTimer, &QTimer::timeout, this, &TGameClient::onBeforeRenderFrameMainThread);
}

std::shared_ptr<::shared::IClockService> TGameClient::createClockService()
{
    return std::make_shared<::shared::TClockService>();
}

void TGameClient::sleepGuiThread(qint64 Microseconds)
{
    QThread::usleep(static_cast<unsigned long>(Microseconds));
}

void TGameClient::onBeforeRenderFrameMainThread()
{
    // Qt calls this slot: nothing thrown may leave it.
    try {
        if (!m_pFramePacer) {
            return;
        }
        // A frame that never comes must not stop the loop; with a world on screen the loop can wait longer.
        m_frameWatchdogTimer.start(m_pPrimaryGameSession ? 500 : 100);
        const TFramePacer::TDecision Decision
            = m_pFramePacer->pace(m_pClientOptions->getBoolOption(zarno::config::EClientOption::frameRateLimitEnabled),
                static_cast<quint8>(m_pClientOptions->getIntOption(zarno::config::EClientOption::frameRateLimit)));
        if (!Decision.runFrame) {
            m_framePacingTimer.setInterval(Decision.timerMilliseconds);
            m_framePacingTimer.start();
            return;
        }
        prepareFrame(Decision.frameStartMicroseconds);
    } catch (const std::exception& Error) {
        qCCritical(lcClient) << "Preparing a frame failed:" << Error.what();
        Q_EMIT showErrorAsPopupAndCriticalLog(QString::fromUtf8(Error.what()));
    }
}

void TGameClient::prepareFrame(qint64 FrameStartMicroseconds)
{
    qint64 AverageFrameDuration = 0;
    {
        QMutexLocker Lock(&m_frameStopWatchMutex);
        AverageFrameDuration = m_pFrameStopWatch->averageMicroseconds();
    }
    {
        QMutexLocker Lock(&m_frameStopWatchMutex);
        m_pFrameStopWatch->start();
        m_pFpsCounter->update();
    }
    m_pNextFrameTimestampPredictor->setAverageFrameDuration(AverageFrameDuration);
    const ::shared::TMilliseconds Predicted = m_pNextFrameTimestampPredictor->predictNextFrameTimestamp();
    onUpdateWithTimestamp(Predicted);
    // The session may be dropped by what the update triggers; keep it for this frame.
    const std::shared_ptr<zarno::game::IGameSession> pSession = m_pPrimaryGameSession;
    if (!pSession) {
        return;
    }
    pSession->onPrepareNextFrameToRender(Predicted);
    m_prepareFrameStatistics.add(m_pClockService->currentMicroseconds() - FrameStartMicroseconds);
    pSession->updateMovementIntent();
    // The game window's per-frame parts run here once the game window is assembled.
    const qint64 UpdateStart = m_pClockService->currentMicroseconds();
    m_frameUpdateStatistics.add(m_pClockService->currentMicroseconds() - UpdateStart);
    pSession->updateMovementIntent();
}

void TGameClient::onUpdateWithTimestamp(const ::shared::TMilliseconds& Timestamp)
{
    // Swings between 0.375 and 0.6 with a period of about 628 ms.
    const double Pulse = 0.75 * (0.65F + 0.15F * std::sin(static_cast<double>(Timestamp) / 100.0));
    zarno::qmlcomponents::setHighlightPulse(static_cast<float>(Pulse));
}

void TGameClient::onRenderThreadFrameSwapped()
{
    try {
        if (!m_pFrameStopWatch) {
            return;
        }
        {
            QMutexLocker Lock(&m_frameStopWatchMutex);
            m_pFrameStopWatch->stop();
        }
        // Only the stop watch is safe on the render thread; the session lives on the GUI thread.
        if (QThread::currentThread() == thread()) {
            afterFrameSwapped();
        } else {
            QMetaObject::invokeMethod(
                this, [this] { afterFrameSwapped(); }, Qt::QueuedConnection);
        }
    } catch (const std::exception& Error) {
        qCCritical(lcClient) << "Finishing a frame failed:" << Error.what();
    }
}

void TGameClient::afterFrameSwapped()
{
    wakeUpPlayerMovementIntentHandler();
}

void TGameClient::wakeUpPlayerMovementIntentHandler()
{
    try {
        if (m_pPrimaryGameSession) {
            m_pPrimaryGameSession->updateMovementIntent();
        }
    } catch (const std::exception& Error) {
        qCCritical(lcClient) << "Waking the movement handler failed:" << Error.what();
        Q_EMIT showErrorAsPopupAndCriticalLog(QString::fromUtf8(Error.what()));
    }
}

void TGameClient::changePrimaryGameSession(const std::shared_ptr<zarno::game::IGameSession>& pNewSession)
{
    if (m_pPrimaryGameSession) {
        disconnect(m_pPrimaryGameSession.get(), nullptr, this, nullptr);
        m_sessionConnectedRelay.connectionManager().disconnectAll();
        m_sessionLoginSuccessfulRelay.connectionManager().disconnectAll();
        m_sessionDisconnectedRelay.connectionManager().disconnectAll();
        // What the client lent stays the client's: the old session must not keep writing to it.
        m_pPrimaryGameSession->setMapDataStorages(nullptr, nullptr, nullptr);
        m_pPrimaryGameSession->setWhiteBlacklist(nullptr);
        m_pPrimaryGameSession->setPremiumTimeStorage(nullptr);
        m_pPrimaryGameSession.reset();
    }
    if (m_pNextFrameTimestampPredictor) {
        m_pNextFrameTimestampPredictor->setSessionClock(pNewSession ? pNewSession->getClockService() : nullptr);
    }
    m_pPrimaryGameSession = pNewSession;
    if (!pNewSession) {
        return;
    }
    m_sessionConnectedRelay.connectTo(pNewSession.get(), &zarno::game::IGameSession::connected);
    m_sessionLoginSuccessfulRelay.connectTo(pNewSession.get(), &zarno::game::IGameSession::gameLoginSuccessful);
    m_sessionDisconnectedRelay.connectTo(pNewSession.get(), &zarno::game::IGameSession::disconnected);
    // A connection error is followed like a disconnection.
    m_sessionDisconnectedRelay.connectTo(pNewSession.get(), &zarno::game::IGameSession::connectionError);
    m_sessionConnectedRelay.rearm();
    m_sessionLoginSuccessfulRelay.rearm();
    m_sessionDisconnectedRelay.rearm();
}

void TGameClient::setSidebarsTriggerCheckBoundsEnabled(bool Enabled)
{
    // Without sidebars there is nothing to switch.
    Q_UNUSED(Enabled)
}

void TGameClient::onFullscreenModeEntered()
{
    // The map window re-reads its scale factor here once it exists.
}

void TGameClient::onExitClientRequested()
{
    // No game session and no exit dialog yet: the client closes at once, without asking.
    closeAfterSaving();
}

void TGameClient::closeAfterSaving()
{
    Q_EMIT clientReadyToClose();
}

} // namespace zarno::client
