#pragma once

#include "protobuf/ProtocolForward.h"
#include "sessiondump/TClientPartialSessiondump.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

namespace shared {
class IClockService;
}
namespace zarno::game {
class IGameSession;
}

namespace zarno::sessiondump {

// Keeps the last ten to twenty seconds of a live session's server traffic in memory, so that a crash report can
// carry it. Of the session description it keeps only character, world and assets version; what the client sends
// (the login block among it) is never recorded.
class TClientSessiondumpRecorder : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 SegmentMilliseconds = 10000;

    // Without a clock the recorder keeps its own monotonic one.
    explicit TClientSessiondumpRecorder(std::weak_ptr<zarno::game::IGameSession> pSession,
        std::shared_ptr<::shared::IClockService> pRecordingClock = nullptr);
    ~TClientSessiondumpRecorder() override;

    // Only these three texts of the session's description reach the recording, never its credentials.
    virtual void startRecording(const QString& CharacterName, const QString& WorldName, const QString& AssetsVersion);
    // The whole session-dump file of what is kept now.
    QByteArray buildFileBytes();
    // What the crash handler writes: never waits longer than a moment for the recording thread (see
    // TClientPartialSessiondump::buildFileBytesForCrash).
    QByteArray buildFileBytesForCrash();
    static constexpr std::chrono::milliseconds CrashPatience { 200 };

public Q_SLOTS:
    virtual void handleAnyMessage(std::shared_ptr<zarno::protobuf::protocol::GameserverMessage> pGameserverMessage);

private:
    qint64 now() const;

    std::weak_ptr<zarno::game::IGameSession> m_pSession;
    std::shared_ptr<::shared::IClockService> m_pRecordingClock;
    qint64 m_RecordingStart = 0;
    qint64 m_PreviousMark = 0;
    qint64 m_CurrentMark = 0;
    TSessiondumpMetadata m_SegmentMetadata;
    TSessiondumpMetadata m_CurrentMetadata;
    std::shared_ptr<TClientPartialSessiondump> m_pPartialSessiondump;
};

} // namespace zarno::sessiondump
