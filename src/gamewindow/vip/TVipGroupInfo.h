#pragma once

#include <QObject>
#include <QString>

namespace zarno::gamewindow {

// One VIP group in the edit-VIP dialog, with whether the edited VIP belongs (or is to belong) to it.
class TVipGroupInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(signed char groupID READ groupID CONSTANT)
    Q_PROPERTY(QString groupName READ groupName NOTIFY groupNameChanged)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)

public:
    TVipGroupInfo(signed char GroupID, const QString& GroupName, bool Selected);
    ~TVipGroupInfo() override;

    signed char groupID() const { return m_GroupID; }
    QString groupName() const { return m_GroupName; }
    bool selected() const { return m_Selected; }
    void setSelected(bool Selected);

Q_SIGNALS:
    void selectedChanged();
    void groupNameChanged();

private:
    signed char m_GroupID = 0;
    QString m_GroupName;
    bool m_Selected = false;
};

} // namespace zarno::gamewindow
