#pragma once

#include "appearances/TAppearanceType.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace zarno::sprites {
class TAppearanceTypeSpritesheetMapping;
class TSpritesheetsMetadataManager;
} // namespace zarno::sprites

namespace zarno::appearances {

class TSpecialAppearancesForProtocolParsing;
class TUseableAppearances;

// Owns every appearance type of the running client, loaded from the appearances file once the sprite-sheet
// metadata is known, and the indexes derived from them. GUI thread only.
class TAppearancesManager
{
public:
    TAppearancesManager();
    virtual ~TAppearancesManager();

    // Exceptions of the conversion, the consistency check and the counterpart link leave it; kinds converted
    // before the failure keep their new types.
    virtual void loadAppearances(
        const QByteArray& Data, std::shared_ptr<zarno::sprites::TSpritesheetsMetadataManager> pSpritesheetsMetadata);
    virtual void postprocessAppearances(const zarno::sprites::TSpritesheetsMetadataManager& SpritesheetsMetadata);
    // std::invalid_argument "The TAppearanceType::ID %1 does not exist in %2!" for an unknown id.
    virtual const TAppearanceType& appearanceType(EAppearanceKind Kind, const quint16& Id) const;
    virtual bool hasAppearanceType(EAppearanceKind Kind, const quint16& Id) const;
    virtual const TSpecialAppearancesForProtocolParsing& specialAppearancesForProtocolParsing() const;
    virtual std::shared_ptr<TUseableAppearances> useableAppearances() const;
    virtual std::vector<TAppearanceType> marketAppearanceTypes() const;
    // Copies of the object types that carry NPC trade data, ascending by id.
    virtual std::vector<TAppearanceType> npcTradeAppearanceTypes() const;
    virtual std::vector<TAppearanceType> cyclopediaAppearanceTypes() const;
    virtual std::vector<TAppearanceType> skillWheelGemAppearanceTypes() const;
    // Objects, outfits, effects, missiles, each by ascending id; stops when Visit returns false.
    virtual void forEachAppearanceType(std::function<bool(const TAppearanceType&)> Visit) const;
    virtual std::shared_ptr<zarno::sprites::TAppearanceTypeSpritesheetMapping> appearanceTypeSpritesheetMapping() const;

    std::set<QString> stashNpcNames() const;
    std::set<QString> depotSearchNpcNames() const;

private:
    void rebuildIndexes();
    void linkExpireCounterparts();
    std::set<QString> npcNamesBuyingStowableCreatureProducts() const;
    const std::map<quint16, TAppearanceType>& typesOfKind(EAppearanceKind Kind) const;

    std::map<EAppearanceKind, std::map<quint16, TAppearanceType>> m_AppearanceTypes;
    std::shared_ptr<zarno::sprites::TAppearanceTypeSpritesheetMapping> m_pSpritesheetMapping;
    std::shared_ptr<TUseableAppearances> m_pUseableAppearances;
    std::shared_ptr<TSpecialAppearancesForProtocolParsing> m_pSpecialAppearances;
    std::shared_ptr<std::vector<TAppearanceType>> m_pMarketAppearanceTypeList;
    std::unique_ptr<std::vector<TAppearanceType>> m_pSkillWheelGemTypeList;
};

} // namespace zarno::appearances
