#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace zarno::config {
class TClientOptions;
}
namespace zarno::game {
class IGameSession;
}

namespace zarno::chat {

// The player's lists of names whose messages are always shown or always hidden. Lives as long as the client and is
// lent to each primary session.
class TWhiteBlacklist : public QObject
{
    Q_OBJECT

public:
    explicit TWhiteBlacklist(std::shared_ptr<zarno::config::TClientOptions> pClientOptions);
    ~TWhiteBlacklist() override;

    // Takes the lists as the options hold them now.
    void loadListsFromOptions();
    const std::vector<QString>& whitelistedNames() const { return m_WhitelistedNames; }
    const std::vector<QString>& blacklistedNames() const { return m_BlacklistedNames; }
    // Whether the name is on the ignore list; names compare without regard to case.
    virtual bool isNameOnList(const QString& Name) const;

    // The session whose messages are filtered; empty while there is none.
    void setGameSession(const std::shared_ptr<zarno::game::IGameSession>& pGameSession);
    const std::shared_ptr<zarno::game::IGameSession>& gameSession() const { return m_pGameSession; }

Q_SIGNALS:
    void messageFiltered();

private:
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::vector<QString> m_WhitelistedNames;
    std::vector<QString> m_BlacklistedNames;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
};

} // namespace zarno::chat
