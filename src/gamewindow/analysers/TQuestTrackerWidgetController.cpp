/*
 * Keeps the quest tracker sidebar widget's size in step with the sidebar options of the current
 * game session. The stored height and maximized state are applied when a session is connected and
 * again whenever its options change, and saveWidgetOptions() writes the widget's size back.
 * Without options both directions do nothing.
 */
#include "gamewindow/analysers/TQuestTrackerWidgetController.h"

#include "config/widgets/TSidebarOptions.h"
#include "gamewindow/sidebars/SidebarWidgetOptionsAccess.h"

namespace zarno::gamewindow {

namespace {

const QUrl QuestTrackerWidgetDocument(QStringLiteral("qrc:/qml/questtrackerwidget.qml"));
constexpr const char* QuestTrackerWidgetName = "Quest tracker";

} // namespace

TQuestTrackerWidgetController::TQuestTrackerWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(QuestTrackerWidgetDocument, pGameWindowQuickItem, pQmlEngine)
{
    // Lets the QML item call back into this controller; the item can be null, in which case there
    // is nothing to set.
    if (auto* pItem = widgetQuickItem()) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
}

TQuestTrackerWidgetController::~TQuestTrackerWidgetController()
{
    m_GameSessionConnections.disconnectAll();
}

void TQuestTrackerWidgetController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // The old subscription goes before the session is replaced, so the former options can no
    // longer resize this widget.
    m_GameSessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_pSidebarOptions = sidebarOptionsOfSession(m_pGameSession);
    if (m_pSidebarOptions) {
        m_GameSessionConnections.add(
            connect(m_pSidebarOptions.get(), &zarno::config::TSidebarOptions::questTrackerWidgetOptionsChanged, this,
                &TQuestTrackerWidgetController::onWidgetOptionsChanged));
        // The signal reports later changes only, so the values already stored are applied once by
        // hand.
        onWidgetOptionsChanged();
    }
}

void TQuestTrackerWidgetController::saveWidgetOptions()
{
    guardedWidgetOptionsCall(QuestTrackerWidgetName, "saving its options", [this] {
        if (m_pSidebarOptions) {
            // Starts from the stored options and puts the current size into them.
            m_pSidebarOptions->setQuestTrackerWidgetOptions(
                withWidgetSize(m_pSidebarOptions->getQuestTrackerWidgetOptions(), *this));
        }
    });
}

void TQuestTrackerWidgetController::onWidgetOptionsChanged()
{
    guardedWidgetOptionsCall(QuestTrackerWidgetName, "applying its options", [this] {
        if (m_pSidebarOptions) {
            const auto Options = m_pSidebarOptions->getQuestTrackerWidgetOptions();
            setInitialContentHeightAndMaximized(Options.contentHeight, Options.contentMaximized);
        }
    });
}

void TQuestTrackerWidgetController::triggerUpdate() { }

} // namespace zarno::gamewindow
