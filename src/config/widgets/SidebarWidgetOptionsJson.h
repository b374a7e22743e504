/*
 * Declares paired writers and readers that turn sidebar widget option records into JSON objects
 * and back. The plural forms for battle lists and containers handle a whole map, keyed by
 * identifier, and pass each entry to the matching single-record function. No function changes its
 * argument, and none depends on another having been called first.
 */
#pragma once

#include "config/widgets/TBattleListID.h"

#include <QJsonObject>

#include <cstdint>
#include <map>

namespace zarno::config {

// Forward declarations keep the option headers out of this one. The map aliases below can be named
// with them, but code that creates or walks such a map, or receives a record by value, must
// include the header defining the record.
struct TSidebarWidgetOptions;
struct TBattleListOptions;
struct TSkillsWidgetOptions;
struct TSpellListWidgetOptions;
struct TVipWidgetOptions;
struct TCreatureTrackerWidgetOptions;
struct TBossTrackerWidgetOptions;
struct TNpcTradeOptions;
struct TDepotSearchWidgetOptions;
struct TImbuementTrackerWidgetOptions;

using TBattleListsOptions = std::map<zarno::gamewindow::TBattleListID, TBattleListOptions>;
using TContainersOptions = std::map<uint8_t, TSidebarWidgetOptions>;

// JSON forms of the sidebar widget members of the "sidebars" store. Readers return a fresh record and never
// fail: unknown names are skipped, mistyped members fall back.
QJsonObject widgetBaseOptionsToJson(const TSidebarWidgetOptions& Options);
TSidebarWidgetOptions widgetBaseOptionsFromJson(const QJsonObject& Object);
QJsonObject battleListsOptionsToJson(const TBattleListsOptions& BattleLists);
// Identifiers are cut to 8 bits on reading, so the map may hold fewer entries than Object has
// keys.
TBattleListsOptions battleListsOptionsFromJson(const QJsonObject& Object);
QJsonObject battleListOptionsToJson(const TBattleListOptions& Options);
// Only the first recognised sort name is used; without one the list sorts by age, ascending.
TBattleListOptions battleListOptionsFromJson(const QJsonObject& Object);
QJsonObject skillsWidgetOptionsToJson(const TSkillsWidgetOptions& Options);
TSkillsWidgetOptions skillsWidgetOptionsFromJson(const QJsonObject& Object);
QJsonObject spellListWidgetOptionsToJson(const TSpellListWidgetOptions& Options);
TSpellListWidgetOptions spellListWidgetOptionsFromJson(const QJsonObject& Object);
QJsonObject vipWidgetOptionsToJson(const TVipWidgetOptions& Options);
TVipWidgetOptions vipWidgetOptionsFromJson(const QJsonObject& Object);
QJsonObject creatureTrackerWidgetOptionsToJson(const TCreatureTrackerWidgetOptions& Options);
TCreatureTrackerWidgetOptions creatureTrackerWidgetOptionsFromJson(const QJsonObject& Object);
QJsonObject bossTrackerWidgetOptionsToJson(const TBossTrackerWidgetOptions& Options);
TBossTrackerWidgetOptions bossTrackerWidgetOptionsFromJson(const QJsonObject& Object);
QJsonObject npcTradeOptionsToJson(const TNpcTradeOptions& Options);
TNpcTradeOptions npcTradeOptionsFromJson(const QJsonObject& Object);
QJsonObject containersOptionsToJson(const TContainersOptions& Containers);
// Entries hold just the shared base members.
TContainersOptions containersOptionsFromJson(const QJsonObject& Object);
QJsonObject depotSearchWidgetOptionsToJson(const TDepotSearchWidgetOptions& Options);
TDepotSearchWidgetOptions depotSearchWidgetOptionsFromJson(const QJsonObject& Object);
QJsonObject imbuementTrackerWidgetOptionsToJson(const TImbuementTrackerWidgetOptions& Options);
TImbuementTrackerWidgetOptions imbuementTrackerWidgetOptionsFromJson(const QJsonObject& Object);

} // namespace zarno::config
