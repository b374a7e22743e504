#pragma once

#include "protobuf/MessagePointers.h"
#include "sessiondump/TLightweightSessiondumpMessageProcessor.h"
#include "sessiondump/TSessiondumpMessageInfo.h"
#include "sessiondump/TSessiondumpMetadata.h"
#include "sessiondump/TSessiondumpPacketInfo.h"
#include "shared/TMilliseconds.h"
#include "shared/TQtConnectionManager.h"

#include <QObject>

#include <memory>
#include <optional>

namespace shared {
class IClockService;
}
namespace zarno::input {
class IGameAction;
}

namespace zarno::sessiondump {

class TSessiondumpAsyncLoader;
class TSessiondumpProgressClockService;

// Replays a recording at the recorded pace: works out how far into the recording the replay has to be, asks the
// loader for the packets up to there within a time budget, filters the server messages and passes them on. A
// replay that falls behind slows down instead of dropping packets. Game actions pause, resume and skip it.
class TSessiondumpPlayer : public QObject
{
    Q_OBJECT

public:
    // Real time one processing call may take.
    static constexpr ::shared::TMilliseconds ProcessingBudget = 200;
    // Above this speed effects and text messages are left out.
    static constexpr double FilterSpeed = 16.0;

    TSessiondumpPlayer(std::shared_ptr<TSessiondumpAsyncLoader> pLoader,
        std::shared_ptr<TSessiondumpProgressClockService> pProgressClockService);
    ~TSessiondumpPlayer() override;

    virtual void processSessiondump();
    virtual void setProcessingStopTime(::shared::TMilliseconds ProcessingStopTime);
    virtual ::shared::TMilliseconds processingStopTime() const;
    virtual ::shared::TMilliseconds currentProgressTime() const;
    virtual ::shared::TMilliseconds currentSessiondumpTime() const;
    virtual void start();
    virtual void pauseProcessing();
    virtual void resumeProcessing();
    virtual bool isProcessing() const;
    virtual void pause();
    virtual void resume();
    virtual bool isProcessingPaused() const;
    virtual void fastForward();
    virtual void setPlayspeed(double Playspeed);
    virtual double currentPlayspeed() const;
    virtual void setSkipToMarker(::shared::TMilliseconds Time, double SpeedAfterSkip);
    virtual void clearSkipToMarker();
    virtual ::shared::TMilliseconds sessiondumpDuration() const;
    virtual void setSessiondumpDuration(::shared::TMilliseconds Duration);
    virtual bool hasSkipToMarker() const;
    virtual const TSessiondumpMetadata& sessiondumpMetadata() const;
    bool isMetadataLoaded() const;

public Q_SLOTS:
    virtual void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    virtual void onSessiondumpMetadataLoaded();
    virtual void onSessiondumpLoaded();
    virtual void onGameserverMessageAvailable(zarno::protobuf::TGameserverMessagePointer pGameserverMessage);
    virtual void onSkipToMarkerReached();
    virtual void onSessiondumpFinished();

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void preprocessingMessageAvailable(zarno::sessiondump::TSessiondumpPacketInfo PacketInfo,
        zarno::sessiondump::TSessiondumpMessageInfo MessageInfo,
        zarno::sessiondump::TLightweightSessiondumpMessageProcessor::TMessageRawBytesReaderFunction
            RawMessageBytesReaderFunction);
    void gameserverMessageAvailable(zarno::protobuf::TGameserverMessagePointer pGameserverMessage);
    void gameclientMessageAvailable(zarno::protobuf::TGameclientMessagePointer pGameclientMessage);
    void paused();
    void finished();
    void sessiondumpInfoChanged();
    void sessiondumpPacketsProcessed();
    void skipToMarkerChanged();
    void requestResetOfStorages();
    void sessiondumpProcessingChanged();
    void sessiondumpLoadingError(QString ErrorMessage);
    void finishedLoadingSessiondump();
    void currentPlayspeedChanged();

protected:
    // The real clock that measures each processing call; tests hand in their own.
    virtual std::shared_ptr<::shared::IClockService> createRealClock();

private:
    struct TSkipToMarker
    {
        ::shared::TMilliseconds Time = 0;
        double SpeedAfterSkip = 1.0;
    };

    void processSessiondumpStep();

    std::shared_ptr<TSessiondumpAsyncLoader> m_pLoader;
    std::shared_ptr<TSessiondumpProgressClockService> m_pProgressClockService;
    std::shared_ptr<::shared::IClockService> m_pRealClock;
    ::shared::TMilliseconds m_ProcessingStopTime;
    ::shared::TMilliseconds m_Duration = 0;
    ::shared::TMilliseconds m_CurrentTime = 0;
    bool m_Lagging = false;
    double m_EffectivePlayspeed = 0.0;
    std::optional<TSkipToMarker> m_SkipToMarker;
    ::shared::TQtConnectionManager m_ConnectionManager;
    bool m_Busy = false;
    bool m_MetadataLoaded = false;
};

} // namespace zarno::sessiondump
