#pragma once

#include <QByteArray>

#include <memory>

namespace shared {
class TCompressionHelper;
class TXteaHelper;
} // namespace shared

namespace zarno::network {

struct TGameserverNetworkPacket;

// Turns the payload of a received frame into plain message bytes (decryption, inner length, inflation) and the
// message bytes of a packet to send into its payload (inner length, random filler, encryption).
class TGameserverNetworkPacketRawDataProcessor
{
public:
    TGameserverNetworkPacketRawDataProcessor(std::shared_ptr<::shared::TXteaHelper> pXteaHelper,
        std::shared_ptr<::shared::TCompressionHelper> pCompressionHelper);
    virtual ~TGameserverNetworkPacketRawDataProcessor();

    // Only an Encrypted packet changes: its data gets the inner length and is encrypted.
    virtual void processPacketToSend(TGameserverNetworkPacket& NetworkPacket);
    // Decrypts an Encrypted packet, strips the inner length of every packet and inflates a compressed one.
    // A failure raises and leaves the packet unchanged: an encrypted payload that is not a multiple of 8, an
    // inner length beyond the bytes present, or data that does not inflate.
    virtual void processReceivedPacket(TGameserverNetworkPacket& NetworkPacket);
    virtual QByteArray prependLength(const QByteArray& Data);
    virtual QByteArray encryptData(const QByteArray& Data);
    virtual QByteArray decryptData(const QByteArray& Data);
    // The bytes behind the uint16 inner length, or as many of them as there are.
    virtual QByteArray stripLength(const QByteArray& Data);
    // The first compressed packet fixes the inflation mode for the session.
    virtual QByteArray decompressData(const QByteArray& Data, bool Stream);

private:
    std::shared_ptr<::shared::TXteaHelper> m_pXteaHelper;
    std::shared_ptr<::shared::TCompressionHelper> m_pCompressionHelper;
};

} // namespace zarno::network
