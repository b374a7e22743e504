#pragma once

#include <QObject>

namespace zarno::sprites {

// The sprite-sheet manager's decompression pool. It has no threads and decompresses nothing yet; it exists
// so that the manager and its owner are wired as they will stay.
class TSpritesheetDecompressorThreadpool : public QObject
{
    Q_OBJECT

public:
    explicit TSpritesheetDecompressorThreadpool(QObject* pParent = nullptr);
    ~TSpritesheetDecompressorThreadpool() override;
};

} // namespace zarno::sprites
