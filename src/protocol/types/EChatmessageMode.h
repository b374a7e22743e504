#pragma once

#include "protocol/types/ESpeechVolume.h"

#include <QtGlobal>

class QColor;

namespace zarno::chat {

// What kind of chat line or on-map text a message is, numbered as the server numbers its message modes.
// 41 and 45 to 47 are not modes.
enum class EChatmessageMode : quint8 {
    NONE = 0,
    SAY = 1,
    WHISPER = 2,
    YELL = 3,
    PRIVATE_FROM = 4,
    PRIVATE_TO = 5,
    CHANNEL_MANAGEMENT = 6,
    CHANNEL = 7,
    CHANNEL_HIGHLIGHT = 8,
    SPELL = 9,
    NPC_FROM_START_BLOCK = 10,
    NPC_FROM = 11,
    NPC_TO = 12,
    GAMEMASTER_BROADCAST = 13,
    GAMEMASTER_CHANNEL = 14,
    GAMEMASTER_PRIVATE_FROM = 15,
    GAMEMASTER_PRIVATE_TO = 16,
    LOGIN = 17,
    ADMIN = 18,
    GAME = 19,
    GAME_HIGHLIGHT = 20,
    FAILURE = 21,
    LOOK = 22,
    DAMAGE_DEALED = 23,
    DAMAGE_RECEIVED = 24,
    HEAL = 25,
    EXP = 26,
    DAMAGE_OTHERS = 27,
    HEAL_OTHERS = 28,
    EXP_OTHERS = 29,
    STATUS = 30,
    LOOT = 31,
    TRADE_NPC = 32,
    GUILD = 33,
    PARTY_MANAGEMENT = 34,
    PARTY = 35,
    BARK_LOW = 36,
    BARK_LOUD = 37,
    REPORT = 38,
    HOTKEY_USE = 39,
    TUTORIAL_HINT = 40,
    MARKET = 42,
    MANA = 43,
    ACHIEVEMENT = 44,
    GAME_SERVERLOG = 48,
    BOOSTED_CREATURE = 49,
    OFFLINE_TRAINING_PROGRESS = 50,
    STORE = 51,
    POTION = 52,
    BARK_LOGGED = 53,
    MESSAGE_TO_CONFIRMED = 54,
};

// The protocol's mode as the client's; the same number for every mode. Throws std::runtime_error
// "EChatmessageMode %1 couldn't be converted" for a number that is no mode.
EChatmessageMode toChatmessageMode(quint32 ProtocolMode);
// The client's mode as the protocol's; throws as above for a value that is no mode.
quint32 fromChatmessageMode(EChatmessageMode Mode);
// The colour of the mode's lines in the chat console; throws std::runtime_error for a mode that never shows there.
QColor chatMessageModeColor(EChatmessageMode Mode);
// The colour of the mode's texts over the world view; throws std::runtime_error for a mode that never shows there.
QColor textOverlayColorOfMode(EChatmessageMode Mode);
// How loudly a spoken mode speaks; throws std::runtime_error for a mode that is not spoken.
ESpeechVolume speechVolumeOfMode(EChatmessageMode Mode);

} // namespace zarno::chat
