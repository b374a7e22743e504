#pragma once

#include "protobuf/ProtocolForward.h"

#include <QObject>

namespace zarno::skillwheel {

// The skill wheel's traffic with the game server.
class TSkillWheelProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TSkillWheelProtocolMessageHandler();
    ~TSkillWheelProtocolMessageHandler() override;

    // Asks for a character's skill wheel through the character information request; the answer opens the wheel.
    void requestSkillWheelViaCyclopedia(quint32 CharacterId);

Q_SIGNALS:
    void sendRequestSkillWheelViaCyclopedia(zarno::protobuf::protocol::GameclientMessageOpenCyclopediaCharacterInfo Message);
};

} // namespace zarno::skillwheel
