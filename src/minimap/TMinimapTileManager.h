#pragma once

#include "shared/geometry/TWorldMapCoordinate.h"

#include <QObject>

#include <map>
#include <memory>
#include <mutex>
#include <tuple>

namespace zarno::input {
class IGameAction;
}

namespace zarno::minimap {

class TMinimapTile;

// The minimap tiles the client has, by the tile that holds a field. Read by the renderer's thread as well.
class TMinimapTileManager : public QObject
{
    Q_OBJECT

public:
    TMinimapTileManager() = default;
    ~TMinimapTileManager() override = default;

    // Empty when the client has no tile there.
    virtual std::shared_ptr<TMinimapTile> tile(const zarno::worldmap::TWorldMapCoordinate& Coordinate) const;
    virtual void storeTile(const zarno::worldmap::TWorldMapCoordinate& Coordinate, std::shared_ptr<TMinimapTile> pTile);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

public Q_SLOTS:
    // Tiles arrive by storeTile; no action of the router asks for one yet.
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private:
    using TTileKey = std::tuple<qint32, qint32, qint32>;
    static TTileKey keyOf(const zarno::worldmap::TWorldMapCoordinate& Coordinate);

    mutable std::mutex m_Mutex;
    std::map<TTileKey, std::shared_ptr<TMinimapTile>> m_Tiles;
};

} // namespace zarno::minimap
