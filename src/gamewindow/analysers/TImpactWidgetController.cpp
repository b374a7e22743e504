#include "gamewindow/analysers/TImpactWidgetController.h"

#include "config/widgets/TSidebarOptions.h"
#include "game/premium/TPremiumTimeStorage.h"
#include "gamewindow/sidebars/SidebarWidgetOptionsAccess.h"

namespace zarno::gamewindow {

namespace {

const QUrl ImpactWidgetDocument(QStringLiteral("qrc:/qml/ImpactWidget.qml"));
constexpr const char* ImpactWidgetName = "Impact";

} // namespace

TImpactWidgetController::TImpactWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(ImpactWidgetDocument, pGameWindowQuickItem, pQmlEngine)
{
    if (auto* pItem = widgetQuickItem()) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
}

TImpactWidgetController::~TImpactWidgetController()
{
    m_GameSessionConnections.disconnectAll();
}

void TImpactWidgetController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_GameSessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_pSidebarOptions = sidebarOptionsOfSession(m_pGameSession);
    if (m_pSidebarOptions) {
        m_GameSessionConnections.add(
            connect(m_pSidebarOptions.get(), &zarno::config::TSidebarOptions::impactAnalyserWidgetOptionsChanged, this,
                &TImpactWidgetController::onWidgetOptionsChanged));
        onWidgetOptionsChanged();
    }
}

void TImpactWidgetController::setPremiumTimeStorage(
    std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
}

void TImpactWidgetController::saveWidgetOptions()
{
    guardedWidgetOptionsCall(ImpactWidgetName, "saving its options", [this] {
        if (m_pSidebarOptions) {
            m_pSidebarOptions->setImpactAnalyserWidgetOptions(
                withWidgetSize(m_pSidebarOptions->getImpactAnalyserWidgetOptions(), *this));
        }
    });
}

void TImpactWidgetController::onWidgetOptionsChanged()
{
    guardedWidgetOptionsCall(ImpactWidgetName, "applying its options", [this] {
        if (m_pSidebarOptions) {
            const auto Options = m_pSidebarOptions->getImpactAnalyserWidgetOptions();
            setInitialContentHeightAndMaximized(Options.contentHeight, Options.contentMaximized);
        }
    });
}

} // namespace zarno::gamewindow
