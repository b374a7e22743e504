#pragma once

#include <QObject>

#include <memory>

namespace zarno::protobuf::protocol {
class GameserverMessageSoundTrigger;
}

namespace zarno::sound {

class TSoundController;

// Hands the server's sound triggers to the client's sound controller: ambience streams, music templates and single
// numeric sounds.
class TSoundProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TSoundProtocolMessageHandler(std::shared_ptr<TSoundController> pSoundController);
    ~TSoundProtocolMessageHandler() override;

public Q_SLOTS:
    void handleSoundTriggerMessage(zarno::protobuf::protocol::GameserverMessageSoundTrigger SoundTriggerMessage);

private:
    void handleAmbienceStream(quint16 StreamId);
    void handleNumericSound(quint16 NumericSoundEffectId);

    std::shared_ptr<TSoundController> m_pSoundController;
};

} // namespace zarno::sound
