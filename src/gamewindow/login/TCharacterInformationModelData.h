/*
 * Holds the display values of one character as read-only QML properties. The caller fills a
 * TValues, the constructor copies it and derives the outfit object, and nothing changes
 * afterwards. The properties therefore need no notify signal, and a changed character needs a new
 * row object.
 */
#pragma once

#include "gamewindow/outfits/TOutfitQMLInformation.h"
#include "shared/TZarnoEnumsQmlType.h"

#include <QObject>
#include <QString>

namespace zarno::gamewindow {

// One row of the character selection; every property is a role of the view.
class TCharacterInformationModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString characterName READ characterName CONSTANT)
    Q_PROPERTY(QString level READ level CONSTANT)
    Q_PROPERTY(QString vocation READ vocation CONSTANT)
    Q_PROPERTY(QString world READ world CONSTANT)
    Q_PROPERTY(QString worldRules READ worldRules CONSTANT)
    Q_PROPERTY(QObject* outfit READ outfit CONSTANT)
    Q_PROPERTY(
        zarno::qmlcomponents::TZarnoEnumsQmlType::EDailyRewardState dailyRewardState READ dailyRewardState CONSTANT)
    Q_PROPERTY(bool isMainCharacter READ isMainCharacter CONSTANT)
    Q_PROPERTY(bool isPinned READ isPinned CONSTANT)
    Q_PROPERTY(bool isHidden READ isHidden CONSTANT)

public:
    using EDailyRewardState = zarno::qmlcomponents::TZarnoEnumsQmlType::EDailyRewardState;

    struct TValues
    {
        QString CharacterName;
        // Kept as text for display; sorting by level converts it back to a number.
        QString Level;
        QString Vocation;
        // Display text that can carry a suffix after the world name, so it is no key for finding
        // the world.
        QString World;
        QString WorldRules;
        quint16 OutfitId = 0;
        // Order: head, torso, legs, detail. The constructor hands them to the outfit in this
        // order.
        quint8 Colors[4] = { 0, 0, 0, 0 };
        bool FirstAddOn = false;
        bool SecondAddOn = false;
        bool IsMainCharacter = false;
        qint32 DailyRewardState = 2;
        bool IsPinned = false;
        bool IsHidden = false;
    };

    explicit TCharacterInformationModelData(const TValues& Values);
    ~TCharacterInformationModelData() override;

    QString characterName() const { return m_Values.CharacterName; }
    QString level() const { return m_Values.Level; }
    QString vocation() const { return m_Values.Vocation; }
    QString world() const { return m_Values.World; }
    QString worldRules() const { return m_Values.WorldRules; }
    QObject* outfit() const;
    // The cast checks no range, so a number outside the enum is passed on as it is.
    EDailyRewardState dailyRewardState() const { return static_cast<EDailyRewardState>(m_Values.DailyRewardState); }
    bool isMainCharacter() const { return m_Values.IsMainCharacter; }
    bool isPinned() const { return m_Values.IsPinned; }
    bool isHidden() const { return m_Values.IsHidden; }
    quint16 outfitId() const { return m_Values.OutfitId; }
    qint32 dailyRewardStateValue() const { return m_Values.DailyRewardState; }

private:
    TValues m_Values;
    TOutfitQMLInformation m_Outfit;
};

} // namespace zarno::gamewindow
