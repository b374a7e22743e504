/*
 * Holds the section and key texts as shared constants and attaches no value, type, default or
 * range to them. A reader addresses a setting with one section constant and one key constant;
 * which key belongs to which section is not expressed here, so the caller has to know it. Because
 * the constants are inline, several source files can include the header without duplicate
 * definitions. A misspelled constant name stops the build, where a misspelled literal in a reader
 * would go unnoticed.
 */
#pragma once

#include <QString>

// Section and key names of conf/config.ini, spelled as the file spells them. One place for every reader,
// so that a key cannot be read under two spellings.
namespace zarno::config::configini {

// The section texts are all upper case, while the key texts below start with a lower-case letter.
// QStringLiteral lays out the text data at compile time, so the characters are not copied to the
// heap at start-up.
inline const QString SectionUrls = QStringLiteral("URLS");
inline const QString SectionGraphics = QStringLiteral("GRAPHICS");
inline const QString SectionFpsHistory = QStringLiteral("FPSHISTORY");
inline const QString SectionNetwork = QStringLiteral("NETWORK");
inline const QString SectionDebug = QStringLiteral("DEBUG");
inline const QString SectionMovement = QStringLiteral("MOVEMENT");
inline const QString SectionChat = QStringLiteral("CHAT");
inline const QString SectionSound = QStringLiteral("SOUND");

// A key constant is the file's spelling with its first letter raised and Key put in front: faqUrl
// becomes KeyFaqUrl. Keeping to that rule lets a key seen in the file be found here by search.
inline const QString KeyFpsHistoryRecipient = QStringLiteral("fpsHistoryRecipient");
inline const QString KeyLoginWebService = QStringLiteral("loginWebService");
inline const QString KeyClientWebService = QStringLiteral("clientWebService");
inline const QString KeyAccountCreationClientServices = QStringLiteral("accountCreationClientServices");
// This key and the next both begin with the whole text of the key before them,
// accountCreationClientServices, and differ from each other in a single digit. They have to be
// matched in full; a comparison by prefix would confuse the three.
inline const QString KeyAccountCreationClientServicesRecaptchaV2Content
    = QStringLiteral("accountCreationClientServicesRecaptchaV2Content");
inline const QString KeyAccountCreationClientServicesRecaptchaV3Content
    = QStringLiteral("accountCreationClientServicesRecaptchaV3Content");
inline const QString KeyZarnoStoreGetCoinsUrl = QStringLiteral("zarnoStoreGetCoinsUrl");
inline const QString KeyZarnoPageUrl = QStringLiteral("zarnoPageUrl");
inline const QString KeyGetPremiumUrl = QStringLiteral("getPremiumUrl");
inline const QString KeyCreateAccountUrl = QStringLiteral("createAccountUrl");
inline const QString KeyLostAccountUrl = QStringLiteral("lostAccountUrl");
inline const QString KeyAccessAccountUrl = QStringLiteral("accessAccountUrl");
inline const QString KeyManualUrl = QStringLiteral("manualUrl");
inline const QString KeyFaqUrl = QStringLiteral("faqUrl");
inline const QString KeyPremiumFeaturesUrl = QStringLiteral("premiumFeaturesUrl");
inline const QString KeyLimesurveyUrl = QStringLiteral("limesurveyUrl");
inline const QString KeyHintsUrl = QStringLiteral("hintsUrl");
inline const QString KeyCrashReportUrl = QStringLiteral("crashReportUrl");
inline const QString KeyHalvornUrl = QStringLiteral("halvornUrl");
inline const QString KeyTutorialProgressWebService = QStringLiteral("tutorialProgressWebService");
inline const QString KeyWheelOfDestinyPlannerUrl = QStringLiteral("wheelOfDestinyPlannerUrl");
inline const QString KeyTwitchZarnoUrl = QStringLiteral("twitchZarnoUrl");
inline const QString KeyYouTubeZarnoUrl = QStringLiteral("youTubeZarnoUrl");
inline const QString KeySpritesheetCacheSize = QStringLiteral("spritesheetCacheSize");
inline const QString KeyQsgAtlasWidth = QStringLiteral("qsgAtlasWidth");
inline const QString KeyQsgAtlasHeight = QStringLiteral("qsgAtlasHeight");
inline const QString KeyMaximumNumberOfEffects = QStringLiteral("maximumNumberOfEffects");
inline const QString KeyMillisecondsForAmbientLightChange = QStringLiteral("millisecondsForAmbientLightChange");
inline const QString KeyMissileFlyDelayMsec = QStringLiteral("missileFlyDelayMsec");
inline const QString KeyNumericalEffectDisplayDurationMsec = QStringLiteral("numericalEffectDisplayDurationMsec");
inline const QString KeyNumericalEffectMergeDurationMsec = QStringLiteral("numericalEffectMergeDurationMsec");
inline const QString KeyTemporaryMarkDisplayDurationMsec = QStringLiteral("temporaryMarkDisplayDurationMsec");
inline const QString KeyRenderLoopType = QStringLiteral("renderLoopType");
// The unit suffix differs between this key and the next, Msec here and Sec there, so a number
// cannot be moved from one to the other unchanged.
inline const QString KeySampleRateMsec = QStringLiteral("sampleRateMsec");
inline const QString KeyUploadRateSec = QStringLiteral("uploadRateSec");
inline const QString KeyMaxConcurrentDownloads = QStringLiteral("maxConcurrentDownloads");
// The largest replayed recording and the largest packet in it.
inline const QString KeyMaxSessiondumpMegabytes = QStringLiteral("maxSessiondumpMegabytes");
// The suffix names a smaller unit than that of the key above, so the two numbers cannot be
// compared directly.
inline const QString KeyMaxSessiondumpPacketKilobytes = QStringLiteral("maxSessiondumpPacketKilobytes");
// How long the tutorial waits for its hints document before it plays without hints.
inline const QString KeyTutorialHintsTimeoutMilliseconds = QStringLiteral("tutorialHintsTimeoutMilliseconds");
// Lets a test installation talk to its own game server.
inline const QString KeyGameServerRsaModulus = QStringLiteral("gameServerRsaModulus");
inline const QString KeyShowSpeechBubbleBoundingRect = QStringLiteral("showSpeechBubbleBoundingRect");
inline const QString KeySimulatedGameserverLag = QStringLiteral("simulatedGameserverLag");
inline const QString KeySimulatedGameclientLag = QStringLiteral("simulatedGameclientLag");
inline const QString KeyMaxMillisecondsToFinishCurrentMovementBeforeSendNext
    = QStringLiteral("maxMillisecondsToFinishCurrentMovementBeforeSendNext");
inline const QString KeyMinPercentageOfCurrentMovementBeforeSendNext
    = QStringLiteral("minPercentageOfCurrentMovementBeforeSendNext");
inline const QString KeyMaxChatBacklogLength = QStringLiteral("maxChatBacklogLength");
inline const QString KeyMaxChatInputHistoryLength = QStringLiteral("maxChatInputHistoryLength");

} // namespace zarno::config::configini
