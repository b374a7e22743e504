/*
 * Converts the option records of the sidebar widgets to JSON objects and back, one writer and one
 * reader per record. Writers start from writeBase, which supplies the two members the records
 * share, and add their own; readers fill a fresh record, using readBase for the shared part.
 * Enumerated values are held as numbers and stored as names, with constant tables translating both
 * ways. Battle lists and containers exist several times, so they go through the identifier map
 * helpers, which apply the single-record functions to each entry. A key or fallback changed on one
 * side must be matched on the other.
 */
#include "config/widgets/SidebarWidgetOptionsJson.h"

#include "config/widgets/TBattleListOptions.h"
#include "config/widgets/TBossTrackerWidgetOptions.h"
#include "config/widgets/TCreatureTrackerWidgetOptions.h"
#include "config/widgets/TDepotSearchWidgetOptions.h"
#include "config/widgets/TImbuementTrackerWidgetOptions.h"
#include "config/widgets/TNpcTradeOptions.h"
#include "config/widgets/TSidebarWidgetOptions.h"
#include "config/widgets/TSkillsWidgetOptions.h"
#include "config/widgets/TSpellListWidgetOptions.h"
#include "config/widgets/TVipWidgetOptions.h"
#include "shared/json/JsonValueReaders.h"

#include <QJsonArray>

#include <limits>
#include <vector>

