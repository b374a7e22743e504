/*
 * Creates an empty page whose row model lives inside it.
 */
#include "highscores/THighscoresData.h"

namespace zarno::highscores {

THighscoresData::THighscoresData(QObject* pParent)
    : QObject(pParent)
{
}

THighscoresData::~THighscoresData() = default;

} // namespace zarno::highscores
