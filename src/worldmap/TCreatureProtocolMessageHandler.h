#pragma once

#include "creatures/TCreature.h"

#include <QObject>

#include <memory>

namespace shared {
class IClockService;
}

namespace zarno::appearances {
class TAppearanceInstanceFactory;
}

namespace zarno::protobuf::protocol {
class CreatureData;
class GameserverMessageClearTarget;
class GameserverMessageCreatureData;
class GameserverMessageCreatureHealth;
class GameserverMessageCreatureLight;
class GameserverMessageCreatureMarks;
class GameserverMessageCreatureOutfit;
class GameserverMessageCreatureParty;
class GameserverMessageCreatureSkull;
class GameserverMessageCreatureSpeed;
class GameserverMessageCreatureUnpass;
class GameserverMessageCreatureUpdate;
class GameserverMessageInspectionState;
class GameserverMessageLoginSuccess;
class GameserverMessageMoveCreature;
class GameserverMessageSessionDumpStart;
} // namespace zarno::protobuf::protocol

namespace zarno::worldmap {
class TWorldMapStorage;
}

namespace zarno::creatures {

class TCreatureStorage;

// Applies the server's creature messages: creates, replaces and updates creatures from their records, builds
// their outfits and mounts, moves them on the map, and keeps the player's identifier, the marks and the targets.
// Unknown creatures in updates and marks are logged and the message dropped; a move of an unknown creature
// throws std::runtime_error, as does an unknown vocation or icon ("unhandled enum value").
class TCreatureProtocolMessageHandler : public QObject
{
public:
    TCreatureProtocolMessageHandler(std::shared_ptr<zarno::worldmap::TWorldMapStorage> pWorldMapStorage,
        std::shared_ptr<TCreatureStorage> pCreatureStorage,
        std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pFactory,
        std::shared_ptr<::shared::IClockService> pClock);
    ~TCreatureProtocolMessageHandler() override;

    virtual void applyCreatureData(TCreature& Creature, const zarno::protobuf::protocol::CreatureData& Record);
    virtual void applyOutfit(const zarno::protobuf::protocol::CreatureData& Record, TCreature& Creature);
    virtual void applyMount(const zarno::protobuf::protocol::CreatureData& Record, TCreature& Creature);
    virtual void handleMoveCreatureMessage(zarno::protobuf::protocol::GameserverMessageMoveCreature Message);
    virtual void handleLoginSuccessMessage(zarno::protobuf::protocol::GameserverMessageLoginSuccess Message);
    virtual void handleSessionDumpStartMessage(zarno::protobuf::protocol::GameserverMessageSessionDumpStart Message);
    virtual void handleCreatureUpdateMessage(zarno::protobuf::protocol::GameserverMessageCreatureUpdate Message);
    virtual void handleCreatureOutfitMessage(zarno::protobuf::protocol::GameserverMessageCreatureOutfit Message);
    virtual void handleCreatureHealthMessage(zarno::protobuf::protocol::GameserverMessageCreatureHealth Message);
    virtual void handleCreatureSpeedMessage(zarno::protobuf::protocol::GameserverMessageCreatureSpeed Message);
    virtual void handleCreatureSkullMessage(zarno::protobuf::protocol::GameserverMessageCreatureSkull Message);
    virtual void handleCreaturePartyMessage(zarno::protobuf::protocol::GameserverMessageCreatureParty Message);
    virtual void handleInspectionStateMessage(zarno::protobuf::protocol::GameserverMessageInspectionState Message);
    virtual void handleCreatureUnpassMessage(zarno::protobuf::protocol::GameserverMessageCreatureUnpass Message);
    virtual void handleCreatureMarksMessage(zarno::protobuf::protocol::GameserverMessageCreatureMarks Message);
    virtual void handleCreatureDataMessage(zarno::protobuf::protocol::GameserverMessageCreatureData Message);
    virtual void handleCreatureLightMessage(zarno::protobuf::protocol::GameserverMessageCreatureLight Message);
    virtual void handleClearTargetMessage(zarno::protobuf::protocol::GameserverMessageClearTarget Message);
    // A record whose two identifiers agree updates that creature; otherwise the first is replaced by a new one.
    virtual void updateOrCreateCreatureFromProtobuf(const zarno::protobuf::protocol::CreatureData& Record);

private:
    std::shared_ptr<zarno::worldmap::TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> m_pFactory;
    std::shared_ptr<::shared::IClockService> m_pClock;
};

} // namespace zarno::creatures
