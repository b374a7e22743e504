#pragma once

#include "config/ICharacterConfigurationBase.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include <QSet>

#include <variant>

namespace zarno::cyclopedia {

// Per-character store "cyclopediaMapConfiguration": how the player left the cyclopedia map. The map's renderer
// reads and writes the layer, view, level separator and marker values, the map tab the panel flags and the last
// selection; every writer emits configurationChangedFromUserInput after a change.
class TCyclopediaMapCharacterConfigurationStorage : public zarno::config::ICharacterConfigurationBase
{
    Q_OBJECT

public:
    // An area or subarea id (0: nothing selected) or the coordinate of a passage.
    using TLastSelection = std::variant<quint16, zarno::worldmap::TWorldMapCoordinate>;

    using zarno::config::ICharacterConfigurationBase::ICharacterConfigurationBase;

    QString getConfigurationName() const override;
    QJsonObject toJson() const override;
    // Every key taken but the markers announces itself once, so that the manager marks the files changed.
    void fromJson(const QJsonObject& Object) override;

    void setSelectedAreaID(quint16 AreaID);
    void setSelectedPassage(const zarno::worldmap::TWorldMapCoordinate& Passage);

    // The marker icon types whose markers the map shows.
    QSet<int> m_SelectedMarkers;
    // True: satellite view; false: minimap view.
    bool m_SurfaceView = true;
    bool m_ShowNPCMarker = false;
    bool m_ShowPassageMarker = false;
    bool m_ShowHouseMarker = false;
    // The map tab's three collapsible panels.
    bool m_ShowNavigation = true;
    bool m_ShowAreaAndSubAreaInfo = true;
    bool m_ShowDisplay = true;
    // The level separator as a fraction.
    float m_ShadingValue = 0.0F;
    TLastSelection m_LastSelection = quint16 { 0 };
};

} // namespace zarno::cyclopedia
