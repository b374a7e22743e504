#pragma once

class QLoggingCategory;

// Logging categories of the sound system. They are silent unless Qt's logging rules enable them.
namespace zarno::sound {

const QLoggingCategory& logCategorySound();
const QLoggingCategory& logCategorySoundFades();
const QLoggingCategory& logCategorySoundMusic();
const QLoggingCategory& logCategorySoundAmbience();
const QLoggingCategory& logCategorySoundAmbienceObjectSounds();
const QLoggingCategory& logCategorySoundTokens();

} // namespace zarno::sound
