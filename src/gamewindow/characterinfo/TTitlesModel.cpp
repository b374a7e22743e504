/*
 * Turns one title record into the values of its roles, most of them plain fields; whether a title
 * can be chosen is derived from two flags on each request.
 */
#include "gamewindow/characterinfo/TTitlesModel.h"

namespace zarno::gamewindow {

TTitlesModel::TTitlesModel() = default;

TTitlesModel::~TTitlesModel() = default;

QHash<int, QByteArray> TTitlesModel::roleNames() const
{
    return {
        { TitleIdRole, "titleId" },
        { NameRole, "name" },
        { DescriptionRole, "description" },
        { IsPermanentRole, "isPermanent" },
        { IsUnlockedRole, "isUnlocked" },
        { CanBeChosenRole, "canBeChosen" },
    };
}

QVariant TTitlesModel::itemData(const zarno::cyclopedia::TCharacterTitle& Item, int Role) const
{
    switch (Role) {
    case TitleIdRole:
        return int(Item.id);
    case NameRole:
        return Item.name;
    case DescriptionRole:
        return Item.description;
    case IsPermanentRole:
        return Item.isPermanent;
    case IsUnlockedRole:
        return Item.isUnlocked;
    case CanBeChosenRole:
        // A temporary title passes even while locked, a permanent one only when unlocked:
        // permanent and locked gives false, temporary and locked gives true.
        return !Item.isPermanent || Item.isUnlocked;
    default:
        return QVariant();
    }
}

} // namespace zarno::gamewindow
