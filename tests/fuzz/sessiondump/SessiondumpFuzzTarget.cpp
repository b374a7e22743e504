// A recording as a fuzzer picks it, arriving in pieces as a download does: after each piece the preprocessing
// pass (metadata reader, lightweight processor) and the playback pass (processor, translator, queue) read what they
// can, each on its own position; the whole input also goes through the catalogue's parse.
//
// Input: byte 0 is the size of the pieces (0: all at once), the rest is the recording. Nothing may crash, hang or
// grow; a failing read ends its pass, as it ends a replay.

#include "protobuf/gameserver_envelope.pb.h"
#include "protocol/TAppearanceTypeSets.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TProtocolMessageQueue.h"
#include "protocol/TProtocolReader.h"
#include "protocol/TProtocolServerMessageProcessor.h"
#include "sessiondump/TLightweightSessiondumpMessageProcessor.h"
#include "sessiondump/TSessiondumpCatalog.h"
#include "sessiondump/TSessiondumpFactory.h"
#include "sessiondump/TSessiondumpMetadataReader.h"
#include "sessiondump/TSessiondumpPacketProcessor.h"
#include "sessiondump/TSessiondumpProcessor.h"
#include "sessiondump/TSessiondumpReader.h"
#include "shared/io/TIODeviceReader.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <stdexcept>

using namespace zarno::sessiondump;

namespace {

// One pass over the growing bytes; Failed once a read has raised, as a replay stops at its first error.
struct TFuzzPass
{
    std::shared_ptr<QByteArray> pBytes;
    std::shared_ptr<zarno::shared::TIODeviceReader> pIODeviceReader;
    std::shared_ptr<TSessiondumpProcessor> pProcessor;
    bool Failed = false;

    explicit TFuzzPass(std::shared_ptr<QByteArray> pShared)
        : pBytes(std::move(pShared))
        , pIODeviceReader(std::make_shared<zarno::shared::TIODeviceReader>(
              QDataStream::LittleEndian, std::make_shared<QBuffer>(pBytes.get())))
    {
        pIODeviceReader->open(QIODevice::ReadOnly);
    }

    // Every packet there is now; a packet costs at least its ten header bytes, so this ends.
    void run(const std::function<void()>& BeforePackets)
    {
        if (Failed) {
            return;
        }
        try {
            BeforePackets();
            while (pProcessor->canProcessPacket()) {
                pProcessor->processNextPacket();
            }
        } catch (const std::exception&) {
            Failed = true;
        }
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t Size)
{
    if (Size < 1) {
        return 0;
    }
    static const bool Quiet = [] {
        QLoggingCategory::setFilterRules(
            QStringLiteral("zarno.protocol.critical=false\nzarno.sessiondump.critical=false"));
        return true;
    }();
    Q_UNUSED(Quiet)
    const QByteArray Input(reinterpret_cast<const char*>(pData + 1), static_cast<int>(Size - 1));
    const int PieceSize = pData[0] == 0 ? qMax(1, Input.size()) : pData[0];

    // The whole input as a downloaded catalogue document, parsed as the catalogue loader parses it.
    TSessiondumpCatalog Catalog;
    parseSessiondumpCatalog(Catalog, QJsonDocument::fromJson(Input));

    const auto pBytes = std::make_shared<QByteArray>();
    const auto pFactory = std::make_shared<TSessiondumpFactory>();

    TFuzzPass Preprocessing(pBytes);
    const auto pPreprocessingReader = pFactory->createReader(Preprocessing.pIODeviceReader);
    size_t Announced = 0;
    const auto pLightweight = std::make_shared<TLightweightSessiondumpMessageProcessor>(
        pPreprocessingReader->messageReader(), [&Announced](const auto&, const auto& Message, const auto& ReadBytes) {
            if (ReadBytes().size() != Message.length) {
                std::abort();
            }
            ++Announced;
        });
    Preprocessing.pProcessor = std::make_shared<TSessiondumpProcessor>(pPreprocessingReader,
        std::make_shared<TSessiondumpPacketProcessor>(pPreprocessingReader->packetReader(), pLightweight));

    TFuzzPass Playback(pBytes);
    const auto pQueue = std::make_shared<zarno::protocol::TProtocolMessageQueue>();
    const auto pTranslator = std::make_shared<zarno::protocol::TProtobufServerMessageTranslator>(
        zarno::protocol::TAppearanceTypeSets(),
        std::make_shared<zarno::protocol::TProtocolReader>(Playback.pIODeviceReader));
    Playback.pProcessor = pFactory->createProcessor(Playback.pIODeviceReader,
        std::make_shared<zarno::protocol::TProtocolServerMessageProcessor>(pTranslator, pQueue, false));
    bool PlaybackInitialised = false;

    for (int Offset = 0; Offset < Input.size(); Offset += PieceSize) {
        pBytes->append(Input.mid(Offset, PieceSize));
        Preprocessing.run([&] {
            const auto pMetadataReader = pPreprocessingReader->metadataReader();
            if (!pMetadataReader->isLoaded()) {
                pMetadataReader->readHeader();
            }
        });
        // Playback starts once the metadata is known, as the player starts it.
        if (pPreprocessingReader->metadataReader()->isLoaded()) {
            Playback.run([&] {
                if (!PlaybackInitialised) {
                    PlaybackInitialised = true;
                    Playback.pProcessor->initialise();
                }
            });
        }
    }
    return 0;
}
