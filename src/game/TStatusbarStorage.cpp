/*
 * Keeps the status bar configuration as one JSON object, taken over and returned whole without a
 * look at its keys.
 */
#include "game/TStatusbarStorage.h"

namespace zarno::game {

QString TStatusbarStorage::getConfigurationName() const
{
    return QStringLiteral("statusBarData");
}

QJsonObject TStatusbarStorage::toJson() const
{
    return m_Configuration;
}

void TStatusbarStorage::fromJson(const QJsonObject& Object)
{
    m_Configuration = Object;
}

} // namespace zarno::game
