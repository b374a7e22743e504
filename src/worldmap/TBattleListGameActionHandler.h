#pragma once

#include "config/widgets/EBattleListWidgetSortKey.h"
#include "config/widgets/TBattleListOptions.h"
#include "creatures/TBattleListDrawCommand.h"

#include <QObject>

#include <memory>
#include <vector>

namespace zarno::config {
class TSidebarOptions;
}

namespace zarno::input {
class IGameAction;
class TGameActionAddGUITutorialMarker;
class TGameActionAttackNextTarget;
class TGameActionAttackPreviousTarget;
} // namespace zarno::input

namespace zarno::creatures {

class TBattleListRenderProvider;
class TCreature;
class TCreatureStorage;

// The session's battle-list actions: attacking the next or previous target in the order of the primary battle list,
// and the tutorial markers on battle-list rows. Its static operations filter and sort rows the way every battle list
// does, so that target cycling steps through the creatures in the order the player sees.
class TBattleListGameActionHandler : public QObject
{
    Q_OBJECT

public:
    using TDrawCommands = std::vector<zarno::creatures::TBattleListDrawCommand>;

    static constexpr int SortKeyAfterLast
        = int(zarno::config::EBattleListWidgetSortKey::_EBattleListWidgetSortKey_AfterLast);
    // The filter keys, as TBattleListController::EBattleListWidgetFilterKey names them.
    static constexpr int FilterKeyAfterLast = 11;

    TBattleListGameActionHandler(std::shared_ptr<zarno::config::TSidebarOptions> pSidebarOptions,
        std::shared_ptr<zarno::creatures::TCreatureStorage> pCreatureStorage,
        std::shared_ptr<zarno::creatures::TBattleListRenderProvider> pBattleListRenderProvider);
    ~TBattleListGameActionHandler() override;

    // Whether the creature matches one of the filter keys, walked in order; keys out of range are passed over and a
    // vocation or skull key never matches a creature that is not a player.
    static bool isHiddenByFilterKeys(const zarno::creatures::TCreature& Creature, const QList<int>& FilterKeys);
    // Whether Left goes before Right under the sort key; false for equal values and for keys out of range.
    static bool sortsBefore(int SortKey, const zarno::creatures::TBattleListDrawCommand& Left,
        const zarno::creatures::TBattleListDrawCommand& Right);
    static bool sortKeyTies(int SortKey, const zarno::creatures::TBattleListDrawCommand& Left,
        const zarno::creatures::TBattleListDrawCommand& Right);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void handleAttackNextTargetGameAction(std::shared_ptr<zarno::input::TGameActionAttackNextTarget> pGameAction);
    void handleAttackPreviousTargetGameAction(
        std::shared_ptr<zarno::input::TGameActionAttackPreviousTarget> pGameAction);
    void attackNextOrPreviousTarget(bool Previous);
    void handleAddGUITutorialMarkerAction(std::shared_ptr<zarno::input::TGameActionAddGUITutorialMarker> pGameAction);
    void handleRemoveAllTutorialMarkersGameAction();
    // Removes the rows the list's filter keys hide and those of creatures the storage does not know; the kept rows
    // keep their order.
    static void filterDrawCommands(TDrawCommands& DrawCommands,
        const zarno::config::TBattleListOptions& BattleListWidgetOptions,
        const zarno::creatures::TCreatureStorage& CreatureStorage);
    // Orders the rows by the list's sort keys, the first deciding first; rows equal on every key keep their order.
    static void sortDrawCommands(
        TDrawCommands& DrawCommands, const zarno::config::TBattleListOptions& BattleListWidgetOptions);

private:
    std::shared_ptr<zarno::config::TSidebarOptions> m_pSidebarOptions;
    std::shared_ptr<zarno::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<zarno::creatures::TBattleListRenderProvider> m_pBattleListRenderProvider;
};

} // namespace zarno::creatures
