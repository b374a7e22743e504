#pragma once

#include <QObject>

namespace zarno::gamewindow {

// The achievements page of the character information. QML names the type and reads its enumerations.
class TAchievementInfoController : public QObject
{
    Q_OBJECT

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
};

} // namespace zarno::gamewindow
