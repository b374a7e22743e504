#pragma once

#include <QLoggingCategory>

// Logging categories of the sound system's detail lines. Each is on only for fatal messages, so they are silent
// unless Qt's logging rules switch them on (QT_LOGGING_RULES "sound.music.debug=true", "sound*.debug=true").
namespace zarno::sound {

const QLoggingCategory& logCategorySound();
const QLoggingCategory& logCategorySoundFades();
const QLoggingCategory& logCategorySoundMusic();
const QLoggingCategory& logCategorySoundAmbience();
const QLoggingCategory& logCategorySoundAmbienceObjectSounds();
const QLoggingCategory& logCategorySoundTokens();

} // namespace zarno::sound
