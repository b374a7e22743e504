#pragma once

#include <QObject>
#include <QString>

namespace zarno::questlog {

// One quest line as the quest log dialog lists it.
class TQmlQuestLine : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int questLineID READ questLineID CONSTANT)
    Q_PROPERTY(QString questLineName READ questLineName CONSTANT)
    Q_PROPERTY(QString displayText READ displayText CONSTANT)

public:
    TQmlQuestLine(quint32 QuestLineId, const QString& Name, bool Completed);
    ~TQmlQuestLine() override;

    int questLineID() const { return static_cast<int>(m_QuestLineId); }
    QString questLineName() const { return m_Name; }
    // The bare name of an open line; a completed one says so.
    QString displayText() const;

private:
    quint32 m_QuestLineId;
    QString m_Name;
    bool m_Completed;
};

} // namespace zarno::questlog
