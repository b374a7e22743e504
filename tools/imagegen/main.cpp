// Paints the pictures of the external "graphics" resource file and writes the resource list
// (graphics.qrc) that rcc compiles into it. Run at build time:  imagegen <output directory>

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <initializer_list>

namespace {

QImage paintTitlePicture()
{
    QImage Image(1280, 720, QImage::Format_RGB32);
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient Sky(0, 0, 0, Image.height());
    Sky.setColorAt(0.0, QColor("#041020"));
    Sky.setColorAt(0.6, QColor("#1d3350"));
    Sky.setColorAt(1.0, QColor("#3a2a1a"));
    Painter.fillRect(Image.rect(), Sky);

    QRadialGradient Moon(QPointF(960, 180), 90);
    Moon.setColorAt(0.0, QColor(255, 250, 220));
    Moon.setColorAt(1.0, QColor(255, 250, 220, 0));
    Painter.setBrush(Moon);
    Painter.setPen(Qt::NoPen);
    Painter.drawEllipse(QPointF(960, 180), 90, 90);

    QPolygonF Hills;
    Hills << QPointF(0, 720) << QPointF(0, 520) << QPointF(220, 430) << QPointF(420, 500) << QPointF(700, 390)
          << QPointF(980, 480) << QPointF(1280, 420) << QPointF(1280, 720);
    Painter.setBrush(QColor("#10180f"));
    Painter.drawPolygon(Hills);
    return Image;
}

// The icon strips: each cell a flat colour with a small dark mark, so that a player tells cells apart that a view
// shows side by side (a spell list, the states over a player, a row of bonus tiles) and a test tells every cell
// apart. No cell carries its number: a painted number reads as a value the view does not have.
struct TStrip
{
    const char* path;
    int cellWidth; // 0: square cells
    int height;
    int cells = 10;
};

// A strip holds a cell for every number its views may ask for: the numbers of the client's own tables, and every
// number the server may send where the message bounds it. A 32-bit number from the server gets the cells 0 to 255;
// beyond them the provider's missing-cell red shows.
constexpr int SERVER_BYTE_CELLS = 256;

const TStrip STRIPS[] = {
    { "images/creatures/hud/flags/speech.png", 0, 11 },
    { "images/creatures/hud/flags/summon.png", 0, 11 },
    { "images/creatures/hud/flags/playerkiller.png", 0, 11 },
    // Party flags 1 to 11.
    { "images/creatures/hud/flags/party.png", 0, 11, 11 },
    { "images/creatures/hud/flags/guild.png", 0, 11 },
    // The further icons of players and creatures: the low byte of the icon's identifier, minus 1 (the players' icons
    // are painted over the first cells, below).
    { "images/creatures/hud/flags/quests.png", 0, 11, 255 },
    { "images/creatures/hud/flags/modifications.png", 0, 11, 255 },
    // States 0 to 27, and 100 to 111 in the cells 28 to 39.
    { "images/creatures/player-state-flags.png", 0, 9, 40 },
    { "images/creatures/player-state-playerkiller-flags.png", 0, 9 },
    { "images/creatures/player-state-guildwar-flag.png", 0, 9 },
    // One cell for each of the twenty marker symbols.
    { "images/minimap/markers.png", 0, 11, 20 },
    // The eleven icons a player picks for a VIP, 0 to 10.
    { "images/creatures/vip-icons.png", 0, 12, 11 },
    { "images/spells/spellgroup-icons-20x20.png", 0, 20 },
    // One cell for each of the forty premium features the server may advertise.
    { "images/premium/premium-icons-20x20.png", 0, 20, 40 },
    { "images/premium/premium-icons-32x32.png", 0, 32, 40 },
    { "images/imbuing/imbuement-icons.png", 0, 32, SERVER_BYTE_CELLS },
    { "images/tutorial/tutorial-mouse-hint-icons.png", 0, 32 },
    { "images/blessings/blessings-icons.png", 0, 32 },
    // Badge numbers 1 to 256.
    { "images/social/friend-badge-icons.png", 0, 16, SERVER_BYTE_CELLS },
    // The spell table's icon numbers run up to 161.
    { "images/spells/spell-icons-20x20.png", 0, 20, 162 },
    { "images/spells/spell-icons-32x32.png", 0, 32, 162 },
    { "images/passiveabilities/passiveability-icons-32x32.png", 0, 32 },
    { "animations/button-store-animation.png", 106, 20 },
    { "animations/animation-purchasecomplete-idle.png", 108, 108, 6 },
    { "animations/animation-purchasecomplete-pressed.png", 108, 108, 13 },
    { "animations/animation-dragonheader.png", 192, 40 },
    // One icon per entry of the server's list of resting-area bonuses.
    { "images/dailyreward/icon-restingareabonuseslevels.png", 0, 16, SERVER_BYTE_CELLS },
    // Bonus effect identifiers are one byte.
    { "images/monster-bonus-effects.png", 0, 16, SERVER_BYTE_CELLS },
    // Cell 0 for an unknown race, the races 1 to 21.
    { "images/monster-classifications.png", 0, 16, 22 },
    { "images/store-icons-inline.png", 0, 12 },
    { "images/automap-indicator-maplayers.png", 14, 30 },
    { "images/icons-skills.png", 0, 9 },
    { "images/icons-charactertrade-highlights.png", 0, 16, SERVER_BYTE_CELLS },
    // Upgrade tiers are one byte; the forge asks for the tier itself, the other views for the tier minus 1.
    { "images/tiers-strip.png", 9, 8, SERVER_BYTE_CELLS },
    { "images/tiers-strip-big.png", 18, 16, SERVER_BYTE_CELLS },
    // The skill wheel's strips hold a cell for every number its pictures use: medium perks 0-40, large perks
    // 0-12, gems 0-47 (quality, affinity and vocation), sockets 0-24, basic modifiers 0-48, supreme ones 0-75.
    { "images/skillwheel/icons-skillwheel-mediumperks.png", 0, 24, 41 },
    { "images/skillwheel/icons-skillwheel-smallperks.png", 0, 16, 16 },
    { "images/skillwheel/icons-skillwheel-largeperks.png", 0, 32, 13 },
    { "images/skillwheel/icons-gematelier-gemvariants.png", 0, 32, 48 },
    { "images/skillwheel/icons-skillwheel-sockets.png", 0, 32, 25 },
    { "images/skillwheel/icons-gematelier-domainaffinity.png", 0, 16 },
    { "images/skillwheel/icons-skillwheel-basicmods.png", 0, 16, 49 },
    { "images/skillwheel/icons-skillwheel-suprememods.png", 0, 16, 76 },
};
// The colour of a strip's cell. Each cell turns the hue on by the golden angle, so that neighbours and cells ten
// apart land far apart on the colour wheel; a tone of three (vivid, pale, deep) sets apart the few close numbers
// whose hues meet. Red is left out: it is the provider's colour for a missing cell.
QColor stripCellColor(int Cell)
{
    constexpr double GoldenTurn = 0.6180339887498949;
    const double Turn = std::fmod(Cell * GoldenTurn, 1.0);
    const struct
    {
        double saturation;
        double value;
    } Tones[] = { { 0.80, 0.92 }, { 0.42, 0.96 }, { 0.85, 0.62 } };
    const auto& Tone = Tones[Cell % 3];
    return QColor::fromHsvF((45.0 + 270.0 * Turn) / 360.0, Tone.saturation, Tone.value);
}

// One of five small marks in the lower half of a cell, by the cell's number: no mark, a dot, a bar, a triangle and
// a ring. Cells whose colours come close (a hundred and forty-four apart) carry different marks.
void drawStripCellMark(QPainter& Painter, const QRectF& Cell, int Number, const QColor& Color)
{
    const double Size = qMax(3.0, qMin(Cell.width(), Cell.height()) * 0.34);
    const QRectF Mark(Cell.center().x() - Size / 2, Cell.bottom() - Size - Cell.height() * 0.08, Size, Size);
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Color);
    switch (Number % 5) {
    case 1:
        Painter.drawEllipse(Mark);
        break;
    case 2:
        Painter.drawRect(QRectF(Mark.left(), Mark.center().y() - Size / 6, Size, Size / 3));
        break;
    case 3: {
        QPolygonF Triangle;
        Triangle << QPointF(Mark.center().x(), Mark.top()) << Mark.bottomRight() << Mark.bottomLeft();
        Painter.drawPolygon(Triangle);
        break;
    }
    case 4:
        Painter.setBrush(Qt::NoBrush);
        Painter.setPen(QPen(Color, qMax(1.0, Size / 4)));
        Painter.drawEllipse(Mark.adjusted(Size / 8, Size / 8, -Size / 8, -Size / 8));
        break;
    default:
        break;
    }
    Painter.restore();
}

QImage paintStrip(const TStrip& Strip)
{
    const int CellWidth = Strip.cellWidth > 0 ? Strip.cellWidth : Strip.height;
    QImage Image(CellWidth * Strip.cells, Strip.height, QImage::Format_ARGB32);
    QPainter Painter(&Image);
    for (int Cell = 0; Cell < Strip.cells; ++Cell) {
        const QRect Area(Cell * CellWidth, 0, CellWidth, Strip.height);
        const QColor Face = stripCellColor(Cell);
        Painter.fillRect(Area, Face);
        // In the lower half, so that the middle of the cell keeps the cell's colour.
        drawStripCellMark(Painter, Area, Cell, Face.value() > 180 ? QColor("#202020") : QColor("#f0f0f0"));
    }
    return Image;
}

// The action bar's cooldown: 101 pictures of 32 x 32, one per percent of the cooldown left. Picture i shades the
// sector of i * 3.6 degrees that starts at 12 o'clock and runs counter-clockwise, in translucent black, and leaves
// the rest clear, so that the button's icon shows through.
const char* const COOLDOWN_STRIP_PATH = "images/spells/action-bar-cooldown.png";

QImage paintCooldownStrip()
{
    constexpr int Side = 32;
    constexpr int Pictures = 101;
    QImage Image(Side * Pictures, Side, QImage::Format_ARGB32);
    Image.fill(Qt::transparent);
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(QColor(0, 0, 0, 179));
    for (int Percent = 1; Percent < Pictures; ++Percent) {
        const QRectF Cell(Percent * Side, 0, Side, Side);
        // A circle round the whole cell, so that the sector reaches into the corners; the cell clips it.
        const qreal Radius = Side;
        const QPointF Centre = Cell.center();
        QPainterPath Sector(Centre);
        Sector.arcTo(QRectF(Centre.x() - Radius, Centre.y() - Radius, 2 * Radius, 2 * Radius), 90, Percent * 3.6);
        Sector.closeSubpath();
        Painter.save();
        Painter.setClipRect(Cell);
        Painter.drawPath(Sector);
        Painter.restore();
    }
    return Image;
}

// The world map's highlight baseplate: 32 x 32 frames side by side, one per highlight kind, each a flat colour so a
// test can tell which frame was cut (frame i has hue 120 * i).
const char* const HIGHLIGHT_BASEPLATE_PATH = "cursors/highlight-baseplate.png";
const int HIGHLIGHT_BASEPLATE_FRAMES = 3;

QImage paintHighlightBaseplate()
{
    QImage Image(32 * HIGHLIGHT_BASEPLATE_FRAMES, 32, QImage::Format_ARGB32);
    QPainter Painter(&Image);
    for (int Frame = 0; Frame < HIGHLIGHT_BASEPLATE_FRAMES; ++Frame) {
        Painter.fillRect(Frame * 32, 0, 32, 32, QColor::fromHsv(120 * Frame, 255, 255));
    }
    return Image;
}

