#pragma once

#include "sprites/TSpritesheetID.h"

#include <QImage>
#include <QMetaType>

#include <memory>

namespace shared {
class TReadOnlyMemoryBlob;
}

namespace zarno::sprites {

// A decompressed sheet, shared by the cache and the sprites cut from it.
using TSpritesheetPointer = std::shared_ptr<QImage>;
// A sheet file as delivered: its data is read and unpacked only when asked for.
using TCompressedSpritesheetPointer = std::shared_ptr<::shared::TReadOnlyMemoryBlob>;

// Registers TSpritesheetID, TSpritesheetPointer and TCompressedSpritesheetPointer for queued signals.
void registerSpritesheetMetaTypes();

} // namespace zarno::sprites

Q_DECLARE_METATYPE(zarno::sprites::TSpritesheetPointer)
Q_DECLARE_METATYPE(zarno::sprites::TCompressedSpritesheetPointer)
