#pragma once

#include "gamewindow/sidebars/TSidebarWidgetControllerBase.h"

namespace zarno::game {
class TPremiumTimeStorage;
}

namespace zarno::gamewindow {

// The impact analyser sidebar widget: the frame in which the damage and healing dealt will be shown; it keeps the
// premium state that decides what a free player sees.
class TImpactWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT

public:
    TImpactWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TImpactWidgetController() override;

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;
    void setPremiumTimeStorage(std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage);
    std::shared_ptr<zarno::game::TPremiumTimeStorage> premiumTimeStorage() const { return m_pPremiumTimeStorage; }

public Q_SLOTS:
    void saveWidgetOptions() override;

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;

private:
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
};

} // namespace zarno::gamewindow
