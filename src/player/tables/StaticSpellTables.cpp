/*
 * Expands two arrays of constant rows into lookup maps, one for spells by spell id and one for
 * runes by object type id, and adds a small map of passive abilities. The rows hold plain numbers
 * and character pointers. On the first call of a table function, vocation letters become a set,
 * spell words also become a text id, and a damage type of 0 becomes an absent value. The maps are
 * constant local statics, so the returned references stay valid until the program shuts down. The
 * search functions at the end go through the table functions, so no set-up call is needed.
 */
#include "player/tables/StaticSpellTables.h"

#include <QByteArray>

#include <iterator>
#include <utility>
#include <vector>

namespace zarno::game {

namespace {

// Damage types of the tables; 0 stands for no typed damage.
constexpr qint32 NO_DAMAGE = 0;
// These numbers are also positions in the name list of damageTypeName(): 1 is "damagetype_fire"
// and 7 is "damagetype_healing". Position 0 is physical damage there, so the two lists have to be
// kept in step.
constexpr qint32 FIRE = 1;
constexpr qint32 EARTH = 2;
constexpr qint32 ENERGY = 3;
constexpr qint32 ICE = 4;
constexpr qint32 HOLY = 5;
constexpr qint32 DEATH = 6;
// Independent of the healing group. Row 29 is in group 2 but has NO_DAMAGE, while rows 4 and 5
// have HEALING in group 3.
constexpr qint32 HEALING = 7;

// Short names for the constants of TSpellInfo, so the type column holds the same values that users
// of that class compare with.
constexpr qint32 INSTANT = TSpellInfo::INSTANT;
constexpr qint32 RUNE = TSpellInfo::RUNE;

// Vocations are written as letters: K Knight, P Paladin, S Sorcerer, D Druid.
constexpr const char* ALL = "KPSD";
constexpr const char* NONE = "";

constexpr const char* NO_HINT = "";
// The quotation marks are part of the text. Rows 9 and 38 use this hint.
constexpr const char* CREATURE_NAME = "\"Creature Name\"";
// Used by rows 20, 84 and 242, again with the quotation marks inside the text.
constexpr const char* PLAYER_NAME = "\"Player Name\"";
// Two fixed choices parted by a bar, without quotation marks; row 81 uses it.
constexpr const char* UP_OR_DOWN = "up|down";

// One spell in plain types that need no construction at start-up. Rows are filled by position, so
// the field order has to match the columns below. Exchanging two neighbouring fields of the same
// type, such as cooldown and groupCooldown, still compiles and silently swaps their values.
struct TSpellRow
{
    // Becomes the key of the finished map, so each row needs its own number. Ids run up to 271,
    // which is more than a quint8 can hold, and the numbering has gaps, for instance at 34 and 35.
    ESpell id;
    // Serves twice: as the spell's words and, through spellNameId(), as the source of its text id.
    // A change here therefore also changes which translated name is looked up.
    const char* words;
    // For a row of type RUNE this is the group blocked by making the rune, and it is 3 in each of
    // them. The group blocked by using the rune stands in TRuneRow: spell 7 has 3 here and 1
    // there.
    quint8 group;
    // 0 means there is no second group, and secondaryGroupCooldown is then 0 as well. Row 24 has
    // group 7 with 40000 ms; row 1 has 0 for both.
    quint8 secondaryGroup;
    // Each row of type RUNE has a counterpart in RUNE_ROWS. If a new one is added here alone,
    // findRuneObjectTypeForSpell() returns false for it.
    qint32 type;
    // Goes up to 300, so a quint8 would be too narrow. Rows 260 and 271 hold 0.
    quint16 level;
    bool premium;
    // Letters out of "KPSD", decoded by vocationSet(). Their order does not matter to the result:
    // "SD" and "DS" both give the numbers 3 and 4.
    const char* vocations;
    // For a row of type RUNE this is the mana for making the rune: spell 7 takes 120, while its
    // rune 3174 has 0 in its own row.
    qint32 mana;
    quint8 soul;
    // In each row at least as long as groupCooldown, so the spell itself is not ready before its
    // group. The longest is 1800000 ms, or 30 minutes, in rows 194 to 197.
    qint64 cooldown;
    qint64 groupCooldown;
    // Row 23 has 6000 both for itself and for group 9. Row 260 has 10000 for itself and 6000 for
    // group 9, so after 6 s the group is free again while 260 has 4 s left to wait.
    qint64 secondaryGroupCooldown;
    // One of the damage constants above. A 0 does not reach TSpellInfo as a number, because
    // damageType() replaces it with an absent value.
    qint32 damage;
    // Reaches 500000 in row 242, which does not fit into 16 bits.
    quint32 gold;
    // Not derived from the id: spell 1 has 5 and spell 23 has 41. A new row needs its own value
    // here.
    quint16 icon;
    // Handed on as text; the code here does not interpret the bar or the quotation marks.
    const char* parameterHints;
};

// Cooldowns in milliseconds. Groups: 1 attack, 2 healing, 3 support, 7 focus, 8 ultimate strikes, 9 great beams,
// 10 bursts of nature. Healing spells block their group for 1 s, support spells for 2 s, attack spells for 2 s
// except the nine strongest area attacks (4 s). A secondary group is blocked as long as the spell itself, except
// for 260, which frees its beam group after 6 s.
// clang-format off
const TSpellRow SPELL_ROWS[] = {
    // id, words, group, secondary group, type, level, premium, vocations, mana, soul, cooldown, group cooldown,
    // secondary group cooldown, damage, gold, icon, parameter hints
    { 1,   "exura",                 2, 0,  INSTANT, 8,   false, "PSD", 20,   0, 1000,    1000, 0,     HEALING,   0,      5,   NO_HINT       },
    { 2,   "exura gran",            2, 0,  INSTANT, 11,  false, "PSD", 40,   0, 1000,    1000, 0,     HEALING,   170,    6,   NO_HINT       },
    { 3,   "exura vita",            2, 0,  INSTANT, 30,  false, "SD",  160,  0, 1000,    1000, 0,     HEALING,   2200,   7,   NO_HINT       },
    { 4,   "adura gran",            3, 0,  RUNE,    15,  false, "D",   120,  2, 2000,    2000, 0,     HEALING,   600,    73,  NO_HINT       },
    { 5,   "adura vita",            3, 0,  RUNE,    24,  false, "SD",  400,  3, 2000,    2000, 0,     HEALING,   1500,   74,  NO_HINT       },
    { 6,   "utani hur",             3, 0,  INSTANT, 14,  true,  ALL,   60,   0, 2000,    2000, 0,     NO_DAMAGE, 600,    100, NO_HINT       },
    { 7,   "adori min vis",         3, 0,  RUNE,    15,  false, "SD",  120,  1, 2000,    2000, 0,     ENERGY,    500,    75,  NO_HINT       },
    { 8,   "adori vis",             3, 0,  RUNE,    25,  false, "S",   220,  2, 2000,    2000, 0,     ENERGY,    800,    76,  NO_HINT       },
    { 9,   "utevo res",             3, 0,  INSTANT, 25,  false, "SD",  0,    0, 2000,    2000, 0,     NO_DAMAGE, 2000,   117, CREATURE_NAME },
    { 10,  "utevo lux",             3, 0,  INSTANT, 8,   false, ALL,   20,   0, 2000,    2000, 0,     NO_DAMAGE, 0,      101, NO_HINT       },
    { 11,  "utevo gran lux",        3, 0,  INSTANT, 13,  false, ALL,   60,   0, 2000,    2000, 0,     NO_DAMAGE, 500,    102, NO_HINT       },
    { 12,  "adeta sio",             3, 0,  RUNE,    16,  false, "PSD", 200,  3, 2000,    2000, 0,     NO_DAMAGE, 400,    77,  NO_HINT       },
    { 13,  "exevo vis hur",         1, 0,  INSTANT, 38,  false, "S",   170,  0, 8000,    2000, 0,     ENERGY,    2500,   42,  NO_HINT       },
    { 14,  "adevo ina",             3, 0,  RUNE,    27,  false, "PSD", 600,  2, 2000,    2000, 0,     NO_DAMAGE, 600,    78,  NO_HINT       },
    { 15,  "adori flam",            3, 0,  RUNE,    27,  false, "S",   460,  3, 2000,    2000, 0,     FIRE,      1600,   79,  NO_HINT       },
    { 16,  "adori mas flam",        3, 0,  RUNE,    30,  false, "S",   530,  3, 2000,    2000, 0,     FIRE,      1200,   80,  NO_HINT       },
    { 17,  "adevo mas flam",        3, 0,  RUNE,    27,  false, "SD",  780,  4, 2000,    2000, 0,     FIRE,      1000,   81,  NO_HINT       },
    { 18,  "adevo mas hur",         3, 0,  RUNE,    31,  false, "S",   570,  3, 2000,    2000, 0,     NO_DAMAGE, 1200,   82,  NO_HINT       },
    { 19,  "exevo flam hur",        1, 0,  INSTANT, 18,  false, "SD",  25,   0, 4000,    2000, 0,     FIRE,      850,    43,  NO_HINT       },
    { 20,  "exiva",                 3, 0,  INSTANT, 8,   false, ALL,   20,   0, 2000,    2000, 0,     NO_DAMAGE, 80,     113, PLAYER_NAME   },
    { 21,  "adori gran mort",       3, 0,  RUNE,    45,  true,  "S",   985,  5, 2000,    2000, 0,     DEATH,     3000,   83,  NO_HINT       },
    { 22,  "exevo vis lux",         1, 0,  INSTANT, 23,  false, "S",   40,   0, 4000,    2000, 0,     ENERGY,    1000,   44,  NO_HINT       },
    { 23,  "exevo gran vis lux",    1, 9,  INSTANT, 29,  false, "S",   110,  0, 6000,    2000, 6000,  ENERGY,    1800,   41,  NO_HINT       },
    { 24,  "exevo gran mas flam",   1, 7,  INSTANT, 60,  true,  "S",   1100, 0, 40000,   4000, 40000, FIRE,      8000,   48,  NO_HINT       },
    { 25,  "adevo grav flam",       3, 0,  RUNE,    15,  false, "SD",  240,  1, 2000,    2000, 0,     FIRE,      500,    84,  NO_HINT       },
    { 26,  "adevo grav pox",        3, 0,  RUNE,    14,  false, "SD",  200,  1, 2000,    2000, 0,     EARTH,     300,    68,  NO_HINT       },
    { 27,  "adevo grav vis",        3, 0,  RUNE,    18,  false, "SD",  320,  1, 2000,    2000, 0,     ENERGY,    850,    85,  NO_HINT       },
    { 28,  "adevo mas grav flam",   3, 0,  RUNE,    33,  false, "SD",  780,  4, 2000,    2000, 0,     FIRE,      1850,   86,  NO_HINT       },
    { 29,  "exana pox",             2, 0,  INSTANT, 10,  false, ALL,   30,   0, 6000,    1000, 0,     NO_DAMAGE, 150,    114, NO_HINT       },
    { 30,  "adito grav",            3, 0,  RUNE,    17,  false, "SD",  120,  1, 2000,    2000, 0,     NO_DAMAGE, 800,    87,  NO_HINT       },
    { 31,  "adana pox",             3, 0,  RUNE,    15,  false, "SD",  200,  1, 2000,    2000, 0,     NO_DAMAGE, 360,    88,  NO_HINT       },
    { 32,  "adevo mas grav pox",    3, 0,  RUNE,    29,  false, "D",   640,  3, 2000,    2000, 0,     EARTH,     1900,   89,  NO_HINT       },
    { 33,  "adevo mas grav vis",    3, 0,  RUNE,    41,  false, "S",   1000, 4, 2000,    2000, 0,     ENERGY,    2500,   90,  NO_HINT       },
    { 36,  "exura gran san",        2, 0,  INSTANT, 60,  true,  "P",   210,  0, 1000,    1000, 0,     HEALING,   9000,   8,   NO_HINT       },
    { 38,  "utevo res ina",         3, 0,  INSTANT, 23,  false, "SD",  100,  0, 2000,    2000, 0,     NO_DAMAGE, 1000,   99,  CREATURE_NAME },
    { 39,  "utani gran hur",        3, 0,  INSTANT, 20,  true,  "SD",  100,  0, 2000,    2000, 0,     NO_DAMAGE, 1300,   103, NO_HINT       },
    { 42,  "exevo pan",             3, 0,  INSTANT, 14,  false, ALL,   120,  1, 2000,    2000, 0,     NO_DAMAGE, 150,    104, NO_HINT       },
    { 43,  "exevo gran frigo hur",  1, 0,  INSTANT, 40,  true,  "D",   170,  0, 8000,    2000, 0,     ICE,       2500,   45,  NO_HINT       },
    { 44,  "utamo vita",            3, 0,  INSTANT, 14,  false, "SD",  50,   0, 2000,    2000, 0,     NO_DAMAGE, 500,    105, NO_HINT       },
    { 45,  "utana vid",             3, 0,  INSTANT, 35,  true,  "SD",  440,  0, 2000,    2000, 0,     NO_DAMAGE, 4000,   107, NO_HINT       },
    { 49,  "exevo con flam",        3, 0,  INSTANT, 25,  false, "P",   290,  3, 2000,    2000, 0,     NO_DAMAGE, 800,    108, NO_HINT       },
    { 50,  "adevo res flam",        3, 0,  RUNE,    27,  true,  "S",   600,  3, 2000,    2000, 0,     FIRE,      800,    91,  NO_HINT       },
    { 51,  "exevo con",             3, 0,  INSTANT, 13,  false, "P",   100,  1, 2000,    2000, 0,     NO_DAMAGE, 350,    109, NO_HINT       },
    { 54,  "adana ani",             3, 0,  RUNE,    54,  true,  "D",   1400, 3, 2000,    2000, 0,     NO_DAMAGE, 1800,   92,  NO_HINT       },
    { 55,  "adevo mas vis",         3, 0,  RUNE,    37,  false, "S",   880,  4, 2000,    2000, 0,     ENERGY,    2000,   93,  NO_HINT       },
    { 56,  "exevo gran mas tera",   1, 7,  INSTANT, 55,  true,  "D",   700,  0, 40000,   4000, 40000, EARTH,     6000,   50,  NO_HINT       },
    { 57,  "exori gran con",        1, 0,  INSTANT, 90,  true,  "P",   55,   0, 8000,    2000, 0,     NO_DAMAGE, 10000,  20,  NO_HINT       },
    { 59,  "exori min",             1, 0,  INSTANT, 70,  true,  "K",   200,  0, 6000,    2000, 0,     NO_DAMAGE, 6000,   21,  NO_HINT       },
    { 61,  "exori ico",             1, 0,  INSTANT, 16,  false, "K",   30,   0, 6000,    2000, 0,     NO_DAMAGE, 1000,   22,  NO_HINT       },
    { 62,  "exori gran ico",        1, 0,  INSTANT, 90,  true,  "K",   340,  0, 30000,   4000, 0,     NO_DAMAGE, 11000,  23,  NO_HINT       },
    { 75,  "utevo vis lux",         3, 0,  INSTANT, 26,  true,  "SD",  140,  0, 2000,    2000, 0,     NO_DAMAGE, 1600,   110, NO_HINT       },
    { 76,  "exani tera",            3, 0,  INSTANT, 9,   false, ALL,   20,   0, 2000,    2000, 0,     NO_DAMAGE, 200,    111, NO_HINT       },
    { 77,  "adori tera",            3, 0,  RUNE,    24,  false, "D",   280,  3, 2000,    2000, 0,     EARTH,     700,    94,  NO_HINT       },
    { 78,  "adito tera",            3, 0,  RUNE,    21,  false, "D",   200,  3, 2000,    2000, 0,     NO_DAMAGE, 700,    95,  NO_HINT       },
    { 80,  "exori",                 1, 0,  INSTANT, 35,  false, "K",   115,  0, 4000,    2000, 0,     NO_DAMAGE, 2500,   24,  NO_HINT       },
    { 81,  "exani hur",             3, 0,  INSTANT, 12,  false, ALL,   50,   0, 2000,    2000, 0,     NO_DAMAGE, 50,     112, UP_OR_DOWN    },
    { 82,  "exura gran mas res",    2, 0,  INSTANT, 36,  true,  "D",   150,  0, 2000,    1000, 0,     HEALING,   5000,   9,   NO_HINT       },
    { 83,  "adana mort",            3, 0,  RUNE,    27,  true,  "SD",  600,  5, 2000,    2000, 0,     NO_DAMAGE, 1200,   96,  NO_HINT       },
    { 84,  "exura sio",             2, 0,  INSTANT, 18,  false, "D",   120,  0, 1000,    1000, 0,     HEALING,   1000,   10,  PLAYER_NAME   },
    { 86,  "adevo grav tera",       3, 0,  RUNE,    32,  true,  "D",   1000, 5, 2000,    2000, 0,     NO_DAMAGE, 2000,   97,  NO_HINT       },
    { 87,  "exori mort",            1, 0,  INSTANT, 16,  false, "SD",  20,   0, 2000,    2000, 0,     DEATH,     2500,   25,  NO_HINT       },
    { 88,  "exori vis",             1, 0,  INSTANT, 15,  false, "S",   20,   0, 2000,    2000, 0,     ENERGY,    2500,   26,  NO_HINT       },
    { 89,  "exori flam",            1, 0,  INSTANT, 14,  false, "S",   20,   0, 2000,    2000, 0,     FIRE,      2500,   27,  NO_HINT       },
    { 90,  "exana ina",             3, 0,  INSTANT, 26,  false, "PSD", 200,  0, 2000,    2000, 0,     NO_DAMAGE, 1600,   115, NO_HINT       },
    { 91,  "adevo mas pox",         3, 0,  RUNE,    25,  false, "D",   520,  3, 2000,    2000, 0,     EARTH,     700,    98,  NO_HINT       },
    { 92,  "exevo gran mort",       1, 0,  INSTANT, 75,  true,  "S",   220,  0, 8000,    2000, 0,     DEATH,     7500,   28,  NO_HINT       },
    { 93,  "exeta res",             3, 0,  INSTANT, 20,  true,  "K",   40,   0, 2000,    2000, 0,     NO_DAMAGE, 1500,   116, NO_HINT       },
    { 94,  "adevo grav vita",       3, 0,  RUNE,    27,  true,  "D",   600,  2, 2000,    2000, 0,     NO_DAMAGE, 1600,   118, NO_HINT       },
    { 105, "exori gran",            1, 0,  INSTANT, 90,  true,  "K",   340,  0, 6000,    2000, 0,     NO_DAMAGE, 8000,   29,  NO_HINT       },
    { 106, "exori mas",             1, 0,  INSTANT, 33,  true,  "K",   160,  0, 8000,    2000, 0,     NO_DAMAGE, 4000,   30,  NO_HINT       },
    { 107, "exori hur",             1, 0,  INSTANT, 28,  false, "K",   40,   0, 6000,    2000, 0,     NO_DAMAGE, 1500,   31,  NO_HINT       },
    { 110, "exeta con",             3, 0,  INSTANT, 40,  true,  "P",   280,  0, 2000,    2000, 0,     NO_DAMAGE, 4000,   119, NO_HINT       },
    { 111, "exori con",             1, 0,  INSTANT, 23,  false, "P",   25,   0, 2000,    2000, 0,     NO_DAMAGE, 800,    32,  NO_HINT       },
    { 112, "exori frigo",           1, 0,  INSTANT, 15,  false, "D",   20,   0, 2000,    2000, 0,     ICE,       2500,   33,  NO_HINT       },
    { 113, "exori tera",            1, 0,  INSTANT, 13,  false, "D",   20,   0, 2000,    2000, 0,     EARTH,     2500,   34,  NO_HINT       },
    { 114, "adori frigo",           3, 0,  RUNE,    28,  false, "D",   460,  3, 2000,    2000, 0,     ICE,       800,    120, NO_HINT       },
    { 115, "adori mas frigo",       3, 0,  RUNE,    30,  false, "D",   530,  3, 2000,    2000, 0,     ICE,       1200,   121, NO_HINT       },
    { 116, "adori mas tera",        3, 0,  RUNE,    28,  false, "D",   430,  3, 2000,    2000, 0,     EARTH,     1200,   122, NO_HINT       },
    { 117, "adori mas vis",         3, 0,  RUNE,    28,  false, "S",   430,  3, 2000,    2000, 0,     ENERGY,    1200,   123, NO_HINT       },
    { 118, "exevo gran mas frigo",  1, 7,  INSTANT, 60,  true,  "D",   1050, 0, 40000,   4000, 40000, ICE,       8000,   49,  NO_HINT       },
    { 119, "exevo gran mas vis",    1, 7,  INSTANT, 55,  true,  "S",   700,  0, 40000,   4000, 40000, ENERGY,    6000,   51,  NO_HINT       },
    { 120, "exevo tera hur",        1, 0,  INSTANT, 38,  true,  "D",   210,  0, 8000,    2000, 0,     EARTH,     2500,   46,  NO_HINT       },
    { 121, "exevo frigo hur",       1, 0,  INSTANT, 18,  false, "D",   25,   0, 4000,    2000, 0,     ICE,       850,    47,  NO_HINT       },
    { 122, "exori san",             1, 0,  INSTANT, 40,  true,  "P",   20,   0, 2000,    2000, 0,     HOLY,      1800,   38,  NO_HINT       },
    { 123, "exura ico",             2, 0,  INSTANT, 8,   false, "K",   40,   0, 1000,    1000, 0,     HEALING,   0,      11,  NO_HINT       },
    { 124, "exevo mas san",         1, 0,  INSTANT, 50,  true,  "P",   160,  0, 4000,    2000, 0,     HOLY,      6000,   35,  NO_HINT       },
    { 125, "exura san",             2, 0,  INSTANT, 35,  true,  "P",   160,  0, 1000,    1000, 0,     HEALING,   6000,   12,  NO_HINT       },
    { 126, "utito mas sio",         3, 0,  INSTANT, 32,  true,  "K",   250,  0, 2000,    2000, 0,     NO_DAMAGE, 4000,   124, NO_HINT       },
    { 127, "utamo mas sio",         3, 0,  INSTANT, 32,  true,  "P",   250,  0, 2000,    2000, 0,     NO_DAMAGE, 4000,   125, NO_HINT       },
    { 128, "utura mas sio",         2, 0,  INSTANT, 32,  true,  "D",   250,  0, 2000,    1000, 0,     HEALING,   4000,   13,  NO_HINT       },
    { 129, "utori mas sio",         3, 0,  INSTANT, 32,  true,  "S",   250,  0, 2000,    2000, 0,     NO_DAMAGE, 4000,   126, NO_HINT       },
    { 130, "adori san",             3, 0,  RUNE,    27,  true,  "P",   300,  3, 2000,    2000, 0,     HOLY,      800,    128, NO_HINT       },
    { 131, "utani tempo hur",       3, 0,  INSTANT, 25,  true,  "K",   100,  0, 2000,    2000, 0,     NO_DAMAGE, 2500,   129, NO_HINT       },
    { 132, "utamo tempo",           3, 0,  INSTANT, 55,  true,  "K",   200,  0, 2000,    2000, 0,     NO_DAMAGE, 6000,   130, NO_HINT       },
    { 133, "utito tempo",           3, 0,  INSTANT, 60,  true,  "K",   290,  0, 2000,    2000, 0,     NO_DAMAGE, 10000,  131, NO_HINT       },
    { 134, "utamo tempo san",       3, 0,  INSTANT, 55,  true,  "P",   400,  0, 2000,    2000, 0,     NO_DAMAGE, 6000,   132, NO_HINT       },
    { 135, "utito tempo san",       3, 0,  INSTANT, 60,  true,  "P",   450,  0, 2000,    2000, 0,     NO_DAMAGE, 10000,  133, NO_HINT       },
    { 138, "utori flam",            1, 0,  INSTANT, 26,  true,  "S",   30,   0, 30000,   2000, 0,     FIRE,      1500,   36,  NO_HINT       },
    { 139, "utori mort",            1, 0,  INSTANT, 75,  true,  "S",   30,   0, 40000,   2000, 0,     DEATH,     20000,  37,  NO_HINT       },
    { 140, "utori vis",             1, 0,  INSTANT, 34,  true,  "S",   30,   0, 30000,   2000, 0,     ENERGY,    2500,   39,  NO_HINT       },
    { 141, "utori kor",             1, 0,  INSTANT, 45,  true,  "SD",  30,   0, 50000,   2000, 0,     DEATH,     4000,   40,  NO_HINT       },
    { 142, "utori pox",             1, 0,  INSTANT, 50,  true,  "D",   30,   0, 30000,   2000, 0,     EARTH,     2500,   52,  NO_HINT       },
    { 143, "utori san",             1, 0,  INSTANT, 70,  true,  "P",   30,   0, 40000,   2000, 0,     HOLY,      10000,  53,  NO_HINT       },
    { 144, "exana kor",             2, 0,  INSTANT, 45,  true,  "K",   40,   0, 6000,    1000, 0,     NO_DAMAGE, 2500,   14,  NO_HINT       },
    { 145, "exana flam",            2, 0,  INSTANT, 30,  true,  "D",   30,   0, 6000,    1000, 0,     NO_DAMAGE, 2000,   15,  NO_HINT       },
    { 146, "exana vis",             2, 0,  INSTANT, 22,  true,  "D",   30,   0, 6000,    1000, 0,     NO_DAMAGE, 2000,   16,  NO_HINT       },
    { 147, "exana mort",            2, 0,  INSTANT, 80,  true,  "P",   40,   0, 6000,    1000, 0,     NO_DAMAGE, 7500,   17,  NO_HINT       },
    { 148, "exori moe ico",         1, 0,  INSTANT, 16,  true,  "K",   20,   0, 2000,    2000, 0,     NO_DAMAGE, 1800,   54,  NO_HINT       },
    { 149, "exori amp vis",         1, 0,  INSTANT, 55,  true,  "S",   60,   0, 30000,   2000, 0,     ENERGY,    8000,   55,  NO_HINT       },
    { 150, "exori gran flam",       1, 0,  INSTANT, 70,  true,  "S",   60,   0, 30000,   2000, 0,     FIRE,      8000,   56,  NO_HINT       },
    { 151, "exori gran vis",        1, 0,  INSTANT, 80,  true,  "S",   60,   0, 30000,   2000, 0,     ENERGY,    10000,  57,  NO_HINT       },
    { 152, "exori gran frigo",      1, 0,  INSTANT, 80,  true,  "D",   60,   0, 30000,   2000, 0,     ICE,       10000,  58,  NO_HINT       },
    { 153, "exori gran tera",       1, 0,  INSTANT, 70,  true,  "D",   60,   0, 30000,   2000, 0,     EARTH,     8000,   59,  NO_HINT       },
    { 154, "exori max flam",        1, 8,  INSTANT, 90,  true,  "S",   100,  0, 40000,   4000, 40000, FIRE,      15000,  60,  NO_HINT       },
    { 155, "exori max vis",         1, 8,  INSTANT, 90,  true,  "S",   100,  0, 40000,   4000, 40000, ENERGY,    15000,  61,  NO_HINT       },
    { 156, "exori max frigo",       1, 8,  INSTANT, 90,  true,  "D",   100,  0, 40000,   4000, 40000, ICE,       15000,  62,  NO_HINT       },
    { 157, "exori max tera",        1, 8,  INSTANT, 90,  true,  "D",   100,  0, 40000,   4000, 40000, EARTH,     15000,  63,  NO_HINT       },
    { 158, "exura gran ico",        2, 0,  INSTANT, 80,  true,  "K",   200,  0, 600000,  1000, 0,     HEALING,   20000,  18,  NO_HINT       },
    { 159, "utura",                 2, 0,  INSTANT, 50,  true,  "KP",  75,   0, 60000,   1000, 0,     HEALING,   5000,   19,  NO_HINT       },
    { 160, "utura gran",            2, 0,  INSTANT, 100, true,  "KP",  165,  0, 60000,   1000, 0,     HEALING,   20000,  134, NO_HINT       },
    { 166, "exura dis",             2, 0,  INSTANT, 1,   false, NONE,  5,    0, 1000,    1000, 0,     HEALING,   0,      127, NO_HINT       },
    { 167, "exevo dis flam hur",    1, 0,  INSTANT, 1,   false, NONE,  5,    0, 4000,    2000, 0,     FIRE,      0,      64,  NO_HINT       },
    { 168, "adori dis min vis",     3, 0,  RUNE,    1,   false, NONE,  5,    0, 2000,    2000, 0,     ENERGY,    0,      135, NO_HINT       },
    { 169, "exori min flam",        1, 0,  INSTANT, 8,   false, "PSD", 6,    0, 2000,    2000, 0,     FIRE,      0,      65,  NO_HINT       },
    { 172, "exori infir tera",      1, 0,  INSTANT, 1,   false, "D",   6,    0, 6000,    2000, 0,     EARTH,     0,      66,  NO_HINT       },
    { 173, "exevo infir frigo hur", 1, 0,  INSTANT, 1,   false, "D",   8,    0, 4000,    2000, 0,     ICE,       0,      67,  NO_HINT       },
    { 174, "exura infir",           2, 0,  INSTANT, 1,   false, "PSD", 6,    0, 1000,    1000, 0,     HEALING,   0,      136, NO_HINT       },
    { 175, "exura infir ico",       2, 0,  INSTANT, 1,   false, "K",   10,   0, 1000,    1000, 0,     HEALING,   0,      137, NO_HINT       },
    { 176, "exevo infir con",       1, 0,  INSTANT, 1,   false, "P",   10,   0, 2000,    2000, 0,     NO_DAMAGE, 0,      69,  NO_HINT       },
    { 177, "exori infir vis",       1, 0,  INSTANT, 1,   false, "S",   6,    0, 6000,    2000, 0,     ENERGY,    0,      70,  NO_HINT       },
    { 178, "exevo infir flam hur",  1, 0,  INSTANT, 1,   false, "S",   8,    0, 4000,    2000, 0,     FIRE,      0,      71,  NO_HINT       },
    { 194, "utevo gran res eq",     3, 0,  INSTANT, 200, true,  "K",   1000, 0, 1800000, 2000, 0,     NO_DAMAGE, 250000, 138, NO_HINT       },
    { 195, "utevo gran res sac",    3, 0,  INSTANT, 200, true,  "P",   2000, 0, 1800000, 2000, 0,     NO_DAMAGE, 250000, 139, NO_HINT       },
    { 196, "utevo gran res ven",    3, 0,  INSTANT, 200, true,  "S",   3000, 0, 1800000, 2000, 0,     NO_DAMAGE, 250000, 140, NO_HINT       },
    { 197, "utevo gran res dru",    3, 0,  INSTANT, 200, true,  "D",   3000, 0, 1800000, 2000, 0,     NO_DAMAGE, 250000, 141, NO_HINT       },
    { 237, "exeta amp res",         3, 0,  INSTANT, 150, true,  "K",   80,   0, 6000,    2000, 0,     NO_DAMAGE, 25000,  142, NO_HINT       },
    { 238, "exana amp res",         3, 0,  INSTANT, 130, true,  "P",   60,   0, 6000,    2000, 0,     NO_DAMAGE, 15000,  143, NO_HINT       },
    { 239, "exura med ico",         2, 0,  INSTANT, 300, true,  "K",   90,   0, 1000,    1000, 0,     HEALING,   90000,  144, NO_HINT       },
    { 240, "exevo gran flam hur",   1, 0,  INSTANT, 42,  true,  "S",   120,  0, 4000,    2000, 0,     FIRE,      3000,   72,  NO_HINT       },
    { 241, "exura max vita",        2, 0,  INSTANT, 300, true,  "SD",  260,  0, 1000,    1000, 0,     HEALING,   110000, 145, NO_HINT       },
    { 242, "exura gran sio",        2, 0,  INSTANT, 275, true,  "D",   400,  0, 60000,   1000, 0,     HEALING,   500000, 106, PLAYER_NAME   },
    { 243, "exori moe",             1, 0,  INSTANT, 275, true,  "P",   300,  0, 20000,   2000, 0,     NO_DAMAGE, 180000, 146, NO_HINT       },
    { 244, "exori kor",             1, 0,  INSTANT, 45,  true,  "SD",  30,   0, 40000,   2000, 0,     DEATH,     4000,   147, NO_HINT       },
    { 245, "exana vita",            2, 0,  INSTANT, 150, true,  "SD",  200,  0, 6000,    1000, 0,     NO_DAMAGE, 30000,  148, NO_HINT       },
    { 248, "exiva moe res",         3, 0,  INSTANT, 200, true,  ALL,   800,  0, 2000,    2000, 0,     NO_DAMAGE, 20000,  149, NO_HINT       },
    { 258, "exevo tempo mas san",   1, 0,  INSTANT, 150, true,  "P",   210,  0, 8000,    2000, 0,     HOLY,      100000, 150, NO_HINT       },
    { 260, "exevo max mort",        1, 9,  INSTANT, 0,   true,  "S",   140,  0, 10000,   2000, 6000,  DEATH,     0,      157, NO_HINT       },
    { 261, "exori amp kor",         1, 0,  INSTANT, 200, true,  "K",   100,  0, 20000,   2000, 0,     NO_DAMAGE, 150000, 151, NO_HINT       },
    { 262, "exevo ulus tera",       1, 10, INSTANT, 250, true,  "D",   280,  0, 20000,   2000, 20000, EARTH,     200000, 152, NO_HINT       },
    { 263, "exevo ulus frigo",      1, 10, INSTANT, 250, true,  "D",   280,  0, 20000,   2000, 20000, ICE,       200000, 153, NO_HINT       },
    { 264, "uteta res eq",          3, 0,  INSTANT, 250, true,  "K",   400,  0, 60000,   2000, 0,     NO_DAMAGE, 400000, 154, NO_HINT       },
    { 265, "uteta res sac",         3, 0,  INSTANT, 250, true,  "P",   400,  0, 60000,   2000, 0,     NO_DAMAGE, 400000, 155, NO_HINT       },
    { 266, "uteta res ven",         3, 0,  INSTANT, 250, true,  "S",   400,  0, 60000,   2000, 0,     NO_DAMAGE, 400000, 156, NO_HINT       },
    { 267, "uteta res dru",         3, 0,  INSTANT, 250, true,  "D",   400,  0, 60000,   2000, 0,     NO_DAMAGE, 400000, 158, NO_HINT       },
    { 268, "utevo grav san",        3, 0,  INSTANT, 200, true,  "P",   400,  0, 180000,  2000, 0,     NO_DAMAGE, 180000, 159, NO_HINT       },
    { 270, "exori con infir",       1, 0,  INSTANT, 1,   false, "P",   6,    0, 6000,    2000, 0,     NO_DAMAGE, 0,      161, NO_HINT       },
    { 271, "exori min infir",       1, 0,  INSTANT, 0,   false, "K",   6,    0, 6000,    2000, 0,     NO_DAMAGE, 0,      160, NO_HINT       },
};

// Describes using a finished rune, where the TSpellRow of the same spell describes making it.
// Spell 8 is limited to S, takes 220 mana and is in group 3; its rune 3198 is open to all four
// vocations, takes 0 mana and is in group 1. Rows are filled by position here too, so field order
// and column order belong together.
struct TRuneRow
{
    // Becomes the key of the rune map and must differ from row to row. The largest, 21352, still
    // fits into 16 bits.
    quint16 objectTypeId;
    // Leads back to the spell row, but nothing checks that one exists. For 179 and 180 there is
    // none, so findStaticSpellInfo() comes back empty for them.
    ESpell spell;
    quint8 group;
    // Equal to the level in the spell row wherever there is one, for instance 45 in both places
    // for spell 21. The number is written twice, so a change to one array does not reach the
    // other.
    quint16 level;
    // A separate requirement next to the level. The type allows fractions, though the rows hold
    // whole numbers from 0 to 18.
    double magicLevel;
    // Who may use the rune, in the same letters as in TSpellRow. Spell 15 is made by S alone, yet
    // its rune 3189 has ALL.
    const char* vocations;
    // 0 in each row except 3165, where using the rune takes 1400, the same amount as making it.
    qint32 mana;
    qint64 cooldown;
    qint64 groupCooldown;
    // Equal to the damage type of the spell row wherever there is one; like the level, it is
    // written in both arrays.
    qint32 damage;
};

// Written in the order of the spells that make them. Using a healing rune blocks the healing group for 1 s, any
// other rune its group for 2 s; only the druids' 3165 has a longer own cooldown.
const TRuneRow RUNE_ROWS[] = {
    // object type, spell, group, level, magic level, vocations, mana, cooldown, group cooldown, damage
    { 3152,  4,   2, 15, 1,  ALL,   0,    1000, 1000, HEALING   }, // adura gran
    { 3160,  5,   2, 24, 4,  ALL,   0,    1000, 1000, HEALING   }, // adura vita
    { 3174,  7,   1, 15, 0,  ALL,   0,    2000, 2000, ENERGY    }, // adori min vis
    { 3198,  8,   1, 25, 3,  ALL,   0,    2000, 2000, ENERGY    }, // adori vis
    { 3177,  12,  3, 16, 5,  ALL,   0,    2000, 2000, NO_DAMAGE }, // adeta sio
    { 3178,  14,  3, 27, 4,  ALL,   0,    2000, 2000, NO_DAMAGE }, // adevo ina
    { 3189,  15,  1, 27, 4,  ALL,   0,    2000, 2000, FIRE      }, // adori flam
    { 3191,  16,  1, 30, 4,  ALL,   0,    2000, 2000, FIRE      }, // adori mas flam
    { 3192,  17,  1, 27, 5,  ALL,   0,    2000, 2000, FIRE      }, // adevo mas flam
    { 3200,  18,  1, 31, 6,  ALL,   0,    2000, 2000, NO_DAMAGE }, // adevo mas hur
    { 3155,  21,  1, 45, 15, ALL,   0,    2000, 2000, DEATH     }, // adori gran mort
    { 3188,  25,  1, 15, 1,  ALL,   0,    2000, 2000, FIRE      }, // adevo grav flam
    { 3172,  26,  1, 14, 0,  ALL,   0,    2000, 2000, EARTH     }, // adevo grav pox
    { 3164,  27,  1, 18, 3,  ALL,   0,    2000, 2000, ENERGY    }, // adevo grav vis
    { 3190,  28,  1, 33, 6,  ALL,   0,    2000, 2000, FIRE      }, // adevo mas grav flam
    { 3148,  30,  3, 17, 3,  ALL,   0,    2000, 2000, NO_DAMAGE }, // adito grav
    { 3153,  31,  2, 15, 0,  ALL,   0,    1000, 1000, NO_DAMAGE }, // adana pox
    { 3176,  32,  1, 29, 5,  ALL,   0,    2000, 2000, EARTH     }, // adevo mas grav pox
    { 3166,  33,  1, 41, 9,  ALL,   0,    2000, 2000, ENERGY    }, // adevo mas grav vis
    { 3195,  50,  1, 27, 7,  ALL,   0,    2000, 2000, FIRE      }, // adevo res flam
    { 3165,  54,  1, 54, 18, "D",   1400, 6000, 2000, NO_DAMAGE }, // adana ani
    { 3149,  55,  1, 37, 10, ALL,   0,    2000, 2000, ENERGY    }, // adevo mas vis
    { 3179,  77,  1, 24, 3,  ALL,   0,    2000, 2000, EARTH     }, // adori tera
    { 3197,  78,  3, 21, 4,  ALL,   0,    2000, 2000, NO_DAMAGE }, // adito tera
    { 3203,  83,  3, 27, 4,  ALL,   0,    2000, 2000, NO_DAMAGE }, // adana mort
    { 3180,  86,  1, 32, 9,  ALL,   0,    2000, 2000, NO_DAMAGE }, // adevo grav tera
    { 3173,  91,  1, 25, 4,  ALL,   0,    2000, 2000, EARTH     }, // adevo mas pox
    { 3156,  94,  1, 27, 8,  "D",   0,    2000, 2000, NO_DAMAGE }, // adevo grav vita
    { 3158,  114, 1, 28, 4,  ALL,   0,    2000, 2000, ICE       }, // adori frigo
    { 3161,  115, 1, 30, 4,  ALL,   0,    2000, 2000, ICE       }, // adori mas frigo
    { 3175,  116, 1, 28, 4,  ALL,   0,    2000, 2000, EARTH     }, // adori mas tera
    { 3202,  117, 1, 28, 4,  ALL,   0,    2000, 2000, ENERGY    }, // adori mas vis
    { 3182,  130, 1, 27, 4,  "P",   0,    2000, 2000, HOLY      }, // adori san
    { 17512, 168, 1, 1,  0,  ALL,   0,    2000, 2000, ENERGY    }, // adori dis min vis
    { 21352, 179, 1, 1,  0,  "PSD", 0,    2000, 2000, ENERGY    }, // (no spell row)
    { 21351, 180, 1, 1,  0,  "PSD", 0,    2000, 2000, EARTH     }, // (no spell row)
};
// clang-format on

const TVocationSet& allVocations()
{
    // The numbers are the positions of the letters in "KPSD" plus one: K is 1, P is 2, S is 3 and
    // D is 4. vocationSet() works out the same numbers for shorter lists, so a new vocation has to
    // be added in both places.
    static const TVocationSet Vocations { 1, 2, 3, 4 };
    return Vocations;
}

// Returns one shared empty set, which vocationSet() copies when it is given no letters.
const TVocationSet& noVocations()
{
    static const TVocationSet Vocations;
    return Vocations;
}

// Turns a row's letters into vocation numbers from 1 to 4. The two early returns are shortcuts for
// lists with a ready-made set; the loop would arrive at the same members.
TVocationSet vocationSet(const char* Letters)
{
    const QByteArray Text(Letters);
    // QByteArray compares the characters, not the pointers. The order counts for this test only:
    // "DSPK" would miss the shortcut and get the same four numbers from the loop.
    if (Text == ALL) {
        return allVocations();
    }
    if (Text.isEmpty()) {
        return noVocations();
    }
    TVocationSet Vocations;
    for (const char Letter : Text) {
        // The position in "KPSD" plus one is the vocation number: for "PSD" the positions 1, 2 and
        // 3 give 2, 3 and 4. A letter that is not found has position -1 and would add 0, so the
        // rows have to keep to these four capitals.
        Vocations.insert(static_cast<quint8>(QByteArray("KPSD").indexOf(Letter) + 1));
    }
    return Vocations;
}

// Separates "no type" from a type number: NO_DAMAGE gives an empty optional, ICE gives one that
// holds 4. Both table builders use it, so spells and runes report untyped damage in the same way.
std::optional<qint32> damageType(qint32 Damage)
{
    // The second branch names the optional type because std::nullopt and a bare qint32 have no
    // common type for the conditional operator.
    return Damage == NO_DAMAGE ? std::nullopt : std::optional<qint32>(Damage);
}

// "exura gran" is named by the text "spell_name_exura_gran".
QString spellNameId(const QByteArray& Words)
{
    QByteArray Id = QByteArrayLiteral("spell_name_") + Words;
    // Replaces each space, not just the first: "exevo gran mas flam" becomes
    // "spell_name_exevo_gran_mas_flam". The result has to match an id in the translations
    // character by character.
    Id.replace(' ', '_');
    return QString::fromLatin1(Id);
}

// Builds the map that staticSpellInfoTable() keeps. Entries are gathered in a vector and handed to
// the map in one go, so the order of SPELL_ROWS has no influence on the result.
std::map<ESpell, TSpellInfo> buildSpellTable()
{
    std::vector<std::pair<ESpell, TSpellInfo>> Rows;
    // Room for all rows at once, so the vector does not have to move finished entries while it
    // grows.
    Rows.reserve(std::size(SPELL_ROWS));
    for (const TSpellRow& Row : SPELL_ROWS) {
        // The constructor takes its arguments by position, and not in the order of the row: icon
        // and gold come straight after the groups, ahead of the type. Many of them are numbers
        // that convert into one another, so an exchanged pair would compile and show up only as
        // wrong values.
        Rows.emplace_back(Row.id,
            TSpellInfo(Row.id, spellNameId(Row.words), QString::fromLatin1(Row.words),
                QString::fromLatin1(Row.parameterHints), Row.group, Row.secondaryGroup, Row.icon, Row.gold, Row.type,
                Row.level, Row.premium, vocationSet(Row.vocations), Row.mana, Row.soul, Row.cooldown, Row.groupCooldown,
                Row.secondaryGroupCooldown, damageType(Row.damage)));
    }
    // The map copies the entries and sorts them by id; the vector is then dropped. Two rows with
    // the same id would leave just one entry, without any error.
    return std::map<ESpell, TSpellInfo>(Rows.begin(), Rows.end());
}

// Does for RUNE_ROWS what buildSpellTable() does for the spells, but with the object type as key.
// Spell ids are taken over without a look into the spell table, so the two maps can be built in
// either order.
std::map<quint16, TRuneInfo> buildRuneTable()
{
    std::vector<std::pair<quint16, TRuneInfo>> Rows;
    Rows.reserve(std::size(RUNE_ROWS));
    for (const TRuneRow& Row : RUNE_ROWS) {
        // No words or text id are passed on, so they have to be fetched through the spell id: rune
        // 3152 leads to spell 4 and from there to "adura gran".
        Rows.emplace_back(Row.objectTypeId,
            TRuneInfo(Row.objectTypeId, Row.spell, Row.group, Row.level, Row.magicLevel, vocationSet(Row.vocations),
                Row.mana, Row.cooldown, Row.groupCooldown, damageType(Row.damage)));
    }
    // Sorted by object type, so 3148 comes first although its row stands in the middle of the
    // array. As with the spells, a repeated key would drop a row silently.
    return std::map<quint16, TRuneInfo>(Rows.begin(), Rows.end());
}

} // namespace

// Shared by all callers and built by the first of them. The reference is to a constant map, so
// entries can be read in place or copied, but not changed.
const std::map<ESpell, TSpellInfo>& staticSpellInfoTable()
{
    // C++ initialises a local static once, even when several threads arrive together, so
    // buildSpellTable() runs a single time.
    static const std::map<ESpell, TSpellInfo> Table = buildSpellTable();
    return Table;
}

// Keyed by object type, which suits a caller that holds an object. A caller that holds a spell id
// needs findRuneObjectTypeForSpell() instead.
const std::map<quint16, TRuneInfo>& staticRuneInfoTable()
{
    // Built separately from the spell map, so a caller that asks only about runes does not cause
    // the spell rows to be expanded.
    static const std::map<quint16, TRuneInfo> Table = buildRuneTable();
    return Table;
}

// Has the same lifetime and first-call behaviour as the other two tables, but its content is
// written out in place, without a row array.
const std::map<EPassiveAbility, TPassiveAbilityInfo>& staticPassiveAbilityInfoTable()
{
    // The id stands twice, as the key and as the first argument of the entry, and the two have to
    // agree. allVocations() can be called here because its own static is created on demand.
    static const std::map<EPassiveAbility, TPassiveAbilityInfo> Table {
        { 1, TPassiveAbilityInfo(1, QStringLiteral("passiveability_name_giftoflife"), 0, allVocations(), false) },
    };
    return Table;
}

// An object counts as a rune exactly when the rune table has its number: 3152 gives true, 3150
// gives false. The first call may build the table.
bool isRuneObjectType(quint16 ObjectTypeId)
{
    return staticRuneInfoTable().count(ObjectTypeId) != 0;
}

// Finds the rune object that belongs to a spell: 54 gives 3165, and 179 gives 21352 even though it
// has no spell row. For an instant spell such as 1 the result is false and ObjectTypeId keeps its
// old value, so callers have to test the result before they use the number.
bool findRuneObjectTypeForSpell(ESpell Spell, quint16& ObjectTypeId)
{
    // The map is ordered by object type, so a spell can only be found by going through the
    // entries. The binding is a reference and copies none of them.
    for (const auto& [Id, Rune] : staticRuneInfoTable()) {
        // No spell stands in two rune rows. If one did, the lowest object type would win, because
        // the map is walked in ascending order.
        if (Rune.spell == Spell) {
            ObjectTypeId = Id;
            return true;
        }
    }
    return false;
}

// Looks a spell up by id and returns a copy, which the caller can keep or alter without touching
// the shared table. The result is empty for an id without a row, such as 34, and also for 179 and
// 180, which occur in the rune table alone; a caller coming from a rune has to expect that.
std::optional<TSpellInfo> findStaticSpellInfo(ESpell Spell)
{
    // Bound by reference; a plain auto would copy the whole map at each call.
    const auto& Table = staticSpellInfoTable();
    // operator[] is not available on a constant map, and at() would throw for an unknown id;
    // find() lets that case end in an empty result.
    const auto Found = Table.find(Spell);
    if (Found == Table.end()) {
        return std::nullopt;
    }
    return Found->second;
}

} // namespace zarno::game
