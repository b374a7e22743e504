#include "gamewindow/trade/TNPCTradeController.h"

#include "config/widgets/TSidebarOptions.h"
#include "gamewindow/sidebars/SidebarWidgetOptionsAccess.h"

namespace zarno::gamewindow {

namespace {

const QUrl NpcTradeWidgetDocument(QStringLiteral("qrc:/qml/npctrade.qml"));
constexpr const char* NpcTradeWidgetName = "NPC trade";

} // namespace

TNPCTradeController::TNPCTradeController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine,
    std::shared_ptr<zarno::input::TEventFilterManager> pEventFilterManager,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions)
    : TSidebarWidgetControllerWithFocusHandling(
        NpcTradeWidgetDocument, pGameWindowQuickItem, pQmlEngine, std::move(pEventFilterManager))
    , m_pClientOptions(std::move(pClientOptions))
{
    if (auto* pItem = widgetQuickItem()) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
}

TNPCTradeController::~TNPCTradeController()
{
    m_GameSessionConnections.disconnectAll();
}

void TNPCTradeController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_GameSessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_pSidebarOptions = sidebarOptionsOfSession(m_pGameSession);
    if (m_pSidebarOptions) {
        m_GameSessionConnections.add(
            connect(m_pSidebarOptions.get(), &zarno::config::TSidebarOptions::npcTradeOptionsChanged, this,
                &TNPCTradeController::onWidgetOptionsChanged));
        onWidgetOptionsChanged();
    }
}

void TNPCTradeController::saveWidgetOptions()
{
    guardedWidgetOptionsCall(NpcTradeWidgetName, "saving its options", [this] {
        if (m_pSidebarOptions) {
            m_pSidebarOptions->setNpcTradeOptions(withWidgetSize(m_pSidebarOptions->getNpcTradeOptions(), *this));
        }
    });
}

void TNPCTradeController::onWidgetOptionsChanged()
{
    guardedWidgetOptionsCall(NpcTradeWidgetName, "applying its options", [this] {
        if (m_pSidebarOptions) {
            const auto Options = m_pSidebarOptions->getNpcTradeOptions();
            setInitialContentHeightAndMaximized(Options.contentHeight, Options.contentMaximized);
        }
    });
}

} // namespace zarno::gamewindow
