/*
 * Gives the skill wheel views what they need from a game session, and reads pasted wheel codes.
 * Missing objects and failed conversions come back as null, -1 or an empty optional, so callers
 * test the result instead of catching exceptions.
 */
#include "gamewindow/skillwheel/SkillWheelSessionAccess.h"

#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "gamewindow/GamewindowLogging.h"
#include "player/TPlayerData.h"
#include "sessioninterface/IGameSession.h"
#include "skillwheel/TSkillWheelStorage.h"
#include "skillwheel/rules/ExportCode.h"
#include "skillwheel/texts/SkillWheelVocation.h"

#include <exception>
#include <string>

namespace zarno::gamewindow {

std::shared_ptr<zarno::skillwheel::TSkillWheelStorage> skillWheelStorageOf(
    const std::shared_ptr<zarno::game::IGameSession>& pSession)
{
    // Each step checks the one before, so a null session or a session without a character
    // configuration manager yields a null storage.
    const auto pCharacter = pSession ? pSession->getCharacterConfigurationManager() : nullptr;
    return pCharacter ? pCharacter->getSkillWheelStorage() : nullptr;
}

// Answers -1 without a session, without player data, or when the conversion throws.
int playerWheelVocation(const std::shared_ptr<zarno::game::IGameSession>& pSession)
{
    const auto pPlayer = pSession ? pSession->getPlayerData() : nullptr;
    if (!pPlayer) {
        return -1;
    }
    try {
        return zarno::skillwheel::TransformCreatureToSkillWheelVocation(pPlayer->getVocation());
    } catch (const std::exception&) {
        return -1; // no vocation yet
    }
}

std::optional<::skillwheel::TSkillWheel> parsePastedExportCode(const QString& Code)
{
    // The conversion yields UTF-8, so the size logged on failure counts bytes and can exceed the
    // number of characters pasted.
    const std::string Text = Code.toStdString();
    try {
        return ::skillwheel::parseExportCode(Text);
    } catch (const std::exception& Error) {
        // Only the inflater throws; the pasted text itself is not logged.
        qCWarning(lcGamewindow) << "A skill-wheel code of" << Text.size() << "bytes could not be read:" << Error.what();
        return std::nullopt;
    }
}

} // namespace zarno::gamewindow
