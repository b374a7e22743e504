#pragma once

#include <QApplication>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <memory>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace shared {
class TDownloadPool;
}
namespace zarno::shared {
class TZarnoFileSystemHelper;
}
namespace zarno::config {
class TClientOptions;
class TZarnoConfig;
} // namespace zarno::config

namespace zarno::client {

class TClientWindowPlacement;
class TGameClient;
class TPreventCloseEventFilter;
class TRunningInstanceMarker;
class TTerminationRequestWatcher;

// The application object: creates the long-lived services in a fixed order, chooses the graphics back-end,
// loads the main window with the game client in it, and shuts everything down in order when the window
// closes. Construction raises std::runtime_error (and the errors of the services it creates) when the
// client cannot start.
class TGameApplication : public QApplication
{
    Q_OBJECT

public:
    static const char* const RunningInstanceMarkerName;
    static const char* const ClientVersion;
    static const char* const BuildNumber;

    TGameApplication(int& argc, char** argv);
    ~TGameApplication() override;

    // Loads the main window document and creates the game client in it.
    void loadClientWindow();

    QQuickWindow* mainWindow() const { return m_pMainWindow; }
    TGameClient* gameClient() const { return m_pGameClient; }
    QStringList pendingErrorMessages() const { return m_PendingErrorMessages; }
    bool packageIsUpToDate() const { return m_PackageIsUpToDate; }
    // True when no options file existed before this start; the game window then offers to create an account.
    bool isFirstStart() const { return m_FirstStart; }
    // How long loadClientWindow waits for the window's first frame before it starts the client without it.
    void setFirstFrameWaitLimit(int Milliseconds) { m_FirstFrameWaitLimitMs = Milliseconds; }

public Q_SLOTS:
    void showErrorAsPopupAndCriticalLog(QString ErrorMessage);

private Q_SLOTS:
    void onClientPluginReadyToClose();
    void onRequestClose();
    void onAboutToQuit();
    void startClientWindowChangedReactionTimer();
    void onDelayedCliendWindowChanged();
    void onNumberOfSidebarsChanged(size_t NewNumber);
    void onLeftAndRightStatusActionBarWidthChanged(int NewWidth);

protected:
    // Builds and shows the error popup; throws when its dialog document cannot be loaded.
    virtual void showErrorDialog(const QString& ErrorMessage);

private:
    class TTranslationHolder;

    void createGameClient(int32_t StartArgument);
    void setUpClientWindow(int32_t StartArgument);
    void showFirstFrame();
    void applyClientWindowOptions();
    void installTranslation();
    void setUpCrashReports();

    TGameClient* m_pGameClient = nullptr;
    QQmlEngine* m_pQmlEngine = nullptr;
    QQuickWindow* m_pMainWindow = nullptr;
    QQuickItem* m_pPlaceholderItem = nullptr;
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pZarnoFileSystemHelper;
    std::shared_ptr<zarno::config::TZarnoConfig> m_pConfig;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::unique_ptr<TTranslationHolder> m_pTranslationHolder;
    std::shared_ptr<::shared::TDownloadPool> m_pDownloadPool;
    TPreventCloseEventFilter* m_pCloseFilter = nullptr;
    int32_t m_StartArgument = 0;
    bool m_PackageIsUpToDate = false;
    bool m_FirstStart = false;
    // A display that never shows the window must not hold the start back for longer.
    int m_FirstFrameWaitLimitMs = 1000;
    // A close asked for while the first frame was drawn, before the client existed: handed to the client.
    bool m_CloseRequestedBeforeClient = false;
    QStringList m_PendingErrorMessages;
    std::unique_ptr<TClientWindowPlacement> m_pWindowPlacement;
    std::unique_ptr<TRunningInstanceMarker> m_pRunningInstanceMarker;
    TTerminationRequestWatcher* m_pTerminationRequestWatcher = nullptr;
};

} // namespace zarno::client
