/*
 * Stores the sidebar settings in memory, converts them to and from one JSON object and tells
 * listeners about changes. Most setters take the same path: compare with the stored group, assign,
 * emit the group's signal, then emit configurationChangedFromUserInput. Battle lists need more,
 * because the party-view and primary roles span the whole map; each change to that map therefore
 * passes through normalize. A load reads the groups first, normalises the battle lists next and
 * emits last, so a listener that calls a getter sees the finished state.
 */
#include "config/widgets/TSidebarOptions.h"

#include "config/widgets/SidebarLayoutJson.h"
#include "gameactions/actions/player/TGameActionSetTactics.h"
#include "shared/json/JsonValueReaders.h"

#include <iterator>
#include <stdexcept>

namespace zarno::config {

namespace {

// These IDs are where normalize puts a replacement list when no stored list holds the role. A role
// is tied to the flag and not to the ID, so the primary list may well sit under another ID than
// 254.
constexpr zarno::gamewindow::TBattleListID DefaultPartyViewBattleListID = 253;
constexpr zarno::gamewindow::TBattleListID DefaultPrimaryBattleListID = 254;

// Shared by the setters to suppress signals for values that did not change. It relies on the
// operator== of T: a field that operator ignores could never be updated on its own through a
// setter. Handing a getter's own reference back to the setter compares equal and does nothing.
template <typename T> bool assignIfChanged(T& Stored, const T& Value)
{
    if (Stored == Value) {
        return false;
    }
    // The new value is stored before the caller emits, so a directly connected slot already reads
    // it through the getter.
    Stored = Value;
    return true;
}

// A group is replaced only when its key holds an object; otherwise the stored group stays.
template <typename T, typename TReader>
void readGroup(const QJsonObject& Object, const QString& Key, T& Group, TReader Reader)
{
    // A missing key gives an undefined value, which fails the isObject test just as null, an array
    // or a number does.
    const QJsonValue Value = Object.value(Key);
    if (Value.isObject()) {
        // The group is replaced as a whole by what the reader returns; nothing is merged here with
        // the fields stored before.
        Group = Reader(Value.toObject());
    }
}

// Everything except the two flags keeps the defaults of TBattleListOptions, such as a content
// height of 38 and an empty name.
TBattleListOptions defaultBattleList(bool IsPartyView, bool IsPrimary)
{
    TBattleListOptions Options;
    Options.isPartyView = IsPartyView;
    Options.isPrimary = IsPrimary;
    return Options;
}

// The first list with the flag keeps it, later ones lose it; without any, the default list takes the flag.
void normalizeFlag(TBattleListsOptions& BattleLists, bool TBattleListOptions::*Flag,
    zarno::gamewindow::TBattleListID DefaultID, const TBattleListOptions& Default)
{
    // Turns true at the first list carrying the flag and then serves both to clear later ones and
    // to decide whether a default is needed.
    bool Found = false;
    for (auto& Entry : BattleLists) {
        // Flag is a pointer to member, so one loop handles either role. Lists without the flag are
        // skipped and never gain it here.
        if (Entry.second.*Flag) {
            // Found is still false at the first match, so that list keeps true; at each later
            // match it is true and the flag is cleared. With lists 3 and 7 both flagged and
            // visited in that order, 3 stays flagged and 7 loses the flag but keeps its other
            // settings.
            Entry.second.*Flag = !Found;
            Found = true;
        }
    }
    // Reached with Found false also for an empty map, which is how a new store gets its first
    // lists.
    if (!Found) {
        BattleLists[DefaultID] = Default;
    }
}

// Works on any map passed in, so setBattleListsOptions can prepare a candidate before it touches
// the stored one. An empty map comes out with two lists, 253 for the party view and 254 as
// primary.
void normalize(TBattleListsOptions& BattleLists)
{
    // The two roles are handled in separate passes, so clearing a duplicate party-view flag leaves
    // that list's primary flag as it was.
    normalizeFlag(
        BattleLists, &TBattleListOptions::isPartyView, DefaultPartyViewBattleListID, defaultBattleList(true, false));
    normalizeFlag(
        BattleLists, &TBattleListOptions::isPrimary, DefaultPrimaryBattleListID, defaultBattleList(false, true));
}

} // namespace

// Leaves the store usable without a load: the simple groups have their default values and the
// battle lists are filled below. No change signal is emitted here.
TSidebarOptions::TSidebarOptions(QObject* pParent)
    : ICharacterConfigurationBase(pParent)
{
    // Listeners may queue the battle-list signal.
    qRegisterMetaType<zarno::gamewindow::TBattleListID>("zarno::gamewindow::TBattleListID");
    // The map starts empty, so this creates lists 253 and 254, and getPrimaryBattleListOptions
    // finds one from the start.
    normalizeBattleLists();
}

QString TSidebarOptions::getConfigurationName() const
{
    return QStringLiteral("sidebars");
}

// In-place variant for code that has already edited the stored map. It emits nothing; signalling
// is left to the caller.
void TSidebarOptions::normalizeBattleLists()
{
    normalize(m_BattleListsOptions);
}

// Writes each group whether or not it differs from its defaults. The key strings form the saved
// format together with fromJson: a key changed on one side only is no longer found on loading, and
// readGroup then keeps the old value. A new group needs a line in both methods.
QJsonObject TSidebarOptions::toJson() const
{
    QJsonObject Object;
    // This key and the other unusual spellings below are part of the saved format and must stay
    // exactly as fromJson reads them.
    Object.insert(
        QStringLiteral("sidebarPanelsMangerOptions"), sidebarPanelsOrderToJson(m_SidebarPanelsManagerOptions));
    Object.insert(QStringLiteral("sidebarPanelsOptions"), sidebarPanelsOptionsToJson(m_SidebarPanelsOptions));
    Object.insert(
        QStringLiteral("sidebarWidgetsMangerOptions"), sidebarWidgetsLayoutToJson(m_SidebarWidgetsManagerOptions));
    Object.insert(QStringLiteral("preyWidgetOptions"), widgetBaseOptionsToJson(m_PreyWidgetOptions));
    // Writes the normalised map, including lists that normalize added on its own.
    Object.insert(QStringLiteral("battleListsOptions"), battleListsOptionsToJson(m_BattleListsOptions));
    Object.insert(QStringLiteral("skillsWidgetOptions"), skillsWidgetOptionsToJson(m_SkillsWidgetOptions));
    Object.insert(QStringLiteral("spellListWidgetOptions"), spellListWidgetOptionsToJson(m_SpellListWidgetOptions));
    Object.insert(QStringLiteral("vipWidgetOptions"), vipWidgetOptionsToJson(m_VipWidgetOptions));
    Object.insert(QStringLiteral("huntingSessionAnalyserWidgetOptions"),
        widgetBaseOptionsToJson(m_HuntingSessionAnalyserWidgetOptions));
    Object.insert(
        QStringLiteral("impactAnalyserWidgetOptions"), widgetBaseOptionsToJson(m_ImpactAnalyserWidgetOptions));
    Object.insert(QStringLiteral("damageInputAnalyserWidgetOptions"),
        widgetBaseOptionsToJson(m_DamageInputAnalyserWidgetOptions));
    Object.insert(QStringLiteral("lootAnalyserWidgetOptions"), widgetBaseOptionsToJson(m_LootAnalyserWidgetOptions));
    // The waste analyser is saved under a key that says supply; fromJson pairs the same key with
    // the same member.
    Object.insert(QStringLiteral("supplyAnalyserWidgetOptions"), widgetBaseOptionsToJson(m_WasteAnalyserWidgetOptions));
    Object.insert(QStringLiteral("lootTrackerWidgetOptions"), widgetBaseOptionsToJson(m_LootTrackerWidgetOptions));
    // Likewise, the progress analyser is saved under a key that says xp.
    Object.insert(QStringLiteral("xpAnalyserWidgetOptions"), widgetBaseOptionsToJson(m_ProgressAnalyserWidgetOptions));
    Object.insert(QStringLiteral("questTrackerWidgetOptions"), widgetBaseOptionsToJson(m_QuestTrackerWidgetOptions));
    // The two creature trackers share one converter and differ only in key and member, so a mix-up
    // between them would still compile.
    Object.insert(QStringLiteral("bestiaryTrackerWidgetOptions"),
        creatureTrackerWidgetOptionsToJson(m_BestiaryTrackerWidgetOptions));
    Object.insert(QStringLiteral("bosstiaryTrackerWidgetOptions"),
        creatureTrackerWidgetOptionsToJson(m_BosstiaryTrackerWidgetOptions));
    Object.insert(
        QStringLiteral("bossTrackerWidgetOptions"), bossTrackerWidgetOptionsToJson(m_BossTrackerWidgetOptions));
    Object.insert(QStringLiteral("npcTradeOptions"), npcTradeOptionsToJson(m_NpcTradeOptions));
    Object.insert(QStringLiteral("containersOptions"), containersOptionsToJson(m_ContainersOptions));
    Object.insert(
        QStringLiteral("unjustifiedPointsOptions"), widgetBaseOptionsToJson(m_UnjustifiedPointsWidgetOptions));
    Object.insert(
        QStringLiteral("analyticsSelectorOptions"), widgetBaseOptionsToJson(m_AnalyticsSelectorWidgetOptions));
    Object.insert(
        QStringLiteral("deoptSearchWidgetOptions"), depotSearchWidgetOptionsToJson(m_DepotSearchWidgetOptions));
    Object.insert(
        QStringLiteral("partyHuntAnalyserOptions"), widgetBaseOptionsToJson(m_PartyHuntAnalyserWidgetOptions));
    Object.insert(QStringLiteral("imbuementTrackerWidgetOptions"),
        imbuementTrackerWidgetOptionsToJson(m_ImbuementTrackerWidgetOptions));
    return Object;
}

// Works in three steps: read the groups, normalise the battle lists, then announce. Groups are
// stored without comparing, so the signals below go out even when the loaded values equal the old
// ones. An empty object keeps the simple groups as they are but resets the battle lists to their
// two defaults.
void TSidebarOptions::fromJson(const QJsonObject& Object)
{
    // Battle lists are the exception to keeping a stored group: without this line, a load lacking
    // the battle-list key would retain the lists held before.
    m_BattleListsOptions.clear();
    readGroup(Object, QStringLiteral("sidebarPanelsMangerOptions"), m_SidebarPanelsManagerOptions,
        sidebarPanelsOrderFromJson);
    readGroup(Object, QStringLiteral("sidebarPanelsOptions"), m_SidebarPanelsOptions, sidebarPanelsOptionsFromJson);
    readGroup(Object, QStringLiteral("sidebarWidgetsMangerOptions"), m_SidebarWidgetsManagerOptions,
        sidebarWidgetsLayoutFromJson);
    readGroup(Object, QStringLiteral("preyWidgetOptions"), m_PreyWidgetOptions, widgetBaseOptionsFromJson);
    // When the key holds no object, the map stays empty after the clear above and is filled by
    // normalizeBattleLists further down.
    if (Object.value(QStringLiteral("battleListsOptions")).isObject()) {
        m_BattleListsOptions
            = battleListsOptionsFromJson(Object.value(QStringLiteral("battleListsOptions")).toObject());
    }
    readGroup(Object, QStringLiteral("skillsWidgetOptions"), m_SkillsWidgetOptions, skillsWidgetOptionsFromJson);
    readGroup(
        Object, QStringLiteral("spellListWidgetOptions"), m_SpellListWidgetOptions, spellListWidgetOptionsFromJson);
    readGroup(Object, QStringLiteral("vipWidgetOptions"), m_VipWidgetOptions, vipWidgetOptionsFromJson);
    readGroup(Object, QStringLiteral("huntingSessionAnalyserWidgetOptions"), m_HuntingSessionAnalyserWidgetOptions,
        widgetBaseOptionsFromJson);
    readGroup(Object, QStringLiteral("impactAnalyserWidgetOptions"), m_ImpactAnalyserWidgetOptions,
        widgetBaseOptionsFromJson);
    readGroup(Object, QStringLiteral("damageInputAnalyserWidgetOptions"), m_DamageInputAnalyserWidgetOptions,
        widgetBaseOptionsFromJson);
    readGroup(
        Object, QStringLiteral("lootAnalyserWidgetOptions"), m_LootAnalyserWidgetOptions, widgetBaseOptionsFromJson);
    readGroup(
        Object, QStringLiteral("supplyAnalyserWidgetOptions"), m_WasteAnalyserWidgetOptions, widgetBaseOptionsFromJson);
    readGroup(
        Object, QStringLiteral("lootTrackerWidgetOptions"), m_LootTrackerWidgetOptions, widgetBaseOptionsFromJson);
    readGroup(
        Object, QStringLiteral("xpAnalyserWidgetOptions"), m_ProgressAnalyserWidgetOptions, widgetBaseOptionsFromJson);
    readGroup(
        Object, QStringLiteral("questTrackerWidgetOptions"), m_QuestTrackerWidgetOptions, widgetBaseOptionsFromJson);
    readGroup(Object, QStringLiteral("bestiaryTrackerWidgetOptions"), m_BestiaryTrackerWidgetOptions,
        creatureTrackerWidgetOptionsFromJson);
    readGroup(Object, QStringLiteral("bosstiaryTrackerWidgetOptions"), m_BosstiaryTrackerWidgetOptions,
        creatureTrackerWidgetOptionsFromJson);
    readGroup(Object, QStringLiteral("bossTrackerWidgetOptions"), m_BossTrackerWidgetOptions, bossTrackerWidgetOptionsFromJson);
    readGroup(Object, QStringLiteral("npcTradeOptions"), m_NpcTradeOptions, npcTradeOptionsFromJson);
    readGroup(Object, QStringLiteral("containersOptions"), m_ContainersOptions, containersOptionsFromJson);
    readGroup(Object, QStringLiteral("unjustifiedPointsOptions"), m_UnjustifiedPointsWidgetOptions,
        widgetBaseOptionsFromJson);
    readGroup(Object, QStringLiteral("analyticsSelectorOptions"), m_AnalyticsSelectorWidgetOptions,
        widgetBaseOptionsFromJson);
    readGroup(Object, QStringLiteral("deoptSearchWidgetOptions"), m_DepotSearchWidgetOptions, depotSearchWidgetOptionsFromJson);
    readGroup(Object, QStringLiteral("partyHuntAnalyserOptions"), m_PartyHuntAnalyserWidgetOptions,
        widgetBaseOptionsFromJson);
    readGroup(Object, QStringLiteral("imbuementTrackerWidgetOptions"), m_ImbuementTrackerWidgetOptions,
        imbuementTrackerWidgetOptionsFromJson);
    // Must run after the lists are read and before the signals, since loaded data may lack a role
    // or hold it twice and a slot may ask for the primary list at once.
    normalizeBattleLists();

    // Sends the tactics held in the panel options out as a game action, with the two bools turned
    // into 1 or 0. It runs on each load, so when the object has no panel options the values stored
    // earlier are sent again. It precedes the group signals, so direct listeners to those run
    // after it.
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionSetTactics>(m_SidebarPanelsOptions.combatMode,
        m_SidebarPanelsOptions.chaseModeEnabled ? 1 : 0, m_SidebarPanelsOptions.secureMode ? 1 : 0,
        m_SidebarPanelsOptions.pvpMode));

