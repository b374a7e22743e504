#pragma once

#include "shared/geometry/TWorldMapCoordinate.h"
#include "worldmap/TWorldMapArea.h"

#include <QString>
#include <QtGlobal>

#include <set>

namespace zarno::cyclopedia {

// An area of the static map file.
struct TCyclopediaMapAreaRecord
{
    quint16 m_Id = 0;
    QString m_Name;
    QString m_Alias;
    std::set<quint16> m_SubareaIds;
    // Empty until the indexes are rebuilt; stays empty for an area with a label of its own.
    zarno::worldmap::TWorldMapArea m_Box { 0, 0, 0, 0, 0, 1 };
    // (0, 0, 0) means none.
    zarno::worldmap::TWorldMapCoordinate m_LabelCoordinate;
    bool m_RejectsDonations = false;
};

} // namespace zarno::cyclopedia
