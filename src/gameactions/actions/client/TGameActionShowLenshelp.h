/*
 * Is filled in two stages: the sender gives the help id and the map coordinate, then the setters
 * add the rectangle before the action is read for display. The id and the coordinate have no
 * setters, so they stay as the sender gave them.
 */
#pragma once

#include "gameactions/IGameAction.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include <QtGlobal>

namespace zarno::input {

// Show the help of a thing; the map window fills the rectangle to highlight, in scene coordinates.
class TGameActionShowLenshelp : public IGameAction
{
public:
    static constexpr int Type = 191;

    // The rectangle starts as all zeros, so a width and height of 0 are what a reader gets before
    // the setters have run.
    TGameActionShowLenshelp(qint32 LenshelpId, const zarno::worldmap::TWorldMapCoordinate& Coordinate)
        : m_LenshelpId(LenshelpId)
        , m_Coordinate(Coordinate)
        , m_HighlightX(0)
        , m_HighlightY(0)
        , m_HighlightWidth(0)
        , m_HighlightHeight(0)
    {
    }

    int type() const override { return Type; }
    qint32 lenshelpId() const { return m_LenshelpId; }
    const zarno::worldmap::TWorldMapCoordinate& coordinate() const { return m_Coordinate; }
    double highlightX() const { return m_HighlightX; }
    double highlightY() const { return m_HighlightY; }
    double highlightWidth() const { return m_HighlightWidth; }
    double highlightHeight() const { return m_HighlightHeight; }
    // The four parts are set one by one and unchecked, so set all of them before passing the
    // action on.
    void setHighlightX(double HighlightX) { m_HighlightX = HighlightX; }
    void setHighlightY(double HighlightY) { m_HighlightY = HighlightY; }
    void setHighlightWidth(double HighlightWidth) { m_HighlightWidth = HighlightWidth; }
    void setHighlightHeight(double HighlightHeight) { m_HighlightHeight = HighlightHeight; }

private:
    qint32 m_LenshelpId;
    zarno::worldmap::TWorldMapCoordinate m_Coordinate;
    double m_HighlightX;
    double m_HighlightY;
    double m_HighlightWidth;
    double m_HighlightHeight;
};

} // namespace zarno::input
