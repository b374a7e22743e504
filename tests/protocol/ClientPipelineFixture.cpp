#include "ClientPipelineFixture.h"

#include "config/TZarnoConfig.h"
#include "network/TGameserverNetworkPacket.h"
#include "protocol/TAppearanceTypeSets.h"
#include "protocol/TProtobufClientMessageTranslator.h"
#include "protocol/TProtobufObjectPositionHelper.h"
#include "protocol/TProtocolClientMessageProcessor.h"
#include "protocol/TProtocolWriter.h"
#include "protocol/TUnencryptedRawMessageStream.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TIODeviceWriter.h"
#include "shared/crypto/TRsaHelper.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "support/TFakeLoginDecoder.h"
#include "support/TTemporaryBaseDirectory.h"

#include <gtest/gtest.h>

namespace {

// The session takes the server's key from config.ini; so does the test, with the fake server's modulus there.
QByteArray modulusFromConfig()
{
    testsupport::TTemporaryBaseDirectory Base;
    Base.writeFile(QStringLiteral("conf/config.ini"),
        "[NETWORK]\ngameServerRsaModulus=" + testsupport::TFakeLoginDecoder::instance().modulusHex().toLatin1() + "\n");
    const zarno::config::TZarnoConfig Config(std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
        Base.baseDirectory(), std::make_shared<shared::TFileSystemHelper>()));
    return QByteArray::fromHex(Config.getGameServerRsaModulusHex().toLatin1());
}

} // namespace

TClientPipeline::TClientPipeline(const zarno::protocol::TAppearanceTypeSets& TypeSets)
{
    pStream = std::make_shared<zarno::network::TUnencryptedRawMessageStream>();
    pStream->open(QIODevice::ReadWrite);
    pDeviceWriter = std::make_shared<zarno::shared::TIODeviceWriter>(QDataStream::LittleEndian, pStream);
    pProtocolWriter = std::make_shared<zarno::protocol::TProtocolWriter>(pDeviceWriter);
    pRsaHelper = std::make_shared<shared::TRsaHelper>();
    pRsaHelper->setPublicKey(modulusFromConfig());
    pPositionHelper = std::make_shared<zarno::protocol::TProtobufObjectPositionHelper>();
    pTranslator = std::make_shared<zarno::protocol::TProtobufClientMessageTranslator>(
        pProtocolWriter, pRsaHelper, pPositionHelper, TypeSets);
    pProcessor = std::make_shared<zarno::protocol::TProtocolClientMessageProcessor>(pTranslator, pStream);
}

TClientPipeline::~TClientPipeline() = default;

QByteArray TClientPipeline::bytes(const std::shared_ptr<zarno::protobuf::protocol::GameclientMessage>& pMessage) const
{
    return pProcessor->processClientMessage(pMessage).Data;
}
