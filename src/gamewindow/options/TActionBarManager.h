#pragma once

#include "config/EClientOption.h"
#include "config/hotkeys/ActionBarLocationTables.h"
#include "gameactions/IGameAction.h"
#include "shared/TMilliseconds.h"
#include "shared/TQtConnectionManager.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>

#include <boost/bimap.hpp>
#include <boost/bimap/set_of.hpp>

#include <memory>
#include <vector>

class QQmlEngine;

namespace zarno::chat {
class TChatModeManager;
}
namespace zarno::config {
class TClientOptions;
}
namespace zarno::game {
class IGameSession;
class TPassiveAbilityInfoStorage;
class TSpellInfoStorage;
} // namespace zarno::game
namespace zarno::input {
class TEventFilterManager;
}

namespace zarno::gamewindow {

class TActionBarController;

// Manages the action bars of one place of the game window (bottom, left, right): which of them the options
// show, their lock state, the toggle actions, and the session and frame updates that reach every bar.
class TActionBarManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint actionBarCount READ actionBarCount NOTIFY numberOfActionBarsChanged)
    Q_PROPERTY(bool locked READ locked NOTIFY lockedChanged)

public:
    enum EActionBarPosition : int { Bottom = 0, Left = 1, Right = 2 };

    // Show-bar option and bar id of one place, iterated in ascending option order.
    using TLocationTable = zarno::config::TActionBarLocationTable;
    using TPlaceTable = boost::bimap<boost::bimaps::set_of<zarno::config::EClientOption>,
        boost::bimaps::set_of<EActionBarPosition>>;

    static constexpr int ButtonsPerBar = 50;

    // Throws std::invalid_argument for a position other than bottom (0), left (1) or right (2).
    TActionBarManager(QQuickItem* pContainerItem, QQmlEngine* pQmlEngine, QQuickItem* pGameWindowItem,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
        std::shared_ptr<zarno::chat::TChatModeManager> pChatModeManager,
        std::shared_ptr<zarno::input::TEventFilterManager> pEventFilterManager,
        zarno::game::TSpellInfoStorage* pSpellInfoStorage,
        zarno::game::TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage, int Position);
    ~TActionBarManager() override;

    // The bar id of a show-bar option: bottom bars 1 to 3, left bars 4 to 6, right bars 7 to 9. Throws
    // std::invalid_argument for any other option, a fault of the caller's set-up.
    static quint8 actionBarIdForClientOption(zarno::config::EClientOption Option);
    static bool isActionBarInLocation(quint8 ActionBarId, const TLocationTable& Table);
    static const TLocationTable& bottomLocationTable();
    static const TLocationTable& leftLocationTable();
    static const TLocationTable& rightLocationTable();
    // The show-all option of each place, and the locked option of each place.
    static const TPlaceTable& showAllTable();
    static const TPlaceTable& lockTable();

    EActionBarPosition position() const { return m_Position; }
    uint actionBarCount() const { return static_cast<uint>(m_ActionBars.size()); }
    const std::vector<std::shared_ptr<TActionBarController>>& actionBars() const { return m_ActionBars; }
    bool locked() const;
    bool firstVisibleButtonIdCanBeSaved() const { return m_FirstVisibleButtonIdCanBeSaved; }

    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }
    void updateWithTimestamp(::shared::TMilliseconds Timestamp);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void numberOfActionBarsChanged();
    void lockedChanged();

public Q_SLOTS:
    // The bars follow the options: a bar exists while its show option and the place's show-all option are on.
    void restoreLastAktionBarConfiguration();
    void onActionBarsOptionsChanged();
    void onLockButtonClicked();
    void setFirstVisibleButtonIdCanBeSaved(bool CanBeSaved);
    // Toggles of one bar (by id) or of this place's bars write the options; the bars follow the options.
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private:
    zarno::config::EClientOption lockedOption() const;
    zarno::config::EClientOption showAllOption() const;
    bool ownsActionBar(quint8 ActionBarId) const;
    void updateActionBars();
    void addActionBar(quint8 ActionBarId);
    void removeActionBar(quint8 ActionBarId);

    ::shared::TQtConnectionManager m_OptionConnections;
    QPointer<QQuickItem> m_pContainerItem;
    QQmlEngine* m_pQmlEngine;
    QPointer<QQuickItem> m_pGameWindowItem;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::chat::TChatModeManager> m_pChatModeManager;
    std::shared_ptr<zarno::input::TEventFilterManager> m_pEventFilterManager;
    zarno::game::TSpellInfoStorage* m_pSpellInfoStorage;
    zarno::game::TPassiveAbilityInfoStorage* m_pPassiveAbilityInfoStorage;
    EActionBarPosition m_Position;
    bool m_Vertical;
    const TLocationTable* m_pLocationTable;
    bool m_FirstVisibleButtonIdCanBeSaved = true;
    std::vector<std::shared_ptr<TActionBarController>> m_ActionBars;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
};

} // namespace zarno::gamewindow