    // Damage input analyser, boss tracker and imbuement tracker are not announced by a load.
    Q_EMIT sidebarPanelsManagerOptionsChanged();
    Q_EMIT sidebarPanelsOptionsChanged();
    Q_EMIT sidebarWidgetsManagerOptionsChanged();
    Q_EMIT preyWidgetOptionsChanged();
    // One signal per list, including defaults just added. An ID that existed before the load and
    // is gone now gets no signal of its own.
    for (const auto& Entry : m_BattleListsOptions) {
        Q_EMIT battleListWidgetOptionsChanged(Entry.first);
    }
    Q_EMIT skillsWidgetOptionsChanged();
    Q_EMIT spellListWidgetOptionsChanged();
    Q_EMIT vipWidgetOptionsChanged();
    Q_EMIT huntingSessionAnalyserWidgetOptionsChanged();
    Q_EMIT impactAnalyserWidgetOptionsChanged();
    Q_EMIT lootAnalyserWidgetOptionsChanged();
    Q_EMIT wasteAnalyserWidgetOptionsChanged();
    Q_EMIT lootTrackerWidgetOptionsChanged();
    Q_EMIT progressAnalyserWidgetOptionsChanged();
    Q_EMIT questTrackerWidgetOptionsChanged();
    Q_EMIT bestiaryTrackerWidgetOptionsChanged();
    Q_EMIT bosstiaryTrackerWidgetOptionsChanged();
    Q_EMIT npcTradeOptionsChanged();
    Q_EMIT optionsForAllContainersChanged();
    Q_EMIT unjustifiedPointsWidgetOptionsChanged();
    Q_EMIT analyticsSelectorWidgetOptionsChanged();
    Q_EMIT depotSearchWidgetOptionsChanged();
    Q_EMIT partyHuntAnalyserhWidgetOptionsChanged();
}

