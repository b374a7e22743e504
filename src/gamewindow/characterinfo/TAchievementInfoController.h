#pragma once

#include "shared/TQtConnectionManager.h"

#include <QList>
#include <QObject>

#include <memory>

namespace zarno::game {
class IGameSession;
}

namespace zarno::gamewindow {

// The achievements page of the character information: merges the character's unlocked achievements with the
// static achievement table, filters and sorts them and counts them by kind and grade. QML names the type and reads
// its enumerations.
class TAchievementInfoController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int totalSecretAchievements READ totalSecretAchievements NOTIFY achievementsChanged)
    Q_PROPERTY(int achievementPointsSum READ achievementPointsSum NOTIFY achievementsChanged)
    Q_PROPERTY(QList<QObject*> achievementList READ achievementList NOTIFY achievementListChanged)
    Q_PROPERTY(EAchievmentSortingCriteria sortingCriterion READ sortingCriterion WRITE setSortingCriterion NOTIFY
            sortingCriterionChanged)
    Q_PROPERTY(EAchievmentFilterCriteria filterCriterion READ filterCriterion WRITE setFilterCriterion NOTIFY
            filterCriterionChanged)
    Q_PROPERTY(int totalRegularAchievements READ totalRegularAchievements NOTIFY totalRegularAchievementsChanged)
    Q_PROPERTY(
        int unlockedRegularAchievements READ unlockedRegularAchievements NOTIFY unlockedRegularAchievementsChanged)
    Q_PROPERTY(int unlockedSecretAchievements READ unlockedSecretAchievements NOTIFY unlockedSecretAchievementsChanged)
    Q_PROPERTY(int unlockedGrade1Achievements READ unlockedGrade1Achievements NOTIFY unlockedGrade1AchievementsChanged)
    Q_PROPERTY(int unlockedGrade2Achievements READ unlockedGrade2Achievements NOTIFY unlockedGrade2AchievementsChanged)
    Q_PROPERTY(int unlockedGrade3Achievements READ unlockedGrade3Achievements NOTIFY unlockedGrade3AchievementsChanged)
    Q_PROPERTY(int unlockedGrade4Achievements READ unlockedGrade4Achievements NOTIFY unlockedGrade4AchievementsChanged)

public:
    enum EAchievmentSortingCriteria {
        Name = 0,
        UnlockDate = 1,
        Grade = 2,
    };
    Q_ENUM(EAchievmentSortingCriteria)

    enum EAchievmentFilterCriteria {
        All = 0,
        Locked = 1,
        Discovered = 2,
    };
    Q_ENUM(EAchievmentFilterCriteria)

    explicit TAchievementInfoController(QObject* pParent = nullptr);
    ~TAchievementInfoController() override;

    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    void updateAchievementList();
    void updateAchievementCounts();
    // Empties the list and resets both criteria, announcing each; the counters stay.
    void clearAchievements();

    // Read from the session's storage on each access; 0 without a session.
    int totalSecretAchievements() const;
    int achievementPointsSum() const;
    QList<QObject*> achievementList() const { return m_AchievementList; }
    EAchievmentSortingCriteria sortingCriterion() const { return m_SortingCriterion; }
    void setSortingCriterion(EAchievmentSortingCriteria Criterion);
    EAchievmentFilterCriteria filterCriterion() const { return m_FilterCriterion; }
    void setFilterCriterion(EAchievmentFilterCriteria Criterion);
    int totalRegularAchievements() const { return m_TotalRegular; }
    int unlockedRegularAchievements() const { return m_UnlockedRegular; }
    int unlockedSecretAchievements() const { return m_UnlockedSecret; }
    int unlockedGrade1Achievements() const { return m_UnlockedGrade[0]; }
    int unlockedGrade2Achievements() const { return m_UnlockedGrade[1]; }
    int unlockedGrade3Achievements() const { return m_UnlockedGrade[2]; }
    int unlockedGrade4Achievements() const { return m_UnlockedGrade[3]; }

Q_SIGNALS:
    void achievementsChanged();
    void achievementListChanged();
    void sortingCriterionChanged();
    void filterCriterionChanged();
    void totalRegularAchievementsChanged();
    void unlockedRegularAchievementsChanged();
    void unlockedSecretAchievementsChanged();
    void unlockedGrade1AchievementsChanged();
    void unlockedGrade2AchievementsChanged();
    void unlockedGrade3AchievementsChanged();
    void unlockedGrade4AchievementsChanged();

private:
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_Connections;
    EAchievmentSortingCriteria m_SortingCriterion = Name;
    EAchievmentFilterCriteria m_FilterCriterion = Discovered;
    QList<QObject*> m_AchievementList;
    int m_TotalRegular = 0;
    int m_UnlockedRegular = 0;
    int m_UnlockedSecret = 0;
    int m_UnlockedGrade[4] = { 0, 0, 0, 0 };
};

} // namespace zarno::gamewindow
