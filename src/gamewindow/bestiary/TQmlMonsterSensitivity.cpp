/*
 * Expresses one damage type's sensitivity as a gauge fill and as a sentence. Both treat a value as
 * a percentage of normal damage, with 0 as immune and 100 as neutral, and both test the known flag
 * first.
 */
#include "gamewindow/bestiary/TQmlMonsterSensitivity.h"

#include "player/tables/DamageTypeNames.h"

#include <algorithm>
#include <cstdlib>

namespace zarno::gamewindow {

TQmlMonsterSensitivity::TQmlMonsterSensitivity(int DamageType, qint16 Value, bool Known)
    : m_DamageType(DamageType)
    , m_Value(Value)
    , m_Known(Known)
{
}

TQmlMonsterSensitivity::~TQmlMonsterSensitivity() = default;

QString TQmlMonsterSensitivity::elementName() const
{
    return zarno::game::damageTypeName(m_DamageType);
}

// The gauge has three equal parts: up to 0, 0 to 100, and 100 to 200. So 50 gives about 0.5, 150
// about 0.833 and 200 gives 1.0; values beyond 200 are clamped and fill no further.
double TQmlMonsterSensitivity::fillPercentage() const
{
    if (!m_Known) {
        return 0.0;
    }
    const int Value = std::clamp(static_cast<int>(m_Value), -200, 200);
    if (Value == 100) {
        return 0.66666;
    }
    if (Value == 0) {
        return 0.33333;
    }
    if (Value > 0 && Value < 100) {
        return 0.33333 + Value / 100.0 * 0.33333;
    }
    if (Value > 100) {
        return 0.66666 + (Value - 100) / 100.0 * 0.33334;
    }
    // Only negative values get here, and their size fills the first third: -100 gives about 0.167
    // and -200 about 0.333.
    return std::abs(Value) / 200.0 * 0.33333;
}

QString TQmlMonsterSensitivity::readableSensitivity() const
{
    if (!m_Known) {
        return qtTrId("monsters_unknown_data");
    }
    // Healing is the default that remains for negative values once the tests below have failed.
    // The sentence shows the unclamped value, so 250 reads as 250 although the gauge stops at 200.
    const char* pCategory = "monsters_sensitivity_healing";
    if (m_Value > 100) {
        pCategory = "monsters_sensitivity_weak";
    } else if (m_Value == 100) {
        pCategory = "monsters_sensitivity_neutral";
    } else if (m_Value > 0) {
        pCategory = "monsters_sensitivity_strong";
    } else if (m_Value == 0) {
        pCategory = "monsters_sensitivity_immune";
    }
    return qtTrId("monsters_sensitivity").arg(elementName().toLower(), QString::number(m_Value), qtTrId(pCategory));
}

} // namespace zarno::gamewindow
