#pragma once

#include <QObject>
#include <QString>

namespace zarno::game {

// One event of the blessing history as the blessings dialog lists it.
class TQmlBlessingHistoryEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString timestamp READ timestamp CONSTANT FINAL)
    Q_PROPERTY(bool blessingWasGained READ blessingWasGained CONSTANT FINAL)
    Q_PROPERTY(QString description READ description CONSTANT FINAL)

public:
    TQmlBlessingHistoryEntry(quint32 Timestamp, int EventType, const QString& Description);
    ~TQmlBlessingHistoryEntry() override;

    // Local time, "yyyy-MM-dd, HH:mm:ss".
    QString timestamp() const;
    // Event types 0 and 5 take a blessing away; every other type gives one.
    bool blessingWasGained() const { return m_EventType != 0 && m_EventType != 5; }
    QString description() const { return m_Description; }

private:
    quint32 m_Timestamp;
    int m_EventType;
    QString m_Description;
};

} // namespace zarno::game
