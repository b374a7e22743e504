/*
 * Keeps the frame groups and NPC trade entries of one appearance type. Groups and entries are
 * added while the type is built; completeFrameGroups then fills the gaps and moves the whole
 * record out. Lookups throw on a missing group instead of adding one, so they work on const types.
 */
#include "appearances/TAppearanceType.h"

#include "appearances/sprites/SpriteInfoConversion.h"

#include <algorithm>
#include <stdexcept>

namespace zarno::appearances {

namespace {

// No currency means gold, which compares like the object type id 0.
std::variant<quint16, QString> currencyKey(const TNpcTradeData& Entry)
{
    // The variant compares which alternative it holds first, so a numeric id never equals a
    // display name.
    return Entry.currency.value_or(std::variant<quint16, QString>(quint16(0)));
}

} // namespace

TAppearanceTypeSpritesInfo TAppearanceType::frameGroup(EFrameGroup Group) const
{
    return frameGroupReference(Group);
}

const TAppearanceTypeSpritesInfo& TAppearanceType::frameGroupReference(EFrameGroup Group) const
{
    auto Found = frameGroups.find(Group);
    if (Found == frameGroups.end() && Group == EFrameGroup::OBJECT_INITIAL) {
        Found = frameGroups.find(EFrameGroup::OUTFIT_IDLE);
    }
    if (Found == frameGroups.end()) {
        throw std::invalid_argument("invalid frame group requested");
    }
    return Found->second;
}

void TAppearanceType::addFrameGroup(EFrameGroup Group, const TAppearanceTypeSpritesInfo& SpritesInfo)
{
    frameGroups[Group] = SpritesInfo;
}

void TAppearanceType::addFrameGroup(EFrameGroup Group, TAppearanceTypeSpritesInfo&& SpritesInfo)
{
    frameGroups[Group] = std::move(SpritesInfo);
}

void TAppearanceType::addNpcTradeData(const TNpcTradeData& Entry)
{
    // Created on the first entry, so null keeps meaning no trade. Copies made afterwards share the
    // list and see later merges.
    if (!npcTradeData) {
        npcTradeData = std::make_shared<std::vector<TNpcTradeData>>();
    }
    const auto Existing = std::find_if(npcTradeData->begin(), npcTradeData->end(), [&Entry](const TNpcTradeData& Old) {
        return Old.npcName == Entry.npcName && currencyKey(Old) == currencyKey(Entry);
    });
    if (Existing == npcTradeData->end()) {
        npcTradeData->push_back(Entry);
        return;
    }
    for (const QString& Location : Entry.locations) {
        if (std::find(Existing->locations.begin(), Existing->locations.end(), Location) == Existing->locations.end()) {
            Existing->locations.push_back(Location);
            // Runs only when a location was added; an NPC's first entry keeps the order it came
            // with.
            std::sort(Existing->locations.begin(), Existing->locations.end());
        }
    }
    Existing->buyPrice = std::max(Existing->buyPrice, Entry.buyPrice);
    // 0 means not sold and must not win the minimum: 0 merged with 50 gives 50, then 40 gives 40,
    // then 0 leaves 40.
    if (Existing->salePrice == 0) {
        Existing->salePrice = Entry.salePrice;
    } else if (Entry.salePrice != 0) {
        Existing->salePrice = std::min(Existing->salePrice, Entry.salePrice);
    }
}

TAppearanceType TAppearanceType::completeFrameGroups()
{
    // With no group at all, every lookup would throw.
    if (frameGroups.empty()) {
        frameGroups[EFrameGroup::OBJECT_INITIAL] = invalidSpriteInfo();
    }
    if (kind == EAppearanceKind::OUTFIT) {
        if (frameGroups.count(EFrameGroup::OUTFIT_IDLE) == 0) {
            frameGroups[EFrameGroup::OUTFIT_IDLE] = frameGroups[EFrameGroup::OUTFIT_MOVING];
        }
        if (frameGroups.count(EFrameGroup::OUTFIT_MOVING) == 0) {
            frameGroups[EFrameGroup::OUTFIT_MOVING] = frameGroups[EFrameGroup::OUTFIT_IDLE];
        }
    }
    // A move leaves plain fields such as id unchanged, so the assignment below resets the source
    // to a blank type.
    TAppearanceType Result = std::move(*this);
    *this = TAppearanceType();
    return Result;
}

bool operator==(const TUpgradeableAppearanceType& A, const TUpgradeableAppearanceType& B)
{
    // An unset tier equals only another unset tier, not tier 0.
    return A.id == B.id && A.kind == B.kind && A.upgradeTier == B.upgradeTier;
}

} // namespace zarno::appearances
