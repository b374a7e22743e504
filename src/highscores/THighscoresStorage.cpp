/*
 * Creates the storage without a parent, holding the header's default values.
 */
#include "highscores/THighscoresStorage.h"

namespace zarno::highscores {

THighscoresStorage::THighscoresStorage() = default;

THighscoresStorage::~THighscoresStorage() = default;

} // namespace zarno::highscores
