#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"

#include <QUrl>
#include <memory>

namespace shared {
class IClockService;
}

namespace zarno::config {
class TClientOptions;
}

namespace zarno::game {
class IGameSession;
}

namespace zarno::input {
class IGameAction;
}

namespace zarno::news {
class TNewsStorage;
}

namespace zarno::shared {
class TZarnoFileSystemHelper;
}

namespace zarno::gamewindow {

// The news dialog. Its view and behaviour come with the dialog itself; QML reads its enumerations.
class TNewsDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    enum EDialogTab {
        NoTabInitialState = 0,
        ClientFeatures = 1,
        UsefulInfo = 2,
        GameContents = 3,
        MajorUpdates = 4,
        Support = 5,
    };
    Q_ENUM(EDialogTab)

    TNewsDialogController(QUrl ClientWebServiceUrl, std::shared_ptr<zarno::news::TNewsStorage> pNewsStorage,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
        QObject* pParent, std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper,
        std::shared_ptr<::shared::IClockService> pClockService);
    ~TNewsDialogController() override;

    // The primary session, or null when there is none.
    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

protected:
    void createDialogItem() override;

private:
    QUrl m_ClientWebServiceUrl;
    std::shared_ptr<zarno::news::TNewsStorage> m_pNewsStorage;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
};

} // namespace zarno::gamewindow