// The store's placeholders while a downloaded picture loads or when it failed: a grey ring with a light arc, and a
// red cross; each in full size and 13 x 13.
QImage paintDynamicImageIcon(int Size, bool Error)
{
    QImage Image(Size, Size, QImage::Format_ARGB32);
    Image.fill(Qt::transparent);
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing);
    const qreal Margin = Size / 8.0;
    const QRectF Area(Margin, Margin, Size - 2 * Margin, Size - 2 * Margin);
    if (Error) {
        Painter.setPen(QPen(QColor("#c02020"), qMax(1.5, Size / 10.0), Qt::SolidLine, Qt::RoundCap));
        Painter.drawLine(Area.topLeft(), Area.bottomRight());
        Painter.drawLine(Area.topRight(), Area.bottomLeft());
    } else {
        Painter.setPen(QPen(QColor("#606060"), qMax(1.5, Size / 12.0)));
        Painter.drawEllipse(Area);
        Painter.setPen(QPen(QColor("#e0e0e0"), qMax(1.5, Size / 12.0)));
        Painter.drawArc(Area, 90 * 16, -120 * 16);
    }
    return Image;
}

// Small map marks beside the cyclopedia's area captions: a red exclamation mark and a green arrow up.
QImage paintAreaCaptionIcon(bool ImminentRaid)
{
    QImage Image(12, 12, QImage::Format_ARGB32);
    Image.fill(Qt::transparent);
    QPainter Painter(&Image);
    if (ImminentRaid) {
        Painter.fillRect(5, 1, 2, 7, QColor("#e03030"));
        Painter.fillRect(5, 9, 2, 2, QColor("#e03030"));
    } else {
        const QPointF Arrow[] = { { 6, 1 }, { 11, 6 }, { 8, 6 }, { 8, 11 }, { 4, 11 }, { 4, 6 }, { 1, 6 } };
        Painter.setPen(Qt::NoPen);
        Painter.setBrush(QColor("#40c040"));
        Painter.drawPolygon(Arrow, 7);
    }
    return Image;
}

// A hue of its own for every picture, taken from its path, so that neighbouring buttons look apart. A pressed
// picture takes the hue of its raised twin ("-down" of "-up", "-pressed" of "-idle"), so that holding a button
// sinks it rather than turning it into another one.
int pictureHue(const QString& Path)
{
    QString Twin = Path;
    Twin.replace(QLatin1String("-down"), QLatin1String("-up"))
        .replace(QLatin1String("-pressed"), QLatin1String("-idle"));
    return static_cast<int>(qHash(Twin) % 360);
}

bool isPressedPicture(const QString& Path)
{
    return Path.contains(QLatin1String("-down")) || Path.contains(QLatin1String("-pressed"));
}

// Faces of the pictures whose colour tells a state: idle is a plain grey, a flashing button a warm orange, a button
// that marks news a blue, a disabled one a dull dark grey; an active mark is a lively gold, its inactive twin a dim
// grey; the selected map passage a bright yellow against the muted others.
const char* const IDLE_FACE = "#6c6c6c";
const char* const FLASH_FACE = "#e89a20";
const char* const UPDATE_FACE = "#3a7ad0";
const char* const DISABLED_FACE = "#4c4c4c";
const char* const ACTIVE_FACE = "#e8b830";
const char* const INACTIVE_FACE = "#505050";

QColor namedFace(const QString& Path)
{
    const struct
    {
        const char* path;
        const char* face;
    } Faces[] = {
        { "images/console-buttonleft-up.png", IDLE_FACE },
        { "images/console-buttonleft-down.png", IDLE_FACE },
        { "images/console-buttonleft-flash-up.png", FLASH_FACE },
        { "images/console-buttonleft-flash-down.png", FLASH_FACE },
        { "images/console-buttonleft-update-up.png", UPDATE_FACE },
        { "images/console-buttonleft-update-down.png", UPDATE_FACE },
        { "images/console-buttonright-up.png", IDLE_FACE },
        { "images/console-buttonright-down.png", IDLE_FACE },
        { "images/console-buttonright-flash-up.png", FLASH_FACE },
        { "images/console-buttonright-flash-down.png", FLASH_FACE },
        { "images/console-buttonright-update-up.png", UPDATE_FACE },
        { "images/console-buttonright-update-down.png", UPDATE_FACE },
        { "images/console-buttonignore-up.png", IDLE_FACE },
        { "images/console-buttonignore-down.png", IDLE_FACE },
        { "images/console-buttonignore-up-flash.png", FLASH_FACE },
        { "images/icon-exiva-flash.png", FLASH_FACE },
        { "images/icon-exiva-disabled.png", DISABLED_FACE },
        { "images/icon-map-passage-idle.png", "#7a6e58" },
        { "images/icon-map-passage-selected.png", "#ffd42a" },
        { "images/skillwheel/icon-augmentation1-active.png", ACTIVE_FACE },
        { "images/skillwheel/icon-augmentation2-active.png", ACTIVE_FACE },
        { "images/skillwheel/icon-augmentation1-inactive.png", INACTIVE_FACE },
        { "images/skillwheel/icon-augmentation2-inactive.png", INACTIVE_FACE },
        // The premium mark of an imbuement: grey and checked for a premium player, a blue button to the store else.
        { "images/imbuing/imbuing-icon-premium.png", "#8c8c8c" },
        { "images/imbuing/imbuing-icon-nopremium.png", "#2f6fd0" },
    };
    for (const auto& Face : Faces) {
        if (Path == QLatin1String(Face.path)) {
            return QColor(Face.face);
        }
    }
    return {};
}

void drawGlyph(QPainter& Painter, const QRectF& Area, const QString& Glyph, const QColor& Color)
{
    QFont Font(QStringLiteral("DejaVu Sans"));
    Font.setBold(true);
    Font.setPixelSize(qMax(6, static_cast<int>(Area.height() * 0.45)));
    // A longer word gets a smaller font, so that it stays whole inside its picture.
    while (Font.pixelSize() > 6 && QFontMetricsF(Font).horizontalAdvance(Glyph) > Area.width() - 2) {
        Font.setPixelSize(Font.pixelSize() - 1);
    }
    Painter.setFont(Font);
    Painter.setPen(Color);
    Painter.drawText(Area, Qt::AlignCenter, Glyph);
}

// A bevelled square button with a short glyph: lit from the top left when up, sunk and darker when down.
QImage paintButton(const QString& Path, int Width, int Height, const QString& Glyph, bool Down)
{
    QImage Image(Width, Height, QImage::Format_ARGB32);
    Image.fill(Qt::transparent);
    QPainter Painter(&Image);
    const QColor Named = namedFace(Path);
    const QColor Face = Named.isValid() ? (Down ? Named.darker(130) : Named)
                                        : QColor::fromHsv(pictureHue(Path), 120, Down ? 130 : 170);
    Painter.fillRect(Image.rect(), Face);
    const QColor Light = Face.lighter(150);
    const QColor Dark = Face.darker(220);
    Painter.setPen(Down ? Dark : Light);
    Painter.drawLine(0, 0, Width - 1, 0);
    Painter.drawLine(0, 0, 0, Height - 1);
    Painter.setPen(Down ? Light : Dark);
    Painter.drawLine(Width - 1, 0, Width - 1, Height - 1);
    Painter.drawLine(0, Height - 1, Width - 1, Height - 1);
    const QRectF GlyphArea = QRectF(Image.rect()).translated(Down ? 1 : 0, Down ? 1 : 0);
    drawGlyph(Painter, GlyphArea, Glyph, QColor("#f4f0e0"));
    return Image;
}

