/*
 * Declares the factory that turns ids, identities and protocol records into shared appearance
 * instances. Callers with a known kind of object use the matching create method, while callers
 * holding a record or an identity let the factory choose. The methods share one appearance manager
 * for type data, one tracker for construction and one set of placeholder types. They are virtual,
 * so a subclass can replace single steps, and the choosing methods then go through the
 * replacements.
 */
#pragma once

#include "appearances/ECreatureLookDirection.h"
#include "appearances/ELiquidType.h"
#include "appearances/TAppearanceType.h"
#include "appearances/TOutfitConfiguration.h"
#include "appearances/instances/TObjectAppearanceInstanceTypeID.h"
#include "appearances/sprites/TAnimationInfo.h"
#include "protocol/types/EObjectCategory.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include <map>
#include <memory>
#include <set>

namespace zarno::protobuf::protocol {
// Declared here without the generated protobuf headers, which only the implementation needs. Code
// that fills or reads a record must include them itself.
class AppearanceInstance;
class Outfit;
} // namespace zarno::protobuf::protocol

namespace zarno::appearances {

// Forward declarations are enough for passing shared pointers around. A caller that uses members
// of a returned instance, or converts it to a base class pointer, has to include that class's own
// header.
class TAppearanceInstance;
class TAppearanceInstanceTracker;
class TAppearancesManager;
class TContainerObjectAppearanceInstance;
class TCumulativeObjectAppearanceInstance;
class TCustomizableOutfitAppearanceInstance;
class TDecoItemKitAppearanceInstance;
class TExpireObjectAppearanceInstance;
class TFieldEffectInstance;
class TLiquidObjectAppearanceInstance;
class TMissileEffectInstance;
class TObjectAppearanceInstance;
class TObjectOutfitAppearanceInstance;
class TOutfitAppearanceInstance;
class TTutorialFieldEffectInstance;
class TUpgradeableObjectAppearanceInstance;
class TWearoutObjectAppearanceInstance;

// The one place where appearance instances are made. Ids the manager does not hold fall back to an invisible
// placeholder type of the kind, so a stray id never fails. Every counted instance reports its end to the tracker,
// which must therefore outlive it. GUI thread only.
class TAppearanceInstanceFactory
{
public:
    // The manager must not be null, as the constructor already calls it to set up the tracker.
    explicit TAppearanceInstanceFactory(std::shared_ptr<TAppearancesManager> pAppearancesManager);
    virtual ~TAppearanceInstanceFactory();

