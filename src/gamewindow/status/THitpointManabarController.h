#pragma once

#include "gamewindow/sidebars/TSidebarPanelControllerBase.h"
#include "shared/TQtConnectionManager.h"

#include <memory>

namespace zarno::config {
class TClientOptions;
}

namespace zarno::game {
class IGameSession;
}

namespace zarno::gamewindow {

// The small panel at the top of the first sidebar with the player's hit points and mana as two bars. It follows the
// player data of the current session and hides itself while the status panel is switched off in the options.
class THitpointManabarController : public TSidebarPanelControllerBase
{
    Q_OBJECT
    Q_PROPERTY(int currentHitpoints READ currentHitpoints NOTIFY currentHitpointsChanged)
    Q_PROPERTY(int maxHitpoints READ maxHitpoints NOTIFY maxHitpointsChanged)
    Q_PROPERTY(int currentMana READ currentMana NOTIFY currentManaChanged)
    Q_PROPERTY(int maxMana READ maxMana NOTIFY maxManaChanged)
    Q_PROPERTY(bool visible READ visible NOTIFY visibilityChanged)

public:
    explicit THitpointManabarController(std::shared_ptr<zarno::config::TClientOptions> pClientOptions);
    ~THitpointManabarController() override;

    // Also with an empty pointer when the session goes.
    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);

    int currentHitpoints() const { return m_CurrentHitpoints; }
    int maxHitpoints() const { return m_MaxHitpoints; }
    int currentMana() const { return m_CurrentMana; }
    int maxMana() const { return m_MaxMana; }
    bool visible() const { return m_Visible; }

    Q_INVOKABLE void requestContextMenu();

Q_SIGNALS:
    void currentHitpointsChanged();
    void maxHitpointsChanged();
    void currentManaChanged();
    void maxManaChanged();
    void visibilityChanged();

protected Q_SLOTS:
    void onPlayerDataChanged();

private:
    void updateVisibility();
    void invertClientOption(int Option);

    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    ::shared::TQtConnectionManager m_GameSessionConnections;
    int m_CurrentHitpoints = 0;
    int m_MaxHitpoints = 0;
    int m_CurrentMana = 0;
    int m_MaxMana = 0;
    bool m_Visible = true;
};

} // namespace zarno::gamewindow
