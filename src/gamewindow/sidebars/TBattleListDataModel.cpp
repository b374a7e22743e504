#include "gamewindow/sidebars/TBattleListDataModel.h"

#include "appearances/instances/TObjectOutfitAppearanceInstance.h"
#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "qmlcomponents/appearance/AppearanceInstanceQmlConversions.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace zarno::gamewindow {

namespace {

using zarno::creatures::TBattleListDrawCommand;

std::shared_ptr<zarno::appearances::TAppearanceInstance> battleListOutfitOf(const TBattleListDrawCommand& Command)
{
    return Command.outfitInstance;
}

bool battleListOutfitIsObject(const TBattleListDrawCommand& Command)
{
    return std::dynamic_pointer_cast<zarno::appearances::TObjectOutfitAppearanceInstance>(Command.outfitInstance)
        != nullptr;
}

// A row is written anew only when one of the values it is made from differs; the outfit counts by identity.
bool battleListRowEquals(const TBattleListDrawCommand& Old, const TBattleListDrawCommand& New)
{
    return Old.creatureId == New.creatureId && Old.name == New.name && Old.healthFraction == New.healthFraction
        && Old.markColors == New.markColors && zarno::worldmap::creatureIconsEqual(Old.icons, New.icons)
        && Old.outfitInstance == New.outfitInstance && Old.tutorialMarkerId == New.tutorialMarkerId
        && Old.sequenceNumber == New.sequenceNumber && Old.distanceToPlayer == New.distanceToPlayer
        && Old.manaFraction == New.manaFraction && Old.isHighlighted == New.isHighlighted
        && Old.showMana == New.showMana && Old.inSharedExperienceDistance == New.inSharedExperienceDistance
        && Old.inRenderVolume == New.inRenderVolume && Old.vocation == New.vocation && Old.isFiendish == New.isFiendish;
}

QVector<int> battleListChangedRoles(const TBattleListDrawCommand& Old, const TBattleListDrawCommand& New)
{
    using Model = TBattleListDataModel;
    namespace qml = zarno::qmlcomponents;
    QVector<int> Roles;
    const auto addIf = [&Roles](bool Changed, int Role) {
        if (Changed) {
            Roles.append(Role);
        }
    };
    const auto OldOutfit = battleListOutfitOf(Old);
    const auto NewOutfit = battleListOutfitOf(New);
    addIf(Old.creatureId != New.creatureId, Model::CreatureIdRole);
    addIf(Old.name != New.name, Model::CreatureNameRole);
    addIf(Old.isHighlighted != New.isHighlighted, Model::IsTemporarySelectedRole);
    addIf(Old.healthFraction != New.healthFraction, Model::HealthProgressbarPercentRole);
    addIf(Old.healthFraction != New.healthFraction, Model::HealthProgressbarColorRole);
    addIf(Old.manaFraction != New.manaFraction, Model::ManaProgressbarPercentRole);
    addIf(Old.showMana != New.showMana, Model::ShowManaRole);
    addIf(Old.markColors != New.markColors, Model::FrameColorsOuterToInnerRole);
    addIf(!zarno::worldmap::creatureIconsEqual(Old.icons, New.icons), Model::StatusIconsRole);
    addIf(qml::getQmlTypeID(OldOutfit) != qml::getQmlTypeID(NewOutfit), Model::CreatureOutfitIdRole);
    addIf(battleListOutfitIsObject(Old) != battleListOutfitIsObject(New), Model::CreatureOutfitIsObjectRole);
    addIf(qml::getQmlHeadColor(OldOutfit) != qml::getQmlHeadColor(NewOutfit), Model::CreatureHeadColorRole);
    addIf(qml::getQmlTorsoColor(OldOutfit) != qml::getQmlTorsoColor(NewOutfit), Model::CreatureTorsoColorRole);
    addIf(qml::getQmlLegsColor(OldOutfit) != qml::getQmlLegsColor(NewOutfit), Model::CreatureLegsColorRole);
    addIf(qml::getQmlDetailColor(OldOutfit) != qml::getQmlDetailColor(NewOutfit), Model::CreatureDetailColorRole);
    addIf(qml::getQmlFirstAddOn(OldOutfit) != qml::getQmlFirstAddOn(NewOutfit), Model::CreatureFirstAddOnRole);
    addIf(qml::getQmlSecondAddOn(OldOutfit) != qml::getQmlSecondAddOn(NewOutfit), Model::CreatureSecondAddOnRole);
    addIf(Old.tutorialMarkerId != New.tutorialMarkerId, Model::TutorialMarkerIdRole);
    addIf(Old.sequenceNumber != New.sequenceNumber, Model::CreatureBecomesVisibleOrderRole);
    addIf(Old.distanceToPlayer != New.distanceToPlayer, Model::DistanceToPlayerRole);
    addIf(Old.inRenderVolume != New.inRenderVolume, Model::IsInViewportRole);
    addIf(Old.inSharedExperienceDistance != New.inSharedExperienceDistance, Model::IsInSharedXPDistanceRole);
    addIf(Old.isFiendish != New.isFiendish, Model::IsFiendishMonsterRole);
    addIf(Old.vocation != New.vocation, Model::PlayerVocationRole);
    return Roles;
}

} // namespace

