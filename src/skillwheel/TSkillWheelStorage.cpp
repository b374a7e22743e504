#include "skillwheel/TSkillWheelStorage.h"

namespace zarno::skillwheel {

QString TSkillWheelStorage::getConfigurationName() const
{
    return QStringLiteral("wheelOfDestiny");
}

QJsonObject TSkillWheelStorage::toJson() const
{
    return m_Configuration;
}

void TSkillWheelStorage::fromJson(const QJsonObject& Object)
{
    m_Configuration = Object;
}

} // namespace zarno::skillwheel