// The premium mark of a premium player: the grey button with a tick drawn across it in a dark stroke, so that the
// tick reads at 20 pixels (a tick glyph of the button's font was a few pale pixels on the grey).
QImage paintPremiumMark(const QString& Path, int Side)
{
    QImage Image = paintButton(Path, Side, Side, QString(), false);
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing);
    const qreal Unit = Side / 20.0;
    Painter.setPen(QPen(QColor("#141414"), 3 * Unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF Tick[] = { { 4.5 * Unit, 10.5 * Unit }, { 8.5 * Unit, 14.5 * Unit }, { 15.5 * Unit, 5.5 * Unit } };
    Painter.drawPolyline(Tick, 3);
    return Image;
}

// A round badge with a glyph, for the small icons; a wide one is a pill of its own size, its glyph inside it.
QImage paintBadge(const QString& Path, int Width, int Height, const QString& Glyph)
{
    QImage Image(Width, Height, QImage::Format_ARGB32);
    Image.fill(Qt::transparent);
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(QPen(QColor("#202020"), 1));
    const QColor Named = namedFace(Path);
    Painter.setBrush(Named.isValid() ? Named : QColor::fromHsv(pictureHue(Path), 160, 200));
    const QRectF Outline(0.5, 0.5, Width - 1, Height - 1);
    const qreal Radius = qMin(Width, Height) / 2.0 - 0.5;
    Painter.drawRoundedRect(Outline, Radius, Radius);
    drawGlyph(Painter, QRectF(0, 0, Width, Height), Glyph, QColor("#ffffff"));
    return Image;
}

QImage paintBadge(const QString& Path, int Side, const QString& Glyph)
{
    return paintBadge(Path, Side, Side, Glyph);
}

// The answer marks: a green tick, a red cross and a yellow warning triangle.
QImage paintMark(int Side, char Kind)
{
    QImage Image(Side, Side, QImage::Format_ARGB32);
    Image.fill(Qt::transparent);
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing);
    const qreal Unit = Side / 16.0;
    if (Kind == 'y') {
        Painter.setPen(QPen(QColor("#30c040"), 2.5 * Unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF Tick[] = { { 3 * Unit, 8 * Unit }, { 6.5 * Unit, 12 * Unit }, { 13 * Unit, 4 * Unit } };
        Painter.drawPolyline(Tick, 3);
    } else if (Kind == 'n') {
        Painter.setPen(QPen(QColor("#d03030"), 2.5 * Unit, Qt::SolidLine, Qt::RoundCap));
        Painter.drawLine(QPointF(4 * Unit, 4 * Unit), QPointF(12 * Unit, 12 * Unit));
        Painter.drawLine(QPointF(12 * Unit, 4 * Unit), QPointF(4 * Unit, 12 * Unit));
    } else if (Kind == 'p') {
        // An hourglass: waiting for an answer.
        Painter.setPen(QPen(QColor("#604000"), Unit));
        Painter.setBrush(QColor("#f0c020"));
        const QPointF Glass[] = { { 3 * Unit, 2 * Unit }, { 13 * Unit, 2 * Unit }, { 8 * Unit, 8 * Unit },
            { 13 * Unit, 14 * Unit }, { 3 * Unit, 14 * Unit }, { 8 * Unit, 8 * Unit } };
        Painter.drawPolygon(Glass, 6);
    } else if (Kind == 'i') {
        // A letter: an invitation.
        Painter.setPen(QPen(QColor("#203860"), Unit));
        Painter.setBrush(QColor("#7aa0e0"));
        Painter.drawRect(QRectF(2 * Unit, 4 * Unit, 12 * Unit, 9 * Unit));
        const QPointF Flap[] = { { 2 * Unit, 4 * Unit }, { 8 * Unit, 9 * Unit }, { 14 * Unit, 4 * Unit } };
        Painter.drawPolyline(Flap, 3);
    } else {
        const QPointF Triangle[] = { { 8 * Unit, 1 * Unit }, { 15 * Unit, 15 * Unit }, { 1 * Unit, 15 * Unit } };
        Painter.setPen(QPen(QColor("#604000"), Unit));
        Painter.setBrush(QColor("#f0c020"));
        Painter.drawPolygon(Triangle, 3);
        drawGlyph(Painter, QRectF(0, 3 * Unit, Side, 12 * Unit), QStringLiteral("!"), QColor("#202020"));
    }
    return Image;
}

// A piece of the account creation's step banner: grey while its data is missing, green once it is valid.
QImage paintBannerPiece(int Width, int Height, const QString& Caption, int State)
{
    QImage Image(Width, Height, QImage::Format_ARGB32);
    QPainter Painter(&Image);
    const QColor Fill = State < 0 ? QColor("#3a3026") : (State > 0 ? QColor("#2f6a34") : QColor("#5a5248"));
    Painter.fillRect(Image.rect(), Fill);
    Painter.setPen(QColor("#1a140e"));
    Painter.drawRect(Image.rect().adjusted(0, 0, -1, -1));
    drawGlyph(Painter, QRectF(Image.rect()), Caption, QColor("#f0e8d8"));
    return Image;
}

// The dragon of the client's logo, reduced to a winged diamond.
QImage paintLogo(int Side)
{
    QImage Image(Side, Side, QImage::Format_ARGB32);
    Image.fill(Qt::transparent);
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing);
    const qreal U = Side / 16.0;
    const QPointF Wings[] = { { 8 * U, 3 * U }, { 15 * U, 6 * U }, { 10 * U, 9 * U }, { 8 * U, 14 * U },
        { 6 * U, 9 * U }, { 1 * U, 6 * U } };
    Painter.setPen(QPen(QColor("#3a1808"), U / 2));
    Painter.setBrush(QColor("#c04818"));
    Painter.drawPolygon(Wings, 6);
    Painter.setBrush(QColor("#f0c040"));
    Painter.drawEllipse(QPointF(8 * U, 7 * U), 1.5 * U, 1.5 * U);
    return Image;
}

// An empty inventory slot: a dark frame with the faint outline letter of what belongs there.
QImage paintInventorySlot(const QString& Glyph)
{
    QImage Image(32, 32, QImage::Format_ARGB32);
    QPainter Painter(&Image);
    Painter.fillRect(Image.rect(), QColor("#24201c"));
    Painter.setPen(QColor("#4a4238"));
    Painter.drawRect(Image.rect().adjusted(0, 0, -1, -1));
    drawGlyph(Painter, QRectF(Image.rect()), Glyph, QColor("#5c544a"));
    return Image;
}

// The blessings button of the inventory panel, 34 x 20, in the colour of the player's blessings (grey none, gold
// some, green all): a bevelled face with a light cross, sunk and darker while pressed.
QImage paintBlessingsButton(const QColor& Colour, bool Pressed)
{
    QImage Image(34, 20, QImage::Format_ARGB32);
    QPainter Painter(&Image);
    const QColor Face = Pressed ? Colour.darker(140) : Colour;
    Painter.fillRect(Image.rect(), Face);
    Painter.setPen(Pressed ? Face.darker(200) : Face.lighter(150));
    Painter.drawLine(0, 0, 33, 0);
    Painter.drawLine(0, 0, 0, 19);
    Painter.setPen(Pressed ? Face.lighter(150) : Face.darker(200));
    Painter.drawLine(33, 0, 33, 19);
    Painter.drawLine(0, 19, 33, 19);
    const int Shift = Pressed ? 1 : 0;
    const QColor Cross("#f8f4e4");
    Painter.fillRect(15 + Shift, 4 + Shift, 4, 12, Cross);
    Painter.fillRect(11 + Shift, 7 + Shift, 12, 4, Cross);
    return Image;
}

// The mouse cursors: 32 x 32 frames, an animated cursor a strip of frames side by side (the cursor controller cuts
// 32-pixel frames). Arrows point to their hot spot at the top left; the others centre on theirs.
QImage paintCursor(char Shape, int Frames, const QColor& Accent)
{
    QImage Image(32 * Frames, 32, QImage::Format_ARGB32);
    Image.fill(Qt::transparent);
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing);
    for (int Frame = 0; Frame < Frames; ++Frame) {
        Painter.save();
        Painter.translate(32 * Frame, 0);
        Painter.setPen(QPen(QColor("#101010"), 1));
        Painter.setBrush(QColor("#f8f8f8"));
        if (Shape == 'c') {
            Painter.setPen(QPen(Accent, 2));
            Painter.drawLine(9, 1, 9, 17);
            Painter.drawLine(1, 9, 17, 9);
            Painter.drawEllipse(QPointF(9, 9), 5, 5);
        } else if (Shape == 'h' || Shape == 'v') {
            Painter.setPen(QPen(Accent, 2));
            const bool Horizontal = Shape == 'h';
            const QPointF A = Horizontal ? QPointF(1, 4) : QPointF(4, 1);
            const QPointF B = Horizontal ? QPointF(17, 4) : QPointF(4, 17);
            Painter.drawLine(A, B);
            Painter.setBrush(Accent);
            const QPointF HeadA[] = { A, A + (Horizontal ? QPointF(4, -3) : QPointF(-3, 4)),
                A + (Horizontal ? QPointF(4, 3) : QPointF(3, 4)) };
            const QPointF HeadB[] = { B, B + (Horizontal ? QPointF(-4, -3) : QPointF(-3, -4)),
                B + (Horizontal ? QPointF(-4, 3) : QPointF(3, -4)) };
            Painter.drawPolygon(HeadA, 3);
            Painter.drawPolygon(HeadB, 3);
        } else {
            const QPointF Arrow[] = { { 0, 0 }, { 0, 17 }, { 4.5, 13 }, { 8, 20 }, { 10.5, 19 }, { 7, 12 }, { 12, 12 } };
            Painter.drawPolygon(Arrow, 7);
            // The action's mark beside the arrow; in an animation it pulses from frame to frame.
            Painter.setBrush(Accent);
            Painter.setPen(Qt::NoPen);
            const qreal Radius = 3.5 + (Frames > 1 ? Frame % 2 : 0);
            if (Shape != 'a') {
                Painter.drawEllipse(QPointF(18, 18), Radius, Radius);
            }
        }
        if (Shape == 'r') {
            Painter.setPen(QPen(QColor("#e02020"), 2));
            Painter.drawLine(14, 14, 22, 22);
            Painter.drawLine(22, 14, 14, 22);
        }
        Painter.restore();
    }
    return Image;
}

// The pointing hand over links and clickable places, 32 x 32: a skin-coloured fist with the index finger raised,
// its tip on the hot spot at the top left, the three folded fingers' knuckles beside it and the thumb across the
// palm. Its colour and outline tell it from the white arrows at a glance.
QImage paintPointingHandCursor(const QColor& Skin)
{
    QImage Image(32, 32, QImage::Format_ARGB32);
    Image.fill(Qt::transparent);
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath Hand;
    Hand.addRoundedRect(QRectF(0.5, 0.5, 5, 13), 2.5, 2.5);
    Hand.addRoundedRect(QRectF(0.5, 10.5, 17, 12), 3, 3);
    const qreal KnuckleTops[] = { 8.5, 9.5, 10.5 };
    for (int Knuckle = 0; Knuckle < 3; ++Knuckle) {
        Hand.addRoundedRect(QRectF(5.5 + 4 * Knuckle, KnuckleTops[Knuckle], 4, 6), 2, 2);
    }
    Hand.addRect(QRectF(3.5, 21.5, 11, 5));
    // One outline around the parts where they overlap.
    Hand.setFillRule(Qt::WindingFill);
    Hand = Hand.simplified();
    const QColor Line("#101010");
    Painter.setPen(QPen(Line, 1));
    Painter.setBrush(Skin);
    Painter.drawPath(Hand);
    // The folds between the knuckles, the thumb across the palm and the wrist's cuff.
    for (int Fold = 1; Fold < 3; ++Fold) {
        const qreal X = 5.5 + 4 * Fold;
        Painter.drawLine(QPointF(X, KnuckleTops[Fold] + 1.5), QPointF(X, KnuckleTops[Fold] + 4));
    }
    Painter.drawLine(QPointF(3, 17.5), QPointF(12, 17.5));
    Painter.setBrush(QColor("#5a6e8c"));
    Painter.drawRect(QRectF(3.5, 22.5, 11, 4));
    return Image;
}

// The minimap's crosshair over the player's field: a plus with a gap, dark for light ground and light for dark.
QImage paintMinimapCrosshair(bool Dark)
{
    QImage Image(11, 11, QImage::Format_ARGB32);
    Image.fill(Qt::transparent);
    QPainter Painter(&Image);
    const QColor Line = Dark ? QColor("#101010") : QColor("#f8f8f8");
    Painter.fillRect(5, 0, 1, 4, Line);
    Painter.fillRect(5, 7, 1, 4, Line);
    Painter.fillRect(0, 5, 4, 1, Line);
    Painter.fillRect(7, 5, 4, 1, Line);
    return Image;
}

// The minimap's compass rose: eight arrows round a clear middle band through which the time of day shows; the arrow
// under the mouse (its state's direction) is lit.
QImage paintMinimapRose(const QString& State)
{
    QImage Image(44, 44, QImage::Format_ARGB32);
    Image.fill(Qt::transparent);
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(QPen(QColor("#3a3026"), 2));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawEllipse(QRectF(2, 2, 40, 40));
    const struct
    {
        const char* name;
        int dx;
        int dy;
    } Arrows[] = { { "n", 0, -1 }, { "ne", 1, -1 }, { "e", 1, 0 }, { "se", 1, 1 }, { "s", 0, 1 }, { "sw", -1, 1 },
        { "w", -1, 0 }, { "nw", -1, -1 } };
    for (const auto& Arrow : Arrows) {
        const bool Lit = State == QLatin1String(Arrow.name);
        const QPointF Tip(22 + Arrow.dx * 19, 22 + Arrow.dy * 19);
        const QPointF Side(-Arrow.dy * 4.0, Arrow.dx * 4.0);
        const QPointF Base(22 + Arrow.dx * 12, 22 + Arrow.dy * 12);
        const QPointF Head[] = { Tip, Base + Side, Base - Side };
        Painter.setPen(QPen(QColor("#201810"), 1));
        Painter.setBrush(Lit ? QColor("#f0d060") : QColor("#a09070"));
        Painter.drawPolygon(Head, 3);
    }
    return Image;
}

// The time of day that scrolls behind the rose: one game day across the picture, midnight at both ends with the
// moon, noon in the middle with the sun.
QImage paintTimeDisplayScroll()
{
    QImage Image(88, 14, QImage::Format_ARGB32);
    QPainter Painter(&Image);
    QLinearGradient Sky(0, 0, Image.width(), 0);
    Sky.setColorAt(0.0, QColor("#0a1030"));
    Sky.setColorAt(0.3, QColor("#c06030"));
    Sky.setColorAt(0.5, QColor("#70b0f0"));
    Sky.setColorAt(0.7, QColor("#c06030"));
    Sky.setColorAt(1.0, QColor("#0a1030"));
    Painter.fillRect(Image.rect(), Sky);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(QColor("#f8e060"));
    Painter.drawEllipse(QPointF(44, 7), 4, 4);
    Painter.setBrush(QColor("#e0e0f0"));
    Painter.drawEllipse(QPointF(4, 7), 3, 3);
    Painter.drawEllipse(QPointF(84, 7), 3, 3);
    return Image;
}

// The glass over the time display: a thin frame with a faint shine, clear in the middle.
QImage paintTimeDisplayGlass()
{
    QImage Image(44, 14, QImage::Format_ARGB32);
    Image.fill(Qt::transparent);
    QPainter Painter(&Image);
    Painter.setPen(QColor("#3a3026"));
    Painter.drawRect(Image.rect().adjusted(0, 0, -1, -1));
    Painter.fillRect(1, 1, 42, 3, QColor(255, 255, 255, 50));
    Painter.fillRect(21, 1, 2, 12, QColor(255, 255, 255, 120));
    return Image;
}

// Behind a freshly set minimap marker: a yellow square that blinks, a little larger than the symbol.
QImage paintMinimapMarkerHighlight()
{
    QImage Image(15, 15, QImage::Format_ARGB32);
    Image.fill(Qt::transparent);
    QPainter Painter(&Image);
    Painter.fillRect(Image.rect(), QColor(255, 230, 60, 160));
    Painter.setPen(QColor("#fff060"));
    Painter.drawRect(Image.rect().adjusted(0, 0, -1, -1));
    return Image;
}

bool writeQrc(const QString& Path, const QStringList& Files)
{
    QFile File(Path);
    if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    QTextStream Out(&File);
    Out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const QString& Name : Files) {
        Out << "    <file>" << Name << "</file>\n";
    }
    Out << "</qresource>\n</RCC>\n";
    return true;
}

