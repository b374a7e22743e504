/*
 * Declares the store for sidebar settings, with a getter and a setter for each group and a signal
 * for listeners. Signals other than the battle-list one and publishGameAction carry no data, so a
 * listener fetches the new state through the matching getter. Battle lists form a map in which two
 * roles, party view and primary, are kept as flags on the entries, and the methods changing that
 * map maintain the flags. Saving and loading go through toJson and fromJson, which share one set
 * of keys.
 */
#pragma once

#include "config/ICharacterConfigurationBase.h"
#include "config/widgets/SidebarWidgetOptionsJson.h"
#include "config/widgets/TBattleListID.h"
#include "config/widgets/TBattleListOptions.h"
#include "config/widgets/TBossTrackerWidgetOptions.h"
#include "config/widgets/TCreatureTrackerWidgetOptions.h"
#include "config/widgets/TDepotSearchWidgetOptions.h"
#include "config/widgets/TImbuementTrackerWidgetOptions.h"
#include "config/widgets/TNpcTradeOptions.h"
#include "config/widgets/TSidebarPanelsOptions.h"
#include "config/widgets/TSidebarWidgetOptions.h"
#include "config/widgets/TSidebarWidgetsManagerOptions.h"
#include "config/widgets/TSkillsWidgetOptions.h"
#include "config/widgets/TSpellListWidgetOptions.h"
#include "config/widgets/TVipWidgetOptions.h"
#include "gameactions/IGameAction.h"

#include <QList>

#include <memory>

namespace zarno::config {

// Per-character store "sidebars": the sidebar layout and the settings of every sidebar widget. Setters emit the
// group's signal and configurationChangedFromUserInput only for a real change; a load emits the group signals
// but never configurationChangedFromUserInput.
class TSidebarOptions : public ICharacterConfigurationBase
{
    Q_OBJECT

public:
    // Creates the default battle lists 253 and 254 right away, so the getters can be used before
    // fromJson.
    explicit TSidebarOptions(QObject* pParent = nullptr);

    // The returned name is the fixed string "sidebars"; changing it changes the name this store
    // reports for its configuration.
    QString getConfigurationName() const override;
    QJsonObject toJson() const override;
    // Groups missing from Object keep their present values, except the battle lists, which fall
    // back to the defaults. It also publishes the tactics as a game action.
    void fromJson(const QJsonObject& Object) override;

