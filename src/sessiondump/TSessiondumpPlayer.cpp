/*
 * Drives a replay from two clocks: the progress clock says how far into the recording the replay
 * should be, and a real clock measures how long each call works. A processing call turns the
 * progress into a target time, lets the loader deliver packets up to it within the budget, then
 * writes the time reached back to the progress clock. The loader's signals return here as slots,
 * where server messages are filtered before they are passed on. start() must come first, because
 * it connects the loader and creates the real clock, and processing calls do nothing without that
 * clock.
 */
#include "sessiondump/TSessiondumpPlayer.h"

#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/client/TGameActionSessiondumpSkipTo.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_map.pb.h"
#include "sessiondump/TSessiondumpAsyncLoader.h"
#include "sessiondump/TSessiondumpProgressClockService.h"
#include "shared/platform/TClockService.h"

#include <QSet>

#include <algorithm>

namespace zarno::sessiondump {

namespace {

// Effects and text messages that a skip or a very fast replay leaves out.
const QSet<int>& messageTypesDroppedWhenFast()
{
    // Built on the first call and kept, so the returned reference stays valid for callers.
    static const QSet<int> Types { zarno::protobuf::protocol::GAMESERVER_MESSAGE_TYPE_GRAPHICALEFFECTS,
        zarno::protobuf::protocol::GAMESERVER_MESSAGE_TYPE_MESSAGE };
    return Types;
}

} // namespace

// The loader may be null: the methods that use it while processing or starting test for it. The
// progress clock is used without a test throughout, so a null one is refused here.
TSessiondumpPlayer::TSessiondumpPlayer(std::shared_ptr<TSessiondumpAsyncLoader> pLoader,
    std::shared_ptr<TSessiondumpProgressClockService> pProgressClockService)
    : m_pLoader(std::move(pLoader))
    , m_pProgressClockService(std::move(pProgressClockService))
    , m_ProcessingStopTime(TSessiondumpProgressClockService::NoTime)
{
    if (!m_pProgressClockService) {
        throw std::invalid_argument("TSessiondumpPlayer needs a progress clock");
    }
}

// Cuts the loader's connections before the members are destroyed; the loader is shared and may
// outlive the player.
TSessiondumpPlayer::~TSessiondumpPlayer()
{
    m_ConnectionManager.disconnectAll();
}

std::shared_ptr<::shared::IClockService> TSessiondumpPlayer::createRealClock()
{
    return std::make_shared<::shared::TClockService>();
}

// Entry point for one round of work. A nested call returns at once, since it would move the loader
// and both time values under the feet of the outer round.
void TSessiondumpPlayer::processSessiondump()
{
    // A slot that runs the event loop while a replayed message is handled could enter again.
    if (m_Busy) {
        return;
    }
    m_Busy = true;
    // Clears the flag in its destructor, so an exception thrown by the loader or a slot cannot
    // leave the player locked for good.
    struct TClearBusy
    {
        bool& Busy;
        ~TClearBusy() { Busy = false; }
    } ClearBusy { m_Busy };
    processSessiondumpStep();
}

// One round: stop time, target, packets, skip marker, lag, progress. The order matters, as each
// part may replace m_CurrentTime, which is what finally goes back to the clock.
void TSessiondumpPlayer::processSessiondumpStep()
{
    if (!m_pLoader || !m_pRealClock) {
        return;
    }
    const ::shared::TMilliseconds CallStart = m_pRealClock->currentMilliseconds();
    m_CurrentTime = currentProgressTime();
    // With a stop time of 5000 and a progress of 5030, the progress is frozen first and then put
    // back to 5000, so without a later skip marker no packet beyond 5000 is asked for. Pausing
    // first makes setProgress replace the frozen value.
    if (m_ProcessingStopTime != TSessiondumpProgressClockService::NoTime && m_CurrentTime >= m_ProcessingStopTime) {
        m_pProgressClockService->pauseProgress();
        m_pProgressClockService->setProgress(m_ProcessingStopTime);
        m_CurrentTime = m_ProcessingStopTime;
        Q_EMIT sessiondumpProcessingChanged();
    }
    ::shared::TMilliseconds Target = m_CurrentTime;
    // A marker only ever raises the target. It stays set across rounds, so a long skip continues
    // in the next call when the budget runs out.
    if (m_SkipToMarker && m_SkipToMarker->Time > Target) {
        Target = m_SkipToMarker->Time;
    }
    const qint64 Before = m_pLoader->lastProcessedPacketTime();
    // False from the loader means the budget ended before the target was reached.
    m_Lagging = !m_pLoader->processUntil(Target, ProcessingBudget);
    const qint64 After = m_pLoader->lastProcessedPacketTime();
    // The marker is tested again because a slot run by processUntil may have cleared it. It counts
    // as reached once the next packet lies at or after its time, so all earlier packets have been
    // handled.
    if (m_SkipToMarker && m_pLoader->nextPacketTime() >= m_SkipToMarker->Time) {
        m_CurrentTime = m_SkipToMarker->Time;
        onSkipToMarkerReached();
    }
    if (m_Lagging) {
        // The progress is tied to the next unhandled packet, so no backlog builds up: at progress
        // 10000 with the next packet at 9200, it falls back to 9200 and the replay runs slower.
        m_CurrentTime = m_pLoader->nextPacketTime();
        m_pProgressClockService->setProgress(m_CurrentTime);
        // Recorded time covered per real time spent: packets from 10000 to 10100 handled in 250 ms
        // give 100 / 250 = 0.4.
        const qint64 RealElapsed = m_pRealClock->currentMilliseconds() - CallStart;
        // A call that ran out of time took more than the budget, so the division is by more than zero.
        m_EffectivePlayspeed
            = RealElapsed > 0 ? static_cast<double>(After - Before) / static_cast<double>(RealElapsed) : 0.0;
    }
    // Runs only if a packet was handled. It sets the progress to the time this round stands for,
    // which leaves out the time the round itself took and, after a skip from 1000 to 60000, moves
    // the clock to 60000. The maximum keeps the progress from falling behind the last handled
    // packet.
    if (After != Before) {
        m_pProgressClockService->setProgress(std::max(m_CurrentTime, After));
        Q_EMIT sessiondumpPacketsProcessed();
    }
}

// Takes effect in the next processing call; NoTime switches it off, and resumeProcessing() also
// clears it.
void TSessiondumpPlayer::setProcessingStopTime(::shared::TMilliseconds ProcessingStopTime)
{
    m_ProcessingStopTime = ProcessingStopTime;
}

::shared::TMilliseconds TSessiondumpPlayer::processingStopTime() const
{
    return m_ProcessingStopTime;
}

::shared::TMilliseconds TSessiondumpPlayer::currentProgressTime() const
{
    return m_pProgressClockService->progress();
}

::shared::TMilliseconds TSessiondumpPlayer::currentSessiondumpTime() const
{
    return m_CurrentTime;
}

// Connects before the download starts, so no loader signal is missed. The progress stays frozen
// until the metadata arrives and onSessiondumpMetadataLoaded() starts it.
void TSessiondumpPlayer::start()
{
    if (m_pLoader) {
        TSessiondumpAsyncLoader* pLoader = m_pLoader.get();
        using TLoader = TSessiondumpAsyncLoader;
        m_ConnectionManager.add(connect(
            pLoader, &TLoader::sessiondumpMetadataLoaded, this, &TSessiondumpPlayer::onSessiondumpMetadataLoaded));
        m_ConnectionManager.add(connect(pLoader, &TLoader::finished, this, &TSessiondumpPlayer::onSessiondumpLoaded));
        m_ConnectionManager.add(connect(
            pLoader, &TLoader::gameserverMessageAvailable, this, &TSessiondumpPlayer::onGameserverMessageAvailable));
        m_ConnectionManager.add(
            connect(pLoader, &TLoader::sessiondumpFinished, this, &TSessiondumpPlayer::onSessiondumpFinished));
        m_ConnectionManager.add(connect(
            pLoader, &TLoader::gameclientMessageAvailable, this, &TSessiondumpPlayer::gameclientMessageAvailable));
        m_ConnectionManager.add(connect(pLoader, &TLoader::preprocessingMessageAvailable, this,
            &TSessiondumpPlayer::preprocessingMessageAvailable));
        m_ConnectionManager.add(
            connect(pLoader, &TLoader::sessiondumpLoadingError, this, &TSessiondumpPlayer::sessiondumpLoadingError));
    }
    m_pRealClock = createRealClock();
    m_pProgressClockService->pauseProgress();
    if (m_pLoader) {
        m_pLoader->startDownload();
    }
    Q_EMIT sessiondumpProcessingChanged();
}

// Freezes the progress and leaves the clock's speed alone; the signal is sent only on a real
// change.
void TSessiondumpPlayer::pauseProcessing()
{
    if (m_pProgressClockService->isProgressRunning()) {
        m_pProgressClockService->pauseProgress();
        Q_EMIT sessiondumpProcessingChanged();
    }
}

// Drops the stop time first; otherwise the next round would find it already passed and pause
// again.
void TSessiondumpPlayer::resumeProcessing()
{
    m_ProcessingStopTime = TSessiondumpProgressClockService::NoTime;
    if (!m_pProgressClockService->isProgressRunning()) {
        m_pProgressClockService->resumeProgress();
        Q_EMIT sessiondumpProcessingChanged();
    }
}

bool TSessiondumpPlayer::isProcessing() const
{
    return m_pProgressClockService->isProgressRunning();
}

// Halts the whole clock rather than the progress stop watch, so isProcessing() keeps its answer.
void TSessiondumpPlayer::pause()
{
    m_pProgressClockService->pause();
    Q_EMIT paused();
}

// Acts only at speed 0, so a clock already running at some speed is left as it is.
void TSessiondumpPlayer::resume()
{
    if (m_pProgressClockService->speed() == 0.0) {
        m_pProgressClockService->resume();
    }
}

bool TSessiondumpPlayer::isProcessingPaused() const
{
    return !m_pProgressClockService->isProgressRunning();
}

// Doubles the speed but gives at least 1: 0 and 0.25 become 1, 1 becomes 2, 4 becomes 8.
void TSessiondumpPlayer::fastForward()
{
    resumeProcessing();
    setPlayspeed(std::max(1.0, 2.0 * m_pProgressClockService->speed()));
}

void TSessiondumpPlayer::setPlayspeed(double Playspeed)
{
    if (Playspeed != m_pProgressClockService->speed()) {
        m_pProgressClockService->setSpeed(Playspeed);
        Q_EMIT currentPlayspeedChanged();
    }
}

// While the replay lags, the speed reached in the last round is reported instead of the one asked
// for.
double TSessiondumpPlayer::currentPlayspeed() const
{
    return m_Lagging ? m_EffectivePlayspeed : m_pProgressClockService->speed();
}

// Only records the wish and replaces an earlier marker; the next processing call does the work.
void TSessiondumpPlayer::setSkipToMarker(::shared::TMilliseconds Time, double SpeedAfterSkip)
{
    m_SkipToMarker = TSkipToMarker { Time, SpeedAfterSkip };
    Q_EMIT skipToMarkerChanged();
}

void TSessiondumpPlayer::clearSkipToMarker()
{
    m_SkipToMarker.reset();
    Q_EMIT skipToMarkerChanged();
}

::shared::TMilliseconds TSessiondumpPlayer::sessiondumpDuration() const
{
    return m_Duration;
}

// The duration only grows: after 60000, a report of 50000 is ignored and sends no signal.
void TSessiondumpPlayer::setSessiondumpDuration(::shared::TMilliseconds Duration)
{
    if (Duration > m_Duration) {
        m_Duration = Duration;
        Q_EMIT sessiondumpInfoChanged();
    }
}

bool TSessiondumpPlayer::hasSkipToMarker() const
{
    return m_SkipToMarker.has_value();
}

// The static default gives the returned reference something lasting to point to when there is no
// loader.
const TSessiondumpMetadata& TSessiondumpPlayer::sessiondumpMetadata() const
{
    static const TSessiondumpMetadata NoMetadata;
    return m_pLoader ? m_pLoader->metadata() : NoMetadata;
}

bool TSessiondumpPlayer::isMetadataLoaded() const
{
    return m_MetadataLoaded;
}

void TSessiondumpPlayer::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    switch (pGameAction->type()) {
    case input::GAMEACTION_PauseSessiondump:
        pauseProcessing();
        break;
    case input::GAMEACTION_ResumeSessiondump:
        resumeProcessing();
        break;
    case zarno::input::TGameActionSessiondumpSkipTo::Type:
        if (const auto* pSkipTo = dynamic_cast<const zarno::input::TGameActionSessiondumpSkipTo*>(pGameAction.get())) {
            // After the skip the replay goes on at normal speed at most: 8 becomes 1, while 0.5
            // and a halted 0 are kept.
            setSkipToMarker(pSkipTo->timestamp(), std::min(m_pProgressClockService->speed(), 1.0));
        }
        break;
    default:
        break;
    }
}

