#pragma once

#include "config/ICharacterConfigurationBase.h"
#include "questlog/TQuestLine.h"
#include "questlog/TTrackedQuestflag.h"

#include <QList>

namespace zarno::questlog {

// The quest lines, the opened parts and the tracked quest flags of one session. It is also the per-character store
// "questtracking", which remembers the identifiers of the tracked flags between sessions.
class TQuestLogStorage : public zarno::config::ICharacterConfigurationBase
{
    Q_OBJECT

public:
    TQuestLogStorage();
    ~TQuestLogStorage() override;

    QString getConfigurationName() const override;
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& Object) override;

    void clearQuestLines();
    const QList<TQuestLine>& questLines() const { return m_QuestLines; }
    void setQuestLines(const QList<TQuestLine>& QuestLines);
    // A copy of the line, or an empty line when none has that identifier.
    TQuestLine questLine(quint32 QuestLineId) const;
    void setQuestLineParts(quint32 QuestLineId, const QList<TQuestLinePart>& Parts);

    void setTrackedQuestflags(const QList<TTrackedQuestflag>& TrackedQuestflags);
    void setCanTrackAdditionalQuestflags(quint8 CanTrack);
    bool canTrackAdditionalQuestflags() const { return m_CanTrackAdditionalQuestflags != 0; }
    void updateTrackedQuestflag(const TTrackedQuestflag& TrackedQuestflag);
    void updateQuestLinePart(quint16 QuestflagId, const QString& Name, const QString& Description);
    QList<TTrackedQuestflag> trackedQuestflags() const { return m_TrackedQuestflags; }

Q_SIGNALS:
    void questLinesChanged();
    void questLinePartsChanged(zarno::questlog::TQuestLine QuestLine);
    void trackedQuestFlagsChanged();

private:
    QList<TQuestLine> m_QuestLines;
    QList<TTrackedQuestflag> m_TrackedQuestflags;
    quint8 m_CanTrackAdditionalQuestflags = 0;
};

} // namespace zarno::questlog
