/*
 * Keeps an id chosen by the creator plus the data of one marker: place, symbol, text and time of
 * change. It shares no base with the coordinate-only class except IGameAction, so a handler must
 * cast to the class that fits the id.
 */
#pragma once

#include "gameactions/IGameAction.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include <QDateTime>
#include <QString>
#include <QtGlobal>

namespace zarno::input {

// An order about a whole minimap marker.
class TGameActionForMinimapMarkerUsingFullMarkerData : public IGameAction
{
public:
    // LastModified comes from the caller and is not set to the present time here, so an older time
    // is kept.
    TGameActionForMinimapMarkerUsingFullMarkerData(int Type, const zarno::worldmap::TWorldMapCoordinate& Coordinate,
        qint32 SymbolId, const QString& Text, const QDateTime& LastModified)
        : m_Type(Type)
        , m_Coordinate(Coordinate)
        , m_SymbolId(SymbolId)
        , m_Text(Text)
        , m_LastModified(LastModified)
    {
    }

    int type() const override { return m_Type; }
    const zarno::worldmap::TWorldMapCoordinate& coordinate() const { return m_Coordinate; }
    qint32 symbolId() const { return m_SymbolId; }
    const QString& text() const { return m_Text; }
    const QDateTime& lastModified() const { return m_LastModified; }

private:
    qint32 m_Type;
    zarno::worldmap::TWorldMapCoordinate m_Coordinate;
    qint32 m_SymbolId;
    QString m_Text;
    QDateTime m_LastModified;
};

} // namespace zarno::input
