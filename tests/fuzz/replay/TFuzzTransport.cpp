#include "TFuzzTransport.h"

#include "network/TGameserverNetworkPacketReader.h"
#include "network/TGameserverNetworkPacketWriter.h"
#include "shared/TCompressionHelper.h"
#include "shared/TIODeviceReader.h"
#include "shared/TIODeviceWriter.h"
#include "shared/TXteaHelper.h"
#include "support/TByteFeedDevice.h"

#include <QDataStream>

#include <algorithm>

namespace fuzz {

using namespace zarno::network;

TFuzzTransport::TFuzzTransport(const uint8_t* pData)
    : m_Encrypted((pData[0] & 4) != 0)
    , m_PieceSize(pData[1])
{
    auto pXtea = std::make_shared<::shared::TXteaHelper>(::shared::LittleEndian);
    pXtea->setKey(QByteArray::fromHex("000102030405060708090a0b0c0d0e0f"));
    auto pInflater = std::make_shared<::shared::TCompressionHelper>();
    const int InflaterMode = pData[0] & 3;
    if (InflaterMode == 1 || InflaterMode == 2) {
        pInflater->init(InflaterMode == 1);
    }
    m_pRawData = std::make_unique<TGameserverNetworkPacketRawDataProcessor>(pXtea, pInflater);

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

void TFuzzTransport::feed(const QByteArray& Stream)
{
    const int Step = m_PieceSize == 0 ? std::max(1, Stream.size()) : m_PieceSize;
    for (int Offset = 0; Offset < Stream.size() && !m_Failed; Offset += Step) {
        m_pDevice->feed(Stream.mid(Offset, Step));
        m_pFrameProcessor->onNewPacketDataAvailable();
    }
}

} // namespace fuzz
