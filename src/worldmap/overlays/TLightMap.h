#pragma once

#include "shared/geometry/TWorldMapCoordinate.h"
#include "shared/geometry/TWorldMapSubfieldCoordinate.h"
#include "worldmap/TCacheForWorldmapStorageLookupMembers.h"

#include <QColor>
#include <QImage>

#include <map>
#include <vector>

namespace zarno::worldmap {

class TAmbientLight;

// The light colour of every field of one floor of the visible area, for one frame. Fields of other floors are
// placed on the grid through the floors' shear: one column and one row per floor of difference.
class TLightMap
{
public:
    TLightMap(const TWorldMapCoordinate& TopLeft, qint32 Width, qint32 Height, float MinimumLight, float DimmingFactor,
        float ShadowFloor, float ShadowFactor, const QColor& AmbientColor, bool AboveGround);
    // The same with the time that drives the cloud shadows given, for reproducible shadows.
    TLightMap(const TWorldMapCoordinate& TopLeft, qint32 Width, qint32 Height, float MinimumLight, float DimmingFactor,
        float ShadowFloor, float ShadowFactor, const QColor& AmbientColor, bool AboveGround,
        qint64 MillisecondsSinceEpoch);
    virtual ~TLightMap();

    virtual TWorldMapCoordinate topLeftCoordinate() const;
    // Null outside the grid.
    virtual const QColor* colorPointer(const TWorldMapCoordinate& Coordinate) const;
    virtual QColor* mutableColorPointer(const TWorldMapCoordinate& Coordinate);
    // 0 outside the noise grid.
    virtual float shadowAt(const TWorldMapCoordinate& Coordinate) const;
    // 0 outside the grid.
    virtual quint8 lightnessAt(const TWorldMapCoordinate& Coordinate) const;
    virtual float interpolatedLightness(const TWorldMapSubfieldCoordinate& Coordinate) const;
    // White outside the grid.
    virtual QColor colorAt(const TWorldMapCoordinate& Coordinate) const;
    virtual void setColorAt(const TWorldMapCoordinate& Coordinate, const QColor& Color);
    // HasGround tells whether a field has a ground; light spilling onto a field without one is dimmed.
    virtual void addLightSource(const TWorldMapSubfieldCoordinate& Position, const TAmbientLight& Light,
        const TCacheableWorldMapFunction& HasGround);
    virtual void applyDimming();
    // Open sky (true) or covered.
    virtual QColor baseColor(bool OpenSky) const;
    virtual void setBaseColorAt(const TWorldMapCoordinate& Coordinate, bool OpenSky, bool UseShadows);
    virtual void setBaseColorForFloorAt(const TWorldMapCoordinate& Coordinate, bool UseShadows);
    virtual float shading(const TWorldMapCoordinate& Coordinate, bool UseShadows) const;
    virtual QImage toImage() const;
    virtual void copySecondColumnToFirst();
    virtual void copySecondRowToFirst();

    qint32 width() const { return m_Width; }
    qint32 height() const { return m_Height; }

private:
    // -1 outside the grid.
    qint64 indexOf(const TWorldMapCoordinate& Coordinate) const;
    void fillShadows(qint64 MillisecondsSinceEpoch);

    TWorldMapCoordinate m_TopLeft;
    TWorldMapSubfieldCoordinate m_TopLeftSubfield;
    qint32 m_Width;
    qint32 m_Height;
    qint32 m_NoiseWidth;
    qint32 m_NoiseHeight;
    qint32 m_NoiseOriginX;
    qint32 m_NoiseOriginY;
    qint32 m_MinimumLightLevel;
    QColor m_SkyTint;
    float m_DimmingFactor;
    float m_ShadowFloor;
    float m_ShadowFactor;
    QColor m_AmbientColor;
    std::map<bool, QColor> m_BaseColors;
    bool m_AboveGround;
    std::vector<QColor> m_Colors;
    std::vector<float> m_Noise;
};

} // namespace zarno::worldmap
