#pragma once

#include <QObject>

namespace zarno::gamewindow {

// One recent death: when, in local time with seconds, and how. The description is the server's plain text.
class TDeathQmlData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString timestamp READ timestamp CONSTANT FINAL)
    Q_PROPERTY(QString description READ description CONSTANT FINAL)

public:
    TDeathQmlData(quint32 Time, QString Description);
    ~TDeathQmlData() override;

    QString timestamp() const;
    QString description() const { return m_Description; }

private:
    quint32 m_Time = 0;
    QString m_Description;
};

} // namespace zarno::gamewindow