// Refers to the stored map itself, so a later setter call or load changes what a held reference
// shows; copy the map to edit it.
const TBattleListsOptions& TSidebarOptions::getBattleListsOptions() const
{
    return m_BattleListsOptions;
}

// Looks for the flag instead of ID 254, because makePrimaryBattleList can move the role to any ID.
// The reference points into the stored map and does not outlive the removal of that entry.
const TBattleListOptions& TSidebarOptions::getPrimaryBattleListOptions() const
{
    for (const auto& Entry : m_BattleListsOptions) {
        if (Entry.second.isPrimary) {
            return Entry.second;
        }
    }
    // Raised when the scan finds no flag; there is no fallback value to return by reference.
    throw std::runtime_error("there are no options for the primary battle list");
}

// The central path for changes to the whole map; both make methods end here and get normalising,
// comparing and signalling from it.
void TSidebarOptions::setBattleListsOptions(const TBattleListsOptions& BattleLists)
{
    // Normalised before storing, so a widget asking for the primary list never finds none.
    TBattleListsOptions Normalized = BattleLists;
    normalize(Normalized);
    // Compares after normalising, so an input that differs only in what normalize fills in counts
    // as unchanged. If only the untouched defaults 253 and 254 are stored, passing an empty map
    // yields the same two lists and emits nothing.
    if (!assignIfChanged(m_BattleListsOptions, Normalized)) {
        return;
    }
    // Announces each list of the new map, even those whose own settings stayed the same, because
    // the comparison covers only the map as a whole. Removed IDs are not announced.
    for (const auto& Entry : m_BattleListsOptions) {
        Q_EMIT battleListWidgetOptionsChanged(Entry.first);
    }
    Q_EMIT configurationChangedFromUserInput();
}

