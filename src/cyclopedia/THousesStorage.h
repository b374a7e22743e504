#pragma once

#include "shared/geometry/TWorldMapCoordinate.h"

#include <QObject>
#include <QtGlobal>

#include <vector>

namespace zarno::cyclopedia {

// The houses of a game session.
class THousesStorage : public QObject
{
    Q_OBJECT

public:
    struct THouse
    {
        // The identifier of its entry in the static map data.
        quint32 m_HouseId = 0;
        zarno::worldmap::TWorldMapCoordinate m_Position;
        // 2 for a house made from the static data.
        qint32 m_State = 2;
    };

    THousesStorage();
    ~THousesStorage() override;

    // In the storage's own order.
    virtual std::vector<THouse> houses() const;
    virtual void setHouses(std::vector<THouse> Houses);

private:
    std::vector<THouse> m_Houses;
};

} // namespace zarno::cyclopedia
