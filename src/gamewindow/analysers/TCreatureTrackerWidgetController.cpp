#include "gamewindow/analysers/TCreatureTrackerWidgetController.h"

#include "config/widgets/TSidebarOptions.h"
#include "gamewindow/sidebars/SidebarWidgetOptionsAccess.h"
#include "gamewindow/analysers/TCreatureTrackerSortProxyModel.h"

namespace zarno::gamewindow {

namespace {

const QUrl CreatureTrackerWidgetDocument(QStringLiteral("qrc:/qml/CreatureTrackerWidget.qml"));
constexpr const char* CreatureTrackerWidgetName = "Creature tracker";

} // namespace

TCreatureTrackerWidgetController::TCreatureTrackerWidgetController(QQuickItem* pGameWindowQuickItem,
    QQmlEngine* pQmlEngine, EWidgetMode Mode, TCreatureTrackerSortProxyModel* pProxyModel)
    : TSidebarWidgetControllerBase(CreatureTrackerWidgetDocument, pGameWindowQuickItem, pQmlEngine)
    , m_Mode(Mode)
    , m_pProxyModel(pProxyModel ? pProxyModel : new TCreatureTrackerSortProxyModel())
{
    m_pProxyModel->setParent(this);
    if (auto* pItem = widgetQuickItem()) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
}

TCreatureTrackerWidgetController::~TCreatureTrackerWidgetController()
{
    m_GameSessionConnections.disconnectAll();
    // The view's list must let go of the proxy before the proxy goes.
    if (auto* pItem = widgetQuickItem()) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(nullptr));
    }
}

QVariant TCreatureTrackerWidgetController::creatureTrackerModel() const
{
    return QVariant::fromValue<QObject*>(m_pProxyModel);
}

TCreatureTrackerModel& TCreatureTrackerWidgetController::trackerModel() const
{
    return m_pProxyModel->creatureTrackerModel();
}

void TCreatureTrackerWidgetController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_GameSessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_pSidebarOptions = sidebarOptionsOfSession(m_pGameSession);
    if (m_pSidebarOptions) {
        const auto Changed = m_Mode == Bosstiary ? &zarno::config::TSidebarOptions::bosstiaryTrackerWidgetOptionsChanged
                                                 : &zarno::config::TSidebarOptions::bestiaryTrackerWidgetOptionsChanged;
        m_GameSessionConnections.add(
            connect(m_pSidebarOptions.get(), Changed, this, &TCreatureTrackerWidgetController::onWidgetOptionsChanged));
        onWidgetOptionsChanged();
    }
}

void TCreatureTrackerWidgetController::saveWidgetOptions()
{
    guardedWidgetOptionsCall(CreatureTrackerWidgetName, "saving its options", [this] {
        if (!m_pSidebarOptions) {
            return;
        }
        if (m_Mode == Bosstiary) {
            m_pSidebarOptions->setBosstiaryTrackerWidgetOptions(
                withWidgetSize(m_pSidebarOptions->getBosstiaryTrackerWidgetOptions(), *this));
        } else {
            m_pSidebarOptions->setBestiaryTrackerWidgetOptions(
                withWidgetSize(m_pSidebarOptions->getBestiaryTrackerWidgetOptions(), *this));
        }
    });
}

void TCreatureTrackerWidgetController::onWidgetOptionsChanged()
{
    guardedWidgetOptionsCall(CreatureTrackerWidgetName, "applying its options", [this] {
        if (!m_pSidebarOptions) {
            return;
        }
        const auto Options = m_Mode == Bosstiary ? m_pSidebarOptions->getBosstiaryTrackerWidgetOptions()
                                                 : m_pSidebarOptions->getBestiaryTrackerWidgetOptions();
        setInitialContentHeightAndMaximized(Options.contentHeight, Options.contentMaximized);
    });
}

} // namespace zarno::gamewindow