// Adds the list if the ID is new and replaces it otherwise. There is no comparison here, so both
// signals go out on each call.
void TSidebarOptions::setBattleListOptions(
    zarno::gamewindow::TBattleListID BattleListID, const TBattleListOptions& Options)
{
    m_BattleListsOptions[BattleListID] = Options;
    // The incoming options may carry or drop a role flag. If another list already has the same
    // flag, the one visited first keeps it, which need not be BattleListID; use
    // makePrimaryBattleList or makePartyViewBattleList to move a role on purpose.
    normalizeBattleLists();
    // Only the given ID is announced, even when normalising altered or added another list.
    // Listeners that read the getter get the options after normalising, which can differ from
    // those passed in.
    Q_EMIT battleListWidgetOptionsChanged(BattleListID);
    Q_EMIT configurationChangedFromUserInput();
}

// Deletes one list and lets normalizing replace a role that went with it. If 7 is the primary list
// and is removed, a new list with default settings appears as 254.
void TSidebarOptions::removeBattleListOptions(zarno::gamewindow::TBattleListID BattleListID)
{
    // erase returns the number of entries removed, so an unknown ID ends here without a signal.
    if (m_BattleListsOptions.erase(BattleListID) == 0) {
        return;
    }
    normalizeBattleLists();
    // No battleListWidgetOptionsChanged is emitted for the removed ID or for a default that took
    // its place.
    Q_EMIT configurationChangedFromUserInput();
}

