/*
 * Sorts the spell list by name, filters it by a set of switches and the player's state, and
 * answers whether the player can cast a spell. It creates and owns its source model. The player's
 * known spells, vocation and level are copied into members whenever the player data reports a
 * change, and filtering and the cast check read only those copies. Each switch goes through
 * setFilterFlag, which filters again and then emits configChanged.
 */
#include "gamewindow/status/TSpellListDataModelSortFilterProxy.h"

#include "config/widgets/TSpellListWidgetOptions.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/status/TSpellListDataModel.h"
#include "player/TPlayerData.h"
#include "player/TSpellInfoStorage.h"
#include "sessioninterface/IGameSession.h"

namespace zarno::gamewindow {

namespace {

bool spellListAllows(const zarno::game::TSpellInfo& Spell, quint8 Vocation)
{
    return Spell.allowedVocations.count(Vocation) > 0;
}

// A match in either position counts. Callers pass 1 to 3; 0 would match each spell with an unused
// group position.
bool spellListInGroup(const zarno::game::TSpellInfo& Spell, quint8 Group)
{
    return Spell.primaryGroup == Group || Spell.secondaryGroup == Group;
}

} // namespace

TSpellListDataModelSortFilterProxy::TSpellListDataModelSortFilterProxy(
    zarno::game::TSpellInfoStorage* pSpellInfoStorage)
    : m_pSpellListDataModel(std::make_shared<TSpellListDataModel>(pSpellInfoStorage))
{
    setSourceModel(m_pSpellListDataModel.get());
    setDynamicSortFilter(true);
    // A QSortFilterProxyModel keeps the source order until sort() is called. With the dynamic
    // setting above, the order is then maintained as source data changes.
    sort(0, Qt::AscendingOrder);
}

TSpellListDataModelSortFilterProxy::~TSpellListDataModelSortFilterProxy()
{
    m_Connections.disconnectAll();
    // The source goes with this object's members, before the proxy's own base would let go of it.
    setSourceModel(nullptr);
}

// The old connections go first, so the previous player's signals can't reach this object once the
// session is replaced. A null session, or one without player data, leaves m_pPlayerData empty.
void TSpellListDataModelSortFilterProxy::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_Connections.disconnectAll();
    m_pPlayerData.reset();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession) {
        m_pPlayerData = m_pGameSession->getPlayerData();
        if (m_pPlayerData) {
            m_Connections.add(connect(m_pPlayerData.get(), &zarno::game::TPlayerData::playerDataChanged, this,
                &TSpellListDataModelSortFilterProxy::onPlayerDataChanged));
        }
    }
    // Called directly because the signal only reports later changes; this loads the new player's
    // state at once, or clears it when there is none.
    onPlayerDataChanged();
}

// The cast check needs the player's state, which the source model doesn't have, so this one role
// is answered here and the rest pass through.
QVariant TSpellListDataModelSortFilterProxy::data(const QModelIndex& Index, int Role) const
{
    if (Role == TSpellListDataModel::CastPossibleRole) {
        return isCastPossible(Index);
    }
    return QSortFilterProxyModel::data(Index, Role);
}

void TSpellListDataModelSortFilterProxy::setShowOnlyCurrentVocation(bool Show)
{
    setFilterFlag(m_ShowOnlyCurrentVocation, Show);
}

void TSpellListDataModelSortFilterProxy::setShowOnlyCurrentLevel(bool Show)
{
    setFilterFlag(m_ShowOnlyCurrentLevel, Show);
}

void TSpellListDataModelSortFilterProxy::setShowUnknownSpells(bool Show)
{
    setFilterFlag(m_ShowUnknownSpells, Show);
}

void TSpellListDataModelSortFilterProxy::setShowDruidSpells(bool Show)
{
    setFilterFlag(m_ShowDruidSpells, Show);
}

void TSpellListDataModelSortFilterProxy::setShowKnightSpells(bool Show)
{
    setFilterFlag(m_ShowKnightSpells, Show);
}

void TSpellListDataModelSortFilterProxy::setShowPaladinSpells(bool Show)
{
    setFilterFlag(m_ShowPaladinSpells, Show);
}

void TSpellListDataModelSortFilterProxy::setShowSorcererSpells(bool Show)
{
    setFilterFlag(m_ShowSorcererSpells, Show);
}

void TSpellListDataModelSortFilterProxy::setShowAttackSpellGroup(bool Show)
{
    setFilterFlag(m_ShowAttackSpellGroup, Show);
}

void TSpellListDataModelSortFilterProxy::setShowHealingSpellGroup(bool Show)
{
    setFilterFlag(m_ShowHealingSpellGroup, Show);
}