    // Position influences only types that do not hang.
    virtual std::shared_ptr<TObjectAppearanceInstance> createObject(
        quint16 TypeId, const zarno::worldmap::TWorldMapCoordinate& Position, const TAnimationInfo& AnimationInfo);
    virtual std::shared_ptr<TCumulativeObjectAppearanceInstance> createCumulativeObject(
        quint16 TypeId, quint8 Count, const TAnimationInfo& AnimationInfo);
    virtual std::shared_ptr<TLiquidObjectAppearanceInstance> createLiquidObject(
        quint16 TypeId, ELiquidType LiquidType, const TAnimationInfo& AnimationInfo);
    virtual std::shared_ptr<TDecoItemKitAppearanceInstance> createDecoItemKitObject(
        quint16 TypeId, quint16 DecorationObjectTypeId, const TAnimationInfo& AnimationInfo);
    // Count is meant to be read together with HasCount; createFromRecord() passes 0 when there is
    // none.
    virtual std::shared_ptr<TContainerObjectAppearanceInstance> createContainerObject(quint16 TypeId,
        const std::set<EObjectCategory>& LootCategories, const std::set<EObjectCategory>& ObtainCategories,
        bool HasCount, quint32 Count, bool WithFieldEffect, const TAnimationInfo& AnimationInfo);
    virtual std::shared_ptr<TFieldEffectInstance> createFieldEffect(quint16 TypeId,
        const zarno::worldmap::TWorldMapCoordinate& Position, quint8 Elevation, const TAnimationInfo& AnimationInfo);
    virtual std::shared_ptr<TMissileEffectInstance> createMissile(quint16 TypeId,
        const zarno::worldmap::TWorldMapCoordinate& StartPosition, quint8 StartElevation,
        const zarno::worldmap::TWorldMapCoordinate& TargetPosition, quint8 TargetElevation,
        const TAnimationInfo& AnimationInfo);
    virtual std::shared_ptr<TUpgradeableObjectAppearanceInstance> createUpgradeableObject(
        quint16 TypeId, quint8 Tier, const TAnimationInfo& AnimationInfo);
    virtual std::shared_ptr<TWearoutObjectAppearanceInstance> createWearoutObject(
        quint16 TypeId, quint32 Count, bool Hidden, const TAnimationInfo& AnimationInfo);
    // Duration is in milliseconds: createFromRecord() converts the record's seconds before
    // calling.
    virtual std::shared_ptr<TExpireObjectAppearanceInstance> createExpireObject(
        quint16 TypeId, qint64 Duration, bool Hidden, bool Stopped, const TAnimationInfo& AnimationInfo);
    // Identity.kind selects the class, and an unlisted kind gives a plain object.
    virtual std::shared_ptr<TObjectAppearanceInstance> createObjectFromTypeID(
        const TObjectAppearanceInstanceTypeID& Identity, const TAnimationInfo& AnimationInfo);
    // Customizable when the type has a colour mask, or add-ons to show; plain otherwise.
    virtual std::shared_ptr<TOutfitAppearanceInstance> createOutfit(quint16 OutfitTypeId,
        zarno::creatures::ECreatureLookDirection Direction, const TOutfitConfiguration& Configuration,
        const TAnimationInfo& AnimationInfo);
    // Takes a resolved type and always builds the customizable class, without the test that
    // createOutfit() makes. The type is passed by reference and must outlive the instance.
    virtual std::shared_ptr<TCustomizableOutfitAppearanceInstance> createCustomizableOutfit(
        const TAppearanceType& OutfitType, zarno::creatures::ECreatureLookDirection Direction,
        const TOutfitConfiguration& Configuration, const TAnimationInfo& AnimationInfo);
    // Has no configuration and therefore always gives the plain class, even for a type with
    // several layers.
    virtual std::shared_ptr<TOutfitAppearanceInstance> createOutfit(
        quint16 OutfitTypeId, zarno::creatures::ECreatureLookDirection Direction, const TAnimationInfo& AnimationInfo);
    virtual std::shared_ptr<TOutfitAppearanceInstance> createOutfit(const TAppearanceType& OutfitType,
        zarno::creatures::ECreatureLookDirection Direction, const TAnimationInfo& AnimationInfo);
    // Shows an object in the place of an outfit, so ObjectTypeId belongs to the object ids.
    virtual std::shared_ptr<TObjectOutfitAppearanceInstance> createObjectOutfit(
        quint16 ObjectTypeId, const TAnimationInfo& AnimationInfo);
    // Empty when the record names neither an outfit nor an object.
    virtual std::shared_ptr<TOutfitAppearanceInstance> createOutfitFromRecord(
        const zarno::protobuf::protocol::Outfit& Record, zarno::creatures::ECreatureLookDirection Direction);
    // Position has an effect only for a record without a special payload; the animation info is
    // not used for a show-off socket.
    virtual std::shared_ptr<TObjectAppearanceInstance> createFromRecord(
        const zarno::protobuf::protocol::AppearanceInstance& Record,
        const zarno::worldmap::TWorldMapCoordinate& Position, const TAnimationInfo& AnimationInfo);
    // The manager's type, or the kind's placeholder type when the manager has none of that id.
    virtual const TAppearanceType& appearanceType(EAppearanceKind Kind, quint16 TypeId) const;
    // Lets a caller tell a real type from a placeholder, which appearanceType() does not reveal.
    virtual bool hasAppearanceType(EAppearanceKind Kind, quint16 TypeId) const;
    // Returns shared ownership, so a holder can keep the tracker alive beyond the factory.
    virtual std::shared_ptr<TAppearanceInstanceTracker> tracker() const;
    // Kind 0 or 1; any other gives an empty pointer.
    virtual std::shared_ptr<TTutorialFieldEffectInstance> createTutorialFieldEffect(
        qint32 MarkKind, const zarno::worldmap::TWorldMapCoordinate& Position);

private:
    std::shared_ptr<TAppearancesManager> m_pAppearancesManager;
    // Filled once by the constructor and not changed afterwards. Instances may point at these
    // entries, so the factory has to outlive those that were built on a placeholder.
    std::map<EAppearanceKind, TAppearanceType> m_PlaceholderTypes;
    // Created after the manager is stored, since its constructor argument comes from the manager.
    std::shared_ptr<TAppearanceInstanceTracker> m_pTracker;
};

} // namespace zarno::appearances
