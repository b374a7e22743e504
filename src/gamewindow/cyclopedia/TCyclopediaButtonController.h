/*
 * Declares the controller behind the button: a read-only highlighted property, slots that take the
 * session's announcements, and a signal that hands the resulting action onward. The timer holds
 * whether the button glows, and the private reason holds what a click will open.
 */
#pragma once

#include "worldmap/TMapScaleFactor.h"
#include "cyclopedia/TRaceInfo.h"
#include "shared/THighlightTimer.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include <QObject>

#include <memory>

namespace zarno::game {
// A forward declaration is enough, because a shared_ptr member may point to an incomplete type.
class IGameSession;
}

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

// The button bar's cyclopedia button. It glows for ten minutes after the server announced something worth a look
// (new bestiary details, a raid) and a click opens the cyclopedia right there; otherwise at its items tab.
class TCyclopediaButtonController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool highlighted READ isHighlighted NOTIFY changed)

public:
    // 10 minutes * 60 seconds * 1000 = 600000; the timer member takes it at construction.
    static constexpr int HighlightMilliseconds = 600000;

    TCyclopediaButtonController();
    ~TCyclopediaButtonController() override;

    // Asks the timer and not the reason, so the property follows the timer's changed signal.
    bool isHighlighted() const { return m_HighlightTimer.isHighlighted(); }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void changed();

public Q_SLOTS:
    void onCyclopediaButtonClicked();
    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    void onMonsterCyclopediaNewDetailsMessage(zarno::cyclopedia::TMonsterRaceID NewDetailsMonsterRaceID);
    void onCyclopediaMapActiveRaidAdded(zarno::worldmap::TWorldMapCoordinate WorldMapCoordinate);
    void onCyclopediaMapImminentRaidsChanged(
        zarno::worldmap::TWorldMapCoordinate WorldMapCoordinate, zarno::cyclopedia::TMapScaleFactor MapScaleFactor);
    void onHighlightCyclopediaButtonEnds();

private:
    enum class EHighlightReason { None, NewBestiaryDetails, RaidStarted, RaidImminent };

    void startHighlight();
    void endHighlight();

    ::shared::THighlightTimer m_HighlightTimer { HighlightMilliseconds };
    // Selects which of the three members below a click reads; None reads none of them.
    EHighlightReason m_HighlightReason = EHighlightReason::None;
    zarno::cyclopedia::TMonsterRaceID m_HighlightRaceID = 0;
    zarno::worldmap::TWorldMapCoordinate m_HighlightCoordinate;
    zarno::cyclopedia::TMapScaleFactor m_HighlightScaleFactor = 0.0F;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
};

} // namespace zarno::gamewindow
