#pragma once

#include "highscores/THighscoresStorage.h"

#include <QString>

#include <vector>

namespace zarno::highscores {

// A world type as the highscores dialog offers it.
struct TWorldTypeInfo
{
    EWorldType worldType;
    QString name;
};

// The five world types in the order the dialog lists them, with their texts.
std::vector<TWorldTypeInfo> highscoresWorldTypeOptions();

} // namespace zarno::highscores
