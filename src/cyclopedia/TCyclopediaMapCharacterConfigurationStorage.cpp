#include "cyclopedia/TCyclopediaMapCharacterConfigurationStorage.h"

namespace zarno::cyclopedia {

QString TCyclopediaMapCharacterConfigurationStorage::getConfigurationName() const
{
    return QStringLiteral("cyclopediaMapConfiguration");
}

QJsonObject TCyclopediaMapCharacterConfigurationStorage::toJson() const
{
    return m_Configuration;
}

void TCyclopediaMapCharacterConfigurationStorage::fromJson(const QJsonObject& Object)
{
    m_Configuration = Object;
}

} // namespace zarno::cyclopedia
