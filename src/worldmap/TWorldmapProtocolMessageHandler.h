#pragma once

#include "shared/geometry/TWorldMapCoordinate.h"
#include "shared/geometry/TWorldMapCuboid.h"

#include <QObject>

#include <memory>

namespace shared {
class IClockService;
}

namespace zarno::appearances {
class TAppearanceInstance;
class TAppearanceInstanceFactory;
} // namespace zarno::appearances

namespace zarno::creatures {
class TCreatureProtocolMessageHandler;
class TCreatureStorage;
} // namespace zarno::creatures

namespace zarno::effects {
class TEffectStorage;
}

namespace zarno::input {
class IGameAction;
}

namespace zarno::protobuf::protocol {
class AppearanceInstance;
class GameserverMessageAmbientLight;
class GameserverMessageBottomFloor;
class GameserverMessageBottomRow;
class GameserverMessageChangeOnMap;
class GameserverMessageCreateOnMap;
class GameserverMessageDeleteOnMap;
class GameserverMessageFieldData;
class GameserverMessageFullMap;
class GameserverMessageLeftColumn;
class GameserverMessageRightColumn;
class GameserverMessageTopFloor;
class GameserverMessageTopRow;
class GameserverMessageZarnoTime;
class MapArea;
} // namespace zarno::protobuf::protocol

namespace zarno::worldmap {

class IWorldMapFieldObserver;
class TAmbientLightStorage;
class TWorldMapStorage;
class TWorldMapViewport;

// Turns the server's map messages into the world-map model: keeps the centre the messages imply, moves the
// stored volume with it, reads the fields of every map area into the storage (creatures through the creature
// handler), and hands light and time of day to the ambient-light storage. An area whose field count does not
// match throws std::runtime_error; the queue's packet handling reports it.
class TWorldmapProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TWorldmapProtocolMessageHandler(std::shared_ptr<TWorldMapStorage> pWorldMapStorage,
        std::shared_ptr<TAmbientLightStorage> pAmbientLightStorage,
        std::shared_ptr<zarno::creatures::TCreatureStorage> pCreatureStorage,
        std::shared_ptr<zarno::effects::TEffectStorage> pEffectStorage,
        std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pFactory,
        std::shared_ptr<::shared::IClockService> pClock, std::shared_ptr<TWorldMapViewport> pViewport,
        std::shared_ptr<zarno::creatures::TCreatureProtocolMessageHandler> pCreatureHandler);
    ~TWorldmapProtocolMessageHandler() override;

    virtual void updateAfterCentreChange();
    virtual void readMapArea(const zarno::protobuf::protocol::MapArea& Area, const TWorldMapCuboid& Cuboid, bool Underground);
    // Null when the record's type is unknown or its creature cannot be found.
    virtual std::shared_ptr<zarno::appearances::TAppearanceInstance> appearanceInstanceFromProtobuf(
        const zarno::protobuf::protocol::AppearanceInstance& Record, const TWorldMapCoordinate& Coordinate);
    virtual void setMinimapTileStorage(std::shared_ptr<IWorldMapFieldObserver> pTileStorage);
    TWorldMapCoordinate centre() const { return m_Centre; }

    // The receiving operations, connected to the message queue's signals of the same names.
    void handleFullMapMessage(zarno::protobuf::protocol::GameserverMessageFullMap Message);
    void handleLeftColumnMessage(zarno::protobuf::protocol::GameserverMessageLeftColumn Message);
    void handleRightColumnMessage(zarno::protobuf::protocol::GameserverMessageRightColumn Message);
    void handleTopRowMessage(zarno::protobuf::protocol::GameserverMessageTopRow Message);
    void handleBottomRowMessage(zarno::protobuf::protocol::GameserverMessageBottomRow Message);
    void handleTopFloorMessage(zarno::protobuf::protocol::GameserverMessageTopFloor Message);
    void handleBottomFloorMessage(zarno::protobuf::protocol::GameserverMessageBottomFloor Message);
    void handleFieldDataMessage(zarno::protobuf::protocol::GameserverMessageFieldData Message);
    void handleCreateOnMapMessage(zarno::protobuf::protocol::GameserverMessageCreateOnMap Message);
    void handleChangeOnMapMessage(zarno::protobuf::protocol::GameserverMessageChangeOnMap Message);
    void handleDeleteOnMapMessage(zarno::protobuf::protocol::GameserverMessageDeleteOnMap Message);
    void handleAmbientLightMessage(zarno::protobuf::protocol::GameserverMessageAmbientLight Message);
    void handleZarnoTimeMessage(zarno::protobuf::protocol::GameserverMessageZarnoTime Message);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private:
    // Moves the centre, lets the volume follow, then reads the area around the new centre.
    void moveCentreAndRead(const TWorldMapExtent& Move, const zarno::protobuf::protocol::MapArea& Area,
        TWorldMapCuboid (*AreaOf)(const TWorldMapCoordinate&));
    void updateMinimapField(const TWorldMapCoordinate& Coordinate);

    std::shared_ptr<TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<TAmbientLightStorage> m_pAmbientLightStorage;
    std::shared_ptr<zarno::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<zarno::effects::TEffectStorage> m_pEffectStorage;
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> m_pFactory;
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::shared_ptr<TWorldMapViewport> m_pViewport;
    std::shared_ptr<zarno::creatures::TCreatureProtocolMessageHandler> m_pCreatureHandler;
    TWorldMapCoordinate m_Centre { 10, 8, 7 };
    std::shared_ptr<IWorldMapFieldObserver> m_pMinimapTileStorage;
};

} // namespace zarno::worldmap
