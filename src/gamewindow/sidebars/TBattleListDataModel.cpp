/*
 * Keeps one row per draw command, sorted by ascending creature id, and offers the rows to Qt views
 * and proxies. Each update merges the new commands into the stored rows in a single pass, so views
 * receive small inserts, removals and changes instead of a reset and can keep their delegates. For
 * a creature that stays, a quick comparison comes first, and only when it finds a difference are
 * the changed roles worked out and announced. A new role has to be handled in the comparison, the
 * changed-role list, data() and roleNames() alike.
 */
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
    return Command.creatureOutfit;
}

bool battleListOutfitIsObject(const TBattleListDrawCommand& Command)
{
    // A missing outfit also gives false, because casting a null pointer yields null.
    return std::dynamic_pointer_cast<zarno::appearances::TObjectOutfitAppearanceInstance>(Command.creatureOutfit)
        != nullptr;
}

// A row is written anew only when one of the values it is made from differs; the outfit counts by identity.
bool battleListRowEquals(const TBattleListDrawCommand& Old, const TBattleListDrawCommand& New)
{
    // Health colour, outer-to-inner frame colours and status icons are not compared themselves;
    // healthProgressbarPercent, frameColors and creatureIcons stand for them. A field that data()
    // shows but that has no counterpart here would change without the row being updated.
    return Old.creatureID == New.creatureID && Old.creatureName == New.creatureName && Old.healthProgressbarPercent == New.healthProgressbarPercent
        && Old.frameColors == New.frameColors && zarno::worldmap::creatureIconsEqual(Old.creatureIcons, New.creatureIcons)
        && Old.creatureOutfit == New.creatureOutfit && Old.tutorialMarkerID == New.tutorialMarkerID
        && Old.creatureBecomesVisibleOrder == New.creatureBecomesVisibleOrder && Old.distanceToPlayer == New.distanceToPlayer
        && Old.manaProgressbarPercent == New.manaProgressbarPercent && Old.isTemporarySelected == New.isTemporarySelected
        && Old.showMana == New.showMana && Old.isInSharedXPDistance == New.isInSharedXPDistance
        && Old.isInViewport == New.isInViewport && Old.playerVocation == New.playerVocation && Old.isFiendishMonster == New.isFiendishMonster;
}

