// Paints the pictures of the external "graphics" resource file and writes the resource list
// (graphics.qrc) that rcc compiles into it. Run at build time:  imagegen <output directory>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTextStream>

#include <cstdio>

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

// The icon strips: each cell a flat, distinct colour so a test can tell the cells apart (cell i has hue 36 * i).
struct TStrip
{
    const char* path;
    int cellWidth; // 0: square cells
    int height;
};

const TStrip STRIPS[] = {
    { "images/creatures/hud/flags/speech.png", 0, 11 },
    { "images/creatures/hud/flags/summon.png", 0, 11 },
    { "images/creatures/hud/flags/playerkiller.png", 0, 11 },
    { "images/creatures/hud/flags/party.png", 0, 11 },
    { "images/creatures/hud/flags/guild.png", 0, 11 },
    { "images/creatures/hud/flags/quests.png", 0, 11 },
    { "images/creatures/hud/flags/modifications.png", 0, 11 },
    { "images/creatures/player-state-flags.png", 0, 9 },
    { "images/creatures/player-state-playerkiller-flags.png", 0, 9 },
    { "images/creatures/player-state-guildwar-flag.png", 0, 9 },
    { "images/minimap/markers.png", 0, 11 },
    { "images/creatures/vip-icons.png", 0, 12 },
    { "images/spells/spellgroup-icons-20x20.png", 0, 20 },
    { "images/premium/premium-icons-20x20.png", 0, 20 },
    { "images/premium/premium-icons-32x32.png", 0, 32 },
    { "images/imbuing/imbuement-icons.png", 0, 32 },
    { "images/tutorial/tutorial-mouse-hint-icons.png", 0, 32 },
    { "images/blessings/blessings-icons.png", 0, 32 },
    { "images/social/friend-badge-icons.png", 0, 16 },
    { "images/spells/spell-icons-20x20.png", 0, 20 },
    { "images/spells/spell-icons-32x32.png", 0, 32 },
    { "images/passiveabilities/passiveability-icons-32x32.png", 0, 32 },
    { "images/spells/action-bar-cooldown.png", 0, 34 },
    { "animations/button-store-animation.png", 106, 20 },
    { "animations/animation-purchasecomplete-idle.png", 108, 24 },
    { "animations/animation-purchasecomplete-pressed.png", 108, 24 },
    { "animations/animation-dragonheader.png", 192, 40 },
    { "images/dailyreward/icon-restingareabonuseslevels.png", 0, 16 },
    { "images/monster-bonus-effects.png", 0, 16 },
    { "images/monster-classifications.png", 0, 16 },
    { "images/store-icons-inline.png", 0, 12 },
    { "images/automap-indicator-maplayers.png", 14, 30 },
    { "images/icons-skills.png", 0, 9 },
    { "images/containerslot-glowingborders.png", 0, 34 },
    { "images/containerslot-coloredges.png", 0, 34 },
    { "images/icons-charactertrade-highlights.png", 0, 16 },
    { "images/tiers-strip.png", 9, 8 },
    { "images/tiers-strip-big.png", 18, 16 },
    { "images/skillwheel/icons-skillwheel-mediumperks.png", 0, 24 },
    { "images/skillwheel/icons-skillwheel-smallperks.png", 0, 16 },
    { "images/skillwheel/icons-skillwheel-largeperks.png", 0, 32 },
    { "images/skillwheel/icons-gematelier-gemvariants.png", 0, 32 },
    { "images/skillwheel/icons-skillwheel-sockets.png", 0, 32 },
    { "images/skillwheel/icons-gematelier-domainaffinity.png", 0, 16 },
    { "images/skillwheel/icons-skillwheel-basicmods.png", 0, 16 },
    { "images/skillwheel/icons-skillwheel-suprememods.png", 0, 16 },
};
const int STRIP_CELL_COUNT = 10;

QImage paintStrip(const TStrip& Strip)
{
    const int CellWidth = Strip.cellWidth > 0 ? Strip.cellWidth : Strip.height;
    QImage Image(CellWidth * STRIP_CELL_COUNT, Strip.height, QImage::Format_ARGB32);
    QPainter Painter(&Image);
    for (int Cell = 0; Cell < STRIP_CELL_COUNT; ++Cell) {
        Painter.fillRect(Cell * CellWidth, 0, CellWidth, Strip.height, QColor::fromHsv(36 * Cell, 200, 220));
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
        if (!Output.mkpath(QFileInfo(Path).path()) || !paintStrip(Strip).save(Output.filePath(Path), "PNG")) {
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
    };
    for (const auto& Icon : Icons) {
        const QString Path = QString::fromLatin1(Icon.path);
        if (!Output.mkpath(QFileInfo(Path).path()) || !Icon.image.save(Output.filePath(Path), "PNG")) {
            std::fprintf(stderr, "imagegen: cannot write %s\n", Icon.path);
            return 1;
        }
        Files << Path;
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