void TSpellListDataModelSortFilterProxy::setShowSupportSpellGroup(bool Show)
{
    setFilterFlag(m_ShowSupportSpellGroup, Show);
}

void TSpellListDataModelSortFilterProxy::setShowPremiumOnlySpells(bool Show)
{
    setFilterFlag(m_ShowPremiumOnlySpells, Show);
}

void TSpellListDataModelSortFilterProxy::setShowFreeSpells(bool Show)
{
    setFilterFlag(m_ShowFreeSpells, Show);
}

// The counterpart of applyFlagsFrom. A new switch needs a line in both, as the compiler won't
// notice if one is missing and the setting would then not survive saving and loading.
void TSpellListDataModelSortFilterProxy::writeFlagsTo(zarno::config::TSpellListWidgetOptions& Options) const
{
    Options.showOnlyCurrentVocation = m_ShowOnlyCurrentVocation;
    Options.showOnlyCurrentLevel = m_ShowOnlyCurrentLevel;
    Options.showUnkownSpells = m_ShowUnknownSpells;
    Options.showDruidSpells = m_ShowDruidSpells;
    Options.showKnightSpells = m_ShowKnightSpells;
    Options.showPaladinSpells = m_ShowPaladinSpells;
    Options.showSorcererSpells = m_ShowSorcererSpells;
    Options.showAttackSpellGroup = m_ShowAttackSpellGroup;
    Options.showHealingSpellGroup = m_ShowHealingSpellGroup;
    Options.showSupportSpellGroup = m_ShowSupportSpellGroup;
    Options.showPremiumOnlySpells = m_ShowPremiumOnlySpells;
    Options.showFreeSpells = m_ShowFreeSpells;
}

// Goes through the setters one by one, so up to twelve refilter runs and configChanged signals can
// follow, and a listener sees a partly applied set until the last one. Switches that already match
// cause neither.
void TSpellListDataModelSortFilterProxy::applyFlagsFrom(const zarno::config::TSpellListWidgetOptions& Options)
{
    // Each change saves the options at once, which may replace the caller's record: Options must be a copy.
    setShowOnlyCurrentVocation(Options.showOnlyCurrentVocation);
    setShowOnlyCurrentLevel(Options.showOnlyCurrentLevel);
    setShowUnknownSpells(Options.showUnkownSpells);
    setShowDruidSpells(Options.showDruidSpells);
    setShowKnightSpells(Options.showKnightSpells);
    setShowPaladinSpells(Options.showPaladinSpells);
    setShowSorcererSpells(Options.showSorcererSpells);
    setShowAttackSpellGroup(Options.showAttackSpellGroup);
    setShowHealingSpellGroup(Options.showHealingSpellGroup);
    setShowSupportSpellGroup(Options.showSupportSpellGroup);
    setShowPremiumOnlySpells(Options.showPremiumOnlySpells);
    setShowFreeSpells(Options.showFreeSpells);
}

// RowIndex counts the rows as sorted and filtered here, and is mapped to the source before
// reading. The result is always text, and it is empty for a row outside the list.
QVariant TSpellListDataModelSortFilterProxy::getDataWithRoleName(int RowIndex, QByteArray RoleName)
{
    try {
        const QModelIndex ProxyIndex = index(RowIndex, 0);
        if (!ProxyIndex.isValid()) {
            return QString();
        }
        // An unknown name falls back to role 0, for which the source model has no value, so the
        // caller receives an empty string.
        const int Role = m_pSpellListDataModel->roleNames().key(RoleName, 0);
        return m_pSpellListDataModel->data(mapToSource(ProxyIndex), Role).toString();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Spell list: reading a row failed:" << Error.what();
        return QString();
    }
}

void TSpellListDataModelSortFilterProxy::onPlayerDataChanged()
{
    try {
        // Without a player the copies return to empty and 0, so nothing counts as known or
        // castable. The list is refreshed without comparing first.
        if (!m_pPlayerData) {
            m_KnownSpells.clear();
            m_PlayerVocation = 0;
            m_PlayerLevel = 0;
            invalidate();
            return;
        }
        bool Changed = false;
        const auto& Known = m_pPlayerData->getKnownSpells();
        // Building a set makes the comparison independent of order and duplicates, so the same
        // spells delivered in another sequence don't count as a change.
        const std::set<quint16> KnownSpells(Known.begin(), Known.end());
        if (KnownSpells != m_KnownSpells) {
            m_KnownSpells = KnownSpells;
            Changed = true;
        }
        if (m_pPlayerData->getVocation() != m_PlayerVocation) {
            m_PlayerVocation = m_pPlayerData->getVocation();
            Changed = true;
        }
        if (m_pPlayerData->getLevel() != m_PlayerLevel) {
            m_PlayerLevel = m_pPlayerData->getLevel();
            Changed = true;
        }
        // The player data signal can fire for things that don't matter here, so the costly sorting
        // and filtering runs only if one of the three copies differs.
        if (Changed) {
            invalidate();
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Spell list: following the player's data failed:" << Error.what();
    }
}

// Both names are lowercased, so capitals don't affect the order. The comparison goes by character
// code and not by language rules, which places accented letters after "z".
bool TSpellListDataModelSortFilterProxy::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    const QString LeftName = sourceModel()->data(Left, TSpellListDataModel::NameRole).toString().toLower();
    const QString RightName = sourceModel()->data(Right, TSpellListDataModel::NameRole).toString().toLower();
    return LeftName < RightName;
}

