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

} // namespace zarno::cyclopedia
