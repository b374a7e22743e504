/*
 * Picks the loot entries of one rarity out of a race's whole list, wraps each in a cell and pads
 * the grid to full rows, while the same rarity number selects the section's title and tooltip. The
 * constructor does all the building; afterwards the cell list is only read until the destructor
 * deletes the cells.
 */
#include "gamewindow/bestiary/TQmlLootOfRarity.h"

#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/bestiary/TQmlLoot.h"

#include <array>
#include <stdexcept>

namespace zarno::gamewindow {

namespace {

const std::array<const char*, 5> LootRarityTexts { "monsters_object_rarity_common", "monsters_object_rarity_uncommon",
    "monsters_object_rarity_semirare", "monsters_object_rarity_rare", "monsters_object_rarity_veryrare" };
const std::array<const char*, 5> LootRarityTooltips { "monsters_object_rarity_common_tooltip",
    "monsters_object_rarity_uncommon_tooltip", "monsters_object_rarity_semirare_tooltip",
    "monsters_object_rarity_rare_tooltip", "monsters_object_rarity_veryrare_tooltip" };

// A rarity outside 0 to 4 gives the unknown-data text, so -1 or 5 never indexes the tables.
QString lootRarityText(const std::array<const char*, 5>& Texts, int Rarity)
{
    return Rarity >= 0 && Rarity < static_cast<int>(Texts.size()) ? qtTrId(Texts[static_cast<size_t>(Rarity)])
                                                                  : qtTrId("monsters_unknown_data");
}

} // namespace

TQmlLootOfRarity::TQmlLootOfRarity(int Rarity, const std::vector<zarno::cyclopedia::TMonsterLoot>& Loot)
    : m_Rarity(Rarity)
{
    for (const zarno::cyclopedia::TMonsterLoot& Entry : Loot) {
        if (Entry.rarity != Rarity) {
            continue;
        }
        // An appearance value the views cannot name drops that one cell, not the page.
        try {
            m_LootItems.append(new TQmlLoot(Entry));
        } catch (const std::exception& Error) {
            qCWarning(lcGamewindow) << "A loot cell of object type" << Entry.appearanceTypeId
                                    << "was left out:" << Error.what();
        }
    }
    // The isEmpty test is needed because 0 % 15 is 0 and would leave a section without a row: 0
    // cells become 15, 15 stay 15 and 16 become 30.
    while (m_LootItems.isEmpty() || m_LootItems.size() % CellsPerRow != 0) {
        m_LootItems.append(new TQmlLoot());
    }
}

TQmlLootOfRarity::~TQmlLootOfRarity()
{
    qDeleteAll(m_LootItems);
}

QString TQmlLootOfRarity::rarityString() const
{
    return lootRarityText(LootRarityTexts, m_Rarity);
}

QString TQmlLootOfRarity::rarityTooltip() const
{
    return lootRarityText(LootRarityTooltips, m_Rarity);
}

QList<TQmlLoot*> TQmlLootOfRarity::objectCells() const
{
    QList<TQmlLoot*> Cells;
    for (QObject* pItem : m_LootItems) {
        // The cast holds because the constructor appends nothing but TQmlLoot objects.
        auto* pLoot = static_cast<TQmlLoot*>(pItem);
        if (!pLoot->isEmpty()) {
            Cells.append(pLoot);
        }
    }
    return Cells;
}

} // namespace zarno::gamewindow
