/*
 * Builds a receiving connection around an in-memory device and drives it with fuzzer bytes. The
 * stream first goes through wire(), which can turn plaintext frames into encrypted ones, then
 * feed() hands it to the frame processor in pieces. Decryption and inflating are a separate step:
 * processReceivedPacket() has to be called for each packet the frame processor yields. The cipher
 * is shared by all transports, while the inflater and device belong to one.
 */
#include "TFuzzTransport.h"

#include "network/TGameserverNetworkPacketReader.h"
#include "network/TGameserverNetworkPacketWriter.h"
#include "shared/io/TCompressionHelper.h"
#include "shared/io/TIODeviceReader.h"
#include "shared/io/TIODeviceWriter.h"
#include "shared/crypto/TXteaHelper.h"
#include "support/TByteFeedDevice.h"

#include <QDataStream>
#include <QtEndian>

#include <algorithm>

namespace fuzz {

using namespace zarno::network;

namespace {

constexpr int FrameHeaderSize = 6; // uint16 length (payload + 4), uint32 header word
// The 16-bit length also counts the 4-byte header word, which leaves 65531 bytes for the payload.
constexpr int LargestPayload = 65535 - 4;

// One cipher for every input: its key never changes, and making one seeds a random pool from the system each time.
// The payloads are padded here, so the pool is never drawn from.
std::shared_ptr<::shared::TXteaHelper> fixedKeyXtea()
{
    static const std::shared_ptr<::shared::TXteaHelper> pXtea = [] {
        auto pCipher = std::make_shared<::shared::TXteaHelper>(::shared::LittleEndian);
        pCipher->setKey(QByteArray::fromHex("000102030405060708090a0b0c0d0e0f"));
        return pCipher;
    }();
    return pXtea;
}

} // namespace

// Reads two bytes unchecked, so the caller must have at least HeaderSize bytes.
TFuzzTransport::TFuzzTransport(const uint8_t* pData)
    : m_Encrypted((pData[0] & 4) != 0)
    , m_CiphertextAsGiven((pData[0] & 16) != 0)
    , m_PieceSize(pData[1])
    , m_pXtea(fixedKeyXtea())
{
    auto pInflater = std::make_shared<::shared::TCompressionHelper>();
    const int InflaterMode = pData[0] & 3;
    // Modes 0 and 3 both leave the inflater without init().
    if (InflaterMode == 1 || InflaterMode == 2) {
        pInflater->init(InflaterMode == 1);
    }
    m_pRawData = std::make_unique<TGameserverNetworkPacketRawDataProcessor>(m_pXtea, pInflater);

    m_pDevice = std::make_shared<testsupport::TByteFeedDevice>();
    m_pFrameProcessor = std::make_unique<TGameserverNetworkPacketProcessor>(
        std::make_shared<TGameserverNetworkPacketReader>(
            std::make_shared<zarno::shared::TIODeviceReader>(QDataStream::LittleEndian, m_pDevice)),
        std::make_shared<TGameserverNetworkPacketWriter>(
            std::make_shared<zarno::shared::TIODeviceWriter>(QDataStream::LittleEndian, m_pDevice)));
    QObject::connect(
        m_pFrameProcessor.get(), &TGameserverNetworkPacketProcessor::receiveFailed, [this] { m_Failed = true; });
}

TFuzzTransport::~TFuzzTransport() = default;

void TFuzzTransport::processReceivedPacket(TGameserverNetworkPacket& Packet)
{
    Packet.Encryption = m_Encrypted ? EPacketEncryption::Encrypted : EPacketEncryption::Unencrypted;
    m_pRawData->processReceivedPacket(Packet);
}

QByteArray TFuzzTransport::wire(const QByteArray& Input) const
{
    if (!m_Encrypted || m_CiphertextAsGiven) {
        return Input;
    }
    QByteArray Wire;
    int Offset = 0;
    while (Input.size() - Offset >= FrameHeaderSize) {
        const int Length = qFromLittleEndian<quint16>(Input.constData() + Offset);
        if (Length < 4 || Input.size() - Offset - 2 < Length) {
            break;
        }
        QByteArray Block = Input.mid(Offset + FrameHeaderSize, Length - 4);
        // Fills up to the next multiple of 8, the cipher's block size: 13 bytes give -13 & 7 = 3
        // zeros, 16 give none.
        Block.append(QByteArray(-Block.size() & 7, '\0'));
        // A payload of 65531 bytes pads to 65536, too long for the length field; cutting to 65528
        // keeps whole blocks, and 65532 with the header word still fits.
        Block.truncate(LargestPayload & ~7);
        const QByteArray Sealed = m_pXtea->encrypt(Block);
        char Header[FrameHeaderSize];
        qToLittleEndian<quint16>(static_cast<quint16>(Sealed.size() + 4), Header);
        std::copy_n(Input.constData() + Offset + 2, 4, Header + 2);
        Wire.append(Header, FrameHeaderSize).append(Sealed);
        Offset += 2 + Length;
    }
    return Wire + Input.mid(Offset);
}

void TFuzzTransport::feed(const QByteArray& Stream)
{
    const int Step = m_PieceSize == 0 ? std::max(1, Stream.size()) : m_PieceSize;
    // The failure signal sets m_Failed during the call below, so no further piece follows. The
    // flag is never reset: later calls deliver nothing either.
    for (int Offset = 0; Offset < Stream.size() && !m_Failed; Offset += Step) {
        m_pDevice->feed(Stream.mid(Offset, Step));
        m_pFrameProcessor->onNewPacketDataAvailable();
    }
}

} // namespace fuzz
