/*
 * Read-only value object for QML: the constructor fills the members and constant properties expose
 * them. With no setters and no change signals, a candidate whose data changes needs a new object.
 */
#pragma once

#include <QObject>
#include <QString>

namespace zarno::gamewindow {

// One candidate for the account's main character, for the change dialog's table.
class TQmlPossibleMainChar : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString characterName READ characterName CONSTANT)
    Q_PROPERTY(QString worldName READ worldName CONSTANT)
    Q_PROPERTY(QString vocation READ vocation CONSTANT)
    Q_PROPERTY(int level READ level CONSTANT)

public:
    // Takes no parent, so the object starts without a QObject owner and its creator must settle
    // its lifetime.
    TQmlPossibleMainChar(QString CharacterName, QString WorldName, QString Vocation, int Level);
    ~TQmlPossibleMainChar() override;

    QString characterName() const { return m_CharacterName; }
    QString worldName() const { return m_WorldName; }
    QString vocation() const { return m_Vocation; }
    int level() const { return m_Level; }

private:
    QString m_CharacterName;
    QString m_WorldName;
    QString m_Vocation;
    int m_Level = 0;
};

} // namespace zarno::gamewindow
