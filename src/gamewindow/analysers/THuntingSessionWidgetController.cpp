#include "gamewindow/analysers/THuntingSessionWidgetController.h"

#include "config/widgets/TSidebarOptions.h"
#include "gamewindow/sidebars/SidebarWidgetOptionsAccess.h"

namespace zarno::gamewindow {

namespace {

const QUrl HuntingSessionWidgetDocument(QStringLiteral("qrc:/qml/HuntingSessionWidget.qml"));
constexpr const char* HuntingSessionWidgetName = "Hunting session";

} // namespace

THuntingSessionWidgetController::THuntingSessionWidgetController(QQuickItem* pGameWindowQuickItem,
    QQmlEngine* pQmlEngine, std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper)
    : TSidebarWidgetControllerBase(HuntingSessionWidgetDocument, pGameWindowQuickItem, pQmlEngine)
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
{
    if (auto* pItem = widgetQuickItem()) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
}

THuntingSessionWidgetController::~THuntingSessionWidgetController()
{
    m_GameSessionConnections.disconnectAll();
}

void THuntingSessionWidgetController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_GameSessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_pSidebarOptions = sidebarOptionsOfSession(m_pGameSession);
    if (m_pSidebarOptions) {
        m_GameSessionConnections.add(connect(m_pSidebarOptions.get(),
            &zarno::config::TSidebarOptions::huntingSessionAnalyserWidgetOptionsChanged, this,
            &THuntingSessionWidgetController::onWidgetOptionsChanged));
        onWidgetOptionsChanged();
    }
}

void THuntingSessionWidgetController::saveWidgetOptions()
{
    guardedWidgetOptionsCall(HuntingSessionWidgetName, "saving its options", [this] {
        if (m_pSidebarOptions) {
            m_pSidebarOptions->setHuntingSessionAnalyserWidgetOptions(
                withWidgetSize(m_pSidebarOptions->getHuntingSessionAnalyserWidgetOptions(), *this));
        }
    });
}

void THuntingSessionWidgetController::onWidgetOptionsChanged()
{
    guardedWidgetOptionsCall(HuntingSessionWidgetName, "applying its options", [this] {
        if (m_pSidebarOptions) {
            const auto Options = m_pSidebarOptions->getHuntingSessionAnalyserWidgetOptions();
            setInitialContentHeightAndMaximized(Options.contentHeight, Options.contentMaximized);
        }
    });
}

} // namespace zarno::gamewindow
