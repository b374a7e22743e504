#pragma once

#include <QString>

namespace shared {

// One file found in a directory listing.
class TLocalFileInfo
{
public:
    TLocalFileInfo() = default;
    TLocalFileInfo(const QString& AbsoluteFilePath, qint32 Size);
    virtual ~TLocalFileInfo();

    QString absoluteFilePath;
    // Low 32 bits of the size the file system reports.
    qint32 size = 0;
};

} // namespace shared
