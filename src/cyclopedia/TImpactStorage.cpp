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

} // namespace zarno::cyclopedia