// Moves the primary settings to another ID, where they replace any list already there. With the
// primary list under 254 and a call for 7, entry 254 disappears and 7 takes over its height, name,
// sort order and filters.
void TSidebarOptions::makePrimaryBattleList(zarno::gamewindow::TBattleListID BattleListID)
{
    // Taken before any edit, so if this throws the stored lists are untouched.
    const TBattleListOptions Primary = getPrimaryBattleListOptions();
    // The edits are made on a copy; changing the stored map directly would leave
    // setBattleListsOptions nothing to compare against, and no signal would follow.
    TBattleListsOptions BattleLists = m_BattleListsOptions;
    for (auto It = BattleLists.begin(); It != BattleLists.end();) {
        // erase returns the iterator after the removed entry; advancing the erased iterator itself
        // would be undefined behaviour.
        It = It->second.isPrimary ? BattleLists.erase(It) : std::next(It);
    }
    // If the target was the party-view list, that role is lost here and normalize supplies a new
    // default for it.
    BattleLists[BattleListID] = Primary;
    setBattleListsOptions(BattleLists);
}

// The counterpart for the party view, with one extra step: a primary list occupying the target ID
// is moved aside instead of being overwritten.
void TSidebarOptions::makePartyViewBattleList(zarno::gamewindow::TBattleListID BattleListID)
{
    // Fallback when no list has the flag, so this method goes on with default settings where
    // makePrimaryBattleList would throw.
    TBattleListOptions PartyView = defaultBattleList(true, false);
    for (const auto& Entry : m_BattleListsOptions) {
        if (Entry.second.isPartyView) {
            PartyView = Entry.second;
            break;
        }
    }
    TBattleListsOptions BattleLists = m_BattleListsOptions;
    for (auto It = BattleLists.begin(); It != BattleLists.end();) {
        It = It->second.isPartyView ? BattleLists.erase(It) : std::next(It);
    }
    // Searched only after the loop has erased the old party view; if that was the target itself,
    // nothing is found and its settings are simply put back below.
    const auto Existing = BattleLists.find(BattleListID);
    // With the primary list under 3, the party view under 253 and a call for 3, entry 253 is
    // dropped, the primary settings go to 254 and 3 receives the party view.
    if (Existing != BattleLists.end() && Existing->second.isPrimary) {
        BattleLists[DefaultPrimaryBattleListID] = Existing->second;
    }
    // A list without a role under this ID is replaced and its settings are not kept.
    BattleLists[BattleListID] = PartyView;
    setBattleListsOptions(BattleLists);
}

