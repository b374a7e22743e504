/*
 * Saves and restores the map settings as one JSON object. Loading keeps the whole object, and
 * saving starts from that copy and overwrites the keys handled here, so other keys survive a load
 * followed by a save.
 */
#include "cyclopedia/TCyclopediaMapCharacterConfigurationStorage.h"

#include <QJsonArray>

namespace zarno::cyclopedia {

namespace {

// These names are the stored format: after a renaming, values saved under the old key would no
// longer be read.
const QString SELECTED_MARKERS_KEY = QStringLiteral("selectedMarkers");
const QString SURFACE_VIEW_KEY = QStringLiteral("surfaceView");
const QString SHOW_NPC_MARKER_KEY = QStringLiteral("showNPCMarker");
const QString SHOW_PASSAGE_MARKER_KEY = QStringLiteral("showPassageMarker");
const QString SHOW_HOUSE_MARKER_KEY = QStringLiteral("showHouseMarker");
const QString SHADING_VALUE_KEY = QStringLiteral("shadingValue");

} // namespace

QString TCyclopediaMapCharacterConfigurationStorage::getConfigurationName() const
{
    return QStringLiteral("cyclopediaMapConfiguration");
}

QJsonObject TCyclopediaMapCharacterConfigurationStorage::toJson() const
{
    QJsonObject Object = m_Configuration;
    QJsonArray Markers;
    for (int Marker : m_SelectedMarkers) {
        Markers.append(Marker);
    }
    Object.insert(SELECTED_MARKERS_KEY, Markers);
    Object.insert(SURFACE_VIEW_KEY, m_SurfaceView);
    Object.insert(SHOW_NPC_MARKER_KEY, m_ShowNPCMarker);
    Object.insert(SHOW_PASSAGE_MARKER_KEY, m_ShowPassageMarker);
    Object.insert(SHOW_HOUSE_MARKER_KEY, m_ShowHouseMarker);
    Object.insert(SHADING_VALUE_KEY, static_cast<double>(m_ShadingValue));
    return Object;
}

void TCyclopediaMapCharacterConfigurationStorage::fromJson(const QJsonObject& Object)
{
    m_Configuration = Object;
    // A missing key or one of the wrong type leaves the value as it is. Loading is no change by the user: nothing
    // is announced, so that reading a file never writes it back.
    const QJsonValue Markers = Object.value(SELECTED_MARKERS_KEY);
    // Loaded markers are added to those already selected: 1 and 2 joined by a stored 2 and 5 give
    // 1, 2 and 5.
    if (Markers.isArray()) {
        for (const QJsonValue& Marker : Markers.toArray()) {
            // Entries that are not numbers are skipped; a number with a fraction, such as 2.5, is
            // read as 0.
            if (Marker.isDouble()) {
                m_SelectedMarkers.insert(Marker.toInt(0));
            }
        }
    }
    const std::pair<const QString*, bool*> Flags[] = {
        { &SURFACE_VIEW_KEY, &m_SurfaceView },
        { &SHOW_NPC_MARKER_KEY, &m_ShowNPCMarker },
        { &SHOW_PASSAGE_MARKER_KEY, &m_ShowPassageMarker },
        { &SHOW_HOUSE_MARKER_KEY, &m_ShowHouseMarker },
    };
    for (const auto& [pKey, pFlag] : Flags) {
        const QJsonValue Value = Object.value(*pKey);
        // Only a real JSON boolean counts; the text "true" or the number 1 leaves the flag alone.
        if (Value.isBool()) {
            *pFlag = Value.toBool();
        }
    }
    const QJsonValue Shading = Object.value(SHADING_VALUE_KEY);
    if (Shading.isDouble()) {
        // Saving widened the float to a double, so narrowing it here restores the same value.
        m_ShadingValue = static_cast<float>(Shading.toDouble());
    }
}

} // namespace zarno::cyclopedia
