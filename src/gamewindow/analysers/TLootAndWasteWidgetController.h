#pragma once

#include "gamewindow/sidebars/TSidebarWidgetControllerBase.h"

namespace zarno::game {
class TPremiumTimeStorage;
}

namespace zarno::gamewindow {

// One document for two analysers: the loot analyser (mode 0) and the waste analyser (mode 1). The mode decides
// which options the widget keeps; the premium state decides what a free player sees.
class TLootAndWasteWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(int mode READ mode CONSTANT)

public:
    enum EMode {
        Loot = 0,
        Waste = 1,
    };
    Q_ENUM(EMode)

    TLootAndWasteWidgetController(int Mode, QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TLootAndWasteWidgetController() override;

    int mode() const { return m_Mode; }

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;
    void setPremiumTimeStorage(std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage);
    std::shared_ptr<zarno::game::TPremiumTimeStorage> premiumTimeStorage() const { return m_pPremiumTimeStorage; }

public Q_SLOTS:
    void saveWidgetOptions() override;

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;

private:
    const int m_Mode;
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
};

} // namespace zarno::gamewindow