QVector<int> battleListChangedRoles(const TBattleListDrawCommand& Old, const TBattleListDrawCommand& New)
{
    using Model = TBattleListDataModel;
    namespace qml = zarno::qmlcomponents;
    // Holds only roles whose visible value differs, so bindings on the other roles are not
    // evaluated again. If health falls from 80 to 75, for example, just the percent and colour
    // roles are listed.
    QVector<int> Roles;
    const auto addIf = [&Roles](bool Changed, int Role) {
        if (Changed) {
            Roles.append(Role);
        }
    };
    // Outfits are compared here by what QML reads from them, not by identity as in
    // battleListRowEquals. A new instance with the same type, colours and add-ons therefore adds
    // no role.
    const auto OldOutfit = battleListOutfitOf(Old);
    const auto NewOutfit = battleListOutfitOf(New);
    addIf(Old.creatureID != New.creatureID, Model::CreatureIdRole);
    addIf(Old.creatureName != New.creatureName, Model::CreatureNameRole);
    addIf(Old.isTemporarySelected != New.isTemporarySelected, Model::IsTemporarySelectedRole);
    addIf(Old.healthProgressbarPercent != New.healthProgressbarPercent, Model::HealthProgressbarPercentRole);
    // The colour has no test of its own; it is announced whenever the percentage changes, even if
    // the colour turns out the same.
    addIf(Old.healthProgressbarPercent != New.healthProgressbarPercent, Model::HealthProgressbarColorRole);
    addIf(Old.manaProgressbarPercent != New.manaProgressbarPercent, Model::ManaProgressbarPercentRole);
    addIf(Old.showMana != New.showMana, Model::ShowManaRole);
    addIf(Old.frameColors != New.frameColors, Model::FrameColorsOuterToInnerRole);
    addIf(!zarno::worldmap::creatureIconsEqual(Old.creatureIcons, New.creatureIcons), Model::StatusIconsRole);
    addIf(qml::getQmlTypeID(OldOutfit) != qml::getQmlTypeID(NewOutfit), Model::CreatureOutfitIdRole);
    addIf(battleListOutfitIsObject(Old) != battleListOutfitIsObject(New), Model::CreatureOutfitIsObjectRole);
    addIf(qml::getQmlHeadColor(OldOutfit) != qml::getQmlHeadColor(NewOutfit), Model::CreatureHeadColorRole);
    addIf(qml::getQmlTorsoColor(OldOutfit) != qml::getQmlTorsoColor(NewOutfit), Model::CreatureTorsoColorRole);
    addIf(qml::getQmlLegsColor(OldOutfit) != qml::getQmlLegsColor(NewOutfit), Model::CreatureLegsColorRole);
    addIf(qml::getQmlDetailColor(OldOutfit) != qml::getQmlDetailColor(NewOutfit), Model::CreatureDetailColorRole);
    addIf(qml::getQmlFirstAddOn(OldOutfit) != qml::getQmlFirstAddOn(NewOutfit), Model::CreatureFirstAddOnRole);
    addIf(qml::getQmlSecondAddOn(OldOutfit) != qml::getQmlSecondAddOn(NewOutfit), Model::CreatureSecondAddOnRole);
    addIf(Old.tutorialMarkerID != New.tutorialMarkerID, Model::TutorialMarkerIdRole);
    addIf(Old.creatureBecomesVisibleOrder != New.creatureBecomesVisibleOrder, Model::CreatureBecomesVisibleOrderRole);
    addIf(Old.distanceToPlayer != New.distanceToPlayer, Model::DistanceToPlayerRole);
    addIf(Old.isInViewport != New.isInViewport, Model::IsInViewportRole);
    addIf(Old.isInSharedXPDistance != New.isInSharedXPDistance, Model::IsInSharedXPDistanceRole);
    addIf(Old.isFiendishMonster != New.isFiendishMonster, Model::IsFiendishMonsterRole);
    addIf(Old.playerVocation != New.playerVocation, Model::PlayerVocationRole);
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
    // Order holds indices into DrawCommands, so sorting moves small numbers rather than whole
    // commands with their names and outfits.
    std::iota(Order.begin(), Order.end(), size_t(0));
    std::sort(Order.begin(), Order.end(), [&DrawCommands](size_t Left, size_t Right) {
        return DrawCommands[Left].creatureID < DrawCommands[Right].creatureID;
    });

    // Row points into the stored rows and Next into the sorted commands; everything before Row is
    // already up to date. Rows 10, 20, 30 with commands 20, 25: 10 is removed, 20 is updated, 25
    // is inserted before 30, and 30 is removed after the loop. This works only while m_Rows stays
    // sorted by creature id.
    int Row = 0;
    size_t Next = 0;
    while (Next < Order.size()) {
        const TBattleListDrawCommand& Command = DrawCommands[Order[Next]];
        // The bounds test comes first so that m_Rows is not read past its end. A stored id above
        // the command's id means the creature has no row yet. Two commands with the same id get a
        // row each, since the second finds no further row with that id.
        if (Row >= int(m_Rows.size()) || m_Rows[size_t(Row)].creatureID > Command.creatureID) {
            // Qt requires the container to change strictly between the begin and end calls;
            // proxies update their own row mapping from this pair.
            beginInsertRows(QModelIndex(), Row, Row);
            m_Rows.insert(m_Rows.begin() + Row, Command);
            endInsertRows();
        } else if (m_Rows[size_t(Row)].creatureID < Command.creatureID) {
            beginRemoveRows(QModelIndex(), Row, Row);
            m_Rows.erase(m_Rows.begin() + Row);
            endRemoveRows();
            // Neither index moves: the erase has shifted the following row into Row, and it must
            // be compared with the same command again.
            continue;
        } else {
            updateRow(Row, Command);
        }
        ++Row;
        ++Next;
    }
    // Rows left over here have no command any more. With no commands at all the loop is skipped
    // and this removes the whole list in one step; the last row number passed to Qt is inclusive.
    if (Row < int(m_Rows.size())) {
        beginRemoveRows(QModelIndex(), Row, int(m_Rows.size()) - 1);
        m_Rows.erase(m_Rows.begin() + Row, m_Rows.end());
        endRemoveRows();
    }
}