TBattleListDataModel::TBattleListDataModel(QObject* pParent)
    : QAbstractListModel(pParent)
{
}

TBattleListDataModel::~TBattleListDataModel() = default;

void TBattleListDataModel::updateDrawCommands(const std::vector<TBattleListDrawCommand>& DrawCommands)
{
    // Walk the commands in creature order without reordering the caller's vector.
    std::vector<size_t> Order(DrawCommands.size());
    std::iota(Order.begin(), Order.end(), size_t(0));
    std::sort(Order.begin(), Order.end(), [&DrawCommands](size_t Left, size_t Right) {
        return DrawCommands[Left].creatureId < DrawCommands[Right].creatureId;
    });

    int Row = 0;
    size_t Next = 0;
    while (Next < Order.size()) {
        const TBattleListDrawCommand& Command = DrawCommands[Order[Next]];
        if (Row >= int(m_Rows.size()) || m_Rows[size_t(Row)].creatureId > Command.creatureId) {
            beginInsertRows(QModelIndex(), Row, Row);
            m_Rows.insert(m_Rows.begin() + Row, Command);
            endInsertRows();
        } else if (m_Rows[size_t(Row)].creatureId < Command.creatureId) {
            beginRemoveRows(QModelIndex(), Row, Row);
            m_Rows.erase(m_Rows.begin() + Row);
            endRemoveRows();
            continue;
        } else {
            updateRow(Row, Command);
        }
        ++Row;
        ++Next;
    }
    if (Row < int(m_Rows.size())) {
        beginRemoveRows(QModelIndex(), Row, int(m_Rows.size()) - 1);
        m_Rows.erase(m_Rows.begin() + Row, m_Rows.end());
        endRemoveRows();
    }
}

void TBattleListDataModel::updateRow(int Row, const TBattleListDrawCommand& DrawCommand)
{
    TBattleListDrawCommand& Stored = m_Rows[size_t(Row)];
    const QVector<int> ChangedRoles = battleListChangedRoles(Stored, DrawCommand);
    if (!battleListRowEquals(Stored, DrawCommand)) {
        Stored = DrawCommand;
    }
    if (!ChangedRoles.isEmpty()) {
        const QModelIndex Changed = index(Row);
        Q_EMIT dataChanged(Changed, Changed, ChangedRoles);
    }
}

int TBattleListDataModel::rowCount(const QModelIndex& Parent) const
{
    // A flat list: rows have no children, or views would descend into every row.
    return Parent.isValid() ? 0 : int(m_Rows.size());
}

