#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace shared {
class IClockService;
}
namespace zarno::appearances {
class TAppearanceInstanceFactory;
}
namespace zarno::config {
class TClientOptions;
}
namespace zarno::game {
class TGameActionRouter;
}
namespace zarno::input {
class IGameAction;
class TEventFilterManager;
} // namespace zarno::input
namespace zarno::shared {
class TZarnoFileSystemHelper;
}

namespace zarno::gamewindow {

class TDragAndDropController;
class TMessageDialogController;

// The game screen's frame: loads the game window document into the client's placeholder item and switches
// between the start screen and the game.
class TGameWindowController : public QObject
{
    Q_OBJECT

public:
    TGameWindowController(std::shared_ptr<zarno::game::TGameActionRouter> pGameActionRouter,
        std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        QQmlEngine* pQmlEngine, std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
        QObject* pPlaceholderItem, std::shared_ptr<zarno::input::TEventFilterManager> pEventFilterManager,
        QUrl HintsUrl, QUrl ClientWebServiceUrl,
        std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper,
        std::shared_ptr<::shared::IClockService> pClockService);
    ~TGameWindowController() override;

    // Builds the view inside the placeholder item; raises std::runtime_error when the document does not load.
    void initializeGameWindow();
    QQuickItem* gameWindowItem() const { return m_pGameWindowItem; }
    // The item the client polishes before every frame; null before the view exists.
    QQuickItem* renderDriverItem() const { return m_pRenderDriverItem; }
    // Made with the view and published as "zarnoDragAndDropController"; null before the view exists.
    TDragAndDropController* dragAndDropController() const;
    // "INGAME" while a world is shown, "STARTSCREEN" before.
    QString state() const { return m_State; }
    bool isAuthenticated() const { return m_Authenticated; }

    // Leaves the start screen for the game.
    void showGameView();
    // Asks whether to keep the renderer that the last start was switched to; "yes" restores it for good.
    void askToKeepRenderer(int Renderer);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void releaseFocusFromChatInput();
    void bindFocusToChatInput();
    void createAccountRequested();
    void loginRequested(QString EMailAddress, QString Password);
    void gameExitRequested();
    void openLauncherRequested();
    void newLeftAndRightStatusActionBarWidth(int NewWidth);
    void startScreenNowDisplayed();
    void authenticatedChanged();

public Q_SLOTS:
    void onAuthenticatedChanged(bool HasAuthenticated);

private:
    QQuickItem* dialogPlaceholder() const;

    std::shared_ptr<zarno::game::TGameActionRouter> m_pGameActionRouter;
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    QQmlEngine* m_pQmlEngine = nullptr;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    QObject* m_pPlaceholderItem = nullptr;
    std::shared_ptr<zarno::input::TEventFilterManager> m_pEventFilterManager;
    QUrl m_HintsUrl;
    QUrl m_ClientWebServiceUrl;
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    QQuickItem* m_pGameWindowItem = nullptr;
    QQuickItem* m_pRenderDriverItem = nullptr;
    QPointer<TDragAndDropController> m_pDragAndDropController;
    std::unique_ptr<TMessageDialogController> m_pKeepRendererDialog;
    QString m_State = QStringLiteral("STARTSCREEN");
    bool m_Authenticated = false;
};

} // namespace zarno::gamewindow
