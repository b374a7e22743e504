#pragma once

#include <QString>
#include <QtGlobal>

namespace zarno::highscores {

// One row of a highscore page.
struct THighscoreEntry
{
    quint32 rank = 0;
    QString character;
    QString loyaltyTitle;
    // The localised vocation name.
    QString vocation;
    QString world;
    quint16 level = 0;
    bool isOwnCharacter = false;
    // Skill level, points or score, as the page's value type says.
    qint64 value = 0;
};

} // namespace zarno::highscores
