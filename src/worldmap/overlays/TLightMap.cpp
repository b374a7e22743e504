/*
 * Holds a grid of light colours for a section of the map. Every field starts with a base colour
 * made from the ambient colour and a minimum light, light sources are then merged in, and the
 * result can be dimmed, sampled or turned into an image. Fields of other floors land on the same
 * grid, moved by one field on both axes per floor of difference. A second grid of shadow noise,
 * filled at construction, shades base colours under open sky. Base colours have to be set before
 * lights are added, because setting one overwrites the field.
 */
#include "worldmap/overlays/TLightMap.h"

#include "worldmap/overlays/TAmbientLight.h"

#include <QDateTime>

#include <algorithm>
#include <array>
#include <cmath>

namespace zarno::worldmap {

namespace {

constexpr qint32 LightMapSubfields = TWorldMapSubfieldCoordinate::SubfieldsPerField;
// The noise grid reaches this far beyond the map on every side, so drifting shadows have data to show.
constexpr qint32 LightMapNoiseMargin = 8;
// Cancels the floor number in the origin of the noise grid: with the top left at x = 100, the
// noise starts at 100 + 7 - 7 = 100 on floor 7 and at 100 + 3 - 7 = 96 on floor 3.
constexpr qint32 LightMapNoiseOriginShift = 7;
// The common period of the three waves: shadows repeat after it.
constexpr qint64 LightMapShadowPeriod = 44655500;

// One sine wave over the map: the factors weigh the position, and the phase runs through one full
// turn per period, given in milliseconds.
struct LightMapWave
{
    qint64 period;
    float xFactor;
    float yFactor;
    float amplitude;
};

// The periods fit into LightMapShadowPeriod exactly 2881, 2077 and 1333 times, so all three phases
// are back at zero when it ends. Changing a period means working out the common one again.
constexpr std::array<LightMapWave, 3> LightMapWaves { {
    { 15500, 0.5F, 1.0F, 0.25F },
    { 21500, 0.25F, -0.25F, 0.5F },
    { 33500, 0.125F, 0.25F, 1.0F },
} };

// Returns a factor between ShadowFloor, the darkest shadow, and 1 for no shadow. With a floor of
// 0.6 and a sum of -0.4, the value is 1.5 * -0.4 = -0.6, and the result 0.4 * 0.4 + 0.6 = 0.76.
float lightMapShadow(float X, float Y, qint64 Time, float ShadowFloor)
{
    const float MovedX = X - float(Time) / 950.0F;
    const float MovedY = Y - float(Time) / 10000.0F;
    float Sum = 0.0F;
    for (const LightMapWave& Wave : LightMapWaves) {
        // The remainder is taken on the integer, because a float can't hold every millisecond of a
        // large time exactly.
        const float Phase = 2.0F * 3.14F * float(Time % Wave.period) / float(Wave.period);
        Sum += Wave.amplitude * std::sin(Wave.xFactor * MovedX + Phase + Wave.yFactor * MovedY);
    }
    // Only the negative half-waves darken.
    const float Value = std::max(std::min(1.5F * Sum, 0.0F), -1.0F);
    return (Value + 1.0F) * (1.0F - ShadowFloor) + ShadowFloor;
}

// Scales the three colour channels and makes the result opaque, whatever alpha came in.
QColor lightMapScaled(const QColor& Color, double Factor)
{
    return QColor::fromRgbF(Color.redF() * Factor, Color.greenF() * Factor, Color.blueF() * Factor, 1.0);
}

} // namespace

// Takes the current time for the shadows; the other constructor is given the time, so equal
// arguments there yield equal shadows.
TLightMap::TLightMap(const TWorldMapCoordinate& TopLeft, qint32 Width, qint32 Height, float MinimumLight,
    float DimmingFactor, float ShadowFloor, float ShadowFactor, const QColor& AmbientColor, bool AboveGround)
    : TLightMap(TopLeft, Width, Height, MinimumLight, DimmingFactor, ShadowFloor, ShadowFactor, AmbientColor,
        AboveGround, QDateTime::currentMSecsSinceEpoch())
{
}

// Negative sizes become an empty grid. The noise size is computed from m_Width and m_Height, so
// these members must be declared ahead of it. The minimum light is turned into a level of up to
// 127 for inputs from 0 to 1, so 0.5 gives 63. The stored shadow factor is the product of both
// shadow arguments: a floor of 0.8 and a factor of 0.5 give an even shade of 0.4.
TLightMap::TLightMap(const TWorldMapCoordinate& TopLeft, qint32 Width, qint32 Height, float MinimumLight,
    float DimmingFactor, float ShadowFloor, float ShadowFactor, const QColor& AmbientColor, bool AboveGround,
    qint64 MillisecondsSinceEpoch)
    : m_TopLeft(TopLeft)
    , m_TopLeftSubfield(TWorldMapSubfieldCoordinate::topLeftOfField(TopLeft))
    , m_Width(std::max(Width, 0))
    , m_Height(std::max(Height, 0))
    , m_NoiseWidth(m_Width + LightMapNoiseMargin)
    , m_NoiseHeight(m_Height + LightMapNoiseMargin)
    , m_NoiseOriginX(TopLeft.x + TopLeft.z - LightMapNoiseOriginShift)
    , m_NoiseOriginY(TopLeft.y + TopLeft.z - LightMapNoiseOriginShift)
    , m_MinimumLightLevel(qint32(MinimumLight * 127.0F))
    , m_SkyTint(AboveGround ? QColor(200, 200, 255, 255) : QColor(255, 255, 255))
    , m_DimmingFactor(DimmingFactor)
    , m_ShadowFloor(ShadowFloor)
    , m_ShadowFactor(ShadowFloor * ShadowFactor)
    , m_AmbientColor(AmbientColor)
    , m_AboveGround(AboveGround)
{
    // Both variants are worked out once, since setBaseColorAt picks between them field by field;
    // the fill below needs them too.
    m_BaseColors[false] = baseColor(false);
    m_BaseColors[true] = baseColor(true);
    m_Colors.assign(size_t(m_Width) * size_t(m_Height), m_BaseColors.at(m_AboveGround));
    // With a floor of 1 the shadow formula gives 1 everywhere, so the noise is not built and
    // m_Noise stays empty.
    if (m_ShadowFloor != 1.0F)
        fillShadows(MillisecondsSinceEpoch);
}

TLightMap::~TLightMap() = default;

void TLightMap::fillShadows(qint64 MillisecondsSinceEpoch)
{
    // The second remainder brings times before the epoch into range as well: -1 becomes the period
    // minus 1.
    const qint64 Time = ((MillisecondsSinceEpoch % LightMapShadowPeriod) + LightMapShadowPeriod) % LightMapShadowPeriod;
    const float Seconds = float(Time) * 0.001F;
    // Along x the sampled position moves half a field per second; along y it swings up to 120
    // fields either way, one full swing taking about 754 seconds.
    const float DriftX = Seconds * 0.5F;
    const float DriftY = std::sin(Seconds / 60.0F * 0.5F) * 120.0F;
    m_Noise.resize(size_t(m_NoiseWidth) * size_t(m_NoiseHeight));
    for (qint32 Row = 0; Row < m_NoiseHeight; ++Row)
        for (qint32 Column = 0; Column < m_NoiseWidth; ++Column)
            m_Noise[size_t(Column) + size_t(Row) * size_t(m_NoiseWidth)] = lightMapShadow(
                float(m_NoiseOriginX + Column) + DriftX, float(m_NoiseOriginY + Row) + DriftY, Time, m_ShadowFloor);
}

// Gives the position in m_Colors, or -1 for a field outside the grid. With the top left at (100,
// 200, 7) and a width of 20, the field (104, 203, 6) has a floor shift of -1, so column 3, row 2
// and index 3 + 2 * 20 = 43. The 64-bit arithmetic keeps extreme coordinates from overflowing.
qint64 TLightMap::indexOf(const TWorldMapCoordinate& Coordinate) const
{
    const qint64 FloorShift = qint64(Coordinate.z) - m_TopLeft.z;
    const qint64 Column = qint64(Coordinate.x) + FloorShift - m_TopLeft.x;
    const qint64 Row = qint64(Coordinate.y) + FloorShift - m_TopLeft.y;
    if (Column < 0 || Row < 0 || Column >= m_Width || Row >= m_Height)
        return -1;
    return Column + Row * m_Width;
}

TWorldMapCoordinate TLightMap::topLeftCoordinate() const
{
    return m_TopLeft;
}

// Points into m_Colors, or is null outside the grid, so callers have to test it.
const QColor* TLightMap::colorPointer(const TWorldMapCoordinate& Coordinate) const
{
    const qint64 Index = indexOf(Coordinate);
    return Index < 0 ? nullptr : &m_Colors[size_t(Index)];
}

QColor* TLightMap::mutableColorPointer(const TWorldMapCoordinate& Coordinate)
{
    const qint64 Index = indexOf(Coordinate);
    return Index < 0 ? nullptr : &m_Colors[size_t(Index)];
}

// Applies no floor shift, unlike indexOf. A field in grid column c on floor z is found in noise
// column c + 7 - z, and rows work alike, so for floors 0 to 7 each field of the grid falls within
// the 8 extra columns and rows. Without noise, or outside it, the result is 0, which as a factor
// means black.
float TLightMap::shadowAt(const TWorldMapCoordinate& Coordinate) const
{
    const qint64 Column = qint64(Coordinate.x) - m_NoiseOriginX;
    const qint64 Row = qint64(Coordinate.y) - m_NoiseOriginY;
    if (m_Noise.empty() || Column < 0 || Row < 0 || Column >= m_NoiseWidth || Row >= m_NoiseHeight)
        return 0.0F;
    return m_Noise[size_t(Column + Row * m_NoiseWidth)];
}

// Outside the grid this gives 0, the darkest value, whereas colorAt answers white there.
quint8 TLightMap::lightnessAt(const TWorldMapCoordinate& Coordinate) const
{
    const QColor* pColor = colorPointer(Coordinate);
    return pColor ? quint8(pColor->lightness()) : 0;
}

// Blends the lightness of four neighbouring fields by the position between them: a quarter of the
// way from a field of 100 to one of 200, the result is 100 * 0.75 + 200 * 0.25 = 125. Neighbours
// outside the grid count as 0, so the value falls off at the right and bottom edges. The split
// into field and fraction expects coordinates that are not negative.
float TLightMap::interpolatedLightness(const TWorldMapSubfieldCoordinate& Coordinate) const
{
    const qint32 Column = Coordinate.x / LightMapSubfields;
    const qint32 Row = Coordinate.y / LightMapSubfields;
    const float FractionX = float(Coordinate.x % LightMapSubfields) / float(LightMapSubfields);
    const float FractionY = float(Coordinate.y % LightMapSubfields) / float(LightMapSubfields);
    const qint32 Z = Coordinate.z;
    return float(lightnessAt(TWorldMapCoordinate(Column, Row, Z))) * (1.0F - FractionX) * (1.0F - FractionY)
        + float(lightnessAt(TWorldMapCoordinate(Column + 1, Row, Z))) * FractionX * (1.0F - FractionY)
        + float(lightnessAt(TWorldMapCoordinate(Column, Row + 1, Z))) * (1.0F - FractionX) * FractionY
        + float(lightnessAt(TWorldMapCoordinate(Column + 1, Row + 1, Z))) * FractionX * FractionY;
}

QColor TLightMap::colorAt(const TWorldMapCoordinate& Coordinate) const
{
    const QColor* pColor = colorPointer(Coordinate);
    return pColor ? *pColor : QColor(Qt::white);
}

// Fields outside the grid are ignored.
void TLightMap::setColorAt(const TWorldMapCoordinate& Coordinate, const QColor& Color)
{
    if (QColor* pColor = mutableColorPointer(Coordinate))
        *pColor = Color;
}

void TLightMap::addLightSource(const TWorldMapSubfieldCoordinate& Position, const TAmbientLight& Light,
    const TCacheableWorldMapFunction& HasGround)
{
    if (Light.intensity == 0)
        return;
    // A light of another floor lands on the grid where its floor is drawn: one field per floor of difference.
    const qint32 FloorShift = Position.z - m_TopLeft.z;
    // The light's offset from the top left corner of the grid, in subfields.
    const qint32 DeltaX = Position.x + LightMapSubfields * FloorShift - m_TopLeftSubfield.x;
    const qint32 DeltaY = Position.y + LightMapSubfields * FloorShift - m_TopLeftSubfield.y;
    const qint32 Intensity = Light.intensity;
    const qint64 Radius = qint64(LightMapSubfields) * Intensity;
    // The ranges are cut to the grid, so the loops can index m_Colors without a further test. For
    // a light too far outside, the first value exceeds the last and nothing is lit.
    const qint32 FirstRow = std::max(0, DeltaY / LightMapSubfields - Intensity);
    const qint32 LastRow = std::min(m_Height - 1, DeltaY / LightMapSubfields + Intensity);
    const qint32 FirstColumn = std::max(0, DeltaX / LightMapSubfields - Intensity);
    const qint32 LastColumn = std::min(m_Width - 1, DeltaX / LightMapSubfields + Intensity);
    for (qint32 Row = FirstRow; Row <= LastRow; ++Row) {
        for (qint32 Column = FirstColumn; Column <= LastColumn; ++Column) {
            const qint64 DistanceX = qint64(LightMapSubfields) * Column - DeltaX;
            const qint64 DistanceY = qint64(LightMapSubfields) * Row - DeltaY;
            const qint64 DistanceSquared = DistanceX * DistanceX + DistanceY * DistanceY;
            // Compares squares, so fields in the corners of the square range are skipped before
            // any root is taken.
            if (DistanceSquared >= Radius * Radius)
                continue;
            // The strength grows from the rim inwards: with a radius of 256 subfields and a
            // distance of 192 it is 64 * 0.03125 / 5 = 0.4, and from 160 subfields inside the rim
            // it stays at 1.
            double Strength
                = std::clamp((double(Radius) - std::sqrt(double(DistanceSquared))) * 0.03125 / 5.0, 0.0, 1.0);
            // The ground test looks at the lit field on the light's own floor.
            const TWorldMapCoordinate LitField(
                m_TopLeft.x + Column - FloorShift, m_TopLeft.y + Row - FloorShift, Position.z);
            if (!HasGround(LitField))
                Strength *= double(m_DimmingFactor);
            const QColor Added = lightMapScaled(Light.color, Strength);
            QColor& Target = m_Colors[size_t(Column) + size_t(Row) * size_t(m_Width)];
            // The larger value wins in each channel, so a light doesn't darken a field,
            // overlapping lights don't add up, and their order makes no difference: 0.6 red met by
            // 0.4 stays 0.6.
            Target = QColor::fromRgbF(std::max(Target.redF(), Added.redF()), std::max(Target.greenF(), Added.greenF()),
                std::max(Target.blueF(), Added.blueF()), Target.alphaF());
        }
    }
}

// Dims everything the grid holds at that moment, lights included, so lights added later keep their
// full strength. Each call multiplies again: a factor of 0.5 applied twice leaves a quarter.
void TLightMap::applyDimming()
{
    for (QColor& Color : m_Colors)
        Color = lightMapScaled(Color, double(m_DimmingFactor));
}

QColor TLightMap::baseColor(bool OpenSky) const
{
    const QColor Base = OpenSky ? m_AmbientColor : QColor(Qt::black);
    // The minimum light shrinks as the base colour's red channel grows. With a level of 63 and red
    // at 155 it is 63 * 100 / 255 = 24; a sky tint of 200 makes that 18, and the red channel ends
    // at 173. Without open sky the base is black, and the full level applies.
    const qint32 Minimum = m_MinimumLightLevel * (255 - Base.red()) / 255;
    const auto channel = [Minimum](int Tint, int Value) { return std::min(255, Minimum * Tint / 255 + Value); };
    return QColor(channel(m_SkyTint.red(), Base.red()), channel(m_SkyTint.green(), Base.green()),
        channel(m_SkyTint.blue(), Base.blue()), Base.alpha());
}

// Replaces the field's colour, including light already merged into it. Shading applies to open sky
// alone.
void TLightMap::setBaseColorAt(const TWorldMapCoordinate& Coordinate, bool OpenSky, bool UseShadows)
{
    QColor Color = m_BaseColors.at(OpenSky);
    if (m_ShadowFactor != 1.0F && OpenSky) {
        const double Shade = double(shading(Coordinate, UseShadows));
        Color = QColor::fromRgbF(Color.redF() * Shade, Color.greenF() * Shade, Color.blueF() * Shade, Color.alphaF());
    }
    setColorAt(Coordinate, Color);
}

void TLightMap::setBaseColorForFloorAt(const TWorldMapCoordinate& Coordinate, bool UseShadows)
{
    setBaseColorAt(Coordinate, m_AboveGround, UseShadows);
}

// The flat factor when shadows are not wanted, else the noise. With a shadow floor of 1 no noise
// exists, and shadowAt would return 0 and blacken the field, so 1 is returned directly.
float TLightMap::shading(const TWorldMapCoordinate& Coordinate, bool UseShadows) const
{
    if (!UseShadows)
        return m_ShadowFactor;
    return m_ShadowFloor == 1.0F ? 1.0F : shadowAt(Coordinate);
}

QImage TLightMap::toImage() const
{
    QImage Image(m_Width, m_Height, QImage::Format_ARGB32_Premultiplied);
    for (qint32 Row = 0; Row < m_Height; ++Row) {
        auto* pLine = reinterpret_cast<QRgb*>(Image.scanLine(Row));
        // The image format expects colour channels already multiplied by alpha; each field becomes
        // one pixel.
        for (qint32 Column = 0; Column < m_Width; ++Column)
            pLine[Column] = qPremultiply(m_Colors[size_t(Column) + size_t(Row) * size_t(m_Width)].rgba());
    }
    return Image;
}

// Needs at least two columns, since otherwise the index + 1 would reach the next row or the end of
// the grid.
void TLightMap::copySecondColumnToFirst()
{
    if (m_Width < 2)
        return;
    for (qint32 Row = 0; Row < m_Height; ++Row)
        m_Colors[size_t(Row) * size_t(m_Width)] = m_Colors[size_t(Row) * size_t(m_Width) + 1];
}

void TLightMap::copySecondRowToFirst()
{
    if (m_Height < 2)
        return;
    // Rows lie one after another, so the source starts where the target ends and they don't
    // overlap. Used with copySecondColumnToFirst, in either order, the corner field takes the
    // colour of the field one right and one down.
    std::copy(m_Colors.begin() + m_Width, m_Colors.begin() + 2 * m_Width, m_Colors.begin());
}

} // namespace zarno::worldmap
