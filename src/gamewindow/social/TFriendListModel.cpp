/*
 * Exposes friend entries to a view, one role per value. Nearly all roles read the friend's main
 * character; the group alone comes from the entry itself. Row insertions and removals are passed
 * on as a change of the count property.
 */
#include "gamewindow/social/TFriendListModel.h"

#include "appearances/OutfitColors.h"

namespace zarno::gamewindow {

TFriendListModel::TFriendListModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
    // Qt sends these after the rows have changed, so a binding that reads count in response gets
    // the new number.
    connect(this, &QAbstractItemModel::rowsInserted, this, &TFriendListModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TFriendListModel::rowCountChanged);
}

TFriendListModel::~TFriendListModel() = default;

QHash<int, QByteArray> TFriendListModel::roleNames() const
{
    // Only the names listed here exist for a delegate, since the base class's names aren't merged
    // in.
    return { { AccountIDRole, "accountID" }, { MaincharNameRole, "maincharName" }, { TitleRole, "title" },
        { FriendGroupRole, "friendGroup" }, { WorldRole, "world" }, { VocationRole, "vocation" },
        { LevelRole, "level" }, { OutfitIDRole, "outfitID" }, { OutfitHeadColorRole, "outfitHeadColor" },
        { OutfitTorsoColorRole, "outfitTorsoColor" }, { OutfitLegsColorRole, "outfitLegsColor" },
        { OutfitDetailColorRole, "outfitDetailColor" }, { OutfitFirstAddOnRole, "outfitFirstAddOn" },
        { OutfitSecondAddOnRole, "outfitSecondAddOn" } };
}

QVariant TFriendListModel::itemData(const zarno::friends::TFriendList::TFriendEntry& Item, int Role) const
{
    // A reference, so reading one role doesn't copy the whole character.
    const auto& Character = Item.mainCharacter;
    switch (Role) {
    case AccountIDRole:
        return static_cast<uint>(Character.accountID);
    case MaincharNameRole:
        return Character.characterName;
    case TitleRole:
        return Character.characterTitle;
    case FriendGroupRole:
        // Passed as a number because TFriendListSortProxyModel compares it with 1, 2 and 3 in its
        // group filter.
        return static_cast<int>(Item.friendGroup);
    case WorldRole:
        return Character.world;
    case VocationRole:
        return Character.vocation;
    case LevelRole:
        return static_cast<int>(Character.level);
    case OutfitIDRole:
        return static_cast<int>(Character.outfitID);
    case OutfitHeadColorRole:
        // Colours are converted by the shared outfit helper, while the outfit ID goes out as a
        // plain number.
        return zarno::cyclopedia::outfitColorToVariant(Character.headColor);
    case OutfitTorsoColorRole:
        return zarno::cyclopedia::outfitColorToVariant(Character.torsoColor);
    case OutfitLegsColorRole:
        return zarno::cyclopedia::outfitColorToVariant(Character.legsColor);
    case OutfitDetailColorRole:
        return zarno::cyclopedia::outfitColorToVariant(Character.detailColor);
    case OutfitFirstAddOnRole:
        return Character.addon1;
    case OutfitSecondAddOnRole:
        return Character.addon2;
    // Roles outside the enum, such as Qt's display role, give an invalid variant.
    default:
        return QVariant();
    }
}

} // namespace zarno::gamewindow
