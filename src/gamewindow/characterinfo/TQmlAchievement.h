#pragma once

#include "cyclopedia/characterinfo/TCharacterInfoRecords.h"

#include <QObject>

namespace zarno::gamewindow {

// One achievement as the achievements page lists it.
class TQmlAchievement : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT FINAL)
    Q_PROPERTY(QString description READ description CONSTANT FINAL)
    Q_PROPERTY(int grade READ grade CONSTANT FINAL)
    Q_PROPERTY(bool secret READ secret CONSTANT FINAL)
    Q_PROPERTY(QString unlockDateString READ unlockDateString CONSTANT FINAL)

public:
    explicit TQmlAchievement(zarno::cyclopedia::TAchievement Achievement);
    ~TQmlAchievement() override;

    QString name() const { return m_Achievement.name; }
    QString description() const { return m_Achievement.description; }
    int grade() const { return m_Achievement.grade; }
    bool secret() const { return m_Achievement.isSecret; }
    // The local date, empty for an achievement that is not unlocked.
    QString unlockDateString() const;

private:
    zarno::cyclopedia::TAchievement m_Achievement;
};

} // namespace zarno::gamewindow
