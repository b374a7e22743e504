/*
 * Asks the image header in memory for its size first and decodes the pixels only when both sides
 * fit the limit.
 */
#include "shared/images/BoundedImageReading.h"

#include "shared/SharedLogging.h"

#include <QBuffer>
#include <QImageReader>

namespace shared {

QImage readImageWithinSize(const QByteArray& Data, const char* Format, const QSize& MaximumSize)
{
    QBuffer Buffer;
    Buffer.setData(Data);
    if (!Buffer.open(QIODevice::ReadOnly)) {
        return {};
    }
    // The reader keeps only a pointer to the buffer, so the buffer has to outlive it.
    QImageReader Reader(&Buffer, Format == nullptr ? QByteArray() : QByteArray(Format));
    // A file named as one format but holding another is not decoded as the other.
    Reader.setAutoDetectImageFormat(Format == nullptr);
    const QSize Size = Reader.size();
    // The limits are inclusive: an image of exactly MaximumSize is still decoded.
    if (!Size.isValid() || Size.width() > MaximumSize.width() || Size.height() > MaximumSize.height()) {
        qCWarning(lcShared).nospace() << "Refusing an image of " << Data.size() << " bytes announcing " << Size
                                      << " (at most " << MaximumSize << ")";
        return {};
    }
    return Reader.read();
}

} // namespace shared
