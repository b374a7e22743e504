#pragma once

#include "shared/geometry/TWorldMapCoordinate.h"

#include <QQuickItem>
#include <QtQml/qqml.h>

#include <map>
#include <memory>

class QQmlComponent;

namespace zarno::effects {
class TNumericalEffectRenderProvider;
}

namespace zarno::game {
class IGameSession;
}

namespace zarno::renderer {
class TRenderVolumeProvider;
class TWorldMapCamera;
} // namespace zarno::renderer

namespace zarno::worldmap {

class TNumericEffecstItemController;
class TWorldMapStorage;

// "NumericalEffectOverlay": one small item per map field with rising numbers, placed over the field through the
// session's camera and refreshed once per frame.
class TNumericalEffectOverlayQuickItem : public QQuickItem
{
    Q_OBJECT

public:
    explicit TNumericalEffectOverlayQuickItem(QQuickItem* pParent = nullptr);
    ~TNumericalEffectOverlayQuickItem() override;

    // Takes the session's sources and loads the number document once; an empty session clears the sources.
    // Throws std::runtime_error with the component's errors when the document does not load.
    void setGameSession(const std::shared_ptr<zarno::game::IGameSession>& pSession);
    void setSources(std::shared_ptr<zarno::effects::TNumericalEffectRenderProvider> pNumericalEffectRenderProvider,
        std::shared_ptr<zarno::renderer::TRenderVolumeProvider> pRenderVolumeProvider,
        std::shared_ptr<zarno::renderer::TWorldMapCamera> pCamera, std::shared_ptr<TWorldMapStorage> pStorage);
    // Loads the document with the item's engine unless it is loaded; throws as setGameSession does.
    void loadTemplate();
    // Once per frame while numbers are shown.
    void updateOverlay();
    bool isReady() const { return m_Ready; }

    const std::map<TWorldMapCoordinate, std::shared_ptr<TNumericEffecstItemController>>& controllers() const
    {
        return m_Controllers;
    }

protected:
    void geometryChanged(const QRectF& NewGeometry, const QRectF& OldGeometry) override;

private:
    QPoint anchorOf(const TWorldMapCoordinate& Field) const;

    // Declared first: the controllers' incubations end before the document goes.
    std::unique_ptr<QQmlComponent> m_pTemplate;
    std::map<TWorldMapCoordinate, std::shared_ptr<TNumericEffecstItemController>> m_Controllers;
    bool m_Ready = false;
    std::shared_ptr<zarno::effects::TNumericalEffectRenderProvider> m_pNumericalEffectRenderProvider;
    std::shared_ptr<zarno::renderer::TRenderVolumeProvider> m_pRenderVolumeProvider;
    std::shared_ptr<zarno::renderer::TWorldMapCamera> m_pCamera;
    std::shared_ptr<TWorldMapStorage> m_pStorage;
};

} // namespace zarno::worldmap

QML_DECLARE_TYPE(zarno::worldmap::TNumericalEffectOverlayQuickItem)
