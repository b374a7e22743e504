#pragma once

#include "highscores/THighscoreEntry.h"
#include "shared/models/TSimpleVectorAbstractListModel.h"

#include <QByteArray>
#include <QHash>

namespace zarno::highscores {

// The rows of one highscore page for the dialog's table; replaced as a whole.
class THighscoresEntriesModel : public ::shared::TSimpleVectorAbstractListModel<THighscoreEntry>
{
    Q_OBJECT

public:
    enum ERole {
        RankRole = Qt::UserRole + 1,
        CharacterRole,
        VocationRole,
        ScoreRole,
        WorldRole,
        LevelRole,
        LoyaltyTitleRole,
        IsOwnCharacterRole,
    };

    explicit THighscoresEntriesModel(QObject* pParent = nullptr);
    ~THighscoresEntriesModel() override;

    QHash<int, QByteArray> roleNames() const override;
    QVariant itemData(const THighscoreEntry& Item, int Role) const override;
};

} // namespace zarno::highscores
