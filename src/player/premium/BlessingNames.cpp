/*
 * Looks up a blessing's text and icon in one fixed table, with a fallback for identifiers that are
 * not in it.
 */
#include "player/premium/BlessingNames.h"

namespace zarno::game {

namespace {

struct TBlessing
{
    int id;
    // A translation identifier, resolved by qtTrId() at each call, so the name follows the
    // translation installed at that time.
    const char* nameId;
    int icon;
};

// clang-format off
constexpr TBlessing BLESSINGS[] = {
    { 1, "blessing_adventurers_blessing", 0 },
    { 2, "blessing_twist_of_fate", 8 },
    { 4, "blessing_wisdom_of_solitude", 3 },
    { 8, "blessing_spark_of_the_phoenix", 5 },
    { 16, "blessing_fire_of_the_suns", 2 },
    { 32, "blessing_spritual_shielding", 4 },
    { 64, "blessing_embrace_of_zarno", 1 },
    { 128, "blessing_heart_of_the_mountain", 6 },
    { 256, "blessing_blood_of_the_mountain", 7 },
};
// clang-format on

const TBlessing* findBlessing(int BlessingId)
{
    // Compares whole identifiers, not bits: the combination 3 finds nothing, although 1 and 2
    // exist.
    for (const TBlessing& Blessing : BLESSINGS) {
        if (Blessing.id == BlessingId) {
            return &Blessing;
        }
    }
    return nullptr;
}

} // namespace

QString getBlessingName(int BlessingId)
{
    const TBlessing* pBlessing = findBlessing(BlessingId);
    return qtTrId(pBlessing ? pBlessing->nameId : "dummy_unknown");
}

int getBlessingIconIndex(int BlessingId)
{
    const TBlessing* pBlessing = findBlessing(BlessingId);
    // The fallback 0 is also the icon of blessing 1, so the result alone does not tell the two
    // apart.
    return pBlessing ? pBlessing->icon : 0;
}

} // namespace zarno::game