    // The getters return references to members. A reference follows later setter calls and loads,
    // so take a copy if the old value is needed, or as the starting point for a changed value to
    // pass to the setter.
    virtual const QList<uint32_t>& getSidebarPanelsManagerOptions() const;
    virtual void setSidebarPanelsManagerOptions(const QList<uint32_t>& Options);
    virtual const TSidebarPanelsOptions& getSidebarPanelsOptions() const;
    virtual void setSidebarPanelsOptions(const TSidebarPanelsOptions& Options);
    virtual const TSidebarWidgetsManagerOptions& getSidebarWidgetsManagerOptions() const;
    virtual void setSidebarWidgetsManagerOptions(const TSidebarWidgetsManagerOptions& Options);
    virtual const TSidebarWidgetOptions& getPreyWidgetOptions() const;
    virtual void setPreyWidgetOptions(const TSidebarWidgetOptions& Options);
    // The roles must be read from the isPartyView and isPrimary flags of the entries, not from the
    // IDs.
    virtual const TBattleListsOptions& getBattleListsOptions() const;
    // Throws std::runtime_error when no list is primary.
    virtual const TBattleListOptions& getPrimaryBattleListOptions() const;
    // Replaces the whole map: a list absent from BattleLists is dropped, and missing roles are
    // filled in. Nothing is emitted if the normalised result equals the stored map.
    virtual void setBattleListsOptions(const TBattleListsOptions& BattleLists);
    // Inserts or replaces one list and emits without comparing, so callers that want to avoid
    // needless signals must compare first.
    virtual void setBattleListOptions(zarno::gamewindow::TBattleListID BattleListID, const TBattleListOptions& Options);
    // An unknown ID is ignored. Removing a list that holds a role brings in a default list for
    // that role.
    virtual void removeBattleListOptions(zarno::gamewindow::TBattleListID BattleListID);
    // Moves the primary list with its settings to the given ID and drops the old entry. Throws
    // like getPrimaryBattleListOptions when there is none to move.
    virtual void makePrimaryBattleList(zarno::gamewindow::TBattleListID BattleListID);
    // Moves the party view in the same manner; without an existing one, it starts from default
    // settings. A primary list found under the given ID is moved to the default primary ID.
    virtual void makePartyViewBattleList(zarno::gamewindow::TBattleListID BattleListID);
    virtual const TSkillsWidgetOptions& getSkillsWidgetOptions() const;
    virtual void setSkillsWidgetOptions(const TSkillsWidgetOptions& Options);
    virtual const TSpellListWidgetOptions& getSpellListWidgetOptions() const;
    virtual void setSpellListWidgetOptions(const TSpellListWidgetOptions& Options);
    virtual const TVipWidgetOptions& getVipWidgetOptions() const;
    virtual void setVipWidgetOptions(const TVipWidgetOptions& Options);
    virtual const TSidebarWidgetOptions& getHuntingSessionAnalyserWidgetOptions() const;
    virtual void setHuntingSessionAnalyserWidgetOptions(const TSidebarWidgetOptions& Options);
    virtual const TSidebarWidgetOptions& getImpactAnalyserWidgetOptions() const;
    virtual void setImpactAnalyserWidgetOptions(const TSidebarWidgetOptions& Options);
    virtual const TSidebarWidgetOptions& getDamageInputAnalyserWidgetOptions() const;
    virtual void setDamageInputAnalyserWidgetOptions(const TSidebarWidgetOptions& Options);
    virtual const TSidebarWidgetOptions& getLootAnalyserWidgetOptions() const;
    virtual void setLootAnalyserWidgetOptions(const TSidebarWidgetOptions& Options);
    virtual const TSidebarWidgetOptions& getWasteAnalyserWidgetOptions() const;
    virtual void setWasteAnalyserWidgetOptions(const TSidebarWidgetOptions& Options);
    virtual const TSidebarWidgetOptions& getLootTrackerWidgetOptions() const;
    virtual void setLootTrackerWidgetOptions(const TSidebarWidgetOptions& Options);
    virtual const TSidebarWidgetOptions& getProgressAnalyserWidgetOptions() const;
    virtual void setProgressAnalyserWidgetOptions(const TSidebarWidgetOptions& Options);
    virtual const TSidebarWidgetOptions& getQuestTrackerWidgetOptions() const;
    virtual void setQuestTrackerWidgetOptions(const TSidebarWidgetOptions& Options);
    virtual const TCreatureTrackerWidgetOptions& getBestiaryTrackerWidgetOptions() const;
    virtual void setBestiaryTrackerWidgetOptions(const TCreatureTrackerWidgetOptions& Options);
    virtual const TCreatureTrackerWidgetOptions& getBosstiaryTrackerWidgetOptions() const;
    virtual void setBosstiaryTrackerWidgetOptions(const TCreatureTrackerWidgetOptions& Options);
    virtual const TBossTrackerWidgetOptions& getBossTrackerWidgetOptions() const;
    virtual void setBossTrackerWidgetOptions(const TBossTrackerWidgetOptions& Options);
    virtual const TNpcTradeOptions& getNpcTradeOptions() const;
    virtual void setNpcTradeOptions(const TNpcTradeOptions& Options);
    virtual const TContainersOptions& getContainersOptions() const;
    virtual void setContainersOptions(const TContainersOptions& Options);
    virtual const TSidebarWidgetOptions& getUnjustifiedPointsWidgetOptions() const;
    virtual void setUnjustifiedPointsWidgetOptions(const TSidebarWidgetOptions& Options);
    virtual const TSidebarWidgetOptions& getAnalyticsSelectorWidgetOptions() const;
    virtual void setAnalyticsSelectorWidgetOptions(const TSidebarWidgetOptions& Options);
    virtual const TDepotSearchWidgetOptions& getDepotSearchWidgetOptions() const;
    virtual void setDepotSearchWidgetOptions(const TDepotSearchWidgetOptions& Options);
    virtual const TSidebarWidgetOptions& getPartyHuntAnalyserWidgetOptions() const;
    virtual void setPartyHuntAnalyserWidgetOptions(const TSidebarWidgetOptions& Options);
    virtual const TImbuementTrackerWidgetOptions& getImbuementTrackerWidgetOptions() const;
    virtual void setImbuementTrackerWidgetOptions(const TImbuementTrackerWidgetOptions& Options);

Q_SIGNALS:
    // A slot on this or another group signal may be called after a load although nothing differs,
    // so it should cope with receiving the same values again.
    void sidebarPanelsManagerOptionsChanged();
    void sidebarPanelsOptionsChanged();
    void sidebarWidgetsManagerOptionsChanged();
    void preyWidgetOptionsChanged();
    // The ID type is registered as a metatype in the constructor, which queued connections need in
    // order to copy the argument. After a load or a change to the whole map, it is emitted once
    // per list present.
    void battleListWidgetOptionsChanged(zarno::gamewindow::TBattleListID BattleListID);
    void skillsWidgetOptionsChanged();
    void spellListWidgetOptionsChanged();
    void vipWidgetOptionsChanged();
    void huntingSessionAnalyserWidgetOptionsChanged();
    void impactAnalyserWidgetOptionsChanged();
    void damageInputAnalyserWidgetOptionsChanged();
    void lootAnalyserWidgetOptionsChanged();
    void wasteAnalyserWidgetOptionsChanged();
    void lootTrackerWidgetOptionsChanged();
    void progressAnalyserWidgetOptionsChanged();
    void questTrackerWidgetOptionsChanged();
    void bestiaryTrackerWidgetOptionsChanged();
    void bosstiaryTrackerWidgetOptionsChanged();
    void bossTrackerWidgetOptionsChanged();
    void npcTradeOptionsChanged();
    void optionsForAllContainersChanged();
    void unjustifiedPointsWidgetOptionsChanged();
    void analyticsSelectorWidgetOptionsChanged();
    void depotSearchWidgetOptionsChanged();
    void partyHuntAnalyserhWidgetOptionsChanged();
    void imbuementTrackerWidgetOptionsChanged();
    // Emitted by fromJson with the loaded tactics. The shared pointer keeps the action alive for
    // slots that run later through a queued connection.
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private:
    // Exactly one party-view list and one primary list, the defaults filling in where none is left.
    void normalizeBattleLists();

