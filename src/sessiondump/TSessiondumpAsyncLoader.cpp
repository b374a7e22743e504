/*
 * Streams a recording from the network through a temporary file into two independent readers.
 * Download signals merely start a zero-interval timer; a timer run moves one chunk into the file,
 * tries the metadata, preprocesses a limited number of packets and checks for the end of the
 * download. Playback is driven from outside by processUntil, after startProcessing has built its
 * chain over the same file. m_DownloadEnded tells playback whether running out of packets means
 * waiting or the end. No lock guards this state, so calls belong on the thread whose event loop
 * runs the timer.
 */
#include "sessiondump/TSessiondumpAsyncLoader.h"

#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TProtocolMessageQueue.h"
#include "protocol/TProtocolReader.h"
#include "protocol/TProtocolServerMessageProcessor.h"
#include "sessiondump/SessiondumpLogging.h"
#include "sessiondump/TSessiondumpFactory.h"
#include "sessiondump/TSessiondumpMessageReader.h"
#include "sessiondump/TSessiondumpMetadataReader.h"
#include "sessiondump/TSessiondumpPacketProcessor.h"
#include "sessiondump/TSessiondumpPacketReader.h"
#include "sessiondump/TSessiondumpProcessor.h"
#include "sessiondump/TSessiondumpReader.h"
#include "shared/io/TIODeviceReader.h"
#include "shared/net/NetworkErrorLogText.h"
#include "shared/net/TNetworkAccessManagerAuthenticationHandler.h"
#include "shared/platform/TClockService.h"

#include <QFile>
#include <QLocale>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkRequest>

#include <limits>
#include <stdexcept>