bool savePicture(const QDir& Output, const QString& Path, const QImage& Image, QStringList& Files)
{
    if (!Output.mkpath(QFileInfo(Path).path()) || !Image.save(Output.filePath(Path), "PNG")) {
        std::fprintf(stderr, "imagegen: cannot write %s\n", qPrintable(Path));
        return false;
    }
    Files << Path;
    return true;
}

// The skill wheel's pictures: the wheel's backdrop and its vocation outline (a notch at the top shows the turn),
// the large-perk corners per stage and quarter, the sockets, the markers and the small icons of its panels.
QImage paintSkillWheelDisc(int Side, const QColor& Fill, const QColor& Rim, int Notches)
{
    QImage Image(Side, Side, QImage::Format_ARGB32);
    Image.fill(Qt::transparent);
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setBrush(Fill);
    Painter.setPen(QPen(Rim, 2));
    Painter.drawEllipse(QRectF(2, 2, Side - 4, Side - 4));
    Painter.setBrush(Rim);
    for (int Notch = 0; Notch < Notches; ++Notch) {
        Painter.drawEllipse(QPointF(Side / 2.0 - (Notches - 1) * 5 + Notch * 10, 8), 3, 3);
    }
    return Image;
}

bool writeSkillWheelPictures(const QDir& Output, QStringList& Files)
{
    bool Written = savePicture(Output, QStringLiteral("images/skillwheel/backdrop_skillwheel.png"),
                       paintSkillWheelDisc(522, QColor("#1a1612"), QColor("#3c3428"), 0), Files)
        && savePicture(Output, QStringLiteral("images/skillwheel/backdrop_skillwheel_front.png"),
            paintSkillWheelDisc(522, Qt::transparent, QColor("#a08850"), 1), Files)
        && savePicture(Output, QStringLiteral("images/skillwheel/marker_skillwheelsocket.png"),
            paintSkillWheelDisc(36, Qt::transparent, QColor("#f0f0f0"), 0), Files);
    const char* const Quarters[] = { "TL", "TR", "BL", "BR" };
    for (const char* Quarter : Quarters) {
        for (int Stage = 0; Stage <= 3 && Written; ++Stage) {
            Written = savePicture(Output,
                QStringLiteral("images/skillwheel/backdrop_skillwheel_largebonus_front%1_%2.png").arg(Stage).arg(QLatin1String(Quarter)),
                paintSkillWheelDisc(72, Qt::transparent, QColor::fromHsv(40, 60 + 60 * Stage, 120 + 40 * Stage), Stage), Files);
        }
        Written = Written
            && savePicture(Output,
                QStringLiteral("images/skillwheel/backdrop_skillwheel_largebonus_socketenabled_%1.png").arg(QLatin1String(Quarter)),
                paintSkillWheelDisc(96, QColor("#3a3224"), QColor("#8c7a4c"), 0), Files)
            && savePicture(Output,
                QStringLiteral("images/skillwheel/backdrop_skillwheel_largebonus_socketdisabled_%1.png").arg(QLatin1String(Quarter)),
                paintSkillWheelDisc(96, QColor("#1c1c1c"), QColor("#505050"), 0), Files);
    }
    const struct
    {
        const char* path;
        int side;
        const char* glyph;
    } Badges[] = {
        { "images/skillwheel/icon-skillwheel-vesselresonance-basic.png", 12, "b" },
        { "images/skillwheel/icon-skillwheel-vesselresonance-supreme.png", 12, "s" },
        { "images/skillwheel/icon-augmentation1-active.png", 16, "I" },
        { "images/skillwheel/icon-augmentation1-inactive.png", 16, "i" },
        { "images/skillwheel/icon-augmentation2-active.png", 16, "II" },
        { "images/skillwheel/icon-augmentation2-inactive.png", 16, "ii" },
        { "images/skillwheel/icon-gematelier.png", 20, "G" },
        { "images/skillwheel/icon-copy-to-clipboard.png", 16, "C" },
        { "images/icon-skillwheel-large.png", 20, "W" },
    };
    for (const auto& Badge : Badges) {
        const QString Path = QString::fromLatin1(Badge.path);
        Written = Written && savePicture(Output, Path, paintBadge(Path, Badge.side, QString::fromUtf8(Badge.glyph)), Files);
    }
    return Written;
}

// The chat console's pictures: its buttons (pressed when the path says "-down"), the scroll buttons in their idle,
// flashing and updated looks, the two tab faces and the small icons of the console and its input row.
QImage paintConsoleTab(bool Active)
{
    constexpr int Width = 96;
    constexpr int Height = 18;
    QImage Image(Width, Height, QImage::Format_ARGB32);
    Image.fill(Qt::transparent);
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath Shape;
    Shape.moveTo(0, Height);
    Shape.lineTo(4, 1);
    Shape.lineTo(Width - 5, 1);
    Shape.lineTo(Width - 1, Height);
    Shape.closeSubpath();
    Painter.setPen(QPen(QColor(Active ? "#909090" : "#505050"), 1));
    Painter.setBrush(QColor(Active ? "#3c3c3c" : "#262626"));
    Painter.drawPath(Shape);
    return Image;
}

bool writeConsolePictures(const QDir& Output, QStringList& Files)
{
    const struct
    {
        const char* path;
        int width;
        int height;
        const char* glyph;
    } Pictures[] = {
        { "images/console-buttonclose-up.png", 18, 18, "x" },
        { "images/console-buttonclose-down.png", 18, 18, "x" },
        { "images/console-buttonmessages-up.png", 18, 18, "M" },
        { "images/console-buttonmessages-down.png", 18, 18, "M" },
        { "images/console-buttonnew-up.png", 18, 18, "+" },
        { "images/console-buttonnew-down.png", 18, 18, "+" },
        { "images/console-buttonignore-up.png", 18, 18, "I" },
        { "images/console-buttonignore-up-flash.png", 18, 18, "I" },
        { "images/console-buttonignore-down.png", 18, 18, "I" },
        { "images/console-buttonleft-up.png", 14, 18, "<" },
        { "images/console-buttonleft-down.png", 14, 18, "<" },
        { "images/console-buttonleft-flash-up.png", 14, 18, "<" },
        { "images/console-buttonleft-flash-down.png", 14, 18, "<" },
        { "images/console-buttonleft-update-up.png", 14, 18, "<" },
        { "images/console-buttonleft-update-down.png", 14, 18, "<" },
        { "images/console-buttonright-up.png", 14, 18, ">" },
        { "images/console-buttonright-down.png", 14, 18, ">" },
        { "images/console-buttonright-flash-up.png", 14, 18, ">" },
        { "images/console-buttonright-flash-down.png", 14, 18, ">" },
        { "images/console-buttonright-update-up.png", 14, 18, ">" },
        { "images/console-buttonright-update-down.png", 14, 18, ">" },
        { "images/icon-exiva.png", 18, 18, "E" },
        { "images/icon-exiva-flash.png", 18, 18, "E" },
        { "images/icon-exiva-disabled.png", 18, 18, "E" },
        { "images/icon-splitchat.png", 16, 16, "||" },
        { "images/icon-speech-say.png", 20, 20, "S" },
        { "images/icon-speech-yell.png", 20, 20, "Y" },
        { "images/icon-speech-whisper.png", 20, 20, "W" },
        // The tabs of the exaltation forge.
        { "images/icon-fusion.png", 20, 20, "F" },
        { "images/icon-transfer.png", 20, 20, "T" },
        { "images/icon-conversion.png", 20, 20, "C" },
        { "images/icon-history.png", 20, 20, "H" },
    };
    for (const auto& Picture : Pictures) {
        const QString Path = QString::fromLatin1(Picture.path);
        if (!savePicture(Output, Path,
                paintButton(
                    Path, Picture.width, Picture.height, QString::fromLatin1(Picture.glyph), isPressedPicture(Path)),
                Files)) {
            return false;
        }
    }
    return savePicture(Output, QStringLiteral("images/console-tab-active.png"), paintConsoleTab(true), Files)
        && savePicture(Output, QStringLiteral("images/console-tab-passive.png"), paintConsoleTab(false), Files);
}

// The frame of a box that words are written on (a news entry): a dark fill that the dialogs' light text reads on,
// inside a light rim and a dark one, which a border image of 4 pixels keeps at the corners and stretches between.
QImage paintWordsFrame()
{
    QImage Image(12, 12, QImage::Format_ARGB32);
    Image.fill(QColor("#1c1c1c"));
    QPainter Painter(&Image);
    Painter.setPen(QColor("#787878"));
    Painter.drawRect(Image.rect().adjusted(0, 0, -1, -1));
    Painter.setPen(QColor("#101010"));
    Painter.drawRect(Image.rect().adjusted(1, 1, -2, -2));
    return Image;
}

// The loot value marks of an object slot, one 34-pixel cell per value level in the strip's hues, both around a clear
// middle where the object, its count and its marks stand: the glowing border fades inwards over three pixels, the
// coloured edge is two pixels of solid colour.
QImage paintSlotEdges(bool Glowing)
{
    constexpr int Side = 34;
    constexpr int Cells = 10;
    QImage Image(Side * Cells, Side, QImage::Format_ARGB32);
    Image.fill(Qt::transparent);
    QPainter Painter(&Image);
    for (int Cell = 0; Cell < Cells; ++Cell) {
        const QRect Frame(Cell * Side, 0, Side, Side);
        QColor Edge = stripCellColor(Cell);
        Painter.setPen(Edge);
        Painter.drawRect(Frame.adjusted(0, 0, -1, -1));
        Painter.drawRect(Frame.adjusted(1, 1, -2, -2));
        if (Glowing) {
            Edge.setAlpha(110);
            Painter.setPen(Edge);
            Painter.drawRect(Frame.adjusted(2, 2, -3, -3));
        }
    }
    return Image;
}

// The inventory slots' border while the adventurer's blessing lasts: gold along the slot's edges around a clear
// middle, so that the slot and its object show through.
QImage paintGoldenSlotBorder()
{
    constexpr int Side = 34;
    QImage Image(Side, Side, QImage::Format_ARGB32);
    Image.fill(Qt::transparent);
    QPainter Painter(&Image);
    const QRect Frame(0, 0, Side, Side);
    Painter.setPen(QColor("#8a6a10"));
    Painter.drawRect(Frame.adjusted(0, 0, -1, -1));
    Painter.setPen(QColor("#e8c040"));
    Painter.drawRect(Frame.adjusted(1, 1, -2, -2));
    Painter.setPen(QColor("#b08a20"));
    Painter.drawRect(Frame.adjusted(2, 2, -3, -3));
    return Image;
}

// The banner under a reward that a longer streak unlocks: dark to its bronze rim, so that the number of days written
// across it reads.
QImage paintDaysBanner()
{
    QImage Image(32, 10, QImage::Format_ARGB32);
    Image.fill(QColor("#2a2418"));
    QPainter Painter(&Image);
    Painter.setPen(QColor("#6a5020"));
    Painter.drawRect(Image.rect().adjusted(0, 0, -1, -1));
    return Image;
}

// The metals of stars, medals and coins.
const char* const BRONZE = "#b87333";
const char* const SILVER = "#c8cad0";
const char* const GOLD = "#f2c21e";

// An empty picture to paint a shape on.
QImage clearPicture(int Width, int Height)
{
    QImage Image(Width, Height, QImage::Format_ARGB32);
    Image.fill(Qt::transparent);
    return Image;
}

// A five-pointed star in a metal, with a dark rim.
QImage paintStar(int Side, const QColor& Metal)
{
    QImage Image = clearPicture(Side, Side);
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing);
    const QPointF Centre(Side / 2.0, Side / 2.0 + Side / 24.0);
    QPolygonF Star;
    for (int Point = 0; Point < 10; ++Point) {
        const qreal Radius = (Point % 2 == 0 ? 0.5 : 0.22) * Side;
        const qreal Angle = M_PI / 5 * Point - M_PI / 2;
        Star << Centre + QPointF(Radius * std::cos(Angle), Radius * std::sin(Angle));
    }
    Painter.setPen(QPen(Metal.darker(250), 0.8));
    Painter.setBrush(Metal);
    Painter.drawPolygon(Star);
    return Image;
}

