#pragma once

#include <QObject>
#include <QString>

namespace zarno::gamewindow {

// One tracked mission as the quest tracker lists it; it is highlighted for a while after the server updated it.
class TQuestTrackerInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int questflagID READ questflagID CONSTANT)
    Q_PROPERTY(QString questLineName READ questLineName CONSTANT)
    Q_PROPERTY(QString questLinePart READ questLinePart CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString tooltip READ tooltip CONSTANT)
    Q_PROPERTY(bool updated READ updated NOTIFY updatedChanged)

public:
    // An entry counts as updated for this long after its update.
    static constexpr qint64 HighlightMilliseconds = 5000;

    TQuestTrackerInfo(quint16 QuestflagId, const QString& QuestLineName, const QString& QuestLinePart,
        const QString& Description, qint64 LastUpdate, qint64 Now);
    ~TQuestTrackerInfo() override;

    int questflagID() const { return m_QuestflagId; }
    QString questLineName() const { return m_QuestLineName; }
    QString questLinePart() const { return m_QuestLinePart; }
    QString description() const { return m_Description; }
    QString tooltip() const;
    bool updated() const { return m_Updated; }
    qint64 lastUpdate() const { return m_LastUpdate; }

    // Evaluates the highlight at Now; true when the entry is still highlighted.
    bool updateHighlight(qint64 Now);
    static bool isHighlighted(qint64 LastUpdate, qint64 Now);

Q_SIGNALS:
    void updatedChanged();

private:
    quint16 m_QuestflagId;
    QString m_QuestLineName;
    QString m_QuestLinePart;
    QString m_Description;
    qint64 m_LastUpdate;
    bool m_Updated;
};

} // namespace zarno::gamewindow
