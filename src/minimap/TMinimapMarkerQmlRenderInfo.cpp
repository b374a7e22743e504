/*
 * Holds a copy of one marker's data for QML bindings and signals the properties that a new marker
 * changes.
 */
#include "minimap/TMinimapMarkerQmlRenderInfo.h"

#include "shared/SharedQmlNames.h"
namespace zarno::minimap {

// The epoch gives a valid time stamp before the first setMarker; a default QDateTime would be
// invalid.
TMinimapMarkerQmlRenderInfo::TMinimapMarkerQmlRenderInfo()
    : m_LastModifiedTimestamp(QDateTime::fromMSecsSinceEpoch(0, Qt::UTC))
{
}

TMinimapMarkerQmlRenderInfo::~TMinimapMarkerQmlRenderInfo() = default;

QString TMinimapMarkerQmlRenderInfo::symbol() const
{
    // The 8-bit value is promoted to int, so symbol 7 gives the text "7".
    return zarno::shared::imageProviderUrl(QStringLiteral("minimap-markers"), QString::number(m_Symbol));
}

TMinimapMarker TMinimapMarkerQmlRenderInfo::toMarker() const
{
    return TMinimapMarker { m_Coordinate, m_Symbol, m_Text, m_LastModifiedTimestamp };
}

void TMinimapMarkerQmlRenderInfo::setMarker(const TMinimapMarker& Marker)
{
    const QString OldText = m_Text;
    const uint8_t OldSymbol = m_Symbol;
    const QDateTime OldTimestamp = m_LastModifiedTimestamp;
    // All fields are assigned before any signal, so a slot reading back sees the whole new marker.
    // Going from symbol 3 to 5 with the same text and time emits symbolChanged alone.
    m_Coordinate = Marker.coordinate;
    m_Symbol = Marker.symbolId;
    m_Text = Marker.text;
    m_LastModifiedTimestamp = Marker.lastModifiedTimestamp;
    if (m_Text != OldText) {
        Q_EMIT tooltiptextChanged();
    }
    if (m_Symbol != OldSymbol) {
        Q_EMIT symbolChanged();
    }
    if (m_LastModifiedTimestamp != OldTimestamp) {
        Q_EMIT lastModifiedTimestampChanged();
    }
}

} // namespace zarno::minimap
