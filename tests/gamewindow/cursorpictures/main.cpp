// Paints the cursor pictures of the mouse-cursor tests and writes their resource list, which rcc compiles at build
// time:  testcursorgen <output directory>
//
// Every picture is flat: red = 16 + 8 * cursor type, green = 40 + 50 * frame, blue = 200, so that a test can tell
// from one pixel which picture and which frame shows. Static pictures are 32 x 32; the animated ones are strips of
// four 32 x 32 frames, except the use cursor (a 20-pixel strip, narrower than one frame); the talk cursor is left
// out.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <cstdio>

namespace {

struct TTestCursorPicture
{
    int type;
    const char* name;
    int width;
};

const TTestCursorPicture TEST_CURSOR_PICTURES[] = {
    { 0, "cursor-attack.png", 128 },
    { 1, "cursor-crosshair.png", 32 },
    { 2, "cursor-crosshair-reject.png", 32 },
    { 3, "cursor-default.png", 32 },
    { 4, "cursor-default-reject.png", 32 },
    { 5, "cursor-look.png", 128 },
    { 6, "cursor-open.png", 128 },
    { 7, "cursor-reject.png", 32 },
    { 8, "cursor-resize-horizontal.png", 32 },
    { 9, "cursor-resize-vertical.png", 32 },
    { 11, "cursor-use.png", 20 },
    { 12, "cursor-walk.png", 128 },
    { 13, "cursor-lenshelp.png", 32 },
    { 14, "cursor-pointinghand.png", 32 },
    { 15, "cursor-quick-loot.png", 128 },
};

QImage paintTestCursorPicture(const TTestCursorPicture& Picture)
{
    const int Height = Picture.width < 32 ? Picture.width : 32;
    QImage Image(Picture.width, Height, QImage::Format_ARGB32);
    QPainter Painter(&Image);
    for (int Frame = 0; Frame * 32 < Picture.width; ++Frame) {
        Painter.fillRect(Frame * 32, 0, 32, Height, QColor(16 + 8 * Picture.type, 40 + 50 * Frame, 200));
    }
    return Image;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: testcursorgen <output directory>\n");
        return 2;
    }
    const QDir Output(QString::fromLocal8Bit(argv[1]));
    if (!Output.mkpath(QStringLiteral("cursors"))) {
        std::fprintf(stderr, "testcursorgen: cannot create %s/cursors\n", argv[1]);
        return 1;
    }
    QFile Qrc(Output.filePath(QStringLiteral("testcursors.qrc")));
    if (!Qrc.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "testcursorgen: cannot write testcursors.qrc\n");
        return 1;
    }
    QTextStream Out(&Qrc);
    Out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const TTestCursorPicture& Picture : TEST_CURSOR_PICTURES) {
        const QString Path = QStringLiteral("cursors/") + QString::fromLatin1(Picture.name);
        if (!paintTestCursorPicture(Picture).save(Output.filePath(Path), "PNG")) {
            std::fprintf(stderr, "testcursorgen: cannot write %s\n", Picture.name);
            return 1;
        }
        Out << "    <file>" << Path << "</file>\n";
    }
    Out << "</qresource>\n</RCC>\n";
    return 0;
}