namespace zarno::config {

namespace {

// Value tables: position = value, empty names are values without a name.
using TNameTable = std::vector<QString>;

// The positions must match EBattleListWidgetSortKey, since battleListOptionsFromJson casts a
// position straight to that enum. "byNameAscending" stands at 6, as in the enum.
const TNameTable SortCriterionNames { QStringLiteral("byAgeAscending"), QStringLiteral("byAgeDescending"),
    QStringLiteral("byDistanceAscending"), QStringLiteral("byDistanceDescending"),
    QStringLiteral("byHitpointsAscending"), QStringLiteral("byHitpointsDescending"), QStringLiteral("byNameAscending"),
    QStringLiteral("byNameDescending") };
// Positions 0 to 10 are the filter numbers kept in the record. Inserting a name in the middle
// would shift the numbers behind it; append instead.
const TNameTable FilterNames { QStringLiteral("hidePlayers"), QStringLiteral("hideKnights"),
    QStringLiteral("hidePaladins"), QStringLiteral("hideDruids"), QStringLiteral("hideSorcerers"),
    QStringLiteral("hideNPCs"), QStringLiteral("hideMonsters"), QStringLiteral("hideNonSkulledPlayers"),
    QStringLiteral("hidePartyMembers"), QStringLiteral("hidePlayerSummons"), QStringLiteral("hideMembersOfOwnGuild") };
// The empty entries hold positions open and must stay: "magiclevel" is 4, "shielding" 10,
// "stamina" 19 and "offlinetraining" 20. Removing one would renumber every bar after it.
const TNameTable ProgressBarNames { {}, QStringLiteral("experience"), QStringLiteral("level"), {},
    QStringLiteral("magiclevel"), {}, {}, {}, {}, {}, QStringLiteral("shielding"), QStringLiteral("distancefighting"),
    QStringLiteral("clubfighting"), QStringLiteral("swordfighting"), QStringLiteral("axefighting"),
    QStringLiteral("fistfighting"), QStringLiteral("fishing"), {}, {}, QStringLiteral("stamina"),
    QStringLiteral("offlinetraining") };
const TNameTable VipSortNames { QStringLiteral("byName"), QStringLiteral("byType"), QStringLiteral("byState") };
const TNameTable CreatureSortKeyNames { QStringLiteral("name"), QStringLiteral("completion"),
    QStringLiteral("remaining") };
const TNameTable SortOrderNames { QStringLiteral("ascending"), QStringLiteral("descending") };
const TNameTable BossSortKeyNames { QStringLiteral("remainingCooldown"), QStringLiteral("name") };
// Serves both NPC sort fields. npcTradeOptionsFromJson names its fallbacks by position, 0 for
// "name" and 3 for "amount", so reordering the table changes those too.
const TNameTable NpcSortFieldNames { QStringLiteral("name"), QStringLiteral("price"), QStringLiteral("weight"),
    QStringLiteral("amount") };

// Shared by readBase and writeBase, so the stored keys cannot drift apart between reading and
// writing.
const QString ContentHeightKey = QStringLiteral("contentHeight");
const QString ContentMaximizedKey = QStringLiteral("contentMaximized");

// Returns an empty string both for a value outside the table and for a position without a name;
// callers take either as "do not write". The sign is tested before the cast, as a negative number
// would turn into a huge index.
QString nameOf(const TNameTable& Table, int Value)
{
    return Value >= 0 && static_cast<size_t>(Value) < Table.size() ? Table[static_cast<size_t>(Value)] : QString();
}

int valueOf(const TNameTable& Table, const QString& Name)
{
    // Without this check an empty name would match the first nameless position: in
    // ProgressBarNames it would come back as 0 instead of -1.
    if (Name.isEmpty()) {
        return -1;
    }
    for (size_t Index = 0; Index < Table.size(); ++Index) {
        if (Table[Index] == Name) {
            return static_cast<int>(Index);
        }
    }
    return -1;
}

// Writes the names in the container's own iteration order and silently leaves out values without
// one. With ProgressBarNames the values 1, 3, 4 become "experience", "magiclevel", because
// position 3 is empty. Being a template, it takes any container whose elements convert to int.
template <typename TContainer> QJsonArray namesToJson(const TNameTable& Table, const TContainer& Values)
{
    QJsonArray Array;
    for (const int Value : Values) {
        const QString Name = nameOf(Table, Value);
        if (!Name.isEmpty()) {
            Array.append(Name);
        }
    }
    return Array;
}

// The counterpart of namesToJson. Elements that are not strings or not in the table are skipped,
// the rest keep their order and repeats, so the result may be empty and callers decide what that
// means.
QList<int> namesFromJson(const TNameTable& Table, const QJsonObject& Object, const QString& Key)
{
    QList<int> Values;
    for (const QJsonValue& Value : ::shared::jsonGetArray(Object, Key)) {
        const int Found = Value.isString() ? valueOf(Table, Value.toString()) : -1;
        if (Found >= 0) {
            Values.append(Found);
        }
    }
    return Values;
}

// A missing or unknown name keeps the default.
int nameFromJson(const TNameTable& Table, const QJsonObject& Object, const QString& Key, int Default)
{
    // A position without a name can never be the result, as valueOf answers -1 for an empty
    // string.
    const int Found = valueOf(Table, ::shared::jsonGetString(Object, Key));
    return Found >= 0 ? Found : Default;
}

// Fills only the two shared members and leaves the others alone, so a reader may call it before or
// after setting its own. It is a template over the record and needs just contentHeight and
// contentMaximized in it.
template <typename TRecord> void readBase(const QJsonObject& Object, TRecord& Record)
{
    Record.contentHeight
        = ::shared::jsonGetIntClamped(Object, ContentHeightKey, 0, std::numeric_limits<int32_t>::max(), 0);
    Record.contentMaximized = ::shared::jsonGetBool(Object, ContentMaximizedKey, true);
}

// Returns a new object rather than adding to one, so writers call it first and insert their own
// members into the result.
template <typename TRecord> QJsonObject writeBase(const TRecord& Record)
{
    return QJsonObject { { ContentHeightKey, Record.contentHeight }, { ContentMaximizedKey, Record.contentMaximized } };
}

// Keys are identifiers in decimal; taken in ascending key order and cut to 8 bits, so a later key may replace
// an earlier one with the same low byte.
template <typename TMap, typename TReader> TMap identifierMapFromJson(const QJsonObject& Object, TReader Reader)
{
    TMap Map;
    for (auto It = Object.begin(); It != Object.end(); ++It) {
        // A key that is no number gives 0 from toInt and so lands on identifier 0; "-1" becomes
        // 255. Key order is text order, not numeric: "259" comes before "3", both map to 3, and
        // the entry under "3" is the one that stays.
        const auto Identifier = static_cast<typename TMap::key_type>(It.key().toInt() & 0xFF);
        // A value that is not an object becomes an empty one, so the identifier still gets an
        // entry, filled with the reader's fallbacks.
        Map[Identifier] = Reader(It.value().toObject());
    }
    return Map;
}

// JSON keys must be text, hence the decimal form that identifierMapFromJson parses again. The
// object sorts its keys as text, so "10" stands before "2"; the map restores its own order on
// reading.
template <typename TMap, typename TWriter> QJsonObject identifierMapToJson(const TMap& Map, TWriter Writer)
{
    QJsonObject Object;
    for (const auto& [Identifier, Options] : Map) {
        Object.insert(QString::number(Identifier), Writer(Options));
    }
    return Object;
}

} // namespace

QJsonObject widgetBaseOptionsToJson(const TSidebarWidgetOptions& Options)
{
    return writeBase(Options);
}

// Also serves as the reader for each container in containersOptionsFromJson, so a changed fallback
// in readBase reaches containers as well.
TSidebarWidgetOptions widgetBaseOptionsFromJson(const QJsonObject& Object)
{
    TSidebarWidgetOptions Options;
    readBase(Object, Options);
    return Options;
}

// Each list is written by battleListOptionsToJson, which the header declares, so it can be passed
// here ahead of its definition.
QJsonObject battleListsOptionsToJson(const TBattleListsOptions& BattleLists)
{
    return identifierMapToJson(BattleLists, battleListOptionsToJson);
}

TBattleListsOptions battleListsOptionsFromJson(const QJsonObject& Object)
{
    return identifierMapFromJson<TBattleListsOptions>(Object, battleListOptionsFromJson);
}

// The complete sort order is written, though the reader picks its criterion from the first
// recognised name only.
QJsonObject battleListOptionsToJson(const TBattleListOptions& Options)
{
    QJsonObject Object = writeBase(Options);
    Object.insert(QStringLiteral("battleListSortOrder"), namesToJson(SortCriterionNames, Options.battleListSortOrder));
    Object.insert(QStringLiteral("battleListFilters"), namesToJson(FilterNames, Options.battleListFilters));
    Object.insert(QStringLiteral("showFilters"), Options.showFilters);
    Object.insert(QStringLiteral("isPartyView"), Options.isPartyView);
    Object.insert(QStringLiteral("isPrimary"), Options.isPrimary);
    Object.insert(QStringLiteral("name"), Options.name);
    return Object;
}

TBattleListOptions battleListOptionsFromJson(const QJsonObject& Object)
{
    TBattleListOptions Options;
    const QList<int> SortOrder = namesFromJson(SortCriterionNames, Object, QStringLiteral("battleListSortOrder"));
    // Unknown names are already gone at this point, so the first known one decides: an unknown
    // name followed by "byNameDescending" selects position 7. The emptiness check must come before
    // first(), which requires a non-empty list. The cast stays within the named enumerators
    // because SortCriterionNames has only positions 0 to 7.
    Options.selectSortCriterion(SortOrder.isEmpty() ? EBattleListWidgetSortKey::byAgeAscending
                                                    : static_cast<EBattleListWidgetSortKey>(SortOrder.first()));
    Options.battleListFilters = namesFromJson(FilterNames, Object, QStringLiteral("battleListFilters"));
    Options.showFilters = ::shared::jsonGetBool(Object, QStringLiteral("showFilters"), true);
    Options.isPartyView = ::shared::jsonGetBool(Object, QStringLiteral("isPartyView"), false);
    Options.isPrimary = ::shared::jsonGetBool(Object, QStringLiteral("isPrimary"), false);
    Options.name = ::shared::jsonGetString(Object, QStringLiteral("name"));
    readBase(Object, Options);
    return Options;
}

QJsonObject skillsWidgetOptionsToJson(const TSkillsWidgetOptions& Options)
{
    QJsonObject Object = writeBase(Options);
    Object.insert(
        QStringLiteral("invisibleProgressBars"), namesToJson(ProgressBarNames, Options.invisibleProgressBars));
    return Object;
}

// Bars are stored as the invisible ones, so a bar missing from the array, or one whose name is
// unknown, is not added to the hidden ones.
TSkillsWidgetOptions skillsWidgetOptionsFromJson(const QJsonObject& Object)
{
    TSkillsWidgetOptions Options;
    readBase(Object, Options);
    // Inserted one by one because the helper returns a list while the record's container takes
    // single values.
    for (const int Bar : namesFromJson(ProgressBarNames, Object, QStringLiteral("invisibleProgressBars"))) {
        Options.invisibleProgressBars.insert(Bar);
    }
    return Options;
}

namespace {
// One boolean of the spell list record: its JSON key, the member it lives in and the value used
// when the key gives none. The member pointer lets one loop reach all of them.
struct TSpellListSwitch
{
    const char* Key;
    bool TSpellListWidgetOptions::*Member;
    bool Default;
};

// The single table behind both the writer and the reader; a row added here is handled in both
// directions. The keys are stored data, so a changed spelling makes the reader miss saved values.
// The first three switches fall back to false, the others to true. The table is built on the first
// call and then reused.
const std::vector<TSpellListSwitch>& spellListSwitches()
{
    static const std::vector<TSpellListSwitch> Switches {
        { "showOnlyCurrentVocation", &TSpellListWidgetOptions::showOnlyCurrentVocation, false },
        { "showOnlyCurrentLevel", &TSpellListWidgetOptions::showOnlyCurrentLevel, false },
        { "showUnkownSpells", &TSpellListWidgetOptions::showUnkownSpells, false },
        { "showDruidSpells", &TSpellListWidgetOptions::showDruidSpells, true },
        { "showKnightSpells", &TSpellListWidgetOptions::showKnightSpells, true },
        { "showPaladinSpells", &TSpellListWidgetOptions::showPaladinSpells, true },
        { "showSorcererSpells", &TSpellListWidgetOptions::showSorcererSpells, true },
        { "showAttackSpellGroup", &TSpellListWidgetOptions::showAttackSpellGroup, true },
        { "showHealingSpellGroup", &TSpellListWidgetOptions::showHealingSpellGroup, true },
        { "showSupportSpellGroup", &TSpellListWidgetOptions::showSupportSpellGroup, true },
        { "showPremiumOnlySpells", &TSpellListWidgetOptions::showPremiumOnlySpells, true },
        { "showFreeSpells", &TSpellListWidgetOptions::showFreeSpells, true }
    };
    return Switches;
}
} // namespace

QJsonObject spellListWidgetOptionsToJson(const TSpellListWidgetOptions& Options)
{
    QJsonObject Object = writeBase(Options);
    for (const auto& Switch : spellListSwitches()) {
        // The dot binds tighter than .*, so this reads as Options.*(Switch.Member), the member
        // chosen by the table row.
        Object.insert(QLatin1String(Switch.Key), Options.*Switch.Member);
    }
    return Object;
}

TSpellListWidgetOptions spellListWidgetOptionsFromJson(const QJsonObject& Object)
{
    TSpellListWidgetOptions Options;
    readBase(Object, Options);
    for (const auto& Switch : spellListSwitches()) {
        Options.*Switch.Member = ::shared::jsonGetBool(Object, QLatin1String(Switch.Key), Switch.Default);
    }
    return Options;
}

QJsonObject vipWidgetOptionsToJson(const TVipWidgetOptions& Options)
{
    QJsonObject Object = writeBase(Options);
    Object.insert(QStringLiteral("vipSortOrder"), namesToJson(VipSortNames, Options.vipSortOrder));
    Object.insert(QStringLiteral("hideOfflineVips"), Options.hideOfflineVips);
    Object.insert(QStringLiteral("showGrouped"), Options.showGrouped);
    return Object;
}

TVipWidgetOptions vipWidgetOptionsFromJson(const QJsonObject& Object)
{
    TVipWidgetOptions Options;
    readBase(Object, Options);
    // The list is taken over whole and replaces the one in the fresh record. Unlike the battle
    // list there is no fallback criterion, so it is empty when no known name is stored.
    Options.vipSortOrder = namesFromJson(VipSortNames, Object, QStringLiteral("vipSortOrder"));
    Options.hideOfflineVips = ::shared::jsonGetBool(Object, QStringLiteral("hideOfflineVips"), false);
    Options.showGrouped = ::shared::jsonGetBool(Object, QStringLiteral("showGrouped"), false);
    return Options;
}

QJsonObject creatureTrackerWidgetOptionsToJson(const TCreatureTrackerWidgetOptions& Options)
{
    QJsonObject Object = writeBase(Options);
    const QString SortKey = nameOf(CreatureSortKeyNames, Options.sortKey);
    const QString SortOrder = nameOf(SortOrderNames, Options.sortOrder);
    // A value outside the table has no name, and its key is then left out instead of being stored
    // empty. Reading such an object gives 0, which is "name" for the key and "ascending" for the
    // order.
    if (!SortKey.isEmpty()) {
        Object.insert(QStringLiteral("sortKey"), SortKey);
    }
    if (!SortOrder.isEmpty()) {
        Object.insert(QStringLiteral("sortOrder"), SortOrder);
    }
    return Object;
}

TCreatureTrackerWidgetOptions creatureTrackerWidgetOptionsFromJson(const QJsonObject& Object)
{
    TCreatureTrackerWidgetOptions Options;
    readBase(Object, Options);
    Options.sortKey = nameFromJson(CreatureSortKeyNames, Object, QStringLiteral("sortKey"), 0);
    Options.sortOrder = nameFromJson(SortOrderNames, Object, QStringLiteral("sortOrder"), 0);
    return Options;
}

QJsonObject bossTrackerWidgetOptionsToJson(const TBossTrackerWidgetOptions& Options)
{
    QJsonObject Object = writeBase(Options);
    const QString SortKey = nameOf(BossSortKeyNames, Options.sortKey);
    if (!SortKey.isEmpty()) {
        Object.insert(QStringLiteral("sortKey"), SortKey);
    }
    return Object;
}

TBossTrackerWidgetOptions bossTrackerWidgetOptionsFromJson(const QJsonObject& Object)
{
    TBossTrackerWidgetOptions Options;
    readBase(Object, Options);
    // Position 0 means "remainingCooldown" here, whereas it means "name" in the creature tracker's
    // table; the two sort keys are not interchangeable.
    Options.sortKey = nameFromJson(BossSortKeyNames, Object, QStringLiteral("sortKey"), 0);
    return Options;
}

QJsonObject npcTradeOptionsToJson(const TNpcTradeOptions& Options)
{
    QJsonObject Object = writeBase(Options);
    Object.insert(QStringLiteral("allowSellingEquippedItems"), Options.allowSellingEquippedItems);
    Object.insert(QStringLiteral("ignoreCapacityWhenBuying"), Options.ignoreCapacityWhenBuying);
    Object.insert(QStringLiteral("purchaseShoppingBagWhenBuying"), Options.purchaseShoppingBagWhenBuying);
    Object.insert(QStringLiteral("showNameFilter"), Options.showNameFilter);
    Object.insert(QStringLiteral("allowLargeTradesWithoutWarning"), Options.allowLargeTradesWithoutWarning);
    const QString Buying = nameOf(NpcSortFieldNames, Options.sortFieldWhenBuying);
    const QString Selling = nameOf(NpcSortFieldNames, Options.sortFieldWhenSelling);
    // Each sort field is omitted on its own when it has no name, and the reader then applies that
    // field's fallback: a selling field of 7 is not written and comes back as 3.
    if (!Buying.isEmpty()) {
        Object.insert(QStringLiteral("sortFieldWhenBuying"), Buying);
    }
    if (!Selling.isEmpty()) {
        Object.insert(QStringLiteral("sortFieldWhenSelling"), Selling);
    }
    return Object;
}

TNpcTradeOptions npcTradeOptionsFromJson(const QJsonObject& Object)
{
    TNpcTradeOptions Options;
    readBase(Object, Options);
    Options.allowSellingEquippedItems
        = ::shared::jsonGetBool(Object, QStringLiteral("allowSellingEquippedItems"), false);
    Options.ignoreCapacityWhenBuying = ::shared::jsonGetBool(Object, QStringLiteral("ignoreCapacityWhenBuying"), false);
    Options.purchaseShoppingBagWhenBuying
        = ::shared::jsonGetBool(Object, QStringLiteral("purchaseShoppingBagWhenBuying"), false);
    Options.showNameFilter = ::shared::jsonGetBool(Object, QStringLiteral("showNameFilter"), true);
    Options.allowLargeTradesWithoutWarning
        = ::shared::jsonGetBool(Object, QStringLiteral("allowLargeTradesWithoutWarning"), false);
    Options.sortFieldWhenBuying = nameFromJson(NpcSortFieldNames, Object, QStringLiteral("sortFieldWhenBuying"), 0);
    // Selling falls back to "amount", while buying falls back to "name".
    Options.sortFieldWhenSelling = nameFromJson(NpcSortFieldNames, Object, QStringLiteral("sortFieldWhenSelling"), 3);
    return Options;
}

QJsonObject containersOptionsToJson(const TContainersOptions& Containers)
{
    return identifierMapToJson(Containers, widgetBaseOptionsToJson);
}

// Containers carry only the shared members, so the base reader is enough for each entry.
TContainersOptions containersOptionsFromJson(const QJsonObject& Object)
{
    return identifierMapFromJson<TContainersOptions>(Object, widgetBaseOptionsFromJson);
}

QJsonObject depotSearchWidgetOptionsToJson(const TDepotSearchWidgetOptions& Options)
{
    QJsonObject Object = writeBase(Options);
    Object.insert(QStringLiteral("showLockerOnly"), Options.showLockerOnly);
    return Object;
}

TDepotSearchWidgetOptions depotSearchWidgetOptionsFromJson(const QJsonObject& Object)
{
    TDepotSearchWidgetOptions Options;
    readBase(Object, Options);
    // The shared members come from readBase; an object without this key leaves the restriction
    // off.
    Options.showLockerOnly = ::shared::jsonGetBool(Object, QStringLiteral("showLockerOnly"), false);
    return Options;
}

QJsonObject imbuementTrackerWidgetOptionsToJson(const TImbuementTrackerWidgetOptions& Options)
{
    QJsonObject Object = writeBase(Options);
    Object.insert(QStringLiteral("showAlmostGone"), Options.showAlmostGone);
    Object.insert(QStringLiteral("showUsed"), Options.showUsed);
    Object.insert(QStringLiteral("showAlmostNew"), Options.showAlmostNew);
    Object.insert(QStringLiteral("showEmptySlots"), Options.showEmptySlots);
    return Object;
}

TImbuementTrackerWidgetOptions imbuementTrackerWidgetOptionsFromJson(const QJsonObject& Object)
{
    TImbuementTrackerWidgetOptions Options;
    readBase(Object, Options);
    // All four switches fall back to true, so an empty object shows everything.
    Options.showAlmostGone = ::shared::jsonGetBool(Object, QStringLiteral("showAlmostGone"), true);
    Options.showUsed = ::shared::jsonGetBool(Object, QStringLiteral("showUsed"), true);
    Options.showAlmostNew = ::shared::jsonGetBool(Object, QStringLiteral("showAlmostNew"), true);
    Options.showEmptySlots = ::shared::jsonGetBool(Object, QStringLiteral("showEmptySlots"), true);
    return Options;
}

} // namespace zarno::config