// A round medal or coin in a metal: a darker rim and a lighter ring inside it around a plain middle.
QImage paintMedal(int Side, const QColor& Metal)
{
    QImage Image = clearPicture(Side, Side);
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing);
    const qreal Rim = qMax(1.0, Side / 16.0);
    Painter.setPen(QPen(Metal.darker(200), Rim));
    Painter.setBrush(Metal);
    Painter.drawEllipse(QRectF(Rim / 2, Rim / 2, Side - Rim, Side - Rim));
    if (Side >= 16) {
        Painter.setPen(QPen(Metal.lighter(130), Rim));
        Painter.setBrush(Qt::NoBrush);
        Painter.drawEllipse(QRectF(Side * 0.18, Side * 0.18, Side * 0.64, Side * 0.64));
    }
    return Image;
}

// A padlock in a colour: a closed body under a shackle.
QImage paintLock(int Side, const QColor& Colour)
{
    QImage Image = clearPicture(Side, Side);
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing);
    const qreal U = Side / 12.0;
    Painter.setPen(QPen(Colour, 1.5 * U));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawArc(QRectF(3.5 * U, 1 * U, 5 * U, 7 * U), 0, 180 * 16);
    Painter.drawLine(QPointF(3.5 * U, 4.5 * U), QPointF(3.5 * U, 6 * U));
    Painter.drawLine(QPointF(8.5 * U, 4.5 * U), QPointF(8.5 * U, 6 * U));
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Colour);
    Painter.drawRoundedRect(QRectF(2 * U, 5.5 * U, 8 * U, 6 * U), U, U);
    return Image;
}

// The arrow between two reward tiles: a head pointing right, lively where the rewards it joins are collected.
QImage paintTileArrow(int Side, const QColor& Colour)
{
    QImage Image = clearPicture(Side, Side);
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing);
    const QPointF Head[] = { { 2, 1 }, { Side - 1.0, Side / 2.0 }, { 2, Side - 1.0 } };
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Colour);
    Painter.drawPolygon(Head, 3);
    return Image;
}

// The loop arrow under the reward tiles: from the last tile along the row back up to the first one.
QImage paintLoopArrow(int Width, int Height, const QColor& Colour)
{
    QImage Image = clearPicture(Width, Height);
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing);
    const qreal Line = 2.0;
    const qreal Bottom = Height - Line;
    QPainterPath Loop(QPointF(Width - 4.0, 1));
    Loop.lineTo(Width - 4.0, Bottom);
    Loop.lineTo(5, Bottom);
    Loop.lineTo(5, 5);
    Painter.setPen(QPen(Colour, Line, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    Painter.drawPath(Loop);
    const QPointF Head[] = { { 5, 0 }, { 9, 5 }, { 1, 5 } };
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Colour);
    Painter.drawPolygon(Head, 3);
    return Image;
}

// The icons the server puts on players, by their number minus 1 in the strip of the further player icons; their
// names say a shape and mostly a colour, and each cell shows that shape in that colour on a clear ground, so that
// the figure under it stays visible. The cells past them keep the strip's marked look.
const char* const PLAYER_ICONS_PATH = "images/creatures/hud/flags/quests.png";

// The named colours of the player icons.
const char* const ICON_WHITE = "#f4f4ee";
const char* const ICON_RED = "#d82828";
const char* const ICON_GREEN = "#30b040";
const char* const ICON_YELLOW = "#f0d020";
const char* const ICON_BLUE = "#2f6fd8";
const char* const ICON_VIOLET = "#9040d0";
const char* const ICON_ORANGE = "#f08020";
// Without a colour in their names: ice is pale blue, rotten blood a dark crimson, the plain signs a light grey.
const char* const ICON_ICE = "#a8e0ff";
const char* const ICON_ROTTEN_BLOOD = "#8a1a3a";
const char* const ICON_SIGN = "#e4e4e4";
const char* const ICON_OUTLINE = "#202020";

// One player icon in a square cell of the given side; the shapes are drawn without smoothing, so that each keeps its
// colour exactly at this small size.
void paintPlayerIcon(QPainter& Painter, const QRectF& Cell, int Icon)
{
    const qreal U = Cell.width() / 11.0;
    const auto at = [&](qreal X, qreal Y) { return Cell.topLeft() + QPointF(X * U, Y * U); };
    const QPen Outline(QColor(ICON_OUTLINE), 1);
    const auto bones = [&](const QColor& Colour) {
        // Two crossed bones, each end split into two knobs.
        Painter.setPen(QPen(Colour, 2 * U, Qt::SolidLine, Qt::FlatCap));
        Painter.drawLine(at(3, 3), at(8, 8));
        Painter.drawLine(at(8, 3), at(3, 8));
        Painter.setPen(Qt::NoPen);
        Painter.setBrush(Colour);
        for (const QPointF& Knob :
            { at(0.5, 2), at(2, 0.5), at(7, 0.5), at(8.5, 2), at(0.5, 7), at(2, 8.5), at(8.5, 7), at(7, 8.5) }) {
            Painter.drawRect(QRectF(Knob, QSizeF(2 * U, 2 * U)));
        }
    };
    const auto ball = [&](const QColor& Left, const QColor& Right) {
        const QRectF Ball(at(1, 1), QSizeF(9 * U, 9 * U));
        Painter.setPen(Outline);
        Painter.setBrush(Left);
        Painter.drawEllipse(Ball);
        if (Right != Left) {
            // The right half in the second colour, inside the same outline.
            Painter.save();
            Painter.setClipRect(QRectF(at(5.5, 0), QSizeF(5.5 * U, 11 * U)), Qt::IntersectClip);
            Painter.setBrush(Right);
            Painter.drawEllipse(Ball);
            Painter.restore();
        }
    };
    const auto shield = [&](const QColor& Colour) {
        const QPointF Shape[] = { at(1, 1), at(10, 1), at(10, 5), at(5.5, 10), at(1, 5) };
        Painter.setPen(Outline);
        Painter.setBrush(Colour);
        Painter.drawPolygon(Shape, 5);
    };
    const auto drop = [&](const QColor& Colour) {
        QPainterPath Drop(at(5.5, 0.5));
        Drop.lineTo(at(9, 6));
        Drop.arcTo(QRectF(at(2, 3), QSizeF(7 * U, 7 * U)), 0, -180);
        Drop.closeSubpath();
        Painter.setPen(Outline);
        Painter.setBrush(Colour);
        Painter.drawPath(Drop);
    };
    const auto polygon = [&](std::initializer_list<QPointF> Points, const QColor& Colour, bool Outlined) {
        const QPolygonF Shape = QVector<QPointF>(Points);
        Painter.setPen(Outlined ? Outline : QPen(Qt::NoPen));
        Painter.setBrush(Colour);
        Painter.drawPolygon(Shape);
    };
    const auto sign = [&](const QString& Glyph) {
        Painter.setPen(Outline);
        Painter.setBrush(QColor("#3a3a3a"));
        Painter.drawEllipse(QRectF(at(0.5, 0.5), QSizeF(10 * U, 10 * U)));
        drawGlyph(Painter, Cell.adjusted(0, -0.5 * U, 0, 0), Glyph, QColor(ICON_SIGN));
    };
    switch (Icon) {
    case 1:
        bones(QColor(ICON_WHITE));
        break;
    case 2:
        bones(QColor(ICON_RED));
        break;
    case 3:
        ball(QColor(ICON_RED), QColor(ICON_RED));
        break;
    case 4:
        ball(QColor(ICON_GREEN), QColor(ICON_GREEN));
        break;
    case 5:
        ball(QColor(ICON_RED), QColor(ICON_GREEN));
        break;
    case 6:
        shield(QColor(ICON_GREEN));
        break;
    case 7:
        shield(QColor(ICON_YELLOW));
        break;
    case 8:
        shield(QColor(ICON_BLUE));
        break;
    case 9:
        shield(QColor(ICON_VIOLET));
        break;
    case 10:
        shield(QColor(ICON_RED));
        break;
    case 11:
        // A dove in flight: a white body with a raised wing.
        polygon(
            { at(0.5, 6), at(4, 5), at(6, 1), at(7, 5), at(10.5, 4), at(8, 8), at(3, 8.5) }, QColor(ICON_WHITE), true);
        break;
    case 12:
        // A bolt: too thin for an outline.
        polygon({ at(5.5, 0), at(1.5, 6), at(4.5, 6), at(3.5, 11), at(9.5, 4.5), at(6.5, 4.5), at(8.5, 0) },
            QColor(ICON_VIOLET), false);
        break;
    case 13:
        drop(QColor(ICON_GREEN));
        break;
    case 14:
        drop(QColor(ICON_BLUE));
        break;
    case 15:
        // A flame: a drop with a second tongue beside its tip.
        polygon({ at(5, 0.5), at(6.5, 3.5), at(8.5, 2), at(9.5, 7), at(7.5, 10), at(3.5, 10), at(1.5, 7), at(2.5, 4) },
            QColor(ICON_ORANGE), true);
        break;
    case 16:
        // An ice crystal: three crossed strokes.
        Painter.setPen(QPen(QColor(ICON_ICE), 1.5 * U, Qt::SolidLine, Qt::FlatCap));
        Painter.drawLine(at(5.5, 0.5), at(5.5, 10.5));
        Painter.drawLine(at(1, 3), at(10, 8));
        Painter.drawLine(at(1, 8), at(10, 3));
        break;
    case 17:
        polygon({ at(5.5, 0.5), at(10, 5.5), at(7, 5.5), at(7, 10), at(4, 10), at(4, 5.5), at(1, 5.5) },
            QColor(ICON_SIGN), true);
        break;
    case 18:
        polygon({ at(5.5, 10.5), at(10, 5.5), at(7, 5.5), at(7, 1), at(4, 1), at(4, 5.5), at(1, 5.5) },
            QColor(ICON_SIGN), true);
        break;
    case 19:
        sign(QStringLiteral("!"));
        break;
    case 20:
        sign(QStringLiteral("?"));
        break;
    case 21:
        sign(QStringLiteral("%"));
        break;
    case 22:
        // A bloodstain: a blot with splashes.
        Painter.setPen(Qt::NoPen);
        Painter.setBrush(QColor(ICON_RED).darker(130));
        Painter.drawEllipse(QRectF(at(2, 3), QSizeF(7 * U, 6 * U)));
        Painter.drawEllipse(QRectF(at(0.5, 1), QSizeF(2 * U, 2 * U)));
        Painter.drawEllipse(QRectF(at(8.5, 0.5), QSizeF(2 * U, 2 * U)));
        Painter.drawEllipse(QRectF(at(9, 8.5), QSizeF(1.5 * U, 1.5 * U)));
        break;
    case 23:
        // A mushroom: a cap over a pale stem.
        polygon({ at(4.5, 6), at(6.5, 6), at(6.5, 10.5), at(4.5, 10.5) }, QColor("#d8c8b0"), true);
        Painter.setPen(Outline);
        Painter.setBrush(QColor(ICON_ROTTEN_BLOOD));
        Painter.drawChord(QRectF(at(0.5, 1), QSizeF(10 * U, 10 * U)), 0, 180 * 16);
        break;
    case 24:
        polygon({ at(5.5, 0.5), at(9, 5.5), at(5.5, 10.5), at(2, 5.5) }, QColor(ICON_ROTTEN_BLOOD), true);
        break;
    default:
        break;
    }
}

