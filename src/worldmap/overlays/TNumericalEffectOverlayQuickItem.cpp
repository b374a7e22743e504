/*
 * Keeps one controller per field that has visible numbers and matches this set against the render
 * provider on every update. A session supplies the sources and triggers loading of the QML
 * template; until both template and needed sources are there, updates do nothing. Each update
 * computes a field's anchor, reuses or creates its controller, passes position and numbers on, and
 * finally drops the controllers of fields that no longer show any.
 */
#include "worldmap/overlays/TNumericalEffectOverlayQuickItem.h"

#include "renderer/TWorldMapCamera.h"
#include "sessioninterface/IGameSession.h"
#include "worldmap/TRenderVolumeProvider.h"
#include "worldmap/overlays/TNumericalEffectRenderProvider.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/overlays/TNumericEffecstItemController.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>

#include <stdexcept>

namespace zarno::worldmap {

namespace {

const QUrl NumericalEffectsDocument(QStringLiteral("qrc:/qmlcomponents/NumericalEffectsTemplate.qml"));
constexpr qint32 NumbersFieldSize = 32;
// Numbers start at the middle of the field, a quarter field down, lifted by what lies on the field.
constexpr qint32 NumbersAnchorOffsetX = 16;
constexpr qint32 NumbersAnchorOffsetY = 8;

} // namespace

TNumericalEffectOverlayQuickItem::TNumericalEffectOverlayQuickItem(QQuickItem* pParent)
    : QQuickItem(pParent)
{
}

// Defined here because the header only declares QQmlComponent, and the unique pointer needs the
// full type to delete it.
TNumericalEffectOverlayQuickItem::~TNumericalEffectOverlayQuickItem() = default;

void TNumericalEffectOverlayQuickItem::setGameSession(const std::shared_ptr<zarno::game::IGameSession>& pSession)
{
    if (!pSession) {
        setSources(nullptr, nullptr, nullptr, nullptr);
        return;
    }
    setSources(pSession->getNumericalEffectRenderProvider(), pSession->getRenderVolumeProvider(),
        pSession->getWorldMapCamera(), pSession->getWorldMapStorage());
    // Sources set through setSources alone do not load the template, so such a caller must call
    // loadTemplate itself before updates have an effect.
    loadTemplate();
}

void TNumericalEffectOverlayQuickItem::setSources(
    std::shared_ptr<zarno::effects::TNumericalEffectRenderProvider> pNumericalEffectRenderProvider,
    std::shared_ptr<zarno::renderer::TRenderVolumeProvider> pRenderVolumeProvider,
    std::shared_ptr<zarno::renderer::TWorldMapCamera> pCamera, std::shared_ptr<TWorldMapStorage> pStorage)
{
    m_pNumericalEffectRenderProvider = std::move(pNumericalEffectRenderProvider);
    m_pRenderVolumeProvider = std::move(pRenderVolumeProvider);
    m_pCamera = std::move(pCamera);
    m_pStorage = std::move(pStorage);
    m_Ready = m_pNumericalEffectRenderProvider && m_pRenderVolumeProvider && m_pCamera && m_pStorage;
}

void TNumericalEffectOverlayQuickItem::loadTemplate()
{
    if (m_pTemplate)
        return;
    // The engine is known only for an item that belongs to a QML context.
    QQmlEngine* pEngine = qmlEngine(this);
    if (!pEngine)
        throw std::runtime_error("The numerical effect overlay has no QML engine");
    auto pTemplate = std::make_unique<QQmlComponent>(pEngine, NumericalEffectsDocument);
    if (pTemplate->isError())
        throw std::runtime_error(pTemplate->errorString().toStdString());
    // Stored only after a successful load, so a failed attempt leaves it null and the next call
    // tries again.
    m_pTemplate = std::move(pTemplate);
}

void TNumericalEffectOverlayQuickItem::geometryChanged(const QRectF& NewGeometry, const QRectF& OldGeometry)
{
    QQuickItem::geometryChanged(NewGeometry, OldGeometry);
    // This can run before any sources are set; the check in updateOverlay covers that.
    updateOverlay();
}

QPoint TNumericalEffectOverlayQuickItem::anchorOf(const TWorldMapCoordinate& Field) const
{
    // Field (2, 3, 1) with elevation 8 gives X = 64 + 16 - 8 = 72 and Y = 96 + 8 - 8 = 96. Floor 1
    // adds 32 to both, so the camera matrix maps (104, 128). Without a storage the field's corner
    // is used, with neither offset nor elevation.
    qint32 X = Field.x * NumbersFieldSize;
    qint32 Y = Field.y * NumbersFieldSize;
    if (m_pStorage) {
        const qint32 Elevation = m_pStorage->elevation(Field);
        X += NumbersAnchorOffsetX - Elevation;
        Y += NumbersAnchorOffsetY - Elevation;
    }
    return m_pCamera->matrix().map(QPoint(X + NumbersFieldSize * Field.z, Y + NumbersFieldSize * Field.z));
}

void TNumericalEffectOverlayQuickItem::updateOverlay()
{
    if (!m_pNumericalEffectRenderProvider || !m_pRenderVolumeProvider || !m_pCamera || !m_pTemplate)
        return;
    const qint32 Floor = m_pRenderVolumeProvider->playerFloor();
    const auto Fields
        = m_pNumericalEffectRenderProvider->visibleNumericalEffects(m_pRenderVolumeProvider->volume(), Floor);
    // Starts as a copy of all controllers and loses each field that is still shown. With
    // controllers on A and B and numbers on B and C, B is reused, C is created and A remains here
    // to be erased.
    auto Gone = m_Controllers;
    for (const auto& Field : Fields) {
        const QPoint Anchor = anchorOf(Field.coordinate);
        std::shared_ptr<TNumericEffecstItemController> pController;
        const auto Found = m_Controllers.find(Field.coordinate);
        if (Found != m_Controllers.end()) {
            pController = Found->second;
            Gone.erase(Field.coordinate);
        } else {
            auto pIncubator = std::make_unique<QQmlIncubator>(QQmlIncubator::Asynchronous);
            // Incubation is asynchronous, so the item may be ready only at a later update;
            // takeItemWhenReady is therefore called every time.
            m_pTemplate->create(*pIncubator);
            pController = std::make_shared<TNumericEffecstItemController>(std::move(pIncubator), this);
            m_Controllers.emplace(Field.coordinate, pController);
        }
        // The order matters: setItems announces the position set just before it, and an item taken
        // last finds both in place.
        pController->setPosition(Anchor);
        pController->setItems(Field.entries);
        pController->takeItemWhenReady();
    }
    // Gone shares ownership, so the erased controllers are destroyed when it leaves scope at the
    // end of the method.
    for (const auto& Entry : Gone)
        m_Controllers.erase(Entry.first);
}

} // namespace zarno::worldmap