void TBattleListDataModel::updateRow(int Row, const TBattleListDrawCommand& DrawCommand)
{
    // A reference into m_Rows, so it shows the old values only until the assignment below; the
    // changed roles must be collected before that.
    TBattleListDrawCommand& Stored = m_Rows[size_t(Row)];
    // Most rows stay as they were from one frame to the next: they cost one comparison.
    if (battleListRowEquals(Stored, DrawCommand)) {
        return;
    }
    const QVector<int> ChangedRoles = battleListChangedRoles(Stored, DrawCommand);
    // Stored before the signal, because receivers call data() while handling dataChanged. It is
    // also needed when no role changed, so that the row holds the new outfit instance and compares
    // equal next time.
    Stored = DrawCommand;
    // Qt reads an empty role list in dataChanged as "all roles changed", so sending it would
    // refresh the whole row when nothing visible differs.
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
    // An index outside the current rows gives an invalid QVariant, as does an unknown role at the
    // end of the switch.
    if (!Index.isValid() || Index.row() < 0 || Index.row() >= int(m_Rows.size())) {
        return {};
    }
    namespace qml = zarno::qmlcomponents;
    const TBattleListDrawCommand& Row = m_Rows[size_t(Index.row())];
    const auto Outfit = battleListOutfitOf(Row);
    switch (Role) {
    case CreatureIdRole:
        // Cast to a plain uint, like the other numeric ids, orders and distances below, so that
        // the QVariant holds a basic type that QML and a sorting proxy can compare.
        return uint(Row.creatureID);
    case CreatureNameRole:
        return Row.creatureName;
    case HealthProgressbarPercentRole:
        return Row.healthProgressbarPercent;
    case HealthProgressbarColorRole:
        // Taken ready-made from the command, as are the frame colours and status icons; nothing is
        // computed from the percentage on a read.
        return Row.healthProgressbarColor;
    case ManaProgressbarPercentRole:
        return Row.manaProgressbarPercent;
    case ShowManaRole:
        return Row.showMana;
    case FrameColorsOuterToInnerRole:
        return Row.frameColorsOuterToInner;
    case StatusIconsRole:
        return Row.statusIcons;
    case CreatureOutfitIdRole:
        // The outfit roles are derived from the stored instance on each read, using the same
        // helper functions with which battleListChangedRoles decides whether to announce them.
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
        return int(Row.tutorialMarkerID);
    case CreatureBecomesVisibleOrderRole:
        return uint(Row.creatureBecomesVisibleOrder);
    case DistanceToPlayerRole:
        return uint(Row.distanceToPlayer);
    case IsTemporarySelectedRole:
        return Row.isTemporarySelected;
    case IsInViewportRole:
        return Row.isInViewport;
    case IsInSharedXPDistanceRole:
        return Row.isInSharedXPDistance;
    case IsFiendishMonsterRole:
        return Row.isFiendishMonster;
    case PlayerVocationRole:
        return int(Row.playerVocation);
    default:
        return {};
    }
}

QHash<int, QByteArray> TBattleListDataModel::roleNames() const
{
    // These names are what QML delegates bind to. Renaming one compiles here but leaves the
    // delegates that use the old name without a value.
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
    // Starts from Qt's standard names, such as display, so that those stay available; insert would
    // replace the name of a role number already present.
    QHash<int, QByteArray> Names = QAbstractListModel::roleNames();
    for (const auto& Entry : OwnNames) {
        Names.insert(Entry.first, Entry.second);
    }
    return Names;
}

} // namespace zarno::gamewindow
