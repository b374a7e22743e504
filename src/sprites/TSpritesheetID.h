#pragma once

#include <QString>

namespace zarno::sprites {

// A sprite sheet is known by its file name.
using TSpritesheetID = QString;

} // namespace zarno::sprites
