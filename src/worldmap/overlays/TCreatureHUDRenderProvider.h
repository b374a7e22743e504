#pragma once

#include "worldmap/overlays/TCreatureHUDData.h"

#include <QObject>

#include <memory>
#include <vector>

namespace zarno::config {
class TClientOptions;
}

namespace zarno::creatures {
class TCreature;
class TCreatureStorage;
} // namespace zarno::creatures

namespace zarno::game {
class TPlayerData;
}

namespace zarno::worldmap {

class TWorldMapRenderProvider;
class TWorldMapStorage;
class TWorldMapViewport;

// Decides which creatures near the player get a heads-up display and what each shows, following the HUD options.
// One per game session.
class TCreatureHUDRenderProvider : public QObject
{
    Q_OBJECT

public:
    TCreatureHUDRenderProvider(std::shared_ptr<TWorldMapStorage> pWorldMapStorage,
        std::shared_ptr<zarno::creatures::TCreatureStorage> pCreatureStorage,
        std::shared_ptr<TWorldMapViewport> pViewport, std::shared_ptr<TWorldMapRenderProvider> pRenderProvider,
        std::shared_ptr<zarno::game::TPlayerData> pPlayerData,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions);
    ~TCreatureHUDRenderProvider() override;

    // One record per creature in the player area that the options let show, and always the own player when the
    // creature storage has it.
    virtual std::vector<TCreatureHUDData> hudRecords();
    virtual TCreatureHUDData hudRecord(const zarno::creatures::TCreature& Creature, qint32 TopFloor);

    // Above the creature's sprite position; some tall outfits raise it.
    TWorldMapSubfieldCoordinate hudAnchor(const zarno::creatures::TCreature& Creature) const;

private Q_SLOTS:
    void readOptions();

private:
    bool takesCreature(const zarno::creatures::TCreature& Creature) const;
    void fillOwnPlayer(TCreatureHUDData& Record) const;
    void fillIcons(const zarno::creatures::TCreature& Creature, TCreatureHUDData& Record) const;

    std::shared_ptr<TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<zarno::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<TWorldMapViewport> m_pViewport;
    std::shared_ptr<TWorldMapRenderProvider> m_pRenderProvider;
    std::shared_ptr<zarno::game::TPlayerData> m_pPlayerData;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;

    bool m_PlayerHudEnabled = true;
    bool m_PlayerShowName = true;
    bool m_PlayerHudShowBars = true;
    bool m_PlayerHudShowArcs = false;
    bool m_PlayerShowHealth = true;
    bool m_PlayerShowMana = true;
    bool m_PlayerShowMarks = true;
    bool m_CreatureHudEnabled = true;
    bool m_CreatureShowName = true;
    bool m_CreatureShowHealth = true;
    bool m_CreatureShowMarks = true;
    bool m_CreatureNpcShowIcon = true;
    float m_PlayerHudArcOpacity = 1.0F;
    float m_PlayerHudArcDistance = 1.0F;
    float m_PlayerHudArcHeight = 1.0F;
    qint32 m_PlayerHudArcWidth = 10;
};

} // namespace zarno::worldmap