const QList<uint32_t>& TSidebarOptions::getSidebarPanelsManagerOptions() const
{
    return m_SidebarPanelsManagerOptions;
}

// QList compares element by element, so reordering the same values counts as a change and is
// announced.
void TSidebarOptions::setSidebarPanelsManagerOptions(const QList<uint32_t>& Options)
{
    if (assignIfChanged(m_SidebarPanelsManagerOptions, Options)) {
        Q_EMIT sidebarPanelsManagerOptionsChanged();
        Q_EMIT configurationChangedFromUserInput();
    }
}

const TSidebarPanelsOptions& TSidebarOptions::getSidebarPanelsOptions() const
{
    return m_SidebarPanelsOptions;
}

// Stores tactics such as combatMode along with the other panel options but publishes no game
// action; within this class only fromJson does that.
void TSidebarOptions::setSidebarPanelsOptions(const TSidebarPanelsOptions& Options)
{
    if (assignIfChanged(m_SidebarPanelsOptions, Options)) {
        Q_EMIT sidebarPanelsOptionsChanged();
        Q_EMIT configurationChangedFromUserInput();
    }
}

const TSidebarWidgetsManagerOptions& TSidebarOptions::getSidebarWidgetsManagerOptions() const
{
    return m_SidebarWidgetsManagerOptions;
}

void TSidebarOptions::setSidebarWidgetsManagerOptions(const TSidebarWidgetsManagerOptions& Options)
{
    if (assignIfChanged(m_SidebarWidgetsManagerOptions, Options)) {
        Q_EMIT sidebarWidgetsManagerOptionsChanged();
        Q_EMIT configurationChangedFromUserInput();
    }
}

// Representative of the plain getters below: the reference shows the member itself, so it reflects
// later changes and does not preserve an old value.
const TSidebarWidgetOptions& TSidebarOptions::getPreyWidgetOptions() const
{
    return m_PreyWidgetOptions;
}

// The setters below follow this pattern. The group signal goes out first and
// configurationChangedFromUserInput second, so directly connected widgets have reacted before
// listeners to the general signal run.
void TSidebarOptions::setPreyWidgetOptions(const TSidebarWidgetOptions& Options)
{
    if (assignIfChanged(m_PreyWidgetOptions, Options)) {
        Q_EMIT preyWidgetOptionsChanged();
        Q_EMIT configurationChangedFromUserInput();
    }
}

const TSkillsWidgetOptions& TSidebarOptions::getSkillsWidgetOptions() const
{
    return m_SkillsWidgetOptions;
}

void TSidebarOptions::setSkillsWidgetOptions(const TSkillsWidgetOptions& Options)
{
    if (assignIfChanged(m_SkillsWidgetOptions, Options)) {
        Q_EMIT skillsWidgetOptionsChanged();
        Q_EMIT configurationChangedFromUserInput();
    }
}

const TSpellListWidgetOptions& TSidebarOptions::getSpellListWidgetOptions() const
{
    return m_SpellListWidgetOptions;
}

void TSidebarOptions::setSpellListWidgetOptions(const TSpellListWidgetOptions& Options)
{
    if (assignIfChanged(m_SpellListWidgetOptions, Options)) {
        Q_EMIT spellListWidgetOptionsChanged();
        Q_EMIT configurationChangedFromUserInput();
    }
}

const TVipWidgetOptions& TSidebarOptions::getVipWidgetOptions() const
{
    return m_VipWidgetOptions;
}

void TSidebarOptions::setVipWidgetOptions(const TVipWidgetOptions& Options)
{
    if (assignIfChanged(m_VipWidgetOptions, Options)) {
        Q_EMIT vipWidgetOptionsChanged();
        Q_EMIT configurationChangedFromUserInput();
    }
}

const TSidebarWidgetOptions& TSidebarOptions::getHuntingSessionAnalyserWidgetOptions() const
{
    return m_HuntingSessionAnalyserWidgetOptions;
}

void TSidebarOptions::setHuntingSessionAnalyserWidgetOptions(const TSidebarWidgetOptions& Options)
{
    if (assignIfChanged(m_HuntingSessionAnalyserWidgetOptions, Options)) {
        Q_EMIT huntingSessionAnalyserWidgetOptionsChanged();
        Q_EMIT configurationChangedFromUserInput();
    }
}

