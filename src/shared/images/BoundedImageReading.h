#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace shared {

// Decodes an image that came from outside (a download, a file a player may have replaced) only after its header
// showed a size within MaximumSize: a header of a few bytes can announce billions of pixels, and decoding first
// would allocate them. Format null takes the format the content shows, any other only that format. Data whose
// header tells no size, an oversized image and undecodable data give a null image.
QImage readImageWithinSize(const QByteArray& Data, const char* Format, const QSize& MaximumSize);

} // namespace shared
