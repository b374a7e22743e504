#pragma once

#include <QObject>
#include <QString>

namespace zarno::questlog {

// One mission of the chosen quest line as the quest log dialog lists it.
class TQmlQuestLinePart : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(int questflagID READ questflagID CONSTANT)

public:
    TQmlQuestLinePart(const QString& Name, const QString& Description, quint16 QuestflagId);
    ~TQmlQuestLinePart() override;

    QString name() const { return m_Name; }
    QString description() const { return m_Description; }
    int questflagID() const { return m_QuestflagId; }

private:
    QString m_Name;
    QString m_Description;
    quint16 m_QuestflagId;
};

} // namespace zarno::questlog
