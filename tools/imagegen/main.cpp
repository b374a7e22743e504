// Paints the pictures of the external "graphics" resource file and writes the resource list
// (graphics.qrc) that rcc compiles into it. Run at build time:  imagegen <output directory>

#include <QDir>
#include <QFile>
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
    if (argc != 2) {
        std::fprintf(stderr, "usage: imagegen <output directory>\n");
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
    if (!writeQrc(Output.filePath("graphics.qrc"), { "images/title.jpg" })) {
        std::fprintf(stderr, "imagegen: cannot write graphics.qrc\n");
        return 1;
    }
    return 0;
}
