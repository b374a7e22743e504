#include "creatures/TUnjustifiedPointsProtocolMessageHandler.h"

#include "creatures/TUnjustifiedPointsStorage.h"

#include "protobuf/gameserver_features.pb.h"
#include "protobuf/payload_objects.pb.h"

namespace zarno::creatures {

TUnjustifiedPointsProtocolMessageHandler::TUnjustifiedPointsProtocolMessageHandler(
    std::shared_ptr<TUnjustifiedPointsStorage> pStorage)
    : m_pStorage(std::move(pStorage))
{
}

TUnjustifiedPointsProtocolMessageHandler::~TUnjustifiedPointsProtocolMessageHandler() = default;

void TUnjustifiedPointsProtocolMessageHandler::handleUnjustifiedPoints(
    zarno::protobuf::protocol::GameserverMessageUnjustifiedPoints UnjustifiedPointsMessage)
{
    // Every value is one byte wide here; the server's wider numbers keep their low 8 bits.
    const auto& Day = UnjustifiedPointsMessage.day();
    const auto& Week = UnjustifiedPointsMessage.week();
    const auto& Month = UnjustifiedPointsMessage.month();
    m_pStorage->setUnjustifiedPoints(quint8(Day.progress()), quint8(Day.kills_to_next_skull()), quint8(Week.progress()),
        quint8(Week.kills_to_next_skull()), quint8(Month.progress()), quint8(Month.kills_to_next_skull()),
        quint8(UnjustifiedPointsMessage.skull_duration()));
}

void TUnjustifiedPointsProtocolMessageHandler::handlePvpSituations(
    zarno::protobuf::protocol::GameserverMessagePvpSituations PvpSituationsMessage)
{
    m_pStorage->setOpenPvpSituations(quint8(PvpSituationsMessage.open_pvp_situations()));
}

} // namespace zarno::creatures

// The generated meta-object code passes the records by value, so it is compiled here, where they are complete.
#include "moc_TUnjustifiedPointsProtocolMessageHandler.cpp"
