#pragma once

#include "sprites/TSpritesheetID.h"

#include <QObject>

#include <memory>

namespace zarno::sprites {

class TSpritesheetCache;
class TSpritesheetDecompressorThreadpool;

// Holds the decompression pool and the cache it is given and declares the signals its users connect to. It
// loads, decompresses and hands out no sheet yet, so it never emits them.
class TSpritesheetManager : public QObject
{
    Q_OBJECT

public:
    TSpritesheetManager(std::shared_ptr<TSpritesheetDecompressorThreadpool> pDecompressorThreadpool,
        std::shared_ptr<TSpritesheetCache> pCache);
    ~TSpritesheetManager() override;

    const std::shared_ptr<TSpritesheetCache>& cache() const { return m_pCache; }

Q_SIGNALS:
    void spritesheetUncompressFailed(zarno::sprites::TSpritesheetID SpritesheetID);
    void spritesheetMissing(zarno::sprites::TSpritesheetID SpritesheetID);

private:
    std::shared_ptr<TSpritesheetDecompressorThreadpool> m_pDecompressorThreadpool;
    std::shared_ptr<TSpritesheetCache> m_pCache;
};

} // namespace zarno::sprites
