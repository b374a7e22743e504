#include "gamewindow/sidebars/TVipWidgetController.h"

#include "config/widgets/TSidebarOptions.h"
#include "gamewindow/sidebars/SidebarWidgetOptionsAccess.h"

namespace zarno::gamewindow {

namespace {

const QUrl VipWidgetDocument(QStringLiteral("qrc:/qml/vipwidget.qml"));
constexpr const char* VipWidgetName = "VIP";

} // namespace

TVipWidgetController::TVipWidgetController(std::shared_ptr<zarno::input::TMouseControlTable> pMouseControlTable,
    QQmlEngine* pQmlEngine, QQuickItem* pGameWindowQuickItem)
    : TSidebarWidgetControllerBase(VipWidgetDocument, pGameWindowQuickItem, pQmlEngine)
    , m_pMouseControlTable(std::move(pMouseControlTable))
{
    if (auto* pItem = widgetQuickItem()) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
}

TVipWidgetController::~TVipWidgetController()
{
    m_GameSessionConnections.disconnectAll();
}

void TVipWidgetController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_GameSessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_pSidebarOptions = sidebarOptionsOfSession(m_pGameSession);
    if (m_pSidebarOptions) {
        m_GameSessionConnections.add(
            connect(m_pSidebarOptions.get(), &zarno::config::TSidebarOptions::vipWidgetOptionsChanged, this,
                &TVipWidgetController::onWidgetOptionsChanged));
        onWidgetOptionsChanged();
    }
}

void TVipWidgetController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> /*pGameAction*/) { }

void TVipWidgetController::saveWidgetOptions()
{
    guardedWidgetOptionsCall(VipWidgetName, "saving its options", [this] {
        if (m_pSidebarOptions) {
            m_pSidebarOptions->setVipWidgetOptions(withWidgetSize(m_pSidebarOptions->getVipWidgetOptions(), *this));
        }
    });
}

void TVipWidgetController::onWidgetOptionsChanged()
{
    guardedWidgetOptionsCall(VipWidgetName, "applying its options", [this] {
        if (m_pSidebarOptions) {
            const auto Options = m_pSidebarOptions->getVipWidgetOptions();
            setInitialContentHeightAndMaximized(Options.contentHeight, Options.contentMaximized);
        }
    });
}

} // namespace zarno::gamewindow
