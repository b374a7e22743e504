/*
 * Defines one getter per sound category through a macro that is undefined again at the end. Each
 * getter holds its category in a function-local static, so it is built on the first call and can
 * be used even while other static objects are still being initialised. Later calls return the same
 * object.
 */
#include "shared/SoundLogCategories.h"

#include <QLoggingCategory>

namespace zarno::sound {

// Only fatal messages are on by default; QT_LOGGING_RULES can switch the others on.
#define ZARNO_SOUND_CATEGORY(Getter, Name)                                                                             \
    const QLoggingCategory& Getter()                                                                                   \
    {                                                                                                                  \
        static const QLoggingCategory Category(Name, QtFatalMsg);                                                      \
        return Category;                                                                                               \
    }

// Names must be string literals or live as long: QLoggingCategory keeps the pointer, not a copy.
ZARNO_SOUND_CATEGORY(logCategorySound, "sound")
ZARNO_SOUND_CATEGORY(logCategorySoundFades, "sound.fades")
ZARNO_SOUND_CATEGORY(logCategorySoundMusic, "sound.music")
ZARNO_SOUND_CATEGORY(logCategorySoundAmbience, "sound.ambience")
ZARNO_SOUND_CATEGORY(logCategorySoundAmbienceObjectSounds, "sound.ambience.objectsounds")
ZARNO_SOUND_CATEGORY(logCategorySoundTokens, "sound.tokens")

#undef ZARNO_SOUND_CATEGORY

} // namespace zarno::sound
