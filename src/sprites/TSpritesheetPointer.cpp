/*
 * Makes the sheet types known to Qt's meta-type system so that queued signals can copy them.
 */
#include "sprites/TSpritesheetPointer.h"

namespace zarno::sprites {

void registerSpritesheetMetaTypes()
{
    // Each type gets a short and a qualified name, because string-based lookups use the spelling
    // in the signature. Registering a name again for the same type does no harm.
    qRegisterMetaType<TSpritesheetID>("TSpritesheetID");
    qRegisterMetaType<TSpritesheetID>("zarno::sprites::TSpritesheetID");
    qRegisterMetaType<TSpritesheetPointer>("TSpritesheetPointer");
    qRegisterMetaType<TSpritesheetPointer>("zarno::sprites::TSpritesheetPointer");
    qRegisterMetaType<TCompressedSpritesheetPointer>("TCompressedSpritesheetPointer");
    qRegisterMetaType<TCompressedSpritesheetPointer>("zarno::sprites::TCompressedSpritesheetPointer");
}

} // namespace zarno::sprites
