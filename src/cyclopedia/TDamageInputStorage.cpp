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

void TDamageInputStorage::update(const qint64& Now)
{
    m_LastFrameTime = Now;
}

void TDamageInputStorage::resetDamageInput()
{
    // Nothing is kept yet, so nothing changes.
}

} // namespace zarno::cyclopedia