// The first three switches each can only remove a spell. After them the spell must pass three
// groups of switches, for vocation, spell group and premium, with at least one match in each.
bool TSpellListDataModelSortFilterProxy::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    const QModelIndex SourceIndex = sourceModel()->index(SourceRow, 0, SourceParent);
    auto* pStorage = m_pSpellListDataModel->spellInfoStorage();
    if (!SourceIndex.isValid() || !pStorage) {
        return false;
    }
    const auto Id = static_cast<quint16>(SourceIndex.data(TSpellListDataModel::EnumIdRole).toUInt());
    const auto Spell = pStorage->findSpellInfo(Id);
    if (!Spell) {
        return false;
    }
    // Without player data the vocation is 0 and the level is 0, so with this switch on only spells
    // that allow vocation 0 remain.
    if (m_ShowOnlyCurrentVocation && !spellListAllows(*Spell, m_PlayerVocation)) {
        return false;
    }
    if (m_ShowOnlyCurrentLevel && m_PlayerLevel < Spell->minimumLevel) {
        return false;
    }
    // This switch works the other way round: turned on, it lets unknown spells through; turned
    // off, it limits the list to known ones.
    if (!m_ShowUnknownSpells && m_KnownSpells.count(Id) == 0) {
        return false;
    }
    // One enabled vocation is enough: a spell for 1 and 4 stays visible with only the druid switch
    // on. With all four off, the list is empty.
    const bool VocationShown = (m_ShowDruidSpells && spellListAllows(*Spell, 4))
        || (m_ShowKnightSpells && spellListAllows(*Spell, 1)) || (m_ShowPaladinSpells && spellListAllows(*Spell, 2))
        || (m_ShowSorcererSpells && spellListAllows(*Spell, 3));
    // Matches groups 1 to 3 only, so a spell with neither position in that range is hidden
    // whatever the switches say.
    const bool GroupShown = (m_ShowAttackSpellGroup && spellListInGroup(*Spell, 1))
        || (m_ShowHealingSpellGroup && spellListInGroup(*Spell, 2))
        || (m_ShowSupportSpellGroup && spellListInGroup(*Spell, 3));
    // The two switches cover opposite cases, so turning both off hides everything.
    const bool PremiumShown
        = (m_ShowPremiumOnlySpells && Spell->premiumOnly) || (m_ShowFreeSpells && !Spell->premiumOnly);
    return VocationShown && GroupShown && PremiumShown;
}

// Flag refers to the member behind the switch. Returning early on an equal value keeps
// configChanged, and whatever its listeners do, limited to real changes.
void TSpellListDataModelSortFilterProxy::setFilterFlag(bool& Flag, bool Value)
{
    if (Flag == Value) {
        return;
    }
    // The member is set before filtering because filterAcceptsRow reads it, and the signal comes
    // last so that listeners find the list already updated.
    Flag = Value;
    invalidateFilter();
    Q_EMIT configChanged();
}

bool TSpellListDataModelSortFilterProxy::isCastPossible(const QModelIndex& ProxyIndex) const
{
    auto* pStorage = m_pSpellListDataModel->spellInfoStorage();
    // Indexes from another model, such as the source, are refused because their row numbers would
    // point to a different spell here.
    if (!ProxyIndex.isValid() || ProxyIndex.model() != this || !pStorage) {
        return false;
    }
    const auto Id
        = static_cast<quint16>(QSortFilterProxyModel::data(ProxyIndex, TSpellListDataModel::EnumIdRole).toUInt());
    const auto Spell = pStorage->findSpellInfo(Id);
    // Castable means known, allowed for the player's vocation, and within the player's level; a
    // level equal to the minimum is enough. Mana, soul points and premium status are not
    // considered.
    return Spell && m_KnownSpells.count(Id) > 0 && spellListAllows(*Spell, m_PlayerVocation)
        && m_PlayerLevel >= Spell->minimumLevel;
}

} // namespace zarno::gamewindow
