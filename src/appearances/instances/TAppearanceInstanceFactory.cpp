/*
 * Builds appearance instances from type ids, type identities and protocol records.
 * createFromRecord(), createObjectFromTypeID() and createOutfitFromRecord() decide which class
 * fits the input, then mostly hand over to the specific create methods. Those resolve an id
 * through appearanceType(), which can fall back to a placeholder, and construct through the shared
 * tracker; the show-off socket is the one instance built directly. Instances refer to their type
 * by pointer, so the manager's types and this factory's placeholders must stay alive as long as
 * the instances that use them.
 */
#include "appearances/instances/TAppearanceInstanceFactory.h"

#include "appearances/OutfitColors.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TAppearanceInstanceTracker.h"
#include "appearances/instances/TContainerObjectAppearanceInstance.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TCustomizableOutfitAppearanceInstance.h"
#include "appearances/instances/TDecoItemKitAppearanceInstance.h"
#include "appearances/instances/TExpireObjectAppearanceInstance.h"
#include "appearances/instances/TFieldEffectInstance.h"
#include "appearances/instances/THangableObjectAppearanceInstance.h"
#include "appearances/instances/TLiquidObjectAppearanceInstance.h"
#include "appearances/instances/TMissileEffectInstance.h"
#include "appearances/instances/TObjectOutfitAppearanceInstance.h"
#include "appearances/instances/TPatternObjectAppearanceInstance.h"
#include "appearances/instances/TShowOffSocketAppearanceInstance.h"
#include "appearances/instances/TTutorialFieldEffectInstance.h"
#include "appearances/instances/TUpgradeableObjectAppearanceInstance.h"
#include "appearances/instances/TWearoutObjectAppearanceInstance.h"
#include "protobuf/creature.pb.h"
#include "protobuf/map.pb.h"

#include <algorithm>
#include <stdexcept>

