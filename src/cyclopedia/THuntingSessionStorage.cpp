/*
 * Holds the kill counts of a session, the latest frame time and a configuration object that passes
 * through unread.
 */
#include "cyclopedia/THuntingSessionStorage.h"

namespace zarno::cyclopedia {

QString THuntingSessionStorage::getConfigurationName() const
{
    return QStringLiteral("huntingsessionanalyser");
}

QJsonObject THuntingSessionStorage::toJson() const
{
    return m_Configuration;
}

void THuntingSessionStorage::fromJson(const QJsonObject& Object)
{
    m_Configuration = Object;
}

void THuntingSessionStorage::update(const qint64& Now)
{
    m_LastFrameTime = Now;
}

void THuntingSessionStorage::resetSession()
{
    m_KilledMonsters.clear();
    // Emitted after the clear, so a directly connected slot that reads killedMonsters() finds it
    // empty.
    Q_EMIT experienceChanged();
    Q_EMIT sessionLengthChanged();
    Q_EMIT killedMonstersChanged();
}

} // namespace zarno::cyclopedia
