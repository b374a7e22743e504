/*
 * Keeps the fixed table of icon strips and turns each entry into an image provider on a QML
 * engine. registerImageProviders walks the table in order, loads the picture, wraps it in a
 * TImagestripImageProvider and adds that under the entry's name. Two entries, recognised by name,
 * trigger extra work: one yields the spell icon count, the other is followed by the border
 * provider. The count is shared by the whole process, so setSpellIconCount and a later
 * registration overwrite each other's value.
 */
#include "shared/images/ImageStrips.h"

#include "shared/SharedLogging.h"
#include "shared/images/TImagestripImageProvider.h"
#include "shared/images/TOptimized1PixelBorderImageProvider.h"

#include <QImage>
#include <QQmlEngine>

#include <atomic>

namespace zarno::shared {

namespace {

// Stays 0 until a registration or setSpellIconCount writes it. Being atomic, it can be written on
// one thread and read on another without a data race.
std::atomic<int> g_spellIconCount { 0 };

// This name and the next must equal provider names in the table. If an entry were renamed only
// there, the border provider would not be added, or the spell icon count would not be set.
const QString IMAGE_STRIPS_BORDER_PROVIDER_AFTER = QStringLiteral("upgrade-tiers-big");
const QString IMAGE_STRIPS_SPELL_ICONS_20 = QStringLiteral("spell-icons-20x20");

} // namespace

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid; the language makes that first initialisation thread-safe. The third value goes to
// the provider as its cell width: with 9 for "upgrade-tiers", cell 2 covers the pixel columns 18
// to 26.
const std::vector<TImageStripEntry>& imageStripEntries()
{
    // Some paths have no "/" after the colon; both forms name the same resource root.
    static const std::vector<TImageStripEntry> Entries = {
        { "creaturestateflags-speech", ":/images/creatures/hud/flags/speech.png", 0 },
        { "creaturestateflags-summon", ":/images/creatures/hud/flags/summon.png", 0 },
        { "creaturestateflags-playerkiller", ":/images/creatures/hud/flags/playerkiller.png", 0 },
        { "creaturestateflags-party", ":/images/creatures/hud/flags/party.png", 0 },
        { "creaturestateflags-guild", ":/images/creatures/hud/flags/guild.png", 0 },
        { "creaturestateflags-otherplayericons", ":/images/creatures/hud/flags/quests.png", 0 },
        { "creaturestateflags-othercreatureicons", ":/images/creatures/hud/flags/modifications.png", 0 },
        { "playerstate-flags", ":/images/creatures/player-state-flags.png", 0 },
        { "playerstate-playerkiller-flags", ":/images/creatures/player-state-playerkiller-flags.png", 0 },
        { "playerstate-guildwar-flag", ":/images/creatures/player-state-guildwar-flag.png", 0 },
        { "minimap-markers", ":/images/minimap/markers.png", 0 },
        { "vip-icons", ":/images/creatures/vip-icons.png", 0 },
        { "spellgroup-icons-20x20", ":/images/spells/spellgroup-icons-20x20.png", 0 },
        { "premium-icons-20x20", ":/images/premium/premium-icons-20x20.png", 0 },
        { "premium-icons-32x32", ":/images/premium/premium-icons-32x32.png", 0 },
        { "imbuement-icons", ":/images/imbuing/imbuement-icons.png", 0 },
        { "tutorial-mouse-hint-icons", ":/images/tutorial/tutorial-mouse-hint-icons.png", 0 },
        { "blessings-icons", ":/images/blessings/blessings-icons.png", 0 },
        { "friendbadge-icons", ":images/social/friend-badge-icons.png", 0 },
        { "spell-icons-20x20", ":/images/spells/spell-icons-20x20.png", 0 },
        { "spell-icons-32x32", ":/images/spells/spell-icons-32x32.png", 0 },
        { "passiveability-icons-32x32", ":/images/passiveabilities/passiveability-icons-32x32.png", 0 },
        { "action-bar-cooldown", ":/images/spells/action-bar-cooldown.png", 0 },
        { "store-button-animation", ":/animations/button-store-animation.png", 106 },
        { "purchasecomplete-idle-animation", ":/animations/animation-purchasecomplete-idle.png", 108 },
        { "purchasecomplete-pressed-animation", ":/animations/animation-purchasecomplete-pressed.png", 108 },
        { "dragonheader-animation", ":/animations/animation-dragonheader.png", 192 },
        { "resting-area-bonuses-levels", ":images/dailyreward/icon-restingareabonuseslevels.png", 0 },
        { "monster-bonus-effects", ":images/monster-bonus-effects.png", 0 },
        { "monster-classifications", ":images/monster-classifications.png", 0 },
        { "store-description-icons", ":images/store-icons-inline.png", 0 },
        { "map-layers", ":images/automap-indicator-maplayers.png", 14 },
        { "skills-icons", ":images/icons-skills.png", 0 },
        { "containerslot-glowingborders", ":images/containerslot-glowingborders.png", 0 },
        { "containerslot-coloredges", ":images/containerslot-coloredges.png", 0 },
        { "charactertrade-categories", ":images/icons-charactertrade-highlights.png", 0 },
        { "upgrade-tiers", ":/images/tiers-strip.png", 9 },
        { "upgrade-tiers-big", ":/images/tiers-strip-big.png", 18 },
        { "icons-skillwheel-mediumperks", ":/images/skillwheel/icons-skillwheel-mediumperks.png", 0 },
        { "icons-skillwheel-smallperks", ":/images/skillwheel/icons-skillwheel-smallperks.png", 0 },
        { "icons-skillwheel-largeperks", ":/images/skillwheel/icons-skillwheel-largeperks.png", 0 },
        { "icons-skillwheel-gemvariants", ":/images/skillwheel/icons-gematelier-gemvariants.png", 0 },
        { "icons-skillwheel-sockets", ":/images/skillwheel/icons-skillwheel-sockets.png", 0 },
        { "icons-skillwheel-gem-domainaffinity", ":/images/skillwheel/icons-gematelier-domainaffinity.png", 0 },
        { "icons-skillwheel-gem-basicmods", ":/images/skillwheel/icons-skillwheel-basicmods.png", 0 },
        { "icons-skillwheel-gem-suprememods", ":/images/skillwheel/icons-skillwheel-suprememods.png", 0 },
    };
    return Entries;
}

// Each call creates new providers, because an engine deletes the ones it was given. A second
// engine therefore needs its own call, which loads the strips again and recomputes the count.
void registerImageProviders(QQmlEngine& Engine)
{
    for (const TImageStripEntry& Entry : imageStripEntries()) {
        QImage Strip(Entry.path);
        if (Strip.isNull()) {
            // The provider still answers, with red cells, so a missing strip shows without breaking the views.
            qCWarning(lcShared) << "Could not load the image strip" << Entry.path;
        }
        // QImage copies share their pixels, so passing Strip by value is cheap and leaves it
        // usable for the width below.
        auto* pProvider = new TImagestripImageProvider(Strip, Entry.cellWidth);
        if (Entry.providerName == IMAGE_STRIPS_SPELL_ICONS_20) {
            // The table's width may be 0, so the resolved one is taken from the provider. A strip
            // 400 pixels wide and 20 high has cells of 20 pixels and counts 20 icons; a partial
            // cell at the end is dropped. A strip that did not load has height 0 and so cell width
            // 0, which must not become a divisor.
            const int CellWidth = pProvider->cellSize().width();
            g_spellIconCount = CellWidth == 0 ? 0 : Strip.width() / CellWidth;
        }
        Engine.addImageProvider(Entry.providerName, pProvider);
        if (Entry.providerName == IMAGE_STRIPS_BORDER_PROVIDER_AFTER) {
            Engine.addImageProvider(
                OPTIMIZED_1PIXEL_BORDER_IMAGE_PROVIDER_NAME, new TOptimized1PixelBorderImageProvider);
        }
    }
}

void setSpellIconCount(int Count)
{
    g_spellIconCount = Count;
}

int spellIconCount()
{
    return g_spellIconCount;
}

} // namespace zarno::shared
