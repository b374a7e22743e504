/*
 * Offers a classification's name, icon and monster counts to the views as constant properties,
 * read straight from a summary record held by value.
 */
#pragma once

#include "cyclopedia/TMonsterRaceStorage.h"

#include <QObject>
#include <QString>

namespace zarno::gamewindow {

// One cell of the bestiary's classification overview.
class TQmlMonsterClassificationSummary : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(uint totalMonsters READ totalMonsters CONSTANT)
    Q_PROPERTY(uint knownMonsters READ knownMonsters CONSTANT)
    Q_PROPERTY(QString imageSource READ imageSource CONSTANT)

public:
    explicit TQmlMonsterClassificationSummary(zarno::cyclopedia::TMonsterClassificationSummary Summary);
    ~TQmlMonsterClassificationSummary() override;

    // The classification id doubles as the displayed name and as the key for the icon in
    // imageSource, so changing its spelling affects both.
    QString name() const { return m_Summary.classificationId; }
    uint totalMonsters() const { return m_Summary.totalMonsters; }
    uint knownMonsters() const { return m_Summary.knownMonsters; }
    QString imageSource() const;

private:
    zarno::cyclopedia::TMonsterClassificationSummary m_Summary;
};

} // namespace zarno::gamewindow
