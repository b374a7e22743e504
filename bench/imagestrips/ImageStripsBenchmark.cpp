/*
 * Times two image providers beside plain Qt calls: one cell cut from a strip against QImage::copy,
 * and a stretched border image against a tiled pixmap. Each pair works from the same small source
 * image. A single fill colour is enough, because copying pixels costs the same whatever they hold.
 */
#include "shared/images/TImagestripImageProvider.h"
#include "shared/images/TOptimized1PixelBorderImageProvider.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>

namespace {

QImage benchmarkStrip()
{
    // A row of 64 cells of 32 × 32 pixels.
    QImage Strip(32 * 64, 32, QImage::Format_ARGB32_Premultiplied);
    Strip.fill(Qt::darkCyan);
    return Strip;
}

QImage benchmarkBorderSource()
{
    // A border of one pixel around an inside of 4 × 4.
    QImage Source(6, 6, QImage::Format_ARGB32_Premultiplied);
    Source.fill(Qt::gray);
    return Source;
}

void BM_StripCell(benchmark::State& State)
{
    zarno::shared::TImagestripImageProvider Provider(benchmarkStrip());
    QSize Size;
    for (auto _ : State) {
        benchmark::DoNotOptimize(Provider.requestImage(QStringLiteral("37"), &Size, QSize()));
    }
}
BENCHMARK(BM_StripCell);

void BM_QImageCopyBaseline(benchmark::State& State)
{
    const QImage Strip = benchmarkStrip();
    for (auto _ : State) {
        // Cell 37 starts at x = 1184 and ends inside the strip's 2048 pixels. Keep the number in
        // step with the id requested in BM_StripCell.
        benchmark::DoNotOptimize(Strip.copy(37 * 32, 0, 32, 32));
    }
}
BENCHMARK(BM_QImageCopyBaseline);

void BM_BorderImage200(benchmark::State& State)
{
    const QImage Source = benchmarkBorderSource();
    for (auto _ : State) {
        benchmark::DoNotOptimize(
            zarno::shared::TOptimized1PixelBorderImageProvider::borderImage(Source, QSize(200, 200)));
    }
}
BENCHMARK(BM_BorderImage200);

// The raw baseline: tiling the 4 x 4 inside over a 200 x 200 image with the painter.
void BM_DrawTiledPixmapBaseline(benchmark::State& State)
{
    int Argc = 1;
    char Name[] = "imagestrips_bench";
    char* Argv[] = { Name, nullptr };
    // QPixmap needs a QGuiApplication, and a process may have only one. The library can call this
    // function several times, so the pointer is static and the application is created on the first
    // call.
    static QGuiApplication* pApplication = nullptr;
    if (pApplication == nullptr) {
        // Qt reads the platform when the application is constructed, so this has to come first.
        // The offscreen platform needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        pApplication = new QGuiApplication(Argc, Argv);
    }
    const QPixmap Inside = QPixmap::fromImage(benchmarkBorderSource().copy(1, 1, 4, 4));
    for (auto _ : State) {
        QImage Target(200, 200, QImage::Format_ARGB32_Premultiplied);
        QPainter Painter(&Target);
        // Source mode replaces the target's pixels. A new QImage is uninitialised, and the default
        // mode could blend with whatever it holds.
        Painter.setCompositionMode(QPainter::CompositionMode_Source);
        Painter.drawTiledPixmap(Target.rect(), Inside);
        Painter.end();
        benchmark::DoNotOptimize(Target);
    }
}
BENCHMARK(BM_DrawTiledPixmapBaseline);

} // namespace
