/*
 * Turns stored podium looks into role values that QML delegates read by name. roleNames() ties
 * each role number to its QML name, and itemData() computes the value for one row and role from
 * the stored item. Row insertions and removals are passed on as the notification of the count
 * property.
 */
#include "gamewindow/outfits/TBossSkinModel.h"

#include "shared/TZarnoEnumsQmlType.h"
#include "shared/text/ColorCodes.h"

namespace zarno::gamewindow {

TBossSkinModel::TBossSkinModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &TBossSkinModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TBossSkinModel::rowCountChanged);
}

TBossSkinModel::~TBossSkinModel() = default;

QHash<int, QByteArray> TBossSkinModel::roleNames() const
{
    // Delegates bind to these strings, so renaming one here breaks the QML that uses it.
    return {
        { OutfitIDRole, "outfitID" },
        { OutfitNameRole, "outfitName" },
        { OutfitTypeRole, "outfitType" },
        { FirstAddOnRole, "firstAddOn" },
        { SecondAddOnRole, "secondAddOn" },
        { HeadColorRole, "headColor" },
        { TorsoColorRole, "torsoColor" },
        { LegsColorRole, "legsColor" },
        { DetailColorRole, "detailColor" },
        { IsObjectOutfitRole, "isObjectOutfit" },
        { RaceRole, "race" },
    };
}

QVariant TBossSkinModel::itemData(const zarno::game::TBossSkinData& Item, int Role) const
{
    switch (Role) {
    case OutfitIDRole:
        return Item.Outfit.LookType;
    case OutfitNameRole:
        return Item.Name;
    case OutfitTypeRole:
        // A number, as QML compares it with ZarnoEnums' values.
        return static_cast<int>(zarno::qmlcomponents::TZarnoEnumsQmlType::EOutfitType::OutfitTypeOwned);
    case FirstAddOnRole:
        // Addons is a bit set: 1 means the first add-on, 2 the second, so 3 shows both and 2 only
        // the second.
        return (Item.Outfit.Addons & 1U) != 0;
    case SecondAddOnRole:
        return (Item.Outfit.Addons & 2U) != 0;
    case HeadColorRole:
        return zarno::shared::createColorFromEightBitHSV(Item.Outfit.Head);
    case TorsoColorRole:
        return zarno::shared::createColorFromEightBitHSV(Item.Outfit.Torso);
    case LegsColorRole:
        return zarno::shared::createColorFromEightBitHSV(Item.Outfit.Legs);
    case DetailColorRole:
        return zarno::shared::createColorFromEightBitHSV(Item.Outfit.Detail);
    case IsObjectOutfitRole:
        return Item.IsObject;
    case RaceRole:
        return static_cast<int>(Item.Race);
    default:
        // Roles outside the enum, Qt's display role among them, give an invalid variant.
        return {};
    }
}

} // namespace zarno::gamewindow
