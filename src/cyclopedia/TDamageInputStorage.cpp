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

} // namespace zarno::cyclopedia
