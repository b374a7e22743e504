#include "skillwheel/TSkillWheelProtocolMessageHandler.h"

#include "protobuf/gameclient_progression.pb.h"
#include "protobuf/gameclient_progression_metatypes.h"

namespace zarno::skillwheel {

TSkillWheelProtocolMessageHandler::TSkillWheelProtocolMessageHandler() = default;

TSkillWheelProtocolMessageHandler::~TSkillWheelProtocolMessageHandler() = default;

void TSkillWheelProtocolMessageHandler::requestSkillWheelViaCyclopedia(quint32 CharacterId)
{
    zarno::protobuf::protocol::GameclientMessageOpenCyclopediaCharacterInfo Message;
    Message.set_character_id(CharacterId);
    Message.set_data_type(zarno::protobuf::protocol::CHARACTERINFO_DATA_INSPECT_CHARACTER_SKILLWHEEL);
    Q_EMIT sendRequestSkillWheelViaCyclopedia(Message);
}

} // namespace zarno::skillwheel

#include "moc_TSkillWheelProtocolMessageHandler.cpp"
