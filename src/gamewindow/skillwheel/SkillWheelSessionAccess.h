#pragma once

#include "skillwheel/rules/TSkillWheel.h"

#include <QString>

#include <memory>
#include <optional>

namespace zarno::game {
class IGameSession;
}
namespace zarno::skillwheel {
class TSkillWheelStorage;
}

// What the skill-wheel views take from a session, each answer empty when the session lacks it.
namespace zarno::gamewindow {

std::shared_ptr<zarno::skillwheel::TSkillWheelStorage> skillWheelStorageOf(
    const std::shared_ptr<zarno::game::IGameSession>& pSession);
// The player's vocation as the wheel numbers it (0 Knight .. 3 Druid), -1 without one.
int playerWheelVocation(const std::shared_ptr<zarno::game::IGameSession>& pSession);
// A pasted code or the code of a stored preset; nothing for a text that is no code, also when the inflater fails.
std::optional<::skillwheel::TSkillWheel> parsePastedExportCode(const QString& Code);

} // namespace zarno::gamewindow
