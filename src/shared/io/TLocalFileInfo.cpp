/*
 * Stores the given path and size unchanged in a plain listing entry.
 */
#include "shared/io/TLocalFileInfo.h"

namespace shared {

TLocalFileInfo::TLocalFileInfo(const QString& AbsoluteFilePath, qint32 Size)
    : absoluteFilePath(AbsoluteFilePath)
    , size(Size)
{
}

TLocalFileInfo::~TLocalFileInfo() = default;

} // namespace shared
