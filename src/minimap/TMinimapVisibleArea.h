#pragma once

#include "shared/TQtConnectionManager.h"
#include "shared/geometry/TWorldMapCoordinate.h"
#include "shared/geometry/TWorldMapExtent.h"

#include <QMatrix4x4>
#include <QObject>
#include <QPoint>

#include <memory>

namespace zarno::config {
class TSidebarOptions;
}

namespace zarno::game {
class IGameSession;
}

namespace zarno::minimap {

class TMinimapTile;

// The sidebar minimap's camera: the field at the item's top-left corner, how many fields fit into the item, the floor
// and the zoom. The zoom level (the base-2 logarithm of pixels per field) is kept in the character's sidebar options.
class TMinimapVisibleArea : public QObject
{
    Q_OBJECT

public:
    TMinimapVisibleArea();
    ~TMinimapVisibleArea() override;

    // The sidebar options of the session's character keep the zoom level; the caller takes them from the character's
    // configuration, which lives above the minimap.
    virtual void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession,
        std::shared_ptr<zarno::config::TSidebarOptions> pSidebarOptions);
    virtual zarno::worldmap::TWorldMapCoordinate getTopLeftCoordinate() const;
    virtual zarno::worldmap::TWorldMapExtent getExtent() const;
    // Not clamped: the player may stand anywhere.
    virtual void setCenterCoordinate(const zarno::worldmap::TWorldMapCoordinate& Center);
    virtual zarno::worldmap::TWorldMapCoordinate getCenterCoordinate() const;
    virtual zarno::worldmap::TWorldMapCoordinate getOriginCoordinate() const;
    virtual zarno::worldmap::TWorldMapCoordinate getBottomRightCoordinate() const;
    virtual void setViewportSize(int Width, int Height);
    virtual bool isMinimapTileVisible(const TMinimapTile& Tile) const;
    // On the shown floor and at most five fields outside the visible rectangle: a marker there still reaches into it.
    virtual bool isCoordinateNearlyVisible(const zarno::worldmap::TWorldMapCoordinate& Coordinate) const;
    virtual void scrollHorizontally(int Fields);
    virtual void scrollVertically(int Fields);
    virtual void changeFloor(int Delta);
    virtual int getFloor() const;
    virtual void setFloor(int Floor);
    virtual QMatrix4x4 getTransformationMatrix() const;
    virtual void zoomIn();
    virtual void zoomOut();
    virtual float getScaleFactor() const;
    virtual zarno::worldmap::TWorldMapCoordinate screenToWorldCoordinate(int X, int Y) const;
    virtual QPoint worldToScreenPosition(const int& X, const int& Y) const;

    float getZoomLevel() const { return m_ZoomLevel; }

public Q_SLOTS:
    // Taken as stored, also outside the range the zoom buttons reach.
    void restoreZoomLevelFromOptions();

private:
    void setZoomLevel(float ZoomLevel);
    void storeZoomLevelInOptions();
    void recomputeExtent();
    void rebuildMatrix();

    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<zarno::config::TSidebarOptions> m_pSidebarOptions;
    zarno::worldmap::TWorldMapCoordinate m_TopLeft { 0, 0, 0 };
    zarno::worldmap::TWorldMapExtent m_Extent { 1, 1, 1 };
    float m_ZoomLevel = 0.0F;
    float m_ScaleFactor = 1.0F;
    int m_ViewportWidth = 1;
    int m_ViewportHeight = 1;
    QMatrix4x4 m_TransformationMatrix;
};

} // namespace zarno::minimap
