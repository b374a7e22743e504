/*
 * Finds the sheet of a sprite id by binary search over a list sorted by first sprite id. The
 * search compares last ids, so it relies on stored ranges not overlapping. The latest result is
 * remembered, since neighbouring lookups often hit the same sheet.
 */
#include "sprites/TSpritesheetsMetadataManager.h"

#include <algorithm>
#include <stdexcept>

namespace zarno::sprites {

TSpritesheetsMetadataManager::TSpritesheetsMetadataManager()
    : m_LastLookup(TSpritesheetMetadata::invalid())
{
}

TSpritesheetsMetadataManager::~TSpritesheetsMetadataManager() = default;

void TSpritesheetsMetadataManager::storeSpritesheetMetadata(TSpritesheetMetadata Metadata)
{
    // Checked first, so a duplicate id throws before the list is touched.
    if (!m_StoredIDs.insert(Metadata.spritesheetID).second) {
        throw std::invalid_argument("Spritesheet already stored");
    }
    // Keeps the list sorted whatever the order of storing: a sheet starting at 10 goes between
    // those starting at 0 and 20.
    const auto Position = std::upper_bound(m_Sheets.begin(), m_Sheets.end(), Metadata.firstSpriteID,
        [](quint32 FirstSpriteID, const std::shared_ptr<TSpritesheetMetadata>& pSheet) {
            return FirstSpriteID < pSheet->firstSpriteID;
        });
    m_Sheets.insert(Position, std::make_shared<TSpritesheetMetadata>(std::move(Metadata)));
}

std::vector<QString> TSpritesheetsMetadataManager::spritesheetIDs() const
{
    std::vector<QString> IDs;
    IDs.reserve(m_Sheets.size());
    for (const auto& pSheet : m_Sheets) {
        IDs.push_back(pSheet->spritesheetID);
    }
    return IDs;
}

QString TSpritesheetsMetadataManager::spritesheetIDForSpriteID(quint32 SpriteID)
{
    return spritesheetMetadataForSpriteID(SpriteID).spritesheetID;
}

TSpritesheetMetadata TSpritesheetsMetadataManager::spritesheetMetadataForSpriteID(const quint32& SpriteID)
{
    // The initial invalid entry covers only the largest id, so ordinary first lookups go on to the
    // search.
    if (m_LastLookup.contains(SpriteID)) {
        return m_LastLookup;
    }
    // Takes the first sheet whose last id is not below the wanted one. With sheets 0-9 and 10-19,
    // id 12 skips the first, as 9 < 12, and stops at the second. Past the last sheet the result is
    // invalid().
    const auto Found = std::lower_bound(m_Sheets.begin(), m_Sheets.end(), SpriteID,
        [](const std::shared_ptr<TSpritesheetMetadata>& pSheet, quint32 ID) { return pSheet->lastSpriteID < ID; });
    m_LastLookup = Found == m_Sheets.end() ? TSpritesheetMetadata::invalid() : **Found;
    return m_LastLookup;
}

bool TSpritesheetsMetadataManager::hasAdditionalSpritesheets() const
{
    // The answer does not depend on what has been stored.
    return false;
}

} // namespace zarno::sprites
