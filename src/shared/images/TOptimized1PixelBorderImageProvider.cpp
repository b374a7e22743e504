#include "shared/images/TOptimized1PixelBorderImageProvider.h"

#include <vector>

namespace zarno::shared {

namespace {

// Source index of each target index along one side: the frame's first and last pixel stay at the ends, the
// inside repeats the source's inside from the part's start.
std::vector<int> borderImageSourceIndices(int TargetLength, int SourceLength)
{
    std::vector<int> Indices(static_cast<size_t>(TargetLength));
    const int Inner = SourceLength - 2;
    for (int i = 0; i < TargetLength; ++i) {
        if (i == 0) {
            Indices[static_cast<size_t>(i)] = 0;
        } else if (i == TargetLength - 1) {
            Indices[static_cast<size_t>(i)] = SourceLength - 1;
        } else {
            Indices[static_cast<size_t>(i)] = 1 + (i - 1) % Inner;
        }
    }
    return Indices;
}

} // namespace

TOptimized1PixelBorderImageProvider::TOptimized1PixelBorderImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage TOptimized1PixelBorderImageProvider::requestImage(const QString& Id, QSize* pSize, const QSize& RequestedSize)
{
    QSize TargetSize = RequestedSize;
    if (TargetSize.width() < 3 || TargetSize.height() < 3) {
        TargetSize = QSize(3, 3);
    }
    QImage Source(QStringLiteral(":") + Id);
    if (Source.isNull()) {
        Source = QImage(TargetSize, QImage::Format_ARGB32_Premultiplied);
        Source.fill(Qt::red);
    }
    if (RequestedSize.width() < 1 || RequestedSize.height() < 1) {
        TargetSize = Source.size();
    }
    QImage Result = borderImage(Source, TargetSize);
    if (pSize != nullptr) {
        *pSize = Result.size();
    }
    return Result;
}

QImage TOptimized1PixelBorderImageProvider::borderImage(const QImage& Source, const QSize& TargetSize)
{
    // A source without an inside (under 3 pixels a side) has nothing to tile.
    if (TargetSize == Source.size() || Source.width() < 3 || Source.height() < 3) {
        return Source;
    }
    // Whole 32-bit pixels are copied; narrower formats are widened first.
    const QImage Wide = Source.depth() == 32 ? Source : Source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage Target(TargetSize, Wide.format());
    const std::vector<int> Columns = borderImageSourceIndices(TargetSize.width(), Wide.width());
    const std::vector<int> Rows = borderImageSourceIndices(TargetSize.height(), Wide.height());
    for (int y = 0; y < TargetSize.height(); ++y) {
        const auto* pSourceLine = reinterpret_cast<const quint32*>(Wide.constScanLine(Rows[static_cast<size_t>(y)]));
        auto* pTargetLine = reinterpret_cast<quint32*>(Target.scanLine(y));
        for (int x = 0; x < TargetSize.width(); ++x) {
            pTargetLine[x] = pSourceLine[Columns[static_cast<size_t>(x)]];
        }
    }
    return Target;
}

} // namespace zarno::shared
