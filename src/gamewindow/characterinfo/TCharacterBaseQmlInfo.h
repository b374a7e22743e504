#pragma once

#include "cyclopedia/characterinfo/TCharacterInfoRecords.h"

#include <QColor>
#include <QObject>

namespace zarno::gamewindow {

// A character's name, title, vocation, level and outfit as the character page's header shows them.
class TCharacterBaseQmlInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT FINAL)
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString vocation READ vocation CONSTANT FINAL)
    Q_PROPERTY(int level READ level CONSTANT FINAL)
    Q_PROPERTY(int outfitID READ outfitID CONSTANT FINAL)
    Q_PROPERTY(QColor headColor READ headColor CONSTANT FINAL)
    Q_PROPERTY(QColor torsoColor READ torsoColor CONSTANT FINAL)
    Q_PROPERTY(QColor legsColor READ legsColor CONSTANT FINAL)
    Q_PROPERTY(QColor detailColor READ detailColor CONSTANT FINAL)
    Q_PROPERTY(bool firstAddon READ firstAddon CONSTANT FINAL)
    Q_PROPERTY(bool secondAddon READ secondAddon CONSTANT FINAL)
    Q_PROPERTY(bool isOwnCharacter READ isOwnCharacter CONSTANT FINAL)

public:
    explicit TCharacterBaseQmlInfo(zarno::cyclopedia::TCharacterBaseInfo Info);
    ~TCharacterBaseQmlInfo() override;

    QString name() const { return m_Info.name; }
    QString title() const { return m_Info.title; }
    QString vocation() const { return m_Info.vocation; }
    int level() const { return m_Info.level; }
    int outfitID() const { return m_Info.outfitId; }
    QColor headColor() const;
    QColor torsoColor() const;
    QColor legsColor() const;
    QColor detailColor() const;
    bool firstAddon() const { return m_Info.firstAddOn; }
    bool secondAddon() const { return m_Info.secondAddOn; }
    bool isOwnCharacter() const { return m_Info.isOwnCharacter; }

private:
    zarno::cyclopedia::TCharacterBaseInfo m_Info;
};

} // namespace zarno::gamewindow
