#include "input/HotkeyActionTable.h"

#include "input/TGameActionActionButtonTriggered.h"

namespace zarno::input {

namespace {

constexpr int ActionBarCount = 9;
constexpr int ButtonsPerActionBar = 50;

std::shared_ptr<const zarno::config::TStaticActionTable> buildHotkeyActionTable()
{
    auto pTable = std::make_shared<zarno::config::TStaticActionTable>();
    for (const char* Walk :
        { "GoNorth", "GoWest", "GoSouth", "GoEast", "GoNorthWest", "GoSouthWest", "GoNorthEast", "GoSouthEast" }) {
        pTable->emplace(QString::fromLatin1(Walk), nullptr);
    }
    for (int ActionBar = 1; ActionBar <= ActionBarCount; ++ActionBar) {
        for (int Button = 1; Button <= ButtonsPerActionBar; ++Button) {
            pTable->emplace(QStringLiteral("TriggerActionButton_%1.%2").arg(ActionBar).arg(Button),
                std::make_shared<TGameActionActionButtonTriggered>(static_cast<uint8_t>(ActionBar), Button));
        }
    }
    return pTable;
}

} // namespace

std::shared_ptr<const zarno::config::TStaticActionTable> hotkeyActionTable()
{
    static const std::shared_ptr<const zarno::config::TStaticActionTable> pTable = buildHotkeyActionTable();
    return pTable;
}

} // namespace zarno::input
