#pragma once

#include "shared/TQtConnectionManager.h"

#include <QByteArray>
#include <QSortFilterProxyModel>
#include <QVariant>

#include <memory>
#include <set>

namespace zarno::config {
struct TSpellListWidgetOptions;
}

namespace zarno::game {
class IGameSession;
class TPlayerData;
class TSpellInfoStorage;
} // namespace zarno::game

namespace zarno::gamewindow {

class TSpellListDataModel;

// The spell list sorted by name and filtered by the player's choices and the player's data; tells per row whether
// the player can cast the spell now.
class TSpellListDataModelSortFilterProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit TSpellListDataModelSortFilterProxy(zarno::game::TSpellInfoStorage* pSpellInfoStorage);
    ~TSpellListDataModelSortFilterProxy() override;

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);

    QVariant data(const QModelIndex& Index, int Role) const override;

    // The filter flags; a changed flag re-filters and emits configChanged.
    bool showOnlyCurrentVocation() const { return m_ShowOnlyCurrentVocation; }
    void setShowOnlyCurrentVocation(bool Show);
    bool showOnlyCurrentLevel() const { return m_ShowOnlyCurrentLevel; }
    void setShowOnlyCurrentLevel(bool Show);
    bool showUnknownSpells() const { return m_ShowUnknownSpells; }
    void setShowUnknownSpells(bool Show);
    bool showDruidSpells() const { return m_ShowDruidSpells; }
    void setShowDruidSpells(bool Show);
    bool showKnightSpells() const { return m_ShowKnightSpells; }
    void setShowKnightSpells(bool Show);
    bool showPaladinSpells() const { return m_ShowPaladinSpells; }
    void setShowPaladinSpells(bool Show);
    bool showSorcererSpells() const { return m_ShowSorcererSpells; }
    void setShowSorcererSpells(bool Show);
    bool showAttackSpellGroup() const { return m_ShowAttackSpellGroup; }
    void setShowAttackSpellGroup(bool Show);
    bool showHealingSpellGroup() const { return m_ShowHealingSpellGroup; }
    void setShowHealingSpellGroup(bool Show);
    bool showSupportSpellGroup() const { return m_ShowSupportSpellGroup; }
    void setShowSupportSpellGroup(bool Show);
    bool showPremiumOnlySpells() const { return m_ShowPremiumOnlySpells; }
    void setShowPremiumOnlySpells(bool Show);
    bool showFreeSpells() const { return m_ShowFreeSpells; }
    void setShowFreeSpells(bool Show);

    // The twelve flags into and out of the stored widget options (height and maximized state stay the caller's).
    void writeFlagsTo(zarno::config::TSpellListWidgetOptions& Options) const;
    void applyFlagsFrom(const zarno::config::TSpellListWidgetOptions& Options);

public Q_SLOTS:
    // The named role's value at the proxy row as text; empty for an unknown row or role.
    QVariant getDataWithRoleName(int RowIndex, QByteArray RoleName);
    void onPlayerDataChanged();

Q_SIGNALS:
    void configChanged();

protected:
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;

private:
    void setFilterFlag(bool& Flag, bool Value);
    bool isCastPossible(const QModelIndex& ProxyIndex) const;

    std::shared_ptr<TSpellListDataModel> m_pSpellListDataModel;
    ::shared::TQtConnectionManager m_Connections;
    bool m_ShowOnlyCurrentVocation = false;
    quint8 m_PlayerVocation = 0;
    bool m_ShowOnlyCurrentLevel = false;
    quint16 m_PlayerLevel = 0;
    bool m_ShowUnknownSpells = false;
    std::set<quint16> m_KnownSpells;
    bool m_ShowDruidSpells = true;
    bool m_ShowKnightSpells = true;
    bool m_ShowPaladinSpells = true;
    bool m_ShowSorcererSpells = true;
    bool m_ShowAttackSpellGroup = true;
    bool m_ShowHealingSpellGroup = true;
    bool m_ShowSupportSpellGroup = true;
    bool m_ShowPremiumOnlySpells = true;
    bool m_ShowFreeSpells = true;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<zarno::game::TPlayerData> m_pPlayerData;
};

} // namespace zarno::gamewindow
