#include "gamewindow/analysers/TDamageInputWidgetController.h"

#include "config/widgets/TSidebarOptions.h"
#include "gamewindow/sidebars/SidebarWidgetOptionsAccess.h"

namespace zarno::gamewindow {

namespace {

const QUrl DamageInputWidgetDocument(QStringLiteral("qrc:/qml/DamageInputWidget.qml"));
constexpr const char* DamageInputWidgetName = "Damage input";

} // namespace

TDamageInputWidgetController::TDamageInputWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(DamageInputWidgetDocument, pGameWindowQuickItem, pQmlEngine)
{
    if (auto* pItem = widgetQuickItem()) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
}

TDamageInputWidgetController::~TDamageInputWidgetController()
{
    m_GameSessionConnections.disconnectAll();
}

void TDamageInputWidgetController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_GameSessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_pSidebarOptions = sidebarOptionsOfSession(m_pGameSession);
    if (m_pSidebarOptions) {
        m_GameSessionConnections.add(
            connect(m_pSidebarOptions.get(), &zarno::config::TSidebarOptions::damageInputAnalyserWidgetOptionsChanged,
                this, &TDamageInputWidgetController::onWidgetOptionsChanged));
        onWidgetOptionsChanged();
    }
}

void TDamageInputWidgetController::saveWidgetOptions()
{
    guardedWidgetOptionsCall(DamageInputWidgetName, "saving its options", [this] {
        if (m_pSidebarOptions) {
            m_pSidebarOptions->setDamageInputAnalyserWidgetOptions(
                withWidgetSize(m_pSidebarOptions->getDamageInputAnalyserWidgetOptions(), *this));
        }
    });
}

void TDamageInputWidgetController::onWidgetOptionsChanged()
{
    guardedWidgetOptionsCall(DamageInputWidgetName, "applying its options", [this] {
        if (m_pSidebarOptions) {
            const auto Options = m_pSidebarOptions->getDamageInputAnalyserWidgetOptions();
            setInitialContentHeightAndMaximized(Options.contentHeight, Options.contentMaximized);
        }
    });
}

} // namespace zarno::gamewindow
