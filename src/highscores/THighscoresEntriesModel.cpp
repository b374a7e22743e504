/*
 * Maps the fields of a highscore row to named roles, so that a view can read them by name.
 * roleNames() publishes the names and itemData() answers for the same roles, so a new role needs
 * an entry in both.
 */
#include "highscores/THighscoresEntriesModel.h"

#include <QLocale>

namespace zarno::highscores {

THighscoresEntriesModel::THighscoresEntriesModel(QObject* pParent)
    : TSimpleVectorAbstractListModel<THighscoreEntry>(pParent)
{
}

THighscoresEntriesModel::~THighscoresEntriesModel() = default;

QHash<int, QByteArray> THighscoresEntriesModel::roleNames() const
{
    // Starts from the base class's names, so the roles it defines stay available beside these.
    QHash<int, QByteArray> Names = TSimpleVectorAbstractListModel<THighscoreEntry>::roleNames();
    Names.insert(RankRole, "rank");
    Names.insert(CharacterRole, "character");
    Names.insert(VocationRole, "vocation");
    Names.insert(ScoreRole, "score");
    Names.insert(WorldRole, "world");
    Names.insert(LevelRole, "level");
    Names.insert(LoyaltyTitleRole, "loyaltyTitle");
    Names.insert(IsOwnCharacterRole, "isOwnCharacter");
    return Names;
}

QVariant THighscoresEntriesModel::itemData(const THighscoreEntry& Item, int Role) const
{
    switch (Role) {
    case RankRole:
        return Item.rank;
    case CharacterRole:
        return Item.character;
    case VocationRole:
        return Item.vocation;
    case ScoreRole: {
        // Grouped the English way whatever the user's locale: 1234567 reads 1,234,567.
        static const QLocale English(QLocale::English);
        // The view gets finished text, not a number, so it cannot compare or sort by this role
        // numerically.
        return English.toString(Item.value);
    }
    case WorldRole:
        return Item.world;
    case LevelRole:
        return static_cast<int>(Item.level);
    case LoyaltyTitleRole:
        return Item.loyaltyTitle;
    case IsOwnCharacterRole:
        return Item.isOwnCharacter;
    default:
        return {};
    }
}

} // namespace zarno::highscores
