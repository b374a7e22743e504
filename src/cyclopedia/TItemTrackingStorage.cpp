#include "cyclopedia/TItemTrackingStorage.h"

namespace zarno::cyclopedia {

QString TItemTrackingStorage::getConfigurationName() const
{
    return QStringLiteral("itemtracking");
}

QJsonObject TItemTrackingStorage::toJson() const
{
    return m_Configuration;
}

void TItemTrackingStorage::fromJson(const QJsonObject& Object)
{
    m_Configuration = Object;
}

} // namespace zarno::cyclopedia
