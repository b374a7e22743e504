#include "appearances/AppearanceConversion.h"

#include "appearances/sprites/SpriteInfoConversion.h"
#include "appearances/TSpecialMeaningAppearanceIds.h"
#include "protobuf/appearances.pb.h"
#include "shared/text/ColorCodes.h"

#include <stdexcept>

namespace zarno::appearances {

namespace {

namespace file = zarno::protobuf::appearances;

QColor colorOfAppearanceConversion(quint32 Index)
{
    return zarno::shared::colorFromWebSafeIndex(static_cast<quint8>(Index & 0xFF));
}

EFrameGroup frameGroupKey(const file::FrameGroup& Group)
{
    switch (Group.fixed_frame_group()) {
    case file::FIXED_FRAME_GROUP_OUTFIT_IDLE:
        return EFrameGroup::OUTFIT_IDLE;
    case file::FIXED_FRAME_GROUP_OUTFIT_MOVING:
        return EFrameGroup::OUTFIT_MOVING;
    case file::FIXED_FRAME_GROUP_OBJECT_INITIAL:
        return EFrameGroup::OBJECT_INITIAL;
    default:
        return EFrameGroup::UNKNOWN;
    }
}

void copyFlags(const file::AppearanceFlags& Flags, TAppearanceType& Type)
{
    Type.hasBank = Flags.has_bank();
    Type.bankWaypoints = static_cast<quint16>(Flags.bank().waypoints());
    Type.clip = Flags.clip();
    Type.bottom = Flags.bottom();
    Type.top = Flags.top();
    Type.container = Flags.container();
    Type.cumulative = Flags.cumulative();
    Type.forceUse = Flags.forceuse();
    Type.multiUse = Flags.multiuse();
    Type.writable = Flags.has_write();
    Type.writableOnce = Flags.has_write_once();
    Type.reportable = Flags.reportable();
    Type.wrap = Flags.has_wrap();
    Type.unwrap = Flags.has_unwrap();
    Type.topEffect = Flags.topeffect();
    Type.corpse = Flags.corpse();
    Type.playerCorpse = Flags.player_corpse();
    Type.liquidPool = Flags.liquidpool();
    Type.liquidContainer = Flags.liquidcontainer();
    Type.unpass = Flags.unpass();
    Type.unmove = Flags.unmove();
    Type.unsight = Flags.unsight();
    Type.avoid = Flags.avoid();
    Type.noMovementAnimation = Flags.no_movement_animation();
    Type.take = Flags.take();
    Type.hang = Flags.hang();
    Type.ammo = Flags.ammo();
    Type.rotate = Flags.rotate();
    Type.dontHide = Flags.dont_hide();
    Type.translucent = Flags.translucent();
    Type.elevation = static_cast<quint8>(Flags.height().elevation());
    Type.shiftX = static_cast<qint32>(Flags.shift().x());
    Type.shiftY = static_cast<qint32>(Flags.shift().y());
    Type.lyingObject = Flags.lying_object();
    Type.fullBank = Flags.fullbank();
    Type.ignoreLook = Flags.ignore_look();
    Type.usable = Flags.usable();
    Type.showOffSocket = Flags.show_off_socket();
    Type.wearOut = Flags.wearout();
    Type.expire = Flags.expire() || Flags.clockexpire();
    Type.expireStop = Flags.expirestop();
    Type.reverseAddonsEast = Flags.reverse_addons_east();
    Type.reverseAddonsWest = Flags.reverse_addons_west();
    Type.reverseAddonsNorth = Flags.reverse_addons_north();
    Type.reverseAddonsSouth = Flags.reverse_addons_south();
    Type.decoItemKit = Flags.has_deco_item_kit();
}

void convertFrameGroups(const file::Appearance& Appearance,
    const std::shared_ptr<zarno::sprites::TSpritesheetsMetadataManager>& pSpritesheetsMetadata, TAppearanceType& Type)
{
    Type.allSpritesOpaque = true;
    for (const file::FrameGroup& Group : Appearance.frame_group()) {
        TAppearanceTypeSpritesInfo SpritesInfo = convertSpriteInfo(Group.sprite_info(), pSpritesheetsMetadata);
        if (!isUsableSpriteInfo(SpritesInfo)) {
            SpritesInfo = invalidSpriteInfo();
        }
        Type.allSpritesOpaque = Type.allSpritesOpaque && SpritesInfo.opaque;
        Type.addFrameGroup(frameGroupKey(Group), std::move(SpritesInfo));
    }
}

void convertMarket(const file::Appearance& Appearance, TAppearanceType& Type)
{
    const file::AppearanceFlagMarket& Market = Appearance.flags().market();
    const int Category = Market.category();
    if (Category < 1 || Category > 25) {
        throw std::logic_error("unhandled enum value");
    }
    auto pProperties = std::make_shared<TAppearanceMarketProperties>();
    for (const int Vocation : Market.restrict_to_vocation()) {
        if (Vocation < 0 || Vocation > 4) {
            throw std::logic_error("unhandled enum value");
        }
        pProperties->restrictToVocation.push_back(static_cast<quint8>(Vocation));
    }
    pProperties->name = Appearance.has_name() ? QString::fromStdString(Appearance.name()) : qtTrId("dummy_unknown");
    pProperties->category = static_cast<EObjectCategory>(Category);
    pProperties->showAsObjectId = static_cast<quint16>(Market.show_as_object_id());
    pProperties->minimumLevel = static_cast<quint16>(Market.minimum_level());
    Type.marketProperties = pProperties;
    Type.objectCategory = pProperties->category;
}

void convertNpcTradeData(const file::AppearanceFlags& Flags, TAppearanceType& Type)
{
    for (const file::AppearanceFlagNPC& Npc : Flags.npcsaledata()) {
        TNpcTradeData Entry;
        if (Npc.has_currency_object_type_id()) {
            const auto CurrencyId = static_cast<quint16>(Npc.currency_object_type_id());
            if (Npc.currency_object_type_id() != specialMeaningAppearanceIds.goldCoinId) {
                Entry.currency = std::variant<quint16, QString>(CurrencyId);
            }
        } else if (Npc.has_currency_quest_flag_display_name()) {
            Entry.currency
                = std::variant<quint16, QString>(QString::fromStdString(Npc.currency_quest_flag_display_name()));
        }
        Entry.npcName = QString::fromStdString(Npc.name());
        Entry.locations.push_back(QString::fromStdString(Npc.location()));
        Entry.salePrice = Npc.sale_price();
        Entry.buyPrice = Npc.buy_price();
        Type.addNpcTradeData(Entry);
    }
}

} // namespace

TAppearanceType convertAppearance(EAppearanceKind Kind, const file::Appearance& Appearance,
    std::shared_ptr<zarno::sprites::TSpritesheetsMetadataManager> pSpritesheetsMetadata)
{
    TAppearanceType Type;
    Type.id = static_cast<quint16>(Appearance.id() & 0xFFFF);
    Type.kind = Kind;
    const file::AppearanceFlags& Flags = Appearance.flags();
    copyFlags(Flags, Type);
    if (Appearance.has_name()) {
        Type.name = QString::fromStdString(Appearance.name());
    }
    if (Appearance.has_description()) {
        Type.description = QString::fromStdString(Appearance.description());
    }
    if (Flags.has_automap()) {
        Type.automapColor = colorOfAppearanceConversion(Flags.automap().color());
    }
    Type.hookDirection = Flags.has_hook() ? static_cast<qint32>(Flags.hook().direction()) : 0;
    if (Flags.has_clothes()) {
        Type.hasClothesSlot = true;
        Type.clothesSlot = static_cast<quint16>(Flags.clothes().slot());
    }
    if (Flags.has_light()) {
        Type.lightBrightness = static_cast<quint8>(Flags.light().brightness());
        Type.lightColor = colorOfAppearanceConversion(Flags.light().color());
    }
    if (Flags.has_default_action()) {
        Type.hasDefaultAction = true;
        Type.defaultAction = static_cast<qint32>(Flags.default_action().action());
    }
    if (Flags.has_skillwheel_gem()) {
        Type.skillWheelGem = TAppearanceType::TSkillWheelGem { Flags.skillwheel_gem().gem_quality_id(),
            Flags.skillwheel_gem().vocation_id() };
    }
    convertFrameGroups(Appearance, pSpritesheetsMetadata, Type);
    if (Flags.has_cyclopediaitem()) {
        Type.hasCyclopediaType = true;
        Type.cyclopediaType = static_cast<quint16>(Flags.cyclopediaitem().cyclopedia_type());
        Type.objectCategory = EObjectCategory::UNSORTED;
    }
    if (Flags.has_market() && Flags.market().trade_as_object_id() == Appearance.id()) {
        convertMarket(Appearance, Type);
    }
    convertNpcTradeData(Flags, Type);
    if (Flags.has_lenshelp() && Flags.lenshelp().id() >= 1100 && Flags.lenshelp().id() <= 1112) {
        Type.lensHelpId = static_cast<qint32>(Flags.lenshelp().id());
    }
    if (Flags.has_changedtoexpire()) {
        Type.hasFormerObjectType = true;
        Type.formerObjectTypeId = static_cast<quint16>(Flags.changedtoexpire().former_object_typeid());
    }
    if (Flags.has_upgradeclassification()) {
        Type.hasUpgradeClassification = true;
        Type.upgradeClassification = static_cast<quint8>(Flags.upgradeclassification().upgrade_classification());
    }
    return Type.completeFrameGroups();
}

} // namespace zarno::appearances
