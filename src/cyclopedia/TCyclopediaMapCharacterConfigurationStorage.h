#pragma once

#include "config/ICharacterConfigurationBase.h"

#include <QSet>

namespace zarno::cyclopedia {

// Per-character store "cyclopediaMapConfiguration". The map's renderer reads and writes the layer, view, level
// separator and marker values directly (and emits configurationChangedFromUserInput); keys this client does not
// handle yet are handed back as they were read, so that saving never empties a file written by a client that does.
class TCyclopediaMapCharacterConfigurationStorage : public zarno::config::ICharacterConfigurationBase
{
    Q_OBJECT

public:
    using zarno::config::ICharacterConfigurationBase::ICharacterConfigurationBase;

    QString getConfigurationName() const override;
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& Object) override;

    // The marker icon types whose markers the map shows.
    QSet<int> m_SelectedMarkers;
    // True: satellite view; false: minimap view.
    bool m_SurfaceView = true;
    bool m_ShowNPCMarker = false;
    bool m_ShowPassageMarker = false;
    bool m_ShowHouseMarker = false;
    // The level separator as a fraction.
    float m_ShadingValue = 0.0F;

private:
    QJsonObject m_Configuration;
};

} // namespace zarno::cyclopedia
