#pragma once

#include <QObject>
#include <QString>

namespace zarno::gamewindow {

// A monster race as the views that list monsters read it.
class TQmlMonsterInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)

public:
    TQmlMonsterInfo(quint16 RaceId, QString Name, QObject* pParent = nullptr);
    ~TQmlMonsterInfo() override;

    int id() const { return m_RaceId; }
    QString name() const { return m_Name; }

private:
    quint16 m_RaceId = 0;
    QString m_Name;
};

} // namespace zarno::gamewindow