namespace zarno::appearances {

namespace {

namespace protocol = zarno::protobuf::protocol;

// The empty group is added because the TAppearanceInstance constructor and createOutfit() both ask
// for OBJECT_INITIAL. A type without that group would raise the very error the placeholder is
// meant to prevent.
TAppearanceType makeFactoryPlaceholderType()
{
    TAppearanceType Type;
    Type.addFrameGroup(EFrameGroup::OBJECT_INITIAL, TAppearanceTypeSpritesInfo());
    return Type.completeFrameGroups();
}

// Bits 1 to 25 of a container's mask name categories; bit 0 and the bits past the last category name none.
std::set<EObjectCategory> categoriesOfMask(quint32 Mask)
{
    std::set<EObjectCategory> Categories;
    // Each category's numeric value is its bit position, so a mask of 0x6 yields the categories
    // numbered 1 and 2. A mask of 0 yields an empty set.
    for (quint32 Bit = 1; Bit <= static_cast<quint32>(EObjectCategory::QUIVER); ++Bit) {
        if ((Mask & (1u << Bit)) != 0) {
            Categories.insert(static_cast<EObjectCategory>(Bit));
        }
    }
    // These four are tested by name, wherever their values lie relative to the loop's upper bound.
    // If the loop has already inserted one, the set keeps a single entry. Their values must stay
    // below 32, because a 32-bit 1 is shifted by them.
    for (const EObjectCategory Grouping :
        {EObjectCategory::UNSORTED, EObjectCategory::ALL_WEAPONS, EObjectCategory::GOLD, EObjectCategory::DEFAULT}) {
        if ((Mask & (1u << static_cast<quint32>(Grouping))) != 0) {
            Categories.insert(Grouping);
        }
    }
    return Categories;
}

zarno::creatures::ECreatureLookDirection lookDirectionOfRecord(protocol::ECreatureDirection Direction)
{
    // The mask keeps the two lowest bits, so the result is always 0 to 3: a record value of 2
    // stays 2, and 5 becomes 1.
    return static_cast<zarno::creatures::ECreatureLookDirection>(static_cast<quint8>(Direction) & 3);
}

} // namespace

TAppearanceInstanceFactory::TAppearanceInstanceFactory(std::shared_ptr<TAppearancesManager> pAppearancesManager)
    : m_pAppearancesManager(std::move(pAppearancesManager))
{
    // appearanceType() looks placeholders up with at(), so a kind missing from this list would
    // throw std::out_of_range there instead of falling back. A new kind has to be added here too.
    for (const EAppearanceKind Kind :
        {EAppearanceKind::OBJECT, EAppearanceKind::OUTFIT, EAppearanceKind::EFFECT, EAppearanceKind::MISSILE}) {
        m_PlaceholderTypes.emplace(Kind, makeFactoryPlaceholderType());
    }
    // Uses the member because the parameter has been moved from by now. The manager must not be
    // null, as it is dereferenced at once.
    m_pTracker = std::make_shared<TAppearanceInstanceTracker>(m_pAppearancesManager->appearanceTypeSpritesheetMapping());
}

TAppearanceInstanceFactory::~TAppearanceInstanceFactory() = default;

const TAppearanceType& TAppearanceInstanceFactory::appearanceType(EAppearanceKind Kind, quint16 TypeId) const
{
    // Only std::invalid_argument leads to the placeholder; any other exception reaches the caller.
    // The returned reference may be stored by an instance, which is why the placeholders are
    // members and not temporaries.
    try {
        return m_pAppearancesManager->appearanceType(Kind, TypeId);
    } catch (const std::invalid_argument&) {
        return m_PlaceholderTypes.at(Kind);
    }
}

bool TAppearanceInstanceFactory::hasAppearanceType(EAppearanceKind Kind, quint16 TypeId) const
{
    // Asks the manager alone, so it can be false for an id for which appearanceType() still
    // returns a placeholder.
    return m_pAppearancesManager->hasAppearanceType(Kind, TypeId);
}

std::shared_ptr<TAppearanceInstanceTracker> TAppearanceInstanceFactory::tracker() const
{
    return m_pTracker;
}

std::shared_ptr<TObjectAppearanceInstance> TAppearanceInstanceFactory::createObject(
    quint16 TypeId, const zarno::worldmap::TWorldMapCoordinate& Position, const TAnimationInfo& AnimationInfo)
{
    const TAppearanceType& Type = appearanceType(EAppearanceKind::OBJECT, TypeId);
    // The type's own flag picks the class. A hanging object does not receive Position; the other
    // kind does, so for it the coordinate matters.
    if (Type.hang) {
        return m_pTracker->make_shared<THangableObjectAppearanceInstance>(Type, AnimationInfo);
    }
    return m_pTracker->make_shared<TPatternObjectAppearanceInstance>(Type, Position, AnimationInfo);
}

std::shared_ptr<TCumulativeObjectAppearanceInstance> TAppearanceInstanceFactory::createCumulativeObject(
    quint16 TypeId, quint8 Count, const TAnimationInfo& AnimationInfo)
{
    return m_pTracker->make_shared<TCumulativeObjectAppearanceInstance>(
        appearanceType(EAppearanceKind::OBJECT, TypeId), Count, AnimationInfo);
}

std::shared_ptr<TLiquidObjectAppearanceInstance> TAppearanceInstanceFactory::createLiquidObject(
    quint16 TypeId, ELiquidType LiquidType, const TAnimationInfo& AnimationInfo)
{
    return m_pTracker->make_shared<TLiquidObjectAppearanceInstance>(
        appearanceType(EAppearanceKind::OBJECT, TypeId), LiquidType, AnimationInfo);
}

std::shared_ptr<TDecoItemKitAppearanceInstance> TAppearanceInstanceFactory::createDecoItemKitObject(
    quint16 TypeId, quint16 DecorationObjectTypeId, const TAnimationInfo& AnimationInfo)
{
    return m_pTracker->make_shared<TDecoItemKitAppearanceInstance>(
        appearanceType(EAppearanceKind::OBJECT, TypeId), DecorationObjectTypeId, AnimationInfo);
}

std::shared_ptr<TContainerObjectAppearanceInstance> TAppearanceInstanceFactory::createContainerObject(quint16 TypeId,
    const std::set<EObjectCategory>& LootCategories, const std::set<EObjectCategory>& ObtainCategories, bool HasCount,
    quint32 Count, bool WithFieldEffect, const TAnimationInfo& AnimationInfo)
{
    // Stays null unless an effect is asked for, and the container then receives the null pointer.
    // The effect is created at the origin with elevation 0, since this method is given no map
    // position.
    std::shared_ptr<TFieldEffectInstance> pFieldEffect;
    if (WithFieldEffect) {
        pFieldEffect = createFieldEffect(252, zarno::worldmap::TWorldMapCoordinate(0, 0, 0), 0, AnimationInfo);
    }
    return m_pTracker->make_shared<TContainerObjectAppearanceInstance>(appearanceType(EAppearanceKind::OBJECT, TypeId),
        LootCategories, ObtainCategories, HasCount, Count, std::move(pFieldEffect), AnimationInfo);
}

std::shared_ptr<TFieldEffectInstance> TAppearanceInstanceFactory::createFieldEffect(quint16 TypeId,
    const zarno::worldmap::TWorldMapCoordinate& Position, quint8 Elevation, const TAnimationInfo& AnimationInfo)
{
    return m_pTracker->make_shared<TFieldEffectInstance>(
        appearanceType(EAppearanceKind::EFFECT, TypeId), Position, Elevation, AnimationInfo);
}

std::shared_ptr<TMissileEffectInstance> TAppearanceInstanceFactory::createMissile(quint16 TypeId,
    const zarno::worldmap::TWorldMapCoordinate& StartPosition, quint8 StartElevation,
    const zarno::worldmap::TWorldMapCoordinate& TargetPosition, quint8 TargetElevation,
    const TAnimationInfo& AnimationInfo)
{
    return m_pTracker->make_shared<TMissileEffectInstance>(appearanceType(EAppearanceKind::MISSILE, TypeId),
        StartPosition, StartElevation, TargetPosition, TargetElevation, AnimationInfo);
}

std::shared_ptr<TUpgradeableObjectAppearanceInstance> TAppearanceInstanceFactory::createUpgradeableObject(
    quint16 TypeId, quint8 Tier, const TAnimationInfo& AnimationInfo)
{
    return m_pTracker->make_shared<TUpgradeableObjectAppearanceInstance>(
        appearanceType(EAppearanceKind::OBJECT, TypeId), Tier, AnimationInfo);
}

std::shared_ptr<TWearoutObjectAppearanceInstance> TAppearanceInstanceFactory::createWearoutObject(
    quint16 TypeId, quint32 Count, bool Hidden, const TAnimationInfo& AnimationInfo)
{
    return m_pTracker->make_shared<TWearoutObjectAppearanceInstance>(
        appearanceType(EAppearanceKind::OBJECT, TypeId), Count, Hidden, AnimationInfo);
}

std::shared_ptr<TExpireObjectAppearanceInstance> TAppearanceInstanceFactory::createExpireObject(
    quint16 TypeId, qint64 Duration, bool Hidden, bool Stopped, const TAnimationInfo& AnimationInfo)
{
    return m_pTracker->make_shared<TExpireObjectAppearanceInstance>(
        appearanceType(EAppearanceKind::OBJECT, TypeId), Duration, Hidden, Stopped, AnimationInfo);
}

std::shared_ptr<TObjectAppearanceInstance> TAppearanceInstanceFactory::createObjectFromTypeID(
    const TObjectAppearanceInstanceTypeID& Identity, const TAnimationInfo& AnimationInfo)
{
    // Kinds 1, 2, 4 and 5 each carry one extra value from the identity and return at once. Kind 3
    // and unlisted kinds leave the switch and begin as a plain object; kind 3 then gets its hook
    // direction below.
    switch (Identity.kind) {
    case 1:
        return createLiquidObject(Identity.typeId, static_cast<ELiquidType>(Identity.liquidType), AnimationInfo);
    case 4:
        return createUpgradeableObject(Identity.typeId, Identity.upgradeTier, AnimationInfo);
    case 2:
        return createCumulativeObject(Identity.typeId, Identity.count, AnimationInfo);
    case 5:
        return createDecoItemKitObject(Identity.typeId, Identity.decorationObjectTypeId, AnimationInfo);
    default:
        break;
    }
    // An identity holds no map position, so a position-dependent object is built as if it stood at
    // the origin.
    auto pObject = createObject(Identity.typeId, zarno::worldmap::TWorldMapCoordinate(0, 0, 0), AnimationInfo);
    if (Identity.kind == 3) {
        // createObject() makes a hangable only when the type's hang flag is set. For a type
        // without it, or for a placeholder that lacks it, the cast gives null and the hook
        // direction is dropped.
        if (auto pHangable = std::dynamic_pointer_cast<THangableObjectAppearanceInstance>(pObject)) {
            pHangable->setHookDirection(static_cast<quint32>(Identity.hookDirection));
        }
    }
    return pObject;
}

std::shared_ptr<TOutfitAppearanceInstance> TAppearanceInstanceFactory::createOutfit(quint16 OutfitTypeId,
    zarno::creatures::ECreatureLookDirection Direction, const TOutfitConfiguration& Configuration,
    const TAnimationInfo& AnimationInfo)
{
    const TAppearanceType& Type = appearanceType(EAppearanceKind::OUTFIT, OutfitTypeId);
    const TAppearanceTypeSpritesInfo& Group = Type.frameGroupReference(EFrameGroup::OBJECT_INITIAL);
    const bool HasAddons = Configuration.firstAddon || Configuration.secondAddon;
    // More than one layer is enough by itself; add-ons count only if the type has at least two
    // pattern rows. With 1 layer and a patternHeight of 3, a configuration without add-ons gives a
    // plain outfit, while firstAddon alone makes it customizable. With 1 layer and a patternHeight
    // of 1, add-ons change nothing and the outfit stays plain.
    if (Group.layers > 1 || (Group.patternHeight >= 2 && HasAddons)) {
        return createCustomizableOutfit(Type, Direction, Configuration, AnimationInfo);
    }
    // Passes the type already resolved, which selects the overload without a second lookup.
    // Configuration is not used on this path, so its colours have no effect.
    return createOutfit(Type, Direction, AnimationInfo);
}

std::shared_ptr<TCustomizableOutfitAppearanceInstance> TAppearanceInstanceFactory::createCustomizableOutfit(
    const TAppearanceType& OutfitType, zarno::creatures::ECreatureLookDirection Direction,
    const TOutfitConfiguration& Configuration, const TAnimationInfo& AnimationInfo)
{
    return m_pTracker->make_shared<TCustomizableOutfitAppearanceInstance>(
        OutfitType, static_cast<quint8>(Direction), Configuration, AnimationInfo);
}

std::shared_ptr<TOutfitAppearanceInstance> TAppearanceInstanceFactory::createOutfit(
    quint16 OutfitTypeId, zarno::creatures::ECreatureLookDirection Direction, const TAnimationInfo& AnimationInfo)
{
    return createOutfit(appearanceType(EAppearanceKind::OUTFIT, OutfitTypeId), Direction, AnimationInfo);
}

std::shared_ptr<TOutfitAppearanceInstance> TAppearanceInstanceFactory::createOutfit(const TAppearanceType& OutfitType,
    zarno::creatures::ECreatureLookDirection Direction, const TAnimationInfo& AnimationInfo)
{
    return m_pTracker->make_shared<TOutfitAppearanceInstance>(OutfitType, static_cast<quint8>(Direction), AnimationInfo);
}

std::shared_ptr<TObjectOutfitAppearanceInstance> TAppearanceInstanceFactory::createObjectOutfit(
    quint16 ObjectTypeId, const TAnimationInfo& AnimationInfo)
{
    // The id is looked up among the objects, not the outfits, although the result is used as an
    // outfit.
    return m_pTracker->make_shared<TObjectOutfitAppearanceInstance>(
        appearanceType(EAppearanceKind::OBJECT, ObjectTypeId), AnimationInfo);
}

std::shared_ptr<TOutfitAppearanceInstance> TAppearanceInstanceFactory::createOutfitFromRecord(
    const protocol::Outfit& Record, zarno::creatures::ECreatureLookDirection Direction)
{
    // An outfit id takes precedence: if the record also names an object, the object is ignored.
    if (Record.has_outfit_id()) {
        const protocol::OutfitColor& Colors = Record.colors();
        // The four colours go in and come out in the same order, head, torso, legs, detail, and
        // the indexes below depend on it. If the record has no colours message, protobuf returns
        // its default instance, so the reads still work.
        const auto Palette =
            zarno::cyclopedia::normalizeOutfitColors(Colors.head(), Colors.torso(), Colors.legs(), Colors.detail());
        TOutfitConfiguration Configuration;
        Configuration.head = Palette[0];
        Configuration.torso = Palette[1];
        Configuration.legs = Palette[2];
        Configuration.detail = Palette[3];
        // Bit 0 stands for the first add-on and bit 1 for the second: a value of 2 shows only the
        // second, and 3 shows both.
        Configuration.firstAddon = (Record.addons() & 1u) != 0;
        Configuration.secondAddon = (Record.addons() & 2u) != 0;
        return createOutfit(static_cast<quint16>(Record.outfit_id()), Direction, Configuration, TAnimationInfo{});
    }
    if (Record.has_object_appearance_id()) {
        return createObjectOutfit(static_cast<quint16>(Record.object_appearance_id()), TAnimationInfo{});
    }
    // Callers have to test for this empty pointer, as the socket branch of createFromRecord() does
    // before it calls setLook().
    return {};
}

std::shared_ptr<TObjectAppearanceInstance> TAppearanceInstanceFactory::createFromRecord(
    const protocol::AppearanceInstance& Record, const zarno::worldmap::TWorldMapCoordinate& Position,
    const TAnimationInfo& AnimationInfo)
{
    const auto TypeId = static_cast<quint16>(Record.id());
    // The payloads are tested one after another and the first one present decides the class, so
    // the order matters if a record carries several. Except for the final fallback, these branches
    // do not use Position.
    if (Record.HasExtension(protocol::LiquidObject::payload)) {
        const auto Liquid = Record.GetExtension(protocol::LiquidObject::payload).liquid_type();
        // The clamp comes before the cast, so an oversized value such as 300 becomes 255 instead
        // of being cut down to some smaller, unrelated number.
        return createLiquidObject(TypeId, static_cast<ELiquidType>(std::min<quint32>(Liquid, 0xFF)), AnimationInfo);
    }
    if (Record.HasExtension(protocol::CumulativeObject::payload)) {
        const auto Count = Record.GetExtension(protocol::CumulativeObject::payload).count();
        return createCumulativeObject(TypeId, static_cast<quint8>(Count), AnimationInfo);
    }
    if (Record.HasExtension(protocol::ContainerObject::payload)) {
        const protocol::ContainerObject& Container = Record.GetExtension(protocol::ContainerObject::payload);
        std::set<EObjectCategory> Loot;
        std::set<EObjectCategory> Obtain;
        // The masks are read if bit 0 or bit 3 of the flags is set; otherwise both sets stay
        // empty, whatever the masks hold. Flags of 0x6, for instance, give no categories, but do
        // give a count and a field effect.
        if ((Container.flags() & 0x9u) != 0) {
            Loot = categoriesOfMask(Container.loot_categories());
            Obtain = categoriesOfMask(Container.obtain_categories());
        }
        // Bit 1 tells whether the count is meaningful. Without it 0 is passed, so a leftover count
        // in the record has no influence.
        const bool HasCount = (Container.flags() & 0x2u) != 0;
        return createContainerObject(TypeId, Loot, Obtain, HasCount, HasCount ? Container.content_count() : 0,
            (Container.flags() & 0x4u) != 0, AnimationInfo);
    }
    if (Record.HasExtension(protocol::ShowOffSocketObject::payload)) {
        const protocol::ShowOffSocketObject& Socket = Record.GetExtension(protocol::ShowOffSocketObject::payload);
        // One direction serves both the outfit and the mount, so the two face the same way. Either
        // may come back empty if its record names nothing.
        const auto Direction = lookDirectionOfRecord(Socket.direction());
        std::shared_ptr<TOutfitAppearanceInstance> pOutfit = createOutfitFromRecord(Socket.outfit(), Direction);
        std::shared_ptr<TOutfitAppearanceInstance> pMount = createOutfitFromRecord(Socket.mount(), Direction);
        // The outfit's look is adjusted only when a mount was built as well; an outfit alone keeps
        // the look it was created with.
        if (pOutfit && pMount) {
            pOutfit->setLook(static_cast<quint8>(Direction), static_cast<quint8>(Direction), 1, false);
        }
        // Not counted itself; its outfit and mount are.
        return std::make_shared<TShowOffSocketAppearanceInstance>(appearanceType(EAppearanceKind::OBJECT, TypeId),
            static_cast<quint8>(Socket.show_socket() ? 1 : 0), std::move(pOutfit), std::move(pMount), TAnimationInfo{});
    }
    if (Record.HasExtension(protocol::UpgradeableObject::payload)) {
        const auto Tier = Record.GetExtension(protocol::UpgradeableObject::payload).upgrade_tier();
        return createUpgradeableObject(TypeId, static_cast<quint8>(Tier), AnimationInfo);
    }
    if (Record.HasExtension(protocol::WearoutObject::payload)) {
        const protocol::WearoutObject& Wearout = Record.GetExtension(protocol::WearoutObject::payload);
        return createWearoutObject(TypeId, Wearout.remaining(), Wearout.hidden_by_default(), AnimationInfo);
    }
    if (Record.HasExtension(protocol::ExpireObject::payload)) {
        const protocol::ExpireObject& Expire = Record.GetExtension(protocol::ExpireObject::payload);
        // The seconds are widened to 64 bits before the multiplication into milliseconds.
        // 5,000,000 seconds become 5,000,000,000, which would no longer fit in 32 bits.
        return createExpireObject(TypeId, qint64(Expire.remaining_seconds()) * 1000, Expire.hidden_by_default(),
            Expire.stopped(), AnimationInfo);
    }
    if (Record.HasExtension(protocol::DecoItemKitObject::payload)) {
        const auto Decoration = Record.GetExtension(protocol::DecoItemKitObject::payload).decoration_id();
        return createDecoItemKitObject(TypeId, static_cast<quint16>(Decoration), AnimationInfo);
    }
    // Reached when none of the payloads above is present. This is the branch that passes Position
    // on, for types whose pattern depends on where they lie.
    return createObject(TypeId, Position, AnimationInfo);
}

std::shared_ptr<TTutorialFieldEffectInstance> TAppearanceInstanceFactory::createTutorialFieldEffect(
    qint32 MarkKind, const zarno::worldmap::TWorldMapCoordinate& Position)
{
    // Checked first because the choice below treats whatever is not 0 as 1: kind 0 selects effect
    // 56 and kind 1 effect 57, and a kind of 2 would otherwise end up as 57.
    if (MarkKind != 0 && MarkKind != 1) {
        return {};
    }
    return m_pTracker->make_shared<TTutorialFieldEffectInstance>(
        appearanceType(EAppearanceKind::EFFECT, MarkKind == 0 ? 56 : 57), Position, quint8(0), TAnimationInfo{});
}

} // namespace zarno::appearances