void paintPlayerIcons(QImage& Strip)
{
    const int Side = Strip.height();
    QPainter Painter(&Strip);
    Painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int Icon = 1; Icon <= 24; ++Icon) {
        const QRectF Cell((Icon - 1) * Side, 0, Side, Side);
        Painter.fillRect(Cell, Qt::transparent);
    }
    Painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (int Icon = 1; Icon <= 24; ++Icon) {
        const QRectF Cell((Icon - 1) * Side, 0, Side, Side);
        Painter.save();
        Painter.setClipRect(Cell);
        paintPlayerIcon(Painter, Cell, Icon);
        Painter.restore();
    }
}

// The pictures whose colour or shape a player reads: the grades' bronze, silver and gold stars and the unlit one, the
// streak medals, the gold coin, the reward wall's check mark, red lock and arrows in their active and inactive looks,
// the prey and hunting-task stars and the bestiary's difficulty stars and rarity marks lit and unlit.
bool writeMetalsAndMarks(const QDir& Output, QStringList& Files)
{
    const struct
    {
        const char* path;
        QImage image;
    } Pictures[] = {
        { "images/cyclopedia/icon-star-bronze.png", paintStar(12, QColor(BRONZE)) },
        { "images/cyclopedia/icon-star-silver.png", paintStar(12, QColor(SILVER)) },
        { "images/cyclopedia/icon-star-gold.png", paintStar(12, QColor(GOLD)) },
        // A grade's star before its kills are reached: the same star, dark.
        { "images/cyclopedia/icon-star-unlit.png", paintStar(12, QColor(INACTIVE_FACE)) },
        // Without a glyph: the wall writes the streak's length on them.
        { "images/dailyreward/icon-streak-default.png", paintMedal(52, QColor("#6a5c4c")) },
        { "images/dailyreward/icon-streak-bronze.png", paintMedal(52, QColor(BRONZE)) },
        { "images/dailyreward/icon-streak-silver.png", paintMedal(52, QColor(SILVER)) },
        { "images/dailyreward/icon-streak-gold.png", paintMedal(52, QColor(GOLD)) },
        { "images/icon-goldcoin.png", paintMedal(12, QColor(GOLD)) },
        // The store's tournament coin: a silver coin, told from the gold coin and the store's lettered coins.
        { "images/icon-tournamentcoin.png", paintMedal(12, QColor(SILVER)) },
        { "images/dailyreward/icon-checkmark.png", paintMark(12, 'y') },
        { "images/dailyreward/icon-lock.png", paintLock(12, QColor("#d02828")) },
        // The prey bonus grade and the hunting task's reward rating: a lit gold star or a dark one.
        { "images/icon-star-active.png", paintStar(12, QColor(GOLD)) },
        { "images/icon-star-inactive.png", paintStar(12, QColor(INACTIVE_FACE)) },
        // A race's difficulty stars and rarity marks in the bestiary, lit up to its difficulty and rarity.
        { "images/cyclopedia/icon-monster-star-lit.png", paintStar(12, QColor(GOLD)) },
        { "images/cyclopedia/icon-monster-star-unlit.png", paintStar(12, QColor(INACTIVE_FACE)) },
        { "images/cyclopedia/icon-monster-rarity-lit.png", paintMedal(12, QColor(ACTIVE_FACE)) },
        { "images/cyclopedia/icon-monster-rarity-unlit.png", paintMedal(12, QColor(INACTIVE_FACE)) },
        { "images/dailyreward/arrow-active.png", paintTileArrow(10, QColor(ACTIVE_FACE)) },
        { "images/dailyreward/arrow-inactive.png", paintTileArrow(10, QColor(INACTIVE_FACE)) },
        { "images/dailyreward/loop-arrow-active.png", paintLoopArrow(120, 10, QColor(ACTIVE_FACE)) },
        { "images/dailyreward/loop-arrow-inactive.png", paintLoopArrow(120, 10, QColor(INACTIVE_FACE)) },
    };
    for (const auto& Picture : Pictures) {
        if (!savePicture(Output, QString::fromLatin1(Picture.path), Picture.image, Files)) {
            return false;
        }
    }
    return true;
}

