#include "appearances/TAppearanceTypeSpritesheetMapping.h"

#include "sprites/TSpriteFromSpritesheetInfo.h"
#include "sprites/TSpritesheetMetadata.h"

#include <stdexcept>

namespace zarno::sprites {

TAppearanceTypeSpritesheetMapping::TAppearanceTypeSpritesheetMapping()
{
    for (qint32 Kind = 0; Kind <= 3; ++Kind) {
        m_Sheets[Kind];
    }
}

TAppearanceTypeSpritesheetMapping::~TAppearanceTypeSpritesheetMapping() = default;

void TAppearanceTypeSpritesheetMapping::updateAppearanceType(const zarno::appearances::TAppearanceType& Type)
{
    std::set<QString> Sheets;
    const QString* pLastSheet = nullptr;
    for (const auto& Group : Type.frameGroups) {
        // Only present keys are walked, so the group lookup's fallback never applies.
        for (const auto& pSprite : Group.second.sprites) {
            // Neighbouring sprites mostly share their sheet: that one is in the set already.
            if (!pSprite || (pLastSheet && *pLastSheet == pSprite->spritesheetID)) {
                continue;
            }
            if (pSprite->spritesheetID != TSpritesheetMetadata::InvalidSpritesheetID) {
                Sheets.insert(pSprite->spritesheetID);
            }
            pLastSheet = &pSprite->spritesheetID;
        }
    }
    const auto Kind = m_Sheets.find(static_cast<qint32>(Type.kind));
    if (Kind == m_Sheets.end()) {
        throw std::out_of_range("invalid map<K, T> key");
    }
    // Types come by ascending id, so the end is the first place to try.
    Kind->second.insert_or_assign(Kind->second.end(), Type.id, std::move(Sheets));
}

const std::set<QString>& TAppearanceTypeSpritesheetMapping::spritesheetIDsForAppearanceType(
    const zarno::appearances::TAppearanceType::ID& Identifier) const
{
    static const std::set<QString> NoSheets;
    const auto KindEntry = m_Sheets.find(static_cast<qint32>(Identifier.kind));
    if (KindEntry == m_Sheets.end()) {
        throw std::out_of_range("invalid map<K, T> key");
    }
    const auto Found = KindEntry->second.find(Identifier.id);
    return Found == KindEntry->second.end() ? NoSheets : Found->second;
}

} // namespace zarno::sprites
