/*
 * Converts the appearances file into one id-ordered map per kind and answers lookups from those
 * maps and from indexes built over the object types. The constructor creates the maps,
 * loadAppearances replaces their contents and rebuilds the indexes, and postprocessAppearances
 * then adds outfit 0, fills the sprite-sheet mapping and marks the coins. That order matters,
 * because post-processing reads a loaded effect and the coin ids. The NPC name sets at the end are
 * worked out from the trade data of the loaded objects plus fixed names.
 */
#include "appearances/TAppearancesManager.h"

#include "appearances/AppearanceConversion.h"
#include "appearances/TAppearanceTypeSpritesheetMapping.h"
#include "appearances/TSpecialMeaningAppearanceIds.h"
#include "appearances/TUseableAppearances.h"
#include "protobuf/appearances.pb.h"
#include "protocol/types/TSpecialAppearancesForProtocolParsing.h"

#include <stdexcept>

namespace zarno::appearances {

namespace {

// Gives the plural used in appearanceType's error text; a value outside the enumeration yields an
// empty string.
const char* appearanceKindName(EAppearanceKind Kind)
{
    switch (Kind) {
    case EAppearanceKind::OBJECT:
        return "OBJECTS";
    case EAppearanceKind::OUTFIT:
        return "OUTFITS";
    case EAppearanceKind::EFFECT:
        return "EFFECTS";
    case EAppearanceKind::MISSILE:
        return "MISSILES";
    }
    return "";
}

// This order is the one forEachAppearanceType promises, so it is spelled out here and does not
// depend on the enumerators' values.
const std::vector<EAppearanceKind>& allAppearanceKinds()
{
    static const std::vector<EAppearanceKind> Kinds { EAppearanceKind::OBJECT, EAppearanceKind::OUTFIT,
        EAppearanceKind::EFFECT, EAppearanceKind::MISSILE };
    return Kinds;
}

// Walking the map gives the result ascending ids. The copies still share market properties and NPC
// trade lists with the originals.
std::vector<TAppearanceType> copiesOf(
    const std::map<quint16, TAppearanceType>& Types, const std::function<bool(const TAppearanceType&)>& Wanted)
{
    std::vector<TAppearanceType> Result;
    for (const auto& Entry : Types) {
        if (Wanted(Entry.second)) {
            Result.push_back(Entry.second);
        }
    }
    return Result;
}

} // namespace

TAppearancesManager::TAppearancesManager()
    : m_pSpritesheetMapping(std::make_shared<zarno::sprites::TAppearanceTypeSpritesheetMapping>())
    , m_pUseableAppearances(std::make_shared<TUseableAppearances>())
{
    for (const EAppearanceKind Kind : allAppearanceKinds()) {
        // operator[] creates the empty map, so typesOfKind finds all four kinds even before the
        // first load.
        m_AppearanceTypes[Kind];
    }
}

TAppearancesManager::~TAppearancesManager() = default;

void TAppearancesManager::loadAppearances(
    const QByteArray& Data, std::shared_ptr<zarno::sprites::TSpritesheetsMetadataManager> pSpritesheetsMetadata)
{
    // The parsed records live only for the conversion: an arena hands them out from a few large blocks and frees
    // them all at once, where the heap would take and give back every record on its own.
    google::protobuf::Arena Arena;
    // The arena owns the message, so it must not be deleted, and nothing may keep a pointer into
    // it after this method returns.
    auto* pFile = google::protobuf::Arena::CreateMessage<zarno::protobuf::appearances::Appearances>(&Arena);
    // A damaged file is used as far as it was read.
    pFile->ParseFromArray(Data.constData(), Data.size());

    const auto& Special = pFile->special_meaning_appearance_ids();
    // The values are matched to the fields by position and all have the same type, so a swapped
    // pair would still compile. The cast keeps the low 16 bits: 65537 would become 1.
    specialMeaningAppearanceIds = TSpecialMeaningAppearanceIds { static_cast<quint16>(Special.gold_coin_id()),
        static_cast<quint16>(Special.platinum_coin_id()), static_cast<quint16>(Special.crystal_coin_id()),
        static_cast<quint16>(Special.zarno_coin_id()), static_cast<quint16>(Special.stamped_letter_id()),
        static_cast<quint16>(Special.supply_stash_id()), static_cast<quint16>(Special.standard_reward_chest_id()) };

    using TRecords = google::protobuf::RepeatedPtrField<zarno::protobuf::appearances::Appearance>;
    // The order decides what a failed load leaves behind: if an object fails to convert, effects
    // and missiles are already new while objects and outfits are still the old ones.
    const std::vector<std::pair<EAppearanceKind, const TRecords*>> Lists {
        { EAppearanceKind::EFFECT, &pFile->effect() },
        { EAppearanceKind::MISSILE, &pFile->missile() },
        { EAppearanceKind::OBJECT, &pFile->object() },
        { EAppearanceKind::OUTFIT, &pFile->outfit() },
    };
    for (const auto& List : Lists) {
        std::map<quint16, TAppearanceType> Types;
        for (const auto& Record : *List.second) {
            TAppearanceType Type = convertAppearance(List.first, Record, pSpritesheetsMetadata);
            // Read before Type is moved from, so the key does not rely on a moved-from record.
            const quint16 Id = Type.id;
            // Ids mostly come in ascending order, so the end is the first place to try; a repeated id replaces.
            Types.insert_or_assign(Types.end(), Id, std::move(Type));
        }
        // The whole map is replaced, which drops types missing from the new data and also the
        // outfit 0 added by post-processing. References handed out by appearanceType for this kind
        // end here.
        m_AppearanceTypes[List.first] = std::move(Types);
    }
    rebuildIndexes();
    linkExpireCounterparts();
}

// Builds everything anew from the object map. The market and gem lists hold copies taken at this
// moment, so plain fields changed in the map later do not reach them.
void TAppearancesManager::rebuildIndexes()
{
    std::unordered_set<quint16> MultiUse;
    std::array<TSpecialAppearancesForProtocolParsing::TIdSet, TSpecialAppearancesForProtocolParsing::SetCount> Sets;
    m_pMarketAppearanceTypeList = std::make_shared<std::vector<TAppearanceType>>();
    m_pSkillWheelGemTypeList = std::make_unique<std::vector<TAppearanceType>>();
    using S = TSpecialAppearancesForProtocolParsing;
    for (const auto& Entry : m_AppearanceTypes[EAppearanceKind::OBJECT]) {
        const TAppearanceType& Type = Entry.second;
        if (Type.marketProperties) {
            m_pMarketAppearanceTypeList->push_back(Type);
        }
        // A flag's position is the number of the set it feeds, so the order must follow the set
        // numbering of TSpecialAppearancesForProtocolParsing. If SetCount grows without a flag
        // here, the new last set silently stays empty. One type can enter several sets.
        const std::array<bool, S::SetCount> Flags { Type.cumulative, Type.liquidPool || Type.liquidContainer,
            Type.container, Type.showOffSocket, Type.hasUpgradeClassification, Type.wearOut, Type.expire,
            Type.expireStop, Type.decoItemKit };
        for (int Set = 0; Set < S::SetCount; ++Set) {
            if (Flags[Set]) {
                Sets[Set].insert(Type.id);
            }
        }
        if (Type.multiUse) {
            MultiUse.insert(Type.id);
        }
        if (Type.skillWheelGem) {
            m_pSkillWheelGemTypeList->push_back(Type);
        }
    }
    m_pSpecialAppearances = std::make_shared<TSpecialAppearancesForProtocolParsing>(std::move(Sets));
    // Only the contents are replaced, so holders of the pointer from useableAppearances see the
    // new ids.
    m_pUseableAppearances->multiUseIds = std::move(MultiUse);
}

// Links both ways: if type 200 names 100 as its former type, 200 gets counterpart 100 and 100 gets
// counterpart 200. Ids are visited in ascending order and a later link overwrites an earlier one,
// so when 200 and 300 both name 100, 100 ends up with 300.
void TAppearancesManager::linkExpireCounterparts()
{
    auto& Objects = m_AppearanceTypes[EAppearanceKind::OBJECT];
    for (auto& Entry : Objects) {
        TAppearanceType& Type = Entry.second;
        if (!Type.hasFormerObjectType) {
            continue;
        }
        const auto Former = Objects.find(Type.formerObjectTypeId);
        // Links made before the failure stay in place.
        if (Former == Objects.end()) {
            throw std::out_of_range("invalid map<K, T> key");
        }
        Type.hasExpireCounterpart = true;
        Type.expireCounterpartId = Former->second.id;
        Former->second.hasExpireCounterpart = true;
        Former->second.expireCounterpartId = Type.id;
    }
}

void TAppearancesManager::postprocessAppearances(
    const zarno::sprites::TSpritesheetsMetadataManager& SpritesheetsMetadata)
{
    Q_UNUSED(SpritesheetsMetadata)
    const TAppearanceType Effect = appearanceType(EAppearanceKind::EFFECT, 13);
    // frameGroup returns a copy, so the two animation settings below are made for the outfit.
    // Without effect 13, appearanceType has already thrown and nothing has been changed.
    TAppearanceTypeSpritesInfo SpritesInfo = Effect.frameGroup(EFrameGroup::OBJECT_INITIAL);
    SpritesInfo.animation.synchronized = true;
    SpritesInfo.animation.loopType = EAnimationLoopType::INFINITE;

    TAppearanceType Outfit;
    Outfit.id = 0;
    Outfit.kind = EAppearanceKind::OUTFIT;
    Outfit.shiftX = 8;
    Outfit.shiftY = 8;
    Outfit.addFrameGroup(EFrameGroup::OUTFIT_IDLE, SpritesInfo);
    // Only the idle group was added; completeFrameGroups copies it to OUTFIT_MOVING, so outfit 0
    // looks the same standing and walking.
    m_AppearanceTypes[EAppearanceKind::OUTFIT][0] = Outfit.completeFrameGroups();

    // Must follow the insertion of outfit 0, or the mapping would have no sheets for it. Returning
    // true keeps the walk going through all kinds.
    forEachAppearanceType([this](const TAppearanceType& Type) {
        m_pSpritesheetMapping->updateAppearanceType(Type);
        return true;
    });

    // A coin id without a type gets no type of its own: it would have no frame group to draw.
    auto& Objects = m_AppearanceTypes[EAppearanceKind::OBJECT];
    for (const quint16 CoinId : { specialMeaningAppearanceIds.goldCoinId, specialMeaningAppearanceIds.platinumCoinId,
             specialMeaningAppearanceIds.crystalCoinId }) {
        const auto Coin = Objects.find(CoinId);
        if (Coin != Objects.end()) {
            Coin->second.objectCategory = EObjectCategory::GOLD;
        }
    }
}

// The constructor creates all four kinds, so this throws only for a value outside the enumeration.
const std::map<quint16, TAppearanceType>& TAppearancesManager::typesOfKind(EAppearanceKind Kind) const
{
    const auto Found = m_AppearanceTypes.find(Kind);
    if (Found == m_AppearanceTypes.end()) {
        throw std::out_of_range("invalid map<K, T> key");
    }
    return Found->second;
}

// The reference points into the map and must not be kept across a load.
const TAppearanceType& TAppearancesManager::appearanceType(EAppearanceKind Kind, const quint16& Id) const
{
    const auto& Types = typesOfKind(Kind);
    const auto Found = Types.find(Id);
    if (Found == Types.end()) {
        // For object 5 the text reads "The TAppearanceType::ID 5 does not exist in OBJECTS!".
        throw std::invalid_argument(QStringLiteral("The TAppearanceType::ID %1 does not exist in %2!")
                                        .arg(Id)
                                        .arg(QLatin1String(appearanceKindName(Kind)))
                                        .toStdString());
    }
    return Found->second;
}

// Lets a caller avoid the exception of appearanceType for an unknown id; an invalid kind still
// throws.
bool TAppearancesManager::hasAppearanceType(EAppearanceKind Kind, const quint16& Id) const
{
    return typesOfKind(Kind).count(Id) != 0;
}

const TSpecialAppearancesForProtocolParsing& TAppearancesManager::specialAppearancesForProtocolParsing() const
{
    static const TSpecialAppearancesForProtocolParsing NoSpecialAppearances;
    // Before the first load the empty default stands in. Afterwards the reference lasts until the
    // next load, which replaces the object.
    return m_pSpecialAppearances ? *m_pSpecialAppearances : NoSpecialAppearances;
}

std::shared_ptr<TUseableAppearances> TAppearancesManager::useableAppearances() const
{
    return m_pUseableAppearances;
}

std::vector<TAppearanceType> TAppearancesManager::marketAppearanceTypes() const
{
    // Empty before the first load. Each call copies the whole list, so callers can change their
    // result freely.
    return m_pMarketAppearanceTypeList ? *m_pMarketAppearanceTypeList : std::vector<TAppearanceType>();
}

// Filters the live map on each call instead of using an index, so it shows the types as they are
// now.
std::vector<TAppearanceType> TAppearancesManager::npcTradeAppearanceTypes() const
{
    return copiesOf(
        typesOfKind(EAppearanceKind::OBJECT), [](const TAppearanceType& Type) { return Type.npcTradeData != nullptr; });
}

std::vector<TAppearanceType> TAppearancesManager::cyclopediaAppearanceTypes() const
{
    // Keeps only types that name themselves: 300 with cyclopedia type 300 is listed, 301 with
    // cyclopedia type 300 is not.
    return copiesOf(typesOfKind(EAppearanceKind::OBJECT),
        [](const TAppearanceType& Type) { return Type.hasCyclopediaType && Type.cyclopediaType == Type.id; });
}

std::vector<TAppearanceType> TAppearancesManager::skillWheelGemAppearanceTypes() const
{
    return m_pSkillWheelGemTypeList ? *m_pSkillWheelGemTypeList : std::vector<TAppearanceType>();
}

void TAppearancesManager::forEachAppearanceType(std::function<bool(const TAppearanceType&)> Visit) const
{
    for (const EAppearanceKind Kind : allAppearanceKinds()) {
        for (const auto& Entry : typesOfKind(Kind)) {
            // Ends the whole walk, including the kinds not yet reached.
            if (!Visit(Entry.second)) {
                return;
            }
        }
    }
}

std::shared_ptr<zarno::sprites::TAppearanceTypeSpritesheetMapping>
TAppearancesManager::appearanceTypeSpritesheetMapping() const
{
    // The same object for the manager's lifetime; postprocessAppearances fills it.
    return m_pSpritesheetMapping;
}

std::set<QString> TAppearancesManager::npcNamesBuyingStowableCreatureProducts() const
{
    static std::set<QString> Cache;
    // An empty result is not remembered, so a call before the types are loaded does not settle the
    // answer.
    if (!Cache.empty()) {
        return Cache;
    }
    std::map<QString, int> Counts;
    for (const TAppearanceType& Type : npcTradeAppearanceTypes()) {
        if (!Type.isStowable() || !Type.npcTradeData || Type.objectCategory != EObjectCategory::CREATURE_PRODUCTS) {
            continue;
        }
        for (const TNpcTradeData& Entry : *Type.npcTradeData) {
            if (Entry.buyPrice > 0) {
                // Counts trade entries, not types: an NPC buying one object in two currencies adds
                // 2.
                ++Counts[Entry.npcName];
            }
        }
    }
    for (const auto& Count : Counts) {
        // Ten entries are enough; an NPC with 9 is left out.
        if (Count.second >= 10) {
            Cache.insert(Count.first);
        }
    }
    return Cache;
}

std::set<QString> TAppearancesManager::stashNpcNames() const
{
    // Works on a copy, so the changes below do not touch the cached set.
    std::set<QString> Names = npcNamesBuyingStowableCreatureProducts();
    for (const char* Name : { "Zadu", "Talila", "Tamoril", "Tamru", "Valindara" }) {
        Names.insert(QString::fromLatin1(Name));
    }
    // Comes last so that the name is gone even if the trade data supplied it.
    Names.erase(QStringLiteral("Tom"));
    return Names;
}

std::set<QString> TAppearancesManager::depotSearchNpcNames() const
{
    // Builds on the stash names, so this set contains all of them and keeps the removal made
    // there.
    std::set<QString> Names = stashNpcNames();
    for (const char* Name :
        { "Daziva", "Ziridarov", "Vurur", "Viredezodi", "Vuviro", "Vovovev", "Dez'iru", "Diduru", "Vuvodo", "Rozod" }) {
        Names.insert(QString::fromLatin1(Name));
    }
    return Names;
}

} // namespace zarno::appearances
