#include "gamewindow/analysers/TLootAndWasteWidgetController.h"

#include "config/widgets/TSidebarOptions.h"
#include "game/premium/TPremiumTimeStorage.h"
#include "gamewindow/sidebars/SidebarWidgetOptionsAccess.h"

namespace zarno::gamewindow {

namespace {

const QUrl LootAndWasteWidgetDocument(QStringLiteral("qrc:/qml/LootAndWasteWidget.qml"));
constexpr const char* LootAndWasteWidgetName = "Loot and waste";

} // namespace

TLootAndWasteWidgetController::TLootAndWasteWidgetController(
    int Mode, QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(LootAndWasteWidgetDocument, pGameWindowQuickItem, pQmlEngine)
    , m_Mode(Mode)
{
    if (auto* pItem = widgetQuickItem()) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
}

TLootAndWasteWidgetController::~TLootAndWasteWidgetController()
{
    m_GameSessionConnections.disconnectAll();
}

void TLootAndWasteWidgetController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_GameSessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_pSidebarOptions = sidebarOptionsOfSession(m_pGameSession);
    if (m_pSidebarOptions) {
        const auto Changed = m_Mode == Waste ? &zarno::config::TSidebarOptions::wasteAnalyserWidgetOptionsChanged
                                             : &zarno::config::TSidebarOptions::lootAnalyserWidgetOptionsChanged;
        m_GameSessionConnections.add(
            connect(m_pSidebarOptions.get(), Changed, this, &TLootAndWasteWidgetController::onWidgetOptionsChanged));
        onWidgetOptionsChanged();
    }
}

void TLootAndWasteWidgetController::setPremiumTimeStorage(
    std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
}

void TLootAndWasteWidgetController::saveWidgetOptions()
{
    guardedWidgetOptionsCall(LootAndWasteWidgetName, "saving its options", [this] {
        if (!m_pSidebarOptions) {
            return;
        }
        if (m_Mode == Waste) {
            m_pSidebarOptions->setWasteAnalyserWidgetOptions(
                withWidgetSize(m_pSidebarOptions->getWasteAnalyserWidgetOptions(), *this));
        } else {
            m_pSidebarOptions->setLootAnalyserWidgetOptions(
                withWidgetSize(m_pSidebarOptions->getLootAnalyserWidgetOptions(), *this));
        }
    });
}

void TLootAndWasteWidgetController::onWidgetOptionsChanged()
{
    guardedWidgetOptionsCall(LootAndWasteWidgetName, "applying its options", [this] {
        if (!m_pSidebarOptions) {
            return;
        }
        const auto Options = m_Mode == Waste ? m_pSidebarOptions->getWasteAnalyserWidgetOptions()
                                             : m_pSidebarOptions->getLootAnalyserWidgetOptions();
        setInitialContentHeightAndMaximized(Options.contentHeight, Options.contentMaximized);
    });
}

} // namespace zarno::gamewindow
