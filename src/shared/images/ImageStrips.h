#pragma once

#include <QString>

#include <vector>

class QQmlEngine;

namespace zarno::shared {

// One registered icon strip: provider name, resource path, cell width (0: square cells as high as the strip).
struct TImageStripEntry
{
    QString providerName;
    QString path;
    int cellWidth = 0;
};

// The strips in registration order. The border image provider is registered between "upgrade-tiers-big" and
// "icons-skillwheel-mediumperks", under OPTIMIZED_1PIXEL_BORDER_IMAGE_PROVIDER_NAME.
const std::vector<TImageStripEntry>& imageStripEntries();
inline const QString OPTIMIZED_1PIXEL_BORDER_IMAGE_PROVIDER_NAME = QStringLiteral("optimized1pixelborderimage");

// Loads every strip once and adds its provider to the engine, which takes ownership; sets the spell icon count.
void registerImageProviders(QQmlEngine& Engine);

// Number of cells of the "spell-icons-20x20" strip; the cooldown bar shows an icon only below it.
int spellIconCount();
// Sets that number for a strip loaded by other means than registerImageProviders.
void setSpellIconCount(int Count);

} // namespace zarno::shared
