#pragma once

#include "gamewindow/sidebars/TSidebarPanelControllerBase.h"

#include <QPointer>

#include <memory>

namespace zarno::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}

namespace zarno::game {
class IGameSession;
}

namespace zarno::input {
class IGameAction;
class TMouseControlTable;
} // namespace zarno::input

namespace zarno::minimap {
class TMinimapMarkerStorage;
class TMinimapTileStorage;
} // namespace zarno::minimap

namespace zarno::gamewindow {

// The minimap panel at the top of the first sidebar. It keeps what the map view draws from (the tiles, the
// markers and the static map data) and the session it follows, and finds the map view inside its panel item.
class TMinimapController : public TSidebarPanelControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool hasGameSession READ hasGameSession NOTIFY gameSessionChanged)

public:
    explicit TMinimapController(const std::shared_ptr<zarno::input::TMouseControlTable>& pMouseControlTable);
    ~TMinimapController() override;

    void setPanelQuickItem(QQuickItem* pPanelQuickItem) override;
    void destroyPanelItem() override;

    // Also with an empty pointer when the primary session goes.
    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    void setMinimapStorages(std::shared_ptr<zarno::minimap::TMinimapTileStorage> pMinimapTileStorage,
        std::shared_ptr<zarno::minimap::TMinimapMarkerStorage> pMinimapMarkerStorage,
        std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> pCyclopediaMapStaticDataStorage);

    bool hasGameSession() const { return m_pGameSession != nullptr; }
    // The map view inside the panel item ("minimapView"); null without item.
    QQuickItem* minimapViewItem() const { return m_pMinimapViewItem.data(); }
    const std::shared_ptr<zarno::input::TMouseControlTable>& mouseControlTable() const { return m_pMouseControlTable; }
    const std::shared_ptr<zarno::minimap::TMinimapTileStorage>& minimapTileStorage() const
    {
        return m_pMinimapTileStorage;
    }
    const std::shared_ptr<zarno::minimap::TMinimapMarkerStorage>& minimapMarkerStorage() const
    {
        return m_pMinimapMarkerStorage;
    }
    const std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage>& cyclopediaMapStaticDataStorage() const
    {
        return m_pCyclopediaMapStaticDataStorage;
    }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void gameSessionChanged();

public Q_SLOTS:
    // No action concerns the minimap panel yet; it sees every one, like the other panels.
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private:
    std::shared_ptr<zarno::input::TMouseControlTable> m_pMouseControlTable;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<zarno::minimap::TMinimapTileStorage> m_pMinimapTileStorage;
    std::shared_ptr<zarno::minimap::TMinimapMarkerStorage> m_pMinimapMarkerStorage;
    std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> m_pCyclopediaMapStaticDataStorage;
    // The view belongs to the panel item; a guarded pointer so that the item's own destruction cannot leave it
    // dangling.
    QPointer<QQuickItem> m_pMinimapViewItem;
};

} // namespace zarno::gamewindow