    QList<uint32_t> m_SidebarPanelsManagerOptions;
    TSidebarPanelsOptions m_SidebarPanelsOptions;
    TSidebarWidgetsManagerOptions m_SidebarWidgetsManagerOptions;
    TSidebarWidgetOptions m_PreyWidgetOptions;
    // Keyed by TBattleListID. Any direct edit must be followed by normalizeBattleLists before
    // signals go out, or getPrimaryBattleListOptions may throw in a slot.
    TBattleListsOptions m_BattleListsOptions;
    TSkillsWidgetOptions m_SkillsWidgetOptions;
    TSpellListWidgetOptions m_SpellListWidgetOptions;
    TVipWidgetOptions m_VipWidgetOptions;
    TSidebarWidgetOptions m_HuntingSessionAnalyserWidgetOptions;
    TSidebarWidgetOptions m_ImpactAnalyserWidgetOptions;
    TSidebarWidgetOptions m_DamageInputAnalyserWidgetOptions;
    TSidebarWidgetOptions m_LootAnalyserWidgetOptions;
    // Saved under supplyAnalyserWidgetOptions, not under a key matching the member's name.
    TSidebarWidgetOptions m_WasteAnalyserWidgetOptions;
    TSidebarWidgetOptions m_LootTrackerWidgetOptions;
    // Saved under xpAnalyserWidgetOptions.
    TSidebarWidgetOptions m_ProgressAnalyserWidgetOptions;
    TSidebarWidgetOptions m_QuestTrackerWidgetOptions;
    TCreatureTrackerWidgetOptions m_BestiaryTrackerWidgetOptions;
    TCreatureTrackerWidgetOptions m_BosstiaryTrackerWidgetOptions;
    TBossTrackerWidgetOptions m_BossTrackerWidgetOptions;
    TNpcTradeOptions m_NpcTradeOptions;
    TContainersOptions m_ContainersOptions;
    TSidebarWidgetOptions m_UnjustifiedPointsWidgetOptions;
    TSidebarWidgetOptions m_AnalyticsSelectorWidgetOptions;
    // Its key in the saved object is spelled deoptSearchWidgetOptions; correcting the spelling
    // would make existing saved settings unreadable for this group.
    TDepotSearchWidgetOptions m_DepotSearchWidgetOptions;
    TSidebarWidgetOptions m_PartyHuntAnalyserWidgetOptions;
    TImbuementTrackerWidgetOptions m_ImbuementTrackerWidgetOptions;
};

} // namespace zarno::config
