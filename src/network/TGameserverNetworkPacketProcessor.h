#pragma once

#include "network/TGameserverNetworkPacket.h"

#include <QObject>

#include <atomic>
#include <memory>

namespace zarno::network {

class TGameserverNetworkPacketReader;
class TGameserverNetworkPacketWriter;

// Joins the frame reader and writer of one connection and delivers every complete frame as a signal.
class TGameserverNetworkPacketProcessor : public QObject
{
    Q_OBJECT

public:
    TGameserverNetworkPacketProcessor(std::shared_ptr<TGameserverNetworkPacketReader> pReader,
        std::shared_ptr<TGameserverNetworkPacketWriter> pWriter, QObject* pParent = nullptr);
    ~TGameserverNetworkPacketProcessor() override;

    virtual void sendPacket(const TGameserverNetworkPacket& NetworkPacket);
    // Forgets a partly read frame, for a connection that starts afresh.
    virtual void clearReceiveState();

public Q_SLOTS:
    // Delivers every complete frame in arrival order. Called by Qt (readyRead) and by the session's tick, so
    // nothing thrown while reading or by a receiver leaves it: the failure is reported by receiveFailed.
    virtual void onNewPacketDataAvailable();

Q_SIGNALS:
    void packetReceived(TGameserverNetworkPacket NetworkPacket);
    // Reading stopped on a failure (a broken frame, or a receiver that could not handle a packet).
    void receiveFailed(QString ErrorDescription);

private:
    void deliverReadyPackets();

    std::shared_ptr<TGameserverNetworkPacketReader> m_pReader;
    std::shared_ptr<TGameserverNetworkPacketWriter> m_pWriter;
    std::atomic<bool> m_Busy { false };
};

} // namespace zarno::network
