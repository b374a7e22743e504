/*
 * Returns its configuration object as loaded, records the latest frame time and, on a reset, emits
 * four signals in order: damage, healing, session length and graph values.
 */
#include "cyclopedia/TImpactStorage.h"

namespace zarno::cyclopedia {

QString TImpactStorage::getConfigurationName() const
{
    return QStringLiteral("impactanalyser");
}

QJsonObject TImpactStorage::toJson() const
{
    return m_Configuration;
}

void TImpactStorage::fromJson(const QJsonObject& Object)
{
    m_Configuration = Object;
}

void TImpactStorage::update(const qint64& Now)
{
    m_LastFrameTime = Now;
}

void TImpactStorage::resetImpactData()
{
    Q_EMIT damageDataChanged();
    Q_EMIT healingDataChanged();
    Q_EMIT sessionLengthChanged();
    Q_EMIT graphValuesChanged();
}

} // namespace zarno::cyclopedia
