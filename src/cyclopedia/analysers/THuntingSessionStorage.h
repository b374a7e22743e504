#pragma once

#include "config/ICharacterConfigurationBase.h"

#include <QString>

#include <map>
#include <memory>

namespace zarno::cyclopedia {

class TProgressStorage;

// The hunting session analyser's own state: when the session started, the once-a-second tick that drives its length
// and experience displays, the kills per creature name, and the per-character switch for the base experience
// (store "huntingsessionanalyser").
class THuntingSessionStorage : public zarno::config::ICharacterConfigurationBase
{
    Q_OBJECT

public:
    // Killed creatures by name, ordered by QString comparison.
    using TKilledMonsters = std::map<QString, qint32>;

    static constexpr qint64 TickMilliseconds = 1000;

    explicit THuntingSessionStorage(std::shared_ptr<TProgressStorage> pProgressStorage);
    ~THuntingSessionStorage() override;

    QString getConfigurationName() const override;
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& Object) override;
    // Once per frame with the predicted frame time of the session clock: starts the session at the first call and
    // announces each new second at most once.
    virtual void update(const qint64& Now);

    // One more kill of the named creature; announces it.
    void countKill(const QString& CreatureName);
    // Starts the session again from the current tick and empties the experience and the kills.
    virtual void resetSession();

    // The reads of the hunting session widget are virtual: its tests script them.
    virtual const TKilledMonsters& killedMonsters() const { return m_KilledMonsters; }
    // Session-clock milliseconds; 0 before the first update.
    virtual qint64 sessionStart() const { return m_SessionStart; }
    // The session's end: one second ahead of the last tick seen.
    virtual qint64 nextTick() const { return m_NextTick; }
    // The session length the widget shows: next tick minus session start, in whole minutes.
    qint64 sessionLengthMinutes() const;
    std::shared_ptr<TProgressStorage> progressStorage() const { return m_pProgressStorage; }

    // Changed by the hunting session widget, which then emits configurationChangedFromUserInput.
    bool showBaseXp = false;

Q_SIGNALS:
    void sessionLengthChanged();
    void experienceChanged();
    void killedMonstersChanged();

private:
    std::shared_ptr<TProgressStorage> m_pProgressStorage;
    qint64 m_SessionStart = 0;
    qint64 m_NextTick = 0;
    TKilledMonsters m_KilledMonsters;
};

} // namespace zarno::cyclopedia
