#include "gamewindow/characterinfo/TAchievementInfoController.h"

#include "cyclopedia/StaticData.h"
#include "cyclopedia/characterinfo/TCharacterInfoStorage.h"
#include "gamewindow/characterinfo/TQmlAchievement.h"
#include "sessioninterface/IGameSession.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zarno::gamewindow {

namespace {

using zarno::cyclopedia::TAchievement;

std::shared_ptr<zarno::cyclopedia::TAchievementStorage> achievementControllerStorage(
    const std::shared_ptr<zarno::game::IGameSession>& pGameSession)
{
    const auto pCharacterInfo = pGameSession ? pGameSession->getCharacterInfoStorage() : nullptr;
    return pCharacterInfo ? pCharacterInfo->achievementStorage() : nullptr;
}

// The static table's entries that the character has not unlocked, as locked records.
void appendLockedAchievements(
    const zarno::cyclopedia::TAchievementStorage& Storage, std::vector<TAchievement>& Records)
{
    for (const auto& Entry : zarno::assets::staticAchievements()) {
        if (Storage.hasAchievement(Entry.id)) {
            continue;
        }
        TAchievement Locked;
        Locked.achievementId = Entry.id;
        Locked.name = Entry.name;
        Locked.description = Entry.description;
        Locked.grade = Entry.grade;
        Records.push_back(std::move(Locked));
    }
}

} // namespace

TAchievementInfoController::TAchievementInfoController(QObject* pParent)
    : QObject(pParent)
{
}

TAchievementInfoController::~TAchievementInfoController()
{
    m_Connections.disconnectAll();
    qDeleteAll(m_AchievementList);
}

void TAchievementInfoController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
}

int TAchievementInfoController::totalSecretAchievements() const
{
    const auto pStorage = achievementControllerStorage(m_pGameSession);
    return pStorage ? pStorage->totalSecretAchievements : 0;
}

int TAchievementInfoController::achievementPointsSum() const
{
    const auto pStorage = achievementControllerStorage(m_pGameSession);
    return pStorage ? pStorage->achievementPoints : 0;
}

void TAchievementInfoController::updateAchievementList()
{
    const QList<QObject*> Previous = std::exchange(m_AchievementList, {});
    std::vector<TAchievement> Records;
    if (const auto pStorage = achievementControllerStorage(m_pGameSession)) {
        switch (m_FilterCriterion) {
        case Discovered:
            Records = pStorage->achievements();
            break;
        case All:
            Records = pStorage->achievements();
            appendLockedAchievements(*pStorage, Records);
            break;
        case Locked:
            appendLockedAchievements(*pStorage, Records);
            break;
        }
    }
    switch (m_SortingCriterion) {
    case Name:
        std::sort(Records.begin(), Records.end(),
            [](const TAchievement& Left, const TAchievement& Right) { return Left.name < Right.name; });
        break;
    case UnlockDate:
        std::sort(Records.begin(), Records.end(),
            [](const TAchievement& Left, const TAchievement& Right) { return Left.unlockTime > Right.unlockTime; });
        break;
    case Grade:
        std::sort(Records.begin(), Records.end(), [](const TAchievement& Left, const TAchievement& Right) {
            return Left.grade != Right.grade ? Left.grade > Right.grade : Left.name < Right.name;
        });
        break;
    }
    for (auto& Record : Records) {
        m_AchievementList.append(new TQmlAchievement(std::move(Record)));
    }
    Q_EMIT achievementListChanged();
    qDeleteAll(Previous);
}

void TAchievementInfoController::updateAchievementCounts()
{
    m_TotalRegular = 0;
    m_UnlockedRegular = 0;
    m_UnlockedSecret = 0;
    std::fill(std::begin(m_UnlockedGrade), std::end(m_UnlockedGrade), 0);
    if (const auto pStorage = achievementControllerStorage(m_pGameSession)) {
        m_TotalRegular = static_cast<int>(zarno::assets::staticAchievements().size());
        for (const auto& Achievement : pStorage->achievements()) {
            ++(Achievement.isSecret ? m_UnlockedSecret : m_UnlockedRegular);
            if (Achievement.grade >= 1 && Achievement.grade <= 4) {
                ++m_UnlockedGrade[Achievement.grade - 1];
            }
        }
    }
    Q_EMIT totalRegularAchievementsChanged();
    Q_EMIT unlockedRegularAchievementsChanged();
    Q_EMIT unlockedSecretAchievementsChanged();
    Q_EMIT unlockedGrade1AchievementsChanged();
    Q_EMIT unlockedGrade2AchievementsChanged();
    Q_EMIT unlockedGrade3AchievementsChanged();
    Q_EMIT unlockedGrade4AchievementsChanged();
}

void TAchievementInfoController::clearAchievements()
{
    const QList<QObject*> Previous = std::exchange(m_AchievementList, {});
    Q_EMIT achievementListChanged();
    // Later, as the view may still be inside a delegate of one of them.
    for (QObject* pObject : Previous) {
        pObject->deleteLater();
    }
    m_SortingCriterion = Name;
    Q_EMIT sortingCriterionChanged();
    m_FilterCriterion = Discovered;
    Q_EMIT filterCriterionChanged();
}

void TAchievementInfoController::setSortingCriterion(EAchievmentSortingCriteria Criterion)
{
    if (Criterion == m_SortingCriterion) {
        return;
    }
    m_SortingCriterion = Criterion;
    updateAchievementList();
    Q_EMIT sortingCriterionChanged();
}

void TAchievementInfoController::setFilterCriterion(EAchievmentFilterCriteria Criterion)
{
    if (Criterion == m_FilterCriterion) {
        return;
    }
    m_FilterCriterion = Criterion;
    updateAchievementList();
    Q_EMIT filterCriterionChanged();
}

} // namespace zarno::gamewindow
