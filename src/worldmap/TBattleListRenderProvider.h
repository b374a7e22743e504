#pragma once

#include "creatures/TBattleListDrawCommand.h"
#include "gameactions/IGameAction.h"
#include "shared/geometry/TWorldMapCuboid.h"

#include <QObject>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace zarno::config {
class TClientOptions;
}
namespace zarno::renderer {
class TRenderVolumeProvider;
}

namespace zarno::creatures {

class TCreatureStorage;

// One record per creature the battle list may show: those in the drawn volume and the party members anywhere.
// Remembers which creatures it listed before, so that a creature entering the list gets the next sequence number
// and the list can be ordered by appearance.
class TBattleListRenderProvider : public QObject
{
    Q_OBJECT

public:
    TBattleListRenderProvider(std::shared_ptr<TCreatureStorage> pCreatureStorage,
        std::shared_ptr<zarno::renderer::TRenderVolumeProvider> pRenderVolumeProvider,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions);
    ~TBattleListRenderProvider() override;

    // Empty while there is no own character. Virtual so that a test can script the rows.
    virtual std::vector<TBattleListDrawCommand> getDrawCommands();

    // The tutorial markers the battle-list handler puts on entries.
    void setTutorialMarkerID(TCreatureID CreatureId, qint32 TutorialMarkerId);
    void removeTutorialMarkerID(TCreatureID CreatureId);
    void clearTutorialMarkerIDs();
    const std::map<TCreatureID, qint32>& tutorialMarkerIDs() const { return m_TutorialMarkers; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private:
    TBattleListDrawCommand drawCommandFor(const TCreature& Creature, const TCreature& Player,
        const zarno::worldmap::TWorldMapCuboid& Volume, TCreatureID Highlighted) const;

    std::shared_ptr<TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<zarno::renderer::TRenderVolumeProvider> m_pRenderVolumeProvider;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::map<TCreatureID, qint32> m_TutorialMarkers;
    std::set<TCreatureID> m_KnownCreatures;
};

} // namespace zarno::creatures
