#pragma once

#include <QColor>
#include <QString>
#include <QtGlobal>

#include <variant>

namespace zarno::worldmap {

// What the cyclopedia map tells about a captioned area: the areas (alternative 1) and the subareas (alternative 5)
// of the static map data carry one.
struct TWorldMapAreaCaptionData
{
    quint16 m_AreaId = 0;
    QString m_Name;
    quint8 m_NumberOfImminentRaids = 0;
    QColor m_CaptionColor = QColor(Qt::transparent);
    bool m_ImprovedRespawnActive = false;
};

// The eleven kinds of map area of the cyclopedia map, by index; the kinds without a caption carry nothing here.
using TGenericWorldMapAreaData
    = std::variant<std::monostate, TWorldMapAreaCaptionData, std::monostate, std::monostate, std::monostate,
        TWorldMapAreaCaptionData, std::monostate, std::monostate, std::monostate, std::monostate, std::monostate>;

} // namespace zarno::worldmap
