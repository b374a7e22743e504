#pragma once

#include "appearances/EAppearanceKind.h"
#include "appearances/sprites/EFrameGroup.h"
#include "appearances/TAppearanceMarketProperties.h"
#include "appearances/sprites/TAppearanceTypeSpritesInfo.h"
#include "appearances/TNpcTradeData.h"
#include "protocol/types/EObjectCategory.h"

#include <QColor>
#include <QString>
#include <QtGlobal>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace zarno::appearances {

// The static description of one object type, outfit, effect or missile. A plain value; copies share the market
// properties and the NPC trade list.
class TAppearanceType
{
public:
    // Names a type across the four kinds.
    class ID
    {
    public:
        quint16 id = 0;
        EAppearanceKind kind = EAppearanceKind::OBJECT;

        bool operator<(const ID& Other) const { return kind != Other.kind ? kind < Other.kind : id < Other.id; }
        bool operator==(const ID& Other) const { return kind == Other.kind && id == Other.id; }
    };

    class TSkillWheelGem
    {
    public:
        quint32 gemQualityId = 0;
        quint32 vocationId = 0;
    };

    ID identifier() const { return ID { id, kind }; }

    // The group of that key; a missing OBJECT_INITIAL falls back to OUTFIT_IDLE. Throws std::invalid_argument
    // "invalid frame group requested" for any other miss.
    TAppearanceTypeSpritesInfo frameGroup(EFrameGroup Group) const;
    // The same without the copy.
    const TAppearanceTypeSpritesInfo& frameGroupReference(EFrameGroup Group) const;
    void addFrameGroup(EFrameGroup Group, const TAppearanceTypeSpritesInfo& SpritesInfo);
    void addFrameGroup(EFrameGroup Group, TAppearanceTypeSpritesInfo&& SpritesInfo);
    // Adds an NPC's trade entry, or merges it into the entry of the same NPC and currency.
    void addNpcTradeData(const TNpcTradeData& Entry);
    // Fills the frame groups every drawing needs and moves the record into the result.
    TAppearanceType completeFrameGroups();

    std::shared_ptr<TAppearanceMarketProperties> getMarketProperties() const { return marketProperties; }
    std::shared_ptr<std::vector<TNpcTradeData>> getNpcTradeData() const { return npcTradeData; }
    bool isStowable() const { return cumulative && marketProperties != nullptr; }

    quint16 id = 0;
    EAppearanceKind kind = EAppearanceKind::OBJECT;
    QString name;
    QString description;
    bool hasBank = false;
    quint16 bankWaypoints = 0;
    bool clip = false;
    bool bottom = false;
    bool top = false;
    bool container = false;
    bool cumulative = false;
    bool forceUse = false;
    bool multiUse = false;
    bool writable = false;
    bool writableOnce = false;
    bool reportable = false;
    bool wrap = false;
    bool unwrap = false;
    bool topEffect = false;
    bool corpse = false;
    bool playerCorpse = false;
    bool liquidPool = false;
    bool liquidContainer = false;
    bool unpass = false;
    bool unmove = false;
    bool unsight = false;
    bool avoid = false;
    bool noMovementAnimation = false;
    bool take = false;
    bool hang = false;
    bool ammo = false;
    qint32 hookDirection = 0;
    bool rotate = false;
    quint8 lightBrightness = 0;
    QColor lightColor;
    bool dontHide = false;
    bool translucent = false;
    quint8 elevation = 0;
    qint32 shiftX = 0;
    qint32 shiftY = 0;
    bool lyingObject = false;
    QColor automapColor;
    qint32 lensHelpId = 0;
    bool fullBank = false;
    bool ignoreLook = false;
    bool hasClothesSlot = false;
    quint16 clothesSlot = 0;
    bool hasDefaultAction = false;
    qint32 defaultAction = 0;
    bool usable = false;
    bool hasCyclopediaType = false;
    quint16 cyclopediaType = 0;
    EObjectCategory objectCategory = EObjectCategory::NONE;
    std::shared_ptr<TAppearanceMarketProperties> marketProperties;
    // Null when no NPC trades the object.
    std::shared_ptr<std::vector<TNpcTradeData>> npcTradeData;
    bool hasUpgradeClassification = false;
    quint8 upgradeClassification = 0;
    std::map<EFrameGroup, TAppearanceTypeSpritesInfo> frameGroups;
    bool allSpritesOpaque = false;
    bool hasFormerObjectType = false;
    quint16 formerObjectTypeId = 0;
    bool hasExpireCounterpart = false;
    quint16 expireCounterpartId = 0;
    bool showOffSocket = false;
    bool wearOut = false;
    bool expire = false;
    bool expireStop = false;
    bool reverseAddonsEast = false;
    bool reverseAddonsWest = false;
    bool reverseAddonsNorth = false;
    bool reverseAddonsSouth = false;
    bool decoItemKit = false;
    std::optional<TSkillWheelGem> skillWheelGem;
};

// A type with the upgrade tier of one object; equal when id, kind and tier are.
class TUpgradeableAppearanceType : public TAppearanceType
{
public:
    std::optional<quint8> upgradeTier;
};

bool operator==(const TUpgradeableAppearanceType& A, const TUpgradeableAppearanceType& B);

} // namespace zarno::appearances