// Needs a loader. It sets the date and elapsed time before startProgress(), because that call
// takes the clock's present reading as its zero point.
void TSessiondumpPlayer::onSessiondumpMetadataLoaded()
{
    const TSessiondumpMetadata Metadata = m_pLoader->metadata();
    // The clock stands still meanwhile: the replayed world starts exactly at the recorded time, progress at 0.
    m_pProgressClockService->pause();
    m_pProgressClockService->setStartDateTime(Metadata.recordingTime);
    m_pProgressClockService->setElapsed(0);
    m_pProgressClockService->startProgress();
    m_pLoader->startProcessing();
    m_pProgressClockService->resume();
    m_MetadataLoaded = true;
}

void TSessiondumpPlayer::onSessiondumpLoaded()
{
    Q_EMIT finishedLoadingSessiondump();
}

// Two filters: one for effects and texts while skipping or above FilterSpeed, and one that drops
// market chat at any speed. At exactly 16 the first does not apply yet.
void TSessiondumpPlayer::onGameserverMessageAvailable(zarno::protobuf::TGameserverMessagePointer pGameserverMessage)
{
    if (!pGameserverMessage) {
        return;
    }
    const int Type = pGameserverMessage->type();
    const bool Fast = m_SkipToMarker.has_value() || m_pProgressClockService->speed() > FilterSpeed;
    if (Fast && messageTypesDroppedWhenFast().contains(Type)) {
        return;
    }
    using zarno::protobuf::protocol::GameserverMessageMessage;
    // The extension is tested before its mode is read, because protobuf would return a default
    // payload for a missing one.
    if (Type == zarno::protobuf::protocol::GAMESERVER_MESSAGE_TYPE_MESSAGE
        && pGameserverMessage->HasExtension(GameserverMessageMessage::payload)
        && pGameserverMessage->GetExtension(GameserverMessageMessage::payload).mode()
            == zarno::protobuf::protocol::CHATMESSAGE_MODE_MARKET) {
        return;
    }
    Q_EMIT gameserverMessageAvailable(std::move(pGameserverMessage));
}

// The speed is read from the marker before reset() destroys it, so currentPlayspeedChanged goes
// out ahead of skipToMarkerChanged.
void TSessiondumpPlayer::onSkipToMarkerReached()
{
    if (!m_SkipToMarker) {
        return;
    }
    setPlayspeed(m_SkipToMarker->SpeedAfterSkip);
    m_SkipToMarker.reset();
    Q_EMIT skipToMarkerChanged();
}

// Listeners to finished() find the progress frozen and the speed at 0. resumeProcessing() alone
// keeps that speed, whereas fastForward() raises it to 1.
void TSessiondumpPlayer::onSessiondumpFinished()
{
    pauseProcessing();
    setPlayspeed(0.0);
    Q_EMIT finished();
}

} // namespace zarno::sessiondump
