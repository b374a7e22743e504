#pragma once

#include <QObject>

namespace zarno::sprites {

// The worker threads that decompress sprite sheets for the sprite-sheet manager.
class TSpritesheetDecompressorThreadpool : public QObject
{
    Q_OBJECT

public:
    explicit TSpritesheetDecompressorThreadpool(QObject* pParent = nullptr);
    ~TSpritesheetDecompressorThreadpool() override;
};

} // namespace zarno::sprites
