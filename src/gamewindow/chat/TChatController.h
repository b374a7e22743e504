#pragma once

#include "input/IGameAction.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>

#include <memory>

class QQmlEngine;

namespace shared {
class IClockService;
}
namespace zarno::chat {
class TChatModeManager;
}
namespace zarno::config {
class TClientOptions;
}
namespace zarno::game {
class IGameSession;
}
namespace zarno::input {
class TMouseControlTable;
}
namespace zarno::shared {
class TZarnoFileSystemHelper;
class TZarnoUrlTools;
} // namespace zarno::shared

namespace zarno::gamewindow {

// The chat console in the game window's lower pane: it follows the primary session and drives the console's
// flashing indicators. The channel views, tabs, input line and dialogs of the console join it as they come.
class TChatController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool messageIgnoredFlash READ messageIgnoredFlash NOTIFY messageIgnoredFlashChanged)
    Q_PROPERTY(bool exivaSuppressedFlash READ exivaSuppressedFlash NOTIFY exivaSuppressedFlashChanged)

public:
    // An indicator stays lit this long after its last cause.
    static constexpr int FlashMilliseconds = 1000;

    TChatController(quint32 MaxChatInputHistoryLength, QQuickItem* pDialogPlaceholder, QQuickItem* pChatItem,
        QQmlEngine* pQmlEngine, std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
        std::shared_ptr<zarno::input::TMouseControlTable> pMouseControlTable,
        std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper,
        std::shared_ptr<::shared::IClockService> pClockService,
        std::shared_ptr<zarno::shared::TZarnoUrlTools> pUrlTools,
        std::shared_ptr<zarno::chat::TChatModeManager> pChatModeManager);
    ~TChatController() override;

    // The primary session, or none.
    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }

    quint32 maxChatInputHistoryLength() const { return m_MaxChatInputHistoryLength; }
    QQuickItem* chatItem() const { return m_pChatItem; }
    QQuickItem* dialogPlaceholder() const { return m_pDialogPlaceholder; }
    bool messageIgnoredFlash() const { return m_MessageIgnoredFlash; }
    bool exivaSuppressedFlash() const { return m_ExivaSuppressedFlash; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void messageIgnoredFlashChanged();
    void exivaSuppressedFlashChanged();

public Q_SLOTS:
    // The white and black list kept a message from the console.
    void onMessageFiltered();
    // The server suppressed an exiva the player would have received.
    void onExivaSuppressed();
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private:
    void raiseFlash(bool& Flag, QTimer& Timer, void (TChatController::*Changed)());
    void lowerFlash(bool& Flag, void (TChatController::*Changed)());

    quint32 m_MaxChatInputHistoryLength;
    QPointer<QQuickItem> m_pDialogPlaceholder;
    QPointer<QQuickItem> m_pChatItem;
    QQmlEngine* m_pQmlEngine;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::input::TMouseControlTable> m_pMouseControlTable;
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<zarno::shared::TZarnoUrlTools> m_pUrlTools;
    std::shared_ptr<zarno::chat::TChatModeManager> m_pChatModeManager;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    QTimer m_IgnoreFlashTimer;
    QTimer m_ExivaFlashTimer;
    bool m_MessageIgnoredFlash = false;
    bool m_ExivaSuppressedFlash = false;
};

} // namespace zarno::gamewindow
