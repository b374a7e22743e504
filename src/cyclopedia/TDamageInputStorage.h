#pragma once

#include "config/ICharacterConfigurationBase.h"
#include "shared/TMilliseconds.h"

#include <QString>

#include <map>
#include <vector>

namespace zarno::cyclopedia {

// Per-character store "damageinputanalyser". Until this area keeps settings of its own, it hands back the object it was
// given, so that saving never empties a file written by a client that knows its content.
class TDamageInputStorage : public zarno::config::ICharacterConfigurationBase
{
    Q_OBJECT

public:
    using zarno::config::ICharacterConfigurationBase::ICharacterConfigurationBase;

    QString getConfigurationName() const override;
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& Object) override;
    // Forgets all damage taken so far; the hunting-session reset calls it.
    virtual void resetDamageInput();

    // One hit the player took, as the cyclopedia handler reports it.
    struct TDamageTaken
    {
        quint32 amount = 0;
        // Internal damage type.
        int damageType = 0;
        // Empty for damage without a named source.
        QString sourceName;
        ::shared::TMilliseconds time = 0;
    };
    // Counts the hit into the session figures and keeps it for the recent ones; signals come with the next refresh.
    virtual void addDamageTaken(quint32 Amount, int DamageType, const QString& SourceName,
        const ::shared::TMilliseconds& Time);

    quint32 sessionDamage() const { return m_SessionDamage; }
    // Session damage by internal type, ordered by type.
    const std::map<int, quint32>& sessionDamageByType() const { return m_SessionDamageByType; }
    // Session damage by source name.
    const std::map<QString, quint32>& sessionDamageBySource() const { return m_SessionDamageBySource; }
    // The hits not yet dropped from the recent window, oldest first.
    const std::vector<TDamageTaken>& retainedDamage() const { return m_RetainedDamage; }

    // Once per frame with the predicted time of the frame; the analyser measures its session up to it.
    virtual void update(const qint64& Now);
    qint64 lastFrameTime() const { return m_LastFrameTime; }

private:
    qint64 m_LastFrameTime = 0;
    QJsonObject m_Configuration;
    quint32 m_SessionDamage = 0;
    std::map<int, quint32> m_SessionDamageByType;
    std::map<QString, quint32> m_SessionDamageBySource;
    std::vector<TDamageTaken> m_RetainedDamage;
};

} // namespace zarno::cyclopedia
