#pragma once

#include "cyclopedia/TRaceInfo.h"
#include "shared/TQtConnectionManager.h"

#include <QObject>

#include <memory>

namespace zarno::game {
class IGameSession;
}

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

// The button bar's bosstiary button. The server may ask for attention for one boss; the button then glows until a
// click opens the bosstiary at that boss.
class TBosstiaryButtonController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool highlighted READ isHighlighted NOTIFY changed)

public:
    TBosstiaryButtonController();
    ~TBosstiaryButtonController() override;

    bool isHighlighted() const { return m_HighlightedBossRaceID != 0; }
    zarno::cyclopedia::TMonsterRaceID highlightedBossRaceID() const { return m_HighlightedBossRaceID; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void changed();

public Q_SLOTS:
    void onOpenBosstiaryButtonClicked();
    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);

private Q_SLOTS:
    void onHighlightRequested(zarno::cyclopedia::TMonsterRaceID BossRaceID);

private:
    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    zarno::cyclopedia::TMonsterRaceID m_HighlightedBossRaceID = 0;
};

} // namespace zarno::gamewindow
