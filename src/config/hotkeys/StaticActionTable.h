#pragma once

#include <QString>

#include <map>
#include <memory>

namespace zarno::input {
class IGameAction;
}

namespace zarno::config {

// The static actions that hotkeys name by identifier ("ToggleBattlelist", "TriggerActionButton_1.5" ...).
using TStaticActionTable = std::map<QString, std::shared_ptr<zarno::input::IGameAction>>;

// The table is built by the input area, which itself reads the options; it is handed in here (at start-up,
// or by a test) so that describing a hotkey does not tie the options to the input area. Without a table
// every static action is described by its label.
void setStaticActionTable(std::shared_ptr<const TStaticActionTable> pTable);
std::shared_ptr<const TStaticActionTable> staticActionTable();

} // namespace zarno::config
