/*
 * Keeps a set of QML heads-up items in step with the creature records of the current session. A
 * session supplies the provider, viewport and camera, the QML document is loaded once, and each
 * update asks the provider for fresh records, matches them by creature ID to existing controllers,
 * makes controllers for new IDs and drops those whose ID is gone. No HUD exists until both the
 * sources and the document are there, so after setSources a caller still needs loadComponent.
 */
#include "worldmap/overlays/TCreatureHUDOverlayController.h"

#include "renderer/TWorldMapCamera.h"
#include "sessioninterface/IGameSession.h"
#include "worldmap/TWorldMapViewport.h"
#include "worldmap/overlays/TCreatureHUDController.h"
#include "worldmap/overlays/TCreatureHUDRenderProvider.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickItem>

#include <stdexcept>

namespace zarno::worldmap {

namespace {

const QUrl CreatureHudDocument(QStringLiteral("qrc:/qmlcomponents/CreatureHUD.qml"));
constexpr double HudFieldSize = 32.0;

} // namespace

TCreatureHUDOverlayController::TCreatureHUDOverlayController(QQuickItem* pOverlayItem)
    : m_pOverlayItem(pOverlayItem)
{
    m_HudControllers.max_load_factor(1.0F);
}

TCreatureHUDOverlayController::~TCreatureHUDOverlayController() = default;

void TCreatureHUDOverlayController::setGameSession(const std::shared_ptr<zarno::game::IGameSession>& pSession)
{
    // The sources are dropped first, so that update takes its clearing branch and removes the HUDs
    // at once.
    if (!pSession) {
        setSources(nullptr, nullptr, nullptr);
        update();
        return;
    }
    setSources(
        pSession->getCreatureHUDRenderProvider(), pSession->getWorldMapViewport(), pSession->getWorldMapCamera());
    loadComponent();
}

void TCreatureHUDOverlayController::setSources(std::shared_ptr<TCreatureHUDRenderProvider> pRenderProvider,
    std::shared_ptr<TWorldMapViewport> pViewport, std::shared_ptr<zarno::renderer::TWorldMapCamera> pCamera)
{
    m_pRenderProvider = std::move(pRenderProvider);
    m_pViewport = std::move(pViewport);
    m_pCamera = std::move(pCamera);
}

void TCreatureHUDOverlayController::loadComponent()
{
    if (m_pHudComponent)
        return;
    QQmlEngine* pEngine = m_pOverlayItem ? qmlEngine(m_pOverlayItem) : nullptr;
    if (!pEngine)
        throw std::runtime_error("The creature HUD overlay has no QML engine");
    auto pComponent = std::make_shared<QQmlComponent>(pEngine, CreatureHudDocument);
    // m_pHudComponent is set after this check, so a failed load leaves it empty and a later call
    // tries again.
    if (pComponent->isError())
        throw std::runtime_error(pComponent->errorString().toStdString());
    m_pHudComponent = std::move(pComponent);
}

void TCreatureHUDOverlayController::refreshCreatureHUDs()
{
    update();
}

std::shared_ptr<TCreatureHUDController> TCreatureHUDOverlayController::createHudController()
{
    // Asynchronous incubation means the controller can exist before its item does; it holds the
    // incubator to follow the creation.
    auto pIncubator = std::make_shared<QQmlIncubator>(QQmlIncubator::Asynchronous);
    m_pHudComponent->create(*pIncubator);
    return std::make_shared<TCreatureHUDController>(std::move(pIncubator), m_pOverlayItem);
}

void TCreatureHUDOverlayController::update()
{
    if (!m_pRenderProvider || !m_pViewport || !m_pCamera || !m_pHudComponent) {
        m_HudControllers.clear();
        return;
    }
    const auto Records = m_pRenderProvider->hudRecords();
    // Starts with every known controller; each record strikes out its own ID, so what is left at
    // the end belongs to creatures no longer listed.
    auto Gone = m_HudControllers;
    const float Scale = m_pCamera->scaleFactor();
    const QSizeF FieldSize(HudFieldSize * Scale, HudFieldSize * Scale);
    const QMatrix4x4 Matrix = m_pCamera->matrix();
    for (const auto& Record : Records) {
        std::shared_ptr<TCreatureHUDController> pController;
        const auto Found = m_HudControllers.find(Record.creatureID);
        if (Found != m_HudControllers.end()) {
            pController = Found->second;
            Gone.erase(Record.creatureID);
        } else {
            pController = createHudController();
            m_HudControllers.emplace(Record.creatureID, pController);
        }
        const auto& Position = Record.position;
        // Each floor shifts the picture by one field on both axes before the camera matrix
        // applies: x = 3200 on floor 7 becomes 3200 + 32 * 7 = 3424.
        const QPointF FieldTopLeft
            = Matrix.map(QPointF(Position.x + HudFieldSize * Position.z, Position.y + HudFieldSize * Position.z));
        TCreatureHUDData Copy = Record;
        Copy.scaleFactor = Scale;
        pController->setData(Copy);
        pController->setFieldRect(QRectF(FieldTopLeft, FieldSize));
        pController->update();
    }
    for (const auto& Entry : Gone)
        m_HudControllers.erase(Entry.first);
}

} // namespace zarno::worldmap
