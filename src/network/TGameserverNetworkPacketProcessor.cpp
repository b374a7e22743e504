/*
 * Drives the frame reader in a loop and emits each whole frame, while outgoing packets go straight
 * to the writer. The reader keeps a parsed header between calls, so a frame whose payload is still
 * arriving is resumed by the next call. An exception from the reader or a directly connected
 * receiver ends the loop and becomes receiveFailed.
 */
#include "network/TGameserverNetworkPacketProcessor.h"

#include "network/NetworkLogging.h"
#include "network/TGameserverNetworkPacketReader.h"
#include "network/TGameserverNetworkPacketWriter.h"

#include <exception>

namespace zarno::network {

namespace {

// Holds the busy flag for one call and releases it on every way out, failures included.
class TBusyScope
{
public:
    // exchange returns the previous value, so only the call that found the flag false acquires it;
    // a nested scope must leave the flag set when it ends.
    explicit TBusyScope(std::atomic<bool>& Busy)
        : m_Busy(Busy)
        , m_Acquired(!Busy.exchange(true))
    {
    }
    ~TBusyScope()
    {
        if (m_Acquired) {
            m_Busy.store(false);
        }
    }
    TBusyScope(const TBusyScope&) = delete;
    TBusyScope& operator=(const TBusyScope&) = delete;

    bool acquired() const { return m_Acquired; }

private:
    std::atomic<bool>& m_Busy;
    const bool m_Acquired;
};

} // namespace

TGameserverNetworkPacketProcessor::TGameserverNetworkPacketProcessor(
    std::shared_ptr<TGameserverNetworkPacketReader> pReader, std::shared_ptr<TGameserverNetworkPacketWriter> pWriter,
    QObject* pParent)
    : QObject(pParent)
    , m_pReader(std::move(pReader))
    , m_pWriter(std::move(pWriter))
{
    registerGameserverNetworkPacketMetaType();
}

TGameserverNetworkPacketProcessor::~TGameserverNetworkPacketProcessor() = default;

void TGameserverNetworkPacketProcessor::sendPacket(const TGameserverNetworkPacket& NetworkPacket)
{
    m_pWriter->writePacket(NetworkPacket);
}

void TGameserverNetworkPacketProcessor::clearReceiveState()
{
    m_pReader->clearHeader();
}

void TGameserverNetworkPacketProcessor::onNewPacketDataAvailable()
{
    // A nested call (a receiver that runs the event loop, or the tick during a frame) leaves the reading to
    // the call that is running.
    const TBusyScope Busy(m_Busy);
    if (!Busy.acquired()) {
        return;
    }
    QString Failure;
    try {
        deliverReadyPackets();
        return;
    } catch (const std::exception& Exception) {
        Failure = QString::fromStdString(Exception.what());
    } catch (...) {
        Failure = QStringLiteral("unknown failure while reading a packet");
    }
    qCWarning(lcNetwork) << "Receiving stopped:" << Failure;
    // The busy flag is still held here, so a receiver that asks for more reading from this signal
    // returns at once.
    Q_EMIT receiveFailed(Failure);
}

void TGameserverNetworkPacketProcessor::deliverReadyPackets()
{
    for (;;) {
        if (!m_pReader->isHeaderRead()) {
            m_pReader->readHeader();
        }
        // Also false when readHeader found too few bytes, so this one test ends the loop for a
        // partial header and a partial payload.
        if (!m_pReader->isPacketReady()) {
            return;
        }
        // readPacket has cleared the header before the signal goes out, so a receiver that throws
        // does not get the same frame again.
        Q_EMIT packetReceived(m_pReader->readPacket());
    }
}

} // namespace zarno::network
