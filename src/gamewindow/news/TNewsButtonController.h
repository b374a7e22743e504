#pragma once

#include "news/ENewsType.h"
#include "shared/THighlightTimer.h"

#include <QObject>

#include <memory>

namespace zarno::game {
class IGameSession;
}

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

// The button bar's news (compendium) button. It glows for ten minutes after news were announced; a click opens the
// news dialog for the announced kind of news.
class TNewsButtonController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool highlighted READ isHighlighted NOTIFY changed)

public:
    static constexpr int HighlightMilliseconds = 600000;

    TNewsButtonController();
    ~TNewsButtonController() override;

    bool isHighlighted() const { return m_HighlightTimer.isHighlighted(); }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void changed();

public Q_SLOTS:
    void onOpenNewsButtonClicked();
    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    void onShowGameNewsMessage(zarno::news::ENewsType NewsType, bool NotificationOnly);
    void onHighlightNewsButtonEnds();

private:
    void stopHighlight();

    ::shared::THighlightTimer m_HighlightTimer { HighlightMilliseconds };
    zarno::news::ENewsType m_AnnouncedNewsType = zarno::news::Regular;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
};

} // namespace zarno::gamewindow