const TSidebarWidgetOptions& TSidebarOptions::getImpactAnalyserWidgetOptions() const
{
    return m_ImpactAnalyserWidgetOptions;
}

void TSidebarOptions::setImpactAnalyserWidgetOptions(const TSidebarWidgetOptions& Options)
{
    if (assignIfChanged(m_ImpactAnalyserWidgetOptions, Options)) {
        Q_EMIT impactAnalyserWidgetOptionsChanged();
        Q_EMIT configurationChangedFromUserInput();
    }
}

const TSidebarWidgetOptions& TSidebarOptions::getDamageInputAnalyserWidgetOptions() const
{
    return m_DamageInputAnalyserWidgetOptions;
}

// Together with the boss and imbuement tracker setters, this is the only place where the group's
// own signal is emitted.
void TSidebarOptions::setDamageInputAnalyserWidgetOptions(const TSidebarWidgetOptions& Options)
{
    if (assignIfChanged(m_DamageInputAnalyserWidgetOptions, Options)) {
        Q_EMIT damageInputAnalyserWidgetOptionsChanged();
        Q_EMIT configurationChangedFromUserInput();
    }
}

const TSidebarWidgetOptions& TSidebarOptions::getLootAnalyserWidgetOptions() const
{
    return m_LootAnalyserWidgetOptions;
}

void TSidebarOptions::setLootAnalyserWidgetOptions(const TSidebarWidgetOptions& Options)
{
    if (assignIfChanged(m_LootAnalyserWidgetOptions, Options)) {
        Q_EMIT lootAnalyserWidgetOptionsChanged();
        Q_EMIT configurationChangedFromUserInput();
    }
}

const TSidebarWidgetOptions& TSidebarOptions::getWasteAnalyserWidgetOptions() const
{
    return m_WasteAnalyserWidgetOptions;
}

// Changes made here are saved under supplyAnalyserWidgetOptions.
void TSidebarOptions::setWasteAnalyserWidgetOptions(const TSidebarWidgetOptions& Options)
{
    if (assignIfChanged(m_WasteAnalyserWidgetOptions, Options)) {
        Q_EMIT wasteAnalyserWidgetOptionsChanged();
        Q_EMIT configurationChangedFromUserInput();
    }
}

const TSidebarWidgetOptions& TSidebarOptions::getLootTrackerWidgetOptions() const
{
    return m_LootTrackerWidgetOptions;
}

void TSidebarOptions::setLootTrackerWidgetOptions(const TSidebarWidgetOptions& Options)
{
    if (assignIfChanged(m_LootTrackerWidgetOptions, Options)) {
        Q_EMIT lootTrackerWidgetOptionsChanged();
        Q_EMIT configurationChangedFromUserInput();
    }
}

const TSidebarWidgetOptions& TSidebarOptions::getProgressAnalyserWidgetOptions() const
{
    return m_ProgressAnalyserWidgetOptions;
}

void TSidebarOptions::setProgressAnalyserWidgetOptions(const TSidebarWidgetOptions& Options)
{
    if (assignIfChanged(m_ProgressAnalyserWidgetOptions, Options)) {
        Q_EMIT progressAnalyserWidgetOptionsChanged();
        Q_EMIT configurationChangedFromUserInput();
    }
}

const TSidebarWidgetOptions& TSidebarOptions::getQuestTrackerWidgetOptions() const
{
    return m_QuestTrackerWidgetOptions;
}

void TSidebarOptions::setQuestTrackerWidgetOptions(const TSidebarWidgetOptions& Options)
{
    if (assignIfChanged(m_QuestTrackerWidgetOptions, Options)) {
        Q_EMIT questTrackerWidgetOptionsChanged();
        Q_EMIT configurationChangedFromUserInput();
    }
}

const TCreatureTrackerWidgetOptions& TSidebarOptions::getBestiaryTrackerWidgetOptions() const
{
    return m_BestiaryTrackerWidgetOptions;
}

void TSidebarOptions::setBestiaryTrackerWidgetOptions(const TCreatureTrackerWidgetOptions& Options)
{
    if (assignIfChanged(m_BestiaryTrackerWidgetOptions, Options)) {
        Q_EMIT bestiaryTrackerWidgetOptionsChanged();
        Q_EMIT configurationChangedFromUserInput();
    }
}

const TCreatureTrackerWidgetOptions& TSidebarOptions::getBosstiaryTrackerWidgetOptions() const
{
    return m_BosstiaryTrackerWidgetOptions;
}

