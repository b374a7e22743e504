#include "worldmap/TWorldMapQuickItem.h"

#include "appearances/sprites/IAppearanceInstanceSpriteInfo.h"
#include "renderer/ESpriteHighlight.h"
#include "renderer/TAppearanceInstanceSpriteDrawCommandInfoCompact.h"
#include "renderer/TAppearanceInstanceSpriteScenegraphDrawCommand.h"
#include "renderer/TCameraScenegraphDrawCommand.h"
#include "renderer/TWorldMapCamera.h"
#include "renderer/TWorldMapCameraViewport.h"
#include "worldmap/TWorldMapRenderProvider.h"
#include "worldmap/TWorldMapViewport.h"

namespace zarno::worldmap {

TWorldMapQuickItem::TWorldMapQuickItem(QQuickItem* pParent)
    : TScenegraphDrawCommandsRendererQuickItem(pParent)
    , m_pOwnCamera(std::make_shared<zarno::renderer::TWorldMapCamera>())
{
}

TWorldMapQuickItem::~TWorldMapQuickItem() = default;

void TWorldMapQuickItem::setSessionRenderSources(std::shared_ptr<TWorldMapViewport> pViewport,
    std::shared_ptr<zarno::renderer::TWorldMapCamera> pCamera, std::shared_ptr<TWorldMapRenderProvider> pRenderProvider)
{
    m_pViewport = std::move(pViewport);
    m_pSharedCamera = std::move(pCamera);
    m_pRenderProvider = std::move(pRenderProvider);
    m_Ready = m_pViewport && m_pRenderProvider && m_pSharedCamera;
    update();
}

void TWorldMapQuickItem::setCameraViewportRenderSources(std::shared_ptr<TWorldMapRenderProvider> pRenderProvider,
    std::shared_ptr<zarno::renderer::TWorldMapCameraViewport> pCameraViewport)
{
    m_pCameraViewport = std::move(pCameraViewport);
    m_pRenderProvider = std::move(pRenderProvider);
    m_Ready = m_pRenderProvider && m_pCameraViewport;
    update();
}

void TWorldMapQuickItem::setRenderScaleFactor(float Factor)
{
    if (Factor == m_RenderScaleFactor)
        return;
    m_RenderScaleFactor = Factor;
    // The own camera keeps the map point under its reference point where it is.
    m_pOwnCamera->setScaleFactorAroundViewPoint(Factor);
    Q_EMIT scaleFactorChanged();
}

void TWorldMapQuickItem::setSmoothTextureFiltering(bool Smooth)
{
    if (Smooth == m_SmoothTextureFiltering)
        return;
    m_SmoothTextureFiltering = Smooth;
    Q_EMIT smoothTextureFilteringChanged();
    update();
}

std::unique_ptr<zarno::renderer::IScenegraphDrawCommand>& TWorldMapQuickItem::updateScenegraphDrawCommands()
{
    // Last frame's sprite commands are refilled for this one: thousands of sprites a frame would otherwise each
    // allocate a command and a copy of their identifier.
    std::vector<std::unique_ptr<zarno::renderer::IScenegraphDrawCommand>> Commands = takeLastSpriteCommands();
    auto pRoot = std::make_unique<zarno::renderer::TScenegraphDrawCommandWithChilds>();
    if (!m_Ready) {
        m_pDrawCommands = std::move(pRoot);
        return m_pDrawCommands;
    }

    QMatrix4x4 Matrix;
    float Scale = 1.0F;
    if (m_pCameraViewport) {
        Matrix = m_pCameraViewport->matrix();
        Scale = m_pCameraViewport->scaleFactor();
    } else if (m_pViewport && m_pSharedCamera) {
        // The corner lies on the player's floor, as the session sets it every frame: with the volume's top floor
        // the map would be drawn floors away from where the session's camera picks, and the two writers would
        // move the shared camera back and forth.
        const TWorldMapSubfieldCoordinate Visible = m_pViewport->visibleTopLeftSubfieldCoordinate();
        const TWorldMapSubfieldCoordinate TopLeft(Visible.x, Visible.y, m_pViewport->centerFloor());
        m_pSharedCamera->setTopLeft(TopLeft);
        m_pOwnCamera->setTopLeft(TopLeft);
        Matrix = m_pOwnCamera->matrix();
        Scale = m_pOwnCamera->scaleFactor();
    }

    QPoint Offset = Matrix.map(QPoint(0, 0));
    if (Scale != 1.0F) {
        // The camera command carries only the scaling; the translation goes into the sprite positions, which
        // stay small integers.
        Offset = QPoint(qRound(Offset.x() / double(Scale)), qRound(Offset.y() / double(Scale)));
        Matrix.translate(float(-Offset.x()), float(-Offset.y()), 0.0F);
        pRoot = zarno::renderer::makeCameraScenegraphDrawCommand(Matrix);
    }

    // Copied: the provider may publish the next frame while this tree lives.
    const std::shared_ptr<TWorldMapRenderProvider::TRecords> pRecords = m_pRenderProvider->spriteDrawRecords();
    const size_t Count = pRecords ? pRecords->size() : 0;
    Commands.resize(Count);
    for (size_t Index = 0; Index < Count; ++Index) {
        const zarno::renderer::TAppearanceInstanceSpriteDrawCommandInfoCompact& Record = (*pRecords)[Index];
        std::unique_ptr<zarno::renderer::IScenegraphDrawCommand>& pSlot = Commands[Index];
        if (pSlot)
            static_cast<zarno::renderer::TAppearanceInstanceSpriteScenegraphDrawCommand&>(*pSlot).reuseFor(Record);
        else
            pSlot = std::make_unique<zarno::renderer::TAppearanceInstanceSpriteScenegraphDrawCommand>(Record);
        auto& Command = static_cast<zarno::renderer::TAppearanceInstanceSpriteScenegraphDrawCommand&>(*pSlot);
        QRect Target = Command.rect();
        Target.translate(Offset);
        Command.setRect(Target);
        Command.setHighlight(static_cast<zarno::renderer::ESpriteHighlight>(Record.highlight));
        Command.setSmooth(m_SmoothTextureFiltering);
    }
    pRoot->childs() = std::move(Commands);
    m_pDrawCommands = std::move(pRoot);
    return m_pDrawCommands;
}

std::vector<std::unique_ptr<zarno::renderer::IScenegraphDrawCommand>> TWorldMapQuickItem::takeLastSpriteCommands()
{
    // Every child of this item's root is a sprite command of a record: the tree is built only above.
    if (!m_pDrawCommands || !m_pDrawCommands->hasChilds())
        return {};
    auto& Root = static_cast<zarno::renderer::TScenegraphDrawCommandWithChilds&>(*m_pDrawCommands);
    return std::move(Root.childs());
}

} // namespace zarno::worldmap