namespace zarno::sessiondump {

TSessiondumpAsyncLoader::TSessiondumpAsyncLoader(QUrl Url, zarno::protocol::TAppearanceTypeSets TranslatorLookupTables)
    : m_Url(std::move(Url))
    , m_TranslatorLookupTables(std::move(TranslatorLookupTables))
    , m_pAuthenticationHandler(std::make_unique<::shared::TNetworkAccessManagerAuthenticationHandler>())
    , m_MaximumPacketLength(TSessiondumpPacketReader::DefaultMaximumPacketLength)
{
    qRegisterMetaType<QNetworkReply::NetworkError>();
    qRegisterMetaType<TSessiondumpPacketInfo>();
    qRegisterMetaType<TSessiondumpMessageInfo>();
    qRegisterMetaType<TLightweightSessiondumpMessageProcessor::TMessageRawBytesReaderFunction>();
    qRegisterMetaType<zarno::protobuf::TGameserverMessagePointer>();
    qRegisterMetaType<zarno::protobuf::TGameclientMessagePointer>();
    m_TemporaryFile.setAutoRemove(true);
    if (!m_TemporaryFile.open()) {
        // Every chunk then fails to be written, which reports the loading error.
        qCWarning(lcSessiondump) << "No temporary file for the session dump:" << m_TemporaryFile.errorString();
    }
}

TSessiondumpAsyncLoader::~TSessiondumpAsyncLoader()
{
    // Whatever could call back into this object is stopped first; the processors go last, because
    // the preprocessing one holds a callback with a captured this.
    m_ChunkTimer.stop();
    m_ConnectionManager.disconnectAll();
    if (m_pReply) {
        m_pReply->disconnect(this);
        m_pReply.reset();
    }
    if (m_pPreprocessingIODeviceReader) {
        m_pPreprocessingIODeviceReader->close();
    }
    m_pPlaybackProcessor.reset();
    m_pPreprocessingProcessor.reset();
}

std::unique_ptr<QNetworkAccessManager> TSessiondumpAsyncLoader::createNetworkAccessManager()
{
    return std::make_unique<QNetworkAccessManager>();
}

std::shared_ptr<::shared::IClockService> TSessiondumpAsyncLoader::createClock()
{
    return std::make_shared<::shared::TClockService>();
}

// The packet limit is copied into a packet reader when its pass is set up, whereas the file limit
// is looked up again with every chunk.
void TSessiondumpAsyncLoader::setLimits(qint64 MaximumFileBytes, quint32 MaximumPacketLength)
{
    m_MaximumFileBytes = MaximumFileBytes;
    m_MaximumPacketLength = MaximumPacketLength;
}

// Each pass gets its own file handle and so its own read position, apart from the writing position
// of m_TemporaryFile.
std::shared_ptr<zarno::shared::TIODeviceReader> TSessiondumpAsyncLoader::openTemporaryFileForReading()
{
    auto pIODeviceReader = std::make_shared<zarno::shared::TIODeviceReader>(
        QDataStream::LittleEndian, std::make_shared<QFile>(m_TemporaryFile.fileName()));
    pIODeviceReader->open(QIODevice::ReadOnly);
    return pIODeviceReader;
}

void TSessiondumpAsyncLoader::startDownload()
{
    m_pPreprocessingProcessor.reset();
    // The reply goes before the manager that would delete it.
    if (m_pReply) {
        m_pReply->disconnect(this);
        m_pReply.reset();
    }
    m_pNetworkAccessManager = createNetworkAccessManager();
    // The deleter defers deletion to the event loop, as a reply must not be destroyed while it is
    // still delivering one of its signals.
    m_pReply = std::shared_ptr<QNetworkReply>(
        m_pNetworkAccessManager->get(QNetworkRequest(m_Url)), [](QNetworkReply* pReply) { pReply->deleteLater(); });
    m_DownloadEnded = false;
    m_pClock = createClock();

    QNetworkReply* pReply = m_pReply.get();
    connect(pReply, &QNetworkReply::downloadProgress, this, &TSessiondumpAsyncLoader::downloadProgress);
    connect(pReply, &QNetworkReply::finished, this, &TSessiondumpAsyncLoader::downloadFinished);
    connect(pReply, &QNetworkReply::errorOccurred, this, &TSessiondumpAsyncLoader::downloadError);
    connect(m_pNetworkAccessManager.get(), &QNetworkAccessManager::authenticationRequired,
        m_pAuthenticationHandler.get(), &::shared::TNetworkAccessManagerAuthenticationHandler::onAuthenticationRequired);

    // A zero interval queues the run for the next turn of the event loop, and single shot means
    // that a further run has to be asked for; several progress signals before a run fold into one.
    m_ChunkTimer.setInterval(0);
    m_ChunkTimer.setSingleShot(true);
    m_ConnectionManager.disconnectAll();
    m_ConnectionManager.add(
        connect(&m_ChunkTimer, &QTimer::timeout, this, &TSessiondumpAsyncLoader::processNextChunk));

    if (m_pPreprocessingIODeviceReader) {
        m_pPreprocessingIODeviceReader->close();
    }
    m_pPreprocessingIODeviceReader = openTemporaryFileForReading();
    const auto pFactory = std::make_shared<TSessiondumpFactory>();
    const auto pReader = pFactory->createReader(m_pPreprocessingIODeviceReader);
    pReader->packetReader()->setMaximumPacketLength(m_MaximumPacketLength);
    const auto pMessageProcessor = std::make_shared<TLightweightSessiondumpMessageProcessor>(pReader->messageReader(),
        [this](const TSessiondumpPacketInfo& PacketInfo, const TSessiondumpMessageInfo& MessageInfo,
            const TLightweightSessiondumpMessageProcessor::TMessageRawBytesReaderFunction& ReadBytes) {
            onSessiondumpNewMessage(PacketInfo, MessageInfo, ReadBytes);
        });
    const auto pPacketProcessor = std::make_shared<TSessiondumpPacketProcessor>(pReader->packetReader(), pMessageProcessor);
    m_pPreprocessingProcessor = std::make_shared<TSessiondumpProcessor>(pReader, pPacketProcessor);
}

void TSessiondumpAsyncLoader::startProcessingWithTables(
    const zarno::protocol::TAppearanceTypeSets& TranslatorLookupTables)
{
    using namespace zarno::protocol;
    const auto pFactory = std::make_shared<TSessiondumpFactory>();
    // The file reader and the translator's protocol reader share this device reader and therefore
    // one position, so translation picks up where the parsing of packet and message headers
    // stopped.
    m_pPlaybackIODeviceReader = openTemporaryFileForReading();
    const auto pTranslator = std::make_shared<TProtobufServerMessageTranslator>(
        TranslatorLookupTables, std::make_shared<TProtocolReader>(m_pPlaybackIODeviceReader));
    const auto pReader = pFactory->createReader(m_pPlaybackIODeviceReader);
    pReader->packetReader()->setMaximumPacketLength(m_MaximumPacketLength);

    m_pMessageQueue = std::make_shared<TProtocolMessageQueue>();
    connect(m_pMessageQueue.get(), &TProtocolMessageQueue::receivedMessage, this,
        &TSessiondumpAsyncLoader::gameserverMessageAvailable);
    connect(m_pMessageQueue.get(), &TProtocolMessageQueue::clientMessageReadyToProcess, this,
        &TSessiondumpAsyncLoader::gameclientMessageAvailable);
    // A replay takes messages of types this client does not know as the unknown-message record.
    const auto pConsumer = std::make_shared<TProtocolServerMessageProcessor>(pTranslator, m_pMessageQueue, false);

    const auto pMessageProcessor = pFactory->createMessageProcessor(pReader->messageReader(), pConsumer);
    const auto pPacketProcessor = pFactory->createPacketProcessor(pReader->packetReader(), pMessageProcessor);
    m_pPlaybackProcessor = std::make_shared<TSessiondumpProcessor>(pReader, pPacketProcessor);
    m_pPlaybackProcessor->initialise();
}

void TSessiondumpAsyncLoader::startProcessing()
{
    startProcessingWithTables(m_TranslatorLookupTables);
}

const TSessiondumpMetadata& TSessiondumpAsyncLoader::metadata() const
{
    return m_Metadata;
}

void TSessiondumpAsyncLoader::downloadProgress(qlonglong BytesReceived, qlonglong BytesTotal)
{
    Q_UNUSED(BytesReceived)
    Q_UNUSED(BytesTotal)
    m_ChunkTimer.start();
}

void TSessiondumpAsyncLoader::downloadFinished()
{
    // The last progress signal may already have been served, so the end needs a run of its own for
    // finishDrainedReply to notice it.
    m_ChunkTimer.start();
}

// A network error leaves m_Failed unset, so playback can go on with the packets that have reached
// the file.
void TSessiondumpAsyncLoader::downloadError(QNetworkReply::NetworkError NetworkError)
{
    m_ChunkTimer.stop();
    const QString ErrorMessage = m_pReply ? m_pReply->errorString() : QString();
    qCDebug(lcSessiondump).noquote() << "QNetworkReply::error"
                                     << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(NetworkError)
                                     << zarno::shared::networkErrorTextForLog(ErrorMessage);
    if (!m_ErrorReported) {
        m_ErrorReported = true;
        Q_EMIT sessiondumpLoadingError(ErrorMessage);
    }
}

void TSessiondumpAsyncLoader::processNextChunk()
{
    if (m_Failed) {
        return;
    }
    // Called by the timer: a damaged recording must end here, as a loading error.
    try {
        // The order matters: metadata can only be read from bytes already in the file, and the end
        // is tested after the chunk has been taken out of the reply.
        takeOverNextChunk();
        readMetadataOnce();
        preprocessPackets();
        finishDrainedReply();
    } catch (const std::exception& Error) {
        failLoading(QString::fromUtf8(Error.what()));
    }
}

void TSessiondumpAsyncLoader::takeOverNextChunk()
{
    if (!m_pReply || !m_pReply->isOpen() || m_pReply->error() != QNetworkReply::NoError) {
        return;
    }
    const QByteArray Bytes = m_pReply->read(ChunkBytes);
    if (Bytes.isEmpty()) {
        return;
    }
    // Tested before writing, so the file does not grow past the limit. With the default, 1024 full
    // chunks of 1048576 bytes fill it to exactly 1073741824 and are accepted; one more byte is an
    // error.
    if (m_TemporaryFile.size() + Bytes.size() > m_MaximumFileBytes) {
        throw std::runtime_error("Sessiondump exceeds the size limit");
    }
    // Both readers open the file by name and would not see bytes left in this object's write
    // buffer, hence the flush with every chunk.
    if (m_TemporaryFile.write(Bytes) != Bytes.size() || !m_TemporaryFile.flush()) {
        throw std::runtime_error("Sessiondump could not be written to its temporary file");
    }
}

void TSessiondumpAsyncLoader::readMetadataOnce()
{
    if (!m_pPreprocessingProcessor) {
        return;
    }
    const auto pMetadataReader = m_pPreprocessingProcessor->reader()->metadataReader();
    if (pMetadataReader->isLoaded()) {
        return;
    }
    pMetadataReader->readHeader();
    // Not loaded yet is no error: the next run tries again with more bytes, and the check above
    // keeps the signal from being repeated.
    if (!pMetadataReader->isLoaded()) {
        return;
    }
    m_Metadata = pMetadataReader->metadata();
    // World and character come from the download: their lengths are logged, not the texts.
    qCDebug(lcSessiondump).noquote()
        << QStringLiteral("Sessiondump read:\nWorldName: %1 characters\nTimestamp:%2\nHeader length:%3\nCharacter:%4 "
                          "characters")
               .arg(m_Metadata.worldName.size())
               .arg(QLocale::system().toString(m_Metadata.recordingTime, QLocale::ShortFormat))
               .arg(m_Metadata.metadataLength)
               .arg(m_Metadata.characterName.size());
    Q_EMIT sessiondumpMetadataLoaded();
}

void TSessiondumpAsyncLoader::preprocessPackets()
{
    if (!m_pPreprocessingProcessor) {
        return;
    }
    int Count = 0;
    while (m_pPreprocessingProcessor->canProcessPacket()) {
        // With 2500 packets ready, three runs handle 1001, 1001 and 498. The test follows
        // canProcessPacket, so the timer is restarted here only when another packet is waiting.
        if (Count >= PacketsPerChunk) {
            if (!m_ChunkTimer.isActive()) {
                m_ChunkTimer.start();
            }
            return;
        }
        m_pPreprocessingProcessor->processNextPacket();
        ++Count;
    }
}

void TSessiondumpAsyncLoader::finishDrainedReply()
{
    if (!m_pReply) {
        return;
    }
    // A finished reply can still hold unread bytes. With 2.5 MiB buffered, the runs take 1, 1 and
    // 0.5 MiB: the first two reach the branch below, which makes sure of another run although no
    // further download signal may come, and the third ends here.
    if (m_pReply->bytesAvailable() == 0 && m_pReply->isFinished()) {
        m_pReply->disconnect(this);
        m_pReply.reset();
        // Set before the signal, so that a slot that calls processUntil already sees the end.
        // Packets beyond the cap in preprocessPackets are still announced after finished(), in
        // later runs.
        m_DownloadEnded = true;
        Q_EMIT finished();
    } else if (m_pReply->bytesAvailable() > 0 && m_pReply->error() == QNetworkReply::NoError
        && !m_ChunkTimer.isActive()) {
        m_ChunkTimer.start();
    }
}

bool TSessiondumpAsyncLoader::processUntil(qint64 Target, qint64 Budget)
{
    if (m_Failed) {
        return true;
    }
    try {
        return processPlaybackUntil(Target, Budget);
    } catch (const std::exception& Error) {
        failLoading(QString::fromUtf8(Error.what()));
        // False would tell the caller that only the budget ran out and more work is waiting.
        return true;
    }
}

bool TSessiondumpAsyncLoader::processPlaybackUntil(qint64 Target, qint64 Budget)
{
    if (!m_pClock) {
        m_pClock = createClock();
    }
    const qint64 Start = m_pClock->currentMilliseconds();
    if (!m_pPlaybackProcessor) {
        return true;
    }
    while (m_pPlaybackProcessor->canProcessPacket()) {
        m_NextPacketTime = m_pPlaybackProcessor->peekNextPacketInfo().time;
        // Target itself is excluded: with Target 5000 a packet at 4990 is played, while one at
        // 5000 stays for a later call and its time is what nextPacketTime returns.
        if (m_NextPacketTime >= Target) {
            return true;
        }
        m_pPlaybackProcessor->processNextPacket();
        m_LastProcessedPacketTime = m_pPlaybackProcessor->currentPacketInfo().time;
        // Checked after the packet, so even a budget of 0 gets one packet done per call; with a
        // budget of 10, 10 ms elapsed goes on and 11 stops.
        if (m_pClock->currentMilliseconds() - Start > Budget) {
            return false;
        }
    }
    m_NextPacketTime = std::numeric_limits<qint64>::max();
    // Only a finished download ends the replay: playback that catches up with a slow download waits for it. Once
    // everything has arrived, a packet that cannot complete never will.
    if (m_DownloadEnded) {
        if (!m_pPlaybackProcessor->atEnd()) {
            qCWarning(lcSessiondump) << "The session dump ends inside a packet; its complete packets were played";
        }
        Q_EMIT sessiondumpFinished();
    }
    return true;
}

qint64 TSessiondumpAsyncLoader::lastProcessedPacketTime() const
{
    return m_LastProcessedPacketTime;
}

qint64 TSessiondumpAsyncLoader::nextPacketTime() const
{
    return m_NextPacketTime;
}

void TSessiondumpAsyncLoader::rewind(qint64 Position)
{
    if (!m_pPlaybackProcessor) {
        return;
    }
    const auto pReader = m_pPlaybackProcessor->reader();
    // Both readers may be in the middle of a packet; that state has to go before bytes from
    // another position are read.
    pReader->packetReader()->reset();
    pReader->messageReader()->reset();
    m_LastProcessedPacketTime = 0;
    m_pPlaybackIODeviceReader->seek(static_cast<quint32>(Position));
}

void TSessiondumpAsyncLoader::onSessiondumpNewMessage(const TSessiondumpPacketInfo& PacketInfo,
    const TSessiondumpMessageInfo& MessageInfo,
    const TLightweightSessiondumpMessageProcessor::TMessageRawBytesReaderFunction& RawMessageBytesReaderFunction)
{
    // The function reads from the reader's current position, so a receiver must call it through a
    // direct connection, before processMessage skips the rest of the message.
    Q_EMIT preprocessingMessageAvailable(PacketInfo, MessageInfo, RawMessageBytesReaderFunction);
}

void TSessiondumpAsyncLoader::failLoading(const QString& ErrorMessage)
{
    // Set before the signal below, so a slot that calls processUntil gets true at once and nothing
    // more is read.
    m_Failed = true;
    m_ChunkTimer.stop();
    if (m_pReply) {
        // abort() makes the reply emit its error and finished signals; if still connected,
        // downloadError would report the cancellation in place of the real message.
        m_pReply->disconnect(this);
        m_pReply->abort();
        m_pReply.reset();
    }
    qCWarning(lcSessiondump) << "Reading the session dump failed:" << ErrorMessage;
    if (!m_ErrorReported) {
        m_ErrorReported = true;
        Q_EMIT sessiondumpLoadingError(ErrorMessage);
    }
}

} // namespace zarno::sessiondump
