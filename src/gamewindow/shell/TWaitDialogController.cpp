/*
 * Runs a countdown behind a dialog with single ticks from m_pTickSource. showWaitDialog sets the
 * texts and both durations, opens the view and asks for the first tick; each tick lowers the
 * remaining time and asks for the next until nothing is left. The wait ends in waitTimeElapsed, in
 * waitAborted, or silently through closeDialog, which also stops the ticks.
 */
#include "gamewindow/shell/TWaitDialogController.h"

#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/shell/TWaitDialogTickSource.h"
#include "shared/text/DurationFormatting.h"

#include <QUrl>

#include <algorithm>

namespace zarno::gamewindow {

TWaitDialogController::TWaitDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent,
    std::shared_ptr<TWaitDialogTickSource> pTickSource)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_pTickSource(pTickSource ? std::move(pTickSource) : std::make_shared<TWaitDialogTickSource>())
{
    connect(m_pTickSource.get(), &TWaitDialogTickSource::tick, this,
        &TWaitDialogController::reduceRemainingWaitDurationByOneSecond);
}

TWaitDialogController::~TWaitDialogController()
{
    // The tick source is shared and may outlive the dialog, so it is cut off and stopped here.
    disconnect(m_pTickSource.get(), nullptr, this, nullptr);
    m_pTickSource->stopTick();
}

void TWaitDialogController::showWaitDialog(
    const QString& Caption, const QString& Text, const QString& CountdownText, qint64 WaitMilliseconds)
{
    m_Caption = Caption;
    m_Text = Text;
    m_CountdownText = CountdownText;
    // A negative wait counts as 0: the dialog still opens, and the first tick closes it and
    // reports the wait as elapsed.
    m_TotalWaitMilliseconds = std::max<qint64>(0, WaitMilliseconds);
    m_RemainingWaitMilliseconds = m_TotalWaitMilliseconds;
    // A view that is already open refreshes its bar and countdown text from this signal.
    Q_EMIT remainingWaitDurationChanged();
    showDialogWithView();
    m_pTickSource->startTick(TickIntervalMilliseconds);
}

void TWaitDialogController::showWaitDialogForSeconds(
    const QString& Caption, const QString& Text, const QString& CountdownText, qint64 WaitSeconds)
{
    showWaitDialog(Caption, Text, CountdownText, WaitSeconds * 1000);
}

double TWaitDialogController::fillPercentage() const
{
    if (m_TotalWaitMilliseconds <= 0) {
        return 0.0;
    }
    // With 2000 ms in total and 500 left this gives 0.75.
    return static_cast<double>(m_TotalWaitMilliseconds - m_RemainingWaitMilliseconds)
        / static_cast<double>(m_TotalWaitMilliseconds);
}

QString TWaitDialogController::waitTextWithRemainingDuration() const
{
    // Rounded up to whole seconds, so "1 second" stays on screen until the wait is really over.
    return m_CountdownText.arg(zarno::shared::formatMillisecondsAsText(m_RemainingWaitMilliseconds));
}

void TWaitDialogController::abortWait()
{
    m_pTickSource->stopTick();
    TDialogControllerBase::closeDialog();
    // Comes last, so a receiver may start a new wait without this call closing it.
    Q_EMIT waitAborted();
}

void TWaitDialogController::closeDialog()
{
    m_pTickSource->stopTick();
    TDialogControllerBase::closeDialog();
}

void TWaitDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/WaitDialog.qml")));
}

// A wait of 250 ms goes to 150, 50 and 0, so the third tick ends it.
void TWaitDialogController::reduceRemainingWaitDurationByOneSecond()
{
    try {
        if (m_RemainingWaitMilliseconds > 0) {
            m_RemainingWaitMilliseconds
                = std::max<qint64>(0, m_RemainingWaitMilliseconds - TickIntervalMilliseconds);
            if (m_RemainingWaitMilliseconds > 0) {
                // Armed before the signal, so a receiver that closes the dialog also cancels this
                // tick.
                m_pTickSource->startTick(TickIntervalMilliseconds);
                Q_EMIT remainingWaitDurationChanged();
                return;
            }
        }
        TDialogControllerBase::closeDialog();
        Q_EMIT waitTimeElapsed();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The countdown's tick failed:" << Error.what();
        m_pTickSource->stopTick();
        TDialogControllerBase::closeDialog();
    }
}

} // namespace zarno::gamewindow