// The pictures the QML documents and the code name by path: the buttons of the bars (each "-up" with its pressed
// "-down"), the small icons, the answer marks, the account banner, the logo, the empty inventory slots, the
// damage resistance icons, the map's resource sprites and the mouse cursors.
bool writeViewPictures(const QDir& Output, QStringList& Files)
{
    if (!writeConsolePictures(Output, Files) || !writeMetalsAndMarks(Output, Files)) {
        return false;
    }
    const struct
    {
        const char* name;
        const char* glyph;
    } Buttons[] = {
        { "button-analyticsselector", "An" }, { "button-battlelist", "Bt" }, { "button-bossslots", "BS" },
        { "button-bosstiary", "Bo" }, { "button-cyclopedia", "Cy" }, { "button-exaltation-forge", "Fo" },
        { "button-highscores", "Hi" }, { "button-logout", "X" }, { "button-news", "N" }, { "button-options", "O" },
        { "button-preywidget", "Pw" }, { "button-questlog", "Q" }, { "button-rewardwall", "Rw" },
        { "button-skills", "Sk" }, { "button-social", "So" }, { "button-spelllistwidget", "Sp" },
        { "button-unjustpoints", "U" }, { "button-viplist", "V" },
    };
    for (const auto& Button : Buttons) {
        for (const bool Down : { false, true }) {
            const QString Path = QStringLiteral("images/%1-%2.png").arg(QLatin1String(Button.name), QLatin1String(Down ? "down" : "up"));
            if (!savePicture(Output, Path, paintButton(Path, 32, 32, QString::fromUtf8(Button.glyph), Down), Files)) {
                return false;
            }
        }
    }
    const struct
    {
        const char* path;
        int width;
        int height;
        const char* glyph;
    } Icons[] = {
        { "images/skin/classic/icon-skillwheeldialog.png", 32, 32, "W" },
        { "images/skin/classic/icon-questtracker.png", 32, 32, "Qt" },
        { "images/skin/classic/icon-preydialogue.png", 32, 32, "Pr" },
        { "images/skin/classic/icon-lenshelp.png", 32, 32, "?" },
        { "images/skin/classic/icon-imbuementtracker-button.png", 32, 32, "Im" },
        { "images/imbuing/imbuing-slot-empty.png", 64, 64, "+" },
        { "images/imbuing/imbuing-slot-locked.png", 64, 64, "x" },
        { "images/imbuing/imbuing-icon-nopremium.png", 20, 20, "p" },
        { "images/button-store-small-up.png", 20, 20, "$" },
        { "images/button-store-small-down.png", 20, 20, "$" },
        { "images/1pixel-down-frame.png", 34, 34, "" },
        { "images/1pixel-up-frame.png", 34, 34, "" },
        { "images/skin/classic/icon-bosstiarytracker.png", 32, 32, "BT" },
        { "images/skin/classic/icon-bestiarytracker.png", 32, 32, "Be" },
        { "images/icon-battlelist-party-button.png", 32, 32, "Pa" },
        { "images/icon-menu.png", 20, 20, "=" },
        { "images/containerslot.png", 34, 34, "" },
        { "images/icon-boxed.png", 12, 12, "b" },
        { "images/icon-loot-container.png", 12, 12, "L" },
        { "images/icon-search.png", 20, 20, "S" },
        { "images/icon-zarnostore.png", 20, 20, "$" },
        { "images/icon-viewers.png", 16, 16, "o" },
        { "images/button-store-new.png", 32, 12, "new" },
        { "images/button-store-sale.png", 32, 12, "sale" },
        { "images/icon-pin.png", 12, 12, "p" },
        { "images/maincharacter.png", 12, 12, "M" },
        { "images/icon-status-hidden.png", 12, 12, "h" },
        { "images/premium/icon-premium.png", 16, 16, "P" },
        { "images/premium/icon-nopremium.png", 16, 16, "-" },
        { "images/icon-zarnocoin.png", 12, 12, "z" },
        { "images/icon-zarnocoin-transferable.png", 12, 12, "t" },
        { "images/icon-exalted-dust.png", 12, 12, "d" },
        { "images/icon-exalted-sliver.png", 12, 12, "s" },
        { "images/icon-exalted-core.png", 12, 12, "c" },
        { "images/store/store-icon-home.png", 13, 13, "H" },
        { "images/store/store-icon-search.png", 13, 13, "S" },
        { "images/store/store-icon-transfer-coins.png", 20, 20, "G" },
        { "images/store/store-icon-trade-character.png", 20, 20, "T" },
        { "images/store/store-highlight-new.png", 24, 12, "new" },
        { "images/store/store-highlight-sale.png", 24, 12, "%" },
        { "images/store/store-highlight-timed.png", 24, 12, "t" },
        { "images/returner-welcome-back.png", 96, 96, "Hi" },
        { "images/cyclopedia/icon-monster-veryrare.png", 12, 12, "R" },
        { "images/cyclopedia/icon-too-low-balance.png", 12, 12, "!" },
        { "images/cyclopedia/icon-bonus-points.png", 12, 12, "B" },
        { "images/cyclopedia/monster-loot-secret.png", 34, 34, "?" },
        { "images/skin/classic/icon-left-arrow.png", 16, 16, "<" },
        { "images/skin/classic/icon-right-arrow.png", 16, 16, ">" },
        { "images/news/icon-seasonalevent.png", 12, 12, "*" },
        { "images/news/icon-news-game-content.png", 16, 16, "G" },
        { "images/news/icon-news-client-features.png", 16, 16, "C" },
        { "images/news/icon-news-useful-info.png", 16, 16, "i" },
        { "images/news/icon-news-major-updates.png", 16, 16, "M" },
        { "images/news/icon-news-support.png", 16, 16, "S" },
        { "images/skin/classic/button-expand-12x12-up.png", 12, 12, "+" },
        { "images/skin/classic/button-expand-12x12-down.png", 12, 12, "-" },
        // The prey dialog and widget: tabs, currencies, empty slots, bonuses and automatic extension (the stars are
        // painted with the metals).
        { "images/skin/classic/icon-prey-widget.png", 16, 16, "Pr" },
        { "images/icon-prey-preycreature.png", 20, 20, "P" },
        { "images/icon-prey-preythuntingtask.png", 20, 20, "H" },
        { "images/icon-store-16x10.png", 16, 10, "$" },
        { "images/icon-preywildcard.png", 12, 12, "w" },
        { "images/preyhuntingtask-tokens.png", 12, 12, "t" },
        { "images/prey-noprey.png", 64, 64, "?" },
        { "images/prey-noprey-small.png", 20, 20, "?" },
        { "images/prey-bonus-damage-boost.png", 32, 32, "D" },
        { "images/prey-bonus-damage-reduction.png", 32, 32, "R" },
        { "images/prey-bonus-improved-xp.png", 32, 32, "X" },
        { "images/prey-bonus-improved-loot.png", 32, 32, "L" },
        { "images/prey-bonus-none.png", 32, 32, "?" },
        { "images/prey-bonus-damage-boost-small.png", 12, 12, "D" },
        { "images/prey-bonus-damage-reduction-small.png", 12, 12, "R" },
        { "images/prey-bonus-improved-xp-small.png", 12, 12, "X" },
        { "images/prey-bonus-improved-loot-small.png", 12, 12, "L" },
        { "images/prey-bonus-none-small.png", 12, 12, "?" },
        { "images/prey-auto-reroll-enabled.png", 12, 12, "A" },
        { "images/prey-auto-reroll-enabled-failing.png", 12, 12, "a" },
        { "images/prey-lock-prey-enabled.png", 12, 12, "L" },
        { "images/prey-lock-prey-enabled-failing.png", 12, 12, "l" },
        { "images/prey-auto-extend-disabled.png", 12, 12, "-" },
        { "images/preyhuntingtask-exhausted.png", 64, 64, "Ex" },
        { "images/preyhuntingtask-locked.png", 64, 64, "x" },
        { "images/preyhuntingtask-prey-selected.png", 12, 12, "P" },
        { "images/icon-arrow.png", 16, 16, "<" },
        { "images/icon-arrow-disabled.png", 16, 16, "" },
        { "images/icon-arrowskip.png", 16, 16, "|<" },
        { "images/icon-arrowskip-disabled.png", 16, 16, "|" },
        { "images/skin/classic/icon-analyticsselector-widget.png", 12, 12, "An" },
        { "images/skin/classic/icon-lootanalyser-widget.png", 12, 12, "Lo" },
        { "images/skin/classic/icon-wasteanalyser-widget.png", 12, 12, "Su" },
        { "images/skin/classic/icon-loottracker-widget.png", 12, 12, "Dt" },
        { "images/skin/classic/icon-trade.png", 12, 12, "Tr" },
        { "images/cyclopedia-hunting-session-premium.png", 64, 16, "Premium" },
        { "images/skin/classic/icon-battlelist.png", 12, 12, "B" },
        { "images/skin/classic/icon-battlelist-party-widget.png", 12, 12, "P" },
        { "images/skin/classic/icon-battlelist-secondary-widget.png", 12, 12, "b" },
        { "images/skin/classic/icon-battlelist-players.png", 16, 16, "Pl" },
        { "images/skin/classic/icon-battlelist-knight.png", 16, 16, "K" },
        { "images/skin/classic/icon-battlelist-paladin.png", 16, 16, "Pa" },
        { "images/skin/classic/icon-battlelist-druid.png", 16, 16, "D" },
        { "images/skin/classic/icon-battlelist-sorcerer.png", 16, 16, "S" },
        { "images/skin/classic/icon-battlelist-npc.png", 16, 16, "N" },
        { "images/skin/classic/icon-battlelist-monster.png", 16, 16, "M" },
        { "images/skin/classic/icon-battlelist-skull.png", 16, 16, "Sk" },
        { "images/skin/classic/icon-battlelist-party.png", 16, 16, "Pt" },
        { "images/skin/classic/icon-battlelist-summon.png", 16, 16, "Su" },
        { "images/skin/classic/icon-battlelist-own-guild.png", 16, 16, "G" },
        { "images/skin/classic/icon-vip-widget.png", 12, 12, "V" },
        { "images/icon-locked.png", 12, 12, "L" },
        { "images/skin/classic/icon-bestiarytracker-widget.png", 12, 12, "Be" },
        { "images/skin/classic/icon-bosstiarytracker-widget.png", 12, 12, "Bo" },
        { "images/skin/classic/icon-bosstracker-widget.png", 12, 12, "Bc" },
        { "images/icon-bosstiary-bane.png", 16, 16, "b" },
        { "images/icon-bosstiary-archfoe.png", 16, 16, "a" },
        { "images/icon-bosstiary-nemesis.png", 16, 16, "n" },
        { "images/boostedbosspodestal.png", 96, 48, "Podium" },
        { "images/skin/classic/icon-additionalwidget.png", 12, 12, "+" },
        { "images/skin/classic/button-contextmenu-12x12-idle.png", 12, 12, "=" },
        { "images/skin/classic/button-contextmenu-12x12-pressed.png", 12, 12, "=" },
        { "images/icon-cooldown-finished.png", 12, 12, "v" },
        { "images/icon-cooldown-running.png", 12, 12, "o" },
        { "images/skin/classic/icon-defensiveanalyser-widget.png", 12, 12, "Di" },
        { "images/skin/classic/icon-impactanalyser-widget.png", 12, 12, "Ip" },
        { "images/skin/classic/icon-huntingsessionanalyser-widget.png", 12, 12, "Hs" },
        { "images/skin/classic/icon-imbuementtracker-widget.png", 12, 12, "Im" },
        { "images/icon-unlocked.png", 12, 12, "U" },
        { "images/icon-edit.png", 16, 16, "e" },
        { "images/icon-displayresults.png", 16, 16, "i" },
        { "images/social/icon-findpartygroup.png", 16, 16, "J" },
        { "images/social/icon-createpartygroup.png", 16, 16, "A" },
        { "images/social/icon-friends-friendlist.png", 16, 16, "F" },
        { "images/social/icon-friends-invites.png", 16, 16, "In" },
        { "images/social/icon-friends-accountsearch.png", 16, 16, "?" },
        { "images/social/icon-friends-badges.png", 16, 16, "B" },
        { "images/social/icon-friends-configuration.png", 16, 16, "C" },
        { "images/social/friend-badge-locked.png", 64, 64, "x" },
        // The reward wall's reward kinds, jokers and banner (its streak icons, marks and arrows are painted below).
        { "images/dailyreward/icon-reward-fixeditems.png", 40, 40, "F" },
        { "images/dailyreward/icon-reward-pickitems.png", 40, 40, "P" },
        { "images/dailyreward/icon-reward-xpboost.png", 40, 40, "XP" },
        { "images/dailyreward/icon-dailyrewardjoker.png", 12, 12, "J" },
        { "images/dailyreward/icon-instantrewardaccess.png", 12, 12, "I" },
        { "images/dailyreward/banner-premium.png", 32, 10, "Premium" },
    };
    for (const auto& Icon : Icons) {
        const QString Path = QString::fromLatin1(Icon.path);
        const QString Glyph = QString::fromUtf8(Icon.glyph);
        const QImage Image = Icon.width == Icon.height
            ? paintButton(Path, Icon.width, Icon.height, Glyph, isPressedPicture(Path))
            : paintBadge(Path, Icon.width, Icon.height, Glyph);
        if (!savePicture(Output, Path, Image, Files)) {
            return false;
        }
    }
    const QString PremiumMark = QStringLiteral("images/imbuing/imbuing-icon-premium.png");
    if (!savePicture(Output, PremiumMark, paintPremiumMark(PremiumMark, 20), Files)) {
        return false;
    }
    if (!savePicture(Output, QStringLiteral("images/skin/classic/widget-borderimage.png"), paintWordsFrame(), Files)
        || !savePicture(Output, QStringLiteral("images/containerslot-glowingborders.png"), paintSlotEdges(true), Files)
        || !savePicture(Output, QStringLiteral("images/containerslot-coloredges.png"), paintSlotEdges(false), Files)
        || !savePicture(Output, QStringLiteral("images/containerslot-goldenborder.png"), paintGoldenSlotBorder(), Files)
        || !savePicture(Output, QStringLiteral("images/dailyreward/banner-days.png"), paintDaysBanner(), Files)) {
        return false;
    }
    // The pattern over an object that drops only during special events: every other pixel darkened.
    {
        QImage Dither(34, 34, QImage::Format_ARGB32);
        Dither.fill(Qt::transparent);
        for (int Y = 0; Y < Dither.height(); ++Y) {
            for (int X = (Y % 2); X < Dither.width(); X += 2) {
                Dither.setPixelColor(X, Y, QColor(0, 0, 0, 140));
            }
        }
        if (!savePicture(Output, QStringLiteral("images/cyclopedia/monster-loot-dither.png"), Dither, Files)) {
            return false;
        }
        // The same pattern over a blessing without charges.
        if (!savePicture(Output, QStringLiteral("images/ditherpattern.png"), Dither.scaled(66, 66), Files)) {
            return false;
        }
    }
    // The scroll buttons of the action bars, each with its greyed "-disabled" form.
    const struct
    {
        const char* name;
        const char* glyph;
    } Arrows[] = { { "arrow", "<" }, { "arrowskip", "|<" }, { "uparrow", "^" }, { "uparrowskip", "^^" },
        { "downarrow", "v" }, { "downarrowskip", "vv" } };
    for (const auto& Arrow : Arrows) {
        for (const bool Disabled : { false, true }) {
            const QString Path = QStringLiteral("images/icon-%1%2.png")
                                     .arg(QLatin1String(Arrow.name), QLatin1String(Disabled ? "-disabled" : ""));
            QImage Image = paintButton(Path, 16, 16, QString::fromUtf8(Arrow.glyph), false);
            if (Disabled) {
                Image = Image.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_ARGB32);
            }
            if (!savePicture(Output, Path, Image, Files)) {
                return false;
            }
        }
    }
    // Plain fills: the tiled background of the side action bars and their one-pixel frame lines.
    const struct
    {
        const char* path;
        int width;
        int height;
        QRgb colour;
    } Fills[] = { { "images/background.png", 32, 32, qRgb(0x2a, 0x2a, 0x2a) },
        { "images/skin/classic/vertical-line-dark.png", 1, 16, qRgb(0x10, 0x10, 0x10) },
        { "images/skin/classic/vertical-line-bright.png", 1, 16, qRgb(0x90, 0x90, 0x90) } };
    for (const auto& Fill : Fills) {
        QImage Image(Fill.width, Fill.height, QImage::Format_ARGB32);
        Image.fill(Fill.colour);
        if (!savePicture(Output, QString::fromLatin1(Fill.path), Image, Files)) {
            return false;
        }
    }
    const struct
    {
        const char* path;
        char kind;
    } Marks[] = { { "images/icon-yes.png", 'y' }, { "images/icon-no.png", 'n' },
        { "images/icon-exclamationmark.png", '!' }, { "images/icon-pending.png", 'p' },
        { "images/icon-invite.png", 'i' } };
    for (const auto& Mark : Marks) {
        if (!savePicture(Output, QString::fromLatin1(Mark.path), paintMark(16, Mark.kind), Files)) {
            return false;
        }
    }
    const struct
    {
        const char* path;
        int width;
        const char* caption;
        int state; // -1 an end piece, 0 not valid yet, 1 valid
    } Banner[] = {
        { "images/bannerleft.png", 16, "", -1 }, { "images/bannerright.png", 16, "", -1 },
        { "images/banneraccountdatainvalid.png", 120, "Account", 0 },
        { "images/banneraccountdatavalid.png", 120, "Account", 1 },
        { "images/banneralldatainvalid.png", 120, "Review", 0 }, { "images/banneralldatavalid.png", 120, "Review", 1 },
        { "images/bannercharacterdatainvalid.png", 120, "Character", 0 },
        { "images/bannercharacterdatavalid.png", 120, "Character", 1 },
    };
    for (const auto& Piece : Banner) {
        if (!savePicture(Output, QString::fromLatin1(Piece.path),
                paintBannerPiece(Piece.width, 40, QString::fromLatin1(Piece.caption), Piece.state), Files)) {
            return false;
        }
    }
    if (!savePicture(Output, QStringLiteral("images/skin/classic/client-dragon-logo-regular.png"), paintLogo(96), Files)) {
        return false;
    }
    const struct
    {
        const char* slot;
        const char* glyph;
    } Slots[] = { { "head", "H" }, { "neck", "N" }, { "back", "B" }, { "torso", "T" }, { "right-hand", "R" },
        { "left-hand", "L" }, { "legs", "Lg" }, { "feet", "F" }, { "finger", "Ri" }, { "hip", "Q" },
        { "store-inbox", "S" } };
    for (const auto& Slot : Slots) {
        if (!savePicture(Output, QStringLiteral("images/inventory-%1.png").arg(QLatin1String(Slot.slot)),
                paintInventorySlot(QString::fromLatin1(Slot.glyph)), Files)) {
            return false;
        }
    }
    const struct
    {
        const char* colour;
        const char* face;
    } BlessingColours[] = { { "grey", "#767676" }, { "gold", "#c89a28" }, { "green", "#3c9440" } };
    for (const auto& Blessing : BlessingColours) {
        for (const bool Pressed : { false, true }) {
            const QString Path = QStringLiteral("images/blessings/button-blessings-%1-%2.png")
                                     .arg(QLatin1String(Blessing.colour), QLatin1String(Pressed ? "pressed" : "idle"));
            if (!savePicture(Output, Path, paintBlessingsButton(QColor(Blessing.face), Pressed), Files)) {
                return false;
            }
        }
    }
    // Named after the damage types' English display names, lower-cased and without spaces.
    for (const char* DamageType : { "physical", "fire", "earth", "energy", "ice", "holy", "death", "healing",
             "drowning", "lifeleech", "manadrain", "agony" }) {
        const QString Path = QStringLiteral("images/monster-icon-%1-resist.png").arg(QLatin1String(DamageType));
        if (!savePicture(Output, Path, paintBadge(Path, 16, QString(QChar(DamageType[0]).toUpper())), Files)) {
            return false;
        }
    }
    const struct
    {
        const char* path;
        const char* glyph;
    } MapSprites[] = { { "images/icon-map-npc.png", "N" }, { "images/icon-map-passage-idle.png", ">" },
        { "images/icon-map-passage-selected.png", ">" }, { "images/icon-map-pointofinterest.png", "*" },
        { "images/icon-raid.png", "!" }, { "images/icon-map-player.png", "+" } };
    for (const auto& Sprite : MapSprites) {
        const QString Path = QString::fromLatin1(Sprite.path);
        if (!savePicture(Output, Path, paintBadge(Path, 12, QString::fromLatin1(Sprite.glyph)), Files)) {
            return false;
        }
    }
    // The large map shows a house by its state: one square symbol per state (auctioned, unoccupied, rented, transfer
    // pending, move-out pending) side by side.
    {
        constexpr int HouseStates = 5;
        QImage HouseSheet(12 * HouseStates, 12, QImage::Format_ARGB32);
        HouseSheet.fill(Qt::transparent);
        QPainter Painter(&HouseSheet);
        // Letters for the states' names rather than their numbers, which would read as a count.
        const char* const Glyphs[HouseStates] = { "A", "U", "R", "T", "M" };
        for (int State = 0; State < HouseStates; ++State) {
            const QString Glyph = QString::fromLatin1(Glyphs[State]);
            Painter.drawImage(State * 12, 0, paintBadge(QStringLiteral("house-state-%1").arg(State), 12, Glyph));
        }
        Painter.end();
        if (!savePicture(Output, QStringLiteral("images/icon-map-house-status.png"), HouseSheet, Files)) {
            return false;
        }
    }
    // The houses tab marks a house as the player's own, in an outgoing or incoming transfer, a shop or under
    // renovation.
    const struct
    {
        const char* name;
        const char* glyph;
    } HouseIcons[] = { { "own", "O" }, { "transfer-outgoing", ">" }, { "transfer-incoming", "<" }, { "shop", "$" },
        { "renovation", "R" } };
    for (const auto& Icon : HouseIcons) {
        const QString Path = QStringLiteral("images/icon-house-%1.png").arg(QLatin1String(Icon.name));
        if (!savePicture(Output, Path, paintBadge(Path, 14, QString::fromLatin1(Icon.glyph)), Files)) {
            return false;
        }
    }
    // The sidebar minimap: its buttons, crosshair, rose in every state, time display and marker highlight.
    const struct
    {
        const char* name;
        const char* glyph;
    } MinimapButtons[] = { { "zoomout", "-" }, { "zoomin", "+" }, { "cyclopediamap", "M" } };
    for (const auto& Button : MinimapButtons) {
        for (const bool Down : { false, true }) {
            const QString Path = QStringLiteral("images/automap-button-%1-%2.png")
                                     .arg(QLatin1String(Button.name), QLatin1String(Down ? "down" : "up"));
            if (!savePicture(Output, Path, paintButton(Path, 20, 20, QString::fromLatin1(Button.glyph), Down), Files)) {
                return false;
            }
        }
    }
    if (!savePicture(Output, QStringLiteral("images/automap-crosshair-dark.png"), paintMinimapCrosshair(true), Files)
        || !savePicture(
            Output, QStringLiteral("images/automap-crosshair-light.png"), paintMinimapCrosshair(false), Files)
        || !savePicture(Output, QStringLiteral("images/timedisplay-scroll.png"), paintTimeDisplayScroll(), Files)
        || !savePicture(Output, QStringLiteral("images/timedisplay-glass.png"), paintTimeDisplayGlass(), Files)
        || !savePicture(Output, QStringLiteral("images/minimap/background-for-highlighting-markers.png"),
            paintMinimapMarkerHighlight(), Files)) {
        return false;
    }
    for (const char* pState : { "idle", "n", "ne", "e", "se", "s", "sw", "w", "nw" }) {
        const QString State = QString::fromLatin1(pState);
        if (!savePicture(Output, QStringLiteral("images/automap-rose-%1.png").arg(State), paintMinimapRose(State),
                Files)) {
            return false;
        }
    }
    const struct
    {
        const char* name;
        char shape; // 'p' pointer, 'a' plain arrow, 'r' rejecting, 'c' crosshair, 'h'/'v' resize, 'f' hand
        int frames;
        const char* accent;
    } Cursors[] = {
        { "cursor-attack", 'p', 4, "#e03020" }, { "cursor-crosshair", 'c', 1, "#f0f0f0" },
        { "cursor-crosshair-reject", 'c', 1, "#e02020" }, { "cursor-default", 'a', 1, "#ffffff" },
        { "cursor-default-reject", 'r', 1, "#ffffff" }, { "cursor-look", 'p', 4, "#40a0f0" },
        { "cursor-open", 'p', 4, "#c08040" }, { "cursor-reject", 'r', 1, "#ffffff" },
        { "cursor-resize-horizontal", 'h', 1, "#f0f0f0" }, { "cursor-resize-vertical", 'v', 1, "#f0f0f0" },
        { "cursor-talk", 'p', 4, "#f0f0a0" }, { "cursor-use", 'p', 4, "#40c060" }, { "cursor-walk", 'p', 4, "#a0a0a0" },
        { "cursor-lenshelp", 'c', 1, "#f0c040" }, { "cursor-pointinghand", 'f', 1, "#f0d0a0" },
        { "cursor-quick-loot", 'p', 4, "#f0c040" },
    };
    for (const auto& Cursor : Cursors) {
        if (!savePicture(Output, QStringLiteral("cursors/%1.png").arg(QLatin1String(Cursor.name)),
                Cursor.shape == 'f' ? paintPointingHandCursor(QColor(Cursor.accent))
                                    : paintCursor(Cursor.shape, Cursor.frames, QColor(Cursor.accent)),
                Files)) {
            return false;
        }
    }
    return true;
}

