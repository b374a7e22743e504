/*
 * Converts a packet's payload in place between its wire form and message bytes. Sending puts a
 * little-endian uint16 length in front and encrypts the result; receiving decrypts, checks that
 * length, cuts the message out and inflates it if it is marked as compressed. Packets not marked
 * Encrypted skip the cipher in both directions, but a received one must still carry the inner
 * length.
 */
#include "network/TGameserverNetworkPacketRawDataProcessor.h"

#include "network/TGameserverNetworkPacket.h"
#include "shared/io/TCompressionHelper.h"
#include "shared/crypto/TXteaHelper.h"

#include <QtEndian>

#include <stdexcept>

namespace zarno::network {

namespace {

constexpr int InnerLengthSize = 2;

// Gives 0 when the two length bytes are not both there, so an empty uncompressed payload passes
// the length check and ends as an empty message.
int innerLength(const QByteArray& Data)
{
    return Data.size() < InnerLengthSize ? 0 : qFromLittleEndian<quint16>(Data.constData());
}

} // namespace

TGameserverNetworkPacketRawDataProcessor::TGameserverNetworkPacketRawDataProcessor(
    std::shared_ptr<::shared::TXteaHelper> pXteaHelper, std::shared_ptr<::shared::TCompressionHelper> pCompressionHelper)
    : m_pXteaHelper(std::move(pXteaHelper))
    , m_pCompressionHelper(std::move(pCompressionHelper))
{
}

TGameserverNetworkPacketRawDataProcessor::~TGameserverNetworkPacketRawDataProcessor() = default;

void TGameserverNetworkPacketRawDataProcessor::processPacketToSend(TGameserverNetworkPacket& NetworkPacket)
{
    if (NetworkPacket.Encryption == EPacketEncryption::Encrypted) {
        // The length goes on first so that it is encrypted with the message: 5 message bytes
        // become 05 00 plus those 5, and encryptData gets 7 bytes.
        NetworkPacket.Data = encryptData(prependLength(NetworkPacket.Data));
    }
}

void TGameserverNetworkPacketRawDataProcessor::processReceivedPacket(TGameserverNetworkPacket& NetworkPacket)
{
    QByteArray Data = NetworkPacket.Data;
    if (NetworkPacket.Encryption == EPacketEncryption::Encrypted) {
        Data = decryptData(Data);
    }
    // A message cut short would be read as a different one; such a stream cannot be trusted any further.
    const int Length = innerLength(Data);
    const int Present = std::max(0, Data.size() - InnerLengthSize);
    // With 8 decrypted bytes, 6 are present behind the length: a length of 5 passes and the last
    // byte is dropped as filler, while 7 throws.
    if (Length > Present) {
        throw std::runtime_error(QStringLiteral("Inner packet length %1 exceeds the %2 bytes present")
                                     .arg(Length)
                                     .arg(Present)
                                     .toStdString());
    }
    // The length counts the bytes as sent, still compressed, so it has to be stripped before
    // inflation.
    Data = stripLength(Data);
    if (NetworkPacket.Compression == EPacketCompression::PerPacket) {
        Data = decompressData(Data, false);
    } else if (NetworkPacket.Compression == EPacketCompression::Stream) {
        Data = decompressData(Data, true);
    }
    // All steps worked on a local copy, so an exception from any of them leaves the packet as it
    // came.
    NetworkPacket.Data = Data;
}

QByteArray TGameserverNetworkPacketRawDataProcessor::prependLength(const QByteArray& Data)
{
    QByteArray Out(InnerLengthSize, '\0');
    qToLittleEndian<quint16>(static_cast<quint16>(Data.size()), Out.data());
    return Out + Data;
}

QByteArray TGameserverNetworkPacketRawDataProcessor::encryptData(const QByteArray& Data)
{
    return m_pXteaHelper->encrypt(Data);
}

QByteArray TGameserverNetworkPacketRawDataProcessor::decryptData(const QByteArray& Data)
{
    return m_pXteaHelper->decrypt(Data);
}

QByteArray TGameserverNetworkPacketRawDataProcessor::stripLength(const QByteArray& Data)
{
    return Data.mid(InnerLengthSize, innerLength(Data));
}

QByteArray TGameserverNetworkPacketRawDataProcessor::decompressData(const QByteArray& Data, bool Stream)
{
    // Once the helper is initialised, Stream no longer has an effect.
    if (!m_pCompressionHelper->isInitialised()) {
        // The helper takes "finish per call", true for per-packet mode.
        m_pCompressionHelper->init(!Stream);
    }
    return m_pCompressionHelper->inflate(Data);
}

} // namespace zarno::network
