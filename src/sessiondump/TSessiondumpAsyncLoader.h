#pragma once

#include "protobuf/MessagePointers.h"
#include "protocol/TAppearanceTypeSets.h"
#include "sessiondump/TLightweightSessiondumpMessageProcessor.h"
#include "sessiondump/TSessiondumpMessageInfo.h"
#include "sessiondump/TSessiondumpMetadata.h"
#include "sessiondump/TSessiondumpPacketInfo.h"
#include "shared/TQtConnectionManager.h"

#include <QNetworkReply>
#include <QObject>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;

namespace shared {
class IClockService;
class TNetworkAccessManagerAuthenticationHandler;
} // namespace shared
namespace zarno::protocol {
class TProtocolMessageQueue;
}
namespace zarno::shared {
class TIODeviceReader;
}

namespace zarno::sessiondump {

class TSessiondumpProcessor;

// Downloads a recording into a temporary file and reads that file twice: a preprocessing pass follows the download
// and announces the metadata and every message; a playback pass turns messages into protocol records as far as
// the player asks. A damaged recording, or one beyond the limits, is reported once as a loading error and ends
// both passes; nothing thrown while reading leaves through the event loop.
class TSessiondumpAsyncLoader : public QObject
{
    Q_OBJECT

public:
    // What one timer run takes over from the network.
    static constexpr qint64 ChunkBytes = 1048576;
    // Packets preprocessed per timer run, before control goes back to the event loop.
    static constexpr int PacketsPerChunk = 1001;
    // Generous: recordings of whole play sessions stay far below; positions in the file are 32-bit anyway.
    static constexpr qint64 DefaultMaximumFileBytes = 1024LL * 1024 * 1024;

    TSessiondumpAsyncLoader(QUrl Url, zarno::protocol::TAppearanceTypeSets TranslatorLookupTables);
    ~TSessiondumpAsyncLoader() override;

    virtual void startDownload();
    virtual void startProcessingWithTables(const zarno::protocol::TAppearanceTypeSets& TranslatorLookupTables);
    virtual void startProcessing();
    virtual const TSessiondumpMetadata& metadata() const;
    // Processes packets before Target until Budget milliseconds have passed; false when the budget ended it.
    virtual bool processUntil(qint64 Target, qint64 Budget);
    virtual qint64 lastProcessedPacketTime() const;
    virtual qint64 nextPacketTime() const;
    // Puts the playback pass back to a byte position of the file.
    virtual void rewind(qint64 Position);

    // Above either limit the recording is a loading error; set them before startDownload.
    void setLimits(qint64 MaximumFileBytes, quint32 MaximumPacketLength);

Q_SIGNALS:
    void finished();
    void sessiondumpFinished();
    void sessiondumpLoadingError(QString ErrorMessage);
    void sessiondumpMetadataLoaded();
    void preprocessingMessageAvailable(zarno::sessiondump::TSessiondumpPacketInfo PacketInfo,
        zarno::sessiondump::TSessiondumpMessageInfo MessageInfo,
        zarno::sessiondump::TLightweightSessiondumpMessageProcessor::TMessageRawBytesReaderFunction
            RawMessageBytesReaderFunction);
    void gameserverMessageAvailable(zarno::protobuf::TGameserverMessagePointer pGameserverMessage);
    void gameclientMessageAvailable(zarno::protobuf::TGameclientMessagePointer pGameclientMessage);

protected:
    // Seams for tests: the network and the clock that measures the playback budget.
    virtual std::unique_ptr<QNetworkAccessManager> createNetworkAccessManager();
    virtual std::shared_ptr<::shared::IClockService> createClock();

private Q_SLOTS:
    void downloadProgress(qlonglong BytesReceived, qlonglong BytesTotal);
    void downloadFinished();
    void downloadError(QNetworkReply::NetworkError NetworkError);
    void processNextChunk();
    void onSessiondumpNewMessage(const zarno::sessiondump::TSessiondumpPacketInfo& PacketInfo,
        const zarno::sessiondump::TSessiondumpMessageInfo& MessageInfo,
        const zarno::sessiondump::TLightweightSessiondumpMessageProcessor::TMessageRawBytesReaderFunction&
            RawMessageBytesReaderFunction);

private:
    void takeOverNextChunk();
    void readMetadataOnce();
    void preprocessPackets();
    void finishDrainedReply();
    bool processPlaybackUntil(qint64 Target, qint64 Budget);
    // Reports a reading error once and ends both passes.
    void failLoading(const QString& ErrorMessage);
    std::shared_ptr<zarno::shared::TIODeviceReader> openTemporaryFileForReading();

    QUrl m_Url;
    zarno::protocol::TAppearanceTypeSets m_TranslatorLookupTables;
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::unique_ptr<QNetworkAccessManager> m_pNetworkAccessManager;
    std::shared_ptr<QNetworkReply> m_pReply;
    std::shared_ptr<TSessiondumpProcessor> m_pPreprocessingProcessor;
    std::shared_ptr<TSessiondumpProcessor> m_pPlaybackProcessor;
    QTimer m_ChunkTimer;
    std::shared_ptr<zarno::protocol::TProtocolMessageQueue> m_pMessageQueue;
    TSessiondumpMetadata m_Metadata;
    QTemporaryFile m_TemporaryFile;
    std::shared_ptr<zarno::shared::TIODeviceReader> m_pPreprocessingIODeviceReader;
    std::shared_ptr<zarno::shared::TIODeviceReader> m_pPlaybackIODeviceReader;
    ::shared::TQtConnectionManager m_ConnectionManager;
    std::unique_ptr<::shared::TNetworkAccessManagerAuthenticationHandler> m_pAuthenticationHandler;
    qint64 m_LastProcessedPacketTime = 0;
    qint64 m_NextPacketTime = 0;
    qint64 m_MaximumFileBytes = DefaultMaximumFileBytes;
    quint32 m_MaximumPacketLength;
    bool m_DownloadEnded = false;
    bool m_Failed = false;
    bool m_ErrorReported = false;
};

} // namespace zarno::sessiondump
