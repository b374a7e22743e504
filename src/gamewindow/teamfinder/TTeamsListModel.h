#pragma once

#include "shared/models/TPartialUpdateVectorAbstractListModel.h"
#include "shared/models/TPartialUpdateVectorAbstractListModelIdentifier.h"
#include "teamfinder/TTeamData.h"

#include <QHash>
#include <QString>

#include <memory>

namespace zarno::teamfinder {
class TTeamfinderActivityNameResolver;
}

namespace zarno::gamewindow {

// The teams the player can join, matched by team identifier. Names and texts are resolved per request; without a
// resolver every role is empty.
class TTeamsListModel
    : public ::shared::TPartialUpdateVectorAbstractListModel<zarno::teamfinder::TTeamData,
          ::shared::TPartialUpdateVectorAbstractListModelIdentifierLess<zarno::teamfinder::TTeamData>,
          ::shared::TPartialUpdateVectorAbstractListModelIdentifierEqual<zarno::teamfinder::TTeamData>>
{
public:
    enum ERole {
        TeamIdRole = 257,
        ActivityTypeRole = 258,
        TypeNameRole = 259,
        NameRole = 260,
        AliasRole = 261,
        MinLevelRole = 262,
        MaxLevelRole = 263,
        LevelRangeRole = 264,
        TeamSizeRole = 265,
        TakenSlotsRole = 266,
        TeamSizeStringRole = 267,
        VocationStringRole = 268,
        StartTimeRole = 269,
        StartTimeStringRole = 270,
        StartTimeDetailStringRole = 271,
        LeaderNameRole = 272,
        StatusRole = 273,
        IsLeaderRole = 274,
    };

    explicit TTeamsListModel(QObject* pParent = nullptr);
    ~TTeamsListModel() override;

    QHash<int, QByteArray> roleNames() const override;
    QVariant itemData(const zarno::teamfinder::TTeamData& Item, int Role) const override;

    const QString& ownName() const { return m_OwnName; }
    // Only the leader marks of the rows change with it.
    void setOwnName(const QString& Name);
    void setResolver(std::shared_ptr<zarno::teamfinder::TTeamfinderActivityNameResolver> pResolver);

private:
    QString m_OwnName;
    std::shared_ptr<zarno::teamfinder::TTeamfinderActivityNameResolver> m_pResolver;
};

} // namespace zarno::gamewindow
