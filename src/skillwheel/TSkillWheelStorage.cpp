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

void TSkillWheelStorage::setUnspentSkillPoints(int UnspentSkillPoints)
{
    if (UnspentSkillPoints == m_UnspentSkillPoints) {
        return;
    }
    m_UnspentSkillPoints = UnspentSkillPoints;
    Q_EMIT unspentSkillPointsChanged();
}

} // namespace zarno::skillwheel
