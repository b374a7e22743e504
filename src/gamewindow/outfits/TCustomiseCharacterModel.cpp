/*
 * Serves a list of TCustomiseCharacterOutfitData to QML: roleNames() gives the names that
 * delegates use, and itemData() picks the field behind a role. TCustomizeCharacterSortProxyModel
 * reads the same roles to sort and filter, so a change to a value's type here reaches its
 * comparisons too.
 */
#include "gamewindow/outfits/TCustomiseCharacterModel.h"

namespace zarno::gamewindow {

TCustomiseCharacterModel::TCustomiseCharacterModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
    // The count property notifies through rowCountChanged, so both signals are passed on to make
    // bindings read it again.
    connect(this, &QAbstractItemModel::rowsInserted, this, &TCustomiseCharacterModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TCustomiseCharacterModel::rowCountChanged);
}

TCustomiseCharacterModel::~TCustomiseCharacterModel() = default;

QHash<int, QByteArray> TCustomiseCharacterModel::roleNames() const
{
    // The base class's names are not merged in, so delegates see these names and none of Qt's
    // built-in ones such as "display".
    return {
        { OutfitIDRole, "outfitID" },
        { OutfitNameRole, "outfitName" },
        { OutfitSourceRole, "outfitSource" },
        { OutfitTypeRole, "outfitType" },
        { FirstAddOnRole, "firstAddOn" },
        { SecondAddOnRole, "secondAddOn" },
        { CanBeColorizedRole, "canBeColorized" },
        { OfferIDRole, "offerID" },
        { OutfitGenderRole, "outfitGender" },
        { OtherGenderOutfitIDRole, "otherGenderOutfitID" },
    };
}

QVariant TCustomiseCharacterModel::itemData(const TCustomiseCharacterOutfitData& Item, int Role) const
{
    switch (Role) {
    case OutfitIDRole:
        return Item.OutfitID;
    case OutfitNameRole:
        return Item.Name;
    // The enumerations travel as plain numbers: QML compares them with ZarnoEnums' values, which are numbers, and
    // a variant of the enumeration type itself equals none of them.
    case OutfitSourceRole:
        return static_cast<int>(Item.Source);
    case OutfitTypeRole:
        return static_cast<int>(Item.Type);
    case FirstAddOnRole:
        // AddOns 2 gives false here and true for the second add-on; 3 gives true for both.
        return (Item.AddOns & 1U) != 0;
    case SecondAddOnRole:
        return (Item.AddOns & 2U) != 0;
    case CanBeColorizedRole:
        return Item.CanBeColorized;
    case OfferIDRole:
        return Item.OfferID;
    case OutfitGenderRole:
        return static_cast<int>(Item.Gender);
    case OtherGenderOutfitIDRole:
        return Item.OtherGenderOutfitID;
    default:
        // Roles start at 257, just above Qt::UserRole, so built-in roles such as Qt::DisplayRole
        // end here with an invalid variant.
        return {};
    }
}

} // namespace zarno::gamewindow
