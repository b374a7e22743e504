/*
 * Turns the character entries of one account into rows for a view. The constructor loads them,
 * roleNames publishes the role names, and itemData converts a single field of an entry into a
 * variant on demand.
 */
#include "gamewindow/social/TAccountCharactersModel.h"

#include "appearances/OutfitColors.h"

namespace zarno::gamewindow {

TAccountCharactersModel::TAccountCharactersModel(
    const std::vector<zarno::friends::TAccountCharacterListEntry>& Characters, QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
    setItems(Characters);
}

TAccountCharactersModel::~TAccountCharactersModel() = default;

QHash<int, QByteArray> TAccountCharactersModel::roleNames() const
{
    // The base class's names are kept and these are added; a role needs an entry here as well as a
    // case in itemData, or a delegate can't read it by name.
    auto Names = TSimpleVectorAbstractListModel::roleNames();
    Names.insert({ { CharacterIDRole, "characterID" }, { CharacterNameRole, "characterName" },
        { IsMainCharacterRole, "isMainCharacter" }, { CharacterTitleRole, "characterTitle" }, { WorldRole, "world" },
        { VocationRole, "vocation" }, { LevelRole, "level" }, { OutfitIDRole, "outfitID" },
        { HeadColorRole, "headColor" }, { TorsoColorRole, "torsoColor" }, { LegsColorRole, "legsColor" },
        { DetailColorRole, "detailColor" }, { Addon1Role, "addon1" }, { Addon2Role, "addon2" },
        { IsOnlineRole, "isOnline" } });
    return Names;
}

QVariant TAccountCharactersModel::itemData(const zarno::friends::TAccountCharacterListEntry& Item, int Role) const
{
    switch (Role) {
    case CharacterIDRole:
        // Unsigned, so a large ID such as 3000000000 stays positive; as an int it would turn
        // negative.
        return static_cast<uint>(Item.characterID);
    case CharacterNameRole:
        return Item.characterName;
    case IsMainCharacterRole:
        return Item.isMainCharacter;
    case CharacterTitleRole:
        return Item.characterTitle;
    case WorldRole:
        return Item.world;
    case VocationRole:
        return Item.vocation;
    case LevelRole:
        return static_cast<int>(Item.level);
    case OutfitIDRole:
        return static_cast<int>(Item.outfitID);
    case HeadColorRole:
        // The four outfit colours go through the same helper, so a delegate receives them in one
        // common form.
        return zarno::cyclopedia::outfitColorToVariant(Item.headColor);
    case TorsoColorRole:
        return zarno::cyclopedia::outfitColorToVariant(Item.torsoColor);
    case LegsColorRole:
        return zarno::cyclopedia::outfitColorToVariant(Item.legsColor);
    case DetailColorRole:
        return zarno::cyclopedia::outfitColorToVariant(Item.detailColor);
    case Addon1Role:
        return Item.addon1;
    case Addon2Role:
        return Item.addon2;
    case IsOnlineRole:
        return Item.isOnline;
    // An unknown role yields an invalid variant, which views take as no data.
    default:
        return QVariant();
    }
}

} // namespace zarno::gamewindow
