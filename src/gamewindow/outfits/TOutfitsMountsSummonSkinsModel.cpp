/*
 * Answers the list roles for rows that can be an outfit, a mount or a summon skin. itemData
 * settles the kind and add-on roles from the variant itself and passes the other roles to
 * outfitsModelCommonData, which reads the fields the three types share.
 */
#include "gamewindow/outfits/TOutfitsMountsSummonSkinsModel.h"

namespace zarno::gamewindow {

namespace {

// Codes other than 1 and 2, negative ones included, become Standard.
TOutfitsMountsSummonSkinsModel::EOutfitMountSummonSkinSource outfitsModelSourceOf(int Code)
{
    switch (Code) {
    case 1:
        return TOutfitsMountsSummonSkinsModel::Quest;
    case 2:
        return TOutfitsMountsSummonSkinsModel::Store;
    default:
        return TOutfitsMountsSummonSkinsModel::Standard;
    }
}

// The roles every kind of entry answers alike.
template <typename TEntry> QVariant outfitsModelCommonData(const TEntry& Entry, int Role)
{
    switch (Role) {
    case TOutfitsMountsSummonSkinsModel::OutfitIDRole:
        return int(Entry.id);
    case TOutfitsMountsSummonSkinsModel::NameRole:
        return Entry.name;
    case TOutfitsMountsSummonSkinsModel::SourceRole:
        // Stored as a plain int, which the filter proxy reads back with toInt.
        return int(outfitsModelSourceOf(Entry.source));
    case TOutfitsMountsSummonSkinsModel::OfferIDRole:
        return uint(Entry.storeOfferId);
    default:
        return QVariant();
    }
}

} // namespace

TOutfitsMountsSummonSkinsModel::TOutfitsMountsSummonSkinsModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
}

TOutfitsMountsSummonSkinsModel::~TOutfitsMountsSummonSkinsModel() = default;

QHash<int, QByteArray> TOutfitsMountsSummonSkinsModel::roleNames() const
{
    return {
        { OutfitIDRole, "outfitID" },
        { NameRole, "name" },
        { SourceRole, "source" },
        { OfferIDRole, "offerID" },
        { HasFirstAddonRole, "hasFirstAddon" },
        { HasSecondAddonRole, "hasSecondAddon" },
        { IsOutfitRole, "isOutfit" },
        { IsMountRole, "isMount" },
        { IsSummonSkinRole, "isSummonSkin" },
    };
}

QVariant TOutfitsMountsSummonSkinsModel::itemData(const TOutfitMountSummonSkinEntry& Item, int Role) const
{
    // Null for a mount or summon skin, which makes both add-on roles false for them.
    const auto* pOutfit = std::get_if<zarno::cyclopedia::TCharacterInfoPlayerOutfitData>(&Item);
    switch (Role) {
    case HasFirstAddonRole:
        // Bit 0 is the first add-on and bit 1 the second: addons 2 gives false here and true for
        // HasSecondAddonRole.
        return pOutfit && (pOutfit->addons & 1) != 0;
    case HasSecondAddonRole:
        return pOutfit && (pOutfit->addons & 2) != 0;
    case IsOutfitRole:
        // The index follows the order of types in TOutfitMountSummonSkinEntry; reordering the
        // variant would mix up the kinds.
        return Item.index() == 0;
    case IsMountRole:
        return Item.index() == 1;
    case IsSummonSkinRole:
        return Item.index() == 2;
    default:
        // The lambda is compiled for each type of the variant, so a new type needs id, name,
        // source and storeOfferId as well.
        return std::visit([Role](const auto& Entry) { return outfitsModelCommonData(Entry, Role); }, Item);
    }
}

} // namespace zarno::gamewindow
