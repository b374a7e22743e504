#pragma once

#include "gamewindow/sidebars/TSidebarWidgetControllerBase.h"

namespace zarno::shared {
class TZarnoFileSystemHelper;
}

namespace zarno::gamewindow {

// The hunting session analyser sidebar widget: the frame in which the session's gains and losses will be shown. It
// keeps the client's file-system helper, through which a session's log will be written.
class THuntingSessionWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT

public:
    THuntingSessionWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine,
        std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper);
    ~THuntingSessionWidgetController() override;

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> fileSystemHelper() const { return m_pFileSystemHelper; }

public Q_SLOTS:
    void saveWidgetOptions() override;

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;

private:
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pFileSystemHelper;
};

} // namespace zarno::gamewindow
