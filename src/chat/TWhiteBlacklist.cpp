#include "chat/TWhiteBlacklist.h"

#include "config/TClientOptions.h"

namespace zarno::chat {

TWhiteBlacklist::TWhiteBlacklist(std::shared_ptr<zarno::config::TClientOptions> pClientOptions)
    : m_pClientOptions(std::move(pClientOptions))
{
}

TWhiteBlacklist::~TWhiteBlacklist() = default;

void TWhiteBlacklist::loadListsFromOptions()
{
    if (!m_pClientOptions) {
        return;
    }
    const zarno::config::TWhiteBlacklistOptions& Options = m_pClientOptions->getWhiteBlacklistOptions();
    m_WhitelistedNames = Options.whitelistedNames;
    m_BlacklistedNames = Options.blacklistedNames;
}

void TWhiteBlacklist::setGameSession(const std::shared_ptr<zarno::game::IGameSession>& pGameSession)
{
    m_pGameSession = pGameSession;
}

bool TWhiteBlacklist::isNameOnList(const QString& Name) const
{
    for (const QString& Ignored : m_BlacklistedNames) {
        if (Ignored.compare(Name, Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace zarno::chat
