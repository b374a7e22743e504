#include "gamewindow/options/TActionBarManager.h"

#include "config/TClientOptions.h"
#include "game/session/IGameSession.h"
#include "input/actions/client/TGameActionToggleActionBar.h"
#include "input/actions/client/TGameActionToggleActionBars.h"

#include <QVariant>

#include <array>
#include <stdexcept>
#include <utility>

namespace zarno::gamewindow {

namespace {

using TLocationTable = std::array<std::pair<zarno::config::EClientOption, quint8>, 3>;

const std::array<TLocationTable, 3>& locationTables()
{
    using namespace zarno::config;
    static const std::array<TLocationTable, 3> Tables = { {
        { { { actionBarShowBottom1, 1 }, { actionBarShowBottom2, 2 }, { actionBarShowBottom3, 3 } } },
        { { { actionBarShowLeft1, 4 }, { actionBarShowLeft2, 5 }, { actionBarShowLeft3, 6 } } },
        { { { actionBarShowRight1, 7 }, { actionBarShowRight2, 8 }, { actionBarShowRight3, 9 } } },
    } };
    return Tables;
}

zarno::config::EClientOption showOptionOfActionBar(quint8 ActionBarId)
{
    for (const TLocationTable& Table : locationTables()) {
        for (const auto& [Option, TableActionBarId] : Table) {
            if (TableActionBarId == ActionBarId)
                return Option;
        }
    }
    throw std::invalid_argument("ActionbarID is not manged by any TActionBarManager");
}

TActionBarManager::EActionBarPosition checkedPosition(int Position)
{
    if (Position < TActionBarManager::Bottom || Position > TActionBarManager::Right) {
        throw std::invalid_argument("Position is not a valid action bar position");
    }
    return static_cast<TActionBarManager::EActionBarPosition>(Position);
}

} // namespace

TActionBarManager::TActionBarManager(QQuickItem* pContainerItem, QQmlEngine* pQmlEngine, QQuickItem* pGameWindowItem,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
    std::shared_ptr<zarno::chat::TChatModeManager> pChatModeManager,
    std::shared_ptr<zarno::input::TEventFilterManager> pEventFilterManager,
    zarno::game::TSpellInfoStorage* pSpellInfoStorage,
    zarno::game::TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage, int Position)
    : m_pContainerItem(pContainerItem)
    , m_pQmlEngine(pQmlEngine)
    , m_pGameWindowItem(pGameWindowItem)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pChatModeManager(std::move(pChatModeManager))
    , m_pEventFilterManager(std::move(pEventFilterManager))
    , m_pSpellInfoStorage(pSpellInfoStorage)
    , m_pPassiveAbilityInfoStorage(pPassiveAbilityInfoStorage)
    , m_Position(checkedPosition(Position))
{
    if (m_pClientOptions) {
        auto* pOptions = m_pClientOptions.get();
        m_OptionConnections.add(connect(pOptions, &zarno::config::TClientOptions::actionBarsOptionsChanged, this,
            &TActionBarManager::lockedChanged));
        m_OptionConnections.add(connect(pOptions, &zarno::config::TClientOptions::actionBarsOptionsChanged, this,
            &TActionBarManager::onActionBarsOptionsChanged));
    }
    if (m_pContainerItem) {
        m_pContainerItem->setProperty("controller", QVariant::fromValue<QObject*>(this));
    }
}

TActionBarManager::~TActionBarManager()
{
    if (m_pContainerItem) {
        m_pContainerItem->setProperty("controller", QVariant::fromValue<QObject*>(nullptr));
    }
    m_OptionConnections.disconnectAll();
}

quint8 TActionBarManager::actionBarIdForClientOption(zarno::config::EClientOption Option)
{
    for (const TLocationTable& Table : locationTables()) {
        for (const auto& [TableOption, ActionBarId] : Table) {
            if (TableOption == Option)
                return ActionBarId;
        }
    }
    throw std::invalid_argument("ClientOption is not manged by any TActionBarManager");
}

bool TActionBarManager::locked() const
{
    return m_pClientOptions && m_pClientOptions->getBoolOption(lockedOption());
}

void TActionBarManager::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

void TActionBarManager::updateWithTimestamp(::shared::TMilliseconds Timestamp)
{
    // Each bar advances its cooldowns here; no bar exists yet.
    Q_UNUSED(Timestamp)
}

void TActionBarManager::restoreLastAktionBarConfiguration()
{
    onActionBarsOptionsChanged();
}

void TActionBarManager::onActionBarsOptionsChanged()
{
    // The options decide which bars exist; without the bars' own controllers there is nothing to add or remove.
}

void TActionBarManager::onLockButtonClicked()
{
    if (m_pClientOptions) {
        m_pClientOptions->setBoolOption(lockedOption(), !m_pClientOptions->getBoolOption(lockedOption()));
    }
}

void TActionBarManager::setFirstVisibleButtonIdCanBeSaved(bool CanBeSaved)
{
    m_FirstVisibleButtonIdCanBeSaved = CanBeSaved;
}

void TActionBarManager::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    if (!pGameAction || !m_pClientOptions) {
        return;
    }
    if (const auto* pToggleBar = dynamic_cast<const zarno::input::TGameActionToggleActionBar*>(pGameAction.get())) {
        if (ownsActionBar(pToggleBar->actionBarId())) {
            const zarno::config::EClientOption Option = showOptionOfActionBar(pToggleBar->actionBarId());
            m_pClientOptions->setBoolOption(Option, !m_pClientOptions->getBoolOption(Option));
        }
    } else if (const auto* pTogglePlace
        = dynamic_cast<const zarno::input::TGameActionToggleActionBars*>(pGameAction.get())) {
        if (pTogglePlace->barGroup() == m_Position) {
            m_pClientOptions->setBoolOption(showAllOption(), !m_pClientOptions->getBoolOption(showAllOption()));
        }
    }
}

zarno::config::EClientOption TActionBarManager::lockedOption() const
{
    static constexpr std::array<zarno::config::EClientOption, 3> Options = { zarno::config::actionBarBottomLocked,
        zarno::config::actionBarLeftLocked, zarno::config::actionBarRightLocked };
    return Options[static_cast<std::size_t>(m_Position)];
}

zarno::config::EClientOption TActionBarManager::showAllOption() const
{
    static constexpr std::array<zarno::config::EClientOption, 3> Options = { zarno::config::actionBarsShowBottom,
        zarno::config::actionBarsShowLeft, zarno::config::actionBarsShowRight };
    return Options[static_cast<std::size_t>(m_Position)];
}

bool TActionBarManager::ownsActionBar(quint8 ActionBarId) const
{
    for (const auto& [Option, TableActionBarId] : locationTables()[static_cast<std::size_t>(m_Position)]) {
        if (TableActionBarId == ActionBarId)
            return true;
    }
    return false;
}

} // namespace zarno::gamewindow
