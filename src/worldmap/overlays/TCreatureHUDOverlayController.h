#pragma once

#include <QObject>

#include <memory>
#include <unordered_map>

class QQmlComponent;
class QQuickItem;

namespace zarno::game {
class IGameSession;
}

namespace zarno::renderer {
class TWorldMapCamera;
}

namespace zarno::worldmap {

class TCreatureHUDController;
class TCreatureHUDRenderProvider;
class TWorldMapViewport;

// Keeps one heads-up display item per creature that the session's provider lists, inside the map window's overlay
// item, reusing them by creature identifier from frame to frame.
class TCreatureHUDOverlayController : public QObject
{
    Q_OBJECT

public:
    explicit TCreatureHUDOverlayController(QQuickItem* pOverlayItem);
    ~TCreatureHUDOverlayController() override;

    // Takes the session's provider, viewport and camera and loads the HUD document once; an empty session removes
    // every HUD. Throws std::runtime_error with the component's errors when the document does not load.
    void setGameSession(const std::shared_ptr<zarno::game::IGameSession>& pSession);
    // For owners that hold the three sources themselves.
    void setSources(std::shared_ptr<TCreatureHUDRenderProvider> pRenderProvider,
        std::shared_ptr<TWorldMapViewport> pViewport, std::shared_ptr<zarno::renderer::TWorldMapCamera> pCamera);
    // Loads the HUD document with the overlay item's engine unless it is loaded; throws as setGameSession does.
    void loadComponent();

    const std::unordered_map<quint32, std::shared_ptr<TCreatureHUDController>>& hudControllers() const
    {
        return m_HudControllers;
    }

public Q_SLOTS:
    void refreshCreatureHUDs();
    void update();

private:
    std::shared_ptr<TCreatureHUDController> createHudController();

    std::shared_ptr<TCreatureHUDRenderProvider> m_pRenderProvider;
    std::shared_ptr<TWorldMapViewport> m_pViewport;
    std::shared_ptr<zarno::renderer::TWorldMapCamera> m_pCamera;
    QQuickItem* m_pOverlayItem = nullptr;
    // Declared first: the controllers' incubations end before the document goes.
    std::shared_ptr<QQmlComponent> m_pHudComponent;
    std::unordered_map<quint32, std::shared_ptr<TCreatureHUDController>> m_HudControllers;
};

} // namespace zarno::worldmap
