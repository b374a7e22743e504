#pragma once

#include "teamfinder/TTeamStartTimeManager.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace zarno::teamfinder {

struct TTeamParameters;

// The settings a team leader edits: level range, wanted vocations, team size, free slots, include party and the
// start time. Levels and sizes are held in 32 bits as typed; the parameters get their low 16 bits.
class TTeamSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString minLevel READ minLevel WRITE setMinLevel NOTIFY changed)
    Q_PROPERTY(QString maxLevel READ maxLevel WRITE setMaxLevel NOTIFY changed)
    Q_PROPERTY(QString teamSize READ teamSize WRITE setTeamSize NOTIFY changed)
    Q_PROPERTY(QString freeSlots READ freeSlots WRITE setFreeSlots NOTIFY changed)
    Q_PROPERTY(bool druidNeeded READ druidNeeded WRITE setDruidNeeded NOTIFY changed)
    Q_PROPERTY(bool knightNeeded READ knightNeeded WRITE setKnightNeeded NOTIFY changed)
    Q_PROPERTY(bool paladinNeeded READ paladinNeeded WRITE setPaladinNeeded NOTIFY changed)
    Q_PROPERTY(bool sorcererNeeded READ sorcererNeeded WRITE setSorcererNeeded NOTIFY changed)
    Q_PROPERTY(bool includeParty READ includeParty WRITE setIncludeParty NOTIFY changed)
    Q_PROPERTY(QObject* startTimeManager READ startTimeManagerObject CONSTANT)

public:
    static constexpr quint32 NotSet = 0xFFFF;

    // No level limits, every vocation, no size, include party, no start time but start at once.
    explicit TTeamSettings(QObject* pParent = nullptr);
    ~TTeamSettings() override;

    QString minLevel() const;
    void setMinLevel(const QString& Text);
    QString maxLevel() const;
    void setMaxLevel(const QString& Text);
    QString teamSize() const;
    void setTeamSize(const QString& Text);
    QString freeSlots() const;
    void setFreeSlots(const QString& Text);
    bool druidNeeded() const { return m_DruidNeeded; }
    void setDruidNeeded(bool Needed);
    bool knightNeeded() const { return m_KnightNeeded; }
    void setKnightNeeded(bool Needed);
    bool paladinNeeded() const { return m_PaladinNeeded; }
    void setPaladinNeeded(bool Needed);
    bool sorcererNeeded() const { return m_SorcererNeeded; }
    void setSorcererNeeded(bool Needed);
    bool includeParty() const { return m_IncludeParty; }
    void setIncludeParty(bool Include);
    TTeamStartTimeManager& startTimeManager() { return m_StartTimeManager; }
    QObject* startTimeManagerObject() { return &m_StartTimeManager; }

    // Loads the server's parameters; include party is always cleared and the immediate flag kept.
    void setFromParameters(const TTeamParameters& Parameters);
    // Writes everything but the activity.
    void toParameters(TTeamParameters& Parameters);
    // The error texts in a fixed order; empty when the settings may be sent.
    QStringList validate(quint32 AcceptedMembers);

Q_SIGNALS:
    void changed();

private:
    void setNumber(quint32& Member, quint32 Value);
    void setFlag(bool& Member, bool Value);

    quint32 m_MinLevel = 0;
    quint32 m_MaxLevel = 0;
    bool m_DruidNeeded = true;
    bool m_KnightNeeded = true;
    bool m_PaladinNeeded = true;
    bool m_SorcererNeeded = true;
    quint32 m_TeamSize = NotSet;
    quint32 m_FreeSlots = NotSet;
    bool m_IncludeParty = true;
    TTeamStartTimeManager m_StartTimeManager;
};

} // namespace zarno::teamfinder
