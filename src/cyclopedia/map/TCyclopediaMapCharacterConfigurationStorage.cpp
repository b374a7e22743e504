/*
 * Saves and restores how the player left the cyclopedia map as a JSON object. toJson writes every
 * value, with the last selection under one of two keys depending on what the variant holds.
 * fromJson takes each key on its own and overwrites only what it finds in the right type, so the
 * values held before the call act as the defaults. Selections read from JSON go through the same
 * setters as other callers use, which store the value first and then emit the change signal.
 */
#include "cyclopedia/map/TCyclopediaMapCharacterConfigurationStorage.h"

#include <QJsonArray>
#include <QJsonValue>

#include <cmath>

namespace zarno::cyclopedia {

namespace {

// These names are the stored format and serve both directions. After renaming one, values saved
// under the old name are no longer found and the member keeps its default.
const QString MapConfigurationSelectedMarkersKey = QStringLiteral("selectedMarkers");
const QString MapConfigurationSurfaceViewKey = QStringLiteral("surfaceView");
const QString MapConfigurationShowNPCMarkerKey = QStringLiteral("showNPCMarker");
const QString MapConfigurationShowPassageMarkerKey = QStringLiteral("showPassageMarker");
const QString MapConfigurationShowHouseMarkerKey = QStringLiteral("showHouseMarker");
const QString MapConfigurationShowNavigationKey = QStringLiteral("showNavigation");
const QString MapConfigurationShowDisplayKey = QStringLiteral("showDisplay");
const QString MapConfigurationShowAreaInfoKey = QStringLiteral("showAreaAndSubAreaInfo");
const QString MapConfigurationShadingValueKey = QStringLiteral("shadingValue");
const QString MapConfigurationAreaIdKey = QStringLiteral("areaID");
const QString MapConfigurationPassageKey = QStringLiteral("passage");

// A number that is not integral reads as 0, as QJsonValue::toInt does.
qint32 mapConfigurationIntegral(const QJsonValue& Value)
{
    if (!Value.isDouble()) {
        return 0;
    }
    const double Number = Value.toDouble();
    // 3.0 gives 3 and 3.5 gives 0. A whole number too large for an int falls back to the 0 passed
    // to toInt.
    return std::trunc(Number) == Number ? Value.toInt(0) : 0;
}

} // namespace

QString TCyclopediaMapCharacterConfigurationStorage::getConfigurationName() const
{
    return QStringLiteral("cyclopediaMapConfiguration");
}

QJsonObject TCyclopediaMapCharacterConfigurationStorage::toJson() const
{
    QJsonObject Object;
    QJsonArray Markers;
    for (int Marker : m_SelectedMarkers) {
        Markers.append(Marker);
    }
    Object.insert(MapConfigurationSelectedMarkersKey, Markers);
    Object.insert(MapConfigurationSurfaceViewKey, m_SurfaceView);
    Object.insert(MapConfigurationShowNPCMarkerKey, m_ShowNPCMarker);
    Object.insert(MapConfigurationShowPassageMarkerKey, m_ShowPassageMarker);
    Object.insert(MapConfigurationShowHouseMarkerKey, m_ShowHouseMarker);
    Object.insert(MapConfigurationShowNavigationKey, m_ShowNavigation);
    Object.insert(MapConfigurationShowDisplayKey, m_ShowDisplay);
    Object.insert(MapConfigurationShowAreaInfoKey, m_ShowAreaAndSubAreaInfo);
    // JSON knows only doubles. Widening a float is exact, so 0.3F is written as about 0.300000012
    // and becomes the same float again when fromJson narrows it.
    Object.insert(MapConfigurationShadingValueKey, static_cast<double>(m_ShadingValue));
    // Only the key of the held alternative is written, so a saved object never has both. With
    // nothing selected the area id 0 is written.
    if (const auto* pAreaId = std::get_if<quint16>(&m_LastSelection)) {
        Object.insert(MapConfigurationAreaIdKey, static_cast<int>(*pAreaId));
    } else {
        const auto& Passage = std::get<zarno::worldmap::TWorldMapCoordinate>(m_LastSelection);
        Object.insert(MapConfigurationPassageKey,
            QJsonObject { { QStringLiteral("x"), Passage.x }, { QStringLiteral("y"), Passage.y },
                { QStringLiteral("z"), Passage.z } });
    }
    return Object;
}

void TCyclopediaMapCharacterConfigurationStorage::fromJson(const QJsonObject& Object)
{
    // A missing key or one of the wrong type leaves the value as it is; unknown keys are never read.
    const QJsonValue Markers = Object.value(MapConfigurationSelectedMarkersKey);
    if (Markers.isArray()) {
        // Markers are added to the set already held, and entries that are not numbers are skipped.
        // No signal is emitted here.
        for (const QJsonValue& Marker : Markers.toArray()) {
            if (Marker.isDouble()) {
                m_SelectedMarkers.insert(mapConfigurationIntegral(Marker));
            }
        }
    }
    // Pairs each key with the member it fills, so a new flag needs a row here as well as an insert
    // in toJson.
    const std::pair<const QString*, bool*> Flags[] = {
        { &MapConfigurationSurfaceViewKey, &m_SurfaceView },
        { &MapConfigurationShowNPCMarkerKey, &m_ShowNPCMarker },
        { &MapConfigurationShowPassageMarkerKey, &m_ShowPassageMarker },
        { &MapConfigurationShowHouseMarkerKey, &m_ShowHouseMarker },
        { &MapConfigurationShowNavigationKey, &m_ShowNavigation },
        { &MapConfigurationShowDisplayKey, &m_ShowDisplay },
        { &MapConfigurationShowAreaInfoKey, &m_ShowAreaAndSubAreaInfo },
    };
    for (const auto& [pKey, pFlag] : Flags) {
        const QJsonValue Value = Object.value(*pKey);
        if (Value.isBool()) {
            *pFlag = Value.toBool();
            Q_EMIT configurationChangedFromUserInput();
        }
    }
    const QJsonValue Shading = Object.value(MapConfigurationShadingValueKey);
    if (Shading.isDouble()) {
        m_ShadingValue = static_cast<float>(Shading.toDouble());
        Q_EMIT configurationChangedFromUserInput();
    }
    // The area id is read before the passage: if an object has both keys, a passage other than (0,
    // 0, 0) replaces the area.
    const QJsonValue AreaId = Object.value(MapConfigurationAreaIdKey);
    if (AreaId.isDouble()) {
        setSelectedAreaID(static_cast<quint16>(mapConfigurationIntegral(AreaId)));
    }
    const QJsonValue Passage = Object.value(MapConfigurationPassageKey);
    if (Passage.isObject()) {
        const QJsonObject Coordinate = Passage.toObject();
        const qint32 X = mapConfigurationIntegral(Coordinate.value(QStringLiteral("x")));
        const qint32 Y = mapConfigurationIntegral(Coordinate.value(QStringLiteral("y")));
        const qint32 Z = mapConfigurationIntegral(Coordinate.value(QStringLiteral("z")));
        // A zero passage is what an empty selection looks like; it keeps what was selected.
        if (X != 0 || Y != 0 || Z != 0) {
            setSelectedPassage(zarno::worldmap::TWorldMapCoordinate(X, Y, Z));
        }
    }
}

void TCyclopediaMapCharacterConfigurationStorage::setSelectedAreaID(quint16 AreaID)
{
    // The variant holds one selection at a time, so this drops a selected passage, just as
    // setSelectedPassage drops a selected area.
    m_LastSelection = AreaID;
    Q_EMIT configurationChangedFromUserInput();
}

void TCyclopediaMapCharacterConfigurationStorage::setSelectedPassage(const zarno::worldmap::TWorldMapCoordinate& Passage)
{
    m_LastSelection = Passage;
    Q_EMIT configurationChangedFromUserInput();
}

} // namespace zarno::cyclopedia
