#pragma once

#include <QObject>

#include <memory>

namespace shared {
class IClockService;
}
namespace zarno::appearances {
class TAppearanceInstanceFactory;
}
namespace zarno::protobuf::protocol {
class GameserverMessageGraphicalEffects;
class GameserverMessageRemoveGraphicalEffect;
} // namespace zarno::protobuf::protocol
namespace zarno::sound {
class TSoundStorage;
}
namespace zarno::worldmap {
class TWorldMapStorage;
}

namespace zarno::effects {

class TEffectStorage;

// The server's graphical effects, missiles and their sounds become effects of the session and sounds to play; a
// removal message takes a graphical effect away again. Without a sound storage the sounds are checked and dropped.
class TEffectProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TEffectProtocolMessageHandler(std::shared_ptr<TEffectStorage> pEffectStorage,
        std::shared_ptr<zarno::worldmap::TWorldMapStorage> pWorldMapStorage,
        std::shared_ptr<zarno::sound::TSoundStorage> pSoundStorage,
        std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<::shared::IClockService> pClock);
    ~TEffectProtocolMessageHandler() override;

public Q_SLOTS:
    void handleRemoveGraphicalEffectMessage(
        zarno::protobuf::protocol::GameserverMessageRemoveGraphicalEffect GraphicalEffectMessage);
    // A sound whose delay kind or source has no conversion throws std::runtime_error "unhandled enum value"; the
    // effects of the entries before it stay, no sound of the message is handed over.
    void handleGraphicalEffectsMessage(
        zarno::protobuf::protocol::GameserverMessageGraphicalEffects GraphicalEffectsMessage);

private:
    std::shared_ptr<TEffectStorage> m_pEffectStorage;
    std::shared_ptr<zarno::worldmap::TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<zarno::sound::TSoundStorage> m_pSoundStorage;
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_pClock;
};

} // namespace zarno::effects
