#pragma once

#include "shared/geometry/TWorldMapCoordinate.h"
#include "worldmap/TWorldMapArea.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QtGlobal>

namespace zarno::cyclopedia {

// A subarea of the static map file with its shape.
struct TCyclopediaMapSubareaRecord
{
    quint16 m_Id = 0;
    QString m_Name;
    QString m_Alias;
    // 0 until the indexes are rebuilt.
    quint16 m_ParentAreaId = 0;
    // Empty until its shape file is read.
    zarno::worldmap::TWorldMapArea m_Box { 0, 0, 0, 0, 0, 1 };
    QString m_ShapeImageFileName;
    QSize m_ShapeImageSize;
    zarno::worldmap::TWorldMapCoordinate m_LabelCoordinate;
    // One pixel per field of the box, white where the subarea covers the field; null until resolved.
    QImage m_ShapeMask;
};

} // namespace zarno::cyclopedia
