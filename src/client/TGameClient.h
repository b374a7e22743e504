#pragma once

#include <QObject>

#include <cstddef>
#include <memory>

class QQmlEngine;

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

// The one object that owns everything living longer than a play session. It builds the game interface
// inside the main window's item "placeholder" and tells the application when the client may close.
class TGameClient : public QObject
{
    Q_OBJECT

public:
    TGameClient(QQmlEngine* pQmlEngine, QObject* pPlaceholderItem,
        std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pZarnoFileSystemHelper,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
        std::shared_ptr<zarno::config::TZarnoConfig> pConfig, std::shared_ptr<::shared::TDownloadPool> pDownloadPool);
    ~TGameClient() override;

    void start(int StartMode);

    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> zarnoFileSystemHelper() const;
    std::shared_ptr<zarno::config::TClientOptions> clientOptions() const { return m_pClientOptions; }
    std::shared_ptr<zarno::config::TZarnoConfig> config() const { return m_pConfig; }

    // Switches the bounds check of the movable sidebar widgets, which must not react while the
    // window is being placed.
    void setSidebarsTriggerCheckBoundsEnabled(bool Enabled);

    // The launcher said the installed package is up to date ("package-is-up-to-date").
    bool m_packageIsUpToDate = false;

Q_SIGNALS:
    void clientReadyToClose();
    void numberOfSidebarsChanged(size_t NewNumber);
    void newLeftAndRightStatusActionBarWidth(int NewWidth);
    void showErrorAsPopupAndCriticalLog(QString ErrorMessage);

public Q_SLOTS:
    void onFullscreenModeEntered();
    void onExitClientRequested();

private:
    void closeAfterSaving();

    QQmlEngine* m_pQmlEngine = nullptr;
    QObject* m_pPlaceholderItem = nullptr;
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pZarnoFileSystemHelper;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::config::TZarnoConfig> m_pConfig;
    std::shared_ptr<::shared::TDownloadPool> m_pDownloadPool;
    int m_startMode = 0;
};

} // namespace zarno::client
