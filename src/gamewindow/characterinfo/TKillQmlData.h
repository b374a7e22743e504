#pragma once

#include <QObject>

namespace zarno::gamewindow {

// One recent kill: when, what (the server's plain text) and how it counted.
class TKillQmlData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString timestamp READ timestamp CONSTANT FINAL)
    Q_PROPERTY(QString description READ description CONSTANT FINAL)
    Q_PROPERTY(QString unjustified READ unjustified CONSTANT FINAL)
    Q_PROPERTY(int unjustifiedCode READ unjustifiedCode CONSTANT FINAL)

public:
    TKillQmlData(quint32 Time, QString Description, int KindCode);
    ~TKillQmlData() override;

    QString timestamp() const;
    QString description() const { return m_Description; }
    // The unknown text for a kind outside 0 to 4.
    QString unjustified() const;
    int unjustifiedCode() const { return m_KindCode; }

private:
    quint32 m_Time = 0;
    QString m_Description;
    int m_KindCode = 0;
};

} // namespace zarno::gamewindow
