/*
 * Offers one perk's figures and texts to QML as properties tied directly to members. One method
 * fills them from a wheel, the other empties them, and both announce all properties with the same
 * signal. The wheel is not kept, so a later change to it shows only after another fill.
 */
#pragma once

#include <QObject>
#include <QString>

namespace skillwheel {
class TSkillWheel;
}

namespace zarno::gamewindow {

// The information panel of one domain's large perk: its points towards the next stage and its texts.
class TLargePerkInformation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int currentSkillPoints MEMBER m_CurrentSkillPoints NOTIFY changed FINAL)
    Q_PROPERTY(int nextSkillPointThreshold MEMBER m_NextSkillPointThreshold NOTIFY changed FINAL)
    Q_PROPERTY(int currentLevel MEMBER m_CurrentLevel NOTIFY changed FINAL)
    Q_PROPERTY(QString currentLevelName MEMBER m_CurrentLevelName NOTIFY changed FINAL)
    Q_PROPERTY(QString perkName MEMBER m_PerkName NOTIFY changed FINAL)
    Q_PROPERTY(QString shortInformation MEMBER m_ShortInformation NOTIFY changed FINAL)
    Q_PROPERTY(QString detailedInformation MEMBER m_DetailedInformation NOTIFY changed FINAL)
    Q_PROPERTY(QString largePerkHover MEMBER m_LargePerkHover NOTIFY changed FINAL)

public:
    explicit TLargePerkInformation(QObject* pParent = nullptr);
    ~TLargePerkInformation() override;

    // Quarter 0 to 3.
    void fillLargePerkInformation(const ::skillwheel::TSkillWheel& Wheel, int Quarter);
    // Returns to the state of a new object: zeros and empty texts.
    void clearLargePerkInformation();

Q_SIGNALS:
    // Sent after each fill or clear, even when no value differs.
    void changed();

private:
    int m_CurrentSkillPoints = 0;
    int m_NextSkillPointThreshold = 0;
    int m_CurrentLevel = 0;
    QString m_CurrentLevelName;
    QString m_PerkName;
    QString m_ShortInformation;
    QString m_DetailedInformation;
    QString m_LargePerkHover;
};

} // namespace zarno::gamewindow
