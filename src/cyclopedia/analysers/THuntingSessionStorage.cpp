/*
 * Times a hunting session, counts kills by creature name and saves one display switch per
 * character. Frame updates set a tick one second ahead of the clock, and the session length runs
 * to that tick. A reset moves the start there and also empties the shared progress storage.
 */
#include "cyclopedia/analysers/THuntingSessionStorage.h"

#include "cyclopedia/analysers/TProgressStorage.h"
#include "shared/json/JsonValueReaders.h"

namespace zarno::cyclopedia {

namespace {

const QString HuntingSessionShowBaseXpKey = QStringLiteral("showBaseXp");

} // namespace

THuntingSessionStorage::THuntingSessionStorage(std::shared_ptr<TProgressStorage> pProgressStorage)
    : m_pProgressStorage(std::move(pProgressStorage))
{
}

THuntingSessionStorage::~THuntingSessionStorage() = default;

QString THuntingSessionStorage::getConfigurationName() const
{
    return QStringLiteral("huntingsessionanalyser");
}

QJsonObject THuntingSessionStorage::toJson() const
{
    return QJsonObject { { HuntingSessionShowBaseXpKey, showBaseXp } };
}

void THuntingSessionStorage::fromJson(const QJsonObject& Object)
{
    showBaseXp = ::shared::jsonGetBool(Object, HuntingSessionShowBaseXpKey, false);
}

void THuntingSessionStorage::update(const qint64& Now)
{
    if (m_SessionStart == 0) {
        m_SessionStart = Now;
    }
    // With Now at 5,000 the tick becomes 6,000, so frames up to and including 6,000 announce
    // nothing.
    if (Now <= m_NextTick) {
        return;
    }
    m_NextTick = Now + TickMilliseconds;
    Q_EMIT sessionLengthChanged();
    Q_EMIT experienceChanged();
}

void THuntingSessionStorage::countKill(const QString& CreatureName)
{
    ++m_KilledMonsters[CreatureName];
    Q_EMIT killedMonstersChanged();
}

qint64 THuntingSessionStorage::sessionLengthMinutes() const
{
    return (nextTick() - sessionStart()) / 60000;
}

// Before the first update the tick is 0, so the start stays 0 and the next update sets it.
void THuntingSessionStorage::resetSession()
{
    // The length starts again from 0 at the tick the widget shows now.
    m_SessionStart = m_NextTick;
    if (m_pProgressStorage) {
        m_pProgressStorage->reset();
    }
    m_KilledMonsters.clear();
    Q_EMIT experienceChanged();
    Q_EMIT sessionLengthChanged();
    Q_EMIT killedMonstersChanged();
}

} // namespace zarno::cyclopedia
