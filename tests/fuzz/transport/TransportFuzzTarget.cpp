// Bytes from a game server, as a fuzzer picks them, through the frame reader and the raw-data processor.
//
// Input: byte 0 chooses the set-up (bits 0-1: inflater left to the first compressed packet, fixed to per-packet,
// fixed to stream; bit 2: the connection is past its login, so packets count as encrypted), byte 1 the size of
// the pieces the stream arrives in (0: all at once), the rest is the stream. Nothing may crash, hang or grow.

#include "network/TGameserverNetworkPacket.h"
#include "network/TGameserverNetworkPacketProcessor.h"
#include "network/TGameserverNetworkPacketRawDataProcessor.h"
#include "network/TGameserverNetworkPacketReader.h"
#include "network/TGameserverNetworkPacketWriter.h"
#include "shared/TCompressionHelper.h"
#include "shared/TIODeviceReader.h"
#include "shared/TIODeviceWriter.h"
#include "shared/TXteaHelper.h"
#include "support/TByteFeedDevice.h"

#include <QDataStream>
#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>

using namespace zarno::network;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t Size)
{
    if (Size < 2) {
        return 0;
    }
    static const bool Quiet = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("network.warning=false"));
        return true;
    }();
    Q_UNUSED(Quiet)

    const int InflaterMode = pData[0] & 3;
    const bool Encrypted = (pData[0] & 4) != 0;
    const int PieceSize = pData[1];

    auto pXtea = std::make_shared<shared::TXteaHelper>(shared::LittleEndian);
    pXtea->setKey(QByteArray::fromHex("000102030405060708090a0b0c0d0e0f"));
    auto pInflater = std::make_shared<shared::TCompressionHelper>();
    if (InflaterMode == 1 || InflaterMode == 2) {
        pInflater->init(InflaterMode == 1);
    }
    TGameserverNetworkPacketRawDataProcessor RawData(pXtea, pInflater);

    auto pDevice = std::make_shared<testsupport::TByteFeedDevice>();
    TGameserverNetworkPacketProcessor Processor(
        std::make_shared<TGameserverNetworkPacketReader>(
            std::make_shared<zarno::shared::TIODeviceReader>(QDataStream::LittleEndian, pDevice)),
        std::make_shared<TGameserverNetworkPacketWriter>(
            std::make_shared<zarno::shared::TIODeviceWriter>(QDataStream::LittleEndian, pDevice)));

    bool Failed = false;
    size_t Delivered = 0;
    QObject::connect(
        &Processor, &TGameserverNetworkPacketProcessor::packetReceived, [&](TGameserverNetworkPacket Packet) {
            Packet.Encryption = Encrypted ? EPacketEncryption::Encrypted : EPacketEncryption::Unencrypted;
            RawData.processReceivedPacket(Packet);
            // Neither a frame nor its inflated content can exceed what 16 bits can count.
            if (Packet.Data.size() > 65535) {
                std::abort();
            }
            ++Delivered;
        });
    QObject::connect(&Processor, &TGameserverNetworkPacketProcessor::receiveFailed, [&Failed] { Failed = true; });

    const QByteArray Stream(reinterpret_cast<const char*>(pData + 2), static_cast<int>(Size - 2));
    const int Step = PieceSize == 0 ? std::max(1, Stream.size()) : PieceSize;
    for (int Offset = 0; Offset < Stream.size() && !Failed; Offset += Step) {
        pDevice->feed(Stream.mid(Offset, Step));
        Processor.onNewPacketDataAvailable();
    }
    // Every frame costs at least its six header bytes.
    if (Delivered > static_cast<size_t>(Stream.size() / 6)) {
        std::abort();
    }
    return 0;
}
