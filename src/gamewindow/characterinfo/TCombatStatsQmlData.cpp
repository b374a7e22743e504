/*
 * Turns the provider's combat record into texts, icon addresses and blessing counts. The damage
 * reductions are converted and sorted once, in the constructor, while the other getters read the
 * record again on every call. Both ways translate damage types through the same table but treat a
 * refusal differently: the constructor lets the exception out, the getters log it and show the
 * type as unknown. Getters test for a missing provider before they touch the record.
 */
#include "gamewindow/characterinfo/TCombatStatsQmlData.h"

#include "cyclopedia/characterinfo/TCombatPlayerStatisticsProvider.h"
#include "enumconversion/TEnumConversionTable.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/characterinfo/TDamageReductionQmlData.h"
#include "player/tables/DamageTypeNames.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/payload_character_info.pb.h"
#include "protocol/ProtocolEnumConverters.h"
#include "shared/net/ImageUrls.h"

#include <QLocale>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace zarno::gamewindow {

namespace {

// A fixed English locale keeps the number format independent of the system's language: 12345
// becomes "12,345".
QLocale combatStatsLocale()
{
    return QLocale(QLocale::English, QLocale::AnyCountry);
}

QString combatStatsInteger(qint32 Value)
{
    return combatStatsLocale().toString(static_cast<qint64>(Value));
}

// The property reads convert again and must not let a refusal reach QML.
std::optional<int> combatStatsDamageType(int ProtocolType)
{
    try {
        return zarno::protocol::damageTypeTable().toInternal(ProtocolType);
    } catch (const std::exception& Error) {
        // Name and icon getters convert separately, so one unknown type logs a warning for each of
        // them, and again on each later read.
        qCWarning(lcGamewindow) << "Combat statistics: damage type" << ProtocolType << "not shown:" << Error.what();
        return std::nullopt;
    }
}

QString combatStatsDamageTypeName(int ProtocolType)
{
    const auto DamageType = combatStatsDamageType(ProtocolType);
    return DamageType ? zarno::game::damageTypeName(*DamageType) : qtTrId("dummy_unknown");
}

QUrl combatStatsDamageTypeIcon(int ProtocolType)
{
    const auto DamageType = combatStatsDamageType(ProtocolType);
    // An empty address means no picture; the name lookup must not be reached without a type.
    if (!DamageType) {
        return QUrl();
    }
    // Tolerant parsing accepts characters such as spaces, which strict parsing would reject, in a
    // path made from the type name.
    return QUrl(zarno::shared::damageTypeResistIconPath(zarno::game::damageTypeName(*DamageType)), QUrl::TolerantMode);
}

// The damage types as sent, so that one the record lacks shows as unknown rather than as the first type.
int attackDamageType(const zarno::protobuf::protocol::CharacterInfoCombatStatistics& Record)
{
    return zarno::protobuf::protocol::rawEnumValue(
        Record, Record.has_attack_damage_type(), Record.attack_damage_type(), Record.kAttackDamageTypeFieldNumber);
}

int specialAttackDamageType(const zarno::protobuf::protocol::CharacterInfoCombatStatistics& Record)
{
    return zarno::protobuf::protocol::rawEnumValue(Record, Record.has_special_attack_damage_type(),
        Record.special_attack_damage_type(), Record.kSpecialAttackDamageTypeFieldNumber);
}

} // namespace

TCombatStatsQmlData::TCombatStatsQmlData(
    std::shared_ptr<zarno::cyclopedia::TCombatPlayerStatisticsProvider> pProvider)
    : m_pProvider(std::move(pProvider))
{
    if (!m_pProvider) {
        return;
    }
    // Every entry is converted before any object exists, so a refusal leaves nothing behind.
    std::vector<std::pair<int, qint32>> Reductions;
    for (const auto& Reduction : m_pProvider->record().damage_reductions()) {
        Reductions.emplace_back(
            zarno::protocol::damageTypeTable().toInternal(zarno::protobuf::protocol::rawEnumValue(
                Reduction, Reduction.has_damage_type(), Reduction.damage_type(), Reduction.kDamageTypeFieldNumber)),
            Reduction.reduction());
    }
    // Kept as the concrete type until sorted, because the comparison needs damageTypeName, which
    // the QObject pointers of m_DamageReductions do not offer.
    std::vector<TDamageReductionQmlData*> Objects;
    for (const auto& [DamageType, Value] : Reductions) {
        // The record holds hundredths of a percent: 1250 becomes 12.5. A negative value keeps its
        // sign and later reads as an increase of the damage taken.
        Objects.push_back(new TDamageReductionQmlData(DamageType, static_cast<double>(Value) * 0.01));
    }
    // Sorted by the name shown, not by the type's number, so the order of the rows does not depend
    // on the order in the record.
    std::sort(Objects.begin(), Objects.end(), [](const TDamageReductionQmlData* pLeft,
                                                  const TDamageReductionQmlData* pRight) {
        return pLeft->damageTypeName() < pRight->damageTypeName();
    });
    for (auto* pObject : Objects) {
        m_DamageReductions.append(pObject);
    }
}

