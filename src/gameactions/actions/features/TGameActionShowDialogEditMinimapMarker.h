/*
 * Passes a marker's present data on to the base class and keeps a separate set of edited values
 * beside it, so both can be read from one action.
 */
#pragma once

#include "gameactions/actions/features/TGameActionForMinimapMarkerUsingFullMarkerData.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include <QDateTime>
#include <QString>

namespace zarno::input {

// Edit a minimap marker; the edited values stay empty until the dialog fills them.
class TGameActionShowDialogEditMinimapMarker : public TGameActionForMinimapMarkerUsingFullMarkerData
{
public:
    static constexpr int Type = 87;

    // None of these arguments is copied into the edited values.
    TGameActionShowDialogEditMinimapMarker(const zarno::worldmap::TWorldMapCoordinate& Coordinate, qint32 SymbolId,
        const QString& Text, const QDateTime& LastModified)
        : TGameActionForMinimapMarkerUsingFullMarkerData(Type, Coordinate, SymbolId, Text, LastModified)
        , m_EditedTime(QDateTime::fromSecsSinceEpoch(0))
    {
    }

    const zarno::worldmap::TWorldMapCoordinate& editedCoordinate() const { return m_EditedCoordinate; }
    const QString& editedText() const { return m_EditedText; }
    const QDateTime& editedTime() const { return m_EditedTime; }

private:
    zarno::worldmap::TWorldMapCoordinate m_EditedCoordinate;
    QString m_EditedText;
    // Starts at 1970-01-01 00:00 UTC, which is a valid QDateTime, so isValid() does not tell an
    // unfilled time from a filled one.
    QDateTime m_EditedTime;
};

} // namespace zarno::input
