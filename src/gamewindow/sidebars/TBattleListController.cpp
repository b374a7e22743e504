#include "gamewindow/sidebars/TBattleListController.h"

#include "config/TCharacterConfigurationManager.h"
#include "config/widgets/TSidebarOptions.h"
#include "game/session/IGameSession.h"
#include "game/premium/TPremiumTimeStorage.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/sidebars/TBattleListDataModel.h"
#include "input/actions/player/TGameActionMakeBattleListPrimary.h"
#include "input/actions/player/TGameActionOpenSecondaryBattleListInSpecificSidebar.h"
#include "input/actions/features/TGameActionOpenStore.h"

#include <QQuickItem>

#include <exception>
#include <utility>

namespace zarno::gamewindow {

namespace {

const QUrl BattleListDocument(QStringLiteral("qrc:/qml/battlelist.qml"));

template <typename TFunction> void guardedBattleListCall(const char* pWhat, TFunction&& Function)
{
    try {
        Function();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Battle list:" << pWhat << "failed:" << Error.what();
    }
}

} // namespace

TBattleListController::TBattleListController(TBattleListID BattleListId,
    std::shared_ptr<zarno::input::TMouseControlTable> pMouseControlTable, TBattleListDataModel* pBattleListDataModel,
    QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(BattleListDocument, pGameWindowQuickItem, pQmlEngine)
    , m_BattleListId(BattleListId)
    , m_pMouseControlTable(std::move(pMouseControlTable))
    , m_pBattleListDataModel(pBattleListDataModel)
{
    qRegisterMetaType<TBattleListID>("zarno::gamewindow::TBattleListID");
    widgetQuickItem()->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
}

TBattleListController::~TBattleListController()
{
    m_PremiumConnections.disconnectAll();
    m_GameSessionConnections.disconnectAll();
}

bool TBattleListController::hasPremiumStatus() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

QVariant TBattleListController::battleListModel() const
{
    return QVariant::fromValue<QObject*>(m_pBattleListDataModel);
}

void TBattleListController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_GameSessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession) {
        return;
    }
    const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager();
    m_pSidebarOptions = pConfiguration ? pConfiguration->getSidebarOptions() : nullptr;
    if (m_pSidebarOptions) {
        m_GameSessionConnections.add(
            connect(m_pSidebarOptions.get(), &zarno::config::TSidebarOptions::battleListWidgetOptionsChanged, this,
                &TBattleListController::onThisWidgetOptionsChanged));
        onThisWidgetOptionsChanged(m_BattleListId);
    }
}

void TBattleListController::setPremiumTimeStorage(std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_PremiumConnections.disconnectAll();
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_pPremiumTimeStorage) {
        m_PremiumConnections.add(connect(m_pPremiumTimeStorage.get(),
            &zarno::game::TPremiumTimeStorage::premiumTimeChanged, this, &TBattleListController::premiumTimeChanged));
    }
    Q_EMIT premiumTimeChanged();
}

void TBattleListController::onRequestClose()
{
    removeThisBattleListOptionsIfNotSpecialBattleList();
    Q_EMIT battleListClosed(m_BattleListId);
    Q_EMIT widgetClosed();
}

void TBattleListController::saveWidgetOptions()
{
    guardedBattleListCall("saving its options", [this] {
        if (!m_pSidebarOptions) {
            return;
        }
        m_Options.contentMaximized = isMaximized();
        m_Options.contentHeight = maximizedContentHeight();
        m_pSidebarOptions->setBattleListOptions(m_BattleListId, m_Options);
    });
}

void TBattleListController::requestOpenSecondaryBattleList()
{
    if (hasPremiumStatus()) {
        Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenSecondaryBattleListInSpecificSidebar>());
        return;
    }
    zarno::store::TStoreOpenParameters PremiumOffers;
    PremiumOffers.kind = 1;
    PremiumOffers.categoryKind = 0;
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenStore>(PremiumOffers));
}

void TBattleListController::requestMakePrimary()
{
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionMakeBattleListPrimary>(m_BattleListId));
}

void TBattleListController::removeThisBattleListOptionsIfNotSpecialBattleList()
{
    guardedBattleListCall("removing its options", [this] {
        if (!m_pSidebarOptions) {
            return;
        }
        m_pSidebarOptions->removeBattleListOptions(m_BattleListId);
        if (m_Options.isPrimary) {
            m_pSidebarOptions->setBattleListOptions(ClosedPrimaryBattleListId, m_Options);
        } else if (m_Options.isPartyView) {
            m_pSidebarOptions->setBattleListOptions(ClosedPartyViewBattleListId, m_Options);
        }
    });
}

void TBattleListController::onWidgetOptionsChanged()
{
    onThisWidgetOptionsChanged(m_BattleListId);
}

void TBattleListController::onThisWidgetOptionsChanged(TBattleListID BattleListId)
{
    if (!m_pSidebarOptions || BattleListId != m_BattleListId) {
        return;
    }
    const auto& Saved = m_pSidebarOptions->getBattleListsOptions();
    const auto Found = Saved.find(m_BattleListId);
    if (Found == Saved.end()) {
        m_Options = zarno::config::TBattleListOptions();
        // Writing the new entry comes back here through the options' change signal.
        saveWidgetOptions();
        return;
    }
    m_Options = Found->second;
    setInitialContentHeightAndMaximized(m_Options.contentHeight, m_Options.contentMaximized);
    Q_EMIT optionsChanged();
}

} // namespace zarno::gamewindow