TCombatStatsQmlData::~TCombatStatsQmlData()
{
    // The objects were created without a parent, so this list is their sole owner. Pointers handed
    // out by damageReductions end here.
    qDeleteAll(m_DamageReductions);
}

QString TCombatStatsQmlData::attackValueString() const
{
    // Without a provider the text is empty rather than "0", which is kept for a real value of
    // zero.
    return m_pProvider ? combatStatsInteger(static_cast<qint32>(m_pProvider->record().attack_value())) : QString();
}

QUrl TCombatStatsQmlData::attackTypeImageSource() const
{
    return m_pProvider ? combatStatsDamageTypeIcon(attackDamageType(m_pProvider->record())) : QUrl();
}

QString TCombatStatsQmlData::attackTypeName() const
{
    return m_pProvider ? combatStatsDamageTypeName(attackDamageType(m_pProvider->record())) : QString();
}

bool TCombatStatsQmlData::hasSpecialAttackConversion() const
{
    // Compared as a signed number, so zero and negative values both mean that there is no
    // conversion.
    return m_pProvider && static_cast<qint32>(m_pProvider->record().special_attack_conversion_percent()) > 0;
}

QString TCombatStatsQmlData::specialAttackConversionString() const
{
    const qint32 Percent = m_pProvider ? static_cast<qint32>(m_pProvider->record().special_attack_conversion_percent()) : 0;
    // Only %1 is a placeholder; the last percent sign has no digit after it and stays as text, so
    // 15 gives "15%".
    return QStringLiteral("%1%").arg(Percent);
}

QString TCombatStatsQmlData::specialAttackTypeName() const
{
    // Does not look at the conversion percentage: a type is named even when
    // hasSpecialAttackConversion is false.
    return m_pProvider ? combatStatsDamageTypeName(specialAttackDamageType(m_pProvider->record())) : QString();
}

QUrl TCombatStatsQmlData::specialAttackTypeImageSource() const
{
    return m_pProvider ? combatStatsDamageTypeIcon(specialAttackDamageType(m_pProvider->record())) : QUrl();
}

QString TCombatStatsQmlData::defenseValueString() const
{
    return m_pProvider ? combatStatsInteger(static_cast<qint32>(m_pProvider->record().defense_value())) : QString();
}

QString TCombatStatsQmlData::armorValueString() const
{
    return m_pProvider ? combatStatsInteger(static_cast<qint32>(m_pProvider->record().armor_value())) : QString();
}

QString TCombatStatsQmlData::mitigationPercentString() const
{
    const double Mitigation = m_pProvider ? m_pProvider->record().mitigation_percent() : 0.0;
    // Only an exact zero gets the short form. Other values show two decimals: 1.5 gives "1.50%",
    // and 0.001 gives "0.00%". The value is already in percent and is not scaled, unlike the
    // damage reductions.
    if (Mitigation == 0.0) {
        return QStringLiteral("0%");
    }
    return QStringLiteral("%1%").arg(combatStatsLocale().toString(Mitigation, 'f', 2));
}

int TCombatStatsQmlData::currentBlessings() const
{
    return m_pProvider ? static_cast<qint32>(m_pProvider->record().current_blessings()) : 0;
}

int TCombatStatsQmlData::maxBlessings() const
{
    return m_pProvider ? static_cast<qint32>(m_pProvider->record().max_blessings()) : 0;
}

QString TCombatStatsQmlData::blessingButtonColor() const
{
    const int Current = currentBlessings();
    // Equality is tested before anything else, so 0 of 0 is green as well. With a maximum of 7, 7
    // is green, 3 is gold and 0 is grey.
    if (Current == maxBlessings()) {
        return QStringLiteral("green");
    }
    return Current > 0 ? QStringLiteral("gold") : QStringLiteral("grey");
}

} // namespace zarno::gamewindow