void TSidebarOptions::setBosstiaryTrackerWidgetOptions(const TCreatureTrackerWidgetOptions& Options)
{
    if (assignIfChanged(m_BosstiaryTrackerWidgetOptions, Options)) {
        Q_EMIT bosstiaryTrackerWidgetOptionsChanged();
        Q_EMIT configurationChangedFromUserInput();
    }
}

const TBossTrackerWidgetOptions& TSidebarOptions::getBossTrackerWidgetOptions() const
{
    return m_BossTrackerWidgetOptions;
}

void TSidebarOptions::setBossTrackerWidgetOptions(const TBossTrackerWidgetOptions& Options)
{
    if (assignIfChanged(m_BossTrackerWidgetOptions, Options)) {
        Q_EMIT bossTrackerWidgetOptionsChanged();
        Q_EMIT configurationChangedFromUserInput();
    }
}

const TNpcTradeOptions& TSidebarOptions::getNpcTradeOptions() const
{
    return m_NpcTradeOptions;
}

void TSidebarOptions::setNpcTradeOptions(const TNpcTradeOptions& Options)
{
    if (assignIfChanged(m_NpcTradeOptions, Options)) {
        Q_EMIT npcTradeOptionsChanged();
        Q_EMIT configurationChangedFromUserInput();
    }
}

const TContainersOptions& TSidebarOptions::getContainersOptions() const
{
    return m_ContainersOptions;
}

// A single signal without an ID covers the whole group, unlike the battle lists, where each list
// is announced separately.
void TSidebarOptions::setContainersOptions(const TContainersOptions& Options)
{
    if (assignIfChanged(m_ContainersOptions, Options)) {
        Q_EMIT optionsForAllContainersChanged();
        Q_EMIT configurationChangedFromUserInput();
    }
}

const TSidebarWidgetOptions& TSidebarOptions::getUnjustifiedPointsWidgetOptions() const
{
    return m_UnjustifiedPointsWidgetOptions;
}

void TSidebarOptions::setUnjustifiedPointsWidgetOptions(const TSidebarWidgetOptions& Options)
{
    if (assignIfChanged(m_UnjustifiedPointsWidgetOptions, Options)) {
        Q_EMIT unjustifiedPointsWidgetOptionsChanged();
        Q_EMIT configurationChangedFromUserInput();
    }
}

const TSidebarWidgetOptions& TSidebarOptions::getAnalyticsSelectorWidgetOptions() const
{
    return m_AnalyticsSelectorWidgetOptions;
}

void TSidebarOptions::setAnalyticsSelectorWidgetOptions(const TSidebarWidgetOptions& Options)
{
    if (assignIfChanged(m_AnalyticsSelectorWidgetOptions, Options)) {
        Q_EMIT analyticsSelectorWidgetOptionsChanged();
        Q_EMIT configurationChangedFromUserInput();
    }
}

const TDepotSearchWidgetOptions& TSidebarOptions::getDepotSearchWidgetOptions() const
{
    return m_DepotSearchWidgetOptions;
}

void TSidebarOptions::setDepotSearchWidgetOptions(const TDepotSearchWidgetOptions& Options)
{
    if (assignIfChanged(m_DepotSearchWidgetOptions, Options)) {
        Q_EMIT depotSearchWidgetOptionsChanged();
        Q_EMIT configurationChangedFromUserInput();
    }
}

const TSidebarWidgetOptions& TSidebarOptions::getPartyHuntAnalyserWidgetOptions() const
{
    return m_PartyHuntAnalyserWidgetOptions;
}

void TSidebarOptions::setPartyHuntAnalyserWidgetOptions(const TSidebarWidgetOptions& Options)
{
    if (assignIfChanged(m_PartyHuntAnalyserWidgetOptions, Options)) {
        Q_EMIT partyHuntAnalyserhWidgetOptionsChanged();
        Q_EMIT configurationChangedFromUserInput();
    }
}

const TImbuementTrackerWidgetOptions& TSidebarOptions::getImbuementTrackerWidgetOptions() const
{
    return m_ImbuementTrackerWidgetOptions;
}

void TSidebarOptions::setImbuementTrackerWidgetOptions(const TImbuementTrackerWidgetOptions& Options)
{
    if (assignIfChanged(m_ImbuementTrackerWidgetOptions, Options)) {
        Q_EMIT imbuementTrackerWidgetOptionsChanged();
        Q_EMIT configurationChangedFromUserInput();
    }
}

} // namespace zarno::config