// The tutorial hint pictures: a dusk landscape in the hint's own hue with its moon at a place of its own, 480 x 270.
// No number: on a picture under a caption it would read as a value.
QImage paintTutorialHintPicture(int Hint)
{
    QImage Image(480, 270, QImage::Format_RGB32);
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing);
    const QColor Hue = QColor::fromHsv((Hint * 36) % 360, 120, 200);
    QLinearGradient Sky(0, 0, 0, Image.height());
    Sky.setColorAt(0.0, Hue.darker(300));
    Sky.setColorAt(1.0, Hue);
    Painter.fillRect(Image.rect(), Sky);
    QPolygonF Land;
    Land << QPointF(0, 270) << QPointF(0, 200) << QPointF(140, 170) << QPointF(300, 205) << QPointF(480, 180)
         << QPointF(480, 270);
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Hue.darker(250));
    Painter.drawPolygon(Land);
    Painter.setBrush(QColor(255, 250, 225, 220));
    Painter.drawEllipse(QPointF(60 + (Hint % 10) * 40, 70), 24, 24);
    return Image;
}

bool writeTutorialHintPictures(const QDir& Output, QStringList& Files)
{
    const char* const Paths[] = { "images/tutorial/hint_01_alternativecontrols.png",
        "images/tutorial/hint_03_vocationknight.png", "images/tutorial/hint_04_vocationpaladin.png",
        "images/tutorial/hint_05_vocationsorcerer.png", "images/tutorial/hint_06_vocationdruid.png",
        "images/tutorial/hint_07_arrivalmainknight.jpg", "images/tutorial/hint_08_arrivalmainpaladin.jpg",
        "images/tutorial/hint_09_arrivalmainsorcerer.jpg", "images/tutorial/hint_10_arrivalmaindruid.jpg" };

    for (const char* pPath : Paths) {
        const QString Path = QString::fromLatin1(pPath);
        // The number in the name ("hint_07_...") is the hint the picture belongs to.
        const int Hint = Path.mid(QStringLiteral("images/tutorial/hint_").size(), 2).toInt();
        const char* Format = Path.endsWith(QLatin1String(".jpg")) ? "JPG" : "PNG";
        if (!Output.mkpath(QFileInfo(Path).path()) || !paintTutorialHintPicture(Hint).save(Output.filePath(Path), Format)) {
            std::fprintf(stderr, "imagegen: cannot write %s\n", pPath);
            return false;
        }
        Files << Path;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication Application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: imagegen <output directory> [<source root> <file relative to it> ...]\n");
        return 2;
    }
    const QDir Output(QString::fromLocal8Bit(argv[1]));
    if (!Output.mkpath("images")) {
        std::fprintf(stderr, "imagegen: cannot create %s/images\n", argv[1]);
        return 1;
    }
    if (!paintTitlePicture().save(Output.filePath("images/title.jpg"), "JPG", 90)) {
        std::fprintf(stderr, "imagegen: cannot write title.jpg\n");
        return 1;
    }
    QStringList Files { "images/title.jpg" };
    for (const TStrip& Strip : STRIPS) {
        const QString Path = QString::fromLatin1(Strip.path);
        QImage Image = paintStrip(Strip);
        if (Path == QLatin1String(PLAYER_ICONS_PATH)) {
            paintPlayerIcons(Image);
        }
        if (!Output.mkpath(QFileInfo(Path).path()) || !Image.save(Output.filePath(Path), "PNG")) {
            std::fprintf(stderr, "imagegen: cannot write %s\n", Strip.path);
            return 1;
        }
        Files << Path;
    }
    if (!Output.mkpath("cursors")
        || !paintHighlightBaseplate().save(Output.filePath(HIGHLIGHT_BASEPLATE_PATH), "PNG")) {
        std::fprintf(stderr, "imagegen: cannot write %s\n", HIGHLIGHT_BASEPLATE_PATH);
        return 1;
    }
    Files << QString::fromLatin1(HIGHLIGHT_BASEPLATE_PATH);
    const struct
    {
        const char* path;
        QImage image;
    } Icons[] = {
        { "images/dynamic/dynamic-image-loading.png", paintDynamicImageIcon(64, false) },
        { "images/dynamic/dynamic-image-loading_13x13.png", paintDynamicImageIcon(13, false) },
        { "images/dynamic/dynamic-image-error.png", paintDynamicImageIcon(64, true) },
        { "images/dynamic/dynamic-image-error_13x13.png", paintDynamicImageIcon(13, true) },
        { "images/icon-imminentraid.png", paintAreaCaptionIcon(true) },
        { "images/icon-map-improvedrespawn.png", paintAreaCaptionIcon(false) },
        { COOLDOWN_STRIP_PATH, paintCooldownStrip() },
    };
    for (const auto& Icon : Icons) {
        const QString Path = QString::fromLatin1(Icon.path);
        if (!Output.mkpath(QFileInfo(Path).path()) || !Icon.image.save(Output.filePath(Path), "PNG")) {
            std::fprintf(stderr, "imagegen: cannot write %s\n", Icon.path);
            return 1;
        }
        Files << Path;
    }
    if (!writeViewPictures(Output, Files) || !writeTutorialHintPictures(Output, Files)
        || !writeSkillWheelPictures(Output, Files)) {
        return 1;
    }
    // Files written by hand (the shaders) are copied in under their relative names.
    if (argc > 2) {
        const QDir SourceRoot(QString::fromLocal8Bit(argv[2]));
        for (int Index = 3; Index < argc; ++Index) {
            const QString Relative = QString::fromLocal8Bit(argv[Index]);
            const QString Target = Output.filePath(Relative);
            QFile::remove(Target);
            if (!Output.mkpath(QFileInfo(Relative).path()) || !QFile::copy(SourceRoot.filePath(Relative), Target)) {
                std::fprintf(stderr, "imagegen: cannot copy %s\n", argv[Index]);
                return 1;
            }
            Files << Relative;
        }
    }
    if (!writeQrc(Output.filePath("graphics.qrc"), Files)) {
        std::fprintf(stderr, "imagegen: cannot write graphics.qrc\n");
        return 1;
    }
    return 0;
}
