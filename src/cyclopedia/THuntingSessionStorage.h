#pragma once

#include "config/ICharacterConfigurationBase.h"

#include <QString>

#include <map>

namespace zarno::cyclopedia {

// Per-character store "huntingsessionanalyser". Until this area keeps settings of its own, it hands back the object it
// was given, so that saving never empties a file written by a client that knows its content.
class THuntingSessionStorage : public zarno::config::ICharacterConfigurationBase
{
    Q_OBJECT

public:
    using zarno::config::ICharacterConfigurationBase::ICharacterConfigurationBase;

    QString getConfigurationName() const override;
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& Object) override;
    // Forgets the hunting session (experience, length, killed monsters); the hunting-session reset calls it.
    virtual void resetSession();

    // Killed creatures by name, ordered by code units; the cyclopedia handler raises a count for every kill the
    // server reports and then emits killedMonstersChanged.
    using TKilledMonsters = std::map<QString, qint32>;
    TKilledMonsters& killedMonsters() { return m_KilledMonsters; }
    const TKilledMonsters& killedMonsters() const { return m_KilledMonsters; }

Q_SIGNALS:
    void experienceChanged();
    void sessionLengthChanged();
    void killedMonstersChanged();

public:
    // Once per frame with the predicted time of the frame; the analyser measures its session up to it.
    virtual void update(const qint64& Now);
    qint64 lastFrameTime() const { return m_LastFrameTime; }

private:
    qint64 m_LastFrameTime = 0;
    QJsonObject m_Configuration;
    TKilledMonsters m_KilledMonsters;
};

} // namespace zarno::cyclopedia
