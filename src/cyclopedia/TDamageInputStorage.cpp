/*
 * Adds each hit to a session total, to one sum per damage type and one per source, and to a list
 * of single hits. A reset clears all four together, so the sums never describe different sessions.
 */
#include "cyclopedia/TDamageInputStorage.h"

namespace zarno::cyclopedia {

QString TDamageInputStorage::getConfigurationName() const
{
    return QStringLiteral("damageinputanalyser");
}

QJsonObject TDamageInputStorage::toJson() const
{
    return m_Configuration;
}

void TDamageInputStorage::fromJson(const QJsonObject& Object)
{
    m_Configuration = Object;
}

void TDamageInputStorage::update(const qint64& Now)
{
    m_LastFrameTime = Now;
}

void TDamageInputStorage::resetDamageInput()
{
    m_SessionDamage = 0;
    m_SessionDamageByType.clear();
    m_SessionDamageBySource.clear();
    m_RetainedDamage.clear();
}

void TDamageInputStorage::addDamageTaken(
    quint32 Amount, int DamageType, const QString& SourceName, const ::shared::TMilliseconds& Time)
{
    m_SessionDamage += Amount;
    // A type or source seen for the first time starts at 0, so two hits of 30 and 20 of one type
    // give 50.
    m_SessionDamageByType[DamageType] += Amount;
    m_SessionDamageBySource[SourceName] += Amount;
    m_RetainedDamage.push_back({ Amount, DamageType, SourceName, Time });
}

} // namespace zarno::cyclopedia