QVariant TBattleListDataModel::data(const QModelIndex& Index, int Role) const
{
    if (!Index.isValid() || Index.row() < 0 || Index.row() >= int(m_Rows.size())) {
        return {};
    }
    namespace qml = zarno::qmlcomponents;
    const TBattleListDrawCommand& Row = m_Rows[size_t(Index.row())];
    const auto Outfit = battleListOutfitOf(Row);
    switch (Role) {
    case CreatureIdRole:
        return uint(Row.creatureId);
    case CreatureNameRole:
        return Row.name;
    case HealthProgressbarPercentRole:
        return Row.healthFraction;
    case HealthProgressbarColorRole:
        return Row.healthColor;
    case ManaProgressbarPercentRole:
        return Row.manaFraction;
    case ShowManaRole:
        return Row.showMana;
    case FrameColorsOuterToInnerRole:
        return Row.markColorNames;
    case StatusIconsRole:
        return Row.statusIconNames;
    case CreatureOutfitIdRole:
        return uint(qml::getQmlTypeID(Outfit));
    case CreatureOutfitIsObjectRole:
        return battleListOutfitIsObject(Row);
    case CreatureHeadColorRole:
        return qml::getQmlHeadColor(Outfit);
    case CreatureTorsoColorRole:
        return qml::getQmlTorsoColor(Outfit);
    case CreatureLegsColorRole:
        return qml::getQmlLegsColor(Outfit);
    case CreatureDetailColorRole:
        return qml::getQmlDetailColor(Outfit);
    case CreatureFirstAddOnRole:
        return qml::getQmlFirstAddOn(Outfit);
    case CreatureSecondAddOnRole:
        return qml::getQmlSecondAddOn(Outfit);
    case TutorialMarkerIdRole:
        return int(Row.tutorialMarkerId);
    case CreatureBecomesVisibleOrderRole:
        return uint(Row.sequenceNumber);
    case DistanceToPlayerRole:
        return uint(Row.distanceToPlayer);
    case IsTemporarySelectedRole:
        return Row.isHighlighted;
    case IsInViewportRole:
        return Row.inRenderVolume;
    case IsInSharedXPDistanceRole:
        return Row.inSharedExperienceDistance;
    case IsFiendishMonsterRole:
        return Row.isFiendish;
    case PlayerVocationRole:
        return int(Row.vocation);
    default:
        return {};
    }
}

QHash<int, QByteArray> TBattleListDataModel::roleNames() const
{
    static const std::pair<int, const char*> OwnNames[] = {
        { CreatureIdRole, "creatureID" },
        { CreatureNameRole, "creatureName" },
        { HealthProgressbarPercentRole, "healthProgressbarPercent" },
        { HealthProgressbarColorRole, "healthProgressbarColor" },
        { ManaProgressbarPercentRole, "manaProgressbarPercent" },
        { ShowManaRole, "showMana" },
        { FrameColorsOuterToInnerRole, "frameColorsOuterToInner" },
        { StatusIconsRole, "statusIcons" },
        { CreatureOutfitIdRole, "creatureOutfitId" },
        { CreatureOutfitIsObjectRole, "creatureOutfitIsObject" },
        { CreatureHeadColorRole, "creatureHeadColor" },
        { CreatureTorsoColorRole, "creatureTorsoColor" },
        { CreatureLegsColorRole, "creatureLegsColor" },
        { CreatureDetailColorRole, "creatureDetailColor" },
        { CreatureFirstAddOnRole, "creatureFirstAddOn" },
        { CreatureSecondAddOnRole, "creatureSecondAddOn" },
        { TutorialMarkerIdRole, "tutorialMarkerID" },
        { CreatureBecomesVisibleOrderRole, "creatureBecomesVisibleOrder" },
        { DistanceToPlayerRole, "distanceToPlayer" },
        { IsTemporarySelectedRole, "isTemporarySelected" },
        { IsInViewportRole, "isInViewport" },
        { IsInSharedXPDistanceRole, "isInSharedXPDistance" },
        { IsFiendishMonsterRole, "isFiendishMonster" },
        { PlayerVocationRole, "playerVocation" },
    };
    QHash<int, QByteArray> Names = QAbstractListModel::roleNames();
    for (const auto& Entry : OwnNames) {
        Names.insert(Entry.first, Entry.second);
    }
    return Names;
}

} // namespace zarno::gamewindow
