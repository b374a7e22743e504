#include "cyclopedia/TGainWasteStorage.h"

namespace zarno::cyclopedia {

QString TGainWasteStorage::getConfigurationName() const
{
    return QStringLiteral("gainandwaste");
}

QJsonObject TGainWasteStorage::toJson() const
{
    return m_Configuration;
}

void TGainWasteStorage::fromJson(const QJsonObject& Object)
{
    m_Configuration = Object;
}

} // namespace zarno::cyclopedia
